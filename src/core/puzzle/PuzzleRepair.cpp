// SPDX-License-Identifier: GPL-3.0-or-later
// Second copies of words that the fill letters made by chance, drawn again.
#include "platform/Logging.h"
#include "puzzle/PuzzleGenerator_p.h"

#include <algorithm>
#include <array>
#include <climits>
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
// Which of those reads a direction's cells, forwards or backwards.
constexpr int kForwardOf[8] = {0, 0, 1, 1, 3, 2, 2, 3};
static_assert(kForward[kForwardOf[int(Direction::Left)]] == int(Direction::Right)
              && kForward[kForwardOf[int(Direction::Up)]] == int(Direction::Down)
              && kForward[kForwardOf[int(Direction::LeftUp)]] == int(Direction::RightDown)
              && kForward[kForwardOf[int(Direction::RightUp)]] == int(Direction::LeftDown));

bool isVowel(QChar c)
{
    return std::find(std::begin(kVowels), std::end(kVowels), c.unicode()) != std::end(kVowels);
}

/// Five low bits of a character: A to Z and 0 to 9 stay apart; other characters
/// may share a code, which the letter by letter comparison sorts out.
inline unsigned code5(QChar c) { return c.unicode() & 31u; }

/// A word's text as a copy reads from its first cell: forwards (flag 0) or backwards (1).
struct Entry {
    int length;
    int flag;
    size_t letters; ///< where its characters start in the finder's pool
    std::uint64_t head; ///< its first four characters (fewer for a shorter text), 16 bits each
    std::uint64_t headMask; ///< the bits of head that hold characters
};

/// Up to four characters in the lanes of a head, the first in the low bits.
template <typename At>
std::uint64_t headOf(int count, At at)
{
    std::uint64_t head = 0;
    for (int k = 0; k < std::min(count, 4); ++k)
        head |= std::uint64_t(at(k)) << (16 * k);
    return head;
}

/// Bits set, without a library call on targets with no count instruction.
inline int bitCount(std::uint64_t x)
{
    x -= (x >> 1) & 0x5555555555555555u;
    x = (x & 0x3333333333333333u) + ((x >> 2) & 0x3333333333333333u);
    x = (x + (x >> 4)) & 0x0f0f0f0f0f0f0f0fu;
    return int((x * 0x0101010101010101u) >> 56);
}

using Bits15 = std::array<std::uint64_t, 512>; ///< a set of numbers below 2^15

inline void insert(Bits15& bits, unsigned x) { bits[x >> 6] |= std::uint64_t(1) << (x & 63u); }
inline bool contains(const Bits15& bits, unsigned x) { return (bits[x >> 6] >> (x & 63u)) & 1u; }

/// Four five-bit codes folded to fifteen bits.
inline unsigned fourKey(unsigned key3, unsigned code4) { return ((key3 << 5 | code4) * 2654435761u) >> 17; }

/// The entries under a key of two or three five-bit codes: a bitset says which keys
/// exist, and a key's rank among them numbers its group.
template <size_t Words>
class KeyIndex {
public:
    bool empty() const { return m_entries.empty(); }
    bool has(unsigned key) const { return (m_bits[key >> 6] >> (key & 63u)) & 1u; }
    /// The entries of an existing key, as [first, second).
    std::pair<const Entry*, const Entry*> group(unsigned key) const
    {
        const size_t g = size_t(rankOf(key));
        return {m_entries.data() + m_first[g], m_entries.data() + m_last[g]};
    }

    /// Groups the entries by key in one counting pass (no comparison sort); a text
    /// listed twice under the same flag is kept once, so a copy counts once.
    void build(const std::vector<std::pair<unsigned, Entry>>& input, const std::vector<char16_t>& pool)
    {
        m_bits.fill(0);
        for (const auto& [key, e] : input)
            m_bits[key >> 6] |= std::uint64_t(1) << (key & 63u);
        for (size_t i = 0; i < Words; ++i)
            m_rank[i + 1] = m_rank[i] + (m_bits[i] ? bitCount(m_bits[i]) : 0);
        const size_t groups = size_t(m_rank[Words]);
        m_first.assign(groups + 1, 0);
        for (const auto& [key, e] : input)
            ++m_first[size_t(rankOf(key)) + 1];
        for (size_t g = 0; g < groups; ++g)
            m_first[g + 1] += m_first[g];
        m_last = m_first; // the one past the end stays empty, for a key that is not there
        m_entries.resize(input.size());
        for (const auto& [key, e] : input) {
            const size_t g = size_t(rankOf(key));
            const char16_t* text = pool.data() + e.letters;
            const auto same = [&](const Entry& o) {
                return o.length == e.length && o.flag == e.flag
                    && std::equal(text, text + e.length, pool.data() + o.letters);
            };
            const auto from = m_entries.begin() + m_first[g], to = m_entries.begin() + m_last[g];
            if (std::none_of(from, to, same))
                m_entries[size_t(m_last[g]++)] = e;
        }
    }

private:
    int rankOf(unsigned key) const
    {
        const std::uint64_t below = m_bits[key >> 6] & ((std::uint64_t(1) << (key & 63u)) - 1);
        return m_rank[key >> 6] + bitCount(below);
    }

