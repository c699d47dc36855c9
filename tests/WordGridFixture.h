#pragma once

// A stand-in for the main window's seven grid controls, and small helpers
// to build snapshots and drag selections.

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

/// A snapshot from rows of text, one character a cell ('.' for an empty caption);
/// numbered from 0 like the generator's.
inline GridDataPtr snapshotOf(const QStringList& rows)
{
    auto data = std::make_shared<CGridData>();
    qint32 n = 0;
    for (const QString& row : rows)
        for (QChar ch : row)
            data->Cells().Add(n++, QString(), ch == u'.' ? QString() : QString(ch));
    return data;
}

inline void loadRows(WordGrid& grid, const QStringList& rows)
{
    grid.LoadGrid(*snapshotOf(rows), false, qint32(rows.first().size()), qint32(rows.size()));
}

/// A grid whose cells all hold different characters (up to 62 cells).
inline QStringList distinctRows(int columns, int rows)
{
    static const QString chars =
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789");
    QStringList out;
    for (int r = 0; r < rows; ++r)
        out << chars.mid(r * columns, columns);
    return out;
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
