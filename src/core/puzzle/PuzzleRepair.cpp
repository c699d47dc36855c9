// SPDX-License-Identifier: GPL-3.0-or-later
// Second copies of words that the fill letters made by chance, drawn again.
#include "platform/Logging.h"
#include "puzzle/CopyFilter_p.h"
#include "puzzle/PuzzleGenerator_p.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstring>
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

/// How a word placed in a direction is read in the forward one: which it is, whether
/// backwards, and the step to the word's last cell, where the forward reading starts
/// (none for a forward direction).
struct ForwardReading {
    int d, backwards, rowToStart, columnToStart;
};
constexpr std::array<ForwardReading, 8> kForwardReading = [] {
    std::array<ForwardReading, 8> out{};
    for (int direction = 0; direction < 8; ++direction) {
        const int d = kForwardOf[direction], backwards = kForward[d] != direction;
        out[size_t(direction)] = {d, backwards, backwards * kRowStep[direction],
                                  backwards * kColumnStep[direction]};
    }
    return out;
}();

bool isVowel(QChar c)
{
    constexpr std::uint32_t vowelBits = 1u << 0 | 1u << 4 | 1u << 8 | 1u << 14 | 1u << 20 | 1u << 24;
    const unsigned letter = c.unicode() - unsigned(u'A');
    return letter < 26 && (vowelBits >> letter & 1u);
}

/// Five low bits of a character: A to Z and 0 to 9 stay apart; other characters
/// may share a code, which the letter by letter comparison sorts out.
inline unsigned code5(char16_t c) { return c & 31u; }

/// Bits set, without a library call on targets with no count instruction.
inline int bitCount(std::uint64_t x)
{
    x -= (x >> 1) & 0x5555555555555555u;
    x = (x & 0x3333333333333333u) + ((x >> 2) & 0x3333333333333333u);
    x = (x + (x >> 4)) & 0x0f0f0f0f0f0f0f0fu;
    return int((x * 0x0101010101010101u) >> 56);
}

inline bool bitAt(const std::uint64_t* bits, int i) { return (bits[i >> 6] >> (i & 63)) & 1u; }
inline void setBitAt(std::uint64_t* bits, int i) { bits[i >> 6] |= std::uint64_t(1) << (i & 63); }

using Bits15 = std::array<std::uint64_t, 512>; ///< a set of numbers below 2^15

/// A text as a run read in a forward direction spells it: a word, or a word backwards.
struct Entry {
    int length;
    int letters; ///< where its characters start in the index's pool
    /// The codes of its first kPackedCodes characters, as packedCodes gives them, and the
    /// bits they take.
    std::uint64_t codes, mask;
    /// All its characters are letters A to Z (1) or digits (2); else 0.
    unsigned kind;
};

/// Characters read as five-bit codes in one 64-bit word, the first in the top bits.
constexpr int kPackedCodes = 12;

/// The character kind of a text or grid as Entry::kind gives it: in a grid of one kind, a
/// text of that kind up to kPackedCodes long reads where its codes read.
unsigned textKind(const char16_t* text, size_t n)
{
    // Or-ed flags, not an early way out: the loop goes through in vector steps.
    unsigned notLetter = 0, notDigit = 0;
    for (size_t i = 0; i < n; ++i) {
        notLetter |= std::uint16_t(text[i] - u'A') >= 26u;
        notDigit |= std::uint16_t(text[i] - u'0') >= 10u;
    }
    return unsigned(!notLetter) | unsigned(!notDigit) << 1;
}

/// The entries under a key of two or three five-bit codes: a bitset says which keys
/// exist, and a key's rank among them numbers its group.
template <size_t Words>
class KeyIndex {
public:
    bool empty() const { return m_entries.empty(); }
    bool has(unsigned key) const { return bitAt(m_bits.data(), int(key)); }
    const std::uint64_t* bits() const { return m_bits.data(); }
    /// The entries of an existing key, as [first, second).
    std::pair<const Entry*, const Entry*> group(unsigned key) const
    {
        const std::uint64_t below = m_bits[key >> 6] & ((std::uint64_t(1) << (key & 63u)) - 1);
        const size_t g = size_t(m_rank[key >> 6] + bitCount(below));
        return {m_entries.data() + m_first[g], m_entries.data() + m_first[g + 1]};
    }

    /// Groups the entries by key in one counting pass, keeping their order within a key.
    void build(const std::vector<std::pair<unsigned, Entry>>& input)
    {
        m_bits.fill(0);
        for (const auto& [key, e] : input)
            setBitAt(m_bits.data(), int(key));
        for (size_t i = 0; i < Words; ++i)
            m_rank[i + 1] = m_rank[i] + bitCount(m_bits[i]);
        const size_t groups = size_t(m_rank[Words]);
        m_first.assign(groups + 1, 0);
        std::vector<int> next(groups + 1, 0);
        for (const auto& [key, e] : input)
            ++m_first[rankOf(key) + 1];
        for (size_t g = 0; g < groups; ++g)
            m_first[g + 1] += m_first[g];
        std::copy(m_first.begin(), m_first.end(), next.begin());
        m_entries.resize(input.size());
        for (const auto& [key, e] : input)
            m_entries[size_t(next[rankOf(key)]++)] = e;
    }

private:
    size_t rankOf(unsigned key) const
    {
        const std::uint64_t below = m_bits[key >> 6] & ((std::uint64_t(1) << (key & 63u)) - 1);
        return size_t(m_rank[key >> 6] + bitCount(below));
    }

