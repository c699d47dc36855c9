#include "gridview/GridAccessible.h"

#include "gridview/WordGrid.h"

#include <QAccessibleWidget>

namespace {

/// The surface is one focusable object whose name follows the cursor and
/// whose description follows the selection; a cell per child would mean
/// 2500 objects for a big grid, which screen readers walk slowly.
class GridSurfaceAccessible : public QAccessibleWidget {
public:
    explicit GridSurfaceAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::Canvas) {}

    QString text(QAccessible::Text t) const override
    {
        const auto* surface = static_cast<const GridSurface*>(widget());
        if (const WordGrid* grid = surface->grid()) {
            if (t == QAccessible::Name)
                return grid->accessibleName();
            if (t == QAccessible::Description)
                return grid->accessibleDescription();
            if (t == QAccessible::Value)
                return grid->selectedLetters();
        }
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* gridFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("GridSurface") && object && object->isWidgetType())
        return new GridSurfaceAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

} // namespace

void installGridAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(gridFactory);
        return true;
    }();
    (void)installed;
}

namespace {
GridAccessibilityListener& listenerSlot()
{
    static GridAccessibilityListener listener = nullptr;
    return listener;
}
} // namespace

void setGridAccessibilityListener(GridAccessibilityListener listener) { listenerSlot() = listener; }

bool gridAccessibilityHeard() { return listenerSlot() != nullptr || QAccessible::isActive(); }

void sendGridAccessibilityEvent(QAccessibleEvent* event)
{
    if (GridAccessibilityListener listener = listenerSlot())
        listener(event);
    else
        QAccessible::updateAccessibility(event);
}
