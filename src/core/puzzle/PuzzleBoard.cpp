// SPDX-License-Identifier: GPL-3.0-or-later
// Where a word may go: the board's bookkeeping and the fit search over it.
#include "puzzle/PuzzleBoard_p.h"

#include <algorithm>
#include <bit>
#include <iterator>

// Parts of the fit search, inlined into each copy of it.
#define KELMORA_INLINE [[gnu::always_inline]] inline

PuzzleBoard::PuzzleBoard(int width, int height, bool bitsets)
    : w(width)
    , h(height)
    , split(width)
    , cell(size_t(width) * size_t(height), kFree)
    , bits(bitsets && width <= 64)
{
    const int n = w * h;
    emptyList.resize(size_t(n));
    emptyPos.resize(size_t(n));
    for (int i = 0; i < n; ++i)
        emptyList[size_t(i)] = emptyPos[size_t(i)] = i;
    std::fill(std::begin(asciiIndex), std::end(asciiIndex), -1);
    if (!bits)
        return;
    const std::uint64_t full = w == 64 ? ~0ull : ((1ull << w) - 1);
    emptyRows.assign(size_t(h), full);
    fitRows.resize(8 * size_t(h));
    // Room for the letters of most word lists: rows are added a character at a time.
    charRows.reserve(40 * size_t(h));
}

bool PuzzleBoard::fits(int start, int d, WordText word) const
{
    const int c = split.column(start), r = split.row(start);
    const int ec = c + (word.len - 1) * kColumnStep[d], er = r + (word.len - 1) * kRowStep[d];
    return ec >= 0 && ec < w && er >= 0 && er < h
        && lettersFit(start, kRowStep[d] * w + kColumnStep[d], word);
}

double PuzzleBoard::weighFits(WordText word, const std::vector<int>& dirs, const double* success)
{
    chance = success;
    allowed = &dirs;
    candidates.clear();
    return bits ? weighFitsBits(word) : weighFitsScan(word);
}

std::pair<int, unsigned> PuzzleBoard::pickFit(double target) const
{
    return bits ? pickFitBits(target) : pickFitScan(target);
}

std::pair<int, unsigned> PuzzleBoard::pickFitScan(double target) const
{
    double sum = 0;
    for (const Candidate& c : candidates) {
        sum += c.weight;
        if (target < sum)
            return {c.cell, c.mask};
    }
    return {candidates.back().cell, candidates.back().mask};
}

double PuzzleBoard::addCandidate(int start, unsigned mask, int fitting)
{
    candidates.push_back({start, mask, chance[fitting]});
    return chance[fitting];
}

int PuzzleBoard::addCharacter(int ch)
{
    const int i = chars++;
    if (ch < 128)
        asciiIndex[ch] = i;
    else
        otherIndex.push_back({ch, i});
    charRows.resize(size_t(chars) * size_t(h), 0);
    return i;
}

double PuzzleBoard::weighFitsScan(WordText word)
{
    double total = 0;
    for (int start : emptyList) {
        unsigned mask = 0;
        int fitting = 0;
        for (int d : *allowed)
            if (fits(start, d, word)) {
                mask |= 1u << d;
                ++fitting;
            }
        if (mask)
            total += addCandidate(start, mask, fitting);
    }
    return total;
}

/// Row k * h + y of okRows: the cells of row y that letter k may go into
/// (empty, or holding that letter already); the start cell (k = 0) must be empty.
KELMORA_INLINE void PuzzleBoard::buildLetterRows(WordText word)
{
    const size_t hh = size_t(h);
    okRows.resize(size_t(word.len) * hh);
    std::copy(emptyRows.begin(), emptyRows.end(), okRows.begin());
    for (int k = 1; k < word.len; ++k) {
        // A letter not in the grid yet fits the empty cells only.
        const int i = charIndex(word.at[k]);
        const std::uint64_t* holding = i < 0 ? emptyRows.data() : &charRows[size_t(i) * hh];
        std::uint64_t* ok = &okRows[size_t(k) * hh];
        for (size_t y = 0; y < hh; ++y)
            ok[y] = emptyRows[y] | holding[y];
    }
}

/// Row k's cells shifted so that column c holds the cell of letter k of a word
/// starting in column c (cells past the grid's side drop out).
template <int ColumnStep>
KELMORA_INLINE std::uint64_t PuzzleBoard::lineUp(std::uint64_t row, int k)
{
    if constexpr (ColumnStep > 0)
        return row >> k;
    else if constexpr (ColumnStep < 0)
        return row << k;
    else
        return row;
}

/// m[r] for start rows first to last: the start cells whose letters all fit,
/// letter k of start row r read from okRows row k * h + r + k * dr. Two letters
/// a pass over the rows, and none more once no start cell is left.
template <int ColumnStep>
KELMORA_INLINE bool PuzzleBoard::fitLetters(std::uint64_t* m, int first, int last, int len, int dr) const
{
    const auto rows = [&](int k) { return okRows.data() + (ptrdiff_t(k) * (h + dr)); };
    for (int k = 0; k < len; k += 2) {
        const std::uint64_t* a = rows(k);
        std::uint64_t any = 0;
        if (k + 1 < len) {
            const std::uint64_t* b = rows(k + 1);
            if (k == 0)
                for (int r = first; r <= last; ++r)
                    any |= m[r] = a[r] & lineUp<ColumnStep>(b[r], 1);
            else
                for (int r = first; r <= last; ++r)
                    any |= m[r] &= lineUp<ColumnStep>(a[r], k) & lineUp<ColumnStep>(b[r], k + 1);
        } else if (k == 0) {
            for (int r = first; r <= last; ++r)
                any |= m[r] = a[r];
        } else {
            for (int r = first; r <= last; ++r)
                any |= m[r] &= lineUp<ColumnStep>(a[r], k);
        }
        if (!any)
            return false;
    }
    return true;
}