    std::array<std::uint64_t, Words> m_bits{};
    std::array<int, Words + 1> m_rank{};
    std::vector<int> m_first; ///< group g's entries: from m_first[g] to m_first[g + 1]
    std::vector<Entry> m_entries;
};

/// What is looked for in a word list: each different text of two characters or more,
/// read forwards and backwards, under its first three codes (or two, for a text of two).
class WordIndex {
public:
    /// Builds the index for a list. Worksheets make grid after grid from one list, so
    /// the list of the call before keeps its index.
    void use(const std::vector<QString>& words)
    {
        if (m_built && sharesList(words))
            return;
        if (!m_built || !sameList(words))
            build(words);
        m_list = words;
    }

    bool empty() const { return m_long.empty() && m_short.empty(); }
    /// The longest text, two characters or more.
    int longest() const { return m_longest; }
    /// Of each word, whether its own run can start another text where it starts: bit 0
    /// read forwards, bit 1 backwards.
    const std::uint8_t* relatedBits() const { return m_hasRelated.data(); }
    const KeyIndex<512>& longs() const { return m_long; }
    const KeyIndex<16>& shorts() const { return m_short; }
    const CopyFilterTables& filter() const { return m_filter; }
    CopyFilterKeys filterKeys() const { return {m_long.bits(), m_fourCodes.data()}; }
    const char16_t* letters(const Entry& e) const { return m_pool.data() + e.letters; }

    /// Whether a run whose first three codes make key3, and whose fourth is code4, can
    /// start a text of three characters or more.
    bool mayStartLong(unsigned key3, unsigned code4) const
    {
        return m_long.has(key3) & bitAt(m_fourCodes.data(), int(CopyFilterFourKey(key3, code4)));
    }

    /// The other texts that a placed word's own run can start: those it begins with, and
    /// those that begin with it; word i read forwards (backwards: 1).
    std::pair<const Entry*, const Entry*> related(size_t word, int backwards) const
    {
        const size_t k = 2 * word + size_t(backwards);
        return {m_related.data() + m_relatedFirst[k], m_related.data() + m_relatedFirst[k + 1]};
    }

private:
    /// Whether each word is the list's string itself, in a buffer of its own: the index holds
    /// a copy, so a change would have given the word a new buffer. (Raw data is not owned,
    /// and its owner may change it in place.)
    bool sharesList(const std::vector<QString>& words) const
    {
        if (words.size() != m_list.size())
            return false;
        bool same = true;
        for (size_t i = 0; i < words.size(); ++i)
            same &= words[i].constData() == m_list[i].constData() && words[i].size() == m_list[i].size()
                && words[i].data_ptr().isMutable();
        return same;
    }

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

    void build(const std::vector<QString>& words)
    {
        // A copy of the characters, not of the strings: a string may share a buffer its owner changes.
        m_listSizes.clear();
        m_listText.clear();
        for (const QString& word : words) {
            m_listSizes.push_back(word.size());
            m_listText.insert(m_listText.end(), word.constData(), word.constData() + word.size());
        }
        m_built = true;

        // A text listed twice is one text; a palindrome reads forwards and backwards,
        // from each end of its run, and counts as two.
        std::vector<QString> texts;
        for (const QString& word : words)
            if (word.size() >= 2)
                texts.push_back(word);
        std::sort(texts.begin(), texts.end());
        texts.erase(std::unique(texts.begin(), texts.end()), texts.end());
        m_pool.clear();
        m_longest = 0;
        for (const QString& text : texts)
            m_longest = std::max(m_longest, int(text.size()));
        m_filter = CopyFilterTables();
        m_fourCodes.fill(0);
        std::vector<std::pair<unsigned, Entry>> longOnes, shortOnes;
        for (const QString& text : texts)
            for (int backwards = 0; backwards < 2; ++backwards) {
                const Entry e = addText(text, backwards);
                const char16_t* l = letters(e);
                const unsigned key2 = code5(l[0]) << 5 | code5(l[1]);
                if (e.length == 2) {
                    shortOnes.push_back({key2, e});
                    continue;
                }
                const unsigned key3 = key2 << 5 | code5(l[2]);
                longOnes.push_back({key3, e});
                m_filter.add(code5(l[0]), code5(l[1]), code5(l[2]), e.length > 3 ? int(code5(l[3])) : -1);
                // A text of three starts a run whatever its fourth code.
                for (unsigned code4 = 0; code4 < 32; ++code4)
                    if (e.length == 3 || code4 == code5(l[3]))
                        setBitAt(m_fourCodes.data(), int(CopyFilterFourKey(key3, code4)));
            }
        m_long.build(longOnes);
        m_short.build(shortOnes);
        buildRelated(words);
    }

    Entry addText(const QString& text, int backwards)
    {
        Entry e{int(text.size()), int(m_pool.size()), 0, 0, 0};
        const char16_t* t = reinterpret_cast<const char16_t*>(text.constData());
        m_pool.insert(m_pool.end(), t, t + text.size());
        if (backwards)
            std::reverse(m_pool.begin() + e.letters, m_pool.end());
        const char16_t* l = letters(e);
        const int packed = std::min(e.length, kPackedCodes);
        for (int k = 0; k < packed; ++k) {
            e.codes |= std::uint64_t(code5(l[k])) << (5 * (kPackedCodes - 1 - k));
            e.mask |= std::uint64_t(31) << (5 * (kPackedCodes - 1 - k));
        }
        e.kind = textKind(l, size_t(e.length));
        return e;
    }

