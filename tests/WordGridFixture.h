// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A stand-in for the main window's seven grid controls, and small helpers
// to build snapshots and drag selections.

#include "GridRows.h"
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
