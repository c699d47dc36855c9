// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/modGlobals.h"
#include "data/Schema.h"
#include "data/Statements.h"
#include "data/WordLibrary.h"
#include "data/WordListFile.h"
#include "platform/AppError.h"
#include "platform/Connection.h"
#include "support/TestEnv.h"

#include <QtTest>

namespace {
// The key every test's database is created with; init passes it to the connection string.
const QString kPassword = QStringLiteral("abc123");

// Collects one field from every row in the order the query returns them, so comparing the list
// also checks the ORDER BY. An empty result gives an empty list.
QStringList column(Connection& cn, const QString& sql, const QString& name,
                   Recordset::Mode mode = Recordset::Mode::ReadOnlyPass)
{
    Recordset rs;
    rs.Open(sql, cn, mode);
    QStringList out;
    for (; !rs.IsEOF(); rs.MoveNext())
        out << rs.Text(name);
    return out;
}

// Adds one score through the same SELECT the game uses for that category, size and mode, and
// returns the recordset's row count after the update.
qint32 addScore(Connection& cn, qint32 category, qint32 x, qint32 y, qint32 mode, double time,
                const QString& name)
{
    Recordset rs;
    rs.Open(Statements::SelectScores(category, x, y, mode), cn, Recordset::Mode::Updatable);
    // AddNew starts the row, the SetField calls fill it and Update writes it, so the order
    // matters.
    rs.AddNew();
    rs.SetField(QStringLiteral("CategoryID"), category);
    rs.SetField(QStringLiteral("X"), x);
    rs.SetField(QStringLiteral("Y"), y);
    rs.SetField(QStringLiteral("Mode"), mode);
    rs.SetField(QStringLiteral("Name"), name);
    rs.SetField(QStringLiteral("Note"), QString());
    rs.SetField(QStringLiteral("Time"), time);
    rs.Update();
    return rs.RecordCount();
}
}

/// Each statement against a small fixture in a fresh keyed file.
class tst_Statements : public QObject {
    Q_OBJECT

    std::unique_ptr<TestEnv> env;
    // Shared by all tests: init opens it on a new file and cleanup closes it, so no test sees rows
    // left by another.
    Connection cn;
    // Keys of the two categories most tests work on, assigned afresh by init.
    qint32 animals = 0, birds = 0;

private slots:
    // Qt Test calls this before each test function and before each data row. The environment must
    // exist before the file is created in its folder, and the schema before any category or word
    // is added.
    void init()
    {
        env = std::make_unique<TestEnv>();
        cn.Create(BuildConnectionString(env->folder(), kPassword));
        Schema::create(cn);
        // Added before "Animals" so that key order and name order differ; a query that lost its
        // ORDER BY would probably list birds first.
        birds =
            WordLibrary::FindOrAddCategory(cn, QStringLiteral("birds"), QStringLiteral("Feathered"), false);
        animals = WordLibrary::FindOrAddCategory(cn, QStringLiteral("Animals"), QString(), false);
        WordLibrary::FindOrAddCategory(cn, QStringLiteral("Éclairs"), QString(), false);
        // The last argument ends up in the Numbers field, which the find-or-add test reads back.
        // This is the one fixture category that has it set.
        WordLibrary::FindOrAddCategory(cn, QStringLiteral("cats"), QString(), true);
        for (const char* w : {"wren", "EMU", "Albatross", "owl"})
            WordLibrary::FindOrAddWord(cn, birds, QString::fromLatin1(w), QString());
        WordLibrary::FindOrAddWord(cn, animals, QStringLiteral("ZEBRA"), QStringLiteral("striped"));
    }
    // Runs after each test, failed ones included. The connection is closed and idle handles are
    // released before the environment goes, so that nothing still holds the database file by then.
    void cleanup()
    {
        cn.Close();
        Connection::releaseIdleHandles();
        env.reset();
    }

