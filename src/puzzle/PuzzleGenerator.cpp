/*
 * Builds word search puzzles: words are placed one after another on a board, and the cells left
 * over are filled with random letters or digits. Earlier words narrow the room for later ones,
 * which may cross them only on equal characters. GeneratePuzzle tries a limited number of random
 * attempts and settles the rest by probability, using the fit search in Board.
 * GeneratePuzzleLiteral plays out every attempt by the same rules. Both end in finish, and both
 * depend on the order in which random numbers are drawn.
 */
#include "puzzle/PuzzleGenerator.h"

#include "settings/SettingsStore.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

namespace {

constexpr int kTriesPerStart = 9;

// The codes come out in ascending order, and their count is the number of directions a draw
// chooses from.
std::vector<int> allowedCodes(const DirectionSet& allowed)
{
    std::vector<int> codes;
    for (int d = 0; d < 8; ++d)
        if (allowed[size_t(d)])
            codes.push_back(d);
    return codes;
}

// One code per UTF-16 unit, so a character outside the basic plane takes two cells.
std::vector<int> codesOf(const QString& word)
{
    std::vector<int> codes(size_t(word.size()));
    for (qsizetype k = 0; k < word.size(); ++k)
        codes[size_t(k)] = word[k].unicode();
    return codes;
}

// The long long factor keeps the product from overflowing int. A 10 by 10 grid gives 500 attempts.
long long attemptsPerWord(int width, int height) { return 5LL * width * height; }

/// Fills the free cells and drops the spare column and row.
void finish(Puzzle& p, const std::vector<int>& board, bool numbers, RandomSource& random)
{
    const int w = p.width;
    const int h = p.height;
    // The working grid is one column and one row larger, so row r starts at r * (w + 1): with w =
    // 3, row 2 starts at 8. The spare cells are filled too, which uses up random numbers and
    // counts in the vowel rule; leaving them out would change the letters a given random sequence
    // produces.
    std::vector<int> working(size_t(w + 1) * size_t(h + 1), kEmptyCell);
    for (int r = 0; r < h; ++r)
        std::copy_n(board.begin() + ptrdiff_t(r) * w, w, working.begin() + ptrdiff_t(r) * (w + 1));
    FillFreeCells(working, w + 1, h + 1, numbers, random);
    p.cells.resize(size_t(w) * size_t(h));
    for (int r = 0; r < h; ++r)
        for (int c = 0; c < w; ++c)
            p.cells[size_t(r * w + c)] = QChar(char16_t(working[size_t(r * (w + 1) + c)]));
}

/// The grid while words are placed, with what the fast search needs kept up to date:
/// the empty cells as a list (drawn from directly) and, for grids up to 64 wide,
/// one bitset per row of the empty cells and of the cells holding each character.
class Board {
public:
    Board(int width, int height, const std::vector<std::vector<int>>& words, bool bitsets)
        : w(width), h(height), cell(size_t(width) * size_t(height), kEmptyCell),
          bits(bitsets && width <= 64)
    {
        // emptyList holds the empty cells in no fixed order and emptyPos says where each one
        // stands in it. An entry of emptyPos is meaningful only while its cell is empty.
        const int n = w * h;
        emptyList.resize(size_t(n));
        emptyPos.resize(size_t(n));
        for (int i = 0; i < n; ++i)
            emptyList[size_t(i)] = emptyPos[size_t(i)] = i;
        std::fill(std::begin(asciiIndex), std::end(asciiIndex), -1);
        if (!bits)
            return;
        // Each distinct character of the words gets the next free index. findFitsBits uses that
        // index without a check, so each word searched or written later must be among those given
        // here.
        for (const auto& word : words)
            for (int ch : word)
                if (charIndex(ch) < 0) {
                    if (ch < 128)
                        asciiIndex[ch] = chars++;
                    else
                        otherIndex.push_back({ch, chars++});
                }
        // Width 64 is handled apart because shifting a 64-bit value by 64 is undefined. Width 5
        // gives 31, five set bits.
        const std::uint64_t full = w == 64 ? ~0ull : ((1ull << w) - 1);
        emptyRows.assign(size_t(h), full);
        charRows.assign(size_t(chars) * size_t(h), 0);
    }

    int emptyCount() const { return int(emptyList.size()); }
    int emptyCell(int i) const { return emptyList[size_t(i)]; }