    std::array<std::uint64_t, Words> m_bits{};
    std::array<int, Words + 1> m_rank{};
    std::vector<int> m_first, m_last; ///< each group's entries: from first to last, once each
    std::vector<Entry> m_entries;
};

/// Finds the second copies in a grid: all of them at once, or those through given cells.
/// It reads the grid through copies of its characters and of their five-bit codes, with two
/// spare cells around each row and four spare rows below, so that the first four cells of
/// every run are read without a bounds test.
class CopyFinder {
public:
    /// Readies the finder for a grid; its buffers keep their room from the grid before.
    void reset(Puzzle& p, const std::vector<QString>& words, const std::vector<char>& owned)
    {
        setWords(words);
        setGrid(p, owned);
    }

    /// The entries of a word list. Worksheets make grid after grid from one list, so the
    /// list of the call before keeps its entries.
    void setWords(const std::vector<QString>& words)
    {
        if (m_built && sameList(words))
            return;
        rememberList(words);
        m_longest = 0;
        m_pool.clear();
        std::vector<std::pair<unsigned, Entry>>&longOnes = m_longInput, &shortOnes = m_shortInput;
        longOnes.clear();
        shortOnes.clear();
        for (const QString& word : words) {
            if (word.size() < 2)
                continue;
            m_longest = std::max(m_longest, int(word.size()));
            for (int flag = 0; flag < 2; ++flag) {
                Entry e{int(word.size()), flag, m_pool.size(), 0, 0};
                const char16_t* text = reinterpret_cast<const char16_t*>(word.constData());
                m_pool.insert(m_pool.end(), text, text + word.size());
                if (flag == 1)
                    std::reverse(m_pool.begin() + ptrdiff_t(e.letters), m_pool.end());
                e.head = headOf(e.length, [&](int k) { return m_pool[e.letters + size_t(k)]; });
                e.headMask = headOf(e.length, [](int) { return 0xffffu; });
                unsigned key = 0;
                for (int k = 0; k < std::min(3, e.length); ++k)
                    key = key << 5 | code5(QChar(m_pool[e.letters + size_t(k)]));
                (e.length >= 3 ? longOnes : shortOnes).push_back({key, e});
            }
        }
        m_long.build(longOnes, m_pool);
        m_short.build(shortOnes, m_pool);
        buildFourCodes();
    }

    /// The grid to read, with the cells the words hold; no own runs yet.
    void setGrid(Puzzle& p, const std::vector<char>& owned)
    {
        m_p = &p;
        m_owned = &owned;
        m_stride = p.width + 4;
        m_split = CellSplit(m_stride);
        m_ownRuns.clear();
        const int w = p.width, h = p.height;
        m_letters.assign(size_t(m_stride) * size_t(h + 4), 0);
        for (int r = 0; r < h; ++r)
            std::copy_n(reinterpret_cast<const char16_t*>(p.cells.data()) + size_t(r) * size_t(w), w,
                        m_letters.begin() + ptrdiff_t(r) * m_stride + 2);
        // A loop of its own, which the compiler vectorizes.
        m_codes.resize(size_t(m_stride) * size_t(h + 4));
        std::uint8_t* codes = m_codes.data();
        const char16_t* letters = m_letters.data();
        for (size_t i = 0; i < m_codes.size(); ++i)
            codes[i] = std::uint8_t(letters[i] & 31u);
        m_ownFirst.assign(size_t(w) * size_t(h), -1);
    }

    /// A placed word's own run, from its first cell in forward direction d: never a copy.
    void addOwn(int start, int d, int length)
    {
        m_ownRuns.push_back({d, length, m_ownFirst[size_t(start)]});
        m_ownFirst[size_t(start)] = int(m_ownRuns.size() - 1);
    }