    // The statement texts are part of the game's contract; a key or size is
    // written in decimal digits, a negative one with its minus sign.
    void statementTexts_data()
    {
        QTest::addColumn<QString>("actual");
        QTest::addColumn<QString>("expected");
        using namespace Statements;
        // Starts a named row and streams both columns into it, in the order the addColumn calls
        // declared them.
        const auto row = [](const char* name, const QString& actual, const char* expected) {
            QTest::newRow(name) << actual << QString::fromUtf8(expected);
        };
        row("categories", SelectCategories(), "SELECT * FROM tblCategories ORDER BY name;");
        row("words", SelectWords(7), "SELECT * FROM tblWords WHERE categoryID = 7 ORDER BY word;");
        row("editor words", SelectEditorWords(7),
            "SELECT * FROM tblWords WHERE categoryid = 7 ORDER BY word;");
        // Text is bound to the question marks rather than written into the statement, so quotes in
        // a word cannot change the SQL. Numeric keys are written in directly.
        row("find word", FindWordInCategory(), "SELECT * FROM tblWords WHERE CategoryID = ? AND Word = ?;");
        row("word", SelectWord(12), "SELECT * FROM tblWords WHERE wordid = 12;");
        row("delete word", DeleteWord(12), "DELETE FROM tblWords WHERE wordid = 12");
        row("find category", FindCategoryByName(), "SELECT * FROM tblCategories WHERE Name = ?;");
        row("category", SelectCategory(7), "SELECT * FROM tblCategories WHERE CategoryID = 7;");
        row("delete category", DeleteCategory(7), "DELETE FROM tblcategories WHERE categoryid = 7");
        row("scores", SelectScores(7, 20, 15, 1),
            "SELECT * FROM tblScores WHERE CategoryID = 7 AND x = 20 AND y = 15 AND mode = 1 "
            "ORDER BY time, ScoreID DESC;");
        row("combinations", SelectScoreCombinations(),
            "SELECT DISTINCT tblCategories.CategoryID, tblCategories.Name, tblScores.X, tblScores.Y, "
            "tblScores.Mode FROM tblCategories INNER JOIN tblScores ON tblScores.CategoryID = "
            "tblCategories.CategoryID ORDER BY tblCategories.Name;");
        row("delete scores", DeleteScores(7, 20, 15, 1),
            "DELETE FROM tblScores WHERE CategoryID = 7 AND x = 20 AND y = 15 AND Mode = 1;");
        row("saved games", SelectSavedGames(), "SELECT * FROM tblSaved ORDER BY name;");
        // Keys are positive, so -1 matches no row. The result is an empty recordset with the
        // table's columns, used only for adding a game.
        row("no saved game", SelectNoSavedGame(), "SELECT * FROM tblSaved WHERE SavedID = -1;");
        row("saved game", SelectSavedGame(3), "SELECT * FROM tblSaved WHERE SavedID = 3");
        row("delete saved game", DeleteSavedGame(3), "DELETE FROM tblSaved WHERE SavedID = 3");
        row("delete saved words", DeleteSavedWords(3), "DELETE FROM tblSavedWords WHERE SavedID = 3;");
        // The variants for adding rows have no ORDER BY; those that load a game, further down,
        // sort.
        row("saved words to add", SelectSavedWordsForUpdate(3),
            "SELECT * FROM tblSavedWords WHERE SavedID = 3;");
        row("delete saved cells", DeleteSavedCells(3), "DELETE FROM tblSavedCells WHERE SavedID = 3;");
        row("saved cells to add", SelectSavedCellsForUpdate(3),
            "SELECT * FROM tblSavedCells WHERE SavedID = 3;");
        row("delete saved marks", DeleteSavedCircles(3), "DELETE FROM tblSavedCircles WHERE SavedID = 3;");
        row("saved marks to add", SelectSavedCirclesForUpdate(3),
            "SELECT * FROM tblSavedCircles WHERE SavedID = 3;");
        row("saved words", SelectSavedWords(3),
            "SELECT * FROM tblSavedWords WHERE SavedID = 3 ORDER BY word;");
        // "index" is quoted because INDEX is an SQL keyword.
        row("saved cells", SelectSavedCells(3),
            "SELECT * FROM tblSavedCells WHERE SavedID = 3 ORDER BY \"index\";");
        // Marks have no sort column of their own, so row id order stands in for the order they
        // were added.
        row("saved marks", SelectSavedCircles(3),
            "SELECT * FROM tblSavedCircles WHERE SavedID = 3 ORDER BY _ROWID_");
        row("negative key", SelectWords(-1), "SELECT * FROM tblWords WHERE categoryID = -1 ORDER BY word;");
    }
    // The comparison is exact: letter case, spaces and a missing final semicolon all count, even
    // where SQL itself would not care.
    void statementTexts()
    {
        QFETCH(QString, actual);
        QFETCH(QString, expected);
        QCOMPARE(actual, expected);
    }

