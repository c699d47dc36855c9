// SPDX-License-Identifier: GPL-3.0-or-later
#include "puzzle/PuzzleGenerator_p.h"
#include "settings/DirectionSettings.h"
#include "settings/SettingsStore.h"
#include "support/LiteralGenerator.h"
#include "support/TestEnv.h"

#include <QtTest>

#include <cmath>
#include <map>
#include <set>

// Holds the word grid generator to its placement and fill rules and compares it with a literal
// reference. Most placement tests run once for several kinds: generate picks the path, and
// checkPlacedWords reads each placed word back out of the grid. Different paths may draw different
// grids from one seed, so sameOutcomesAsLiteral compares frequencies over thousands of seeds,
// using outcomeKey, twoSampleChiSquare and chiSquareLimit. The fill, the cell split and the wide
// multiplication are also tested on their own. The metatype lets test tables hold a DirectionSet
// in a column.
Q_DECLARE_METATYPE(DirectionSet)

namespace {

// The ways to run the generator: its default, each of its paths forced, and the
// literal reference. All must give the same outcomes.
enum Kind { Fast, Settle, Direct, Scan, Literal };
// Indexed by Kind, so the names must stay in the order of the enum.
const char* const kKindNames[] = {"fast", "settle", "direct", "scan", "literal"};

const DirectionSet kAll{true, true, true, true, true, true, true, true};

DirectionSet only(std::initializer_list<Direction> dirs)
{
    // The empty braces set all entries to false, so only the directions listed in dirs end up
    // allowed.
    DirectionSet s{};
    for (Direction d : dirs)
        s[size_t(d)] = true;
    return s;
}

// The kind arrives as a plain int from a test column. Settle, Direct and Scan call the same
// GeneratePuzzle and differ only in the braced values at the end, while Literal is a separate
// implementation. Fast has no case of its own and takes the default, as would an unknown number.
Puzzle generate(int kind, const std::vector<QString>& words, int w, int h, bool numbers,
                const DirectionSet& allowed, RandomSource& random)
{
    switch (kind) {
    case Settle:
        return GeneratePuzzle(words, w, h, numbers, allowed, random, {0, 0, true});
    case Direct:
        // The LL suffix is needed: shifting a 32-bit int by 40 is undefined.
        return GeneratePuzzle(words, w, h, numbers, allowed, random, {1LL << 40, 1LL << 40, true});
    case Scan:
        return GeneratePuzzle(words, w, h, numbers, allowed, random, {4, 1, false});
    case Literal:
        return GeneratePuzzleLiteral(words, w, h, numbers, allowed, random);
    default:
        return GeneratePuzzle(words, w, h, numbers, allowed, random);
    }
}

void addKindRows()
{
    QTest::addColumn<int>("kind");
    // Runs over the enum from its first to its last value, so a new kind belongs before Literal
    // and needs its name at the same index in kKindNames.
    for (int k = Fast; k <= Literal; ++k)
        QTest::newRow(kKindNames[k]) << k;
}

/// The cells a placed word covers, as indexes row * width + column.
std::vector<int> cellsOf(const Puzzle& p, const WordPlacement& at, qsizetype len)
{
    std::vector<int> cells;
    // In a grid 5 wide, a word of three letters from row 1, column 2 with row step 1 and column
    // step 0 covers cells 7, 12 and 17. Nothing is checked against the grid here, so a bad
    // placement gives indexes outside it or in a wrong row.
    for (qsizetype k = 0; k < len; ++k)
        cells.push_back(
            int((at.row + k * kRowStep[at.direction]) * p.width + at.column + k * kColumnStep[at.direction]));
    return cells;
}

QString readBack(const Puzzle& p, const WordPlacement& at, qsizetype len)
{
    QString s;
    for (int cell : cellsOf(p, at, len))
        s += p.cells[size_t(cell)];
    return s;
}

/// Every placed word reads as stored, inside the grid, from its start cell.
void checkPlacedWords(const Puzzle& p, const std::vector<QString>& words)
{
    // There is one placement per word, in word order, also for words given up. A failing QCOMPARE
    // or QVERIFY returns only from this helper: the calling test is marked as failed but runs on.
    QCOMPARE(p.placements.size(), words.size());
    QCOMPARE(p.cells.size(), size_t(p.width) * size_t(p.height));
    for (size_t i = 0; i < words.size(); ++i) {
        const WordPlacement& at = p.placements[i];
        if (!at.placed)
            continue;
        QVERIFY(at.direction >= 0 && at.direction < 8);
        for (int cell : cellsOf(p, at, words[i].size()))
            QVERIFY(cell >= 0 && cell < p.width * p.height);
        // The cell range alone would miss a word that runs over the edge: width 5, start column 3,
        // three letters to the right give cells 3, 4 and 5, all valid indexes, yet the last is in
        // the next row. Steps are constant, so checking both end columns covers those between.
        const int endColumn = at.column + int(words[i].size() - 1) * kColumnStep[at.direction];
        QVERIFY(at.column >= 0 && at.column < p.width && endColumn >= 0 && endColumn < p.width);
        QCOMPARE(readBack(p, at, words[i].size()), words[i]);
    }
}

int placedCount(const Puzzle& p)
{
    int n = 0;
    for (const auto& w : p.placements)
        n += w.placed;
    return n;
}

/// Upper 1e-6 point of chi-square with df degrees of freedom (Wilson-Hilferty).
double chiSquareLimit(int df)
{
    const double z = 4.75;
    // For df = 25, a is about 0.0089 and the limit comes to about 74.5. With df = 0 this would
    // divide by zero, so callers must pass at least 1.
    const double a = 2.0 / (9.0 * df);
    return df * std::pow(1.0 - a + z * std::sqrt(a), 3);
}

/// Two-sample chi-square of equal-sized samples; sparse outcomes are pooled.
/// Returns the statistic and sets df.
double twoSampleChiSquare(const std::map<long long, int>& x, const std::map<long long, int>& y, int& df)
{
    // The union of both samples, so an outcome that only one side ever produced still counts
    // against equality.
    std::set<long long> keys;
    for (const auto& [k, n] : x)
        keys.insert(k);
    for (const auto& [k, n] : y)
        keys.insert(k);
    double chi = 0;
    int bins = 0;
    double poolX = 0, poolY = 0;
    for (long long k : keys) {
        const double a = x.count(k) ? x.at(k) : 0, b = y.count(k) ? y.at(k) : 0;
        // With few observations the statistic no longer follows the chi-square curve. Outcomes
        // seen fewer than 20 times in both samples together are summed into one common bin instead
        // of being dropped.
        if (a + b < 20) {
            poolX += a;
            poolY += b;
            continue;
        }
        // Holds only because both samples have the same size, so that half of a + b is expected on
        // each side. Counts of 60 and 40 add 400 / 100 = 4.
        chi += (a - b) * (a - b) / (a + b);
        ++bins;
    }
    // The condition avoids 0 / 0 when no outcome was sparse. The pool counts as a bin even if it
    // stays below 20.
    if (poolX + poolY > 0) {
        chi += (poolX - poolY) * (poolX - poolY) / (poolX + poolY);
        ++bins;
    }
    // Equal sample sizes take away one degree of freedom. If a word has a single outcome in every
    // run there is one bin, chi is 0, and df is raised to 1 so that chiSquareLimit has a usable
    // value.
    df = std::max(1, bins - 1);
    return chi;
}

long long outcomeKey(const WordPlacement& at)
{
    // Packs start cell and direction into one number: row 2, column 3, direction 5 gives 2003 * 8
    // + 5 = 16029. Keys stay distinct while columns are below 1000 and directions below 8, and -1
    // cannot meet a placed word, whose key is zero or more.
    return at.placed ? (at.row * 1000LL + at.column) * 8 + at.direction : -1;
}

} // namespace

