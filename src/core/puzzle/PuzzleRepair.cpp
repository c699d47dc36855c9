// SPDX-License-Identifier: GPL-3.0-or-later
// Second copies of words that the fill letters made by chance, drawn again.
#include "platform/Logging.h"
#include "puzzle/PuzzleGenerator_p.h"

#include <algorithm>
#include <array>
#include <tuple>

namespace {

constexpr char16_t kVowels[6] = {u'A', u'E', u'I', u'O', u'U', u'Y'};
// A pass almost always clears what the one before left; this many passes
// only bound a grid whose words leave the fill no way out.
constexpr int kMaxPasses = 200;

// Each of these and its opposite make the eight directions: a run read both ways
// in these four is every run in all eight.
constexpr int kForward[4] = {int(Direction::Right), int(Direction::Down), int(Direction::RightDown),
                             int(Direction::LeftDown)};

bool isVowel(QChar c)
{
    return std::find(std::begin(kVowels), std::end(kVowels), c.unicode()) != std::end(kVowels);
}

/// Five low bits of a character: A to Z and 0 to 9 stay apart; other characters
/// may share a code, which the letter by letter comparison sorts out.
inline unsigned code5(QChar c) { return c.unicode() & 31u; }

/// A word's text, forwards (flag 0) or backwards (1), under the code of its first two or three characters.
struct Entry {
    unsigned key;
    int length;
    int flag;
    size_t letters; ///< where its characters start in the finder's pool
};

/// Bits set, without a library call on targets with no count instruction.
inline int bitCount(std::uint64_t x)
{
    x -= (x >> 1) & 0x5555555555555555u;
    x = (x & 0x3333333333333333u) + ((x >> 2) & 0x3333333333333333u);
    x = (x + (x >> 4)) & 0x0f0f0f0f0f0f0f0fu;
    return int((x * 0x0101010101010101u) >> 56);
}

template <size_t Words>
bool hasBit(const std::array<std::uint64_t, Words>& bits, unsigned key)
{
    return (bits[key >> 6] >> (key & 63u)) & 1u;
}

/// Finds the second copies in a grid: all of them at once, or those through given cells.
/// It reads the grid through a copy of five-bit codes with two spare cells around each
/// row and two spare rows below, so every run's key is read without a bounds test.
class CopyFinder {
public:
    CopyFinder(Puzzle& p, const std::vector<QString>& words, const std::vector<char>& owned,
               const std::vector<std::uint64_t>& ownRuns)
        : m_p(p)
        , m_owned(owned)
        , m_stride(p.width + 4)
    {
        for (const QString& word : words) {
            if (word.size() < 2)
                continue;
            m_longest = std::max(m_longest, int(word.size()));
            for (int flag = 0; flag < 2; ++flag) {
                Entry e{0, int(word.size()), flag, m_pool.size()};
                const char16_t* text = reinterpret_cast<const char16_t*>(word.utf16());
                m_pool.insert(m_pool.end(), text, text + word.size());
                if (flag == 1)
                    std::reverse(m_pool.begin() + ptrdiff_t(e.letters), m_pool.end());
                const int n = std::min(3, e.length);
                for (int k = 0; k < n; ++k)
                    e.key = e.key << 5 | code5(QChar(m_pool[e.letters + size_t(k)]));
                (e.length >= 3 ? m_long : m_short).push_back(e);
            }
        }
        index(m_long, m_longBits, m_longRank, m_longGroups);
        index(m_short, m_shortBits, m_shortRank, m_shortGroups);
        size_t room = 16;
        while (room < 4 * ownRuns.size())
            room *= 2;
        m_ownSlots.assign(room, 0);
        for (std::uint64_t run : ownRuns)
            for (size_t i = slot(run);; i = (i + 1) & (room - 1))
                if (m_ownSlots[i] == 0 || m_ownSlots[i] == run + 1) {
                    m_ownSlots[i] = run + 1;
                    break;
                }

        const int w = p.width, h = p.height;
        m_codes.assign(size_t(m_stride) * size_t(h + 2), 0);
        for (int r = 0; r < h; ++r)
            for (int c = 0; c < w; ++c)
                m_codes[padded(r * w + c)] = std::uint8_t(code5(p.cells[size_t(r * w + c)]));
    }