    /// No word of two characters or more to look for.
    bool empty() const { return m_long.empty() && m_short.empty(); }

    /// Sets a cell and keeps the codes in step.
    void set(int cell, QChar c)
    {
        m_p->cells[size_t(cell)] = c;
        m_codes[padded(cell)] = std::uint8_t(code5(c));
        m_letters[padded(cell)] = c.unicode();
    }

    /// Every copy in the grid: its fill cells go to redraw; one of words' letters alone is counted.
    void findAll(std::vector<int>& redraw, int& unrepairable)
    {
        const int n = m_stride * m_p->height;
        m_keys.resize(size_t(n));
        m_hits.resize(size_t(n));
        for (int d = 0; d < 4; ++d) {
            const int step = this->step(d);
            const std::uint8_t* at = m_codes.data();
            if (!m_long.empty()) {
                // Keys first, in a loop the compiler vectorizes; then the hits, without a branch.
                for (int i = 0; i < n; ++i)
                    m_keys[size_t(i)] = std::uint16_t(at[i] << 10 | at[i + step] << 5 | at[i + 2 * step]);
                size_t found = 0;
                for (int i = 0; i < n; ++i) {
                    m_hits[found] = i;
                    found += m_long.has(m_keys[size_t(i)]);
                }
                // Most hits differ in the fourth character: a second bitset, of the first four
                // codes (folded to fifteen bits), leaves them out before any lookup.
                size_t kept = 0;
                for (size_t k = 0; k < found; ++k) {
                    const int i = m_hits[k];
                    const unsigned key = m_keys[size_t(i)];
                    m_hits[kept] = i;
                    kept +=
                        contains(m_threeLong, key) | contains(m_fourCodes, fourKey(key, at[i + 3 * step]));
                }
                found = kept;
                // Each hit's lookups first, independent of each other, so their waits overlap.
                m_runs.resize(std::max(m_runs.size(), found));
                for (size_t k = 0; k < found; ++k)
                    m_runs[k] = runAt(m_split.row(m_hits[k]), m_split.column(m_hits[k]) - 2, d, false);
                for (size_t k = 0; k < found; ++k)
                    match(m_runs[k], d, 3, redraw, unrepairable);
            }
            if (!m_short.empty())
                for (int i = 0; i < n; ++i)
                    if (m_short.has(unsigned(at[i] << 5 | at[i + step])))
                        match(runAt(m_split.row(i), m_split.column(i) - 2, d, true), d, 2, redraw,
                              unrepairable);
        }
    }

    /// The copies through any of the changed cells: their fill cells go to redraw.
    void findThrough(const std::vector<int>& changed, std::vector<int>& redraw)
    {
        int ignored = 0;
        m_hits.resize(std::max(m_hits.size(), size_t(m_longest)));
        for (int cell : changed) {
            const int at = int(padded(cell));
            const int row = cell / m_p->width, column = cell % m_p->width;
            for (int d = 0; d < 4; ++d) {
                const int step = this->step(d);
                const int dc = kColumnStep[kForward[d]], dr = kRowStep[kForward[d]];
                // The run from j cells back holds the cell when it is longer than j and
                // starts on the grid; its key shares two codes with the one before.
                const int back = std::min({m_longest - 1, dr > 0 ? row : INT_MAX,
                                           dc > 0       ? column
                                               : dc < 0 ? m_p->width - 1 - column
                                                        : INT_MAX});
                // As in the look at the whole grid: the hits without a branch, then their checks.
                unsigned second = m_codes[size_t(at + step)], third = m_codes[size_t(at + 2 * step)];
                unsigned fourth = m_codes[size_t(at + 3 * step)];
                size_t found = 0;
                for (int j = 0; j <= back; ++j) {
                    const unsigned first = m_codes[size_t(at - j * step)];
                    const unsigned key = first << 10 | second << 5 | third;
                    m_hits[found] = j;
                    found += m_long.has(key)
                        & (contains(m_threeLong, key) | contains(m_fourCodes, fourKey(key, fourth)));
                    fourth = third;
                    third = second;
                    second = first;
                }
                for (size_t k = 0; k < found; ++k) {
                    const int j = m_hits[k];
                    match(runAt(row - j * dr, column - j * dc, d, false), d, j + 1, redraw, ignored);
                }
                for (int j = 0; !m_short.empty() && j < 2 && j <= back; ++j) {
                    const std::uint8_t* c = m_codes.data() + at - j * step;
                    if (m_short.has(unsigned(c[0] << 5 | c[step])))
                        match(runAt(row - j * dr, column - j * dc, d, true), d, j + 1, redraw, ignored);
                }
            }
        }
    }

private:
    bool sameList(const std::vector<QString>& words) const
    {
        if (words.size() != m_listSizes.size())
            return false;
        const QChar* text = m_listText.data();
        for (size_t i = 0; i < words.size(); ++i) {
            if (words[i].size() != m_listSizes[i]
                || !std::equal(text, text + m_listSizes[i], words[i].constData()))
                return false;
            text += m_listSizes[i];
        }
        return true;
    }