    // Texts that start where a text starts, one the beginning of the other, share the
    // group of the shorter one's key.
    void buildRelated(const std::vector<QString>& words)
    {
        m_related.clear();
        m_relatedFirst.assign(1, 0);
        std::vector<char16_t> own;
        for (const QString& word : words)
            for (int backwards = 0; backwards < 2; ++backwards) {
                const char16_t* t = reinterpret_cast<const char16_t*>(word.constData());
                own.assign(t, t + word.size());
                if (backwards)
                    std::reverse(own.begin(), own.end());
                const auto consider = [&](std::pair<const Entry*, const Entry*> group) {
                    for (const Entry* e = group.first; e != group.second; ++e) {
                        const int common = std::min(e->length, int(own.size()));
                        if (e->length != int(own.size())
                            && std::equal(own.begin(), own.begin() + common, letters(*e)))
                            m_related.push_back(*e);
                    }
                };
                if (own.size() >= 2) {
                    const unsigned key2 = code5(own[0]) << 5 | code5(own[1]);
                    if (m_short.has(key2))
                        consider(m_short.group(key2));
                    for (unsigned third = 0; third < 32; ++third) {
                        const unsigned key3 = key2 << 5 | third;
                        if ((own.size() == 2 || third == code5(own[2])) && m_long.has(key3))
                            consider(m_long.group(key3));
                    }
                }
                m_relatedFirst.push_back(int(m_related.size()));
            }
        m_hasRelated.clear();
        for (size_t i = 0; i < words.size(); ++i)
            m_hasRelated.push_back(
                std::uint8_t((m_relatedFirst[2 * i] != m_relatedFirst[2 * i + 1])
                             | (m_relatedFirst[2 * i + 1] != m_relatedFirst[2 * i + 2]) << 1));
    }

    std::vector<QString> m_list; ///< the list the index is of, sharing its strings' buffers
    std::vector<qsizetype> m_listSizes; ///< the same list: each word's size...
    std::vector<QChar> m_listText; ///< ... and all their characters
    bool m_built = false;
    std::vector<char16_t> m_pool;
    KeyIndex<512> m_long;
    KeyIndex<16> m_short;
    Bits15 m_fourCodes{}; ///< the first four codes of the texts, folded (any fourth for a text of three)
    CopyFilterTables m_filter;
    int m_longest = 0;
    std::vector<Entry> m_related;
    std::vector<int> m_relatedFirst; ///< word i read forwards: 2i, backwards: 2i + 1
    std::vector<std::uint8_t> m_hasRelated;
};

/// The fill order as the generator drew it: each row's free cells, then a spare cell
/// whose letter was dropped; groups of four share the vowel rule. The free cells are
/// bitsets, a 64-bit word or more to a row, with the slots before each row counted, and
/// each slot's cell is listed.
class FillOrder {
public:
    /// The cells no word holds, from each row's taken cells.
    void reset(int w, int h, const std::vector<std::uint64_t>& taken, bool useVector)
    {
        m_words = (w + 63) / 64;
        m_free.resize(taken.size());
        m_rowBase.resize(size_t(h + 1));
        int base = 0;
        for (int r = 0; r < h; ++r) {
            m_rowBase[size_t(r)] = base;
            for (int q = 0; q < m_words; ++q) {
                const int bits = std::min(64, w - 64 * q);
                const std::uint64_t all = bits == 64 ? ~std::uint64_t(0) : (std::uint64_t(1) << bits) - 1;
                const size_t k = size_t(r * m_words + q);
                m_free[k] = all & ~taken[k];
                base += bitCount(m_free[k]);
            }
            ++base; // the spare cell after the row
        }
        m_rowBase[size_t(h)] = base;

        // Each slot's cell: -1 for a spare one, and -2 past the end for the last group.
        m_cells.resize(size_t(base + 4 + 16));
        int* cells = m_cells.data();
        if (useVector && m_words == 1) {
            CopyFilterFillOrder(m_free.data(), w, h, cells);
        } else {
            for (int r = 0, n = 0; r < h; ++r) {
                for (int q = 0; q < m_words; ++q)
                    for (std::uint64_t bits = m_free[size_t(r * m_words + q)]; bits; bits &= bits - 1)
                        cells[n++] = r * w + 64 * q + __builtin_ctzll(bits);
                cells[n++] = -1;
            }
        }
        std::fill(cells + base, cells + base + 4, -2);
    }

    /// The order read through plain pointers, which a loop keeps in registers.
    struct View {
        const std::uint64_t* free;
        const int* rowBase;
        const int* cells;
        int words;

        /// The slot of a free cell.
        int slot(int row, int column) const
        {
            const std::uint64_t* bits = free + row * words;
            int slot = rowBase[row];
            for (int q = 0; q < column / 64; ++q)
                slot += bitCount(bits[q]);
            return slot + bitCount(bits[column / 64] & ((std::uint64_t(1) << (column % 64)) - 1));
        }

