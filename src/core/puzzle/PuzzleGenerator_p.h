// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The generator's internals: for its own files, its tests, the literal reference
// and the benchmarks. The game includes PuzzleGenerator.h only.

#include "puzzle/PuzzleGenerator.h"

#include <algorithm>
#include <cstdint>
#include <vector>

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

/// How the repair of second copies looks for them; the copies found are the same.
struct RepairTuning {
    /// The vector look at 64 runs at a time first, where the processor has it.
    bool quickLook = true;
};

CopyRepair RepairSecondCopies(Puzzle& puzzle, const std::vector<QString>& words, bool numbers,
                              RandomSource& random, const RepairTuning& tuning);

/// Tries of a direction at one start cell, as the rules count them.
constexpr int kTriesPerStart = 9;
/// Start cells drawn for a word before it is given up.
constexpr long long AttemptsPerWord(int width, int height) { return 5LL * width * height; }

/// floor(x * m / 2^64): the high word of a 64 x 32 bit product, from two
/// 32 x 32 bit products so that 32-bit targets need no 128-bit type. The two
/// partial products and their sum stay below 2^64, so the result is exact.
constexpr std::uint32_t MultiplyHigh64x32(std::uint64_t x, std::uint32_t m)
{
    const std::uint64_t low = (x & 0xffffffffu) * m;
    const std::uint64_t high = (x >> 32) * m;
    return std::uint32_t((high + (low >> 32)) >> 32);
}

/// floor(r * m) for a uniform r in [0, 1) of 64 bits.
inline int DrawBelow(RandomSource& random, int m)
{
#ifdef __SIZEOF_INT128__
    // The same value in one multiplication where the target has a 128-bit product.
    return int((unsigned __int128)random.nextBits() * std::uint32_t(m) >> 64);
#else
    return int(MultiplyHigh64x32(random.nextBits(), std::uint32_t(m)));
#endif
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

/// Sets p.cells from p.width x p.height board cells and fills the free ones as a
/// working grid with a spare column and row would be filled (the spare cells'
/// characters are drawn and dropped). emptyRows, if given, holds each row's
/// free cells as bits.
void FillPuzzleCells(Puzzle& p, const std::vector<std::uint16_t>& board, std::uint16_t free, bool numbers,
                     RandomSource& random, const std::uint64_t* emptyRows = nullptr);
void FillPuzzleCells(Puzzle& p, const std::vector<int>& board, int free, bool numbers, RandomSource& random);
