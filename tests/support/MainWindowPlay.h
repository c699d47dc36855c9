// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A player's steps in the main window, shared by the tests that play whole
// games through it (header only).

#include "app/frmMain.h"
#include "puzzle/PuzzleGenerator.h"
#include "support/frmMainProbe.h"

#include <QApplication>
#include <QListWidget>
#include <QMouseEvent>

/// The Categories menu entry with this caption, or -1.
inline int entryOf(const frmMain& w, const QString& name)
{
    for (int i = 0; i < frmMainProbe::mnuCategory(w).size(); ++i)
        if (w.categoryCaption(i) == name)
            return i;
    return -1;
}

/// Entry i's tick as the list shows it (the list reads in the player's order).
inline bool ticked(const frmMain& w, int i)
{
    return control<QListWidget>(w, "lstWords")->item(w.listRowOfEntry(i))->checkState() == Qt::Checked;
}

/// The word list entries not ticked yet.
inline QList<int> openEntries(const frmMain& w)
{
    QList<int> out;
    for (int i = 0; i < control<QListWidget>(w, "lstWords")->count(); ++i)
        if (!ticked(w, i))
            out << i;
    return out;
}

/// The player picks entry i in the word list.
inline void pickEntry(frmMain& w, int i)
{
    control<QListWidget>(w, "lstWords")->setCurrentRow(w.listRowOfEntry(i));
}

inline void sendMouse(QWidget* w, QEvent::Type type, QPoint pos, Qt::MouseButton button,
                      Qt::MouseButtons buttons)
{
    QMouseEvent e(type, QPointF(pos), w->mapToGlobal(QPointF(pos)), button, buttons, {});
    QApplication::sendEvent(w, &e);
}

/// The player drags from the first to the last cell of the entry's word, placed at p, at the grid's cell size.
inline void dragPlacedWord(frmMain& w, const WordPlacement& p, int entry)
{
    GridSurface* const Picture1 = control<GridSurface>(w, "Picture1");
    const int length = int(w.wordOfEntry(entry).size());
    const QPoint from = w.grid()->cellCentreAt(p.row, p.column);
    const QPoint to = w.grid()->cellCentreAt(p.row + (length - 1) * kRowStep[p.direction],
                                             p.column + (length - 1) * kColumnStep[p.direction]);
    sendMouse(Picture1, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    sendMouse(Picture1, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    sendMouse(Picture1, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
}
