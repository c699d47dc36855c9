// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/Schema.h"
#include "platform/AppError.h"
#include "platform/Connection.h"
#include "platform/DatabaseLocation.h"
#include "scores/ScoreStore.h"
#include "scores/ScoreTable.h"
#include "support/TestEnv.h"

#include <QtTest>
#include <limits>

namespace {
// Stored rows T1, T2, ... in the table's order; the names tell where each went.
ScoreTable tableOf(const QList<double>& times)
{
    // The list must already be fastest first, as the names are simply counted from 1: {10, 20}
    // becomes T1 with 10 and T2 with 20.
    QList<ScoreRow> rows;
    for (qsizetype i = 0; i < times.size(); ++i)
        rows.append({QStringLiteral("T%1").arg(i + 1), QStringLiteral("note %1").arg(i + 1), times[i]});
    return ScoreTable(rows);
}

// Reduces a table to its names, so one list comparison checks order, length and which row dropped
// out.
QStringList namesOf(const ScoreTable& t)
{
    QStringList out;
    for (const ScoreRow& r : t.rows())
        out << r.name;
    return out;
}

/// A fresh keyed database holding one category.
class ScoresDb {
public:
    // The file is made in env's folder, so the TestEnv has to exist first. Tests declare it before
    // the ScoresDb, and so the connection is destroyed before the environment.
    explicit ScoresDb(const TestEnv& env)
    {
        cn.Create(BuildConnectionString(env.folder(), QStringLiteral("pw")));
        Schema::create(cn);
    }
    qint32 addCategory(const QString& name)
    {
        cn.Execute(QStringLiteral("INSERT INTO tblCategories (Name) VALUES (?);"), {name});
        Recordset rs;
        // The new row's id is taken as the highest one, which holds as long as ids grow with each
        // insert.
        rs.Open(QStringLiteral("SELECT max(CategoryID) AS id FROM tblCategories;"), cn,
                Recordset::Mode::ReadOnlyPass);
        return rs.Field(QStringLiteral("id")).toInt();
    }
    /// Adds in order, so a later row is the newer of equal times.
    void addScore(const ScoreKey& k, const QString& name, double time)
    {
        // Goes round ScoreStore with plain SQL, so the stored rows do not depend on the code being
        // tested. The category is not looked up first, which combinationsAndDelete uses to file a
        // score under an id without a category.
        cn.Execute(QStringLiteral("INSERT INTO tblScores (CategoryID, X, Y, Mode, Name, Note, Time) "
                                  "VALUES (?, ?, ?, ?, ?, '', ?);"),
                   {k.categoryID, k.x, k.y, k.mode, name, time});
    }
    // Counts in tblScores directly, so a row that ScoreStore::Read would leave out still shows.
    qint32 count(const ScoreKey& k)
    {
        Recordset rs;
        rs.Open(QStringLiteral("SELECT count(*) AS n FROM tblScores WHERE CategoryID = ? AND X = ? "
                               "AND Y = ? AND Mode = ?;"),
                cn, Recordset::Mode::ReadOnlyPass, {k.categoryID, k.x, k.y, k.mode});
        return rs.Field(QStringLiteral("n")).toInt();
    }
    Connection cn;
};
}