    // A copy of the characters, not of the strings: a string may share a buffer its owner changes.
    void rememberList(const std::vector<QString>& words)
    {
        m_listSizes.clear();
        m_listText.clear();
        for (const QString& word : words) {
            m_listSizes.push_back(word.size());
            m_listText.insert(m_listText.end(), word.constData(), word.constData() + word.size());
        }
        m_built = true;
    }

    void buildFourCodes()
    {
        m_threeLong.fill(0);
        m_fourCodes.fill(0);
        for (const auto& [key, e] : m_longInput)
            if (e.length == 3)
                insert(m_threeLong, key);
            else
                insert(m_fourCodes, fourKey(key, code5(QChar(m_pool[e.letters + 3]))));
    }

    size_t padded(int cell) const
    {
        return size_t(cell / m_p->width) * size_t(m_stride) + size_t(cell % m_p->width + 2);
    }
    int step(int d) const { return kRowStep[kForward[d]] * m_stride + kColumnStep[kForward[d]]; }

    bool isOwn(int start, int d, int length) const
    {
        for (int i = m_ownFirst[size_t(start)]; i >= 0; i = m_ownRuns[size_t(i)].next)
            if (m_ownRuns[size_t(i)].direction == d && m_ownRuns[size_t(i)].length == length)
                return true;
        return false;
    }

    /// A run from a cell in a forward direction, with the entries under its key.
    struct Run {
        int at; ///< its first cell's padded index
        int start; ///< its first cell
        int room; ///< the cells to the grid's edge; 0 for a start off the grid
        std::uint64_t head;
        const Entry* from;
        const Entry* to;
    };

    /// The run from (r0, c0) in direction d, without a branch on where it starts.
    Run runAt(int r0, int c0, int d, bool isShort) const
    {
        const int w = m_p->width, h = m_p->height;
        const int dc = kColumnStep[kForward[d]], dr = kRowStep[kForward[d]];
        const bool on = c0 >= 0 && c0 < w && r0 >= 0 && r0 < h;
        const int across = dc > 0 ? w - c0 : dc < 0 ? c0 + 1 : INT_MAX;
        Run run;
        run.at = on ? r0 * m_stride + c0 + 2 : 0;
        run.start = r0 * w + c0;
        run.room = on ? std::min(across, dr > 0 ? h - r0 : INT_MAX) : 0;
        const int step = this->step(d);
        const std::uint8_t* c = m_codes.data() + run.at;
        const char16_t* l = m_letters.data() + run.at;
        // The spare cells past the edge sit in lanes no entry that fits compares.
        run.head = std::uint64_t(l[0]) | std::uint64_t(l[step]) << 16 | std::uint64_t(l[2 * step]) << 32
            | std::uint64_t(l[3 * step]) << 48;
        std::tie(run.from, run.to) = isShort
            ? m_short.group(unsigned(c[0] << 5 | c[step]))
            : m_long.group(unsigned(c[0] << 10 | c[step] << 5 | c[2 * step]));
        return run;
    }

    /// The entries of the run, at least minLength long, that read there: their fill cells go to redraw,
    /// and one of words' letters alone is counted.
    void match(const Run& run, int d, int minLength, std::vector<int>& redraw, int& unrepairable) const
    {
        const int padStep = this->step(d);
        const int step = kRowStep[kForward[d]] * m_p->width + kColumnStep[kForward[d]];
        for (const Entry* e = run.from; e != run.to; ++e) {
            // Most runs differ within four characters: one test, without a branch between its
            // parts, rules them out.
            if ((e->length < minLength) | (e->length > run.room)
                | (((run.head ^ e->head) & e->headMask) != 0))
                continue;
            // A word's own run is left alone whatever it reads; most full reads are of these.
            if (isOwn(run.start, d, e->length))
                continue;
            const char16_t* letters = m_pool.data() + e->letters;
            int k = 4;
            while (k < e->length && m_letters[size_t(run.at + k * padStep)] == letters[k])
                ++k;
            if (k < e->length)
                continue;
            bool fill = false;
            for (k = 0; k < e->length; ++k) {
                const int cell = run.start + k * step;
                if (!(*m_owned)[size_t(cell)]) {
                    redraw.push_back(cell);
                    fill = true;
                }
            }
            unrepairable += !fill;
        }
    }

