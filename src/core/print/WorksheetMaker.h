// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "print/Worksheet.h"
#include "puzzle/WordTable.h"

#include <cstdint>

/// What a worksheet is made of: the category's title and words, the grid's size and rules.
struct WorksheetRequest {
    QString title;
    QStringList words;
    QStringList definitions;
    int width = 15;
    int height = 15;
    bool numbers = false;
    DirectionSet allowed{true, true, true, true, true, true, true, true};

    /// Words and definitions of a generator word table (its empty last row left out).
    void setWords(const WordTable& table);
};

/// One worksheet puzzle from this seed, with its second copies repaired.
WorksheetPuzzle MakeWorksheetPuzzle(const WorksheetRequest& request, std::uint64_t seed);

/// A grid made elsewhere (a game's, a code's) as a worksheet puzzle, its second
/// copies repaired from a seed of the grid itself: the same grid, the same page.
WorksheetPuzzle RepairedWorksheetPuzzle(Puzzle puzzle, const WorksheetRequest& request);

/// count different puzzles from seed, seed + 1, … (a seed whose grid repeats one
/// already made is passed over while another can be found).
QList<WorksheetPuzzle> MakeClassSet(const WorksheetRequest& request, std::uint64_t seed, int count);
