// SPDX-License-Identifier: GPL-3.0-or-later
#include "gridview/GridAccessible.h"

#include "gridview/WordGrid.h"
#include "widgets/Announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QStringList>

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

    // The cast relies on gridFactory(), which creates this object only for the class name
    // "GridSurface". The grid may be null, so callers test it.
    const WordGrid* grid() const { return static_cast<const GridSurface*>(widget())->grid(); }
    WordGrid* grid() { return static_cast<GridSurface*>(widget())->grid(); }

    // Name, description and value come from the grid; other kinds of text, or a surface without a
    // grid, fall back to the widget's own.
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
        // The cast matters: the text interface is a second base class at its own address, and a
        // void pointer to the whole object would be read wrongly.
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    // ---- the letters as text ----
    QString allText() const { return grid() ? grid()->accessibleText() : QString(); }
    // The extra one is the line end, so 10 columns make lines of 11. Without a grid it is 1, which
    // keeps the divisions by it valid.
    int lineLength() const { return grid() ? grid()->GridColumns() + 1 : 1; }

    // No text selection is offered; the letters selected in the grid are told through the
    // description and the value instead.
    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override { }
    void removeSelection(int) override { }
    void setSelection(int, int, int) override { }
    int cursorPosition() const override { return grid() ? grid()->accessibleCursorOffset() : 0; }
    void setCursorPosition(int position) override
    {
        // With 10 columns, position 25 is row 2, column 3 (from 0). A line end has no cell, so
        // position 10 goes to the last column, 9, of row 0.
        if (WordGrid* g = grid(); g && g->GridColumns() > 0)
            g->setCursorCell(position / lineLength(),
                             std::min(position % lineLength(), g->GridColumns() - 1));
    }
    QString text(int startOffset, int endOffset) const override
    {
        const QString all = allText();
        startOffset = std::clamp(startOffset, 0, int(all.size()));
        // A negative end means up to the end of the text. The start is clamped first, so the end
        // can't fall before it.
        endOffset = endOffset < 0 ? int(all.size()) : std::clamp(endOffset, startOffset, int(all.size()));
        return all.mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(allText().size()); }

    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                         int* endOffset) const override
    {
        const QString all = allText();
        *startOffset = *endOffset = -1;
        // An offset equal to the length is let through, as a caret may stand after the last
        // character; the next step moves it onto that character. A 10 by 10 grid has 109
        // characters, so 109 becomes 108.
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
        // Words, sentences and the other boundaries are left to Qt's general version, here and in
        // textAfterOffset().
        if (type != QAccessible::CharBoundary && type != QAccessible::LineBoundary)
            return QAccessibleTextInterface::textBeforeOffset(offset, type, startOffset, endOffset);
        const int step = type == QAccessible::CharBoundary ? 1 : lineLength();
        int s = 0, e = 0;
        textAtOffset(offset, type, &s, &e);
        // Zero means the first unit, with nothing before it; -1 means textAtOffset() refused the
        // offset.
        if (s <= 0) {
            *startOffset = *endOffset = -1;
            return {};
        }
        // Steps back from the start of the current unit, not from the offset: with 10 columns, the
        // line at 25 starts at 22, and 22 - 11 = 11 starts the row before.
        return textAtOffset(std::max(0, s - step), type, startOffset, endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                            int* endOffset) const override
    {
        if (type != QAccessible::CharBoundary && type != QAccessible::LineBoundary)
            return QAccessibleTextInterface::textAfterOffset(offset, type, startOffset, endOffset);
        int s = 0, e = 0;
        textAtOffset(offset, type, &s, &e);
        // The end of the current unit is also the start of the next, so reaching the text's length
        // means nothing follows.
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
        // n - 2 is the last column, so a line end takes the rectangle of the letter before it:
        // offset 10 in lines of 11 maps to column 9.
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
        // The signs are tested on the point itself, because integer division rounds towards zero:
        // x = -5 with cells of 20 would pass as column 0.
        if (p.x() < 0 || p.y() < 0 || col >= g->GridColumns() || row >= g->GridRows())
            return -1;
        // The reverse of characterRect() for letters: row 2, column 3 in lines of 11 is 25. A line
        // end is never returned.
        return row * lineLength() + col;
    }
    // A reader asking to scroll moves the grid's cursor to the cell where the passage starts.
    void scrollToSubstring(int startIndex, int) override { setCursorPosition(startIndex); }
    QString attributes(int offset, int* startOffset, int* endOffset) const override
    {
        return wholeTextRun(characterCount(), offset, startOffset, endOffset);
    }
};