        /// The cells of the group of four of a slot: -1 for a spare one, -2 past the end.
        std::array<int, 4> group(int slot) const
        {
            const int* first = cells + (slot - slot % 4);
            return {first[0], first[1], first[2], first[3]};
        }
    };
    View view() const { return {m_free.data(), m_rowBase.data(), m_cells.data(), m_words}; }

private:
    int m_words = 1;
    std::vector<std::uint64_t> m_free;
    std::vector<int> m_rowBase; ///< the first slot of each row, and the count at the end
    std::vector<int> m_cells; ///< by slot
};

/// Finds the second copies in a grid. Every run that can start a text is listed once, from
/// a look at the whole grid, or later when one of its first four cells is drawn again; a
/// copy is read letter by letter from the list. The runs that start a placed word's own
/// run are looked at apart, for the texts that word begins or that begin with it.
class CopyFinder {
public:
    /// Readies the finder for a grid; its buffers keep their room from the grid before.
    void reset(Puzzle& p, const std::vector<QString>& words, bool useFilter)
    {
        m_index.use(words);
        m_p = &p;
        m_w = p.width;
        m_h = p.height;
        m_n = m_w * m_h;
        m_split = CellSplit(m_w);
        for (int d = 0; d < 4; ++d)
            m_steps[size_t(d)] = kRowStep[kForward[d]] * m_w + kColumnStep[kForward[d]];
        m_useFilter = useFilter && CopyFilterAvailable();
        m_blocks = (m_n + 63) / 64;
        m_rowWords = (m_w + 63) / 64;

        // The codes, then zeros far enough past the end for every read of a run's packed
        // codes and of the vector look. (Local pointers: a byte store could otherwise change
        // what a vector holds.) Zeros before the codes too, for the look back from a changed cell.
        const size_t front = size_t(3 * (m_w + 1));
        m_codes.resize(front + size_t(m_n + 64 + kPackedCodes * (m_w + 1) + 64));
        std::fill(m_codes.begin(), m_codes.begin() + ptrdiff_t(front), 0);
        m_c = m_codes.data() + front;
        std::uint8_t* codes = m_c;
        const char16_t* cells = reinterpret_cast<const char16_t*>(p.cells.data());
        if (m_useFilter) {
            m_kind = CopyFilterCodes(cells, m_n, codes);
        } else {
            for (int i = 0, n = m_n; i < n; ++i)
                codes[i] = std::uint8_t(code5(cells[i]));
            m_kind = textKind(cells, size_t(m_n));
        }
        std::fill(m_codes.begin() + ptrdiff_t(front) + m_n, m_codes.end(), 0);

        m_taken.assign(size_t(m_h * m_rowWords), 0);
        m_ownStarts.assign(size_t(4 * m_blocks), 0);
        m_listed.assign(size_t(4 * m_blocks), 0);
        // Each line of each direction gets as many places as the longest line has.
        const int places = std::max(m_w, m_h);
        const int placeSteps[4][3] = {{places, 1, 0},
                                      {1, places, 0},
                                      {1 - places, places, (m_h - 1) * places},
                                      {places + 1, places, 0}};
        for (int d = 0; d < 4; ++d)
            m_placeOf[size_t(d)] = {placeSteps[d][0], placeSteps[d][1], placeSteps[d][2]};
        m_lineWords = ((m_w + m_h) * places + 63) / 64 + 1;
        m_lineChanged.assign(size_t(4 * m_lineWords), 0);
        m_ownRuns.clear();
        m_ownLooks.clear();
        m_sharedStarts = false;
        m_candidates.clear();

        // Cells the words hold: as the generator left them, or from the placements.
        const int w = m_w;
        const size_t count = std::min(words.size(), p.placements.size());
        if (p.freeRows.size() == size_t(m_h) && m_rowWords == 1) {
            const std::uint64_t row = w == 64 ? ~std::uint64_t(0) : (std::uint64_t(1) << w) - 1;
            for (int r = 0; r < m_h; ++r)
                m_taken[size_t(r)] = row & ~p.freeRows[size_t(r)];
        } else {
            markTaken(p, words, count);
        }
        // Each word's own run, from its upper end. (Locals: a store to a bitset could otherwise
        // change what a member holds.)
        const WordPlacement* placements = p.placements.data();
        std::uint64_t* ownStarts = m_ownStarts.data();
        const int blocks = m_blocks;
        const std::uint8_t* related = m_index.relatedBits();
        bool shared = false;
        for (size_t i = 0; i < count; ++i) {
            const WordPlacement& at = placements[i];
            const int length = int(words[i].size());
            if (!at.placed || length < 2)
                continue;
            const ForwardReading& f = kForwardReading[size_t(at.direction & 7)];
            const int start =
                (at.row + (length - 1) * f.rowToStart) * w + at.column + (length - 1) * f.columnToStart;
            std::uint64_t& starts = ownStarts[size_t(f.d * blocks + (start >> 6))];
            const std::uint64_t bit = std::uint64_t(1) << (start & 63);
            shared |= (starts & bit) != 0;
            starts |= bit;
            // A word listed twice, or read backwards as a palindrome, is not a copy of itself.
            if (related[i] >> f.backwards & 1u)
                m_ownLooks.push_back({start, f.d, length, int(i), f.backwards});
        }
        m_sharedStarts = shared;
        // Of the own runs from one cell in one direction the longest (the last listed of
        // equals) stands for them all. Runs that share a start are rare: only then are
        // all of them kept.
        if (m_sharedStarts) {
            for (size_t i = 0; i < words.size() && i < p.placements.size(); ++i) {
                const OwnRun run = ownRunOf(p.placements[i], int(words[i].size()), int(i));
                if (run.length > 1)
                    m_ownRuns.push_back(run);
            }
            const auto outdone = [&](const OwnRun& run) {
                return std::any_of(m_ownRuns.begin(), m_ownRuns.end(), [&](const OwnRun& other) {
                    return other.start == run.start && other.d == run.d
                        && (other.length > run.length
                            || (other.length == run.length && other.word > run.word));
                });
            };
            m_ownLooks.erase(std::remove_if(m_ownLooks.begin(), m_ownLooks.end(), outdone), m_ownLooks.end());
        }
    }