    std::vector<qsizetype> m_listSizes; ///< the list the entries are of: each word's size...
    std::vector<QChar> m_listText; ///< ... and all their characters
    bool m_built = false;
    Puzzle* m_p = nullptr;
    const std::vector<char>* m_owned = nullptr;
    int m_stride = 0;
    CellSplit m_split{1}; ///< row and padded column of a padded index
    std::vector<std::pair<unsigned, Entry>> m_longInput, m_shortInput;
    std::vector<char16_t> m_pool;
    KeyIndex<512> m_long;
    KeyIndex<16> m_short;
    Bits15 m_threeLong{}; ///< the keys of texts three long
    Bits15 m_fourCodes{}; ///< the first four codes of longer texts, folded
    std::vector<std::uint8_t> m_codes;
    std::vector<char16_t> m_letters; ///< the cells as they are, padded as the codes with two more rows
    struct OwnRun {
        int direction, length, next;
    };
    std::vector<int> m_ownFirst; ///< by first cell, the last own run added there, or -1
    std::vector<OwnRun> m_ownRuns; ///< each with the one added before it at the same cell
    std::vector<std::uint16_t> m_keys;
    std::vector<int> m_hits;
    std::vector<Run> m_runs;
    int m_longest = 0;
};

struct Workspace {
    CopyFinder finder;
    std::vector<char> owned;
    std::vector<int> groupSlot, slotCell, redraw, changed;
};

} // namespace

CopyRepair RepairSecondCopies(Puzzle& p, const std::vector<QString>& words, bool numbers,
                              RandomSource& random)
{
    CopyRepair result;
    const int w = p.width, h = p.height;
    if (w < 1 || h < 1)
        return result;

    // Cells the words hold, and each word's own run (a word listed twice, or
    // read backwards as a palindrome, is not a copy of itself).
    // Kept from call to call, so that a repair allocates nothing once grids stop growing.
    thread_local Workspace work;
    std::vector<char>& owned = work.owned;
    owned.assign(size_t(w) * size_t(h), 0);
    CopyFinder& finder = work.finder;
    finder.reset(p, words, owned);
    for (size_t i = 0; i < words.size() && i < p.placements.size(); ++i) {
        const QString& word = words[i];
        const WordPlacement& at = p.placements[i];
        if (!at.placed || word.isEmpty())
            continue;
        const int step = kRowStep[at.direction] * w + kColumnStep[at.direction];
        const int start = at.row * w + at.column;
        const int end = start + int(word.size() - 1) * step;
        for (int k = 0; k < word.size(); ++k)
            owned[size_t(start + k * step)] = 1;
        // The same cells read from the lower end, in the forward direction.
        if (word.size() > 1)
            finder.addOwn(std::min(start, end), kForwardOf[at.direction], int(word.size()));
    }
    if (finder.empty())
        return result;

    // The fill order as the generator drew it: each row's free cells, then a
    // spare cell whose letter was dropped; groups of four share the vowel rule.
    std::vector<int>& groupSlot = work.groupSlot;
    std::vector<int>& slotCell = work.slotCell;
    groupSlot.resize(size_t(w) * size_t(h));
    slotCell.resize(size_t(w + 1) * size_t(h));
    size_t slotCount = 0;
    for (int r = 0; r < h; ++r) {
        // Whether a cell is free is random: no branch on it.
        for (int c = 0; c < w; ++c) {
            const int cell = r * w + c;
            const int taken = owned[size_t(cell)] != 0;
            slotCell[slotCount] = cell;
            groupSlot[size_t(cell)] = int(slotCount) | -taken; // -1 for a word's cell
            slotCount += size_t(1 - taken);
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
    std::vector<int>& redraw = work.redraw;
    std::vector<int>& changed = work.changed;
    redraw.clear();
    changed.clear();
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
