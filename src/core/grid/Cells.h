// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QString>
#include <memory>
#include <vector>

/// One live cell of the grid view: 22 x 22 pixels on the drawing surfaces at
/// 100 %, the zoom's cell side otherwise.
class cell {
public:
    qint32 Index = 0;
    QString Tag; ///< "1" once the cell belongs to a word the player locked
    qint32 Left = 0;
    qint32 Top = 0;
    qint32 Width = 0;
    qint32 Height = 0;
    QString Caption;

    qint32 Right() const { return Left + Width; }
    qint32 Bottom() const { return Top + Height; }
    /// Width / 2 + Left, rounded half to even.
    qint32 CenterX() const;
    qint32 CenterY() const;
};

using CellPtr = std::shared_ptr<cell>;

/// An ordered collection of cells, each under a text key (compared without
/// regard to case). Positions count from 1.
class Cells {
public:
    /// Appends a new cell under sKey, or under the decimal Index when sKey is
    /// empty; a key already present throws AppError and adds nothing.
    CellPtr Add(qint32 Index, const QString& Tag, qint32 Height, qint32 Width, qint32 Top, qint32 Left,
                const QString& Caption, const QString& sKey = {});
    /// Appends an existing cell; a key already present is ignored silently.
    void AddObject(const CellPtr& objCell, const QString& strKey = {});

    /// The cell at a 1-based position, or null.
    const cell* Item(qint32 position) const;
    cell* Item(qint32 position);
    /// The cell under a key, or null.
    const cell* Item(const QString& key) const;
    cell* Item(const QString& key);
    CellPtr ItemPtr(qint32 position) const;
    CellPtr ItemPtr(const QString& key) const;
    bool Contains(const QString& key) const;
    qint32 Count() const { return qint32(m_items.size()); }

    /// Hit test: the first cell with Left < X < Right and Top < Y < Bottom, or null.
    cell* GetCurrentCell(qint32 X, qint32 Y) const;

    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }
    void reserve(qsizetype n);

private:
    bool insert(const CellPtr& c, const QString& key);
    bool insertNumber(const CellPtr& c, qint32 key);

    std::vector<CellPtr> m_items;
    // Keys that are numbers as QString::number writes them (the usual ones,
    // a cell's Index) are kept as numbers; other keys case folded.
    QHash<qint32, qint32> m_numbers;
    QHash<QString, qint32> m_keys;
};