    // The start cell is not compared with the first letter: callers pass an empty cell, where any
    // letter may go.
    bool fits(int start, int d, const std::vector<int>& word) const
    {
        const int len = int(word.size());
        const int c = start % w, r = start / w;
        // On a straight line it is enough to test the last cell: if both ends are inside, so is
        // everything between. With w = 10, start 27 and a word of 5 going right, the end column is
        // 7 + 4 = 11, so it does not fit.
        const int ec = c + (len - 1) * kColumnStep[d], er = r + (len - 1) * kRowStep[d];
        if (ec < 0 || ec >= w || er < 0 || er >= h)
            return false;
        const int step = kRowStep[d] * w + kColumnStep[d];
        int at = start;
        for (int k = 1; k < len; ++k) {
            at += step;
            const int v = cell[size_t(at)];
            if (v != kEmptyCell && v != word[size_t(k)])
                return false;
        }
        return true;
    }

    // Expects a position that fits has accepted. Crossed cells already hold the right character
    // and are left alone, so the empty list shrinks only by the cells newly filled.
    void write(int start, int d, const std::vector<int>& word)
    {
        const int step = kRowStep[d] * w + kColumnStep[d];
        int at = start;
        for (int ch : word) {
            if (cell[size_t(at)] == kEmptyCell) {
                cell[size_t(at)] = ch;
                // Removal in constant time: the last entry moves into the gap and its position is
                // updated. This also holds when the cell is itself the last entry.
                const int pos = emptyPos[size_t(at)];
                const int last = emptyList.back();
                emptyList[size_t(pos)] = last;
                emptyPos[size_t(last)] = pos;
                emptyList.pop_back();
                // The bitsets must change together with the cell, or the next search would offer
                // starts that no longer fit. Column c is bit c of its row.
                if (bits) {
                    const int r = at / w;
                    const std::uint64_t bit = 1ull << (at % w);
                    emptyRows[size_t(r)] &= ~bit;
                    charRows[size_t(charIndex(ch)) * size_t(h) + size_t(r)] |= bit;
                }
            }
            at += step;
        }
    }

    /// Every empty start cell with at least one allowed fitting direction, as
    /// (cell, mask of fitting direction codes).
    void findFits(const std::vector<int>& word, const std::vector<int>& dirs,
                  std::vector<std::pair<int, unsigned>>& out)
    {
        // Both searches find the same starts and masks but in a different order: the plain one
        // follows emptyList, the bitset one goes row by row. The same random numbers can therefore
        // pick different cells depending on the search used.
        out.clear();
        if (bits)
            findFitsBits(word, dirs, out);
        else
            for (int start : emptyList) {
                unsigned mask = 0;
                for (int d : dirs)
                    if (fits(start, d, word))
                        mask |= 1u << d;
                if (mask)
                    out.push_back({start, mask});
            }
    }

    const int w, h;
    std::vector<int> cell;

private:
    // Codes below 128 are looked up directly, others by a linear search; -1 means the character
    // has no index yet.
    int charIndex(int ch) const
    {
        if (ch < 128)
            return asciiIndex[ch];
        for (const auto& [c, i] : otherIndex)
            if (c == ch)
                return i;
        return -1;
    }

