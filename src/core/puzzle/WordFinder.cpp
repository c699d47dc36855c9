// SPDX-License-Identifier: GPL-3.0-or-later
#include "puzzle/WordFinder.h"

QList<qint32> FindWordCells(const QString& word, qint32 columns, qint32 count, const CaptionAt& captionAt)
{
    if (columns <= 0 || count <= 0 || word.isEmpty())
        return {};
    static constexpr int rowStep[8] = {0, 0, -1, 1, 1, 1, -1, -1};
    static constexpr int colStep[8] = {-1, 1, 0, 0, -1, 1, -1, 1};
    // Integer division drops a part row: 23 cells in 5 columns give R = 4, so positions 21 to 23
    // are never read. With fewer cells than columns R is 0 and the result is empty.
    const qint32 C = columns;
    const qint32 R = count / C;
    const qint32 L = qint32(word.size());
    const QString first = word.left(1);
    // A part row at the end holds no start: only whole rows are searched.
    for (qint32 a = 1; a <= R * C; ++a) {
        if (captionAt(a) != first)
            continue;
        const qint32 r0 = (a - 1) / C, c0 = (a - 1) % C;
        for (int dir = 0; dir < 8; ++dir) {
            // A run is straight, so if its last cell is inside, all of it is. Without this check a
            // run could wrap into the next row: with C = 5, c0 = 3 and L = 3, going right gives
            // cLast = 5, which is refused.
            const qint32 rLast = r0 + (L - 1) * rowStep[dir], cLast = c0 + (L - 1) * colStep[dir];
            if (rLast < 0 || rLast >= R || cLast < 0 || cLast >= C)
                continue;
            bool match = true;
            // A one-letter word skips this loop and matches at once in direction 0.
            for (qint32 k = 1; k < L && match; ++k) {
                const QString caption = captionAt((r0 + k * rowStep[dir]) * C + c0 + k * colStep[dir] + 1);
                match = caption.isEmpty() || caption == word.mid(k, 1);
            }
            if (!match)
                continue;
            QList<qint32> run;
            run.reserve(L);
            for (qint32 k = 0; k < L; ++k)
                run.append((r0 + k * rowStep[dir]) * C + c0 + k * colStep[dir] + 1);
            return run;
        }
    }
    return {};
}

QList<qint32> FindWordCells(const CGridData& grid, const QString& word)
{
    const CCellsInfo& cells = grid.Cells();
    return FindWordCells(word, grid.CellsPerRow(), cells.Count(),
                         [&cells](qint32 position) { return cells.Item(position).Caption; });
}

QSet<qint32> AnswerKeyCells(const CGridData& grid, const QStringList& words)
{
    // Words that cross share a cell, and the set keeps its position once.
    QSet<qint32> key;
    for (const QString& word : words)
        for (qint32 position : FindWordCells(grid, word))
            key.insert(position);
    return key;
}
