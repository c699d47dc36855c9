// SPDX-License-Identifier: GPL-3.0-or-later
// Second copies of words that the fill letters made by chance, drawn again.
#include "platform/Logging.h"
#include "puzzle/PuzzleGenerator_p.h"

#include <algorithm>

namespace {

constexpr char16_t kVowels[6] = {u'A', u'E', u'I', u'O', u'U', u'Y'};
// A pass almost always clears what the one before left; this many passes
// only bound a grid whose words leave the fill no way out.
constexpr int kMaxPasses = 200;

bool isVowel(QChar c)
{
    return std::find(std::begin(kVowels), std::end(kVowels), c.unicode()) != std::end(kVowels);
}

struct Run {
    int start;
    int direction;
    int length;
};

/// A run's cells, sorted, so a word and its reading backwards compare alike.
std::vector<int> cellsOf(const Run& run, int width)
{
    std::vector<int> cells;
    const int step = kRowStep[run.direction] * width + kColumnStep[run.direction];
    for (int k = 0; k < run.length; ++k)
        cells.push_back(run.start + k * step);
    std::sort(cells.begin(), cells.end());
    return cells;
}

} // namespace

CopyRepair RepairSecondCopies(Puzzle& p, const std::vector<QString>& words, bool numbers,
                              RandomSource& random)
{
    CopyRepair result;
    const int w = p.width, h = p.height;
    if (w < 1 || h < 1)
        return result;

    // Cells the words hold, and each word's own runs (a word listed twice, or
    // read backwards as a palindrome, is not a copy of itself).
    std::vector<char> owned(size_t(w) * size_t(h), 0);
    // A run is known by its two ends, the lower first, so a word read backwards is the same run.
    const auto runKey = [](int a, int b) {
        return std::uint64_t(std::min(a, b)) << 32 | std::uint32_t(std::max(a, b));
    };
    std::vector<std::uint64_t> ownKeys;
    std::vector<QString> texts;
    for (size_t i = 0; i < words.size(); ++i) {
        const QString& word = words[i];
        if (word.size() < 2)
            continue;
        if (std::find(texts.begin(), texts.end(), word) == texts.end())
            texts.push_back(word);
        if (i < p.placements.size() && p.placements[i].placed) {
            const WordPlacement& at = p.placements[i];
            const std::vector<int> cells =
                cellsOf({at.row * w + at.column, at.direction, int(word.size())}, w);
            for (int c : cells)
                owned[size_t(c)] = 1;
            ownKeys.push_back(runKey(cells.front(), cells.back()));
        }
    }
    std::sort(ownKeys.begin(), ownKeys.end());

    // The fill order as the generator drew it: each row's free cells, then a
    // spare cell whose letter was dropped; groups of four share the vowel rule.
    std::vector<int> groupSlot(size_t(w) * size_t(h), -1);
    std::vector<int> slotCell;
    for (int r = 0; r < h; ++r) {
        for (int c = 0; c < w; ++c)
            if (!owned[size_t(r * w + c)]) {
                groupSlot[size_t(r * w + c)] = int(slotCell.size());
                slotCell.push_back(r * w + c);
            }
        slotCell.push_back(-1);
    }

    const auto draw = [&](bool vowel) {
        if (numbers)
            return QChar(char16_t(u'0' + DrawBelow(random, 10)));
        if (vowel)
            return QChar(kVowels[DrawBelow(random, 6)]);
        return QChar(char16_t(u'A' + DrawBelow(random, 26)));
    };
    // The fourth of a group is a vowel when the three before it are known and hold none.
    const auto keepVowelRule = [&](int slot, std::vector<int>& changed) {
        if (numbers)
            return;
        const int first = slot - slot % 4;
        if (first + 3 >= int(slotCell.size()))
            return;
        for (int k = 0; k < 3; ++k)
            if (slotCell[size_t(first + k)] < 0 || isVowel(p.cells[size_t(slotCell[size_t(first + k)])]))
                return;
        const int fourth = slotCell[size_t(first + 3)];
        if (fourth >= 0 && !isVowel(p.cells[size_t(fourth)])) {
            p.cells[size_t(fourth)] = draw(true);
            changed.push_back(fourth);
        }
    };

    // Cells by their letter's low bits (a counting sort): a word's start is looked for among few.
    constexpr int kBuckets = 64;
    std::vector<int> bucketStart(kBuckets + 1), byLetter(size_t(w) * size_t(h));
    std::vector<int> redraw;
    for (int pass = 0; pass < kMaxPasses; ++pass) {
        std::fill(bucketStart.begin(), bucketStart.end(), 0);
        for (int i = 0; i < w * h; ++i)
            ++bucketStart[size_t(p.cells[size_t(i)].unicode() % kBuckets + 1)];
        for (int b = 0; b < kBuckets; ++b)
            bucketStart[size_t(b + 1)] += bucketStart[size_t(b)];
        std::vector<int> fillAt(bucketStart.begin(), bucketStart.end() - 1);
        for (int i = 0; i < w * h; ++i)
            byLetter[size_t(fillAt[size_t(p.cells[size_t(i)].unicode() % kBuckets)]++)] = i;
        redraw.clear();
        int unrepairable = 0;
        for (const QString& word : texts) {
            const int reach = int(word.size()) - 1;
            const int bucket = word.at(0).unicode() % kBuckets;
            for (int b = bucketStart[size_t(bucket)]; b < bucketStart[size_t(bucket + 1)]; ++b) {
                const int start = byLetter[size_t(b)];
                if (p.cells[size_t(start)] != word.at(0))
                    continue;
                const int c0 = start % w, r0 = start / w;
                for (int d = 0; d < 8; ++d) {
                    const int c1 = c0 + reach * kColumnStep[d], r1 = r0 + reach * kRowStep[d];
                    if (c1 < 0 || c1 >= w || r1 < 0 || r1 >= h)
                        continue;
                    const int step = kRowStep[d] * w + kColumnStep[d];
                    int k = 1;
                    while (k <= reach && p.cells[size_t(start + k * step)] == word.at(k))
                        ++k;
                    if (k <= reach)
                        continue;
                    if (std::binary_search(ownKeys.begin(), ownKeys.end(),
                                           runKey(start, start + reach * step)))
                        continue;
                    bool fill = false;
                    for (int k2 = 0; k2 <= reach; ++k2) {
                        const int cell = start + k2 * step;
                        if (!owned[size_t(cell)]) {
                            redraw.push_back(cell);
                            fill = true;
                        }
                    }
                    unrepairable += !fill;
                }
            }
        }
        if (redraw.empty()) {
            result.unrepairable = unrepairable;
            break;
        }
        std::sort(redraw.begin(), redraw.end());
        redraw.erase(std::unique(redraw.begin(), redraw.end()), redraw.end());
        std::vector<int> changed;
        for (int cell : redraw) {
            const int slot = groupSlot[size_t(cell)];
            const int first = slot - slot % 4;
            bool needsVowel = !numbers && slot % 4 == 3;
            for (int k = 0; needsVowel && k < 3; ++k) {
                const int other = slotCell[size_t(first + k)];
                needsVowel = other >= 0 && !isVowel(p.cells[size_t(other)]);
            }
            p.cells[size_t(cell)] = draw(needsVowel);
            keepVowelRule(slot, changed);
        }
        result.redrawn += int(redraw.size() + changed.size());
        result.unrepairable = unrepairable;
    }
    qCDebug(lcGenerator) << "second copies:" << result.redrawn << "cells drawn again," << result.unrepairable
                         << "copies of words' letters alone";
    return result;
}
