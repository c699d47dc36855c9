// SPDX-License-Identifier: GPL-3.0-or-later
#include "puzzle/PuzzleCode.h"

#include "platform/Logging.h"
#include "puzzle/GridLimits.h"

#include <QByteArray>
#include <QStringList>
#include <QtEndian>
#include <algorithm>

namespace {

// Turns a puzzle recipe into one line of base-32 text and back, and rebuilds or hashes the grid it
// describes. Encoding writes the fixed fields, the category and then either a list hash or the
// compressed words, appends a CRC-32 of those bytes and converts the result to text. Decoding
// undoes these steps in reverse and tests the checksum before it looks at a field. No shared table
// describes the layout, so the writes and the reads must stay in the same order.
constexpr char kAlphabet[] = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
// Longest word list a code may unpack to: far beyond any category, far below harm.
constexpr qsizetype kMaxUnpacked = 4 * 1024 * 1024;

// These bits are stored in codes, so a changed value would make existing codes read differently. A
// custom list with numbers gives 1 + 2 = 3.
enum Flags : quint8 { kCustomWords = 1, kNumbers = 2, kDefinitions = 4, kNoSecondCopies = 8 };
/// The flags each format knows.
constexpr quint8 kFormatFlags[kPuzzleCodeFormat + 1] = {0, 7, 15};

// CRC-32 one bit at a time, low bit first. Subtracting the low bit from 0 gives a mask of all ones
// or all zeros, so the polynomial is applied only when the bit shifted out was 1. Empty input
// gives 0.
quint32 crc32(const QByteArray& bytes)
{
    quint32 crc = 0xFFFFFFFFu;
    for (const char c : bytes) {
        crc ^= quint8(c);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// Collects bytes in a bit buffer and emits five bits at a time from the top; stale higher bits are
// masked off by the & 31. The byte 0xFF gives 31 (Z), and its last three bits, padded with two
// zeros, give 28 (W): "ZW".
QString toBase32(const QByteArray& bytes)
{
    QString out;
    out.reserve(bytes.size() * 8 / 5 + 2);
    quint32 buffer = 0;
    int bits = 0;
    for (const char c : bytes) {
        buffer = (buffer << 8) | quint8(c);
        bits += 8;
        while (bits >= 5) {
            bits -= 5;
            out.append(QLatin1Char(kAlphabet[(buffer >> bits) & 31]));
        }
    }
    if (bits > 0)
        out.append(QLatin1Char(kAlphabet[(buffer << (5 - bits)) & 31]));
    return out;
}

int digitOf(QChar ch)
{
    const char16_t c = QChar::toUpper(ch.unicode());
    if (c == u'O')
        return 0;
    if (c == u'I' || c == u'L')
        return 1;
    for (int i = 0; i < 32; ++i)
        if (c == char16_t(kAlphabet[i]))
            return i;
    return -1;
}

// For "ZW" the buffer holds 31 * 32 + 28 = 1020 in ten bits: the top eight are 0xFF and the two
// left over are zero, as the padding must be.
std::optional<QByteArray> fromBase32(const QString& text)
{
    QByteArray out;
    quint32 buffer = 0;
    int bits = 0;
    for (const QChar ch : text) {
        if (ch.isSpace() || ch == u'-')
            continue;
        const int d = digitOf(ch);
        if (d < 0)
            return std::nullopt;
        buffer = (buffer << 5) | quint32(d);
        bits += 5;
        if (bits >= 8) {
            bits -= 8;
            out.append(char((buffer >> bits) & 0xFF));
        }
    }
    // Only the zero bits that fill the last letter may be left over.
    if (bits >= 5 || (buffer & ((1u << bits) - 1)) != 0)
        return std::nullopt;
    return out;
}

// The length goes in front as a single byte, hence the limit of 255, which counts UTF-8 bytes and
// not characters.
void putText(QByteArray& out, const QString& text)
{
    const QByteArray utf8 = text.toUtf8().left(255);
    out.append(char(quint8(utf8.size())));
    out.append(utf8);
}

/// Reads the payload from the front, refusing to run past its end.
struct Reader {
    // Only a reference, so the array must outlive the reader.
    const QByteArray& bytes;
    qsizetype at = 0;
    // Once false it stays false. Reads past the end yield zeros or empty data, so a caller can
    // read a run of fields and test this once afterwards.
    bool ok = true;

    quint8 byte()
    {
        if (at >= bytes.size()) {
            ok = false;
            return 0;
        }
        return quint8(bytes[at++]);
    }
    // Lowest byte first, matching putU32: the bytes 1, 2, 0, 0 give 1 + 2 * 256 = 513.
    quint32 u32()
    {
        quint32 v = 0;
        for (int i = 0; i < 4; ++i)
            v |= quint32(byte()) << (8 * i);
        return v;
    }
    quint64 u64()
    {
        quint64 v = 0;
        for (int i = 0; i < 8; ++i)
            v |= quint64(byte()) << (8 * i);
        return v;
    }
    QByteArray take(qsizetype n)
    {
        if (n < 0 || at + n > bytes.size()) {
            ok = false;
            return {};
        }
        const QByteArray part = bytes.mid(at, n);
        at += n;
        return part;
    }
    QString text() { return QString::fromUtf8(take(byte())); }
};

void putU32(QByteArray& out, quint32 v)
{
    for (int i = 0; i < 4; ++i)
        out.append(char((v >> (8 * i)) & 0xFF));
}

void putU64(QByteArray& out, quint64 v)
{
    for (int i = 0; i < 8; ++i)
        out.append(char((v >> (8 * i)) & 0xFF));
}

// Joins word and definition with 0x1F and rows with 0x1E, leaving out the table's last row, which
// unpackWords adds again.
QByteArray packWords(const WordTable& words)
{
    QStringList lines;
    for (qsizetype i = 0; i + 1 < words.size(); ++i)
        lines.append(words[i].value(1) + QChar(0x1F) + words[i].value(2));
    return qCompress(lines.join(QChar(0x1E)).toUtf8(), 9);
}

std::optional<WordTable> unpackWords(const QByteArray& packed)
{
    // qCompress puts the unpacked size in front; refuse a size no list has.
    if (packed.size() < 4 || qFromBigEndian<quint32>(packed.constData()) > quint32(kMaxUnpacked))
        return std::nullopt;
    // An empty result covers both data that fails to decompress and a list without any text; both
    // are refused.
    const QByteArray raw = qUncompress(packed);
    if (raw.isEmpty())
        return std::nullopt;
    const QStringList lines = QString::fromUtf8(raw).split(QChar(0x1E));
    // One row more than there are lines, for the empty last row of the layout.
    WordTable table = makeWordTable(lines.size() + 1, 3);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const qsizetype cut = lines[i].indexOf(QChar(0x1F));
        if (cut < 0)
            return std::nullopt;
        table[i][1] = lines[i].left(cut);
        table[i][2] = lines[i].mid(cut + 1);
    }
    return table;
}

bool sizeFits(qint32 side) { return side >= kMinGridSize && side <= kMaxGridSize; }

} // namespace

QString EncodePuzzleCode(const PuzzleRecipe& r)
{
    QByteArray out;
    // The oldest format that holds it, so that older versions still read most codes.
    out.append(char(r.noSecondCopies ? 2 : 1));
    out.append(char(quint8(r.generatorVersion)));
    quint8 flags = 0;
    if (r.source == PuzzleRecipe::Source::Words)
        flags |= kCustomWords;
    if (r.numbers)
        flags |= kNumbers;
    if (r.mode != 0)
        flags |= kDefinitions;
    if (r.noSecondCopies)
        flags |= kNoSecondCopies;
    out.append(char(flags));
    out.append(char(quint8(r.width)));
    out.append(char(quint8(r.height)));
    quint8 directions = 0;
    for (int d = 0; d < 8; ++d)
        if (r.directions[size_t(d)])
            directions |= quint8(1u << d);
    out.append(char(directions));
    for (const std::uint64_t word : r.state)
        putU64(out, word);
    putText(out, r.category);
    if (r.source == PuzzleRecipe::Source::Shipped) {
        out.append(char(quint8(r.library)));
        putU32(out, r.listHash);
    } else {
        const QByteArray packed = packWords(r.words);
        putU32(out, quint32(packed.size()));
        out.append(packed);
    }
    // The checksum is computed before putU32 appends to the array, so it covers everything but
    // itself.
    putU32(out, crc32(out));
    return toBase32(out);
}

// On failure the recipe may be partly filled, so look at the problem before using it.
DecodedCode DecodePuzzleCode(const QString& code)
{
    DecodedCode result;
    result.problem = CodeProblem::Damaged;
    const std::optional<QByteArray> bytes = fromBase32(code);
    // Format, version, flags, size, directions, state, a name length and the checksum at least.
    if (!bytes || bytes->size() < 6 + 32 + 1 + 4) {
        qCDebug(lcGenerator) << "puzzle code refused: not a code";
        return result;
    }
    const QByteArray payload = bytes->left(bytes->size() - 4);
    // The size test above guarantees that these last four bytes exist.
    Reader tail{*bytes, bytes->size() - 4};
    if (tail.u32() != crc32(payload)) {
        // Every format, this one and later ones, ends in the checksum of the rest.
        qCDebug(lcGenerator) << "puzzle code refused: checksum";
        return result;
    }
    Reader in{payload};
    const int format = in.byte();
    PuzzleRecipe& r = result.recipe;
    r.generatorVersion = in.byte();
    // Tested after the checksum, so a mistyped code is called damaged and not newer. It also keeps
    // the format within kFormatFlags, which is indexed further down.
    if (format > kPuzzleCodeFormat || r.generatorVersion > kGeneratorVersion) {
        result.problem = CodeProblem::Newer;
        return result;
    }
    if (format < 1 || r.generatorVersion < 1)
        return result;
    const quint8 flags = in.byte();
    r.source = (flags & kCustomWords) ? PuzzleRecipe::Source::Words : PuzzleRecipe::Source::Shipped;
    r.numbers = flags & kNumbers;
    r.mode = (flags & kDefinitions) ? 1 : 0;
    r.noSecondCopies = flags & kNoSecondCopies;
    r.width = in.byte();
    r.height = in.byte();
    const quint8 directions = in.byte();
    for (int d = 0; d < 8; ++d)
        r.directions[size_t(d)] = directions & (1u << d);
    for (std::uint64_t& word : r.state)
        word = in.u64();
    r.category = in.text();
    if (r.source == PuzzleRecipe::Source::Shipped) {
        r.library = in.byte();
        r.listHash = in.u32();
    } else {
        const std::optional<WordTable> words = unpackWords(in.take(in.u32()));
        if (!words)
            return result;
        r.words = *words;
    }
    // The fields were read unchecked; the test below refuses short reads, leftover bytes, flags
    // unknown to the format and values out of range together.
    const bool stateSet = std::any_of(r.state.begin(), r.state.end(), [](std::uint64_t w) { return w != 0; });
    if (!in.ok || in.at != payload.size() || (flags & ~kFormatFlags[format]) || !sizeFits(r.width)
        || !sizeFits(r.height) || !stateSet || r.library > 1)
        return result;
    result.problem = CodeProblem::None;
    return result;
}

Puzzle BuildPuzzle(const PuzzleRecipe& recipe)
{
    RandomSource random(0);
    // Replaces the state seeded with 0 above. GeneratePuzzle then advances the same source, and
    // RepairSecondCopies must continue from there, so the order of these calls decides the grid.
    random.setState(recipe.state);
    const std::vector<QString> words = WordsOfTable(recipe.words);
    Puzzle puzzle =
        GeneratePuzzle(words, recipe.width, recipe.height, recipe.numbers, recipe.directions, random);
    if (recipe.noSecondCopies)
        RepairSecondCopies(puzzle, words, recipe.numbers, random);
    return puzzle;
}

quint32 WordListHash(const WordTable& words)
{
    QStringList lines;
    for (qsizetype i = 0; i + 1 < words.size(); ++i)
        lines.append(words[i].value(1) + QChar(0x1F) + words[i].value(2));
    // Sorting makes the row order irrelevant, while repeated rows still count. The 0x1E added to
    // each line keeps the row boundaries in the hash.
    lines.sort(Qt::CaseSensitive);
    quint32 h = 2166136261u;
    for (const QString& line : lines) {
        for (const char c : line.toUtf8() + '\x1E') {
            h ^= quint8(c);
            h *= 16777619u;
        }
    }
    return h;
}

// Mixes in a whole value per step, not single bytes. Width and height go first, so the same twelve
// letters as 3 x 4 or 4 x 3 feed different values.
quint64 GridHash(const Puzzle& puzzle)
{
    quint64 h = 14695981039346656037ull;
    const auto mix = [&h](quint32 v) {
        h ^= v;
        h *= 1099511628211ull;
    };
    mix(quint32(puzzle.width));
    mix(quint32(puzzle.height));
    for (const QChar c : puzzle.cells)
        mix(c.unicode());
    return h;
}
