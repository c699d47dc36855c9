// SPDX-License-Identifier: GPL-3.0-or-later
// The word loop: where each word goes, attempt by attempt as the rules draw them,
// and the rest of a word's attempts settled in one step once it gets hard.
#include "platform/Logging.h"
#include "puzzle/PuzzleBoard_p.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

std::vector<int> allowedCodes(const DirectionSet& allowed)
{
    std::vector<int> codes;
    for (int d = 0; d < 8; ++d)
        if (allowed[size_t(d)])
            codes.push_back(d);
    return codes;
}

/// The direction codes (bit d for code d) whose runs of reach + 1 cells from column c,
/// row r stay inside a w x h grid. No branch: where a start cell lies is random.
unsigned insideAt(int c, int r, int reach, int w, int h)
{
    const unsigned left = c >= reach, right = c + reach < w, up = r >= reach, down = r + reach < h;
    using enum Direction;
    return left << int(Left) | right << int(Right) | up << int(Up) | down << int(Down)
        | (left & down) << int(LeftDown) | (right & down) << int(RightDown) | (left & up) << int(LeftUp)
        | (right & up) << int(RightUp);
}

/// The direction codes along which a w x h grid has room for runs of reach + 1 cells.
unsigned directionsWithRoom(int reach, int w, int h)
{
    unsigned room = 0;
    for (int d = 0; d < 8; ++d)
        room |= unsigned((kColumnStep[d] == 0 || reach < w) && (kRowStep[d] == 0 || reach < h)) << d;
    return room;
}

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
    PuzzleBoard board(w, h, tuning.useBitsets);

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

    const long long attempts = AttemptsPerWord(w, h);
    bool missed = false;
    for (size_t i = 0; i < words.size(); ++i) {
        // The text as UTF-16 codes, read in place (QChar holds one code).
        const WordText word{reinterpret_cast<const char16_t*>(words[i].constData()), int(words[i].size())};
        if (word.len == 0 || a == 0 || board.emptyCount() == 0
            || std::find(word.at, word.at + word.len, PuzzleBoard::kFree) != word.at + word.len)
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
                alive &= (v == PuzzleBoard::kFree) | (v == std::uint16_t(word.at[k]));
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
            const int start = board.emptyCell(DrawBelow(random, board.emptyCount()));
            const unsigned inside =
                allowedMask & insideAt(board.split.column(start), board.split.row(start), reach, w, h);
            const int first = dirs[size_t(DrawBelow(random, a))];
            if (((inside >> first) & 1u) && board.lettersFit(start, codeStep[first], word)) {
                place(start, first);
                done = true;
                break;
            }
            unsigned fitting = fittingAt(start, inside);
            const int f = bitCount(fitting);
            if (f == 0 || random.next() >= laterTries[f])
                continue;
            for (int skip = DrawBelow(random, f); skip > 0; --skip)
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
        for (int skip = DrawBelow(random, bitCount(mask)); skip > 0; --skip)
            mask &= mask - 1;
        place(start, std::countr_zero(mask));
    }

    FillPuzzleCells(p, board.cell, PuzzleBoard::kFree, numbers, random, board.emptyRowBits());
    p.freeRows = board.takeEmptyRows();
    // The random state as the draw it would give next, at the start and at the end.
    qCDebug(lcGenerator).nospace() << "puzzle " << w << 'x' << h << ", " << words.size() << " words, "
                                   << std::count_if(p.placements.begin(), p.placements.end(),
                                                    [](const WordPlacement& at) { return at.placed; })
                                   << " placed, " << dirs.size() << " directions; next random draw "
                                   << Qt::hex << Qt::showbase << RandomSource(source).nextBits()
                                   << " before, " << RandomSource(random).nextBits() << " after";
    source = random;
    return p;
}