    /// No word of two characters or more to look for.
    bool empty() const { return m_long.empty() && m_short.empty(); }

    /// Sets a cell and keeps the codes in step.
    void set(int cell, QChar c)
    {
        m_p.cells[size_t(cell)] = c;
        m_codes[padded(cell)] = std::uint8_t(code5(c));
    }

    /// Every copy in the grid: its fill cells go to redraw; one of words' letters alone is counted.
    void findAll(std::vector<int>& redraw, int& unrepairable)
    {
        const int h = m_p.height;
        const int n = m_stride * h;
        std::vector<std::uint16_t> keys(static_cast<size_t>(n));
        std::vector<int> hits(static_cast<size_t>(n));
        for (int d = 0; d < 4; ++d) {
            const int step = this->step(d);
            const std::uint8_t* at = m_codes.data();
            if (!m_long.empty()) {
                for (int i = 0; i < n; ++i)
                    keys[size_t(i)] = std::uint16_t(at[i] << 10 | at[i + step] << 5 | at[i + 2 * step]);
                size_t found = 0;
                for (int r = 0, i = 0; r < h; ++r)
                    for (int c = 0; c < m_stride; ++c, ++i) {
                        hits[found] = r << 8 | c;
                        found += hasBit(m_longBits, keys[size_t(i)]);
                    }
                for (size_t k = 0; k < found; ++k)
                    check(hits[k] >> 8, (hits[k] & 255) - 2, d, false, 3, redraw, unrepairable);
            }
            if (!m_short.empty())
                for (int r = 0, i = 0; r < h; ++r)
                    for (int c = 0; c < m_stride; ++c, ++i)
                        if (hasBit(m_shortBits, unsigned(at[i] << 5 | at[i + step])))
                            check(r, c - 2, d, true, 2, redraw, unrepairable);
        }
    }

    /// The copies through any of the changed cells: their fill cells go to redraw.
    void findThrough(const std::vector<int>& changed, std::vector<int>& redraw)
    {
        int ignored = 0;
        for (int cell : changed) {
            const int at = int(padded(cell));
            const int row = cell / m_p.width, column = cell % m_p.width;
            for (int d = 0; d < 4; ++d) {
                const int step = this->step(d);
                const int dc = kColumnStep[kForward[d]], dr = kRowStep[kForward[d]];
                // The run from j cells back holds the cell when it is longer than j;
                // a start off the grid reads a spare cell's code and finds nothing.
                for (int j = 0; j < m_longest; ++j) {
                    const int start = at - j * step;
                    if (start < 0)
                        break;
                    const std::uint8_t* c = m_codes.data() + start;
                    if (!m_long.empty()
                        && hasBit(m_longBits, unsigned(c[0] << 10 | c[step] << 5 | c[2 * step])))
                        check(row - j * dr, column - j * dc, d, false, j + 1, redraw, ignored);
                    if (j < 2 && !m_short.empty() && hasBit(m_shortBits, unsigned(c[0] << 5 | c[step])))
                        check(row - j * dr, column - j * dc, d, true, j + 1, redraw, ignored);
                }
            }
        }
    }

private:
    template <size_t Words>
    void index(std::vector<Entry>& entries, std::array<std::uint64_t, Words>& bits,
               std::array<int, Words + 1>& rank, std::vector<int>& groups)
    {
        std::sort(entries.begin(), entries.end(), [this](const Entry& a, const Entry& b) {
            if (std::tie(a.key, a.length, a.flag) != std::tie(b.key, b.length, b.flag))
                return std::tie(a.key, a.length, a.flag) < std::tie(b.key, b.length, b.flag);
            // A text listed twice lands next to itself.
            const char16_t* x = m_pool.data() + a.letters;
            const char16_t* y = m_pool.data() + b.letters;
            return std::lexicographical_compare(x, x + a.length, y, y + b.length)
                || (std::equal(x, x + a.length, y) && a.letters < b.letters);
        });
        for (const Entry& e : entries)
            bits[e.key >> 6] |= std::uint64_t(1) << (e.key & 63u);
        for (size_t i = 0; i < Words; ++i)
            rank[i + 1] = rank[i] + (bits[i] ? bitCount(bits[i]) : 0);
        for (size_t i = 0; i < entries.size(); ++i)
            if (i == 0 || entries[i].key != entries[i - 1].key)
                groups.push_back(int(i));
        groups.push_back(int(entries.size()));
    }

