// SPDX-License-Identifier: GPL-3.0-or-later
#include "gridview/GridInput.h"

#include "gridview/GridAccessible.h"
#include "gridview/GridRenderer.h"
#include "gridview/GridViewport.h"
#include "gridview/WordGrid.h"
#include "platform/ErrorHandler.h"
#include "widgets/QtDialogs.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {

// Packs Qt's button flags into the number the grid's MouseDown and MouseMove take: left and middle
// held together give 1 + 4 = 5.
qint32 buttonMask(Qt::MouseButtons b)
{
    return (b & Qt::LeftButton ? 1 : 0) | (b & Qt::RightButton ? 2 : 0) | (b & Qt::MiddleButton ? 4 : 0);
}

// The same packing for modifiers, so Ctrl with Shift gives 2 + 1 = 3; other modifiers are dropped.
qint32 shiftMask(Qt::KeyboardModifiers m)
{
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0)
        | (m & Qt::AltModifier ? 4 : 0);
}

} // namespace

GridInput::GridInput(WordGrid& grid, GridModel& model, GridRenderer& renderer, GridViewport& viewport,
                     GridAccessibility& reader, GridWidgets& widgets, const GridLook& look,
                     GridCursor& cursor)
    : grid(grid)
    , model(model)
    , renderer(renderer)
    , viewport(viewport)
    , reader(reader)
    , w(widgets)
    , look(look)
    , cursor(cursor)
{
}

void GridInput::mousePress(QMouseEvent* event)
{
    const qint32 button = buttonMask(event->button());
    const QPointF pos = event->position();
    // The mouse takes over from the keyboard: the cursor hides and follows the click.
    keyAnchored = false;
    // This must come before the cursor moves below: repaintCursor() works from the present cursor,
    // and the frame has to be wiped from the cell it was drawn in.
    if (keyboardUsed) {
        keyboardUsed = false;
        repaintCursor();
    }
    // A press outside the cells gives null and leaves the cursor where it was, though the grid
    // still gets the press.
    if (const CellPtr c = model.cellAt(pos.x(), pos.y())) {
        cursor.row = model.rowOf(*c);
        cursor.column = model.columnOf(*c);
        reader.notify(true, false);
    }
    if (event->button() == Qt::LeftButton)
        viewport.beginDrag(pos);
    trap(QStringLiteral("WordGrid.Picture1_MouseDown"),
         [&] { grid.MouseDown(button, shiftMask(event->modifiers()), pos.x(), pos.y()); });
}

void GridInput::mouseMove(QMouseEvent* event)
{
    // A move event names no single button, so the held ones are read. Only left alone (1) counts
    // as a drag; left with right gives 3 and does not.
    const qint32 buttons = buttonMask(event->buttons());
    const QPointF pos = viewport.dragMove(event->position(), buttons == 1);
    trap(QStringLiteral("WordGrid.Picture1_MouseMove"),
         [&] { grid.MouseMove(buttons, shiftMask(event->modifiers()), pos.x(), pos.y()); });
}

void GridInput::mouseRelease(QMouseEvent* event)
{
    // endDrag() stands first so that it runs on every release, whatever the model holds; the
    // signal also needs a current mark.
    if (viewport.endDrag(event->button() == Qt::LeftButton) && model.newCircle())
        emit grid.selectionFinished();
}

// Leaves the focus and keyboard flags alone, so a visible cursor stays visible, and neither
// repaints nor tells the reader.
void GridInput::reset()
{
    keyAnchored = false;
    cursor = GridCursor();
}

bool GridInput::isCursorShown() const
{
    return hasFocus && keyboardUsed && model.gridCells() && model.columns() > 0 && model.rows() > 0;
}

void GridInput::setCursorCell(qint32 row, qint32 column)
{
    // An empty grid would give std::clamp an upper bound of -1, below its lower bound, which is
    // undefined.
    if (model.columns() <= 0 || model.rows() <= 0)
        return;
    row = std::clamp(row, 0, model.rows() - 1);
    column = std::clamp(column, 0, model.columns() - 1);
    const bool moved = row != cursor.row || column != cursor.column;
    // Two repaints: the first wipes the frame from the old cell, the second draws it in the new
    // one.
    if (moved) {
        repaintCursor();
        cursor.row = row;
        cursor.column = column;
        repaintCursor();
    }
    scrollCursorIntoView();
    if (moved)
        reader.notify(true, false);
    // Comes last because keyExtend() reads the cursor's new cell.
    if (moved && keyAnchored)
        keyExtend();
}

