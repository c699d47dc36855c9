// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/WorksheetMaker.h"
#include "print/WorksheetPainter.h"
#include "puzzle/PuzzleGenerator_p.h"
#include "support/PrintFixtures.h"
#include "support/TestEnv.h"

#include <QTemporaryDir>
#include <QtTest>
#include <set>

using namespace PrintFixtures;

namespace {

// Builds puzzles and worksheet pages from one fixed list of animal names and checks the grid,
// layout, answer key, PDF and SVG made from them. The repair tests generate a grid from a seed,
// let the repair redraw letters in it, then compare the result with a brute-force search written
// here. That search shares no code with the repair beyond the direction tables and the placements,
// so the two must reach the same counts separately. Seeds are fixed throughout, and a random
// source is copied wherever two runs have to draw the same letters.
WorksheetRequest animals(int w, int h, int count = 30)
{
    static const QStringList names = {
        QStringLiteral("BADGER"),   QStringLiteral("BEAVER"),  QStringLiteral("BISON"),
        QStringLiteral("CAMEL"),    QStringLiteral("CHEETAH"), QStringLiteral("DONKEY"),
        QStringLiteral("ELEPHANT"), QStringLiteral("FERRET"),  QStringLiteral("GIRAFFE"),
        QStringLiteral("GORILLA"),  QStringLiteral("HAMSTER"), QStringLiteral("HIPPO"),
        QStringLiteral("JAGUAR"),   QStringLiteral("KOALA"),   QStringLiteral("LEOPARD"),
        QStringLiteral("LION"),     QStringLiteral("LLAMA"),   QStringLiteral("MOLE"),
        QStringLiteral("MONKEY"),   QStringLiteral("MOOSE"),   QStringLiteral("OTTER"),
        QStringLiteral("PANDA"),    QStringLiteral("RABBIT"),  QStringLiteral("RACCOON"),
        QStringLiteral("SQUIRREL"), QStringLiteral("TIGER"),   QStringLiteral("WALRUS"),
        QStringLiteral("ZEBRA"),    QStringLiteral("WOMBAT"),  QStringLiteral("YAK")};
    WorksheetRequest r;
    r.title = QStringLiteral("Animals");
    for (int i = 0; i < count; ++i) {
        // Past the thirtieth word the names start over with the index appended, so entries stay
        // distinct: index 30 gives BADGER30 and index 31 gives BEAVER31. The first thirty are
        // plain capitals.
        r.words.append(names.at(i % names.size()) + (i >= names.size() ? QString::number(i) : QString()));
        r.definitions.append(
            QStringLiteral("A clue for %1 that is long enough to wrap when the page is narrow").arg(i + 1));
    }
    r.width = w;
    r.height = h;
    return r;
}

// Reads a word back from the grid by walking from its first cell in its direction. Index i serves
// both lists, so words and placements must run in parallel. There is no bounds check here; the
// placement must lie inside the grid.
QString wordAt(const WorksheetPuzzle& p, size_t i)
{
    const WordPlacement& at = p.placements[i];
    QString s;
    for (int k = 0; k < p.words.at(qsizetype(i)).size(); ++k)
        s += p.at(at.column + k * kColumnStep[at.direction], at.row + k * kRowStep[at.direction]);
    return s;
}

/// Runs of a word's text in the grid, in all eight directions.
int copiesOf(const WorksheetPuzzle& p, const QString& word)
{
    // The word's own run is included, so a grid without second copies gives 1. A palindrome reads
    // from both ends and counts 2 for a single run; the animal names contain none.
    int n = 0;
    for (int r = 0; r < p.height; ++r)
        for (int c = 0; c < p.width; ++c)
            for (int d = 0; d < 8; ++d) {
                int k = 0;
                for (; k < word.size(); ++k) {
                    const int cc = c + k * kColumnStep[d], rr = r + k * kRowStep[d];
                    // The range test has to come before the cell is read, since most directions
                    // leave the grid near an edge.
                    if (cc < 0 || rr < 0 || cc >= p.width || rr >= p.height || p.at(cc, rr) != word.at(k))
                        break;
                }
                // The inner loop reaches the word's full length only if no letter differed and no
                // cell fell outside, so the comparison adds 1 for a complete run and 0 otherwise.
                n += k == word.size();
            }
    return n;
}

/// The copies of the words in a repaired grid, found cell by cell in all eight directions:
/// a run that is no placed word's own and holds a fill letter counts as left over.
struct CopyCount {
    // Copies with at least one cell that belongs to no placed word. Redrawing that cell can break
    // them, so the tests expect none after a repair.
    int withFill = 0;
    // Copies made up entirely of placed words' cells. Changing a letter there would spoil a word,
    // so these remain and must equal the repair's unrepairable count.
    int lettersOfWords = 0;
};

// Marks the cells of the placed words first, then tries every text from every cell in every
// direction and sorts the runs that read it into the two counts. A palindromic copy is counted
// twice, once from each end, and the repair's own count has to agree with that.
CopyCount slowCopies(const Puzzle& p, const std::vector<QString>& words)
{
    const int w = p.width, h = p.height;
    std::vector<bool> owned(size_t(w * h));
    std::set<std::pair<int, int>> ownRuns;
    for (size_t i = 0; i < words.size(); ++i) {
        const WordPlacement& at = p.placements[i];
        // An unplaced word owns no cells, yet its text still goes into the search below, so a
        // chance reading of it counts as a copy.
        if (!at.placed || words[i].isEmpty())
            continue;
        // Cells are numbered row by row, so one step along a direction is a fixed difference in
        // that number: with w = 10, one column right is +1, one row down +10 and the diagonal
        // between them +11.
        const int step = kRowStep[at.direction] * w + kColumnStep[at.direction];
        const int start = at.row * w + at.column, end = start + int(words[i].size() - 1) * step;
        for (int k = 0; k < words[i].size(); ++k)
            owned[size_t(start + k * step)] = true;
        // Ends are stored smaller first, so a run matches whichever way it is read. With w = 10, a
        // word over cells 21 to 23 gives the pair (21, 23), and so does the same run read from 23
        // back to 21. That keeps EYE read backwards, or TRA read as ART, from counting as a copy
        // in its own cells.
        ownRuns.insert({std::min(start, end), std::max(start, end)});
    }
    // A set, so a word listed twice is searched for once and its copies are not counted double.
    // Single letters are left out, as they would match all over the grid.
    std::set<QString> texts;
    for (const QString& word : words)
        if (word.size() >= 2)
            texts.insert(word);
    CopyCount count;
    for (const QString& text : texts)
        for (int r = 0; r < h; ++r)
            for (int c = 0; c < w; ++c)
                for (int d = 0; d < 8; ++d) {
                    bool reads = true, fill = false;
                    for (int k = 0; reads && k < text.size(); ++k) {
                        const int cc = c + k * kColumnStep[d], rr = r + k * kRowStep[d];
                        reads = cc >= 0 && rr >= 0 && cc < w && rr < h && p.at(cc, rr) == text.at(k);
                        // The test on reads also guards the index: owned is looked up only after
                        // the cell is known to be inside the grid.
                        fill = fill || (reads && !owned[size_t(rr * w + cc)]);
                    }
                    const int start = r * w + c;
                    // For a run that leaves the grid this number means nothing, but reads is false
                    // then and the pair is never looked up.
                    const int end = start + int(text.size() - 1) * (kRowStep[d] * w + kColumnStep[d]);
                    if (!reads || ownRuns.count({std::min(start, end), std::max(start, end)}))
                        continue;
                    (fill ? count.withFill : count.lettersOfWords) += 1;
                }
    return count;
}

} // namespace

