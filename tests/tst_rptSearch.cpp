// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/AppError.h"
#include "print/ReportData.h"
#include "print/frmPrintOptions.h"
#include "print/rptSearch.h"
#include "support/PrintFixtures.h"
#include "support/TestEnv.h"

#include <QPrinter>
#include <QtTest>
#include <cmath>

using namespace PrintFixtures;

namespace {

// Letter with one-inch margins: the body starts one inch (72 pt) in.
constexpr double MarginPt = 72.0;
constexpr double FirstLineTopPt = MarginPt + (540 + 213) / 20.0;
// Later pages lack the heading but keep the strip of 213 twips: 72 + 10.65 = 82.65 pt.
constexpr double LaterPageTopPt = MarginPt + 213 / 20.0;

// Prints the report to a PDF file and hands the path back, so that the call can be nested in
// pdfWords(). Page size and margins must match the constants above, or the expected positions no
// longer fit.
QString printPdf(const rptSearch& report, const QString& path)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPageSize(QPageSize(QPageSize::Letter));
    printer.setPageMargins(QMarginsF(1, 1, 1, 1), QPageLayout::Inch);
    report.Print(&printer);
    return path;
}

// Entries are numbered from 1 and have no spaces, so each one stays a single word when the PDF is
// read back.
QStringList numberedWords(int n, const QString& stem = QStringLiteral("WORD"))
{
    QStringList list;
    for (int i = 1; i <= n; ++i)
        list << stem + QString::number(i);
    return list;
}

// Returns the first exact match on the page, or null if there is none, so callers check the result
// before using it. The pointer leads into the given list, which must stay alive and unchanged
// meanwhile.
const PdfWord* findWord(const QList<PdfWord>& words, const QString& text, int page = 1)
{
    for (const auto& w : words)
        if (w.page == page && w.text == text)
            return &w;
    return nullptr;
}

// The detail line a word sits on, from the top of its page's first line.
int lineOf(const PdfWord& w, double firstTop, double lineHeightPt)
{
    return int(std::floor((w.box.top() - firstTop + 2.0) / lineHeightPt));
}

// Letter box k's horizontal extent on the page, in points.
double boxLeftPt(int k) { return MarginPt + rptSearch::TextRect(k).left() / 20.0; }
double boxRightPt(int k) { return MarginPt + rptSearch::TextRect(k).right() / 20.0; }

// Counts pixels darker than mid-grey, so light grey letters do not count. The right() and bottom()
// of a QRect are its last pixels inside, hence the <= in both loops. The area has to lie within
// the image.
int darkPixels(const QImage& image, const QRect& area)
{
    int dark = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                ++dark;
    return dark;
}

// Counts everything that is not nearly white, so dark pixels are included too. A light letter is
// one where this is above zero while darkPixels() is zero.
int lightPixels(const QImage& image, const QRect& area)
{
    int marked = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) < 250)
                ++marked;
    return marked;
}

// A page's words with their places to a hundredth of a point, sorted, so
// the order poppler happens to read them in does not matter.
QStringList placed(const QList<PdfWord>& words)
{
    QStringList list;
    for (const auto& w : words)
        list << QStringLiteral("%1 %2 %3")
                    .arg(w.box.top(), 0, 'f', 2)
                    .arg(w.box.left(), 0, 'f', 2)
                    .arg(w.text);
    // The sort is by text and not by number, which is enough, because both lists in a comparison
    // are sorted the same way.
    list.sort();
    return list;
}

// The same by the words' centres, to half a point.
QStringList centred(const QList<PdfWord>& words)
{
    // Coordinates are doubled before rounding, so one unit is half a point: a centre at 100.3
    // becomes 201.
    QStringList list;
    for (const auto& w : words)
        list << QStringLiteral("%1 %2 %3")
                    .arg(qRound(w.box.center().y() * 2))
                    .arg(qRound(w.box.center().x() * 2))
                    .arg(w.text);
    list.sort();
    return list;
}

// An entry whose printed text "1. " + entry measures the given number of
// twips (rounded). Most of Arial's widths sit on a coarse grid; '"' and '|'
// fall between it, and "(" and "{" differ by a hair, which tunes finely.
QString entryOfWidth(qint32 twips)
{
    // The fixed start contains spaces, which give a text that is too wide a place to break.
    const qreal base = rptSearch::TextWidthTwips(QStringLiteral("1. Go "));
    const QChar pieces[] = {u'W', u'"', u'|', u'(', u'{'};
    constexpr int kinds = 5;
    qreal advance[kinds];
    // Measures ten of a kind and divides, which gives a finer average than measuring one
    // character.
    for (int i = 0; i < kinds; ++i)
        advance[i] = rptSearch::TextWidthTwips(QString(10, pieces[i])) / 10.0;
    // The search covers 12 * 6 * 6 * 20 * 20 = 172800 mixtures, so the sum of the advances is
    // tried first and a string is built and measured only when that sum rounds to the wanted
    // width.
    for (int a = 0; a < 12; ++a)
        for (int b = 0; b < 6; ++b)
            for (int c = 0; c < 6; ++c)
                for (int d = 0; d < 20; ++d)
                    for (int e = 0; e < 20; ++e) {
                        const qreal w = base + a * advance[0] + b * advance[1] + c * advance[2]
                            + d * advance[3] + e * advance[4];
                        if (std::lround(w) != twips)
                            continue;
                        const QString entry = QStringLiteral("Go ") + QString(a, pieces[0])
                            + QString(b, pieces[1]) + QString(c, pieces[2]) + QString(d, pieces[3])
                            + QString(e, pieces[4]);
                        // The sum is just an estimate; the assembled text is measured as a whole,
                        // with its number, before it is accepted.
                        if (std::lround(rptSearch::TextWidthTwips(QStringLiteral("1. ") + entry)) == twips)
                            return entry;
                    }
    // An empty result means that no mixture has this width, and the test using it reports that as
    // a failed fixture.
    return {};
}

} // namespace

