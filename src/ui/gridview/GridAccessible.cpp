// SPDX-License-Identifier: GPL-3.0-or-later
#include "gridview/GridAccessible.h"

#include "gridview/WordGrid.h"
#include "widgets/Announcer.h"

#include <QAccessibleWidget>

#include <algorithm>

namespace {

/// The surface is one focusable object whose name follows the cursor and
/// whose description follows the selection; a cell per child would mean
/// 2500 objects for a big grid, which screen readers walk slowly. Its text
/// is the letters, one line a row, with the caret at the cursor, so a reader
/// reads a row as a line and the cursor's letter as the caret's character.
class GridSurfaceAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit GridSurfaceAccessible(QWidget* w)
        : QAccessibleWidget(w, QAccessible::Canvas)
    {
    }

    const WordGrid* grid() const { return static_cast<const GridSurface*>(widget())->grid(); }
    WordGrid* grid() { return static_cast<GridSurface*>(widget())->grid(); }

    QString text(QAccessible::Text t) const override
    {
        if (const WordGrid* g = grid()) {
            if (t == QAccessible::Name)
                return g->accessibleName();
            if (t == QAccessible::Description)
                return g->accessibleDescription();
            if (t == QAccessible::Value)
                return g->selectedLetters();
        }
        return QAccessibleWidget::text(t);
    }

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    // ---- the letters as text ----
    QString allText() const { return grid() ? grid()->accessibleText() : QString(); }
    int lineLength() const { return grid() ? grid()->GridColumns() + 1 : 1; }

    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override { }
    void removeSelection(int) override { }
    void setSelection(int, int, int) override { }
    int cursorPosition() const override { return grid() ? grid()->accessibleCursorOffset() : 0; }
    void setCursorPosition(int position) override
    {
        if (WordGrid* g = grid(); g && g->GridColumns() > 0)
            g->setCursorCell(position / lineLength(),
                             std::min(position % lineLength(), g->GridColumns() - 1));
    }
    QString text(int startOffset, int endOffset) const override
    {
        const QString all = allText();
        startOffset = std::clamp(startOffset, 0, int(all.size()));
        endOffset = endOffset < 0 ? int(all.size()) : std::clamp(endOffset, startOffset, int(all.size()));
        return all.mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(allText().size()); }

    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                         int* endOffset) const override
    {
        const QString all = allText();
        *startOffset = *endOffset = -1;
        if (all.isEmpty() || offset < 0 || offset > all.size())
            return {};
        offset = std::min(offset, int(all.size()) - 1);
        if (type == QAccessible::CharBoundary) {
            *startOffset = offset;
            *endOffset = offset + 1;
        } else if (type == QAccessible::LineBoundary || type == QAccessible::ParagraphBoundary) {
            // A row with its line end, as a text box gives its lines.
            const int n = lineLength();
            *startOffset = offset / n * n;
            *endOffset = std::min(*startOffset + n, int(all.size()));
        } else if (type == QAccessible::NoBoundary) {
            *startOffset = 0;
            *endOffset = int(all.size());
        } else {
            return QAccessibleTextInterface::textAtOffset(offset, type, startOffset, endOffset);
        }
        return all.mid(*startOffset, *endOffset - *startOffset);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                             int* endOffset) const override
    {
        if (type != QAccessible::CharBoundary && type != QAccessible::LineBoundary)
            return QAccessibleTextInterface::textBeforeOffset(offset, type, startOffset, endOffset);
        const int step = type == QAccessible::CharBoundary ? 1 : lineLength();
        int s = 0, e = 0;
        textAtOffset(offset, type, &s, &e);
        if (s <= 0) {
            *startOffset = *endOffset = -1;
            return {};
        }
        return textAtOffset(std::max(0, s - step), type, startOffset, endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                            int* endOffset) const override
    {
        if (type != QAccessible::CharBoundary && type != QAccessible::LineBoundary)
            return QAccessibleTextInterface::textAfterOffset(offset, type, startOffset, endOffset);
        int s = 0, e = 0;
        textAtOffset(offset, type, &s, &e);
        if (e < 0 || e >= characterCount()) {
            *startOffset = *endOffset = -1;
            return {};
        }
        return textAtOffset(e, type, startOffset, endOffset);
    }
    QRect characterRect(int offset) const override
    {
        const WordGrid* g = grid();
        if (!g || g->GridColumns() <= 0)
            return {};
        const int n = lineLength();
        const int s = g->cellSize();
        const QPoint topLeft = widget()->mapToGlobal(QPoint(std::min(offset % n, n - 2) * s, offset / n * s));
        return QRect(topLeft, QSize(s, s));
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        const WordGrid* g = grid();
        if (!g || g->GridColumns() <= 0 || g->cellSize() <= 0)
            return -1;
        const QPoint p = widget()->mapFromGlobal(point);
        const int col = p.x() / g->cellSize(), row = p.y() / g->cellSize();
        if (p.x() < 0 || p.y() < 0 || col >= g->GridColumns() || row >= g->GridRows())
            return -1;
        return row * lineLength() + col;
    }
    void scrollToSubstring(int startIndex, int) override { setCursorPosition(startIndex); }
    QString attributes(int offset, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = offset;
        return {};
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
        installAccessibleNaming();
        return true;
    }();
    (void)installed;
}

void setGridAccessibilityListener(GridAccessibilityListener listener)
{
    setAccessibleEventListener(listener);
}

bool gridAccessibilityHeard() { return accessibleEventsHeard(); }

void sendGridAccessibilityEvent(QAccessibleEvent* event) { sendAccessibleEvent(event); }