class tst_Worksheet : public QObject {
    Q_OBJECT
private slots:
    void geometry_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("letter");
        QTest::addColumn<bool>("definitions");
        // Twelve rows in all: three sizes, two papers, and the list as words or as definitions.
        for (int size : {10, 20, 50})
            for (bool letter : {false, true})
                for (bool definitions : {false, true})
                    QTest::addRow("%dx%d %s %s", size, size, letter ? "letter" : "a4",
                                  definitions ? "definitions" : "words")
                        << size << letter << definitions;
    }
    // Square cells, centred, every entry on a page, nothing outside the margins.
    void geometry()
    {
        QFETCH(int, size);
        QFETCH(bool, letter);
        QFETCH(bool, definitions);
        TestEnv env;
        const PageFrame frame = letter ? PageFrame::letter() : PageFrame::a4();
        const QList<WorksheetPuzzle> set{MakeWorksheetPuzzle(animals(size, size), 1)};
        WorksheetOptions options;
        options.definitions = definitions;
        const WorksheetLayout layout = LayoutWorksheets(set, options, frame, FontTextMeasure());
        QVERIFY(layout.problem.isEmpty());
        QVERIFY(!layout.pages.isEmpty());
        const WorksheetGrid& g = *layout.pages.first().grid;
        QCOMPARE(g.rect.width(), g.cell * size);
        QCOMPARE(g.rect.height(), g.cell * size);
        QVERIFY(g.cell >= WorksheetMetrics::MinCell);
        QVERIFY(qAbs(g.rect.center().x() - frame.body().center().x()) < 0.01);
        // Layout positions are floating point, so the body is widened by a hundredth on each side
        // to keep rounding from failing an entry that sits exactly on the margin.
        const QRectF body = frame.body().adjusted(-0.01, -0.01, 0.01, 0.01);
        QStringList listed;
        for (const WorksheetPage& page : layout.pages) {
            QCOMPARE(page.paper, frame.paper);
            if (page.grid)
                QVERIFY(body.contains(page.grid->rect));
            // Gathers the list entries in page order. On a page with a grid they are the texts
            // starting at or below its bottom edge; on a page without one there is no such edge,
            // so the body typeface picks them out and texts in other faces are passed over.
            for (const WorksheetText& t : page.texts) {
                QVERIFY2(body.contains(t.rect), qPrintable(t.text));
                if (page.grid && t.rect.top() >= page.grid->rect.bottom())
                    listed.append(t.text);
                if (!page.grid && t.face == WorksheetFace::Body)
                    listed.append(t.text);
            }
        }
        // The bank (or the clues with their numbers) holds each entry once, in order.
        QStringList expected;
        // Only the puzzle's own words are expected, not the thirty requested, since a word that
        // found no room is dropped. With definitions each entry is two texts, the number "1." and
        // then the clue, and a clue that wraps still has to be a single text.
        for (qsizetype i = 0; i < set.first().words.size(); ++i) {
            if (definitions)
                expected << QStringLiteral("%1.").arg(i + 1) << set.first().clues.at(i);
            else
                expected << set.first().words.at(i);
        }
        QCOMPARE(listed, expected);
    }

    void wordBankFlowsOntoAnotherPage()
    {
        TestEnv env;
        // A 50 by 50 grid with up to 120 long clues is more than one A4 page can take, so the list
        // must run on to a second page that has no grid of its own.
        const QList<WorksheetPuzzle> set{MakeWorksheetPuzzle(animals(50, 50, 120), 2)};
        WorksheetOptions options;
        options.definitions = true;
        const WorksheetLayout layout = LayoutWorksheets(set, options, PageFrame::a4(), FontTextMeasure());
        QVERIFY(layout.pages.size() >= 2);
        QVERIFY(!layout.pages.at(1).grid);
    }

    void unreadableGridIsRefused()
    {
        TestEnv env;
        PageFrame narrow = PageFrame::a4();
        narrow.margins = QMarginsF(72, 72, 72, 72);
        // The same 50 by 50 grid is accepted with the default margins of both papers, so it is the
        // wider margins alone that leave too little room for readable cells.
        QVERIFY(!WorksheetCellSize(50, 50, narrow));
        QVERIFY(WorksheetCellSize(50, 50, PageFrame::a4()));
        QVERIFY(WorksheetCellSize(50, 50, PageFrame::letter()));
        const WorksheetLayout layout =
            LayoutWorksheets({MakeWorksheetPuzzle(animals(50, 50), 1)}, {}, narrow, FontTextMeasure());
        // A refusal comes back as a message naming the grid size together with an empty page list,
        // so a caller has to look at the problem text before taking the first page.
        QVERIFY(layout.pages.isEmpty());
        QVERIFY(layout.problem.contains(QStringLiteral("50 × 50")));
    }

    // Every placed word outlined from its first to its last cell, and nothing else.
    void keyMarksThePlacedWords()
    {
        TestEnv env;
        const WorksheetPuzzle p = MakeWorksheetPuzzle(animals(12, 12), 7);
        WorksheetOptions options;
        options.answerKey = true;
        options.definitions = true;
        const WorksheetLayout layout = LayoutWorksheets({p}, options, PageFrame::a4(), FontTextMeasure());
        const auto key =
            std::find_if(layout.pages.begin(), layout.pages.end(),
                         [](const WorksheetPage& page) { return page.kind == WorksheetPage::Kind::Key; });
        QVERIFY(key != layout.pages.end());
        QCOMPARE(key->outlines.size(), qsizetype(p.words.size()));
        QVERIFY(p.words.size() < 30); // some did not fit, so "only these" means something
        for (size_t i = 0; i < p.placements.size(); ++i) {
            const WordPlacement& at = p.placements[i];
            // The last letter is one step fewer than the word has letters: BADGER, with six, ends
            // five steps from its first cell.
            const int reach = int(p.words.at(qsizetype(i)).size()) - 1;
            QCOMPARE(wordAt(p, i), p.words.at(qsizetype(i)));
            // Outlines follow the order of the placements, so the same index gives a word, its
            // placement and its outline.
            QCOMPARE(key->outlines.at(qsizetype(i)).from, key->grid->centre(at.column, at.row));
            QCOMPARE(key->outlines.at(qsizetype(i)).to,
                     key->grid->centre(at.column + reach * kColumnStep[at.direction],
                                       at.row + reach * kRowStep[at.direction]));
        }
        // On the key the number and the word form one text, such as "1. BADGER", unlike the clue
        // list on the puzzle page, where the number stands apart.
        QStringList answers;
        for (const WorksheetText& t : key->texts)
            if (t.rect.top() > key->grid->rect.bottom())
                answers.append(t.text);
        QCOMPARE(answers.first(), QStringLiteral("1. ") + p.words.first());
        QCOMPARE(answers.size(), p.words.size());
    }

    void classSetsDiffer_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("count");
        QTest::newRow("15x15, 30 copies") << 15 << 30;
        // YAK is the only name of three letters, so no other word can fit a 3 by 3 grid. The ten
        // copies have to differ through its position and the fill letters.
        QTest::newRow("3x3, 10 copies") << 3 << 10;
    }
    void classSetsDiffer()
    {
        QFETCH(int, size);
        QFETCH(int, count);
        const QList<WorksheetPuzzle> set = MakeClassSet(animals(size, size), 11, count);
        QCOMPARE(set.size(), count);
        // Each grid's letters become one string, and the set drops repeats, so its size equals the
        // number of copies only when no two grids are the same.
        std::set<QString> grids;
        for (const WorksheetPuzzle& p : set)
            grids.insert(QString(p.cells.data(), qsizetype(p.cells.size())));
        QCOMPARE(int(grids.size()), count);
    }

    void keysAfterEachOrAtTheEnd()
    {
        TestEnv env;
        const QList<WorksheetPuzzle> set = MakeClassSet(animals(10, 10, 8), 3, 3);
        WorksheetOptions options;
        options.answerKey = true;
        using K = WorksheetPage::Kind;
        // The options are captured by reference, so the second call lays the set out again with
        // the keys moved to the end. Each page is reduced to its kind and the index of its puzzle.
        const auto kinds = [&] {
            QList<QPair<K, int>> out;
            for (const WorksheetPage& page :
                 LayoutWorksheets(set, options, PageFrame::a4(), FontTextMeasure()).pages)
                out.append({page.kind, page.puzzle});
            return out;
        };
        QCOMPARE(kinds(),
                 (QList<QPair<K, int>>{
                     {K::Puzzle, 0}, {K::Key, 0}, {K::Puzzle, 1}, {K::Key, 1}, {K::Puzzle, 2}, {K::Key, 2}}));
        options.keysAtEnd = true;
        QCOMPARE(kinds(),
                 (QList<QPair<K, int>>{
                     {K::Puzzle, 0}, {K::Puzzle, 1}, {K::Puzzle, 2}, {K::Key, 0}, {K::Key, 1}, {K::Key, 2}}));
    }

    // After the repair each placed word reads once, unless its copy is made of other words' letters.
    void repairLeavesOneCopy()
    {
        int before = 0, after = 0;
        for (std::uint64_t seed = 1; seed <= 8; ++seed) {
            const WorksheetRequest request = animals(50, 50);
            RandomSource random(seed);
            const std::vector<QString> words(request.words.begin(), request.words.end());
            Puzzle plain = GeneratePuzzle(words, 50, 50, false, request.allowed, random);
            const WorksheetPuzzle unrepaired = WorksheetPuzzle::fromPuzzle({}, plain, request.words, {});
            Puzzle repaired = plain;
            // The source is left as it stood after generation, and each repair draws from its own
            // copy. This is what lets the second repair further down be compared cell by cell with
            // this one.
            RandomSource again = random;
            const CopyRepair result = RepairSecondCopies(repaired, words, false, again);
            const WorksheetPuzzle fixed = WorksheetPuzzle::fromPuzzle({}, repaired, request.words, {});
            for (qsizetype i = 0; i < fixed.words.size(); ++i) {
                before += copiesOf(unrepaired, fixed.words.at(i)) > 1;
                after += copiesOf(fixed, fixed.words.at(i)) > 1;
                // A repair may redraw fill letters only, so every placed word must still read from
                // its own cells.
                QCOMPARE(wordAt(fixed, size_t(i)), fixed.words.at(i));
            }
            QVERIFY(after <= result.unrepairable + 0);
            // The same seed repairs alike.
            Puzzle twice = plain;
            RandomSource third = random;
            RepairSecondCopies(twice, words, false, third);
            QVERIFY(twice.cells == repaired.cells);
        }
        QVERIFY(before > 0); // the grids had copies to repair
    }

    // The repair against a plain search of every cell and direction: no copy with a fill
    // letter is left, and those of words' letters alone are the ones it counts.
    void repairMatchesPlainSearch_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<bool>("numbers");
        QTest::addColumn<int>("directions");
        QStringList many = animals(50, 50).words;
        // Chosen to collide: EYE, TOT, SEES and NAN read the same both ways, TRA is ART backwards,
        // and ART is listed twice.
        QStringList shortOnes = {QStringLiteral("AB"),  QStringLiteral("EYE"),  QStringLiteral("TOT"),
                                 QStringLiteral("ART"), QStringLiteral("TRA"),  QStringLiteral("ART"),
                                 QStringLiteral("OX"),  QStringLiteral("SEES"), QStringLiteral("ERA"),
                                 QStringLiteral("NAN"), QStringLiteral("TEA"),  QStringLiteral("ATE")};
        QStringList digits;
        // Gives 101, 138, 175 and so on up to 1544: twenty-five numbers of three digits and
        // fifteen of four.
        for (int i = 0; i < 40; ++i)
            digits.append(QString::number(i * 37 + 101));
        QTest::newRow("50x50 animals") << 50 << many << false << 0xff;
        QTest::newRow("50x50 animals, right and down") << 50 << many << false << 0x0a;
        QTest::newRow("20x20 short, twice, backwards") << 20 << shortOnes << false << 0xff;
        QTest::newRow("12x12 short and long") << 12 << (shortOnes + many.mid(0, 6)) << false << 0xff;
        QTest::newRow("15x15 numbers") << 15 << digits << true << 0xff;
        QTest::newRow("3x7 tiny") << 3 << QStringList{QStringLiteral("ABC"), QStringLiteral("AA")} << false
                                  << 0xff;
        // Rows wider than one 64-bit word of cells.
        QTest::newRow("70x70 short") << 70 << shortOnes << false << 0xff;
    }
    void repairMatchesPlainSearch()
    {
        QFETCH(int, size);
        QFETCH(QStringList, words);
        QFETCH(bool, numbers);
        QFETCH(int, directions);
        DirectionSet allowed;
        // Bit d of the mask allows direction d; the shift binds tighter than the &. 0x0a has bits
        // 1 and 3 set, so only those two directions are allowed, while 0xff allows all eight.
        for (int d = 0; d < 8; ++d)
            allowed[size_t(d)] = directions >> d & 1;
        const std::vector<QString> list(words.begin(), words.end());
        // The data rows carry a single size, so the one grid that is not square, 3 by 7, gets its
        // height here.
        const int height = size == 3 ? 7 : size;
        int redrawn = 0;
        for (std::uint64_t seed = 1; seed <= 40; ++seed) {
            RandomSource random(seed);
            Puzzle p = GeneratePuzzle(list, size, height, numbers, allowed, random);
            // Kept from before the repair, to tell redrawn cells from untouched ones below.
            const Puzzle plain = p;
            const CopyRepair result = RepairSecondCopies(p, list, numbers, random);
            redrawn += result.redrawn;
            const CopyCount left = slowCopies(p, list);
            QCOMPARE(left.withFill, 0);
            QCOMPARE(left.lettersOfWords, result.unrepairable);
            for (size_t i = 0; i < list.size(); ++i)
                if (p.placements[i].placed)
                    for (int k = 0; k < list[i].size(); ++k) {
                        const WordPlacement& at = p.placements[i];
                        QCOMPARE(p.at(at.column + k * kColumnStep[at.direction],
                                      at.row + k * kRowStep[at.direction]),
                                 list[i].at(k));
                    }
            // A cell that changed must hold a digit in a number grid and a capital in a letter
            // grid; a cell that did not change may hold anything.
            for (size_t i = 0; i < p.cells.size(); ++i)
                QVERIFY(numbers ? p.cells[i].isDigit() || plain.cells[i] == p.cells[i]
                                : p.cells[i].isUpper() || plain.cells[i] == p.cells[i]);
        }
        QVERIFY(redrawn > 0); // there was something to repair
    }

    // Five-bit codes of digits are those of P to Y, and of accented letters those of others:
    // a run whose codes match a word's is no copy when its characters differ. With or
    // without the quick look, the repair finds what the plain search finds; in the first
    // two lists no fill run can read a word, so nothing is drawn again.
    void repairTellsCharactersApart_data()
    {
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<bool>("numbers");
        QTest::addColumn<bool>("noneToDraw");
        // The low five bits of '0' (0x30) and 'P' (0x50) are both 16, and those of '9' and 'Y'
        // both 25, so a fill run 012 has the codes of PQR without being a copy of it.
        QTest::newRow("letters P to Y among digits")
            << QStringList{QStringLiteral("PQR"), QStringLiteral("RST"), QStringLiteral("TUV"),
                           QStringLiteral("WXY")}
            << true << true;
        QTest::newRow("digits among letters") << QStringList{QStringLiteral("012"), QStringLiteral("234"),
                                                             QStringLiteral("567"), QStringLiteral("789")}
                                              << false << true;
        // \u00c4\u00d6\u00c9 has the codes of DVI.
        QTest::newRow("accented among letters")
            << QStringList{QStringLiteral("Z\u00c4\u00d6\u00c9Z"), QStringLiteral("DVI")} << false << false;
    }
    void repairTellsCharactersApart()
    {
        QFETCH(QStringList, words);
        QFETCH(bool, numbers);
        QFETCH(bool, noneToDraw);
        DirectionSet all;
        all.fill(true);
        const std::vector<QString> list(words.begin(), words.end());
        for (bool quickLook : {true, false})
            for (std::uint64_t seed = 1; seed <= 40; ++seed) {
                RandomSource random(seed);
                Puzzle p = GeneratePuzzle(list, 30, 30, numbers, all, random);
                const CopyRepair result =
                    RepairSecondCopies(p, list, numbers, random, RepairTuning{quickLook});
                if (noneToDraw)
                    QCOMPARE(result.redrawn, 0);
                const CopyCount left = slowCopies(p, list);
                QCOMPARE(left.withFill, 0);
                QCOMPARE(left.lettersOfWords, result.unrepairable);
            }
    }

    // A list that changes from one repair to the next is read anew, even when its
    // strings keep a buffer whose owner changed a letter in it.
    void repairFollowsAChangedList()
    {
        // Five words of three letters lie end to end here: ART, EYE, TEA, OWL and CAT. Index 13 is
        // the middle letter of the last one.
        char16_t letters[] = u"ARTEYETEAOWLCAT";
        DirectionSet all;
        all.fill(true);
        int redrawn = 0;
        for (std::uint64_t seed = 1; seed <= 40; ++seed) {
            letters[13] = seed % 2 ? u'A' : u'O'; // CAT, then COT
            std::vector<QString> list;
            // fromRawData does not copy, so the strings point into the array, which has to outlive
            // the list. From seed to seed the addresses and lengths stay the same and only the
            // letter differs, so a comparison of pointers would miss the change.
            for (int i = 0; i < 5; ++i)
                list.push_back(QString::fromRawData(reinterpret_cast<const QChar*>(letters + 3 * i), 3));
            RandomSource random(seed);
            Puzzle p = GeneratePuzzle(list, 20, 20, false, all, random);
            const CopyRepair result = RepairSecondCopies(p, list, false, random);
            redrawn += result.redrawn;
            const CopyCount left = slowCopies(p, list);
            QCOMPARE(left.withFill, 0);
            QCOMPARE(left.lettersOfWords, result.unrepairable);
        }
        QVERIFY(redrawn > 0);
    }

    // The vector look at the whole grid lets through more runs than the exact key, never fewer:
    // with it and without it, every grid is repaired alike. The plain look also finds the
    // words' cells from their placements, not from the generator's free rows.
    void repairWithAndWithoutTheQuickLook_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<bool>("numbers");
        QStringList digits;
        for (int i = 0; i < 60; ++i)
            digits.append(QString::number(i * 53 + 11));
        QTest::newRow("50x50 animals") << 50 << animals(50, 50).words << false;
        QTest::newRow("31x31 animals") << 31 << animals(31, 31).words << false;
        QTest::newRow("20x20 digits") << 20 << digits << true;
        QTest::newRow("66x66 animals") << 66 << animals(50, 50).words.mid(0, 60) << false;
    }
    void repairWithAndWithoutTheQuickLook()
    {
        QFETCH(int, size);
        QFETCH(QStringList, words);
        QFETCH(bool, numbers);
        DirectionSet all;
        all.fill(true);
        const std::vector<QString> list(words.begin(), words.end());
        int redrawn = 0;
        for (std::uint64_t seed = 1; seed <= 30; ++seed) {
            RandomSource random(seed);
            Puzzle quick = GeneratePuzzle(list, size, size, numbers, all, random);
            Puzzle plain = quick;
            plain.freeRows.clear();
            // Copied before either repair draws, so both start from the same state and any
            // difference comes from the way they search.
            RandomSource again = random;
            const CopyRepair a = RepairSecondCopies(quick, list, numbers, random, RepairTuning{true});
            const CopyRepair b = RepairSecondCopies(plain, list, numbers, again, RepairTuning{false});
            QVERIFY(quick.cells == plain.cells);
            QCOMPARE(a.redrawn, b.redrawn);
            QCOMPARE(a.unrepairable, b.unrepairable);
            // The next value matches only if both repairs left the source in the same state, which
            // also catches an extra draw that happens to leave the cells alike.
            QCOMPARE(random.nextBits(), again.nextBits());
            redrawn += a.redrawn;
        }
        QVERIFY(redrawn > 0);
    }

    // pdftotext of a worksheet: below the grid, exactly the placed words; the same seed, the same text.
    void pdfListsThePlacedWords()
    {
        TestEnv env;
        QTemporaryDir dir;
        const WorksheetPuzzle p = MakeWorksheetPuzzle(animals(12, 12), 5);
        const WorksheetLayout layout = LayoutWorksheets({p}, {}, PageFrame::a4(), FontTextMeasure());
        const QString path = dir.filePath(QStringLiteral("w.pdf"));
        QVERIFY(WriteWorksheetPdf(path, layout.pages, p.title));
        QString error;
        const QList<PdfWord> words = pdfWords(path, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QStringList bank;
        // The title and the grid's letters are also words in the PDF, so only those below the grid
        // are taken as the bank. Both lists are sorted before comparing, because the extracted
        // order need not be the puzzle's order.
        for (const PdfWord& w : words)
            if (w.box.top() > layout.pages.first().grid->rect.bottom())
                bank.append(w.text);
        QStringList expected = p.words;
        bank.sort();
        expected.sort();
        QCOMPARE(bank, expected);

        // Goes through the whole path again, from request to file, and compares the extracted text
        // instead of the bytes of the two files.
        const QString again = dir.filePath(QStringLiteral("again.pdf"));
        QVERIFY(WriteWorksheetPdf(again,
                                  LayoutWorksheets({MakeWorksheetPuzzle(animals(12, 12), 5)}, {},
                                                   PageFrame::a4(), FontTextMeasure())
                                      .pages,
                                  p.title));
        QCOMPARE(runTool(QStringLiteral("pdftotext"), {again, QStringLiteral("-")}),
                 runTool(QStringLiteral("pdftotext"), {path, QStringLiteral("-")}));
    }

    void svgIsWellFormed()
    {
        TestEnv env;
        const WorksheetPuzzle p = MakeWorksheetPuzzle(animals(10, 10), 5);
        WorksheetOptions options;
        options.answerKey = true;
        const WorksheetLayout layout = LayoutWorksheets({p}, options, PageFrame::a4(), FontTextMeasure());
        for (const WorksheetPage& page : layout.pages) {
            QXmlStreamReader xml(WorksheetSvg(page));
            int texts = 0, outlines = 0;
            while (!xml.atEnd())
                if (xml.readNext() == QXmlStreamReader::StartElement) {
                    texts += xml.name() == QLatin1String("text");
                    // Only rectangles with rounded corners are outlines; a plain rect is not
                    // counted.
                    outlines += xml.name() == QLatin1String("rect")
                        && xml.attributes().hasAttribute(QLatin1String("rx"));
                }
            // The reader also reports its end after a parse error, so the loop stops on broken XML
            // and the error has to be asked for here.
            QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
            // Each page shows the 10 by 10 grid, and its hundred letters alone account for a
            // hundred text elements.
            QVERIFY(texts >= 100);
            QCOMPARE(outlines, qsizetype(page.outlines.size()));
        }
    }
};

QTEST_MAIN(tst_Worksheet)
#include "tst_Worksheet.moc"
