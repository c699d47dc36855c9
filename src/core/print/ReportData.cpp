// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/ReportData.h"

#include "platform/AppError.h"
#include "puzzle/WordFinder.h"

#include <algorithm>

namespace {
// Widest grid the report takes; BuildReportData refuses wider ones instead of cutting off columns.
constexpr qint32 MaxColumns = 21;
}

int ReportData::ColumnIndex(const QString& name) const
{
    for (int i = 0; i < Columns.size(); ++i)
        if (Columns.at(i).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QString ReportData::Field(qint32 row, const QString& name) const
{
    // Rows count from 0, and the name is matched without regard to case, so "column3" finds
    // "Column3".
    const int column = ColumnIndex(name);
    if (column < 0 || row < 0 || row >= RowCount())
        throw AppError(AppError::InvalidArgument,
                       QStringLiteral("Item cannot be found in the report data: %1").arg(name));
    return Rows.at(row).at(column);
}

QStringList PrintEntries(const WordTable& vntWords, bool blnDefinitions)
{
    // The table's last row is the empty trailing slot.
    const qsizetype n = vntWords.size() > 0 ? vntWords.size() - 1 : 0;
    const qsizetype column = blnDefinitions ? 2 : 1;
    QStringList entries;
    entries.reserve(n);
    for (qsizetype i = 0; i < n; ++i) {
        const QStringList& row = vntWords.at(i);
        // A row too short for the column still yields an entry, an empty one, so later entries
        // keep their numbers.
        entries.append(column < row.size() ? row.at(column) : QString());
    }
    return entries;
}

ReportData BuildReportData(const QStringList& entries, const CGridData& Grid)
{
    const qint32 N = Grid.CellsPerRow();
    if (N < 1 || N > MaxColumns)
        throw AppError(
            AppError::InvalidArgument,
            QStringLiteral("The grid width %1 cannot be printed (1 to %2 columns)").arg(N).arg(MaxColumns));

    ReportData data;
    data.Columns.append(QStringLiteral("Word"));
    for (qint32 j = 1; j <= N; ++j)
        data.Columns.append(QStringLiteral("Column%1").arg(j));

    const CCellsInfo& cells = Grid.Cells();
    const qint32 count = cells.Count();
    // Rounds up so that a partly filled last grid row gets a line: 100 cells at width 10 give 10
    // rows, 101 give 11.
    const qint32 gridRows = (count + N - 1) / N;
    const qint32 n = qint32(entries.size());
    const qint32 lines = std::max(n, gridRows);
    data.Rows.reserve(lines);
    for (qint32 i = 0; i < lines; ++i) {
        QStringList row;
        row.reserve(N + 1);
        // The limit applies to number and entry together, so a long entry loses its end, not its
        // number.
        row.append(i < n ? (QString::number(i + 1) + QStringLiteral(". ") + entries.at(i))
                               .left(ReportData::MaxWordLength)
                         : QString());
        for (qint32 j = 1; j <= N; ++j) {
            // Cells are numbered from 1, row by row: at width 10, the third column of the third
            // line (i = 2, j = 3) is cell 23.
            const qint32 k = i * N + j;
            row.append(k <= count ? cells.Item(k).Caption.left(ReportData::MaxLetterLength) : QString());
        }
        data.Rows.append(std::move(row));
    }
    return data;
}

ReportData BuildAnswerKeyData(const QStringList& entries, const CGridData& Grid, const QStringList& words)
{
    const QSet<qint32> key = AnswerKeyCells(Grid, words);
    CGridData shown;
    // BuildReportData takes the width from the grid it is given, so the copy needs it set.
    shown.setCellsPerRow(Grid.CellsPerRow());
    const CCellsInfo& cells = Grid.Cells();
    shown.Cells().reserve(cells.Count());
    for (qint32 k = 1; k <= cells.Count(); ++k) {
        const CCellInfo& c = cells.Item(k);
        // A cell outside the key is added without its caption rather than skipped; skipping it
        // would shift every later letter to another place in the grid.
        shown.Cells().Add(c.Index, c.Tag, key.contains(k) ? c.Caption : QString());
    }
    return BuildReportData(entries, shown);
}