// Checks the rule for entering a time first on a ScoreTable in memory, then with the same rows
// through ScoreStore and a real database, and then with a cut that is made to fail. The remaining
// tests cover the filed player name and the list of combinations. Qt Test runs a slot ending in
// _data first and then calls its partner once for each row; every database test builds its own
// TestEnv and ScoresDb, so no rows carry over.
class tst_ScoreTable : public QObject {
    Q_OBJECT
private slots:
    // The stored times, in the table's order (fastest first, of equal times the
    // newer first), a new time "N", the place it takes and the table afterwards.
    void entering_data()
    {
        QTest::addColumn<QList<double>>("stored");
        QTest::addColumn<double>("newTime");
        QTest::addColumn<int>("place");
        QTest::addColumn<QStringList>("after");

        // A full table; t15 is the same table left unchanged.
        const QList<double> five{10, 20, 30, 40, 50};
        const QStringList t15{"T1", "T2", "T3", "T4", "T5"};
        // Places count from 1, and 0 means that the time does not place.
        QTest::newRow("empty table") << QList<double>{} << 61.2 << 1 << QStringList{"N"};
        QTest::newRow("first of three")
            << QList<double>{10, 20, 30} << 5.0 << 1 << QStringList{"N", "T1", "T2", "T3"};
        QTest::newRow("middle of three")
            << QList<double>{10, 20, 30} << 25.0 << 3 << QStringList{"T1", "T2", "N", "T3"};
        QTest::newRow("last of three: next place")
            << QList<double>{10, 20, 30} << 99.0 << 4 << QStringList{"T1", "T2", "T3", "N"};
        QTest::newRow("fifth place into four")
            << QList<double>{10, 20, 30, 40} << 45.0 << 5 << QStringList{"T1", "T2", "T3", "T4", "N"};
        QTest::newRow("fastest of five cuts the sixth")
            << five << 1.0 << 1 << QStringList{"N", "T1", "T2", "T3", "T4"};
        QTest::newRow("between of five cuts the sixth")
            << five << 35.0 << 4 << QStringList{"T1", "T2", "T3", "N", "T4"};
        QTest::newRow("slower than five does not place") << five << 50.5 << 0 << t15;
        // Two times, 10 and 20, are faster than 30, so N takes place 3. T3 and T4 move down one
        // and T5 falls out.
        QTest::newRow("tie goes ahead") << five << 30.0 << 3 << QStringList{"T1", "T2", "N", "T3", "T4"};
        // Four times are faster, so N takes place 5 and pushes out T5, the older of the two 50s.
        QTest::newRow("tie with the fifth still places")
            << five << 50.0 << 5 << QStringList{"T1", "T2", "T3", "T4", "N"};
        QTest::newRow("tie with the fastest")
            << QList<double>{10, 20} << 10.0 << 1 << QStringList{"N", "T1", "T2"};
        QTest::newRow("all tied: the oldest goes")
            << QList<double>{10, 10, 10, 10, 10} << 10.0 << 1 << QStringList{"N", "T1", "T2", "T3", "T4"};
        // Times are compared unrounded. Taken as whole numbers all three would be 30, and N would
        // go first as the newest of a tie instead of second.
        QTest::newRow("fractions decide")
            << QList<double>{30.0, 30.4} << 30.2 << 2 << QStringList{"T1", "N", "T2"};
        QTest::newRow("a hair slower than a tie")
            << QList<double>{30.0, 30.4} << 30.400001 << 3 << QStringList{"T1", "T2", "N"};
        QTest::newRow("zero is no new time") << QList<double>{} << 0.0 << 0 << QStringList{};
        QTest::newRow("negative is no new time") << QList<double>{10} << -5.0 << 0 << QStringList{"T1"};
        // NaN compares false with every number, so a check such as "time <= 0" alone would let it
        // through.
        QTest::newRow("not a number is no new time")
            << QList<double>{10} << std::numeric_limits<double>::quiet_NaN() << 0 << QStringList{"T1"};
        // An old or edited file may hold more than five; they go with the next entered time.
        QTest::newRow("seven stored, a time places: cut to five")
            << QList<double>{10, 20, 30, 40, 50, 60, 70} << 15.0 << 2
            << QStringList{"T1", "N", "T2", "T3", "T4"};
        // Five times are faster than 55, so it would be sixth. The surplus rows stay, because the
        // cut comes with an entered time and not with a refused one.
        QTest::newRow("seven stored, sixth is no place")
            << QList<double>{10, 20, 30, 40, 50, 60, 70} << 55.0 << 0
            << QStringList{"T1", "T2", "T3", "T4", "T5", "T6", "T7"};
    }

