// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "grid/CCircle.h"
#include "grid/Cells.h"
#include "puzzle/CGridData.h"

#include <QLineF>
#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <memory>

/// The letter grid without its pictures: the cells, the selection a drag
/// makes, locking it as a word, the word finder and the snapshot.
///
/// Positions are the grid's own pixels: the cell in column c and row r spans
/// (s c, s r) to (s c + s, s r + s) for the cell size s, and a point on a
/// grid line belongs to no cell. The view draws what the model holds and
/// forwards the player's presses and moves to it.
class GridModel {
public:
    /// The side of a cell in pixels at the normal size.
    static constexpr qint32 DefaultCellSize = 22;

    GridModel();
    ~GridModel();
    GridModel(const GridModel&) = delete;
    GridModel& operator=(const GridModel&) = delete;

    /// The side of every cell, in grid pixels.
    qint32 cellSize() const { return m_cellSize; }
    /// Lays the cells out at another side (a zoom step), with the marks, the
    /// selection and its line moved and sized with them. The snapshot keeps
    /// the normal size's pixels whatever the side.
    void setCellSize(qint32 side);
    /// The radius of a mark's end circles at the current side: 9 at 22 pixels.
    float markRadius() const;
    /// A cell's centre as the marks and the selection line use it: the cell's
    /// corner plus half the side, rounded down (at 22 pixels its CenterX/Y).
    QPoint centreOf(const cell& c) const;

    /// Builds the grid from a snapshot, X cells per row and Y rows. A new
    /// grid numbers its cells from 1 and takes no tags or marks; a saved one
    /// keeps its Index, tags (the tagged cells are locked) and marks. A bad
    /// snapshot (too few cells, a repeated Index) throws AppError and leaves
    /// the model as it was. Any selection is given up.
    void Load(const CGridData& data, bool bSavedGrid, qint32 X, qint32 Y);

    qint32 columns() const { return m_columns; }
    qint32 rows() const { return m_rows; }
    /// Null until a grid is loaded.
    const Cells* gridCells() const { return m_cells.get(); }
    const Cells* selectedCells() const { return m_selected.get(); }
    const Cells* lockedCells() const { return m_locked.get(); }
    const CCircles* foundCircles() const { return m_found.get(); }
    const cell* anchorCell() const { return m_anchor.get(); }
    /// The mark of the selection being made; null when there is none to lock.
    const CCircle* newCircle() const { return m_newCircle.get(); }
    /// From the anchor's centre to the centre of the cell the selection ends on.
    QLineF selectionLine() const { return m_line; }

    /// The cell under a pixel (strictly inside), or null.
    CellPtr hit(qint32 X, qint32 Y) const;
    /// The cell under a point rounded half to even, or null.
    CellPtr cellAt(double X, double Y) const;
    /// The cell at a row and column from 0, or null.
    const cell* cellAtRowColumn(qint32 row, qint32 column) const;
    qint32 rowOf(const cell& c) const { return c.Top / m_cellSize; }
    qint32 columnOf(const cell& c) const { return c.Left / m_cellSize; }

    /// The anchor rule: a press on a cell starts a new, empty selection there
    /// with its own mark; a press on no cell changes nothing. False then.
    bool Anchor(double X, double Y);
    /// Drags the selection from the anchor to the cell under a point. Only
    /// the anchor's row, column and diagonals are taken: off those lines, off
    /// the grid, or without a mark to drag, the last selection stays and the
    /// answer is false.
    bool Extend(double X, double Y);
    /// Gives the selection up with its mark and anchor.
    void ClearSelection();

    /// Whether a selection's letters spell a word: as many cells as
    /// characters, and every cell's letter found in what is left of the word
    /// once the letters before it have been struck out (letter case counts).
    /// The order does not matter, so a selection read forwards or backwards
    /// spells its word, and so does one holding the same letters shuffled.
    static bool SpellsWord(const Cells& selection, const QString& strWord);
    /// Locks the selection as the word when it spells it: its cells are
    /// tagged and locked and its mark joins the found ones. A selection
    /// without a mark of its own (never dragged, or already locked) is refused.
    bool LockSelection(const QString& strWord);
    /// Finds a word with the word finder, locks its cells (without tagging
    /// them) and adds its mark; false when it is not in the grid.
    bool FindWord(const QString& strWord);
    /// FindWord for elements 0 to size - 2; the last element is the empty
    /// trailing slot. True when every word was found.
    bool FindAll(const QStringList& vntWords);

    /// The cells a mark runs over, from its first centre to its second.
    Cells cellsUnder(const CCircle& mark) const;
    /// A word marked in the grid: found by the player, or shown by a hint.
    struct MarkedWord {
        QString word;
        bool found = false;
    };
    /// The marked words a cell lies under, each once, in the order they were
    /// marked. A mark read from a saved game names its word by the letters it covers.
    QList<MarkedWord> wordsAt(const cell& c) const;
    /// Takes a mark out of the found ones (a hint's, once the player's own covers it).
    bool DropMark(const CCircle* mark);

    /// A new snapshot: cells in grid order, marks as pixel centres rounded half to even.
    GridDataPtr GetGridValues() const;

    /// The letters of the selection that can still be locked, in order.
    QString selectedLetters() const;

private:
    void GetSelectedCells();

    qint32 m_cellSize = DefaultCellSize;
    qint32 m_columns = 0;
    qint32 m_rows = 0;
    std::unique_ptr<Cells> m_cells, m_selected, m_locked;
    std::unique_ptr<CCircles> m_found;
    CellPtr m_anchor;
    CirclePtr m_newCircle;
    QLineF m_line;
};