// Random sources start from seeds fixed in the tests, so the statistical checks are no gamble from
// run to run: the same build gives the same counts and the same verdict.
class tst_PuzzleGenerator : public QObject {
    Q_OBJECT
private slots:
    void wordsReadBackAsStored_data() { addKindRows(); }
    void wordsReadBackAsStored()
    {
        // Blanks and lower case go in as stored; a blank shares only with a blank.
        QFETCH(int, kind);
        const std::vector<QString> words{QStringLiteral("ab c"), QStringLiteral("A B"),
                                         QStringLiteral("  x"),  QStringLiteral("Tea"),
                                         QStringLiteral("tea"),  QStringLiteral("X Y")};
        int shared = 0;
        for (std::uint64_t s = 1; s <= 300; ++s) {
            RandomSource random(s);
            const Puzzle p = generate(kind, words, 5, 4, false, kAll, random);
            checkPlacedWords(p, words);
            std::map<int, int> uses;
            // The innermost line counts how many words cover each cell and adds 1 to shared just
            // when the second one arrives, so a cell used by three words still counts once.
            for (size_t i = 0; i < words.size(); ++i)
                if (p.placements[i].placed)
                    for (int c : cellsOf(p, p.placements[i], words[i].size()))
                        shared += ++uses[c] == 2;
        }
        QVERIFY(shared > 0); // crossings happen, and each read back above
    }

