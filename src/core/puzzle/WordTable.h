// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

/// A two-dimensional table of texts, rows then columns. Two layouts are in use:
/// the generator's (rows 0..n, word in column 1, definition in column 2, row n
/// and column 0 empty) and the saved game's (word in column 0, definition in
/// column 1, found flag "True"/"False" in column 2, row n empty).
using WordTable = QList<QStringList>;

/// A table of rows x columns empty texts.
inline WordTable makeWordTable(qsizetype rows, qsizetype columns)
{
    return WordTable(rows, QStringList(columns, QString()));
}