    bool empty() const { return m_index.empty(); }
    /// Whether the vector steps run.
    bool quick() const { return m_useFilter; }
    const std::vector<std::uint64_t>& takenRows() const { return m_taken; }
    bool taken(int row, int column) const
    {
        return (m_taken[size_t(row * m_rowWords + column / 64)] >> (column % 64)) & 1u;
    }

    /// The grid's codes, which a cell drawn again must keep in step.
    std::uint8_t* codes() { return m_c; }

    /// Every copy in the grid: its fill cells go to redraw (a bitset of cells), and one of
    /// words' letters alone is counted. Returns whether there is a cell to draw again.
    bool findAll(std::vector<std::uint64_t>& redraw, int& unrepairable)
    {
        m_positions.resize(size_t(m_n + 16));
        const CopyFilterTables& tables = m_index.filter();
        for (int d = 0; d < 4; ++d) {
            const int step = this->step(d);
            const std::uint8_t* c = m_c;
            const std::uint64_t* skip = m_ownStarts.data() + d * m_blocks;
            if (!m_index.longs().empty()) {
                const size_t runs = m_useFilter
                    ? CopyFilterRuns(tables, m_index.filterKeys(), c, m_n, step, skip, m_positions.data())
                    : allRuns(step, skip);
                for (size_t k = 0; k < runs; ++k)
                    list(m_positions[k], d);
            }
            if (!m_index.shorts().empty())
                for (int i = 0; i < m_n; ++i)
                    if (!bitAt(skip, i) && !bitAt(m_listed.data() + d * m_blocks, i)
                        && m_index.shorts().has(c[i] << 5 | c[i + step]))
                        list(i, d);
        }
        return read(0, redraw, &unrepairable);
    }

    /// The copies after the changed cells were drawn again: their fill cells go to redraw.
    /// Returns whether there is a cell to draw again.
    bool findThrough(const int* changed, size_t count, std::vector<std::uint64_t>& redraw)
    {
        // A run not listed yet may start a text now only if one of its first four cells changed:
        // the four runs that start up to three cells back from a changed cell are looked at.
        const size_t before = m_candidates.size();
        for (size_t k = 0; k < count; ++k)
            markChanged(changed[k]);
        // The vector look knows no text of two characters.
        if (m_useFilter && m_index.shorts().empty()) {
            m_positions.resize(std::max(m_positions.size(), 16 * count + 16));
            const size_t passed = CopyFilterAround(m_index.filter(), m_index.filterKeys(), m_c, changed,
                                                   int(count), m_steps.data(), m_positions.data());
            for (size_t k = 0; k < passed; ++k) {
                const int lane = m_positions[k];
                listNear(changed[size_t(lane >> 4)], lane >> 2 & 3, lane & 3);
            }
        } else {
            for (size_t k = 0; k < count; ++k)
                for (int d = 0; d < 4; ++d)
                    for (int j = 0; j < 4; ++j)
                        if (mayStart(changed[k] - j * step(d), d))
                            listNear(changed[k], d, j);
        }
        const bool any = read(before, redraw, nullptr);
        std::fill(m_lineChanged.begin(), m_lineChanged.end(), 0);
        return any;
    }

private:
    struct OwnRun {
        int start, d, length, word, backwards;
    };
    /// A run that may start a text.
    struct Candidate {
        int start, d, room;
        int place; ///< of its first cell on its line
        /// The entries under its keys when its first three codes made key (none yet: above 2^15).
        unsigned key = ~0u;
        const Entry *longFrom = nullptr, *longTo = nullptr, *shortFrom = nullptr, *shortTo = nullptr;
    };

    int step(int d) const { return m_steps[size_t(d)]; }

    /// A placed word's run, read from its upper end in the forward direction; of length 0
    /// for a word not placed.
    /// The cells the placed words hold, into m_taken, when the generator did not leave them.
    void markTaken(const Puzzle& p, const std::vector<QString>& words, size_t count)
    {
        std::uint64_t* taken = m_taken.data();
        const int w = m_w, rowWords = m_rowWords;
        // Rows of one 64-bit word (the game's sizes) mark their cells in bytes first: plain
        // stores, not a chain of changes to one row's bits.
        const bool oneWord = rowWords == 1;
        if (oneWord)
            m_marks.assign(size_t(m_n + 8), 0);
        std::uint8_t* marks = m_marks.data();
        for (size_t i = 0; i < count; ++i) {
            const OwnRun run = ownRunOf(p.placements[i], int(words[i].size()), int(i));
            if (oneWord) {
                for (int k = 0; k < run.length; ++k)
                    marks[run.start + k * step(run.d)] = 1;
            } else {
                const int dr = kRowStep[kForward[run.d]], dc = kColumnStep[kForward[run.d]];
                const int row = m_split.row(run.start), column = run.start - row * w;
                for (int k = 0, r = row, c = column; k < run.length; ++k, r += dr, c += dc)
                    taken[r * rowWords + c / 64] |= std::uint64_t(1) << (c % 64);
            }
        }
        if (oneWord)
            for (int r = 0; r < m_h; ++r) {
                // Eight bytes of 0 or 1 to eight bits at a time (the spare bytes past a row's
                // end belong to the next row and are cut off).
                std::uint64_t bits = 0;
                for (int c = 0; c < w; c += 8) {
                    std::uint64_t eight;
                    std::memcpy(&eight, marks + r * w + c, 8);
                    bits |= ((eight * 0x0102040810204080u) >> 56) << c;
                }
                taken[r] = w == 64 ? bits : bits & ((std::uint64_t(1) << w) - 1);
            }
    }

