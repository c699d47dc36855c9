// SPDX-License-Identifier: GPL-3.0-or-later
// The letters (or digits) of the cells no word holds.
#include "puzzle/PuzzleGenerator_p.h"

#include <bit>
#include <memory>

namespace {

/// 1 for a vowel, else 0: a number, so that three are or-ed without a branch.
unsigned isVowel(int letter)
{
    constexpr std::uint32_t vowelBits =
        (1u << 0) | (1u << 4) | (1u << 8) | (1u << 14) | (1u << 20) | (1u << 24);
    return (vowelBits >> letter) & 1u;
}

/// Draws the characters of count free cells in fill order and hands the i-th to
/// put(i, code): digits, or letters in groups of four whose fourth gives way to a
/// vowel when the three before it have none (a short last group stays as drawn).
template <class Put>
void drawFill(size_t count, bool numbers, RandomSource& source, Put put)
{
    static constexpr char16_t vowels[6] = {u'A', u'E', u'I', u'O', u'U', u'Y'};
    // A local copy keeps the generator's state in registers.
    RandomSource random = source;
    size_t i = 0;
    if (numbers) {
        for (; i < count; ++i)
            put(i, u'0' + DrawBelow(random, 10));
    } else {
        // One draw a group: floor(x * 26^3 / 2^64) is three letters, its digits in base
        // 26, and the low word of x * 26^3 draws the fourth, a letter or, after three
        // without a vowel, a vowel. Each is uniform to within 26^4 / 2^64. No branch:
        // whether a vowel is due is a coin toss.
        constexpr std::uint32_t kThreeLetters = 26 * 26 * 26;
        for (; i + 4 <= count; i += 4) {
            const std::uint64_t x = random.nextBits();
            const int three = int(MultiplyHigh64x32(x, kThreeLetters));
            const std::uint64_t rest = x * kThreeLetters;
            const int first = three / (26 * 26), second = three / 26 % 26, third = three % 26;
            const bool needsVowel = !(isVowel(first) | isVowel(second) | isVowel(third));
            const int letter = u'A' + int(MultiplyHigh64x32(rest, 26));
            const int vowel = vowels[MultiplyHigh64x32(rest, 6)];
            const int fourth = letter ^ ((letter ^ vowel) & -int(needsVowel));
            put(i, u'A' + first);
            put(i + 1, u'A' + second);
            put(i + 2, u'A' + third);
            put(i + 3, fourth);
        }
        for (; i < count; ++i)
            put(i, u'A' + DrawBelow(random, 26));
    }
    source = random;
}

/// Writes to out the indexes of the cells of a row that hold free, left to right,
/// without a branch per cell (whether a cell is free is random); returns how many.
template <class Cell>
size_t gatherFreeCells(const Cell* row, int columns, int firstIndex, int* out, Cell free)
{
    size_t n = 0;
    for (int c = 0; c < columns; ++c) {
        out[n] = firstIndex + c;
        n += row[c] == free;
    }
    return n;
}

/// Fills the free cells as a working grid with a spare column and row would be
/// filled, and drops the spare cells: their characters are drawn (they count in
/// the vowel groups) into one slot past the grid. A free cell holds free; emptyRows,
/// if given, holds the free cells of each row as bits, and saves a look at every cell.
template <class Cell>
void finish(Puzzle& p, const std::vector<Cell>& board, Cell free, bool numbers, RandomSource& random,
            const std::uint64_t* emptyRows = nullptr)
{
    const int w = p.width;
    const int h = p.height;
    const int spare = w * h;
    p.cells.resize(size_t(spare) + 1);
    for (int i = 0; i < spare; ++i)
        p.cells[size_t(i)] = QChar(char16_t(board[size_t(i)]));

    // Every slot is written before it is read: no zero fill needed.
    const auto order = std::make_unique_for_overwrite<int[]>(size_t(w + 1) * size_t(h + 1));
    size_t n = 0;
    for (int r = 0; r < h; ++r) {
        if (emptyRows)
            for (std::uint64_t cells = emptyRows[r]; cells; cells &= cells - 1)
                order[n++] = r * w + std::countr_zero(cells);
        else
            n += gatherFreeCells(board.data() + ptrdiff_t(r) * w, w, r * w, order.get() + n, free);
        order[n++] = spare;
    }
    for (int c = 0; c <= w; ++c)
        order[n++] = spare;
    drawFill(n, numbers, random,
             [&](size_t i, int code) { p.cells[size_t(order[i])] = QChar(char16_t(code)); });
    p.cells.pop_back();
}

} // namespace

void FillFreeCells(std::vector<int>& working, int columns, int rows, bool numbers, RandomSource& random)
{
    const auto order = std::make_unique_for_overwrite<int[]>(working.size());
    size_t n = 0;
    for (int r = 0; r < rows; ++r)
        n += gatherFreeCells(working.data() + ptrdiff_t(r) * columns, columns, r * columns, order.get() + n,
                             kEmptyCell);
    drawFill(n, numbers, random, [&](size_t i, int code) { working[size_t(order[i])] = code; });
}

void FillPuzzleCells(Puzzle& p, const std::vector<std::uint16_t>& board, std::uint16_t free, bool numbers,
                     RandomSource& random, const std::uint64_t* emptyRows)
{
    finish(p, board, free, numbers, random, emptyRows);
}

void FillPuzzleCells(Puzzle& p, const std::vector<int>& board, int free, bool numbers, RandomSource& random)
{
    finish(p, board, free, numbers, random);
}
