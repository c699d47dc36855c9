// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/modGlobals.h"
#include "data/Schema.h"
#include "data/WordLibrary.h"
#include "game/GameSession.h"
#include "platform/AppError.h"
#include "platform/Connection.h"
#include "platform/DatabaseLocation.h"
#include "play/DailyPuzzle.h"
#include "play/PlayHistory.h"
#include "play/PlayRecorder.h"
#include "scores/ScoreStore.h"
#include "support/TestEnv.h"

#include <QtTest>

namespace {
// The table name is put straight into the SQL text, as a name cannot be bound as a parameter. An
// empty table still yields one row, holding 0.
int count(Connection& cn, const QString& table)
{
    Recordset rs;
    rs.Open(QStringLiteral("SELECT count(*) AS n FROM %1;").arg(table), cn, Recordset::Mode::ReadOnlyPass);
    return rs.Field(QStringLiteral("n")).toInt();
}

/// A game of `words` words, every one placed.
void startGame(GameSession& s, int words, qint32 side)
{
    // One row more than there are words: for 3 words the table has 4 rows, and the last one stays
    // without a word.
    WordTable t = makeWordTable(words + 1, 3);
    Puzzle p;
    p.width = p.height = side;
    // One letter for each cell of the square, so a side of 15 needs 225.
    p.cells.assign(size_t(side * side), QChar(u'A'));
    for (int i = 0; i < words; ++i) {
        t[i][1] = QStringLiteral("W%1").arg(i);
        p.placements.push_back({true, 0, i, 1});
    }
    s.startNew(t, p, side, side, 0);
}

// The clock moves before the words are ticked, so the game ends with its last tick after the given
// seconds.
void finishGame(TestEnv& env, GameSession& s, double seconds)
{
    env.clock.advance(seconds);
    for (int i = 0; i < s.count(); ++i)
        s.playerTicks(i, true);
}
}

// The tests follow the play history from the database upgrade that adds its tables, through games
// filed by PlayRecorder, to the figures PlayHistory reads back. Apart from the first, which
// upgrades the shipped library, the tests that need a database create a fresh one in the TestEnv
// folder.
class tst_PlayHistory : public QObject {
    Q_OBJECT
private slots:
    void upgradeOfAFileAsTheLastVersionLeftIt()
    {
        TestEnv env;
        QVERIFY(env.useShippedLibrary());
        Connection cn;
        cn.Open(gConnectionString);
        QCOMPARE(Schema::version(cn), Schema::kVersion);
        const QList<WordLibrary::Category> categoriesBefore = WordLibrary::Categories(cn);
        // The result is used without a check, so the shipped library must contain a category named
        // Birds.
        const qint32 birds = *WordLibrary::FindCategory(cn, QStringLiteral("Birds"));
        const WordTable wordsBefore = WordLibrary::GameWords(cn, birds);
        const int scoresBefore = count(cn, QStringLiteral("tblScores"));

        Schema::upgrade(cn);
        QCOMPARE(Schema::version(cn), Schema::kLatestVersion);
        QCOMPARE(count(cn, QStringLiteral("tblHistory")), 0);
        QCOMPARE(count(cn, QStringLiteral("tblDaily")), 0);
        Schema::upgrade(cn); // a second time changes nothing
        cn.Close();
        // Letting go of the kept handles makes the next Open start from the file itself, so the
        // comparison covers what was really stored.
        Connection::releaseIdleHandles();

        // What the last version does on the upgraded file still works, and nothing was lost.
        cn.Open(gConnectionString);
        const QList<WordLibrary::Category> categoriesAfter = WordLibrary::Categories(cn);
        QCOMPARE(categoriesAfter.size(), categoriesBefore.size());
        for (qsizetype i = 0; i < categoriesAfter.size(); ++i)
            QCOMPARE(categoriesAfter[i].name, categoriesBefore[i].name);
        QCOMPARE(WordLibrary::GameWords(cn, birds), wordsBefore);
        QCOMPARE(count(cn, QStringLiteral("tblScores")), scoresBefore);
        const ScoreKey key{birds, 15, 15, 0};
        ScoreTable table = ScoreStore::Read(cn, key);
        QCOMPARE(ScoreStore::Enter(cn, key, table, {QStringLiteral("Ann"), QString(), 61.5}), 1);
        // This holds only as long as the shipped library brings no scores for other combinations.
        QCOMPARE(ScoreStore::Combinations(cn).size(), 1);
        // Adding a category and deleting it again exercises both writes on the upgraded file.
        const qint32 added = WordLibrary::FindOrAddCategory(cn, QStringLiteral("Tools"), QString(), false);
        WordLibrary::DeleteCategory(cn, added);
        cn.Close();
    }