    OwnRun ownRunOf(const WordPlacement& at, int length, int word) const
    {
        if (!at.placed || length == 0)
            return {0, 0, 0, word, 0};
        const ForwardReading& f = kForwardReading[size_t(at.direction & 7)];
        const int row = at.row + (length - 1) * f.rowToStart,
                  column = at.column + (length - 1) * f.columnToStart;
        return {row * m_w + column, f.d, length, word, f.backwards};
    }

    /// The cells from a start to the grid's edge in direction d.
    /// The cells behind a cell in direction d, to the grid's edge.
    int behind(int row, int column, int d) const
    {
        const int dc = kColumnStep[kForward[d]];
        const int across = dc > 0 ? column : dc < 0 ? m_w - 1 - column : INT_MAX;
        return std::min(across, kRowStep[kForward[d]] > 0 ? row : INT_MAX);
    }

    int room(int start, int d) const
    {
        const int row = m_split.row(start), column = start - row * m_w;
        const int dc = kColumnStep[kForward[d]];
        const int across = dc > 0 ? m_w - column : dc < 0 ? column + 1 : INT_MAX;
        return std::min(across, kRowStep[kForward[d]] > 0 ? m_h - row : INT_MAX);
    }

    size_t allRuns(int step, const std::uint64_t* skip)
    {
        const std::uint8_t* c = m_c;
        size_t found = 0;
        for (int i = 0; i < m_n; ++i) {
            m_positions[found] = i;
            found += m_index.mayStartLong(c[i] << 10 | c[i + step] << 5 | c[i + 2 * step], c[i + 3 * step])
                & !bitAt(skip, i);
        }
        return found;
    }

    bool mayStart(int start, int d) const
    {
        const std::uint8_t* c = m_c + start;
        const int s = step(d);
        return m_index.mayStartLong(c[0] << 10 | c[s] << 5 | c[2 * s], c[3 * s])
            | m_index.shorts().has(c[0] << 5 | c[s]);
    }

    /// Lists the run that starts j cells before a cell in direction d, if it starts in the
    /// grid and is neither listed nor own.
    void listNear(int cell, int d, int j)
    {
        const int row = m_split.row(cell), column = cell - row * m_w;
        const int start = cell - j * step(d);
        if (j <= behind(row, column, d) && !bitAt(m_listed.data() + d * m_blocks, start)
            && !bitAt(m_ownStarts.data() + d * m_blocks, start))
            list(start, d);
    }

    Candidate candidateAt(int start, int d) const
    {
        const int row = m_split.row(start), column = start - row * m_w;
        Candidate run;
        run.start = start;
        run.d = d;
        run.room = room(start, d);
        run.place = place(row, column, d);
        return run;
    }

    void list(int start, int d)
    {
        setBitAt(m_listed.data() + d * m_blocks, start);
        m_candidates.push_back(candidateAt(start, d));
    }

    /// A cell's place on its line in direction d, as a row and column make it.
    int place(int row, int column, int d) const
    {
        const PlaceOf& of = m_placeOf[size_t(d)];
        return of.perRow * row + of.perColumn * column + of.first;
    }

    /// Marks a cell drawn again on its line in each direction.
    void markChanged(int cell)
    {
        const int row = m_split.row(cell), column = cell - row * m_w;
        for (int d = 0; d < 4; ++d) {
            const int at = place(row, column, d);
            m_lineChanged[size_t(d * m_lineWords + (at >> 6))] |= std::uint64_t(1) << (at & 63);
        }
    }

    /// Whether a changed cell lies on the run, as far as any text could reach: a range of
    /// places on its line.
    bool touched(const Candidate& run) const
    {
        const int reach = std::min(run.room, m_index.longest());
        const std::uint64_t* bits = m_lineChanged.data() + run.d * m_lineWords;
        for (int from = run.place, left = reach; left > 0; from += 64, left -= 64) {
            // Up to 64 places from a word and the one after it (a spare word ends the bits).
            const int shift = from & 63;
            const std::uint64_t low = bits[from >> 6] >> shift;
            const std::uint64_t high = shift ? bits[(from >> 6) + 1] << (64 - shift) : 0;
            const std::uint64_t mask = left >= 64 ? ~std::uint64_t(0) : (std::uint64_t(1) << left) - 1;
            if ((low | high) & mask)
                return true;
        }
        return false;
    }

