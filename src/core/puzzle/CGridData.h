// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "puzzle/KeyedList.h"

#include <QString>
#include <memory>

/// One cell record of a grid snapshot.
struct CCellInfo {
    qint32 Index = 0;
    QString Tag; ///< "1" when the cell belongs to a word the player locked
    QString Caption; ///< the one character the cell shows
};

/// One mark record: pixel centres of a found word's first and last cell.
struct CCircleInfo {
    qint32 BeginX = 0;
    qint32 BeginY = 0;
    qint32 EndX = 0;
    qint32 EndY = 0;
};

class CCellsInfo : public KeyedList<CCellInfo> {
public:
    CCellInfo& Add(qint32 Index, const QString& Tag, const QString& Caption, const QString& sKey = {})
    {
        return append(CCellInfo{Index, Tag, Caption}, sKey);
    }
};

class CCirclesInfo : public KeyedList<CCircleInfo> {
public:
    /// Note the order: end point first, y before x.
    CCircleInfo& Add(qint32 EndY, qint32 EndX, qint32 BeginY, qint32 BeginX, const QString& sKey = {})
    {
        return append(CCircleInfo{BeginX, BeginY, EndX, EndY}, sKey);
    }
};

/// A grid snapshot: a plain copy of a grid's cells and marks. Width and
/// height travel beside it.
class CGridData {
public:
    CCellsInfo& Cells() { return m_cells; }
    const CCellsInfo& Cells() const { return m_cells; }

    CCirclesInfo& Circles() { return m_circles; }
    const CCirclesInfo& Circles() const { return m_circles; }

    qint32 CellsPerRow() const { return m_cellsPerRow; }
    void setCellsPerRow(qint32 n) { m_cellsPerRow = n; }

private:
    CCellsInfo m_cells;
    CCirclesInfo m_circles;
    qint32 m_cellsPerRow = 0;
};

/// Snapshots are handed on by reference and released by their last holder.
using GridDataPtr = std::shared_ptr<CGridData>;