    void categoriesAndWordsSortIgnoringCase()
    {
        QCOMPARE(column(cn, Statements::SelectCategories(), QStringLiteral("Name")),
                 (QStringList{"Animals", "birds", "cats", "Éclairs"}));
        QCOMPARE(column(cn, Statements::SelectWords(birds), QStringLiteral("Word")),
                 (QStringList{"Albatross", "EMU", "owl", "wren"}));
        QCOMPARE(column(cn, Statements::SelectEditorWords(animals), QStringLiteral("Word")),
                 QStringList{"ZEBRA"});
        // A key that matches nothing gives an empty list, not an error.
        QVERIFY(column(cn, Statements::SelectWords(-1), QStringLiteral("Word")).isEmpty());
    }

    // In each row the two spellings differ only in case. The accented one needs a comparison that
    // folds É to é, which a fold limited to A to Z would miss.
    void findOrAddRewritesTheRowWhateverTheCase_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("typed");
        QTest::newRow("ascii") << QStringLiteral("CAT") << QStringLiteral("cat");
        QTest::newRow("accented") << QStringLiteral("ÉCLAIR") << QStringLiteral("éclair");
        QTest::newRow("apostrophe") << QStringLiteral("O'HARE") << QStringLiteral("o'hare");
        // Percent and underscore are LIKE wildcards, the semicolon ends a statement and two dashes
        // start a comment. All must be stored and matched as plain characters.
        QTest::newRow("metacharacters") << QStringLiteral("A%B_C;--D\"E") << QStringLiteral("a%b_c;--d\"e");
    }
    // The second call must find the first row, return its key and overwrite both spelling and
    // definition, so the latest typing wins and no duplicate appears.
    void findOrAddRewritesTheRowWhateverTheCase()
    {
        QFETCH(QString, stored);
        QFETCH(QString, typed);
        const qint32 first = WordLibrary::FindOrAddWord(cn, animals, stored, QStringLiteral("one"));
        const qint32 again = WordLibrary::FindOrAddWord(cn, animals, typed, QStringLiteral("two"));
        QVERIFY(first > 0);
        QCOMPARE(again, first);
        Recordset rs;
        rs.Open(Statements::SelectWord(first), cn, Recordset::Mode::Updatable);
        QCOMPARE(rs.RecordCount(), 1);
        QCOMPARE(rs.Text(QStringLiteral("Word")), typed);
        QCOMPARE(rs.Text(QStringLiteral("Definition")), QStringLiteral("two"));
        // The same word in another category is a row of its own.
        QVERIFY(WordLibrary::FindOrAddWord(cn, birds, typed, QString()) != first);

        // The same rule for categories. Description and flag both change between the calls, so the
        // checks below can tell a rewrite from a mere find.
        const qint32 cat = WordLibrary::FindOrAddCategory(cn, stored, QStringLiteral("d"), false);
        QCOMPARE(WordLibrary::FindOrAddCategory(cn, typed, QStringLiteral("e"), true), cat);
        // Looks the row up by the old spelling although it now holds the typed one, so the lookup
        // itself must ignore case. The braces carry the value for the question mark.
        rs.Open(Statements::FindCategoryByName(), cn, Recordset::Mode::Updatable, {stored});
        QCOMPARE(rs.RecordCount(), 1);
        QCOMPARE(rs.Field(QStringLiteral("Numbers")).toBool(), true);
        rs.Open(Statements::SelectCategory(cat), cn, Recordset::Mode::Updatable);
        QCOMPARE(rs.Text(QStringLiteral("Description")), QStringLiteral("e"));
    }

    void updatesByKey()
    {
        // Used here to fetch the key, which init does not keep. As a side effect it rewrites the
        // definition "striped" to an empty one.
        const qint32 zebra = WordLibrary::FindOrAddWord(cn, animals, QStringLiteral("ZEBRA"), QString());
        QCOMPARE(WordLibrary::UpdateWord(cn, zebra, animals, QStringLiteral("ZEBU"), QStringLiteral("ox")),
                 zebra);
        QCOMPARE(column(cn, Statements::SelectWords(animals), QStringLiteral("Word")), QStringList{"ZEBU"});
        // A word deleted meanwhile comes back as a new row of the given category.
        cn.Execute(Statements::DeleteWord(zebra));
        const qint32 again = WordLibrary::UpdateWord(cn, zebra, animals, QStringLiteral("ZEBU"), QString());
        // ZEBRA was the last word init added, so numbering from the highest remaining key could
        // hand out its key again. A strictly larger one shows that deleted keys stay retired.
        QVERIFY(again > zebra);
        QCOMPARE(column(cn, Statements::SelectWords(animals), QStringLiteral("Word")), QStringList{"ZEBU"});

        // Renaming keeps the key, so words that refer to the category stay attached to it.
        QCOMPARE(
            WordLibrary::UpdateCategory(cn, animals, QStringLiteral("Beasts"), QStringLiteral("d"), true),
            animals);
        QVERIFY(column(cn, Statements::SelectCategories(), QStringLiteral("Name"))
                    .contains(QStringLiteral("Beasts")));
        cn.Execute(Statements::DeleteCategory(animals));
        const QStringList before = column(cn, Statements::SelectCategories(), QStringLiteral("Name"));
        // Unlike UpdateWord, updating a deleted category does not bring it back: the result is 0
        // and the list of names stays as it was.
        QCOMPARE(WordLibrary::UpdateCategory(cn, animals, QStringLiteral("Ghost"), QString(), false), 0);
        QCOMPARE(column(cn, Statements::SelectCategories(), QStringLiteral("Name")), before);
    }

    void importAddsOneCategoryOnce()
    {
        // The first line names the category and its description, and the blank line adds no word.
        // ROBIN and robin are one word, and the later spelling is kept.
        const auto file = WordListFile::parse(
            {"Birds;Garden birds", "ROBIN;red breast", "", "robin;again", "JAY"}, QStringLiteral(";"), true);
        const qint32 first = WordLibrary::ImportWordList(cn, file, false);
        QCOMPARE(first, birds); // "Birds" finds "birds"
        // Importing the same list again finds the category and its words, so nothing is doubled.
        QCOMPARE(WordLibrary::ImportWordList(cn, file, false), first);
        // Four fixture words plus JAY and robin make six.
        QCOMPARE(column(cn, Statements::SelectWords(birds), QStringLiteral("Word")),
                 (QStringList{"Albatross", "EMU", "JAY", "owl", "robin", "wren"}));
    }

    void deletesByKeyAndKeysAreNotReused()
    {
        const qint32 owl = WordLibrary::FindOrAddWord(cn, birds, QStringLiteral("OWL"), QString());
        cn.Execute(Statements::DeleteWord(owl));
        Recordset rs;
        rs.Open(Statements::SelectWord(owl), cn, Recordset::Mode::Updatable);
        // Being before the first row and past the last one at once is how an empty recordset shows
        // itself.
        QVERIFY(rs.IsBOF() && rs.IsEOF());
        QVERIFY(WordLibrary::FindOrAddWord(cn, birds, QStringLiteral("OWL"), QString()) > owl);

        // This is the newest category, so adding it again after the delete checks the case where
        // its key would be the easiest to reuse.
        const qint32 last = WordLibrary::FindOrAddCategory(cn, QStringLiteral("Last"), QString(), false);
        cn.Execute(Statements::DeleteCategory(last));
        QVERIFY(!column(cn, Statements::SelectCategories(), QStringLiteral("Name"))
                     .contains(QStringLiteral("Last")));
        QVERIFY(WordLibrary::FindOrAddCategory(cn, QStringLiteral("Last"), QString(), false) > last);

        // The category's words go with it.
        cn.Execute(Statements::DeleteCategory(birds));
        // Only the category was deleted by statement, so an empty list shows that its words were
        // removed along with it.
        QVERIFY(column(cn, Statements::SelectWords(birds), QStringLiteral("Word")).isEmpty());
    }

    void scoresFastestFirstNewerFirstOnTies()
    {
        // Times are added slowest first. The two 30.25 rows tie, and ScoreID DESC then puts the
        // later one on top.
        addScore(cn, birds, 10, 10, 0, 90.5, QStringLiteral("slow"));
        addScore(cn, birds, 10, 10, 0, 30.25, QStringLiteral("old tie"));
        addScore(cn, birds, 10, 10, 0, 30.25, QStringLiteral("new tie"));
        // This row and the next differ from the others in mode or width only. At 5.0 they would
        // head the list if the filter let them through.
        addScore(cn, birds, 10, 10, 1, 5.0, QStringLiteral("other mode"));
        addScore(cn, birds, 12, 10, 0, 5.0, QStringLiteral("other size"));
        QCOMPARE(column(cn, Statements::SelectScores(birds, 10, 10, 0), QStringLiteral("Name"),
                        Recordset::Mode::Updatable),
                 (QStringList{"new tie", "old tie", "slow"}));

        // The fastest-times window trims a table to five by deleting its last row.
        Recordset rs;
        // The delete below goes through the recordset, so it is opened as Updatable, not with the
        // read-only mode that column uses by default.
        rs.Open(Statements::SelectScores(birds, 10, 10, 0), cn, Recordset::Mode::Updatable);
        QCOMPARE(rs.RecordCount(), 3);
        // Rows run from fastest to slowest, so the last one is "slow" at 90.5.
        rs.MoveLast();
        rs.Delete();
        rs.Close();
        QCOMPARE(column(cn, Statements::SelectScores(birds, 10, 10, 0), QStringLiteral("Name")),
                 (QStringList{"new tie", "old tie"}));
        QCOMPARE(column(cn, Statements::SelectScores(birds, 10, 10, 0), QStringLiteral("Time")).first(),
                 QStringLiteral("30.25"));

        cn.Execute(Statements::DeleteScores(birds, 10, 10, 0));
        QVERIFY(column(cn, Statements::SelectScores(birds, 10, 10, 0), QStringLiteral("Name")).isEmpty());
        // Clearing one table must leave the score of the other mode in place.
        QCOMPARE(column(cn, Statements::SelectScores(birds, 10, 10, 1), QStringLiteral("Name")).size(), 1);
    }

    void combinationsJoinDropsDeletedCategories()
    {
        addScore(cn, birds, 10, 10, 0, 1.0, QStringLiteral("a"));
        addScore(cn, birds, 10, 10, 0, 2.0, QStringLiteral("b")); // same combination: one line
        addScore(cn, birds, 15, 20, 1, 3.0, QStringLiteral("c"));
        addScore(cn, animals, 10, 10, 0, 4.0, QStringLiteral("d"));
        // No category has this key, so the inner join finds no partner for the score and leaves it
        // out.
        addScore(cn, 9999, 10, 10, 0, 4.0, QStringLiteral("orphan"));

        Recordset rs;
        rs.Open(Statements::SelectScoreCombinations(), cn, Recordset::Mode::ReadOnlyPass);
        QStringList lines;
        for (; !rs.IsEOF(); rs.MoveNext())
            lines << QStringLiteral("%1 %2x%3 %4")
                         .arg(rs.Text(QStringLiteral("Name")), rs.Text(QStringLiteral("X")),
                              rs.Text(QStringLiteral("Y")), rs.Text(QStringLiteral("Mode")));
        // Five scores give three lines: the two birds 10x10 rows merge under DISTINCT, and the
        // orphan is dropped.
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines.first(), QStringLiteral("Animals 10x10 0"));
        // Searched for instead of checked by position, because the query sorts by name only and
        // leaves the order of the two birds lines open.
        QVERIFY(lines.contains(QStringLiteral("birds 15x20 1")));

        cn.Execute(Statements::DeleteCategory(animals));
        // The Animals line goes with its category, while birds keeps one line for each of its two
        // sizes.
        QCOMPARE(column(cn, Statements::SelectScoreCombinations(), QStringLiteral("Name")),
                 (QStringList{"birds", "birds"}));
    }

    void savedGameAddReplaceChildrenAndDelete()
    {
        Recordset rs;
        // An empty result to add the new game to, without loading any existing one.
        rs.Open(Statements::SelectNoSavedGame(), cn, Recordset::Mode::Updatable);
        QVERIFY(rs.IsBOF());
        rs.AddNew();
        rs.SetField(QStringLiteral("Name"), QStringLiteral("zed's game"));
        rs.SetField(QStringLiteral("CategoryID"), birds);
        rs.SetField(QStringLiteral("X"), 3);
        rs.SetField(QStringLiteral("Y"), 2);
        rs.SetField(QStringLiteral("Time"), 12.5);
        rs.SetField(QStringLiteral("FoundWords"), QString());
        rs.SetField(QStringLiteral("AllWords"), QString());
        rs.Update();
        // The recordset stays on the new row after Update, so the generated key can be read back;
        // the child rows need it.
        const qint32 saved = rs.Field(QStringLiteral("SavedID")).toInt();
        QVERIFY(saved > 0);
        rs.Close();

        for (int round = 0; round < 2; ++round) { // saving twice replaces, never doubles
            // Deleting before reopening is what makes a save a replacement. Without it the second
            // round would find the first round's rows and the BOF check would fail.
            cn.Execute(Statements::DeleteSavedWords(saved));
            rs.Open(Statements::SelectSavedWordsForUpdate(saved), cn, Recordset::Mode::Updatable);
            QVERIFY(rs.IsBOF());
            for (const char* w : {"WREN", "emu", "Owl"}) {
                rs.AddNew();
                rs.SetField(QStringLiteral("SavedID"), saved);
                rs.SetField(QStringLiteral("Word"), QString::fromLatin1(w));
                rs.SetField(QStringLiteral("Definition"), QString());
                // Only true in the second round, so the later check on Found shows that the rows
                // left are the second save's.
                rs.SetField(QStringLiteral("Found"), round == 1);
                rs.Update();
            }
            cn.Execute(Statements::DeleteSavedCells(saved));
            rs.Open(Statements::SelectSavedCellsForUpdate(saved), cn, Recordset::Mode::Updatable);
            // Added out of order, so the sorted result further down can only come from the ORDER
            // BY.
            for (int index : {6, 2, 4, 1, 3, 5}) {
                rs.AddNew();
                rs.SetField(QStringLiteral("SavedID"), saved);
                rs.SetField(QStringLiteral("index"), index);
                rs.SetField(QStringLiteral("Tag"), QString());
                // Gives each cell its own letter: index 1 becomes B and index 6 becomes G.
                rs.SetField(QStringLiteral("Caption"), QString(QChar(u'A' + index)));
                rs.Update();
            }
            cn.Execute(Statements::DeleteSavedCircles(saved));
            rs.Open(Statements::SelectSavedCirclesForUpdate(saved), cn, Recordset::Mode::Updatable);
            // Neither rising nor falling, so a result in this same order means insertion order and
            // not a sort by value.
            for (int m : {33, 11, 22}) {
                rs.AddNew();
                rs.SetField(QStringLiteral("SavedID"), saved);
                // All four ends hold the same number, so reading any one of them identifies the
                // mark.
                for (const char* c : {"BeginX", "BeginY", "EndX", "EndY"})
                    rs.SetField(QString::fromLatin1(c), m);
                rs.Update();
            }
            rs.Close();
        }

        // Three rows after two rounds; had the old ones stayed there would be six.
        rs.Open(Statements::SelectSavedWords(saved), cn, Recordset::Mode::Counted);
        QCOMPARE(rs.RecordCount(), 3);
        // Ignoring case, emu comes before Owl and WREN. A plain byte comparison would put the
        // capitals first and give Owl.
        QCOMPARE(rs.Text(QStringLiteral("Word")), QStringLiteral("emu"));
        QCOMPARE(rs.Field(QStringLiteral("Found")).toBool(), true);
        // Written as "index" and read as "Index": field names are matched without regard to case.
        QCOMPARE(column(cn, Statements::SelectSavedCells(saved), QStringLiteral("Index"),
                        Recordset::Mode::Counted),
                 (QStringList{"1", "2", "3", "4", "5", "6"}));
        QCOMPARE(column(cn, Statements::SelectSavedCircles(saved), QStringLiteral("EndY"),
                        Recordset::Mode::Counted),
                 (QStringList{"33", "11", "22"}));
        QCOMPARE(column(cn, Statements::SelectSavedGames(), QStringLiteral("Name")),
                 QStringList{"zed's game"});
        rs.Open(Statements::SelectSavedGame(saved), cn, Recordset::Mode::ReadOnlyPass);
        QCOMPARE(rs.Field(QStringLiteral("Time")).toDouble(), 12.5);
        rs.Close();

        // One statement removes the game, and the checks that follow expect its words, cells and
        // marks to be gone as well.
        cn.Execute(Statements::DeleteSavedGame(saved));
        QVERIFY(column(cn, Statements::SelectSavedGames(), QStringLiteral("Name")).isEmpty());
        QVERIFY(column(cn, Statements::SelectSavedWords(saved), QStringLiteral("Word")).isEmpty());
        QVERIFY(column(cn, Statements::SelectSavedCells(saved), QStringLiteral("Tag")).isEmpty());
        QVERIFY(column(cn, Statements::SelectSavedCircles(saved), QStringLiteral("EndX")).isEmpty());

        // The table is empty again at this point, yet the next game must get a higher key than the
        // deleted one, so an old key cannot come to mean a new game.
        rs.Open(Statements::SelectNoSavedGame(), cn, Recordset::Mode::Updatable);
        rs.AddNew();
        rs.SetField(QStringLiteral("Name"), QStringLiteral("next"));
        rs.Update();
        QVERIFY(rs.Field(QStringLiteral("SavedID")).toInt() > saved);
    }
};

// Supplies a main with a QCoreApplication and no GUI, so the tests need no display.
QTEST_GUILESS_MAIN(tst_Statements)
#include "tst_Statements.moc"