    /// The texts that read now: on the runs listed from fresh on, and on those listed before
    /// and the own runs that a changed cell touches (all of them when counting).
    bool read(size_t fresh, std::vector<std::uint64_t>& redraw, int* unrepairable)
    {
        bool any = false;
        for (size_t k = 0; k < m_candidates.size(); ++k) {
            Candidate& run = m_candidates[k];
            if (k < fresh && !unrepairable && !touched(run))
                continue;
            // The keys as the codes are now: the run's first cells may have been drawn again.
            const std::uint64_t codes = packedCodes(run.start, step(run.d));
            const unsigned key3 = unsigned(codes >> (5 * (kPackedCodes - 3)));
            if (key3 != run.key) {
                run.key = key3;
                run.longFrom = run.longTo = run.shortFrom = run.shortTo = nullptr;
                if (m_index.longs().has(key3))
                    std::tie(run.longFrom, run.longTo) = m_index.longs().group(key3);
                if (m_index.shorts().has(key3 >> 5))
                    std::tie(run.shortFrom, run.shortTo) = m_index.shorts().group(key3 >> 5);
            }
            any |= readAny(run.start, run.d, run.room, codes, run.longFrom, run.longTo, redraw, unrepairable);
            if (run.shortFrom)
                any |= readAny(run.start, run.d, run.room, codes, run.shortFrom, run.shortTo, redraw,
                               unrepairable);
        }
        for (const OwnRun& own : m_ownLooks) {
            const Candidate run = candidateAt(own.start, own.d);
            if (!unrepairable && !touched(run))
                continue;
            const auto related = m_index.related(size_t(own.word), own.backwards);
            any |= readAny(run.start, run.d, run.room, packedCodes(run.start, step(run.d)), related.first,
                           related.second, redraw, unrepairable, true);
        }
        return any;
    }

    /// The codes of the first kPackedCodes cells from start, step apart (those past the
    /// grid's edge are read too: an entry longer than the room is never matched).
    std::uint64_t packedCodes(int start, int step) const
    {
        // Four threes side by side, not one chain of twelve shifts.
        static_assert(kPackedCodes == 12);
        const std::uint8_t* c = m_c + start;
        const auto three = [&](int k) {
            return std::uint64_t(c[k * step]) << 10 | std::uint64_t(c[(k + 1) * step]) << 5
                | c[(k + 2) * step];
        };
        return three(0) << 45 | three(3) << 30 | three(6) << 15 | three(9);
    }

    /// The entries that read from start in direction d, whose packed codes are codes: their
    /// fill cells go to redraw, and, when counted, one of words' letters alone. Returns
    /// whether a cell went.
    // Inline where it is called: a call costs as much as a short read.
    [[gnu::always_inline]] bool readAny(int start, int d, int room, std::uint64_t codes, const Entry* from,
                                        const Entry* to, std::vector<std::uint64_t>& redraw,
                                        int* unrepairable, bool atOwnStart = false) const
    {
        const int step = this->step(d);
        const int dr = kRowStep[kForward[d]], dc = kColumnStep[kForward[d]];
        const int row = m_split.row(start), column = start - row * m_w;
        bool any = false;
        for (const Entry* e = from; e != to; ++e) {
            if ((e->length > room) | (((codes ^ e->codes) & e->mask) != 0))
                continue;
            // The codes say it all for a text of the grid's one kind that they hold whole.
            if ((e->length > kPackedCodes || !(e->kind & m_kind)) && !lettersRead(start, step, *e))
                continue;
            if (atOwnStart && isOwn(start, d, e->length))
                continue;
            // Whether a cell is a word's is random: no branch on it.
            std::uint64_t* bits = redraw.data();
            bool fill = false;
            for (int k = 0; k < e->length; ++k) {
                const int cell = start + k * step;
                const bool free = !taken(row + k * dr, column + k * dc);
                bits[cell >> 6] |= std::uint64_t(free) << (cell & 63);
                fill |= free;
            }
            any |= fill;
            if (unrepairable)
                *unrepairable += !fill;
        }
        return any;
    }

    /// Whether an entry reads from start, letter by letter.
    bool lettersRead(int start, int step, const Entry& e) const
    {
        const QChar* cells = m_p->cells.data() + start;
        const char16_t* letters = m_index.letters(e);
        int k = 0;
        while (k < e.length && cells[k * step].unicode() == letters[k])
            ++k;
        return k == e.length;
    }

    /// Whether another own run starts where an own run starts (its own length is never asked).
    bool isOwn(int start, int d, int length) const
    {
        if (!m_sharedStarts)
            return false;
        return std::any_of(m_ownRuns.begin(), m_ownRuns.end(), [&](const OwnRun& run) {
            return run.start == start && run.d == d && run.length == length;
        });
    }