    void findFitsBits(const std::vector<int>& word, const std::vector<int>& dirs,
                      std::vector<std::pair<int, unsigned>>& out)
    {
        const int len = int(word.size());
        // Cells that letter k may go into: empty or already holding it.
        okRows.resize(size_t(len) * size_t(h));
        // Letter 0 is left out because the start cell must be empty, which the search takes from
        // emptyRows.
        for (int k = 1; k < len; ++k) {
            const std::uint64_t* holding = &charRows[size_t(charIndex(word[size_t(k)])) * size_t(h)];
            for (int r = 0; r < h; ++r)
                okRows[size_t(k) * size_t(h) + size_t(r)] = emptyRows[size_t(r)] | holding[r];
        }
        // Cleared for all eight directions, since the loop below skips rows and directions that
        // cannot hold the word.
        fitRows.assign(size_t(8) * size_t(h), 0);
        for (int d : dirs) {
            const int dc = kColumnStep[d], dr = kRowStep[d];
            // Besides saving work, this keeps sideways shifts below 64: len is at most w, so k is
            // at most 63.
            if ((dc != 0 && len > w) || (dr != 0 && len > h))
                continue;
            // Only rows from which the word stays inside vertically. With h = 10 and len = 4,
            // going up allows rows 3 to 9 and going down rows 0 to 6.
            const int r0 = dr < 0 ? len - 1 : 0;
            const int r1 = dr > 0 ? h - len : h - 1;
            for (int r = r0; r <= r1; ++r) {
                std::uint64_t m = emptyRows[size_t(r)];
                for (int k = 1; k < len && m; ++k) {
                    const std::uint64_t src = okRows[size_t(k) * size_t(h) + size_t(r + k * dr)];
                    // Shifting lines up the cell of letter k with its start column: going right,
                    // bit c must come from column c + k, hence the right shift. Zeros enter at the
                    // edge, so starts that would run out of the grid drop away. Bits pushed above
                    // the width by a left shift vanish because m began as a row of empty cells.
                    m &= dc > 0 ? src >> k : dc < 0 ? src << k : src;
                }
                fitRows[size_t(d) * size_t(h) + size_t(r)] = m;
            }
        }
        for (int r = 0; r < h; ++r) {
            std::uint64_t any = 0;
            for (int d : dirs)
                any |= fitRows[size_t(d) * size_t(h) + size_t(r)];
            while (any) {
                const int c = std::countr_zero(any);
                // Clears the lowest set bit, so the loop visits each start column once, from left
                // to right.
                any &= any - 1;
                unsigned mask = 0;
                for (int d : dirs)
                    mask |= unsigned((fitRows[size_t(d) * size_t(h) + size_t(r)] >> c) & 1) << d;
                out.push_back({r * w + c, mask});
            }
        }
    }

    bool bits;
    std::vector<int> emptyList, emptyPos;
    int asciiIndex[128];
    std::vector<std::pair<int, int>> otherIndex;
    int chars = 0;
    // Flat tables with h entries per block: charRows by character, okRows by letter position,
    // fitRows by direction. The last two are scratch space, kept as members so that their memory
    // is reused between searches.
    std::vector<std::uint64_t> emptyRows, charRows, okRows, fitRows;
};

} // namespace

DirectionSet ReadAllowedDirections()
{
    DirectionSet allowed{};
    for (int d = 0; d < 8; ++d)
        allowed[size_t(d)] = SettingsStore::getTruth(QStringLiteral("Directions"),
                                                     QString::fromLatin1(kDirectionKeys[d]), true);
    return allowed;
}

std::vector<QString> WordsOfTable(const WordTable& table)
{
    std::vector<QString> words;
    // The last row of the table is left out: three rows give two words, and an empty table gives
    // none. A row without a second column still yields an empty word, so that word i keeps
    // matching row i.
    for (qsizetype i = 0; i + 1 < table.size(); ++i)
        words.push_back(table[i].size() > 1 ? table[i][1] : QString());
    return words;
}

GridDataPtr PuzzleSnapshot(const Puzzle& puzzle)
{
    auto grid = std::make_shared<CGridData>();
    for (int r = 0; r < puzzle.height; ++r)
        for (int c = 0; c < puzzle.width; ++c)
            grid->Cells().Add(r * puzzle.width + c, QString(), QString(puzzle.at(c, r)));
    // Cells are numbered row by row: with width 10, column 3 of row 2 is 23.
    return grid;
}

void FillFreeCells(std::vector<int>& working, int columns, int rows, bool numbers,
                   RandomSource& random)
{
    static constexpr char16_t vowels[6] = {u'A', u'E', u'I', u'O', u'U', u'Y'};
    // Remembered letters are fill letters, always upper case A to Z.
    constexpr std::uint32_t vowelBits = (1u << 0) | (1u << 4) | (1u << 8) | (1u << 14) |
                                        (1u << 20) | (1u << 24);
    // Valid only for A to Z, as the shift must stay within the 32 bits.
    const auto isVowel = [](int ch) { return (vowelBits >> (ch - u'A')) & 1u; };
    int remembered[3] = {0, 0, 0};
    int count = 0;
    const size_t n = size_t(columns) * size_t(rows);
    for (size_t i = 0; i < n; ++i) {
        int& v = working[i];
        // Cells of placed words are passed over without resetting the count, so a group of fill
        // letters can stretch across them.
        if (v != kEmptyCell)
            continue;
        if (numbers) {
            v = u'0' + random.below(10);
            continue;
        }
        v = u'A' + random.below(26);
        // Fill letters go in groups of four. The first three are remembered; if none is a vowel,
        // the fourth is replaced by one. B, K, T forces a vowel, while B, A, T leaves the fourth
        // as drawn. The fourth is drawn before the test either way and is not remembered for the
        // next group.
        if (count < 3) {
            remembered[count++] = v;
        } else {
            count = 0;
            if (!isVowel(remembered[0]) && !isVowel(remembered[1]) && !isVowel(remembered[2]))
                v = vowels[random.below(6)];
        }
    }
}