    template <size_t Words>
    static int rankOf(const std::array<std::uint64_t, Words>& bits, const std::array<int, Words + 1>& rank,
                      unsigned key)
    {
        const std::uint64_t below = bits[key >> 6] & ((std::uint64_t(1) << (key & 63u)) - 1);
        return rank[key >> 6] + bitCount(below);
    }

    size_t slot(std::uint64_t run) const
    {
        return size_t((run * 0x9e3779b97f4a7c15u) >> 40) & (m_ownSlots.size() - 1);
    }
    bool isOwn(std::uint64_t run) const
    {
        for (size_t i = slot(run);; i = (i + 1) & (m_ownSlots.size() - 1)) {
            if (m_ownSlots[i] == run + 1)
                return true;
            if (m_ownSlots[i] == 0)
                return false;
        }
    }

    size_t padded(int cell) const
    {
        return size_t(cell / m_p.width) * size_t(m_stride) + size_t(cell % m_p.width + 2);
    }
    int step(int d) const { return kRowStep[kForward[d]] * m_stride + kColumnStep[kForward[d]]; }

    /// The entries under the run's key that read from a padded start in direction d,
    /// at least minLength long; a text listed twice is read once.
    void check(int r0, int c0, int d, bool isShort, int minLength, std::vector<int>& redraw,
               int& unrepairable) const
    {
        const int w = m_p.width, h = m_p.height;
        if (c0 < 0 || c0 >= w || r0 < 0 || r0 >= h)
            return;
        const int at = r0 * m_stride + c0 + 2;
        const int dc = kColumnStep[kForward[d]], dr = kRowStep[kForward[d]];
        const int step = dr * w + dc;
        const int start = r0 * w + c0;
        const std::uint8_t* c = m_codes.data() + at;
        const int padStep = this->step(d);
        const std::vector<Entry>& entries = isShort ? m_short : m_long;
        const std::vector<int>& groups = isShort ? m_shortGroups : m_longGroups;
        const int group = isShort
            ? rankOf(m_shortBits, m_shortRank, unsigned(c[0] << 5 | c[padStep]))
            : rankOf(m_longBits, m_longRank, unsigned(c[0] << 10 | c[padStep] << 5 | c[2 * padStep]));
        const QChar* cells = m_p.cells.data();
        for (int i = groups[size_t(group)]; i < groups[size_t(group) + 1]; ++i) {
            const Entry& e = entries[size_t(i)];
            const int reach = e.length - 1;
            if (e.length < minLength)
                continue;
            const int c1 = c0 + reach * dc, r1 = r0 + reach * dr;
            if (c1 < 0 || c1 >= w || r1 >= h)
                continue;
            const char16_t* letters = m_pool.data() + e.letters;
            int k = 0;
            while (k <= reach && cells[start + k * step] == QChar(letters[k]))
                ++k;
            if (k <= reach)
                continue;
            // The same text under the same flag just before: listed twice, read once.
            if (i > groups[size_t(group)]) {
                const Entry& before = entries[size_t(i - 1)];
                if (before.length == e.length && before.flag == e.flag
                    && std::equal(letters, letters + e.length, m_pool.data() + before.letters))
                    continue;
            }
            const int end = start + reach * step;
            if (isOwn(std::uint64_t(std::min(start, end)) << 32 | std::uint32_t(std::max(start, end))))
                continue;
            bool fill = false;
            for (k = 0; k <= reach; ++k) {
                const int cell = start + k * step;
                if (!m_owned[size_t(cell)]) {
                    redraw.push_back(cell);
                    fill = true;
                }
            }
            unrepairable += !fill;
        }
    }