QAccessibleInterface* gridFactory(const QString& className, QObject* object)
{
    // Must match the name in the class's meta-object exactly; a renamed surface would silently
    // lose this interface.
    if (className == QLatin1String("GridSurface") && object && object->isWidgetType())
        return new GridSurfaceAccessible(static_cast<QWidget*>(object));
    // Null tells Qt to go on looking for an interface elsewhere.
    return nullptr;
}

} // namespace

void installGridAccessibility()
{
    // A local static runs its initialiser once, so repeated calls don't install the factory again.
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

// announce() and notify() ask this first, so no event is built when nobody is listening.
bool gridAccessibilityHeard() { return accessibleEventsHeard(); }

void sendGridAccessibilityEvent(QAccessibleEvent* event) { sendAccessibleEvent(event); }

namespace {

// An empty cell is spoken as a word, since silence would sound like a skipped cell.
QString letterName(const QString& caption) { return caption.isEmpty() ? WordGrid::tr("blank") : caption; }

} // namespace

QString GridAccessibility::name() const
{
    if (!model.gridCells() || model.columns() <= 0 || model.rows() <= 0)
        return WordGrid::tr("Letter grid, empty");
    // The cursor counts from 0 and the spoken numbers from 1; a position without a cell reads as
    // blank.
    const cell* c = model.cellAtRowColumn(cursor.row, cursor.column);
    return WordGrid::tr("Letter grid, %1, row %2, column %3")
        .arg(letterName(c ? c->Caption : QString()))
        .arg(cursor.row + 1)
        .arg(cursor.column + 1);
}

QString GridAccessibility::text() const
{
    const qint32 rows = model.rows(), columns = model.columns();
    if (!model.gridCells() || rows <= 0 || columns <= 0)
        return {};
    QString out;
    out.reserve(rows * (columns + 1));
    for (qint32 r = 0; r < rows; ++r) {
        // The line end goes before each row but the first, so the text doesn't finish with an
        // empty line: 2 rows of 3 letters make 7 characters.
        if (r > 0)
            out += u'\n';
        for (qint32 col = 0; col < columns; ++col) {
            const cell* c = model.cellAtRowColumn(r, col);
            // One character a cell keeps every offset on its cell.
            out += c && !c->Caption.isEmpty() ? c->Caption.at(0) : QChar(u' ');
        }
    }
    return out;
}

qint32 GridAccessibility::cursorOffset() const
{
    // Must use the same line length as text(), columns plus one, or the caret would drift by one
    // letter for each row. Row 2, column 3 of 10 columns gives 2 * 11 + 3 = 25.
    return model.columns() > 0 ? cursor.row * (model.columns() + 1) + cursor.column : 0;
}

namespace {

/// Letters spelled one by one, so a reader says each instead of guessing a word.
QString spelledCells(const GridModel& m, qint32 row, qint32 column, qint32 dr, qint32 dc)
{
    QStringList letters;
    // The step (0, 1) walks along a row and (1, 0) down a column, until the grid's edge. A step of
    // (0, 0) from inside the grid would never end.
    for (; row >= 0 && column >= 0 && row < m.rows() && column < m.columns(); row += dr, column += dc) {
        const cell* c = m.cellAtRowColumn(row, column);
        letters << letterName(c ? c->Caption : QString());
    }
    return letters.join(u' ');
}

} // namespace

// Reads the whole row from its first column, wherever in it the cursor stands.
QString GridAccessibility::rowReading() const
{
    if (!model.gridCells() || model.columns() <= 0)
        return WordGrid::tr("Letter grid, empty");
    return WordGrid::tr("Row %1: %2")
        .arg(QString::number(cursor.row + 1), spelledCells(model, cursor.row, 0, 0, 1));
}

QString GridAccessibility::columnReading() const
{
    if (!model.gridCells() || model.rows() <= 0)
        return WordGrid::tr("Letter grid, empty");
    return WordGrid::tr("Column %1: %2")
        .arg(QString::number(cursor.column + 1), spelledCells(model, 0, cursor.column, 1, 0));
}

void GridAccessibility::announce(const QString& text)
{
    // Stored before any event goes out, as a reader may answer by asking for description(). It
    // stays until notify() reports a changed selection.
    spoken = text;
    // The leading :: picks the free function; a bare notify would find this struct's own member.
    if (w.front)
        ::notify(w.front.data(), text);
    if (!w.front || !gridAccessibilityHeard())
        return;
    QAccessibleEvent e(w.front.data(), QAccessible::DescriptionChanged);
    sendGridAccessibilityEvent(&e);
}

// An announcement takes precedence over the selection for as long as it is held.
QString GridAccessibility::description() const { return spoken.isEmpty() ? selectionReading() : spoken; }

QString GridAccessibility::selectionReading() const
{
    const Cells* selected = model.selectedCells();
    // Besides an empty list, a missing newCircle() counts as no selection. Past this point there
    // is at least one cell, which first and last below depend on.
    if (!selected || !model.newCircle() || selected->Count() == 0)
        return WordGrid::tr("No letters selected");
    const QString word = model.selectedLetters();
    QStringList spelled;
    for (const CellPtr& c : *selected)
        spelled << letterName(c->Caption);
    const cell& first = **selected->begin();
    const cell& last = **(selected->end() - 1);
    const GridModel& m = model;
    // One arg() call: a chained one would read a "%1" in the letters as a place for the next number.
    return WordGrid::tr("Selected %1: %2, from row %3, column %4 to row %5, column %6")
        .arg(word, spelled.join(u' '), QString::number(m.rowOf(first) + 1),
             QString::number(m.columnOf(first) + 1), QString::number(m.rowOf(last) + 1),
             QString::number(m.columnOf(last) + 1));
}

// The letter comes first, then each marked word through it, as in "A, in CAT, found, in TAR,
// shown".
QString GridAccessibility::cellReading() const
{
    const cell* c = model.gridCells() ? model.cellAtRowColumn(cursor.row, cursor.column) : nullptr;
    if (!c)
        return WordGrid::tr("Letter grid, empty");
    QStringList parts{letterName(c->Caption)};
    for (const GridModel::MarkedWord& marked : model.wordsAt(*c))
        parts
            << (marked.found ? WordGrid::tr("in %1, found") : WordGrid::tr("in %1, shown")).arg(marked.word);
    return parts.join(QStringLiteral(", "));
}

QString GridAccessibility::positionReading() const
{
    if (!model.gridCells() || model.columns() <= 0 || model.rows() <= 0)
        return WordGrid::tr("Letter grid, empty");
    // Puts the place before cellReading(), so row 2, column 3 from 0 is told as "Row 3, column 4:
    // A, in CAT, found".
    return WordGrid::tr("Row %1, column %2: %3")
        .arg(QString::number(cursor.row + 1), QString::number(cursor.column + 1), cellReading());
}

QString GridAccessibility::selectedLetters() const { return model.selectedLetters(); }

void GridAccessibility::notify(bool cursorChanged, bool selectionChanged)
{
    // Cleared before the early return, so an old announcement doesn't hide the new selection even
    // if nobody listens at this moment.
    if (selectionChanged)
        spoken.clear();
    if (!w.front || !gridAccessibilityHeard())
        return;
    if (cursorChanged) {
        // The caret event carries its own offset, taken now: keys that come in
        // a burst each tell their own cell, whenever the reader asks.
        QAccessibleTextCursorEvent caret(w.front.data(), cursorOffset());
        sendGridAccessibilityEvent(&caret);
        QAccessibleEvent e(w.front.data(), QAccessible::NameChanged);
        sendGridAccessibilityEvent(&e);
        // The caret tells only the letter: a marked word is told beside it.
        const cell* c = model.gridCells() ? model.cellAtRowColumn(cursor.row, cursor.column) : nullptr;
        // Only cells on a marked word are spoken here; for a plain letter the events above are
        // enough.
        if (c && !model.wordsAt(*c).isEmpty())
            ::notify(w.front.data(), cellReading());
    }
    if (selectionChanged) {
        QAccessibleEvent e(w.front.data(), QAccessible::DescriptionChanged);
        sendGridAccessibilityEvent(&e);
        // Carries the letters themselves, beside the description event that prompts a reader to
        // fetch the longer reading.
        QAccessibleValueChangeEvent v(w.front.data(), selectedLetters());
        sendGridAccessibilityEvent(&v);
    }
}
