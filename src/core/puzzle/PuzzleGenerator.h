// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/RandomSource.h"
#include "puzzle/CGridData.h"
#include "puzzle/WordTable.h"

#include <QChar>
#include <QString>
#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

/// Direction codes and their steps, as stored under "Directions".
enum Direction { Left = 0, Right, Up, Down, LeftDown, RightDown, LeftUp, RightUp };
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

/// How the generator spends its work; the outcome distribution is the same
/// for every choice. Tests use it to drive each path.
struct GeneratorTuning {
    /// Attempts drawn one by one before the rest are settled in one step...
    long long literalAttempts = 12;
    /// ... and after the word before needed the settling step.
    long long literalAttemptsAfterMiss = 2;
    /// Row bitsets for the fit search (grids up to 64 wide); else a cell scan.
    bool useBitsets = true;
};

Puzzle GeneratePuzzle(const std::vector<QString>& words, int width, int height, bool numbers,
                      const DirectionSet& allowed, RandomSource& random, const GeneratorTuning& tuning);

/// The reference: every draw and try exactly as the game's rules word them
/// (with the same guards against an endless loop). Slow; for tests and for
/// the benchmark's reference figures.
Puzzle GeneratePuzzleLiteral(const std::vector<QString>& words, int width, int height, bool numbers,
                             const DirectionSet& allowed, RandomSource& random);

/// floor(x * m / 2^64): the high word of a 64 x 32 bit product, from two
/// 32 x 32 bit products so that 32-bit targets need no 128-bit type. The two
/// partial products and their sum stay below 2^64, so the result is exact.
constexpr std::uint32_t MultiplyHigh64x32(std::uint64_t x, std::uint32_t m)
{
    const std::uint64_t low = (x & 0xffffffffu) * m;
    const std::uint64_t high = (x >> 32) * m;
    return std::uint32_t((high + (low >> 32)) >> 32);
}

/// Row and column of a cell index without a division instruction, whose latency an
/// attempt waits on: floor(i * ceil(2^40 / w) / 2^40) is i / w for every i < 2^40 / w,
/// and the product fits 64 bits for i < 2^24: far more cells than a grid has.
struct CellSplit {
    explicit CellSplit(int width)
        : w(std::max(width, 1))
        , reciprocal(((1ull << 40) + std::uint64_t(w) - 1) / std::uint64_t(w))
    {
    }
    int row(int i) const { return int((std::uint64_t(i) * reciprocal) >> 40); }
    int column(int i) const { return i - row(i) * w; }

    int w;
    std::uint64_t reciprocal;
};

/// A working-grid cell that holds no character.
constexpr int kEmptyCell = -1;

/// Fills the empty cells (kEmptyCell) of a columns x rows working grid (row
/// by row, UTF-16 codes) with digits, or with letters under the vowel rule.
void FillFreeCells(std::vector<int>& working, int columns, int rows, bool numbers, RandomSource& random);