    void upgradeIsOneTransaction()
    {
        TestEnv env;
        Connection cn;
        cn.Create(BuildConnectionString(env.folder(), QStringLiteral("pw")));
        Schema::create(cn);
        // An index under the second table's name stops the upgrade half way.
        cn.Execute(QStringLiteral("CREATE INDEX tblDaily ON tblWords (Word);"));
        // SQLite keeps tables and indexes in one set of names, so tblDaily cannot be created once
        // the index has that name.
        QVERIFY_THROWS_EXCEPTION(AppError, Schema::upgrade(cn));
        QCOMPARE(Schema::version(cn), Schema::kVersion);
        Recordset rs;
        // The missing tblHistory shows that the work done before the failure was rolled back
        // together with the version.
        rs.Open(QStringLiteral("SELECT count(*) AS n FROM sqlite_master WHERE name = 'tblHistory';"), cn,
                Recordset::Mode::ReadOnlyPass);
        QCOMPARE(rs.Field(QStringLiteral("n")).toInt(), 0);
        rs.Close();
        // The index still blocks the upgrade, so the history reports an error and does not pass
        // itself off as empty.
        QVERIFY_THROWS_EXCEPTION(AppError, PlayHistory::statistics(cn));
    }

    void tablesThatWentMissingComeBack()
    {
        TestEnv env;
        Connection cn;
        cn.Create(BuildConnectionString(env.folder(), QStringLiteral("pw")));
        Schema::create(cn);
        Schema::upgrade(cn);
        // The version number still says the upgrade was done, so it alone cannot tell that a table
        // is gone.
        cn.Execute(QStringLiteral("DROP TABLE tblHistory;"));
        const QList<PlayHistory::Row> rows = PlayHistory::statistics(cn);
        QCOMPARE(rows.size(), 1); // an empty history: the overall row only
        QCOMPARE(rows[0].started, 0);
        QVERIFY(PlayHistory::days(cn).isEmpty());
        // An empty key stands for the overall row, that is, games of any category and size.
        QVERIFY(PlayHistory::lastTimes(cn, {}).isEmpty());
    }

