// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "grid/GridModel.h"
#include "gridview/GridWidgets.h"

#include <QString>

class QAccessibleEvent;

/// Lets screen readers ask the grid's front surface about its cursor and
/// selection, and read its letters as text. Safe to call more than once.
void installGridAccessibility();

/// Where the grid's change events go (see sendAccessibleEvent in
/// widgets/Announcer.h, which these hand on to).
using GridAccessibilityListener = void (*)(QAccessibleEvent* event);
void setGridAccessibilityListener(GridAccessibilityListener listener);
void sendGridAccessibilityEvent(QAccessibleEvent* event);
/// True when a sent event would reach anyone.
bool gridAccessibilityHeard();

/// What a screen reader hears about the grid: the cursor's cell, the
/// selection, the letters as text, and what a key or the window reads out.
class GridAccessibility {
public:
    GridAccessibility(const GridModel& model, const GridWidgets& widgets, const GridCursor& cursor)
        : model(model)
        , w(widgets)
        , cursor(cursor)
    {
    }

    QString name() const;
    QString description() const;
    QString selectedLetters() const;
    /// A row a line, joined by "\n", one character a cell (a blank cell is a space).
    QString text() const;
    /// The cursor's place in text(): row * (columns + 1) + column.
    qint32 cursorOffset() const;
    QString rowReading() const;
    QString columnReading() const;
    QString selectionReading() const;
    /// The cursor's letter and the marked words it lies in ("B, in BADGER, found").
    QString cellReading() const;
    /// The cursor's row and column with cellReading() (key P).
    QString positionReading() const;
    /// Says a text through the description, until the selection changes.
    void announce(const QString& text);
    /// Tells a listening reader that the cursor or the selection changed.
    void notify(bool cursorChanged, bool selectionChanged);

private:
    const GridModel& model;
    const GridWidgets& w;
    const GridCursor& cursor;
    /// Read out by a key or told by the window; the description until the selection changes.
    QString spoken;
};
