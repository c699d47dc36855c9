// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/RandomSource.h"
#include "puzzle/CGridData.h"
#include "puzzle/WordTable.h"

#include <QChar>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

/// Direction codes and their steps; the settings schema keeps one key per code.
enum class Direction { Left = 0, Right, Up, Down, LeftDown, RightDown, LeftUp, RightUp };
constexpr int kColumnStep[8] = {-1, +1, 0, 0, -1, +1, -1, +1};
constexpr int kRowStep[8] = {0, 0, -1, +1, +1, +1, -1, -1};

using DirectionSet = std::array<bool, 8>;

/// Where one word went: start cell and direction, or not placed.
struct WordPlacement {
    bool placed = false;
    int column = -1;
    int row = -1;
    int direction = -1;
};

struct Puzzle {
    int width = 0;
    int height = 0;
    /// width x height characters, row by row (the spare column and row dropped).
    std::vector<QChar> cells;
    /// One entry per input word, in input order. A word of no characters, a
    /// word that fits nowhere, a word that finds no empty start cell and a word
    /// holding the noncharacter U+FFFF are not placed.
    std::vector<WordPlacement> placements;
    /// No direction was allowed, so no word could be placed (tell the player).
    bool noDirections = false;
    /// The cells no word holds, a 64-bit row each, as the generator left them (grids up
    /// to 64 wide; else empty). The repair of second copies reads it instead of the words'
    /// placements; whoever changes the placements clears it.
    std::vector<std::uint64_t> freeRows;

    QChar at(int column, int row) const { return cells[size_t(row * width + column)]; }
};

/// Hides the words (in order) in a width x height grid in the allowed
/// directions and fills the other cells with letters (or digits).
Puzzle GeneratePuzzle(const std::vector<QString>& words, int width, int height, bool numbers,
                      const DirectionSet& allowed, RandomSource& random);

/// The words of a generator word table: column 1 of rows 0 to n - 1 (row n is empty).
std::vector<QString> WordsOfTable(const WordTable& table);

/// A fresh-grid snapshot of the puzzle: width x height cell records row by
/// row, Index from 0, empty Tag, the cell's character as Caption, no marks.
GridDataPtr PuzzleSnapshot(const Puzzle& puzzle);

/// What the repair of second copies did.
struct CopyRepair {
    int redrawn = 0; ///< fill cells drawn again
    int unrepairable = 0; ///< copies made only of other words' letters, left as they are
};

/// Draws the fill letters of every accidental second copy of a word (placed,
/// or asked for but not placed) again, keeping the vowel rule, until no copy
/// that holds a fill letter is left. Words of one character are left alone.
/// The same puzzle and random state give the same result.
CopyRepair RepairSecondCopies(Puzzle& puzzle, const std::vector<QString>& words, bool numbers,
                              RandomSource& random);
