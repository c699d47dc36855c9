// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "grid/GridModel.h"
#include "gridview/GridWidgets.h"

#include <QRect>
#include <QRegion>

class GridAccessibility;
class GridRenderer;
class GridViewport;
class QFocusEvent;
class QKeyEvent;
class QMouseEvent;
class QPainter;
class WordGrid;

/// The mouse and the keyboard on the front surface: a press anchors a
/// selection and a drag extends it (through the grid's MouseDown and
/// MouseMove); the arrow keys move a cursor cell, and Space or Enter anchors
/// a selection that the cursor then drags. The cursor is drawn while the
/// player uses the keyboard.
class GridInput {
public:
    GridInput(WordGrid& grid, GridModel& model, GridRenderer& renderer, GridViewport& viewport,
              GridAccessibility& reader, GridWidgets& widgets, const GridLook& look, GridCursor& cursor);

    void mousePress(QMouseEvent* event);
    void mouseMove(QMouseEvent* event);
    void mouseRelease(QMouseEvent* event);
    /// True when the key was the grid's.
    bool keyPress(QKeyEvent* event);
    void focus(bool in, Qt::FocusReason reason);

    /// A new grid: the cursor goes to the top left, unanchored.
    void reset();
    /// The selection was locked: the cursor no longer drags it.
    void unanchor() { keyAnchored = false; }
    bool isKeyAnchored() const { return keyAnchored; }
    bool isCursorShown() const;
    void setCursorCell(qint32 row, qint32 column);
    void scrollCursorIntoView();
    void paintCursor(QPainter& p, const QRegion& region) const;

private:
    void showCursor(bool shown);
    void repaintCursor();
    QRect cursorRect() const;
    void keyAnchor();
    void keyExtend();
    void keyClear();

    WordGrid& grid;
    GridModel& model;
    GridRenderer& renderer;
    GridViewport& viewport;
    GridAccessibility& reader;
    GridWidgets& w;
    const GridLook& look;
    GridCursor& cursor;

    // Whether Space or Enter anchored a selection the cursor drags, and
    // whether the cursor is drawn (focus not taken by a click).
    bool keyAnchored = false;
    bool hasFocus = false;
    bool keyboardUsed = false;
};