Puzzle GeneratePuzzle(const std::vector<QString>& words, int width, int height, bool numbers,
                      const DirectionSet& allowed, RandomSource& random)
{
    return GeneratePuzzle(words, width, height, numbers, allowed, random, GeneratorTuning{});
}

Puzzle GeneratePuzzle(const std::vector<QString>& words, int width, int height, bool numbers,
                      const DirectionSet& allowed, RandomSource& random,
                      const GeneratorTuning& tuning)
{
    Puzzle p;
    // A negative size counts as 0, which leads to an empty grid with no word placed.
    p.width = std::max(width, 0);
    p.height = std::max(height, 0);
    // One entry per word at the same index; a word that is skipped keeps its default placement.
    p.placements.resize(words.size());
    const std::vector<int> dirs = allowedCodes(allowed);
    p.noDirections = dirs.empty();
    // With no direction allowed a is 0, but then longest stays 0 too and each word is skipped
    // before anything is drawn from zero choices.
    const int a = int(dirs.size());

    std::vector<std::vector<int>> codes;
    codes.reserve(words.size());
    for (const auto& word : words)
        codes.push_back(codesOf(word));
    Board board(p.width, p.height, codes, tuning.useBitsets);

    // Longest word any allowed direction can hold.
    int longest = 0;
    // On a grid 12 wide and 8 high, a horizontal word may have 12 letters, a vertical or diagonal
    // one 8.
    for (int d : dirs)
        longest = std::max(longest, kColumnStep[d] == 0   ? p.height
                                    : kRowStep[d] == 0    ? p.width
                                                          : std::min(p.width, p.height));

    // Chance that nine tries at a start cell with f fitting directions find one.
    double success[9] = {0};
    // One minus the chance that all nine tries miss. With a = 8, one fitting direction gives 1 -
    // (7/8)^9, about 0.70, and eight give 1.
    for (int f = 1; f <= a; ++f)
        success[f] = 1.0 - std::pow(1.0 - double(f) / a, kTriesPerStart);

    const long long attempts = attemptsPerWord(p.width, p.height);
    std::vector<std::pair<int, unsigned>> fitting;
    for (size_t i = 0; i < codes.size(); ++i) {
        const std::vector<int>& word = codes[i];
        const int len = int(word.size());
        // Skipped words draw no random numbers. The test for empty cells also keeps the start draw
        // from choosing among none.
        if (len == 0 || len > longest || board.emptyCount() == 0)
            continue;
        WordPlacement& out = p.placements[i];
        const auto place = [&](int start, int d) {
            board.write(start, d, word);
            out = WordPlacement{true, start % p.width, start / p.width, d};
        };

        // Cheap when the word fits easily: attempts as the rules draw them.
        const long long literal = std::clamp(tuning.literalAttempts, 0LL, attempts);
        bool done = false;
        for (long long t = 0; t < literal && !done; ++t) {
            // Drawing from the list of empty cells gives each the same chance as redrawing over
            // the whole grid until an empty one turns up.
            const int start = board.emptyCell(random.below(board.emptyCount()));
            for (int k = 0; k < kTriesPerStart; ++k) {
                // Directions are drawn afresh each time and may repeat; the success table counts
                // on exactly that.
                const int d = dirs[size_t(random.below(a))];
                if (board.fits(start, d, word)) {
                    place(start, d);
                    done = true;
                    break;
                }
            }
        }
        // When the literal attempts were all there are, the word stays unplaced and nothing is
        // left to settle.
        if (done || literal == attempts)
            continue;

        // The remaining attempts are independent and alike: settle them at once.
        board.findFits(word, dirs, fitting);
        // Failed attempts leave the board unchanged, so one search serves for all that remain.
        // Empty cells where nothing fits add 0 to the sum.
        double total = 0;
        for (const auto& [start, mask] : fitting)
            total += success[std::popcount(mask)];
        if (total <= 0)
            continue;
        // Averages over all empty cells, since each is equally likely as a start. A single start
        // with one fitting direction of eight among 50 empty cells gives 0.70 / 50, about 0.014.
        // The limit of 1 absorbs rounding.
        const double perAttempt = std::min(1.0, total / board.emptyCount());
        // This is 1 - (1 - p)^n, written with expm1 and log1p to stay exact for tiny p; p = 1 is
        // taken apart to avoid the logarithm of 0. With p = 0.014 and 500 attempts left, the
        // chance is about 0.999.
        const double chance =
            perAttempt >= 1.0 ? 1.0
                              : -std::expm1(double(attempts - literal) * std::log1p(-perAttempt));
        if (random.next() >= chance)
            continue;
        // The start cell in proportion to its chance, then a fitting direction evenly.
        const double target = random.next() * total;
        double sum = 0;
        // Starts at the last entry, so there is a valid pick even if rounding leaves the target
        // above no smaller sum than the total.
        size_t pick = fitting.size() - 1;
        for (size_t j = 0; j < fitting.size(); ++j) {
            sum += success[std::popcount(fitting[j].second)];
            // With weights 0.70 and 0.99 and a target of 1.0, the first sum 0.70 falls short and
            // the second, 1.69, selects entry 1.
            if (target < sum) {
                pick = j;
                break;
            }
        }
        unsigned mask = fitting[pick].second;
        // Drops a random number of the lowest set bits, and the lowest one left is the direction.
        // Mask 10110 in binary stands for 1, 2 and 4; skipping two leaves 4.
        for (int skip = random.below(std::popcount(mask)); skip > 0; --skip)
            mask &= mask - 1;
        place(fitting[pick].first, std::countr_zero(mask));
    }

    finish(p, board.cell, numbers, random);
    return p;
}

