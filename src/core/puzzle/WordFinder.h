// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "puzzle/CGridData.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>

/// Caption of the cell at a position from 1, row by row.
using CaptionAt = std::function<QString(qint32)>;

/// Where the word finder finds a word in a grid of `columns` columns and
/// `count` cells: the cell positions (from 1) of the first run, in letter
/// order, or none. Only whole rows are searched (a part row at the end is
/// not). Start cells are tried in order, and from each the eight directions
/// left, right, up, down, down left, down right, up left, up right; the
/// first cell must hold the word's first character, every other one that
/// character exactly or nothing.
QList<qint32> FindWordCells(const QString& word, qint32 columns, qint32 count, const CaptionAt& captionAt);

/// The same search in a snapshot whose CellsPerRow is the grid width.
QList<qint32> FindWordCells(const CGridData& grid, const QString& word);

/// Every cell of a snapshot that holds a letter of one of the words, as
/// the finder places them; words it does not find add nothing.
QSet<qint32> AnswerKeyCells(const CGridData& grid, const QStringList& words);
