// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A stand-in for the main window's seven grid controls, and small helpers
// to build snapshots and drag selections.

#include "GridRows.h"
#include "game/GameSession.h"
#include "gridview/WordGrid.h"

#include <QPushButton>
#include <QScrollBar>
#include <QStringList>
#include <QWidget>
#include <memory>

struct GridControls {
    QWidget window;
    QWidget* PicContainer = nullptr;
    GridSurface* Picture1 = nullptr;
    QImage Picture2;
    QScrollBar* VScroll1 = nullptr;
    QScrollBar* HScroll1 = nullptr;
    QPushButton* cmdCorner = nullptr;
    QLineF Line1;
    WordGrid grid;

    /// Viewport of the start-up size (9015 x 7965 twips).
    explicit GridControls(qint32 widthTwips = 9015, qint32 heightTwips = 7965)
    {
        window.resize(1000, 800);
        PicContainer = new QWidget(&window);
        Picture1 = new GridSurface(PicContainer);
        VScroll1 = new QScrollBar(Qt::Vertical, PicContainer);
        HScroll1 = new QScrollBar(Qt::Horizontal, PicContainer);
        cmdCorner = new QPushButton(PicContainer);
        grid.SetControls(PicContainer, Picture1, &Picture2, VScroll1, HScroll1, cmdCorner, &Line1);
        grid.setLeft(150);
        grid.setTop(150);
        grid.setWidth(widthTwips);
        grid.setHeight(heightTwips);
    }
};

inline void loadRows(WordGrid& grid, const QStringList& rows)
{
    grid.LoadGrid(*snapshotOf(rows), false, qint32(rows.first().size()), qint32(rows.size()));
}

inline void press(WordGrid& grid, int row, int column, qint32 button = 1)
{
    const QPoint p = WordGrid::CellCentre(row, column);
    grid.MouseDown(button, 0, p.x(), p.y());
}

inline void moveTo(WordGrid& grid, int row, int column, qint32 button = 1)
{
    const QPoint p = WordGrid::CellCentre(row, column);
    grid.MouseMove(button, 0, p.x(), p.y());
}

inline void drag(WordGrid& grid, int r1, int c1, int r2, int c2)
{
    press(grid, r1, c1);
    moveTo(grid, r2, c2);
}

/// Indices of the selected cells in selection order.
inline QList<qint32> selectedIndices(const WordGrid& grid)
{
    QList<qint32> out;
    if (const Cells* s = grid.SelectedCells())
        for (const CellPtr& c : *s)
            out << c->Index;
    return out;
}

/// The captions along the current selection.
inline QString selectedText(const WordGrid& grid)
{
    QString out;
    if (const Cells* s = grid.SelectedCells())
        for (const CellPtr& c : *s)
            out += c->Caption;
    return out;
}

/// A real game over some of the grid's words, opened as the save `snapshot`
/// with nothing ticked, and handed to the grid: the session tells it which
/// marks are hints.
inline void playWords(GameSession& session, WordGrid& grid, const CGridData& snapshot, qint32 width,
                      qint32 height, const QStringList& words)
{
    WordTable table;
    for (const QString& word : words)
        table.append({word, QString(), QStringLiteral("False")});
    table.append(QStringList(3, QString()));
    grid.setSession(&session);
    session.startOpened(table, snapshot, width, height, 0, 0);
}

inline int entryOf(const GameSession& session, const QString& word)
{
    for (int i = 0; i < session.count(); ++i)
        if (session.entry(i).word == word)
            return i;
    return -1;
}

/// A hint as the main window gives it: the grid finds the word, the game pays for it.
inline bool showWord(WordGrid& grid, GameSession& session, const QString& word)
{
    if (!grid.FindWord(word))
        return false;
    session.wordShown(word);
    return true;
}

/// "Find all" as the main window does it.
inline bool showAll(WordGrid& grid, GameSession& session)
{
    QStringList words = session.openWords();
    words.append(QString());
    if (!grid.FindAll(words))
        return false;
    session.allShown();
    return true;
}

/// The player ticks a word on the list with the grid's selection.
inline bool tickWord(WordGrid& grid, GameSession& session, const QString& word)
{
    const bool matches = grid.LockSelection(word);
    const GameSession::Tick verdict = session.playerTicks(entryOf(session, word), matches);
    return verdict == GameSession::Tick::Accepted || verdict == GameSession::Tick::Ended;
}
