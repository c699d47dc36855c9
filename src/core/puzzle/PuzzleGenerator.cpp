// SPDX-License-Identifier: GPL-3.0-or-later
#include "puzzle/PuzzleGenerator.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>

namespace {

// The fit search is rows of 64-bit masks, four to an AVX2 register where the
// processor has it: a copy of it is built for AVX2 and chosen at load time.
#if defined(__GNUC__) && defined(__x86_64__) && defined(__linux__)
#define KELMORA_WIDE_VECTORS [[gnu::target_clones("avx2", "default")]]
#else
#define KELMORA_WIDE_VECTORS
#endif
// Parts of the fit search, inlined into each copy of it.
#define KELMORA_INLINE [[gnu::always_inline]] inline

constexpr int kTriesPerStart = 9;

std::vector<int> allowedCodes(const DirectionSet& allowed)
{
    std::vector<int> codes;
    for (int d = 0; d < 8; ++d)
        if (allowed[size_t(d)])
            codes.push_back(d);
    return codes;
}

std::vector<int> codesOf(const QString& word)
{
    std::vector<int> codes(size_t(word.size()));
    for (qsizetype k = 0; k < word.size(); ++k)
        codes[size_t(k)] = word[k].unicode();
    return codes;
}

long long attemptsPerWord(int width, int height) { return 5LL * width * height; }

/// floor(r * m) for a uniform r in [0, 1) of 64 bits.
inline int drawBelow(RandomSource& random, int m)
{
#ifdef __SIZEOF_INT128__
    // The same value in one multiplication where the target has a 128-bit product.
    return int((unsigned __int128)random.nextBits() * std::uint32_t(m) >> 64);
#else
    return int(MultiplyHigh64x32(random.nextBits(), std::uint32_t(m)));
#endif
}

bool isVowel(int letter)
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
            put(i, u'0' + drawBelow(random, 10));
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
            put(i, u'A' + drawBelow(random, 26));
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

/// The number of set bits, inline: without a popcount instruction in the target
/// std::popcount becomes a library call.
int bitCount(std::uint64_t x)
{
    x -= (x >> 1) & 0x5555555555555555ull;
    x = (x & 0x3333333333333333ull) + ((x >> 2) & 0x3333333333333333ull);
    x = (x + (x >> 4)) & 0x0f0f0f0f0f0f0f0full;
    return int((x * 0x0101010101010101ull) >> 56);
}

/// The direction codes (bit d for code d) whose runs of reach + 1 cells from column c,
/// row r stay inside a w x h grid. No branch: where a start cell lies is random.
unsigned insideAt(int c, int r, int reach, int w, int h)
{
    const unsigned left = c >= reach, right = c + reach < w, up = r >= reach, down = r + reach < h;
    return left << Left | right << Right | up << Up | down << Down | (left & down) << LeftDown
        | (right & down) << RightDown | (left & up) << LeftUp | (right & up) << RightUp;
}

/// The direction codes along which a w x h grid has room for runs of reach + 1 cells.
unsigned directionsWithRoom(int reach, int w, int h)
{
    unsigned room = 0;
    for (int d = 0; d < 8; ++d)
        room |= unsigned((kColumnStep[d] == 0 || reach < w) && (kRowStep[d] == 0 || reach < h)) << d;
    return room;
}

/// A word's characters as UTF-16 codes.
struct WordText {
    const char16_t* at;
    int len;
};

/// The grid while words are placed, with what the fast search needs kept up to date:
/// the empty cells as a list (drawn from directly) and, for grids up to 64 wide,
/// one bitset per row of the empty cells and of the cells holding each character.
class Board {
public:
    Board(int width, int height, bool bitsets)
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

    int emptyCount() const { return int(emptyList.size()); }
    /// The free cells of each row as bits, or null without the bitsets.
    const std::uint64_t* emptyRowBits() const { return bits ? emptyRows.data() : nullptr; }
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