// The tests follow the report from its data to the page. First come BuildReportData, PrintEntries
// and BuildAnswerKeyData, then the split into pages, then output read back as PDF words with
// positions or as rendered pixels, and last the reuse of the shared report and failures to print.
// FillReport sets up a whole report from heading, entries and grid, while the pagination tests set
// data and line height directly to reach exact limits.
class tst_rptSearch : public QObject {
    Q_OBJECT
private slots:
    void buildData_data()
    {
        QTest::addColumn<int>("words");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("cells");
        QTest::addColumn<int>("lines");
        // The number of lines is the larger of the word count and the grid rows, with a started
        // row counted in full: 7 cells at 3 per row make 3 lines, and 8 words beside 3 rows make
        // 8.
        QTest::newRow("more grid rows than words") << 3 << 5 << 25 << 5;
        QTest::newRow("more words than grid rows") << 8 << 3 << 9 << 8;
        QTest::newRow("as many as rows") << 4 << 6 << 24 << 4;
        QTest::newRow("last grid row partly filled") << 1 << 3 << 7 << 3;
        QTest::newRow("no words") << 0 << 2 << 4 << 2;
        QTest::newRow("21 columns") << 2 << 21 << 21 * 21 << 21;
    }
    void buildData()
    {
        QFETCH(int, words);
        QFETCH(int, width);
        QFETCH(int, cells);
        QFETCH(int, lines);
        CGridData g;
        for (int k = 1; k <= cells; ++k)
            g.Cells().Add(k, {}, caption(k));
        // The cells are a flat list numbered from 1; this width alone decides how they fall into
        // rows.
        g.setCellsPerRow(width);

        const ReportData data = BuildReportData(numberedWords(words), g);
        QCOMPARE(data.Columns.size(), width + 1);
        QCOMPARE(data.Columns.first(), QStringLiteral("Word"));
        QCOMPARE(data.Columns.last(), QStringLiteral("Column%1").arg(width));
        QCOMPARE(data.RowCount(), lines);
        for (int i = 0; i < lines; ++i) {
            // arg() replaces both places marked %1, so i = 0 gives "1. WORD1". Lines past the last
            // word have an empty field, without a number.
            const QString expected = i < words ? QStringLiteral("%1. WORD%1").arg(i + 1) : QString();
            QCOMPARE(data.Field(i, QStringLiteral("Word")), expected);
            for (int j = 1; j <= width; ++j) {
                const int k = i * width + j;
                QCOMPARE(data.Field(i, QStringLiteral("Column%1").arg(j)),
                         k <= cells ? caption(k) : QString());
            }
        }
    }

    void entriesFromWordTable()
    {
        const WordTable table =
            words({QStringLiteral("CAT"), QStringLiteral("DOG"), QStringLiteral("EMU")},
                  {QStringLiteral("A pet that purrs"), QStringLiteral("A pet that barks"), QString()});
        const CGridData g = grid(3, 3);
        const ReportData w = BuildReportData(PrintEntries(table, false), g);
        QCOMPARE(w.Field(0, QStringLiteral("Word")), QStringLiteral("1. CAT"));
        QCOMPARE(w.Field(2, QStringLiteral("Word")), QStringLiteral("3. EMU"));
        const ReportData d = BuildReportData(PrintEntries(table, true), g);
        QCOMPARE(d.Field(0, QStringLiteral("Word")), QStringLiteral("1. A pet that purrs"));
        QCOMPARE(d.Field(1, QStringLiteral("Word")), QStringLiteral("2. A pet that barks"));
        // An empty definition still takes its line and number, so later entries keep the numbers
        // of their words.
        QCOMPARE(d.Field(2, QStringLiteral("Word")), QStringLiteral("3. "));
        // A table without rows, or with short rows, prints no words instead of failing.
        QCOMPARE(PrintEntries(WordTable{}, false).size(), 0);
        QCOMPARE(PrintEntries(WordTable{{QStringLiteral("x")}, {}}, true), QStringList{QString()});
    }

    void fieldLimits()
    {
        CGridData g;
        g.Cells().Add(1, {}, QStringLiteral("ABCDEFG"));
        g.setCellsPerRow(1);
        const ReportData data = BuildReportData({QString(300, u'x')}, g);
        // The limit applies to the finished field, which begins with "1. ", so the 300 characters
        // are cut to fit together with the number.
        QCOMPARE(data.Field(0, QStringLiteral("Word")).size(), ReportData::MaxWordLength);
        QCOMPARE(data.Field(0, QStringLiteral("Column1")), QStringLiteral("ABCDE"));
        // An unknown column and a row past the end raise an error, unlike a missing cell inside
        // the table, which reads as empty. This source has one letter column and one row.
        QVERIFY_THROWS_EXCEPTION(AppError, data.Field(0, QStringLiteral("Column2")));
        QVERIFY_THROWS_EXCEPTION(AppError, data.Field(1, QStringLiteral("Word")));
    }