    void entering()
    {
        QFETCH(QList<double>, stored);
        QFETCH(double, newTime);
        QFETCH(int, place);
        QFETCH(QStringList, after);

        ScoreTable table = tableOf(stored);
        // Asked before entering, since enter changes the table; both calls must give the same
        // place.
        QCOMPARE(table.placeOf(newTime), place);
        // A copy from before the call, to show that a refused time leaves the table alone.
        const ScoreTable before = table;
        QCOMPARE(table.enter({QStringLiteral("N"), QStringLiteral("msg"), newTime}), place);
        QCOMPARE(namesOf(table), after);
        if (place == 0) {
            QCOMPARE(namesOf(table), namesOf(before));
        } else {
            // The place counts from 1 and the rows from 0, so place 3 is rows()[2].
            const ScoreRow& entered = table.rows()[place - 1];
            QCOMPARE(entered.time, newTime);
            QCOMPARE(entered.note, QStringLiteral("msg"));
            // Checked just for a time that placed: a refused time may leave seven stored rows as
            // they are.
            QVERIFY(table.size() <= ScoreTable::kPlaces);
        }
    }

    // The same cases through the database: what is read back after filing is
    // exactly the table the rule made, and a time that does not place writes nothing.
    void enteringIsFiledAsTheTableSays_data() { entering_data(); }
    void enteringIsFiledAsTheTableSays()
    {
        QFETCH(QList<double>, stored);
        QFETCH(double, newTime);
        QFETCH(int, place);
        QFETCH(QStringList, after);

        TestEnv env;
        ScoresDb db(env);
        const ScoreKey key{db.addCategory(QStringLiteral("Trees")), 20, 15, 1};
        // The neighbours differ from key by swapped X and Y or by the mode alone, so a query that
        // mixes up the sizes or forgets a column is caught.
        const ScoreKey otherSize{key.categoryID, 15, 20, 1};
        const ScoreKey otherMode{key.categoryID, 20, 15, 0};
        // Stored oldest first within a tie, so the table's order comes out T1, T2, ...
        for (qsizetype i = stored.size() - 1; i >= 0; --i)
            db.addScore(key, QStringLiteral("T%1").arg(i + 1), stored[i]);
        // Time 1 is faster than all the stored times, so a neighbour's row read by mistake would
        // stand at the head of the table.
        db.addScore(otherSize, QStringLiteral("other"), 1);
        db.addScore(otherMode, QStringLiteral("other"), 1);

        ScoreTable table = ScoreStore::Read(db.cn, key);
        // Makes sure that the starting order is right, ties included, before the new time is
        // entered.
        QCOMPARE(namesOf(table), namesOf(tableOf(stored)));
        QCOMPARE(table.placeOf(newTime), place);
        // Enter updates the table passed in as well as the database, so the two are checked
        // separately below.
        QCOMPARE(ScoreStore::Enter(db.cn, key, table, {QStringLiteral("N"), QString(), newTime}), place);
        QCOMPARE(namesOf(table), after);
        const ScoreTable readBack = ScoreStore::Read(db.cn, key);
        QCOMPARE(namesOf(readBack), after);
        // The sizes agree here, because QCOMPARE leaves the test when the names differ. Times must
        // come back as exactly the same doubles.
        for (qsizetype i = 0; i < readBack.size(); ++i)
            QCOMPARE(readBack.rows()[i].time, table.rows()[i].time);
        // The cut must not reach scores of another size or mode.
        QCOMPARE(db.count(otherSize), 1);
        QCOMPARE(db.count(otherMode), 1);
    }