    bool fits(int start, int d, WordText word) const
    {
        const int c = split.column(start), r = split.row(start);
        const int ec = c + (word.len - 1) * kColumnStep[d], er = r + (word.len - 1) * kRowStep[d];
        return ec >= 0 && ec < w && er >= 0 && er < h
            && lettersFit(start, kRowStep[d] * w + kColumnStep[d], word);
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
    double weighFits(WordText word, const std::vector<int>& dirs, const double* success)
    {
        chance = success;
        allowed = &dirs;
        candidates.clear();
        return bits ? weighFitsBits(word) : weighFitsScan(word);
    }

    /// The start cell and its mask of fitting direction codes at a point in [0, total)
    /// of the weights of weighFits: each cell takes a stretch as long as its weight.
    std::pair<int, unsigned> pickFit(double target) const
    {
        return bits ? pickFitBits(target) : pickFitScan(target);
    }

    const int w, h;
    const CellSplit split;
    /// A free cell holds kFree (a noncharacter: a word holding it is never placed).
    static constexpr std::uint16_t kFree = 0xffff;
    std::vector<std::uint16_t> cell;

private:
    std::pair<int, unsigned> pickFitScan(double target) const
    {
        double sum = 0;
        for (const Candidate& c : candidates) {
            sum += c.weight;
            if (target < sum)
                return {c.cell, c.mask};
        }
        return {candidates.back().cell, candidates.back().mask};
    }

    /// A start cell where the word fits, with its fitting directions and its weight.
    struct Candidate {
        int cell;
        unsigned mask;
        double weight;
    };

    double addCandidate(int start, unsigned mask, int fitting)
    {
        candidates.push_back({start, mask, chance[fitting]});
        return chance[fitting];
    }

    /// The index of a character in the grid, given on its first placement (a pass over
    /// the words up front would cost more than the search it serves).
    int indexFor(int ch)
    {
        const int i = charIndex(ch);
        return i >= 0 ? i : addCharacter(ch);
    }

    /// Out of line: a new character is rare, and keeping it apart keeps write small.
    [[gnu::noinline]] int addCharacter(int ch)
    {
        const int i = chars++;
        if (ch < 128)
            asciiIndex[ch] = i;
        else
            otherIndex.push_back({ch, i});
        charRows.resize(size_t(chars) * size_t(h), 0);
        return i;
    }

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

    double weighFitsScan(WordText word)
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
    KELMORA_INLINE void buildLetterRows(WordText word)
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
    KELMORA_INLINE static std::uint64_t lineUp(std::uint64_t row, int k)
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
    KELMORA_INLINE bool fitLetters(std::uint64_t* m, int first, int last, int len, int dr) const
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
    KELMORA_INLINE bool fitDirection(int d, WordText word)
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
    KELMORA_INLINE void rowFits(int r, std::uint64_t (&fit)[8]) const
    {
        for (int d = 0; d < 8; ++d)
            fit[d] = fitRows[size_t(d) * size_t(h) + size_t(r)];
    }

    /// The sum over a row's start cells of chance[number of fitting directions],
    /// by levels: the cells that fit in at least f directions add chance[f] -
    /// chance[f - 1] each. No loop over the cells, however many fit.
    KELMORA_INLINE double rowWeight(const std::uint64_t (&fit)[8]) const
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

    KELMORA_WIDE_VECTORS double weighFitsBits(WordText word)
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

    std::pair<int, unsigned> pickFitBits(double target) const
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

} // namespace

std::vector<QString> WordsOfTable(const WordTable& table)
{
    std::vector<QString> words;
    for (qsizetype i = 0; i + 1 < table.size(); ++i)
        words.push_back(table[i].size() > 1 ? table[i][1] : QString());
    return words;
}

GridDataPtr PuzzleSnapshot(const Puzzle& puzzle)
{
    auto grid = std::make_shared<CGridData>();
    grid->Cells().reserve(qsizetype(std::max(puzzle.width, 0)) * std::max(puzzle.height, 0));
    for (int r = 0; r < puzzle.height; ++r)
        for (int c = 0; c < puzzle.width; ++c)
            grid->Cells().Add(r * puzzle.width + c, QString(), QString(puzzle.at(c, r)));
    return grid;
}

void FillFreeCells(std::vector<int>& working, int columns, int rows, bool numbers, RandomSource& random)
{
    const auto order = std::make_unique_for_overwrite<int[]>(working.size());
    size_t n = 0;
    for (int r = 0; r < rows; ++r)
        n += gatherFreeCells(working.data() + ptrdiff_t(r) * columns, columns, r * columns, order.get() + n,
                             kEmptyCell);
    drawFill(n, numbers, random, [&](size_t i, int code) { working[size_t(order[i])] = code; });
}

Puzzle GeneratePuzzle(const std::vector<QString>& words, int width, int height, bool numbers,
                      const DirectionSet& allowed, RandomSource& random)
{
    return GeneratePuzzle(words, width, height, numbers, allowed, random, GeneratorTuning{});
}

Puzzle GeneratePuzzle(const std::vector<QString>& words, int width, int height, bool numbers,
                      const DirectionSet& allowed, RandomSource& source, const GeneratorTuning& tuning)
{
    RandomSource random = source; // kept in registers
    Puzzle p;
    p.width = std::max(width, 0);
    p.height = std::max(height, 0);
    const int w = p.width, h = p.height;
    p.placements.resize(words.size());
    const std::vector<int> dirs = allowedCodes(allowed);
    p.noDirections = dirs.empty();
    const int a = int(dirs.size());
    Board board(w, h, tuning.useBitsets);

    // Chance that nine tries at a start cell with f fitting directions find one.
    double success[9] = {0};
    // And that the eight tries after a missed first one do.
    double laterTries[9] = {0};
    for (int f = 1; f <= a; ++f) {
        success[f] = 1.0 - std::pow(1.0 - double(f) / a, kTriesPerStart);
        laterTries[f] = 1.0 - std::pow(1.0 - double(f) / a, kTriesPerStart - 1);
    }

    // The allowed directions as bits by code (dirs lists them).
    unsigned allowedMask = 0;
    for (int d : dirs)
        allowedMask |= 1u << d;
    int codeStep[8];
    for (int d = 0; d < 8; ++d)
        codeStep[d] = kRowStep[d] * w + kColumnStep[d];

    const long long attempts = attemptsPerWord(w, h);
    bool missed = false;
    for (size_t i = 0; i < words.size(); ++i) {
        // The text as UTF-16 codes, read in place (QChar holds one code).
        const WordText word{reinterpret_cast<const char16_t*>(words[i].constData()), int(words[i].size())};
        if (word.len == 0 || a == 0 || board.emptyCount() == 0
            || std::find(word.at, word.at + word.len, Board::kFree) != word.at + word.len)
            continue;
        const int reach = word.len - 1;
        if (!(allowedMask & directionsWithRoom(reach, w, h)))
            continue; // longer than the grid every allowed way
        WordPlacement& out = p.placements[i];
        const auto place = [&](int start, int d) {
            board.write(start, d, word);
            out = WordPlacement{true, board.split.column(start), board.split.row(start), d};
        };

        // Cheap when the word fits easily: attempts as the rules draw them, fewer
        // once the grid has begun to turn words away.
        const long long literal =
            std::clamp(missed ? tuning.literalAttemptsAfterMiss : tuning.literalAttempts, 0LL, attempts);
        // Per attempt the first of the nine tries is drawn as the rules say (it often
        // fits while the grid is roomy). After it misses, the other eight depend only
        // on the f directions that fit at the cell: they find one with chance
        // laterTries[f], and the first they find is any of the f alike.
        const auto fittingAt = [&](int start, unsigned inside) {
            // Letter by letter across all directions at once: independent reads, no
            // branch on a coin toss. A direction that would leave the grid reads at
            // step 0 (the empty start cell) so that no read leaves it.
            int step[8];
            for (int d = 0; d < 8; ++d)
                step[d] = codeStep[d] & -int((inside >> d) & 1u);
            // Eight 16-bit lanes, one per direction code, compared at once (SSE2, NEON
            // or plain words, as the compiler finds).
            using Lanes = std::uint16_t __attribute__((vector_size(16)));
            using Mask = std::int16_t __attribute__((vector_size(16))); // all ones where true
            const std::uint16_t* at = board.cell.data() + start;
            const Lanes bitOf = {1, 2, 4, 8, 16, 32, 64, 128};
            Mask alive = ((Lanes{} + std::uint16_t(inside)) & bitOf) != 0;
            // Once the grid is crowded most cells fit in no direction: stop at the
            // letter that rules the last one out.
            for (int k = 1; k < word.len; ++k) {
                const Lanes v = {at[k * step[0]], at[k * step[1]], at[k * step[2]], at[k * step[3]],
                                 at[k * step[4]], at[k * step[5]], at[k * step[6]], at[k * step[7]]};
                alive &= (v == Board::kFree) | (v == std::uint16_t(word.at[k]));
                std::uint64_t halves[2];
                std::memcpy(halves, &alive, sizeof halves);
                if (!(halves[0] | halves[1]))
                    return 0u;
            }
            const Lanes bits = Lanes(alive) & bitOf;
            unsigned fitting = 0;
            for (int d = 0; d < 8; ++d)
                fitting |= bits[d];
            return fitting;
        };
        bool done = false;
        for (long long t = 0; t < literal && !done; ++t) {
            const int start = board.emptyCell(drawBelow(random, board.emptyCount()));
            const unsigned inside =
                allowedMask & insideAt(board.split.column(start), board.split.row(start), reach, w, h);
            const int first = dirs[size_t(drawBelow(random, a))];
            if (((inside >> first) & 1u) && board.lettersFit(start, codeStep[first], word)) {
                place(start, first);
                done = true;
                break;
            }
            unsigned fitting = fittingAt(start, inside);
            const int f = bitCount(fitting);
            if (f == 0 || random.next() >= laterTries[f])
                continue;
            for (int skip = drawBelow(random, f); skip > 0; --skip)
                fitting &= fitting - 1;
            place(start, std::countr_zero(fitting));
            done = true;
        }
        missed = !done;
        if (done || literal == attempts)
            continue;

        // The remaining attempts are independent and alike: settle them at once.
        const double total = board.weighFits(word, dirs, success);
        if (total <= 0)
            continue;
        const double perAttempt = std::min(1.0, total / board.emptyCount());
        const double chance =
            perAttempt >= 1.0 ? 1.0 : -std::expm1(double(attempts - literal) * std::log1p(-perAttempt));
        if (random.next() >= chance)
            continue;
        // The start cell in proportion to its chance, then a fitting direction evenly.
        auto [start, mask] = board.pickFit(random.next() * total);
        for (int skip = drawBelow(random, bitCount(mask)); skip > 0; --skip)
            mask &= mask - 1;
        place(start, std::countr_zero(mask));
    }

    finish(p, board.cell, Board::kFree, numbers, random, board.emptyRowBits());
    source = random;
    return p;
}

Puzzle GeneratePuzzleLiteral(const std::vector<QString>& words, int width, int height, bool numbers,
                             const DirectionSet& allowed, RandomSource& random)
{
    Puzzle p;
    p.width = std::max(width, 0);
    p.height = std::max(height, 0);
    const int w = p.width, h = p.height;
    p.placements.resize(words.size());
    p.noDirections = allowedCodes(allowed).empty();
    std::vector<int> board(size_t(w) * size_t(h), kEmptyCell);
    long long emptyCells = (long long)w * h;
    const long long attempts = attemptsPerWord(w, h);

    for (size_t i = 0; i < words.size(); ++i) {
        const std::vector<int> word = codesOf(words[i]);
        const int len = int(word.size());
        // Guards: no characters, no direction to draw, no empty start cell, and the
        // noncharacter U+FFFF, which the fast board keeps for a free cell.
        if (len == 0 || p.noDirections || emptyCells == 0
            || std::find(word.begin(), word.end(), 0xffff) != word.end())
            continue;
        for (long long attempt = 0; attempt < attempts && !p.placements[i].placed; ++attempt) {
            int c, r;
            do {
                c = int(std::floor(random.next() * w));
                r = int(std::floor(random.next() * h));
            } while (board[size_t(r * w + c)] != kEmptyCell);
            for (int t = 0; t < kTriesPerStart; ++t) {
                int d;
                do
                    d = int(std::floor(random.next() * 8));
                while (!allowed[size_t(d)]);
                bool pass = true;
                for (int k = 0; k < len && pass; ++k) {
                    const int x = c + k * kColumnStep[d], y = r + k * kRowStep[d];
                    pass = x >= 0 && x <= w - 1 && y >= 0 && y <= h - 1
                        && (board[size_t(y * w + x)] == kEmptyCell
                            || board[size_t(y * w + x)] == word[size_t(k)]);
                }
                if (!pass)
                    continue;
                for (int k = 0; k < len; ++k) {
                    int& v = board[size_t((r + k * kRowStep[d]) * w + c + k * kColumnStep[d])];
                    if (v == kEmptyCell) {
                        v = word[size_t(k)];
                        --emptyCells;
                    }
                }
                p.placements[i] = WordPlacement{true, c, r, d};
                break;
            }
        }
    }

    finish(p, board, kEmptyCell, numbers, random);
    return p;
}