    void onlyAllowedDirections_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<DirectionSet>("allowed");
        // Direct is not in this list; sameOutcomesAsLiteral runs it with restricted direction
        // sets.
        for (int k : {Fast, Settle, Scan, Literal}) {
            QTest::addRow("%s right", kKindNames[k]) << k << only({Direction::Right});
            QTest::addRow("%s up+leftdown", kKindNames[k]) << k << only({Direction::Up, Direction::LeftDown});
            QTest::addRow("%s rightup", kKindNames[k]) << k << only({Direction::RightUp});
        }
    }
    void onlyAllowedDirections()
    {
        QFETCH(int, kind);
        QFETCH(DirectionSet, allowed);
        const std::vector<QString> words{QStringLiteral("CAT"), QStringLiteral("DOG"), QStringLiteral("BIRD"),
                                         QStringLiteral("AT"), QStringLiteral("OX")};
        std::set<int> seen;
        for (std::uint64_t s = 1; s <= 200; ++s) {
            RandomSource random(s);
            const Puzzle p = generate(kind, words, 6, 5, false, allowed, random);
            checkPlacedWords(p, words);
            QVERIFY(placedCount(p) > 0);
            for (const auto& at : p.placements)
                if (at.placed) {
                    QVERIFY(allowed[size_t(at.direction)]);
                    seen.insert(at.direction);
                }
        }
        // Works both ways: a forbidden direction must not have occurred, and an allowed one must
        // have turned up at least once over the 200 seeds, so a path that ignores one of its
        // directions fails as well.
        for (int d = 0; d < 8; ++d)
            QCOMPARE(seen.count(d) == 1, allowed[size_t(d)]);
    }

    void startCellsAreFresh_data() { addKindRows(); }
    void startCellsAreFresh()
    {
        // No two words start in one cell, and no word starts on an earlier letter.
        QFETCH(int, kind);
        const std::vector<QString> words{
            QStringLiteral("AAB"), QStringLiteral("ABA"), QStringLiteral("BAA"),
            QStringLiteral("AB"),  QStringLiteral("BA"),  QStringLiteral("AA"),
            QStringLiteral("A"),   QStringLiteral("B"),   QStringLiteral("AAAA")};
        for (std::uint64_t s = 1; s <= 300; ++s) {
            RandomSource random(s);
            const Puzzle p = generate(kind, words, 4, 3, false, kAll, random);
            checkPlacedWords(p, words);
            std::set<int> taken;
            for (size_t i = 0; i < words.size(); ++i) {
                const WordPlacement& at = p.placements[i];
                if (!at.placed)
                    continue;
                // Tested before the word's own cells are added. The set holds all cells of the
                // words earlier in the list, their start cells included, so this one test covers
                // both rules. Crossing an earlier letter further along the word remains allowed.
                QVERIFY(!taken.count(at.row * p.width + at.column));
                for (int c : cellsOf(p, at, words[i].size()))
                    taken.insert(c);
            }
        }
    }

    void wordLongerThanGrid_data() { addKindRows(); }
    void wordLongerThanGrid()
    {
        // In a digits grid a letter left over belongs to a placed word; the long one leaves none.
        QFETCH(int, kind);
        const std::vector<QString> words{QStringLiteral("LONGWORD"), QStringLiteral("CAT")};
        for (std::uint64_t s = 1; s <= 50; ++s) {
            RandomSource random(s);
            const Puzzle p = generate(kind, words, 5, 6, true, kAll, random);
            QVERIFY(!p.placements[0].placed);
            QVERIFY(p.placements[1].placed);
            checkPlacedWords(p, words);
            int letters = 0;
            for (QChar c : p.cells) {
                // LONGWORD shares no letter with CAT, so a single letter left behind by a failed
                // attempt fails here. The count of three below adds that CAT stands there once and
                // whole.
                QVERIFY(c.isDigit() || QStringLiteral("CAT").contains(c));
                letters += !c.isDigit();
            }
            QCOMPARE(letters, 3);
        }
    }

    void wordAsWideAsGrid_data() { addKindRows(); }
    void wordAsWideAsGrid()
    {
        QFETCH(int, kind);
        const std::vector<QString> words{QStringLiteral("ABCDE")};
        std::set<int> rows;
        for (std::uint64_t s = 1; s <= 100; ++s) {
            RandomSource random(s);
            const Puzzle p = generate(kind, words, 5, 3, false, only({Direction::Right}), random);
            const WordPlacement& at = p.placements[0];
            QVERIFY(at.placed);
            // Five letters in five columns leave only column 0 as a start; only the row is free to
            // vary.
            QCOMPARE(at.column, 0);
            QCOMPARE(at.direction, int(Direction::Right));
            for (int c = 0; c < 5; ++c)
                QCOMPARE(p.at(c, at.row), QChar(u'A' + c));
            rows.insert(at.row);
        }
        // Over 100 seeds each of the three rows must have been used.
        QCOMPARE(rows.size(), size_t(3));
    }

    void digitsFillNumbersGrid_data() { addKindRows(); }
    void digitsFillNumbersGrid()
    {
        QFETCH(int, kind);
        const std::vector<QString> words{QStringLiteral("1234"), QStringLiteral("XYZ")};
        std::set<QChar> digits;
        for (std::uint64_t s = 1; s <= 30; ++s) {
            RandomSource random(s);
            const Puzzle p = generate(kind, words, 8, 8, true, kAll, random);
            checkPlacedWords(p, words);
            QVERIFY(p.placements[1].placed);
            std::set<int> wordCells;
            // Only the cells of XYZ are set apart. The cells of 1234 pass as digits and may add 1
            // to 4 to the set below, while 0 and 5 to 9 can come only from the fill.
            for (int c : cellsOf(p, p.placements[1], 3))
                wordCells.insert(c);
            for (int c = 0; c < 64; ++c) {
                if (wordCells.count(c))
                    continue;
                QVERIFY2(p.cells[size_t(c)].isDigit(), "a fill cell that is no digit");
                digits.insert(p.cells[size_t(c)]);
            }
        }
        QCOMPARE(digits.size(), size_t(10));
    }

    void vowelInEveryGroupOfFour_data()
    {
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("wordEvery"); // every n-th cell holds a word character (0: none)
        QTest::newRow("empty 6x6") << 6 << 6 << 0;
        QTest::newRow("5x7, word cells between") << 5 << 7 << 3;
        QTest::newRow("51x51, word cells between") << 51 << 51 << 7;
    }
    void vowelInEveryGroupOfFour()
    {
        // Groups count fill cells in fill order, across rows, skipping word cells.
        QFETCH(int, columns);
        QFETCH(int, rows);
        QFETCH(int, wordEvery);
        const QString vowels = QStringLiteral("AEIOUY");
        int groups = 0;
        for (std::uint64_t s = 1; s <= 100; ++s) {
            std::vector<int> working(size_t(columns * rows), kEmptyCell);
            // With 5 x 7 cells and every third one taken, cells 0, 3, up to 33 hold 12 word
            // characters. That leaves 23 fill cells: five groups of four and three letters over.
            if (wordEvery)
                for (size_t i = 0; i < working.size(); i += size_t(wordEvery))
                    working[i] = u'b'; // a word character, no vowel
            const std::vector<int> before = working;
            RandomSource random(s);
            FillFreeCells(working, columns, rows, false, random);
            QString fill;
            for (size_t i = 0; i < working.size(); ++i) {
                if (before[i] != kEmptyCell) {
                    QCOMPARE(working[i], before[i]);
                    continue;
                }
                QVERIFY(working[i] >= u'A' && working[i] <= u'Z');
                fill += QChar(char16_t(working[i]));
            }
            // An incomplete last group is not checked, since the rule promises a vowel only for
            // four letters. Groups are cut from the collected fill, so one may reach across word
            // cells and row ends.
            for (qsizetype g = 0; g + 4 <= fill.size(); g += 4, ++groups) {
                const QString group = fill.mid(g, 4);
                QVERIFY2(std::any_of(group.begin(), group.end(), [&](QChar c) { return vowels.contains(c); }),
                         qPrintable(group));
            }
        }
        QVERIFY(groups > 100);
    }

    void emptyCategory_data() { addKindRows(); }
    void emptyCategory()
    {
        QFETCH(int, kind);
        RandomSource random(7);
        const Puzzle p = generate(kind, {}, 4, 3, false, kAll, random);
        QCOMPARE(p.width, 4);
        QCOMPARE(p.height, 3);
        QVERIFY(p.placements.empty());
        QCOMPARE(p.cells.size(), size_t(12));
        for (QChar c : p.cells)
            QVERIFY(c >= u'A' && c <= u'Z');
    }

    void wordsNotPlaceable_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QString>("placed"); // per word: 1 placed, 0 given up
        for (int k = Fast; k <= Literal; ++k) {
            // The grid is full: later words find no empty start cell and are given up.
            QTest::addRow("%s full 2x1", kKindNames[k])
                << k << 2 << 1 << QStringList{"AB", "CD", "E", "B"} << "1000";
            QTest::addRow("%s full 1x1", kKindNames[k]) << k << 1 << 1 << QStringList{"A", "A"} << "10";
            // A word of no characters is never placed, however much room there is.
            QTest::addRow("%s empty word", kKindNames[k])
                << k << 5 << 5 << QStringList{"", "CAT", ""} << "010";
            QTest::addRow("%s no cells", kKindNames[k]) << k << 0 << 4 << QStringList{"A", ""} << "00";
            QTest::addRow("%s negative size", kKindNames[k]) << k << -3 << 2 << QStringList{"A"} << "0";
            // U+FFFF, a noncharacter no text holds, marks a free cell: never placed.
            QTest::addRow("%s noncharacter", kKindNames[k])
                << k << 5 << 5 << QStringList{"CAT", QStringLiteral("D") + QChar(0xffff) + u'G', "EMU"}
                << "101";
        }
    }
    void wordsNotPlaceable()
    {
        QFETCH(int, kind);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QStringList, words);
        QFETCH(QString, placed);
        const std::vector<QString> list(words.begin(), words.end());
        for (std::uint64_t s = 1; s <= 20; ++s) {
            RandomSource random(s);
            const Puzzle p = generate(kind, list, width, height, false, kAll, random);
            // This multiplies the puzzle's own width and height as unsigned numbers. A puzzle
            // asked for at -3 x 2 must therefore not report -3, or the product would be huge
            // instead of the 0 cells it has.
            checkPlacedWords(p, list);
            // The flag speaks of the direction set alone and stays off even where no word could be
            // placed.
            QVERIFY(!p.noDirections);
            QCOMPARE(p.cells.size(), size_t(std::max(width, 0) * std::max(height, 0)));
            for (qsizetype i = 0; i < placed.size(); ++i)
                QCOMPARE(p.placements[size_t(i)].placed, placed[i] == u'1');
        }
    }

    void noDirectionAllowed_data() { addKindRows(); }
    void noDirectionAllowed()
    {
        QFETCH(int, kind);
        const std::vector<QString> words{QStringLiteral("CAT"), QStringLiteral("A")};
        RandomSource random(3);
        const Puzzle p = generate(kind, words, 6, 6, false, DirectionSet{}, random);
        QVERIFY(p.noDirections);
        QCOMPARE(placedCount(p), 0);
        QCOMPARE(p.cells.size(), size_t(36));
        for (QChar c : p.cells)
            QVERIFY(c >= u'A' && c <= u'Z');
        // The same seed and words with one direction allowed, to show that the flag follows the
        // set and nothing else.
        RandomSource again(3);
        QVERIFY(!generate(kind, words, 6, 6, false, only({Direction::Down}), again).noDirections);
    }

    void directionsFromStore_data()
    {
        QTest::addColumn<QString>("stored"); // stored under "Up"; empty: never written
        QTest::addColumn<bool>("allowed");
        QTest::newRow("never written") << QString() << true;
        QTest::newRow("0") << "0" << false;
        QTest::newRow("1") << "1" << true;
        QTest::newRow("-2") << "-2" << true;
        QTest::newRow("false") << "false" << false;
        QTest::newRow("TRUE") << "TRUE" << true;
        QTest::newRow("not a truth value") << "maybe" << true;
    }
    void directionsFromStore()
    {
        QFETCH(QString, stored);
        QFETCH(bool, allowed);
        TestEnv env;
        // A second direction switched off in every row shows that each value is read under its own
        // name: it must stay false whatever Up holds, and the six names never written must stay
        // true.
        SettingsStore::Save(QStringLiteral("Directions"), QStringLiteral("LeftUp"), QStringLiteral("0"));
        if (!stored.isNull())
            SettingsStore::Save(QStringLiteral("Directions"), QStringLiteral("Up"), stored);
        const DirectionSet d = ReadAllowedDirections();
        QCOMPARE(d[size_t(Direction::Up)], allowed);
        QCOMPARE(d[size_t(Direction::LeftUp)], false);
        for (Direction other : {Direction::Left, Direction::Right, Direction::Down, Direction::LeftDown,
                                Direction::RightDown, Direction::RightUp})
            QCOMPARE(d[size_t(other)], true);
    }

    void oneDebugLinePerPuzzle()
    {
        // Off by default; when on, one line a puzzle however many words it tries,
        // naming its size, its words, those placed and the random state it began from.
        static QStringList lines;
        lines.clear();
        // Qt takes a plain function pointer here, so the lambda may not capture anything; that is
        // why lines is static, and why it is cleared first. While installed, the handler swallows
        // all other messages.
        const QtMessageHandler previous = qInstallMessageHandler(
            [](QtMsgType type, const QMessageLogContext& context, const QString& text) {
                if (type == QtDebugMsg && qstrcmp(context.category, "kelmora.generator") == 0)
                    lines << text;
            });
        std::vector<QString> words;
        // Every word is one letter repeated, A to T, so no two can share a cell. Together they
        // have 70 letters for 30 cells, which makes sure that some are given up and the number
        // placed differs from the number of words.
        for (int i = 0; i < 20; ++i)
            words.push_back(QString(QChar(u'A' + i)).repeated(2 + i % 4));
        RandomSource random(5);
        GeneratePuzzle(words, 6, 5, false, kAll, random);
        // Draws from a copy, so random itself does not move on. This is the value the second
        // puzzle begins with, and the line must show it in hexadecimal.
        const std::uint64_t nextDraw = RandomSource(random).nextBits();
        QLoggingCategory::setFilterRules(QStringLiteral("kelmora.generator.debug=true"));
        const Puzzle p = GeneratePuzzle(words, 6, 5, false, kAll, random);
        // Rules and handler are restored before the first check, because a failing check returns
        // at once and would leave both in force for later tests. The single line counted below
        // also proves that the run before, with logging off, wrote none.
        QLoggingCategory::setFilterRules(QString());
        qInstallMessageHandler(previous);
        QCOMPARE(lines.size(), 1);
        const QString& line = lines.first();
        QVERIFY2(placedCount(p) > 0 && placedCount(p) < 20, qPrintable(line));
        for (const QString& part : {QStringLiteral("6x5"), QStringLiteral("20 words"),
                                    QStringLiteral("%1 placed").arg(placedCount(p)),
                                    QStringLiteral("0x") + QString::number(nextDraw, 16)})
            QVERIFY2(line.contains(part), qPrintable(line + QStringLiteral(" lacks ") + part));
    }

    void snapshotAndWordTable()
    {
        WordTable table = makeWordTable(3, 3);
        table[0][1] = QStringLiteral("CAT");
        table[0][2] = QStringLiteral("a pet");
        table[1][1] = QStringLiteral("DOG");
        QCOMPARE(WordsOfTable(table), (std::vector<QString>{"CAT", "DOG"}));
        QVERIFY(WordsOfTable(makeWordTable(1, 3)).empty());
        QVERIFY(WordsOfTable(WordTable()).empty());

        RandomSource random(5);
        const Puzzle p = GeneratePuzzle(WordsOfTable(table), 3, 2, false, kAll, random);
        const GridDataPtr grid = PuzzleSnapshot(p);
        QCOMPARE(grid->Cells().Count(), 6);
        QCOMPARE(grid->Circles().Count(), 0);
        // Item counts from 1, while Index and the cells of the puzzle count from 0.
        for (int k = 1; k <= 6; ++k) {
            QCOMPARE(grid->Cells().Item(k).Index, k - 1);
            QCOMPARE(grid->Cells().Item(k).Tag, QString());
            QCOMPARE(grid->Cells().Item(k).Caption, QString(p.cells[size_t(k - 1)]));
        }
    }

    void cellSplitWithoutDivision()
    {
        // Every cell of every grid up to 64 a side, then the largest indexes the split
        // claims for a few widths.
        for (int w = 1; w <= 64; ++w) {
            const CellSplit split(w);
            for (int i = 0; i < w * 64; ++i) {
                QCOMPARE(split.row(i), i / w);
                QCOMPARE(split.column(i), i % w);
            }
        }
        for (int w : {1, 3, 7, 50, 1000, 65535}) {
            const CellSplit split(w);
            for (int i : {(1 << 24) - 1, (1 << 24) - 2, (1 << 24) - w, 12345677})
                QCOMPARE(split.row(i), i / w);
        }
    }

    void fillLettersAsTheRuleDrawsThem()
    {
        // An empty grid four cells wide: each row is one group of the vowel rule. The
        // first three letters of a group are uniform and independent; the fourth is
        // uniform too, or a uniform vowel when the three before it have none.
        constexpr int groups = 200000;
        std::vector<int> working(size_t(4 * groups), kEmptyCell);
        RandomSource random(23);
        FillFreeCells(working, 4, groups, false, random);
        const QString vowels = QStringLiteral("AEIOUY");
        // Letters 1 and 2, and 2 and 3, side by side.
        std::vector<double> seen(4 * 26, 0), pairs(2 * 26 * 26, 0);
        for (int g = 0; g < groups; ++g) {
            for (int k = 0; k < 4; ++k) {
                const int letter = working[size_t(4 * g + k)] - u'A';
                QVERIFY(letter >= 0 && letter < 26);
                ++seen[size_t(26 * k + letter)];
            }
            // Counts neighbours in a flat table, 676 entries for each pair position. For k = 1, B
            // followed by D lands at 676 + 26 * 1 + 3 = 705. The fourth letter is left out, since
            // it depends on the three before it.
            for (int k = 0; k < 2; ++k)
                ++pairs[size_t(676 * k + 26 * (working[size_t(4 * g + k)] - u'A')
                               + working[size_t(4 * g + k + 1)] - u'A')];
        }
        // About 0.455, with Y among the vowels. For the fourth letter that gives each vowel 0.545
        // / 26 + 0.455 / 6, about 0.097 or 19363 of the 200000 groups, and each other letter about
        // 0.021 or 4191. The first three letters expect 1 / 26 each, about 7692.
        const double none = std::pow(20.0 / 26.0, 3); // no vowel among the first three
        const auto chiSquare = [](const double* observed, const std::vector<double>& expected) {
            double chi = 0;
            for (size_t i = 0; i < expected.size(); ++i)
                chi += (observed[i] - expected[i]) * (observed[i] - expected[i]) / expected[i];
            return chi;
        };
        for (int k = 0; k < 4; ++k) {
            std::vector<double> expected(26);
            for (int letter = 0; letter < 26; ++letter) {
                const bool vowel = vowels.contains(QChar(char16_t(u'A' + letter)));
                expected[size_t(letter)] =
                    groups * (k < 3 ? 1.0 / 26 : (1 - none) / 26 + (vowel ? none / 6 : 0));
            }
            const double chi = chiSquare(&seen[size_t(26 * k)], expected);
            QVERIFY2(chi <= chiSquareLimit(25),
                     qPrintable(QStringLiteral("letter %1: chi-square %2").arg(k + 1).arg(chi)));
        }
        // If neighbours are independent, each of the 676 pairs is expected about 296 times. A
        // generator could give even single letters and still fail here by favouring certain
        // sequences.
        const std::vector<double> evenPairs(26 * 26, groups / 676.0);
        for (int k = 0; k < 2; ++k) {
            const double chi = chiSquare(&pairs[size_t(676 * k)], evenPairs);
            QVERIFY2(chi <= chiSquareLimit(675),
                     qPrintable(
                         QStringLiteral("letters %1 and %2: chi-square %3").arg(k + 1).arg(k + 2).arg(chi)));
        }
    }

    void multiplyHighWithoutWideType()
    {
        // Worked by hand: the edges where a carry out of the low half matters.
        struct Case {
            std::uint64_t x;
            std::uint32_t m, high;
        };
        // The expected value is the product shifted right by 64 bits. 2^63 * 26 is 13 * 2^64 and
        // gives 13, while (2^64 - 1) * 26 falls 26 short of 26 * 2^64 and gives 25. This table is
        // checked on every compiler, also where there is no 128-bit type.
        const Case exact[] = {
            {0, 0xffffffffu, 0},
            {~0ull, 0, 0},
            {~0ull, 1, 0},
            {~0ull, 26, 25},
            {~0ull, 0xffffffffu, 0xfffffffeu},
            {1ull << 63, 26, 13},
            {1ull << 32, 0xffffffffu, 0},
            {0xffffffff00000000ull, 0xffffffffu, 0xfffffffeu},
            {0x00000000ffffffffull, 0xffffffffu, 0},
            {0x8000000080000000ull, 2, 1},
            {0x5555555555555556ull, 3, 1}, // just past 2^64 / 3
            {0x5555555555555555ull, 3, 0},
        };
        for (const Case& c : exact)
            QCOMPARE(MultiplyHigh64x32(c.x, c.m), c.high);
#ifdef __SIZEOF_INT128__
        const std::uint64_t xs[] = {0,
                                    1,
                                    2,
                                    0xffffffffull,
                                    1ull << 32,
                                    (1ull << 32) + 1,
                                    0x7fffffffffffffffull,
                                    1ull << 63,
                                    0xfffffffffffffffeull,
                                    ~0ull,
                                    0xdeadbeefcafef00dull,
                                    0x00000001ffffffffull};
        const std::uint32_t ms[] = {0,  1,    2,           6,           8,           10,
                                    26, 2500, 0x7fffffffu, 0x80000000u, 0xfffffffeu, 0xffffffffu};
        RandomSource random(11);
        for (int round = 0; round < 200; ++round)
            for (std::uint64_t x : xs)
                for (std::uint32_t m : ms) {
                    // The table, then the same moduli against random words.
                    const std::uint64_t word = round == 0 ? x : random.nextBits();
                    // The cast binds before the multiplication, so the product is formed in 128
                    // bits. Multiplying first would lose the high part that is being compared.
                    const auto wide = std::uint32_t((unsigned __int128)word * m >> 64);
                    QCOMPARE(MultiplyHigh64x32(word, m), wide);
                }
#endif
    }

    void sameOutcomesAsLiteral_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<DirectionSet>("allowed");
        QTest::addColumn<int>("runs");
        // Nine words with 24 letters in all for 16 cells: words often fail, so the rates of giving
        // up are compared as well as the places.
        const QStringList crowded{"ABCD", "ABC", "BCA", "CAB", "DD", "AB", "XYZW", "CC", "A"};
        // Built from the letters of STOP alone, so crossings are frequent.
        const QStringList mixed{"TOP", "POT", "OPT", "STOP", "POST", "SPOT", "TOPS", "OPTS"};
        for (int k : {Fast, Settle, Direct, Scan}) {
            QTest::addRow("%s 4x4 crowded", kKindNames[k]) << k << 4 << 4 << crowded << kAll << 6000;
            QTest::addRow("%s 5x5 right", kKindNames[k])
                << k << 5 << 5 << mixed << only({Direction::Right}) << 4000;
            QTest::addRow("%s 5x4 three dirs", kKindNames[k])
                << k << 5 << 4 << mixed << only({Direction::Left, Direction::Up, Direction::RightDown})
                << 4000;
            // One start cell and one direction fit: the attempt limit shows in the rate.
            QTest::addRow("%s 7x1 one spot", kKindNames[k])
                << k << 7 << 1 << QStringList{"ABCDEFG", "Q"}
                << only({Direction::Right, Direction::Up, Direction::Down, Direction::LeftDown,
                         Direction::RightDown, Direction::LeftUp, Direction::RightUp})
                << 4000;
            QTest::addRow("%s 6x6 mixed", kKindNames[k]) << k << 6 << 6 << (mixed + crowded) << kAll << 3000;
        }
        // Wider than one row bitset: the cell scan.
        QTest::addRow("fast 66x2") << int(Fast) << 66 << 2
                                   << QStringList{QString(65, u'Q'), "QQQ", QString(66, u'R'), "RQ"}
                                   << only({Direction::Left, Direction::Right, Direction::RightUp}) << 2000;
    }
    void sameOutcomesAsLiteral()
    {
        // Each word's outcome (not placed, or start cell and direction) has the
        // same distribution as under the literal rules.
        QFETCH(int, kind);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QStringList, words);
        QFETCH(DirectionSet, allowed);
        QFETCH(int, runs);
        const std::vector<QString> list(words.begin(), words.end());
        std::vector<std::map<long long, int>> ours(list.size()), literal(list.size());
        for (int s = 0; s < runs; ++s) {
            // Odd seeds for one side and even seeds for the other: 1 and 2, then 3 and 4. The two
            // samples never share a random stream, which the tests below need, as they treat them
            // as independent.
            RandomSource a(std::uint64_t(s) * 2 + 1), b(std::uint64_t(s) * 2 + 2);
            const Puzzle p = generate(kind, list, width, height, false, allowed, a);
            const Puzzle q = GeneratePuzzleLiteral(list, width, height, false, allowed, b);
            for (size_t i = 0; i < list.size(); ++i) {
                ++ours[i][outcomeKey(p.placements[i])];
                ++literal[i][outcomeKey(q.placements[i])];
            }
        }
        for (size_t i = 0; i < list.size(); ++i) {
            const double p1 = double(runs - (ours[i].count(-1) ? ours[i][-1] : 0)) / runs;
            const double p2 = double(runs - (literal[i].count(-1) ? literal[i][-1] : 0)) / runs;
            const double pooled = (p1 + p2) / 2;
            // The standard error of the difference of two shares, taken as if both came from one
            // common rate. With 4000 runs and a rate of 0.5 it is about 0.011, so shares may
            // differ by about 0.056.
            const double sigma = std::sqrt(pooled * (1 - pooled) * 2.0 / runs);
            // If a word is placed in all runs or in none, sigma is 0; the tiny extra term keeps
            // rounding from failing two equal shares.
            QVERIFY2(
                std::abs(p1 - p2) <= 5 * sigma + 1e-12,
                qPrintable(QStringLiteral("word %1 placed %2 vs literal %3").arg(list[i]).arg(p1).arg(p2)));
            int df = 0;
            // Equal shares could still hide a bias towards certain cells or directions, so the
            // full outcomes are compared too, with not placed as one of them.
            const double chi = twoSampleChiSquare(ours[i], literal[i], df);
            QVERIFY2(chi <= chiSquareLimit(df),
                     qPrintable(
                         QStringLiteral("word %1: chi-square %2 with %3 df").arg(list[i]).arg(chi).arg(df)));
        }
    }

    void sameShareAsLiteralOverFull()
    {
        // The over-full 10 x 10 benchmark workload: the same share of words placed.
        const QStringList words =
            QStringLiteral(
                "ATOM BAGEL BALLET BRANCH BRISKET BROWNIE CATFISH CLIFF COOKIE CYMBAL DATE FINCH "
                "GRANOLA HEATHER HIPPO JOURNALIST JUDGE LAKE LARK LIBRARY LOCUST LYRE MIST OATMEAL "
                "PEONY PHARMACIST REINDEER RISOTTO SAND SEAPLANE SOCCER SPATULA STEAMSHIP THROAT "
                "TORNADO TRACTOR TRAPEZOID VILLAGE WHISK WORKBENCH")
                .split(u' ');
        const std::vector<QString> list(words.begin(), words.end());
        const int runs = 400;
        std::vector<int> ours(list.size()), literal(list.size());
        double sumOurs = 0, sumLiteral = 0, sqOurs = 0, sqLiteral = 0;
        for (int s = 0; s < runs; ++s) {
            RandomSource a(std::uint64_t(s) + 1000), b(std::uint64_t(s) + 5000);
            const Puzzle p = GeneratePuzzle(list, 10, 10, false, kAll, a);
            const Puzzle q = GeneratePuzzleLiteral(list, 10, 10, false, kAll, b);
            checkPlacedWords(p, list);
            const double x = double(placedCount(p)) / double(list.size());
            const double y = double(placedCount(q)) / double(list.size());
            sumOurs += x, sqOurs += x * x, sumLiteral += y, sqLiteral += y * y;
            for (size_t i = 0; i < list.size(); ++i) {
                ours[i] += p.placements[i].placed;
                literal[i] += q.placements[i].placed;
            }
        }
        const double m1 = sumOurs / runs, m2 = sumLiteral / runs;
        // Mean of squares minus square of the mean gives the variance of a single run's share.
        // Both variances are added and divided by the runs, so v belongs to the difference of the
        // two means.
        const double v = (sqOurs / runs - m1 * m1 + sqLiteral / runs - m2 * m2) / runs;
        QVERIFY2(std::abs(m1 - m2) <= 5 * std::sqrt(v),
                 qPrintable(QStringLiteral("share %1 vs literal %2").arg(m1).arg(m2)));
        // The total could agree while one word gains what another loses, so each word's own share
        // is compared as well.
        for (size_t i = 0; i < list.size(); ++i) {
            const double p1 = double(ours[i]) / runs, p2 = double(literal[i]) / runs;
            const double pooled = (p1 + p2) / 2;
            QVERIFY2(std::abs(p1 - p2) <= 5 * std::sqrt(pooled * (1 - pooled) * 2.0 / runs) + 1e-12,
                     qPrintable(list[i]));
        }
    }
};

QTEST_GUILESS_MAIN(tst_PuzzleGenerator)
#include "tst_PuzzleGenerator.moc"
