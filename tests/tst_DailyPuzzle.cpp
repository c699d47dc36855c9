// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/modGlobals.h"
#include "data/WordLibrary.h"
#include "platform/Connection.h"
#include "platform/DatabaseLocation.h"
#include "play/DailyPuzzle.h"
#include "support/TestEnv.h"

#include <QtTest>

namespace {
// Checks the daily puzzle as a function of date and library, and the counting of days in a row,
// without opening a window. A day's category and letters are joined into one string, so two
// puzzles can be compared in a single step. A day without a recipe gives an empty string, which is
// why a test has to rule that out before comparing: two missing puzzles would be equal. Only the
// test that edits word lists needs a database.
QString gridOf(const QDate& day, ShippedWords::Library library = ShippedWords::English)
{
    const std::optional<PuzzleRecipe> r = DailyPuzzle::recipe(day, library);
    if (!r)
        return QString();
    const Puzzle p = BuildPuzzle(*r);
    return r->category + u':' + QString(p.cells.data(), qsizetype(p.cells.size()));
}

// Lets the data rows give their days as ISO text, such as 2027-01-02, and keeps their order and
// repeats.
QList<QDate> daysFrom(const QStringList& texts)
{
    QList<QDate> out;
    for (const QString& t : texts)
        out.append(QDate::fromString(t, Qt::ISODate));
    return out;
}
}

class tst_DailyPuzzle : public QObject {
    Q_OBJECT
private slots:
    void oneGridADay_data()
    {
        // The rows cover both ends of the allowed range and a 29 February.
        QTest::addColumn<QDate>("day");
        QTest::newRow("new year") << QDate(2027, 1, 1);
        QTest::newRow("leap day") << QDate(2028, 2, 29);
        QTest::newRow("first day") << DailyPuzzle::firstDay();
        QTest::newRow("last day") << DailyPuzzle::lastDay();
    }
    void oneGridADay()
    {
        QFETCH(QDate, day);
        const QString grid = gridOf(day);
        QVERIFY(!grid.isEmpty());
        QCOMPARE(gridOf(day), grid);
        // The neighbour must differ. From the last day the step goes back, since the day after it
        // has no recipe and would differ merely by being empty.
        QVERIFY(gridOf(day.addDays(day == DailyPuzzle::lastDay() ? -1 : 1)) != grid);
        QVERIFY(gridOf(day, ShippedWords::German) != grid);
    }

    void sizeGrowsOverTheWeek()
    {
        // 2027-01-04 is a Monday.
        int before = 0;
        // Each size must be larger than the day before's, so Monday has the smallest grid and
        // Sunday the largest. Equal width and height keep each grid square.
        for (int i = 0; i < 7; ++i) {
            const PuzzleRecipe r = *DailyPuzzle::recipe(QDate(2027, 1, 4).addDays(i), ShippedWords::English);
            QCOMPARE(r.width, r.height);
            QVERIFY(r.width > before);
            before = r.width;
            QCOMPARE(r.mode, 0);
        }
    }

    void daysOutOfRangeHaveNone_data()
    {
        QTest::addColumn<QDate>("day");
        // A default QDate is invalid and must be refused like a date outside the range.
        QTest::newRow("invalid") << QDate();
        QTest::newRow("long ago") << QDate(1066, 10, 14);
        // Together with the first-day row of oneGridADay this pins the lower limit to the exact
        // day.
        QTest::newRow("day before the first") << DailyPuzzle::firstDay().addDays(-1);
        QTest::newRow("far ahead") << QDate(9999, 12, 31);
    }
    void daysOutOfRangeHaveNone()
    {
        QFETCH(QDate, day);
        QVERIFY(!DailyPuzzle::recipe(day, ShippedWords::English));
    }

    void editsOfThePlayersListsChangeNothing()
    {
        TestEnv env;
        QVERIFY(env.useShippedLibrary());
        const QDate day(2027, 1, 2);
        // Taken before the edits, to be compared with the grid built after them.
        const QString before = gridOf(day);
        const QString category = DailyPuzzle::recipe(day, ShippedWords::English)->category;
        Connection cn;
        cn.Open(gConnectionString);
        const std::optional<qint32> id = WordLibrary::FindCategory(cn, category);
        QVERIFY(id);
        // Empties the very category this day draws on and then puts in a single other word. A
        // puzzle that read the player's lists could not come out the same.
        for (const WordLibrary::Word& w : WordLibrary::EditorWords(cn, *id))
            WordLibrary::DeleteWord(cn, w.id);
        WordLibrary::FindOrAddWord(cn, *id, QStringLiteral("ZEBRA"), QString());
        cn.Close();
        QCOMPARE(gridOf(day), before);
    }

    void dailyTimesStayOutOfTheCategories()
    {
        // A negative number keeps a day's times apart from categories numbered from zero up, and
        // neighbouring days must not share a table.
        QVERIFY(DailyPuzzle::scoreCategory(DailyPuzzle::firstDay()) < 0);
        QVERIFY(DailyPuzzle::scoreCategory(QDate(2027, 1, 2))
                != DailyPuzzle::scoreCategory(QDate(2027, 1, 3)));
    }

    void streaks_data()
    {
        QTest::addColumn<QStringList>("finished");
        QTest::addColumn<QDate>("today");
        QTest::addColumn<int>("streak");
        // A run counts back from today, or from yesterday when today is still unfinished, and
        // stops at the first missing day.
        QTest::newRow("none") << QStringList() << QDate(2027, 1, 2) << 0;
        QTest::newRow("today only") << QStringList{"2027-01-02"} << QDate(2027, 1, 2) << 1;
        QTest::newRow("yesterday keeps it")
            << QStringList{"2027-01-01", "2026-12-31"} << QDate(2027, 1, 2) << 2;
        QTest::newRow("a gap ends it")
            << QStringList{"2027-01-02", "2026-12-31", "2026-12-30"} << QDate(2027, 1, 2) << 1;
        // With neither today nor yesterday finished the run is 0, however recent the last day was.
        QTest::newRow("two days ago is over") << QStringList{"2026-12-31"} << QDate(2027, 1, 2) << 0;
        QTest::newRow("across a month end")
            << QStringList{"2027-03-01", "2027-02-28", "2027-02-27"} << QDate(2027, 3, 1) << 3;
        QTest::newRow("across a leap day")
            << QStringList{"2028-03-01", "2028-02-29", "2028-02-28"} << QDate(2028, 3, 1) << 3;
        // The four texts hold three different days, 31 December to 2 January, so the answer is 3:
        // order does not matter and a repeat counts once.
        QTest::newRow("repeats and disorder")
            << QStringList{"2027-01-01", "2027-01-02", "2027-01-01", "2026-12-31"} << QDate(2027, 1, 2) << 3;
        // Only tomorrow is in the list, and it must not start a run.
        QTest::newRow("a day ahead counts not") << QStringList{"2027-01-03"} << QDate(2027, 1, 2) << 0;
    }
    void streaks()
    {
        QFETCH(QStringList, finished);
        QFETCH(QDate, today);
        QFETCH(int, streak);
        QCOMPARE(DailyPuzzle::streak(daysFrom(finished), today), streak);
    }
};

QTEST_GUILESS_MAIN(tst_DailyPuzzle)
#include "tst_DailyPuzzle.moc"