// Draws start cells and directions by repeated rejection, so the same random sequence gives a
// different puzzle than GeneratePuzzle does. A word too long for the grid is not sorted out
// beforehand and uses up all its attempts.
Puzzle GeneratePuzzleLiteral(const std::vector<QString>& words, int width, int height,
                             bool numbers, const DirectionSet& allowed, RandomSource& random)
{
    Puzzle p;
    p.width = std::max(width, 0);
    p.height = std::max(height, 0);
    const int w = p.width, h = p.height;
    p.placements.resize(words.size());
    p.noDirections = allowedCodes(allowed).empty();
    std::vector<int> board(size_t(w) * size_t(h), kEmptyCell);
    // Must match the board exactly: the search for an empty start cell below ends only if there is
    // one.
    long long emptyCells = (long long)w * h;
    const long long attempts = attemptsPerWord(w, h);

    for (size_t i = 0; i < words.size(); ++i) {
        const std::vector<int> word = codesOf(words[i]);
        const int len = int(word.size());
        // Guards: no characters, no direction to draw, no empty start cell.
        if (len == 0 || p.noDirections || emptyCells == 0)
            continue;
        for (long long attempt = 0; attempt < attempts && !p.placements[i].placed; ++attempt) {
            int c, r;
            do {
                c = int(std::floor(random.next() * w));
                r = int(std::floor(random.next() * h));
            } while (board[size_t(r * w + c)] != kEmptyCell);
            for (int t = 0; t < kTriesPerStart; ++t) {
                int d;
                // Redraws until the direction is allowed; the guard on noDirections keeps this
                // from looping forever.
                do
                    d = int(std::floor(random.next() * 8));
                while (!allowed[size_t(d)]);
                bool pass = true;
                for (int k = 0; k < len && pass; ++k) {
                    const int x = c + k * kColumnStep[d], y = r + k * kRowStep[d];
                    // The bounds come first so that the board is not read outside the grid.
                    pass = x >= 0 && x <= w - 1 && y >= 0 && y <= h - 1 &&
                           (board[size_t(y * w + x)] == kEmptyCell ||
                            board[size_t(y * w + x)] == word[size_t(k)]);
                }
                if (!pass)
                    continue;
                for (int k = 0; k < len; ++k) {
                    int& v = board[size_t((r + k * kRowStep[d]) * w + c + k * kColumnStep[d])];
                    // Only newly filled cells reduce the count; a crossed cell was counted when
                    // its first word was written.
                    if (v == kEmptyCell) {
                        v = word[size_t(k)];
                        --emptyCells;
                    }
                }
                p.placements[i] = WordPlacement{true, c, r, d};
                // Ends the tries at this start; the placed flag just set then ends the attempts
                // for the word.
                break;
            }
        }
    }

    finish(p, board, numbers, random);
    return p;
}