    Puzzle& m_p;
    const std::vector<char>& m_owned;
    std::vector<std::uint64_t> m_ownSlots; ///< own runs plus one, by hash; 0 is a free slot
    int m_stride;
    std::vector<char16_t> m_pool;
    std::vector<Entry> m_long, m_short;
    std::array<std::uint64_t, 512> m_longBits{};
    std::array<int, 513> m_longRank{};
    std::array<std::uint64_t, 16> m_shortBits{};
    std::array<int, 17> m_shortRank{};
    std::vector<int> m_longGroups, m_shortGroups;
    std::vector<std::uint8_t> m_codes;
    int m_longest = 0;
};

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
    std::vector<std::uint64_t> ownKeys;
    for (size_t i = 0; i < words.size(); ++i) {
        const QString& word = words[i];
        if (i < p.placements.size() && p.placements[i].placed && !word.isEmpty()) {
            const WordPlacement& at = p.placements[i];
            const int start = at.row * w + at.column;
            const int end =
                start + int(word.size() - 1) * (kRowStep[at.direction] * w + kColumnStep[at.direction]);
            for (int k = 0; k < word.size(); ++k)
                owned[size_t(start + k * (kRowStep[at.direction] * w + kColumnStep[at.direction]))] = 1;
            ownKeys.push_back(std::uint64_t(std::min(start, end)) << 32
                              | std::uint32_t(std::max(start, end)));
        }
    }
    CopyFinder finder(p, words, owned, ownKeys);
    if (finder.empty())
        return result;

    // The fill order as the generator drew it: each row's free cells, then a
    // spare cell whose letter was dropped; groups of four share the vowel rule.
    std::vector<int> groupSlot(size_t(w) * size_t(h));
    std::vector<int> slotCell(size_t(w + 1) * size_t(h));
    size_t slotCount = 0;
    for (int r = 0; r < h; ++r) {
        // Whether a cell is free is random: no branch on it.
        for (int c = 0; c < w; ++c) {
            const int cell = r * w + c;
            const bool free = !owned[size_t(cell)];
            slotCell[slotCount] = cell;
            groupSlot[size_t(cell)] = free ? int(slotCount) : -1;
            slotCount += free;
        }
        slotCell[slotCount++] = -1;
    }
    slotCell.resize(slotCount);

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
            finder.set(fourth, draw(true));
            changed.push_back(fourth);
        }
    };

    // A copy that no redrawn cell touches was there before and held no fill letter,
    // so after the first look only the runs through the cells drawn again are read.
    std::vector<int> redraw, changed;
    finder.findAll(redraw, result.unrepairable);
    for (int pass = 0; pass < kMaxPasses; ++pass) {
        if (pass > 0) {
            redraw.clear();
            finder.findThrough(changed, redraw);
        }
        if (redraw.empty())
            break;
        std::sort(redraw.begin(), redraw.end());
        redraw.erase(std::unique(redraw.begin(), redraw.end()), redraw.end());
        changed.assign(redraw.begin(), redraw.end());
        for (int cell : redraw) {
            const int slot = groupSlot[size_t(cell)];
            const int first = slot - slot % 4;
            bool needsVowel = !numbers && slot % 4 == 3;
            for (int k = 0; needsVowel && k < 3; ++k) {
                const int other = slotCell[size_t(first + k)];
                needsVowel = other >= 0 && !isVowel(p.cells[size_t(other)]);
            }
            finder.set(cell, draw(needsVowel));
            keepVowelRule(slot, changed);
        }
        result.redrawn += int(changed.size());
        std::sort(changed.begin(), changed.end());
        changed.erase(std::unique(changed.begin(), changed.end()), changed.end());
    }
    qCDebug(lcGenerator) << "second copies:" << result.redrawn << "cells drawn again," << result.unrepairable
                         << "copies of words' letters alone";
    return result;
}
