// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/LiteralGenerator.h"

#include <algorithm>
#include <cmath>

namespace {

// Splits a word into its UTF-16 code units, one per board cell. A character outside the basic
// plane is a surrogate pair and so takes two cells, which keeps the length equal to word.size().
std::vector<int> codesOf(const QString& word)
{
    std::vector<int> codes(size_t(word.size()));
    for (qsizetype k = 0; k < word.size(); ++k)
        codes[size_t(k)] = word[k].unicode();
    return codes;
}

} // namespace

Puzzle GeneratePuzzleLiteral(const std::vector<QString>& words, int width, int height, bool numbers,
                             const DirectionSet& allowed, RandomSource& random)
{
    Puzzle p;
    p.width = std::max(width, 0);
    p.height = std::max(height, 0);
    const int w = p.width, h = p.height;
    p.placements.resize(words.size());
    p.noDirections = std::none_of(allowed.begin(), allowed.end(), [](bool on) { return on; });
    std::vector<int> board(size_t(w) * size_t(h), kEmptyCell);
    // Counts the cells still free. It is widened before the multiplication, so a large board does
    // not overflow int.
    long long emptyCells = (long long)w * h;
    const long long attempts = AttemptsPerWord(w, h);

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
            // Draws column, then row, until the cell is free. The emptyCells guard above makes
            // sure that a free cell exists; without it a full board would loop forever. The order
            // of the draws matters to a seeded source.
            do {
                c = int(std::floor(random.next() * w));
                r = int(std::floor(random.next() * h));
            } while (board[size_t(r * w + c)] != kEmptyCell);
            // Several directions are tried from one start cell before a new start is drawn. A
            // direction may come up more than once.
            for (int t = 0; t < kTriesPerStart; ++t) {
                int d;
                do
                    d = int(std::floor(random.next() * 8));
                while (!allowed[size_t(d)]);
                bool pass = true;
                for (int k = 0; k < len && pass; ++k) {
                    const int x = c + k * kColumnStep[d], y = r + k * kRowStep[d];
                    // A word may cross another where both have the same letter; any other taken
                    // cell rejects this direction.
                    pass = x >= 0 && x <= w - 1 && y >= 0 && y <= h - 1
                        && (board[size_t(y * w + x)] == kEmptyCell
                            || board[size_t(y * w + x)] == word[size_t(k)]);
                }
                if (!pass)
                    continue;
                for (int k = 0; k < len; ++k) {
                    int& v = board[size_t((r + k * kRowStep[d]) * w + c + k * kColumnStep[d])];
                    // Shared letters were already subtracted by the earlier word, so only newly
                    // filled cells lower the count.
                    if (v == kEmptyCell) {
                        v = word[size_t(k)];
                        --emptyCells;
                    }
                }
                p.placements[i] = WordPlacement{true, c, r, d};
                // Leaves the tries only; the attempt loop then ends because the word is marked as
                // placed.
                break;
            }
        }
    }

    // Filling comes after all words, so its draws from random follow every placement draw.
    FillPuzzleCells(p, board, kEmptyCell, numbers, random);
    return p;
}