/// Row d * h + r of fitRows: the start cells of row r where the word fits in
/// direction d (none outside startRange[d], none in a direction not allowed).
/// Whether any does.
KELMORA_INLINE bool PuzzleBoard::fitDirection(int d, WordText word)
{
    const int len = word.len;
    const int dc = kColumnStep[d], dr = kRowStep[d];
    std::uint64_t* m = &fitRows[size_t(d) * size_t(h)];
    startRange[d] = {1, 0};
    if ((dc != 0 && len > w) || (dr != 0 && len > h)) {
        std::fill(m, m + h, 0);
        return false;
    }
    // Start rows that keep the word's end inside the grid; the rest fit nowhere.
    const int first = dr < 0 ? len - 1 : 0;
    const int last = dr > 0 ? h - len : h - 1;
    std::fill(m, m + first, 0);
    std::fill(m + last + 1, m + h, 0);
    const bool any = dc > 0 ? fitLetters<+1>(m, first, last, len, dr)
        : dc < 0            ? fitLetters<-1>(m, first, last, len, dr)
                            : fitLetters<0>(m, first, last, len, dr);
    if (any)
        startRange[d] = {first, last};
    return any;
}

/// The start cells of row r where the word fits in each direction code.
KELMORA_INLINE void PuzzleBoard::rowFits(int r, std::uint64_t (&fit)[8]) const
{
    for (int d = 0; d < 8; ++d)
        fit[d] = fitRows[size_t(d) * size_t(h) + size_t(r)];
}

/// The sum over a row's start cells of chance[number of fitting directions],
/// by levels: the cells that fit in at least f directions add chance[f] -
/// chance[f - 1] each. No loop over the cells, however many fit.
KELMORA_INLINE double PuzzleBoard::rowWeight(const std::uint64_t (&fit)[8]) const
{
    // A sorting network on the eight masks, bit by bit (the larger of two bits
    // is their or, the smaller their and): after it, level[f - 1] holds the
    // cells that fit in at least f directions.
    std::uint64_t level[8];
    std::copy(std::begin(fit), std::end(fit), level);
    const auto order = [&level](int i, int j) {
        const std::uint64_t high = level[i] | level[j];
        level[j] &= level[i];
        level[i] = high;
    };
    order(0, 1), order(2, 3), order(4, 5), order(6, 7);
    order(0, 2), order(1, 3), order(4, 6), order(5, 7);
    order(1, 2), order(5, 6);
    order(0, 4), order(1, 5), order(2, 6), order(3, 7);
    order(2, 4), order(3, 5);
    order(1, 2), order(3, 4), order(5, 6);
    double weight = 0;
    for (int f = 1; f <= 8 && level[f - 1]; ++f)
        weight += (chance[f] - chance[f - 1]) * bitCount(level[f - 1]);
    return weight;
}

KELMORA_WIDE_VECTORS double PuzzleBoard::weighFitsBits(WordText word)
{
    buildLetterRows(word);
    rowsFitting.assign(size_t(h), 0);
    bool anyDirection = false;
    for (int d : *allowed) {
        if (!fitDirection(d, word))
            continue;
        anyDirection = true;
        const std::uint64_t* m = &fitRows[size_t(d) * size_t(h)];
        for (int r = startRange[d].first; r <= startRange[d].last; ++r)
            rowsFitting[size_t(r)] |= m[r];
    }
    rowWeights.assign(size_t(h), 0.0);
    if (!anyDirection)
        return 0;
    double total = 0;
    for (int r = 0; r < h; ++r) {
        if (!rowsFitting[size_t(r)])
            continue;
        std::uint64_t fit[8];
        rowFits(r, fit);
        rowWeights[size_t(r)] = rowWeight(fit);
        total += rowWeights[size_t(r)];
    }
    return total;
}

std::pair<int, unsigned> PuzzleBoard::pickFitBits(double target) const
{
    int row = -1;
    for (int r = 0; r < h; ++r) {
        if (rowWeights[size_t(r)] <= 0)
            continue;
        row = r;
        if (target < rowWeights[size_t(r)])
            break;
        target -= rowWeights[size_t(r)];
    }
    std::uint64_t fit[8];
    rowFits(row, fit);
    std::pair<int, unsigned> picked{-1, 0};
    for (std::uint64_t cells = rowsFitting[size_t(row)]; cells; cells &= cells - 1) {
        const int c = std::countr_zero(cells);
        unsigned mask = 0;
        for (int d = 0; d < 8; ++d)
            mask |= unsigned((fit[d] >> c) & 1u) << d;
        picked = {row * w + c, mask};
        const double weight = chance[bitCount(mask)];
        if (target < weight)
            break;
        target -= weight;
    }
    return picked;
}