    WordIndex m_index;
    Puzzle* m_p = nullptr;
    int m_w = 0, m_h = 0, m_n = 0, m_blocks = 0, m_rowWords = 0;
    CellSplit m_split{1};
    bool m_useFilter = true;
    std::vector<std::uint8_t> m_codes;
    std::uint8_t* m_c = nullptr; ///< the first cell's code in m_codes
    unsigned m_kind = 0; ///< the characters' kind, as an entry's
    std::vector<std::uint64_t> m_taken; ///< by row, the cells the words hold
    std::vector<std::uint8_t> m_marks; ///< the same cells as bytes, while they are marked
    std::vector<std::uint64_t> m_ownStarts; ///< per direction, the cells an own run starts from
    std::vector<std::uint64_t> m_listed; ///< per direction, the runs listed
    /// Where a cell lies on its line in a direction: perRow * row + perColumn * column + first.
    struct PlaceOf {
        int perRow, perColumn, first;
    };
    std::array<PlaceOf, 4> m_placeOf{};
    int m_lineWords = 0; ///< the 64-bit words of one direction's places
    std::vector<std::uint64_t> m_lineChanged; ///< per direction, the places of the cells drawn again
    std::array<int, 4> m_steps{}; ///< from a cell to the next in each forward direction
    std::vector<OwnRun> m_ownRuns; ///< every word's, only when two share a start
    bool m_sharedStarts = false; ///< two own runs start from one cell in one direction
    std::vector<OwnRun> m_ownLooks; ///< the own runs that stand for their cell and may start another text
    std::vector<Candidate> m_candidates;
    std::vector<int> m_positions;
};

struct Workspace {
    CopyFinder finder;
    FillOrder order;
    std::vector<std::uint64_t> redraw;
    std::vector<int> changed;
};

} // namespace

CopyRepair RepairSecondCopies(Puzzle& p, const std::vector<QString>& words, bool numbers,
                              RandomSource& random)
{
    return RepairSecondCopies(p, words, numbers, random, RepairTuning());
}

CopyRepair RepairSecondCopies(Puzzle& p, const std::vector<QString>& words, bool numbers,
                              RandomSource& source, const RepairTuning& tuning)
{
    // A local copy keeps the generator's state in registers.
    RandomSource random = source;
    struct Keep {
        RandomSource& source;
        const RandomSource& random;
        ~Keep() { source = random; }
    } keep{source, random};
    CopyRepair result;
    const int w = p.width, h = p.height;
    if (w < 1 || h < 1)
        return result;

    // Kept from call to call, so that a repair allocates nothing once grids stop growing.
    thread_local Workspace work;
    CopyFinder& finder = work.finder;
    finder.reset(p, words, tuning.quickLook);
    if (finder.empty())
        return result;

    std::vector<std::uint64_t>& redraw = work.redraw;
    std::vector<int>& changed = work.changed;
    redraw.assign(size_t((w * h + 63) / 64), 0);
    if (!finder.findAll(redraw, result.unrepairable))
        return result;

    FillOrder& order = work.order;
    order.reset(w, h, finder.takenRows(), finder.quick());
    // (Locals: a character's store could otherwise change what a vector holds.)
    const FillOrder::View fill = order.view();
    const CellSplit split(w);
    QChar* const letters = p.cells.data();
    std::uint8_t* const codes = finder.codes();
    const auto set = [letters, codes](int cell, QChar c) {
        letters[cell] = c;
        codes[cell] = std::uint8_t(code5(c.unicode()));
    };
    // One draw whichever is due, so no branch waits on it.
    const auto draw = [&](bool vowel) {
        if (numbers)
            return QChar(char16_t(u'0' + DrawBelow(random, 10)));
        const int x = DrawBelow(random, vowel ? 6 : 26);
        return QChar(vowel ? kVowels[x] : char16_t(u'A' + x));
    };
    // The fourth of a group is a vowel when the three before it are known and hold none.
    // (Letters are random: the tests go without a branch.)
    const auto threeWithoutVowel = [&](const std::array<int, 4>& group) {
        bool none = true;
        for (int k = 0; k < 3; ++k) {
            const int cell = group[size_t(k)];
            none &= (cell >= 0) & !isVowel(letters[std::max(cell, 0)]);
        }
        return none;
    };

    // A copy that no redrawn cell touches was there before and held no fill letter,
    // so after the first look only the runs through the cells drawn again are read.
    std::uint64_t* const due = redraw.data();
    const size_t dueWords = redraw.size();
    changed.resize(size_t(w * h)); // each cell at most once a pass
    int* const cells = changed.data();
    size_t count = 0;
    for (int pass = 0; pass < kMaxPasses; ++pass) {
        if (pass > 0 && !finder.findThrough(cells, count, redraw))
            break;
        // The cells in order, each once (a fourth made a vowel goes last, unless it is
        // still to come).
        count = 0;
        for (size_t b = 0; b < dueWords; ++b) {
            for (std::uint64_t left = due[b]; left; left &= left - 1) {
                const int cell = int(64 * b) + __builtin_ctzll(left);
                cells[count++] = cell;
                if (numbers) {
                    set(cell, draw(false));
                    continue;
                }
                const int row = split.row(cell);
                const int slot = fill.slot(row, cell - row * w);
                const std::array<int, 4> group = fill.group(slot);
                set(cell, draw(slot % 4 == 3 && threeWithoutVowel(group)));
                if (group[3] == -2 || !threeWithoutVowel(group))
                    continue;
                const int fourth = group[3];
                if (fourth >= 0 && !isVowel(letters[fourth])) {
                    set(fourth, draw(true));
                    // A fourth still to come is drawn once more then, and counted then too.
                    if (bitAt(due, fourth))
                        ++result.redrawn;
                    else
                        cells[count++] = fourth;
                }
            }
            due[b] = 0;
        }
        result.redrawn += int(count);
    }
    qCDebug(lcGenerator) << "second copies:" << result.redrawn << "cells drawn again," << result.unrepairable
                         << "copies of words' letters alone";
    return result;
}