    void refusesWidthsItCannotPrint_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("not set") << 0;
        QTest::newRow("negative") << -3;
        QTest::newRow("22 columns") << 22;
    }
    void refusesWidthsItCannotPrint()
    {
        QFETCH(int, width);
        CGridData g = grid(3, 3);
        // Replaces the valid width of the 3 by 3 grid, so that the width is the one thing wrong
        // with it.
        g.setCellsPerRow(width);
        QVERIFY_THROWS_EXCEPTION(AppError, BuildReportData({QStringLiteral("CAT")}, g));
    }

    void paginate_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("entryHeight");
        QTest::addColumn<QList<int>>("pages");
        // Letter: 12960 twips of body; the first page also carries the heading.
        QTest::newRow("empty") << 0 << 288 << QList<int>{0};
        // The fixed parts are 540 for the heading, 213 above the lines and 450 for the page
        // footer. That leaves 12960 - 1203 = 11757 twips, room for 40 lines of 288.
        QTest::newRow("first page full") << 40 << 288 << QList<int>{40};
        QTest::newRow("one over") << 41 << 288 << QList<int>{40, 1};
        // Without the heading a page has 12960 - 663 = 12297 twips, which holds 42 lines of 288:
        // 40 + 42 = 82.
        QTest::newRow("second page full") << 82 << 288 << QList<int>{40, 42};
        QTest::newRow("third page") << 83 << 288 << QList<int>{40, 42, 1};
        // Lines of 432 twips fit 27 times into the 11757 of the first page and 28 times into the
        // 12297 of a later one.
        QTest::newRow("two-line first page") << 27 << 432 << QList<int>{27};
        QTest::newRow("two-line one over") << 28 << 432 << QList<int>{27, 1};
        QTest::newRow("two-line later pages") << 84 << 432 << QList<int>{27, 28, 28, 1};
    }
    void paginate()
    {
        QFETCH(int, rows);
        QFETCH(int, entryHeight);
        QFETCH(QList<int>, pages);
        rptSearch report;
        // One column and no entries, so the grid height alone sets the number of lines.
        CGridData g = grid(1, rows);
        report.setDataSource(BuildReportData({}, g));
        // Set directly instead of being derived from the entries, so the page split is tested for
        // a given line height.
        report.txtWordHeight = entryHeight;
        // Letter is 11 inches or 15840 twips high; two margins of 1440 leave 12960.
        QCOMPARE(rptSearch::BodyHeight(QPageSize(QPageSize::Letter)), 12960.0);
        const auto split = report.Paginate(rptSearch::BodyHeight(QPageSize(QPageSize::Letter)));
        QList<int> counts;
        int next = 0;
        // Pages must follow each other without gap or overlap: every FirstRow equals the sum of
        // the counts before it. Testing counts as well as next matters, because a page with no
        // rows would leave next at 0.
        for (const auto& p : split) {
            QCOMPARE(p.FirstRow, next);
            QCOMPARE(p.ReportHeader, next == 0 && counts.isEmpty());
            counts << p.RowCount;
            next += p.RowCount;
        }
        QCOMPARE(counts, pages);
    }

    void answerKeyData()
    {
        // C A T    CAT across, COW down, DOG nowhere
        // O Q Q
        // W Q Q
        const CGridData g = gridOfRows({"CAT", "OQQ", "WQQ"});
        // COW runs down the first column and shares its C with CAT. The fourth entry makes the key
        // one line longer than the grid, and that line has no letters.
        const QStringList words{"CAT", "COW", "DOG", "EMU"};
        const QStringList definitions{"Purrs", "Moos", "Barks", "Runs"};
        const QList<QStringList> letters{{"C", "A", "T"}, {"O", "", ""}, {"W", "", ""}, {"", "", ""}};
        // The entries may be the definitions; the letters come from the words.
        for (const QStringList& entries : {words, definitions}) {
            const ReportData puzzle = BuildReportData(entries, g);
            // The entries fill the word column and the last argument is what is searched for in
            // the grid. In the second round they differ, yet the letters must come out the same.
            const ReportData key = BuildAnswerKeyData(entries, g, words);
            QCOMPARE(key.Columns, puzzle.Columns);
            QCOMPARE(key.RowCount(), 4);
            for (int i = 0; i < 4; ++i) {
                QCOMPARE(key.Field(i, QStringLiteral("Word")), puzzle.Field(i, QStringLiteral("Word")));
                for (int j = 1; j <= 3; ++j)
                    QCOMPARE(key.Field(i, QStringLiteral("Column%1").arg(j)), letters[i][j - 1]);
            }
        }
        // The key has the same 21-column limit as the puzzle.
        QVERIFY_THROWS_EXCEPTION(AppError, BuildAnswerKeyData(words, grid(22, 1), words));
    }

    void paginateWithAnswerKey_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("entryHeight");
        QTest::addColumn<QList<int>>("pages"); // the puzzle's; the key repeats them
        QTest::newRow("empty") << 0 << 288 << QList<int>{0};
        QTest::newRow("first page full") << 40 << 288 << QList<int>{40};
        QTest::newRow("one over") << 41 << 288 << QList<int>{40, 1};
        QTest::newRow("two-line later pages") << 84 << 432 << QList<int>{27, 28, 28, 1};
    }
    void paginateWithAnswerKey()
    {
        QFETCH(int, rows);
        QFETCH(int, entryHeight);
        QFETCH(QList<int>, pages);
        rptSearch report;
        const CGridData g = grid(1, rows);
        report.setDataSource(BuildReportData({}, g));
        report.txtWordHeight = entryHeight;
        const qreal body = rptSearch::BodyHeight(QPageSize(QPageSize::Letter));
        // The split without a key is the reference for both halves of the split with one.
        const auto without = report.Paginate(body);
        QCOMPARE(without.size(), pages.size());
        for (const auto& p : without)
            QVERIFY(!p.AnswerKey);

        report.setAnswerKey(BuildAnswerKeyData({}, g, {}));
        const auto split = report.Paginate(body);
        QCOMPARE(split.size(), 2 * pages.size());
        for (qsizetype i = 0; i < split.size(); ++i) {
            // Maps a key page to its puzzle page. With 84 two-line rows there are 4 pages and 8
            // with the key, so page 5 matches page 1 and must also start at row 27.
            const qsizetype same = i % pages.size();
            QCOMPARE(split[i].AnswerKey, i >= pages.size());
            QCOMPARE(split[i].FirstRow, without[same].FirstRow);
            QCOMPARE(split[i].RowCount, pages[same]);
            // The key starts on a page of its own, with the heading again.
            QCOMPARE(split[i].ReportHeader, same == 0);
        }
        // Removing the key has to bring back the plain page count, so no key pages linger in a
        // report that is used again.
        report.setAnswerKey(std::nullopt);
        QCOMPARE(report.Paginate(body).size(), pages.size());
    }

    void answerKeyPrintsAfterThePuzzle()
    {
        TestEnv env;
        const WordTable table = words({QStringLiteral("CAT"), QStringLiteral("COW"), QStringLiteral("DOG")});
        const QStringList entries = PrintEntries(table, false);
        const CGridData g = gridOfRows({"CATQ", "OQQQ", "WQQQ"});
        rptSearch report;
        FillReport(report, QStringLiteral("Animals"), entries, g);
        const QString plain = printPdf(report, env.file(QStringLiteral("plain.pdf")));
        QCOMPARE(pdfPageCount(plain), 1);
        // The same report is filled again, now with the words for the key as the last argument;
        // that argument is what adds the second page.
        FillReport(report, QStringLiteral("Animals"), entries, g, entries);
        const QString keyed = printPdf(report, env.file(QStringLiteral("keyed.pdf")));
        QCOMPARE(pdfPageCount(keyed), 2);

        QString error;
        const auto before = pdfWords(plain, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        const auto all = pdfWords(keyed, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QList<PdfWord> page1, page2;
        // The conditional picks the list to append to, which splits the words by page.
        for (const auto& w : all)
            (w.page == 1 ? page1 : page2).append(w);

        // Page 1 is the puzzle exactly as without the key.
        QCOMPARE(placed(page1), placed(before));
        QVERIFY(!findWord(all, QStringLiteral("Answer"), 1));

        // Page 2: "Answer Key" between the rule and the first line, then
        // the same heading, entries and grid in the same places.
        const PdfWord* answer = findWord(all, QStringLiteral("Answer"), 2);
        const PdfWord* key = findWord(all, QStringLiteral("Key"), 2);
        QVERIFY(answer && key);
        // The rule starts at 432 twips and is 20 thick, so its lower edge lies at 452, or 94.6 pt
        // down the page.
        QVERIFY(answer->box.top() >= MarginPt + 452 / 20.0);
        QVERIFY(key->box.bottom() <= FirstLineTopPt + 0.5);
        // The heading label starts at 72 twips and is 9216 wide. Its middle is 72 + 4680 / 20 =
        // 306 pt, which is also the middle of a Letter page.
        QVERIFY(qAbs((answer->box.left() + key->box.right()) / 2 - (MarginPt + (72 + 9216 / 2.0) / 20.0))
                < 1.0);
        // Without the two caption words, the key page should have the same words as the puzzle
        // page.
        QList<PdfWord> rest;
        for (const auto& w : page2)
            if (w.text != answer->text && w.text != key->text)
                rest.append(w);
        // The words' letters are bold there, so compare centres.
        QCOMPARE(centred(rest), centred(page1));
    }

    void answerKeyShowsTheWordsDark()
    {
        const WordTable table = words({QStringLiteral("CAT"), QStringLiteral("COW"), QStringLiteral("DOG")});
        const QStringList entries = PrintEntries(table, false);
        const CGridData g = gridOfRows({"CATQ", "OQQQ", "WQQQ"});
        // Cells are counted along rows of four: CAT covers 1, 2 and 3, and COW covers 1, 5 and 9.
        // DOG is not in the grid and adds nothing.
        const QSet<int> wordCells{1, 2, 3, 5, 9};
        rptSearch plain, keyed;
        FillReport(plain, QStringLiteral("Animals"), entries, g);
        FillReport(keyed, QStringLiteral("Animals"), entries, g, entries);
        const int dpi = 144; // 0.1 pixel per twip
        const QPageSize letter(QPageSize::Letter);
        const QImage puzzle = keyed.RenderPage(0, letter, dpi);
        const QImage key = keyed.RenderPage(1, letter, dpi);
        // Pages are numbered from 0, so the keyed report has pages 0 and 1 and the plain one just
        // page 0. Asking for a page past the end is an error and not an empty image.
        QVERIFY_THROWS_EXCEPTION(AppError, keyed.RenderPage(2, letter, dpi));
        QVERIFY_THROWS_EXCEPTION(AppError, plain.RenderPage(1, letter, dpi));
        // A pixel-by-pixel comparison: having a key must not change the puzzle page at all.
        QCOMPARE(puzzle, plain.RenderPage(0, letter, dpi));

        // Converts twips from the body's edge to pixels from the paper's edge; 1440 twips are the
        // one-inch margin. The first line at 753 comes to 219.
        auto px = [](double twips) { return int(std::lround((1440 + twips) / 10.0)); };
        for (int r = 0; r < 3; ++r)
            for (int k = 1; k <= 4; ++k) {
                const QRectF b = rptSearch::TextRect(k);
                // A line of 288 twips is 28.8 pixels high. Taking 28 keeps the area from reaching
                // into the next line, whose letters would spoil the test for light ones.
                const QRect area(px(b.left()), px(753 + r * 288), px(b.right()) - px(b.left()), 28);
                const QString where = QStringLiteral("line %1 box %2").arg(r + 1).arg(k);
                QVERIFY2(darkPixels(puzzle, area) > 0, qPrintable(where));
                if (wordCells.contains(r * 4 + k)) {
                    QVERIFY2(darkPixels(key, area) > 0, qPrintable(where));
                } else {
                    // Still there, but light.
                    QVERIFY2(darkPixels(key, area) == 0, qPrintable(where));
                    QVERIFY2(lightPixels(key, area) > 0, qPrintable(where));
                }
            }
        // The entries stay dark on the key.
        const QRect entry(px(144), px(753), px(144 + 2736) - px(144), 28);
        QCOMPARE(darkPixels(key, entry), darkPixels(puzzle, entry));
        // The caption's band: empty on the puzzle, marked on the key.
        const QRect band(px(0), px(452) + 1, px(9360) - px(0), px(753) - px(452) - 2);
        QCOMPARE(lightPixels(puzzle, band), 0);
        QVERIFY(darkPixels(key, band) > 0);
    }

    void pdfPage()
    {
        TestEnv env;
        rptSearch report;
        const WordTable table = words({QStringLiteral("CAT"), QStringLiteral("DOG"), QStringLiteral("EMU")},
                                      {QStringLiteral("Purrs"), QStringLiteral("Barks"), QString()});
        FillReport(report, QStringLiteral("Animals"), PrintEntries(table, false), grid(15, 15));
        const QString pdf = printPdf(report, env.file(QStringLiteral("page.pdf")));
        QString error;
        const auto all = pdfWords(pdf, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(pdfPageCount(pdf), 1);

        // The heading, centred on the label.
        const PdfWord* heading = findWord(all, QStringLiteral("Animals"));
        QVERIFY(heading);
        QVERIFY(qAbs(heading->box.center().x() - (MarginPt + (72 + 9216 / 2.0) / 20.0)) < 1.0);
        QVERIFY(heading->box.bottom() < FirstLineTopPt);
        QVERIFY2(heading->box.height() > 16 && heading->box.height() < 24, "heading is not about 18 pt");

        // "1. CAT" at the left of the first line.
        const PdfWord* one = findWord(all, QStringLiteral("1."));
        const PdfWord* cat = findWord(all, QStringLiteral("CAT"));
        QVERIFY(one && cat);
        // The entry box begins 144 twips into the body: 72 + 7.2 = 79.2 pt.
        QVERIFY(qAbs(one->box.left() - (MarginPt + 144 / 20.0)) < 1.0);
        QCOMPARE(lineOf(*one, FirstLineTopPt, 14.4), 0);
        QCOMPARE(lineOf(*cat, FirstLineTopPt, 14.4), 0);
        QVERIFY(cat->box.left() > one->box.right());
        const PdfWord* three = findWord(all, QStringLiteral("3."));
        QVERIFY(three);
        QCOMPARE(lineOf(*three, FirstLineTopPt, 14.4), 2);

        // Every grid row on its line, each letter inside its own box 1 to 15.
        int letters = 0;
        for (const auto& w : all) {
            // Skips the entries, which lie left of the first letter box, and the heading, which
            // lies above the lines. What is left should be single letters.
            if (w.box.left() < boxLeftPt(1) - 0.5 || w.text == QStringLiteral("Animals"))
                continue;
            QCOMPARE(w.text.size(), 1); // letters come out one per box
            const int line = lineOf(w, FirstLineTopPt, 14.4);
            int k = 0;
            // k stays 0 when no box holds the letter completely, so a letter that sticks out over
            // an edge is reported below.
            for (int b = 1; b <= rptSearch::LetterBoxes; ++b)
                if (w.box.left() >= boxLeftPt(b) && w.box.right() <= boxRightPt(b))
                    k = b;
            QVERIFY2(k >= 1 && k <= 15,
                     qPrintable(QStringLiteral("letter %1 outside boxes 1-15").arg(w.text)));
            QCOMPARE(w.text, caption(line * 15 + k));
            ++letters;
        }
        // The loop can only judge letters that were printed; the count reveals missing ones.
        QCOMPARE(letters, 15 * 15);

        // Either font is accepted because Liberation Sans has the same character widths as Arial
        // and commonly stands in for it.
        const QString fonts = runTool(QStringLiteral("pdffonts"), {pdf});
        QVERIFY2(fonts.contains(QStringLiteral("LiberationSans-Bold"))
                     || fonts.contains(QStringLiteral("Arial")),
                 qPrintable(fonts));
    }

    void emptyDefinitionPrintsNumberAlone()
    {
        TestEnv env;
        rptSearch report;
        const WordTable table = words({QStringLiteral("CAT"), QStringLiteral("DOG"), QStringLiteral("EMU")},
                                      {QStringLiteral("Purrs"), QStringLiteral("Barks"), QString()});
        FillReport(report, QStringLiteral("Animals"), PrintEntries(table, true), grid(2, 2));
        QString error;
        const auto all = pdfWords(printPdf(report, env.file(QStringLiteral("defs.pdf"))), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QStringList line2;
        // Keeps the words left of the letter boxes on line index 2, which is the third entry. Its
        // definition is empty, so the number should be all that is found.
        for (const auto& w : all)
            if (w.box.right() < boxLeftPt(1) && lineOf(w, FirstLineTopPt, 14.4) == 2)
                line2 << w.text;
        QCOMPARE(line2, QStringList{QStringLiteral("3.")});
        QVERIFY(findWord(all, QStringLiteral("Purrs")));
        QVERIFY(!findWord(all, QStringLiteral("CAT")));
    }

    void pageBreaks_data()
    {
        QTest::addColumn<bool>("twoLines");
        QTest::addColumn<int>("entries");
        QTest::addColumn<int>("pages");
        QTest::addColumn<int>("firstOnPage2");
        // 40 lines fit on the first page and 42 on the second, so the 83rd entry opens a third
        // page and entry 41 leads the second.
        QTest::newRow("one line") << false << 83 << 3 << 41;
        QTest::newRow("two lines") << true << 30 << 2 << 28;
    }
    void pageBreaks()
    {
        QFETCH(bool, twoLines);
        QFETCH(int, entries);
        QFETCH(int, pages);
        QFETCH(int, firstOnPage2);
        TestEnv env;
        rptSearch report;
        QStringList list = numberedWords(entries);
        // One wide entry is enough to raise the height of all lines in the report, which moves the
        // page break from 40 to 27.
        if (twoLines)
            list[0] = QStringLiteral("An entry that is a good deal wider than its box on the page");
        FillReport(report, QStringLiteral("Long list"), list, grid(4, 4));
        QCOMPARE(report.DetailHeight(), twoLines ? 432 : 288);
        const QString pdf = printPdf(report, env.file(QStringLiteral("long.pdf")));
        QCOMPARE(pdfPageCount(pdf), pages);
        QString error;
        const auto all = pdfWords(pdf, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));

        const double lineHeight = report.DetailHeight() / 20.0;
        const QString lastOnPage1 = QStringLiteral("%1.").arg(firstOnPage2 - 1);
        const PdfWord* last = findWord(all, lastOnPage1, 1);
        QVERIFY(last);
        QCOMPARE(lineOf(*last, FirstLineTopPt, lineHeight), firstOnPage2 - 2);
        QVERIFY(!findWord(all, QStringLiteral("%1.").arg(firstOnPage2), 1));
        const PdfWord* first = findWord(all, QStringLiteral("%1.").arg(firstOnPage2), 2);
        QVERIFY(first);
        QCOMPARE(lineOf(*first, LaterPageTopPt, lineHeight), 0);
        // Later pages have no heading.
        QVERIFY(!findWord(all, QStringLiteral("Long"), 2));
        QVERIFY(findWord(all, QStringLiteral("Long"), 1));
        // Nothing reaches into the bottom margin or the page footer.
        for (const auto& w : all)
            QVERIFY(w.box.bottom() <= 792 - MarginPt - 450 / 20.0);
    }

    void twoLineEntries()
    {
        TestEnv env;
        rptSearch report;
        const QString wide = QStringLiteral("A definition long enough to need a second line");
        // Confirms that the text is wider than the 2736 twips of the entry box; otherwise the test
        // would pass through the one-line case.
        QVERIFY(rptSearch::TextWidthTwips(wide) > 2736);
        FillReport(report, QStringLiteral("Defs"), {QStringLiteral("Short"), wide, QStringLiteral("Tail")},
                   grid(3, 4));
        QCOMPARE(report.txtWordHeight, 432);
        QString error;
        const auto all = pdfWords(printPdf(report, env.file(QStringLiteral("two.pdf"))), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // Every line is 432 twips (21.6 pt) high, also those without a long entry.
        for (int i = 1; i <= 3; ++i) {
            const PdfWord* n = findWord(all, QStringLiteral("%1.").arg(i));
            QVERIFY(n);
            QCOMPARE(lineOf(*n, FirstLineTopPt, 21.6), i - 1);
        }
        // The grid has four rows of three against three entries. Cell 10 is the first of the
        // fourth row, a line with letters but no entry, which must be as high as the others.
        const PdfWord* fourthRowLetter = nullptr;
        for (const auto& w : all)
            if (w.box.left() >= boxLeftPt(1) && w.text == caption(10))
                fourthRowLetter = &w;
        QVERIFY(fourthRowLetter);
        QCOMPARE(lineOf(*fourthRowLetter, FirstLineTopPt, 21.6), 3);
        // The wide entry wraps inside its box onto a second line.
        QSet<int> rows;
        for (const auto& w : all)
            if (w.box.right() < boxLeftPt(1) && lineOf(w, FirstLineTopPt, 21.6) == 1) {
                QVERIFY(w.box.right() <= MarginPt + (144 + 2736) / 20.0 + 0.5);
                rows.insert(qRound(w.box.top()));
            }
        // Tops are rounded to whole points, so words on the same printed line count once and the
        // wrapped entry gives two values.
        QCOMPARE(rows.size(), 2);
    }

    // A definition that wraps keeps, below its last line, the room a one-line
    // entry has, and all of it is printed; the entries that fit keep their
    // height, and each row of letters stays beside its entry.
    void wrappedEntryDoesNotCrowdTheNext()
    {
        TestEnv env;
        rptSearch report;
        const QString two = QStringLiteral("A definition long enough to need a second line");
        const QString three = QStringLiteral("A definition so long that it takes three whole lines of the "
                                             "printed word list to hold every one of its words");
        // Wider than two full boxes, so it cannot fit on two lines wherever the text breaks.
        QVERIFY(rptSearch::TextWidthTwips(three) > 2 * 2736);
        const QStringList entries = {QStringLiteral("Short"), two, QStringLiteral("Middle"), three,
                                     QStringLiteral("Tail")};
        FillReport(report, QStringLiteral("Defs"), entries, grid(5, 5));
        // The common line height stays at the two-line value even though one entry needs three;
        // the extra room is a matter for that row alone.
        QCOMPARE(report.DetailHeight(), 432);
        QString error;
        const auto all = pdfWords(printPdf(report, env.file(QStringLiteral("wrapped.pdf"))), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));

        QList<double> tops; // each entry's number
        for (int i = 1; i <= 5; ++i) {
            const PdfWord* n = findWord(all, QStringLiteral("%1.").arg(i));
            QVERIFY(n);
            tops << n->box.top();
        }
        // A far-off end mark gives the last entry an upper bound like the others and saves a
        // special case in the loop.
        tops << 1e9;
        for (int i = 0; i < 5; ++i) {
            QList<double> lines; // the tops of this entry's printed lines
            QString printed;
            for (const auto& w : all) {
                // A word belongs to entry i when it lies left of the letters and between this
                // entry's number and the next one. The half point absorbs small differences
                // between tops on the same line.
                if (w.box.right() >= boxLeftPt(1) || w.box.top() < tops[i] - 0.5
                    || w.box.top() >= tops[i + 1] - 0.5)
                    continue;
                printed += w.text;
                // Adds a line only if no known top lies within half a point, so several words on
                // one line are counted once.
                if (std::none_of(lines.begin(), lines.end(),
                                 [&](double t) { return std::abs(t - w.box.top()) < 0.5; }))
                    lines << w.box.top();
            }
            std::sort(lines.begin(), lines.end());
            // The words are joined without spaces, so the expected text loses its spaces too. A
            // word that is lost or printed in the wrong entry's space shows up here.
            QCOMPARE(printed, QString(QStringLiteral("%1. ").arg(i + 1) + entries[i]).remove(u' '));
            QCOMPARE(int(lines.size()), i == 1 ? 2 : i == 3 ? 3 : 1);
            if (i < 4) {
                const double below = tops[i + 1] - lines.last();
                // An entry on one line takes exactly the common 21.6 pt (432 twips). A wrapped one
                // must leave at least 14.4 pt, the height of a one-line row, from the top of its
                // last line to the next number.
                if (lines.size() == 1)
                    QVERIFY2(std::abs(tops[i + 1] - tops[i] - 21.6) < 0.1,
                             qPrintable(QString::number(below)));
                else
                    QVERIFY2(below >= 14.4 - 0.05, qPrintable(QString::number(below)));
            }
            // The row's letters stand level with its entry.
            const PdfWord* letter = nullptr;
            for (const auto& w : all)
                if (w.box.left() >= boxLeftPt(1) - 0.5 && w.box.right() <= boxRightPt(1) + 0.5
                    && w.text == caption(5 * i + 1))
                    letter = &w;
            QVERIFY(letter);
            // Cell 5 * i + 1 is the first letter of row i. Comparing it with the entry's number
            // shows that letters move down together with entries after a row that has grown.
            QVERIFY(std::abs(letter->box.top() - tops[i]) < 0.5);
        }
    }

    // The height is decided by the printed entry's width in the report's own
    // font, so the decision matches the page: 2736 twips stays on one line.
    void wrapDecisionMatchesThePage_data()
    {
        QTest::addColumn<int>("twips");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("linesOnPage");
        QTest::newRow("exactly the box") << 2736 << 288 << 1;
        // A single twip past the box decides between one line and two, so the measured width and
        // the printed break have to agree exactly.
        QTest::newRow("one twip wider") << 2737 << 432 << 2;
    }
    void wrapDecisionMatchesThePage()
    {
        QFETCH(int, twips);
        QFETCH(int, height);
        QFETCH(int, linesOnPage);
        TestEnv env;
        const QString entry = entryOfWidth(twips);
        // Without this check an empty fixture would be printed as a short entry, and the test
        // would fail for a misleading reason.
        QVERIFY2(!entry.isEmpty(), "no fixture entry of that width");
        rptSearch report;
        // The second entry is short, so the first alone decides the line height.
        FillReport(report, QStringLiteral("Edge"), {entry, QStringLiteral("Cat")}, grid(2, 1));
        QCOMPARE(report.txtWordHeight, height);
        QString error;
        const auto all = pdfWords(printPdf(report, env.file(QStringLiteral("edge.pdf"))), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QSet<int> tops;
        QStringList printed;
        for (const auto& w : all)
            if (w.box.right() < boxLeftPt(1) && lineOf(w, FirstLineTopPt, height / 20.0) == 0) {
                tops.insert(qRound(w.box.top()));
                printed << w.text;
            }
        QCOMPARE(int(tops.size()), linesOnPage);
        // Nothing of the entry is lost: all of it is on the page.
        QCOMPARE(printed.join(QString()), QString(QStringLiteral("1. ") + entry).remove(u' '));
    }

    void imageShowsRuleWithoutHeading()
    {
        TestEnv env;
        rptSearch report;
        FillReport(report, QString(), {QStringLiteral("CAT")}, grid(15, 2));
        const int dpi = 144; // 0.1 pixel per twip
        const QImage page = report.RenderPage(0, QPageSize(QPageSize::Letter), dpi);
        // 8.5 by 11 inches at 144 dpi is 1224 by 1584 pixels: the image covers the whole paper,
        // margins included.
        QCOMPARE(page.size(), QSize(8.5 * dpi, 11 * dpi));
        auto px = [](double twips) { return int(std::lround((1440 + twips) / 10.0)); };
        // The rule: left 2592, top 432, 4176 wide, 20 thick.
        const QRect rule(px(2592) + 1, px(432), px(2592 + 4176) - px(2592) - 2, 2);
        // The rule is 20 twips or 2 pixels thick. The area is drawn in by a pixel at each end to
        // avoid rounding at the edges, and inside it every pixel must be dark.
        QCOMPARE(darkPixels(page, rule), rule.width() * rule.height());
        // No heading text above it.
        QCOMPARE(darkPixels(page, QRect(px(0), px(0), px(9360) - px(0), px(425) - px(0))), 0);
        // Letters in boxes 1 to 15 only.
        const int lineTop = px(753), lineBottom = px(753 + 2 * 288);
        // The report has more letter boxes than this grid has columns, and the ones past 15 must
        // leave no ink on either of the two lines.
        for (int k = 1; k <= rptSearch::LetterBoxes; ++k) {
            const QRectF b = rptSearch::TextRect(k);
            const QRect area(px(b.left()), lineTop, px(b.right()) - px(b.left()), lineBottom - lineTop);
            if (k <= 15)
                QVERIFY2(darkPixels(page, area) > 0, qPrintable(QString::number(k)));
            else
                QCOMPARE(darkPixels(page, area), 0);
        }
        // Nothing right of box 15 on the whole page.
        QCOMPARE(darkPixels(page,
                            QRect(px(rptSearch::TextRect(16).left()), 0,
                                  page.width() - px(rptSearch::TextRect(16).left()), page.height())),
                 0);
    }

    void longHeadingStaysInItsLabel()
    {
        rptSearch report;
        // 200 wide letters are far longer than the label, so the heading has to be cut off at its
        // edges instead of running into the margins.
        FillReport(report, QString(200, u'W'), {QStringLiteral("CAT")}, grid(3, 3));
        const QImage page = report.RenderPage(0, QPageSize(QPageSize::Letter), 144);
        auto px = [](double twips) { return int(std::lround((1440 + twips) / 10.0)); };
        QVERIFY(darkPixels(page, QRect(px(72), px(0), px(9216) - px(72), px(400))) > 0);
        // The areas outside the label keep one pixel away from its left and right edges, so that
        // smoothing at the cut does not count as overflow.
        QCOMPARE(darkPixels(page, QRect(0, 0, px(72) - 1, px(540))), 0);
        QCOMPARE(darkPixels(page, QRect(px(72 + 9216) + 1, 0, page.width() - px(72 + 9216) - 1, px(540))), 0);
    }

    // The shared report is filled afresh: a wide, long print leaves nothing
    // behind for a later narrow one.
    void fillResetsSharedReport()
    {
        TestEnv env;
        rptSearch& report = Report();
        QStringList many = numberedWords(30);
        many[3] = QStringLiteral("An entry that is a good deal wider than its box on the page");
        // Leaves the report in its largest state, with 21 letter boxes visible and the taller
        // line, so that anything not reset shows in the second fill.
        FillReport(report, QStringLiteral("Wide"), many, grid(21, 21));
        QCOMPARE(report.txtWordHeight, 432);
        for (int k = 1; k <= 21; ++k)
            QVERIFY(report.Text[k - 1].Visible);

        FillReport(report, QStringLiteral("Narrow"), {QStringLiteral("CAT")}, grid(5, 2));
        QCOMPARE(report.txtWordHeight, 288);
        QCOMPARE(report.lblCategoryCaption, QStringLiteral("Narrow"));
        QCOMPARE(report.txtWordDataField, QStringLiteral("Word"));
        for (int k = 1; k <= 21; ++k) {
            QCOMPARE(report.Text[k - 1].Visible, k <= 5);
            // Unused boxes are bound to Column1 again. A name left over from the wide print, such
            // as Column6, would not exist in the five-column data, and looking up an unknown
            // column is an error.
            QCOMPARE(report.Text[k - 1].DataField, QStringLiteral("Column%1").arg(k <= 5 ? k : 1));
        }
        QCOMPARE(report.DataSource().RowCount(), 2);
        QString error;
        const auto all = pdfWords(printPdf(report, env.file(QStringLiteral("narrow.pdf"))), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // No word may lie beyond box 5, where letters of the earlier wide print would have stood.
        for (const auto& w : all)
            QVERIFY(w.box.left() < boxRightPt(5));
    }

    void printFailsCleanly()
    {
        TestEnv env;
        rptSearch report;
        FillReport(report, QStringLiteral("X"), {QStringLiteral("CAT")}, grid(2, 2));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        // The folder does not exist, so the PDF cannot be created. The failure has to arrive as an
        // AppError, and a null printer is turned into the same kind of error.
        printer.setOutputFileName(env.file(QStringLiteral("missing-folder/out.pdf")));
        QVERIFY_THROWS_EXCEPTION(AppError, report.Print(&printer));
        QVERIFY_THROWS_EXCEPTION(AppError, report.Print(nullptr));
    }
};

// Measuring text and drawing pages need fonts, so these tests run with a graphical application
// object.
QTEST_MAIN(tst_rptSearch)
#include "tst_rptSearch.moc"