bool GridInput::keyPress(QKeyEvent* event)
{
    if (!model.gridCells() || model.columns() <= 0 || model.rows() <= 0)
        return false;
    // Shortcuts with Ctrl or Alt belong to the window.
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    qint32 dr = 0, dc = 0;
    switch (event->key()) {
    case Qt::Key_Left:
        dc = -1;
        break;
    case Qt::Key_Right:
        dc = 1;
        break;
    case Qt::Key_Up:
        dr = -1;
        break;
    case Qt::Key_Down:
        dr = 1;
        break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Select:
        showCursor(true);
        // The same keys start and finish a selection: the first press anchors, the next one ends
        // it as a mouse release would.
        if (keyAnchored) {
            keyAnchored = false; // the selection stays, as after releasing the mouse button
            reader.notify(false, true);
            if (model.newCircle())
                emit grid.selectionFinished();
            return true;
        }
        keyAnchor();
        reader.notify(false, true);
        return true;
    // Escape is taken only when there is a selection to give up; otherwise the caller gets false
    // and may use the key itself.
    case Qt::Key_Escape:
        if (!keyAnchored && !model.newCircle())
            return false;
        keyClear();
        return true;
    case Qt::Key_R:
        reader.announce(reader.rowReading());
        return true;
    case Qt::Key_C:
        reader.announce(reader.columnReading());
        return true;
    case Qt::Key_S:
        reader.announce(reader.selectionReading());
        return true;
    case Qt::Key_L: // P pauses the game
        reader.announce(reader.positionReading());
        return true;
    default:
        return false;
    }
    showCursor(true);
    // Only the arrows get here. There is no wrapping: from column 9 of 10, Right asks for 10,
    // which is clamped back to 9, so nothing is repainted or announced.
    setCursorCell(cursor.row + dr, cursor.column + dc);
    return true;
}

void GridInput::focus(bool in, Qt::FocusReason reason)
{
    hasFocus = in;
    // Focus gained by a click keeps the cursor hidden, while Tab shows it. Losing focus leaves
    // this flag as it was, since hasFocus alone then hides the cursor.
    if (in)
        keyboardUsed = reason != Qt::MouseFocusReason;
    repaintCursor();
    if (in)
        scrollCursorIntoView();
}

void GridInput::showCursor(bool shown)
{
    if (keyboardUsed == shown)
        return;
    keyboardUsed = shown;
    repaintCursor();
}

// In the surface's own units: with cells of 20, row 2 and column 3 give a square of 20 at x 60, y
// 40.
QRect GridInput::cursorRect() const
{
    const qint32 s = model.cellSize();
    return QRect(cursor.column * s, cursor.row * s, s, s);
}

void GridInput::repaintCursor()
{
    // Only the cursor's own cell; the selection's repaint region is left alone.
    if (w.front)
        w.front->update(cursorRect());
}

void GridInput::paintCursor(QPainter& p, const QRegion& region) const
{
    if (!isCursorShown() || !region.intersects(cursorRect()))
        return;
    p.save();
    p.setClipRegion(region, Qt::IntersectClip);
    p.setRenderHint(QPainter::Antialiasing, false);
    // The letters' colour shows on the cells' background; a dashed line in the
    // background's colour under it keeps it visible on a selection's fill too.
    const QRectF r = QRectF(cursorRect()).adjusted(1.5, 1.5, -1.5, -1.5);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(colorFromBgr(look.cellBack), 1));
    p.drawRect(r.adjusted(1, 1, -1, -1));
    // The pen is 2 wide and reaches 1 to each side of r, which is inset by 1.5, so the frame stays
    // inside the cell that repaintCursor() updates.
    p.setPen(QPen(colorFromBgr(look.fore), 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawRect(r);
    p.restore();
}

void GridInput::scrollCursorIntoView() { viewport.bringIntoView(cursorRect()); }

void GridInput::keyAnchor()
{
    // The mouse's own path: a press at the cell's centre, then a move onto it,
    // so the one-letter selection shows at once.
    const QPoint p = grid.cellCentreAt(cursor.row, cursor.column);
    trap(QStringLiteral("WordGrid.Picture1_MouseDown"), [&] { grid.MouseDown(1, 0, p.x(), p.y()); });
    // The anchor counts only if the press left the model with both an anchor cell and a mark;
    // otherwise later arrow keys just move the cursor.
    keyAnchored = model.anchorCell() != nullptr && model.newCircle() != nullptr;
    keyExtend();
}

// Acts as a move with the left button held and no modifiers, sent straight to the grid without
// viewport.dragMove(); setCursorCell() has already done the scrolling.
void GridInput::keyExtend()
{
    const QPoint p = grid.cellCentreAt(cursor.row, cursor.column);
    trap(QStringLiteral("WordGrid.Picture1_MouseMove"), [&] { grid.MouseMove(1, 0, p.x(), p.y()); });
}

void GridInput::keyClear()
{
    // A selection given up cannot be locked: it goes with its mark.
    keyAnchored = false;
    // The model is cleared first because the selection line is then copied from it; the reader is
    // told last, when model and drawing agree.
    model.ClearSelection();
    w.selectionLine() = model.selectionLine();
    renderer.dropSelection();
    reader.notify(false, true);
}