    // The new time and the cut of the time that drops out are one change: a
    // failed cut leaves the five times as they were.
    void aFailedCutKeepsTheOldFive()
    {
        TestEnv env;
        ScoresDb db(env);
        const ScoreKey key{db.addCategory(QStringLiteral("Trees")), 15, 15, 0};
        for (int i = 5; i >= 1; --i)
            db.addScore(key, QStringLiteral("T%1").arg(i), 10.0 * i);
        // ABORT takes back just the statement that failed. A row inserted by an earlier statement
        // would stay, so the old five survive only if Enter undoes its whole change.
        db.cn.Execute(QStringLiteral("CREATE TRIGGER no_cut BEFORE DELETE ON tblScores "
                                     "BEGIN SELECT RAISE(ABORT, 'disk full'); END;"));
        ScoreTable table = ScoreStore::Read(db.cn, key);
        // Time 5 beats T1 at 10 and takes place 1 in a full table, so T5 has to be deleted and the
        // trigger fires.
        QVERIFY_THROWS_EXCEPTION(AppError,
                                 ScoreStore::Enter(db.cn, key, table, {QStringLiteral("N"), QString(), 5}));
        // A sixth row here would mean that the new time stayed without its cut.
        QCOMPARE(db.count(key), 5);
        QCOMPARE(namesOf(ScoreStore::Read(db.cn, key)), (QStringList{"T1", "T2", "T3", "T4", "T5"}));
    }

    // Text made up of white space alone becomes "Unknown"; other text is filed as typed, neither
    // trimmed nor escaped.
    void playerName_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("filed");
        QTest::newRow("a name") << "Ann"
                                << "Ann";
        QTest::newRow("empty") << ""
                               << "Unknown";
        QTest::newRow("blanks only") << "   "
                                     << "Unknown";
        QTest::newRow("tabs and line ends only") << "\t\r\n "
                                                 << "Unknown";
        QTest::newRow("blanks around kept") << "  Al  "
                                            << "  Al  ";
        QTest::newRow("markup stays text") << "<b>Dee</b>"
                                           << "<b>Dee</b>";
    }
    void playerName()
    {
        QFETCH(QString, typed);
        QFETCH(QString, filed);
        QCOMPARE(ScoreTable::playerName(typed), filed);
    }

    // Combinations by category name; within a category by size and mode, however
    // the times were added; deleting one leaves the others of its category.
    void combinationsAndDelete()
    {
        TestEnv env;
        ScoresDb db(env);
        // Added before Apples, so an order by id instead of name would put birds first and fail.
        const qint32 birds = db.addCategory(QStringLiteral("birds"));
        const qint32 apples = db.addCategory(QStringLiteral("Apples"));
        const qint32 gone = 4711; // no such category
        // The larger size comes before the smaller and mode 1 before mode 0, so the order of
        // adding cannot pass for the sorted one.
        db.addScore({birds, 20, 15, 0}, QStringLiteral("a"), 1);
        db.addScore({birds, 15, 20, 1}, QStringLiteral("b"), 1);
        db.addScore({apples, 15, 20, 0}, QStringLiteral("c"), 1);
        db.addScore({birds, 15, 20, 0}, QStringLiteral("d"), 1);
        db.addScore({gone, 15, 20, 0}, QStringLiteral("e"), 1);

        // Asks the store anew at each call, so the same lambda shows the list before and after the
        // delete. An entry reads like "birds 15x20 1".
        const auto listed = [&] {
            QStringList out;
            for (const ScoreCombination& c : ScoreStore::Combinations(db.cn))
                out << QStringLiteral("%1 %2x%3 %4").arg(c.name).arg(c.key.x).arg(c.key.y).arg(c.key.mode);
            return out;
        };
        // Five scores give four entries: the one filed under 4711 has no category name and is left
        // out.
        QCOMPARE(listed(),
                 (QStringList{"Apples 15x20 0", "birds 15x20 0", "birds 15x20 1", "birds 20x15 0"}));
        // Two neighbours share the category and one of them the size as well, so a delete by less
        // than the full key would take too much.
        ScoreStore::Delete(db.cn, {birds, 15, 20, 0});
        QCOMPARE(listed(), (QStringList{"Apples 15x20 0", "birds 15x20 1", "birds 20x15 0"}));
        QCOMPARE(db.count({birds, 15, 20, 1}), 1);
    }
};

QTEST_MAIN(tst_ScoreTable)
#include "tst_ScoreTable.moc"
