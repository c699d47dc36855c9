// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "puzzle/CGridData.h"
#include "puzzle/WordTable.h"

#include <QList>
#include <QString>
#include <QStringList>

/// The printed report's data: a column "Word" (the numbered entry) and
/// "Column1".."ColumnN" (that line's grid letters), one row per printed line.
class ReportData {
public:
    static constexpr int MaxWordLength = 255;
    static constexpr int MaxLetterLength = 5;

    QStringList Columns;
    QList<QStringList> Rows;

    qint32 RowCount() const { return qint32(Rows.size()); }
    /// Position of a column, or -1 when there is none by that name.
    int ColumnIndex(const QString& name) const;
    /// A row's value in a named column; fails on an unknown column or row.
    QString Field(qint32 row, const QString& name) const;
};

/// The entries the report prints, without numbers: column 1 (the word) of
/// rows 0..n-1 of a generator-layout word table, or column 2 (the definition).
QStringList PrintEntries(const WordTable& vntWords, bool blnDefinitions);

/// Builds the report data from the entries and a snapshot whose CellsPerRow
/// is the grid width. Fails when that width is not 1 to 21.
ReportData BuildReportData(const QStringList& entries, const CGridData& Grid);

/// The answer key's data: as BuildReportData, but only the cells where the
/// word finder finds one of the words keep their letter; the others are empty.
ReportData BuildAnswerKeyData(const QStringList& entries, const CGridData& Grid, const QStringList& words);
