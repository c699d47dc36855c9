// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The grid while the generator places words, and its fit search. Private to the
// generator's files.

#include "puzzle/PuzzleGenerator_p.h"

#include <cstdint>
#include <utility>
#include <vector>

// The fit search is rows of 64-bit masks, four to an AVX2 register where the
// processor has it: a copy of it is built for AVX2 and chosen at load time
// (clang wants the attribute on the first declaration).
#if defined(__GNUC__) && defined(__x86_64__) && defined(__linux__)
#define KELMORA_WIDE_VECTORS [[gnu::target_clones("avx2", "default")]]
#else
#define KELMORA_WIDE_VECTORS
#endif

/// The number of set bits, inline: without a popcount instruction in the target
/// std::popcount becomes a library call.
inline int bitCount(std::uint64_t x)
{
    x -= (x >> 1) & 0x5555555555555555ull;
    x = (x & 0x3333333333333333ull) + ((x >> 2) & 0x3333333333333333ull);
    x = (x + (x >> 4)) & 0x0f0f0f0f0f0f0f0full;
    return int((x * 0x0101010101010101ull) >> 56);
}

/// A word's characters as UTF-16 codes.
struct WordText {
    const char16_t* at;
    int len;
};

/// The grid while words are placed, with what the fast search needs kept up to date:
/// the empty cells as a list (drawn from directly) and, for grids up to 64 wide,
/// one bitset per row of the empty cells and of the cells holding each character.
class PuzzleBoard {
public:
    PuzzleBoard(int width, int height, bool bitsets);

    int emptyCount() const { return int(emptyList.size()); }
    /// The free cells of each row as bits, or null without the bitsets.
    const std::uint64_t* emptyRowBits() const { return bits ? emptyRows.data() : nullptr; }
    /// The same rows, handed over once the board is done with (empty without the bitsets).
    std::vector<std::uint64_t> takeEmptyRows()
    {
        return bits ? std::move(emptyRows) : std::vector<std::uint64_t>();
    }
    int emptyCell(int i) const { return emptyList[size_t(i)]; }

    /// Whether letters 1 to len - 1 may go into the cells after start, step apart
    /// (the start cell is empty and the word's end lies inside the grid).
    bool lettersFit(int start, int step, WordText word) const
    {
        // Every letter is checked: whether a cell clashes is a coin toss that the
        // branch predictor loses, and words are short.
        const std::uint16_t* p = cell.data() + start;
        bool clash = false;
        for (int k = 1; k < word.len; ++k) {
            p += step;
            clash |= (*p != kFree) & (*p != word.at[k]);
        }
        return !clash;
    }

    void write(int start, int d, WordText word)
    {
        const int step = kRowStep[d] * w + kColumnStep[d];
        int at = start;
        // Row and column step along with the cell (no division per letter).
        int r = split.row(start), c = split.column(start);
        for (int k = 0; k < word.len; ++k, at += step, r += kRowStep[d], c += kColumnStep[d]) {
            if (cell[size_t(at)] != kFree)
                continue;
            const int ch = word.at[k];
            cell[size_t(at)] = std::uint16_t(ch);
            const int pos = emptyPos[size_t(at)];
            const int last = emptyList.back();
            emptyList[size_t(pos)] = last;
            emptyPos[size_t(last)] = pos;
            emptyList.pop_back();
            if (bits) {
                const std::uint64_t bit = 1ull << c;
                emptyRows[size_t(r)] &= ~bit;
                charRows[size_t(indexFor(ch)) * size_t(h) + size_t(r)] |= bit;
            }
        }
    }

    /// Finds every empty start cell's fitting directions and returns the sum over
    /// those cells of success[number of fitting directions].
    double weighFits(WordText word, const std::vector<int>& dirs, const double* success);

    /// The start cell and its mask of fitting direction codes at a point in [0, total)
    /// of the weights of weighFits: each cell takes a stretch as long as its weight.
    std::pair<int, unsigned> pickFit(double target) const;

    const int w, h;
    const CellSplit split;
    /// A free cell holds kFree (a noncharacter: a word holding it is never placed).
    static constexpr std::uint16_t kFree = 0xffff;
    std::vector<std::uint16_t> cell;

private:
    /// A start cell where the word fits, with its fitting directions and its weight.
    struct Candidate {
        int cell;
        unsigned mask;
        double weight;
    };

    bool fits(int start, int d, WordText word) const;
    double weighFitsScan(WordText word);
    std::pair<int, unsigned> pickFitScan(double target) const;
    double addCandidate(int start, unsigned mask, int fitting);

    /// The index of a character in the grid, given on its first placement (a pass over
    /// the words up front would cost more than the search it serves).
    int indexFor(int ch)
    {
        const int i = charIndex(ch);
        return i >= 0 ? i : addCharacter(ch);
    }

    /// Out of line: a new character is rare, and keeping it apart keeps write small.
    [[gnu::noinline]] int addCharacter(int ch);

    /// -1 for a character not in the grid.
    int charIndex(int ch) const
    {
        if (ch < 128)
            return asciiIndex[ch];
        for (const auto& [c, i] : otherIndex)
            if (c == ch)
                return i;
        return -1;
    }

    // The bitset search (PuzzleBoard.cpp).
    void buildLetterRows(WordText word);
    template <int ColumnStep>
    static std::uint64_t lineUp(std::uint64_t row, int k);
    template <int ColumnStep>
    bool fitLetters(std::uint64_t* m, int first, int last, int len, int dr) const;
    bool fitDirection(int d, WordText word);
    void rowFits(int r, std::uint64_t (&fit)[8]) const;
    double rowWeight(const std::uint64_t (&fit)[8]) const;
    KELMORA_WIDE_VECTORS double weighFitsBits(WordText word);
    std::pair<int, unsigned> pickFitBits(double target) const;

    bool bits;
    std::vector<int> emptyList, emptyPos;
    int asciiIndex[128];
    std::vector<std::pair<int, int>> otherIndex;
    int chars = 0;
    std::vector<std::uint64_t> emptyRows, charRows, okRows, fitRows, rowsFitting;
    std::vector<double> rowWeights;
    /// Per direction, the start rows whose fitRows are up to date (first > last: none).
    struct {
        int first = 1, last = 0;
    } startRange[8];
    std::vector<Candidate> candidates;
    const double* chance = nullptr;
    const std::vector<int>* allowed = nullptr;
};