    void statisticsAfterAScriptedSeries()
    {
        TestEnv env;
        {
            // The inner block closes this connection before the recorder starts to work on the
            // same file.
            Connection cn;
            cn.Create(BuildConnectionString(env.folder(), QStringLiteral("pw")));
            Schema::create(cn);
        }
        gConnectionString = BuildConnectionString(env.folder(), QStringLiteral("pw"));
        GameSession s;
        // The function is given in place of a string, so the recorder can ask for the connection
        // string when it needs it.
        PlayRecorder recorder(s, [] { return gConnectionString; });
        // expectGame comes before the start, because it supplies the details under which the next
        // game is filed. Hints are taken before the finish so that they count towards the time,
        // and a game without a day is an ordinary one.
        const auto play = [&](const QString& category, qint32 side, double seconds, int hints, bool finish,
                              const QDate& day = {}) {
            recorder.expectGame({category, side, side, 0, day, QDateTime(QDate(2027, 1, 2), QTime(9, 0))});
            startGame(s, 3, side);
            for (int h = 0; h < hints; ++h)
                s.wordShown(QStringLiteral("W0"));
            if (finish)
                finishGame(env, s, seconds);
        };
        play(QStringLiteral("Birds"), 15, 100, 0, true);
        play(QStringLiteral("Birds"), 15, 80, 1, true); // 50 seconds of hint on top
        play(QStringLiteral("birds"), 15, 0, 0, false); // letter case makes no other row
        play(QStringLiteral("Birds"), 15, 60, 0, true);
        play(QStringLiteral("Birds"), 20, 200, 2, true);
        play(QStringLiteral("Fruit"), 15, 40, 0, true, QDate(2027, 1, 2));
        play(QStringLiteral("Fruit"), 15, 30, 0, true, QDate(2027, 1, 2)); // the day's result stays the first
        // An opened saved game is no new game: a finish is not filed.
        s.startOpened(WordTable{QStringList{QStringLiteral("X"), QString(), QStringLiteral("False")}, {}},
                      CGridData(), 5, 5, 0, 0);

        Connection cn;
        cn.Open(gConnectionString);
        // The overall row comes first, followed by one row for each category and size: Birds at
        // 15, Birds at 20 and Fruit at 15.
        const QList<PlayHistory::Row> rows = PlayHistory::statistics(cn);
        QCOMPARE(rows.size(), 4);
        const PlayHistory::Row& all = rows[0];
        QVERIFY(all.key.overall());
        // Four games of Birds at 15, one at 20 and two of Fruit make 7; the one left unfinished
        // brings the finished games down to 6.
        QCOMPARE(all.started, 7);
        QCOMPARE(all.finished, 6);
        QCOMPARE(all.best, 30.0);
        QCOMPARE(all.last, 30.0);
        QCOMPARE(all.hints, 3);
        const PlayHistory::Row& birds15 = rows[1];
        QCOMPARE(birds15.key, (PlayHistory::RowKey{QStringLiteral("Birds"), 15, 15, 0}));
        QCOMPARE(birds15.started, 4);
        QCOMPARE(birds15.finished, 3);
        QCOMPARE(birds15.best, 60.0);
        QCOMPARE(birds15.median, 100.0); // 100, 130, 60
        QCOMPARE(birds15.last, 60.0);
        QCOMPARE(birds15.hints, 1);
        QCOMPARE(rows[2].key.width, 20);
        // Two hints at 50 seconds each are added to the 200 seconds played.
        QCOMPARE(rows[2].best, 300.0);
        QCOMPARE(rows[3].key.category, QStringLiteral("Fruit"));
        QCOMPARE(PlayHistory::lastTimes(cn, birds15.key), (QList<double>{100, 130, 60}));
        // A limit of 2 keeps the two latest times, with the older one first.
        QCOMPARE(PlayHistory::lastTimes(cn, {}, 2), (QList<double>{40, 30}));
        const QList<PlayHistory::DayResult> days = PlayHistory::days(cn);
        QCOMPARE(days.size(), 1);
        // The second game of that day was faster, at 30, and counts in the statistics, but the day
        // keeps its first result.
        QCOMPARE(days[0].time, 40.0);
        QCOMPARE(days[0].found, 3);
        QCOMPARE(PlayHistory::dayResult(cn, QDate(2027, 1, 3)).has_value(), false);

        PlayHistory::reset(cn);
        // Index 0 exists even after a reset, since an empty history still has its overall row.
        QCOMPARE(PlayHistory::statistics(cn)[0].started, 0);
        QVERIFY(PlayHistory::days(cn).isEmpty());
    }

    void lastThirtyOnly()
    {
        TestEnv env;
        Connection cn;
        cn.Create(BuildConnectionString(env.folder(), QStringLiteral("pw")));
        Schema::create(cn);
        // Each game's time equals its number, so the times show which games were kept: of 1 to 40
        // the last thirty are 11 to 40, oldest first.
        for (int i = 1; i <= 40; ++i) {
            const qint64 id = PlayHistory::recordStart(cn, {QStringLiteral("A"), 10, 10, 0, {}, {}});
            PlayHistory::recordFinish(cn, id, i, 0, 1, 1);
        }
        const QList<double> times = PlayHistory::lastTimes(cn, {QStringLiteral("A"), 10, 10, 0});
        QCOMPARE(times.size(), 30);
        QCOMPARE(times.first(), 11.0);
        QCOMPARE(times.last(), 40.0);
    }

    void medians_data()
    {
        QTest::addColumn<QList<double>>("times");
        QTest::addColumn<double>("median");
        QTest::newRow("none") << QList<double>{} << 0.0;
        QTest::newRow("odd") << QList<double>{5, 1, 3} << 3.0;
        // The times are given out of order, so they must be sorted first: 1, 2, 3, 4 has 2 and 3
        // in the middle, and their mean is 2.5. An empty list gives 0.
        QTest::newRow("even") << QList<double>{4, 1, 3, 2} << 2.5;
    }
    void medians()
    {
        QFETCH(QList<double>, times);
        QFETCH(double, median);
        QCOMPARE(PlayHistory::median(times), median);
    }
};

// No widgets are used here, so a plain core application without a display is enough.
QTEST_GUILESS_MAIN(tst_PlayHistory)
#include "tst_PlayHistory.moc"
