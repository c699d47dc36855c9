#include "widgets/Announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFrame>
#include <QScrollBar>
#include <QWidget>

namespace {

AccessibleEventListener& listenerSlot()
{
    static AccessibleEventListener listener = nullptr;
    return listener;
}

/// Gives a name to what Qt builds unnamed inside other controls.
class Namer : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Polish && watched->isWidgetType()) {
            auto* w = static_cast<QWidget*>(watched);
            if (w->accessibleName().isEmpty()) {
                if (auto* bar = qobject_cast<QScrollBar*>(w))
                    bar->setAccessibleName(bar->orientation() == Qt::Vertical
                                               ? QCoreApplication::translate("Announcer", "Vertical scroll bar")
                                               : QCoreApplication::translate("Announcer", "Horizontal scroll bar"));
                else if (qobject_cast<QDialogButtonBox*>(w))
                    w->setAccessibleName(QCoreApplication::translate("Announcer", "Buttons"));
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

/// A plain line between parts of a window is a separator, not an unnamed frame.
QAccessibleInterface* lineFactory(const QString& className, QObject* object)
{
    if (className != QLatin1String("QFrame") || !object || !object->isWidgetType())
        return nullptr;
    auto* frame = static_cast<QFrame*>(object);
    if (frame->frameShape() != QFrame::HLine && frame->frameShape() != QFrame::VLine)
        return nullptr;
    return new QAccessibleWidget(frame, QAccessible::Separator);
}

} // namespace

void setAccessibleEventListener(AccessibleEventListener listener) { listenerSlot() = listener; }

bool accessibleEventsHeard() { return listenerSlot() != nullptr || QAccessible::isActive(); }

void sendAccessibleEvent(QAccessibleEvent* event)
{
    if (AccessibleEventListener listener = listenerSlot())
        listener(event);
    else
        QAccessible::updateAccessibility(event);
}

void announce(QWidget* where, const QString& text)
{
    if (!where || text.isEmpty())
        return;
    // A new description is sent by Qt itself; the same text again, or a
    // listener, needs the event sent here (never both).
    const bool same = where->accessibleDescription() == text;
    where->setAccessibleDescription(text);
    if (same || listenerSlot()) {
        QAccessibleEvent e(where, QAccessible::DescriptionChanged);
        sendAccessibleEvent(&e);
    }
}

void installAccessibleNaming()
{
    static Namer* namer = nullptr;
    if (namer || !qApp)
        return;
    namer = new Namer(qApp);
    qApp->installEventFilter(namer);
    QAccessible::installFactory(lineFactory);
}
