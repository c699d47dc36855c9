// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/modGlobals.h"
#include "data/Schema.h"
#include "platform/Connection.h"
#include "saved/SavedGames.h"
#include "saved/frmSave.h"
#include "support/TestEnv.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

namespace {

/// A 3 x 2 grid "CATDOG" with one locked word and its mark.
GridDataPtr smallGrid()
{
    auto g = std::make_shared<CGridData>();
    const QString letters = QStringLiteral("CATDOG");
    // Cells are numbered from 1, row by row. At i = 4 the cell gets number 5, an empty tag and the
    // letter O; cells 1 to 3 get the tag "1" of the locked word.
    for (int i = 0; i < 6; ++i)
        g->Cells().Add(i + 1, i < 3 ? QStringLiteral("1") : QString(), letters.mid(i, 1));
    // Both x values come before both y values. The round-trip test reads this mark back as BeginX
    // 11, BeginY 11, EndX 55, EndY 11, a level line from the first to the third column.
    g->Circles().Add(11, 55, 11, 11); // CAT along the top row
    return g;
}

// Adds a closing row of three empty strings, so a table of n words has n + 1 rows. That is why a
// game saved with two words is expected to have a Words.size() of 3.
WordTable words(const QList<QStringList>& rows)
{
    WordTable t = rows;
    t.append(QStringList(3, QString()));
    return t;
}

// The recordset is opened in Counted mode because RecordCount() is read without stepping through
// the rows. The table name goes into the SQL text as it stands, so pass a literal name.
qint32 countRows(Connection& cn, const QString& table)
{
    Recordset rs;
    rs.Open(QStringLiteral("SELECT * FROM ") + table + u';', cn, Recordset::Mode::Counted);
    return rs.RecordCount();
}

} // namespace

// Qt Test runs init() and cleanup() around each test function and each data row, so every run
// starts on a newly created database and row counts can be compared with fixed numbers.
class tst_frmSave : public QObject {
    Q_OBJECT

    std::unique_ptr<TestEnv> env;
    // The test's own connection, used to arrange rows and read back results. It is not handed to
    // frmSave, which has to reach the file by itself.
    Connection cn;

    // Builds a new grid on each call, so a test may change the returned game without touching
    // another one. DOG stands before CAT here: a reader that kept the order of entry would fail
    // the alphabetical checks in saveAndOpenRoundTrip().
    SavedGame sampleGame(const QString& name)
    {
        SavedGame g;
        g.Name = name;
        g.CategoryID = 4;
        g.X = 3;
        g.Y = 2;
        g.Time = 100.25;
        g.Words = words({{"DOG", "a pet", "False"}, {"CAT", "purrs", "True"}});
        g.Grid = smallGrid();
        return g;
    }

    /// Selects the list entry with this text, as a click would.
    static void select(frmSave& w, const QString& name)
    {
        // setCurrentItem() does not send itemClicked, so the signal is emitted by hand for the
        // slots that wait for it. Of several entries with the same text the first one is taken. A
        // failing QVERIFY leaves just this helper; the calling test runs on, marked as failed.
        const auto items = w.lstSaved->findItems(name, Qt::MatchExactly);
        QVERIFY(!items.isEmpty());
        w.lstSaved->setCurrentItem(items.first());
        emit w.lstSaved->itemClicked(items.first());
    }

private slots:
    // The order matters: the folder must exist before the connection string can name it, and the
    // file must be created before the schema can be put into it. The global string has to be set
    // before a test constructs a frmSave.
    void init()
    {
        env = std::make_unique<TestEnv>();
        gConnectionString = BuildConnectionString(env->folder(), DatabasePassword());
        cn.Create(gConnectionString);
        Schema::create(cn);
    }
    void cleanup()
    {
        // A failed check returns from the test at once and would leave the hook installed. That
        // hook refers to local variables of the ended test, so it is removed here whatever the
        // outcome.
        SavedGames::setStageHookForTests({});
        // The connection is closed before the environment goes, because the database file lies in
        // that environment's folder.
        cn.Close();
        env.reset();
    }

    void saveAndOpenRoundTrip()
    {
        // An id of 0 stores a new game. The returned key is what Open(), Delete() and a later
        // overwriting Save() take.
        const qint32 id = SavedGames::Save(cn, 0, sampleGame(QStringLiteral("First")));
        QVERIFY(id > 0);
        SavedGame back;
        QVERIFY(SavedGames::Open(cn, id, back));
        QCOMPARE(back.Name, QStringLiteral("First"));
        QCOMPARE(back.CategoryID, 4);
        QCOMPARE(back.X, 3);
        QCOMPARE(back.Y, 2);
        QCOMPARE(back.Time, 100.25);
        // Words come back alphabetically, each with its found flag.
        QCOMPARE(back.Words.size(), 3);
        QCOMPARE(back.Words[0], (QStringList{"CAT", "purrs", "True"}));
        QCOMPARE(back.Words[1], (QStringList{"DOG", "a pet", "False"}));
        QCOMPARE(back.Grid->Cells().Count(), 6);
        // Compares each cell with a newly built grid, so number, letter and tag must all survive
        // the trip: cell 4 has to return as index 4, caption D and an empty tag.
        for (int i = 1; i <= 6; ++i) {
            QCOMPARE(back.Grid->Cells().Item(i).Index, i);
            QCOMPARE(back.Grid->Cells().Item(i).Caption, smallGrid()->Cells().Item(i).Caption);
            QCOMPARE(back.Grid->Cells().Item(i).Tag, i <= 3 ? QStringLiteral("1") : QString());
        }
        QCOMPARE(back.Grid->Circles().Count(), 1);
        const CCircleInfo& m = back.Grid->Circles().Item(1);
        QCOMPARE((QList<int>{m.BeginX, m.BeginY, m.EndX, m.EndY}), (QList<int>{11, 11, 55, 11}));
        // CheckFits() answers with an empty result when the grid suits the stored size.
        QVERIFY(SavedGames::CheckFits(back).isEmpty());
    }

    // Open() leaves a number alone when its column is null: the presets 77 and 5 are still there
    // afterwards. Null text columns come out as empty strings, and X, which was not set to null,
    // arrives as 3.
    void nullColumnsKeepValues()
    {
        const qint32 id = SavedGames::Save(cn, 0, sampleGame(QStringLiteral("Nulls")));
        cn.Execute(QStringLiteral("UPDATE tblSaved SET CategoryID = NULL, Time = NULL, Name = NULL, "
                                  "FoundWords = NULL WHERE SavedID = %1;")
                       .arg(id));
        SavedGame back;
        back.CategoryID = 77;
        back.Time = 5;
        QVERIFY(SavedGames::Open(cn, id, back));
        QCOMPARE(back.CategoryID, 77);
        QCOMPARE(back.Time, 5.0);
        QCOMPARE(back.Name, QString());
        QCOMPARE(back.FoundWords, QString());
        QCOMPARE(back.X, 3);
    }

    void failurePartWayKeepsPreviousSave_data()
    {
        QTest::addColumn<QString>("failAt");
        // The stage names must match those Save() passes to its hook. With an unknown name nothing
        // would be thrown and the test would fail at the expected exception.
        QTest::newRow("before the game row") << "game";
        QTest::newRow("before the words") << "words";
        QTest::newRow("before the cells") << "cells";
        QTest::newRow("before the marks") << "marks";
        QTest::newRow("before the commit") << "commit";
    }
    void failurePartWayKeepsPreviousSave()
    {
        QFETCH(QString, failAt);
        const qint32 id = SavedGames::Save(cn, 0, sampleGame(QStringLiteral("Old")));
        SavedGame changed = sampleGame(QStringLiteral("New"));
        // Name, words and the first cell all differ from the stored game, so a part that was
        // written and not rolled back would show up in one of the comparisons below.
        changed.Words = words({{"EMU", "", "True"}});
        changed.Grid->Cells().Item(1).Caption = QStringLiteral("X");
        // The hook is called with the name of each stage and breaks off the save at the chosen
        // one, as a full disk might. It is installed after the first save, which has to succeed.
        SavedGames::setStageHookForTests([&](const char* stage) {
            if (failAt == QLatin1String(stage))
                throw AppError(3000, QStringLiteral("Disk full"));
        });
        QVERIFY_THROWS_EXCEPTION(AppError, SavedGames::Save(cn, id, changed));
        SavedGames::setStageHookForTests({});
        SavedGame back;
        QVERIFY(SavedGames::Open(cn, id, back));
        QCOMPARE(back.Name, QStringLiteral("Old"));
        // The old game has two words and the closing row, which makes 3; the changed one would
        // give 2.
        QCOMPARE(back.Words.size(), 3);
        QCOMPARE(back.Grid->Cells().Item(1).Caption, QStringLiteral("C"));
        QCOMPARE(countRows(cn, QStringLiteral("tblSaved")), 1);
    }

    void unopenedFileIsTriedAgainWithItsOwnCause()
    {
        cn.Close();
        // Idle handles are released as well as the connection, so that no handle kept from init()
        // can serve the window once the file has been moved.
        Connection::releaseIdleHandles();
        const QString db = env->file(QStringLiteral("WordLists.sdb"));
        QVERIFY(QFile::rename(db, db + QStringLiteral(".away")));
        frmSave w;
        // Constructing the window already reads the list of saved games, so the question about the
        // failure is there before anything is shown or clicked.
        QCOMPARE(env->prompts.texts(), QStringList{"There was an error! Continue anyway?"});
        w.XValue = 3;
        w.YValue = 2;
        w.Grid = smallGrid();
        w.Words = words({{"CAT", "purrs", "True"}});
        w.txtSaveName->setText(QStringLiteral("Later"));
        QVERIFY(!w.SaveGrid());
        const QStringList lines = env->errorLog().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        // Each attempt logs a line with its own cause. Index 1 is therefore the save, and its line
        // must end with the name of the method that failed.
        QCOMPARE(lines.size(), 3); // creation, the save, the list after it
        for (const QString& line : lines)
            QVERIFY2(line.contains(QStringLiteral("was not found")), qPrintable(line));
        QVERIFY(lines.at(1).endsWith(QStringLiteral(",frmSave.SaveGrid()")));

        // The file is back: the same window saves without a word.
        QVERIFY(QFile::rename(db + QStringLiteral(".away"), db));
        env->prompts.clear();
        // The window must not remember the failed opening: it has to try the file again on each
        // use, and it refreshes its own list after the save.
        QVERIFY(w.SaveGrid());
        QCOMPARE(env->prompts.texts(), QStringList{"Kelmora Saved."});
        QCOMPARE(w.lstSaved->count(), 1);
        // The test's connection was closed at the start and has to be opened again before
        // counting; the 3 x 2 grid gives 6 cell rows.
        cn.Open(gConnectionString);
        QCOMPARE(countRows(cn, QStringLiteral("tblSavedCells")), 6);
    }

    void deleteRemovesEverything()
    {
        const qint32 id = SavedGames::Save(cn, 0, sampleGame(QStringLiteral("Gone")));
        SavedGames::Delete(cn, id);
        QVERIFY(SavedGames::List(cn).isEmpty());
        SavedGame back;
        // Open() reports a missing key by returning false; it does not throw.
        QVERIFY(!SavedGames::Open(cn, id, back));
        QCOMPARE(countRows(cn, QStringLiteral("tblSavedCells")), 0);
        // A later game never gets the deleted game's key.
        QVERIFY(SavedGames::Save(cn, 0, sampleGame(QStringLiteral("Next"))) > id);
    }

    void checkFits_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("dropCells");
        QTest::addColumn<int>("renumber");
        QTest::addColumn<int>("markX");
        QTest::addColumn<bool>("fits");
        // The columns are width, height, cells dropped from the end, a new number for cell 2 (0
        // leaves it alone), the mark's end x, and the expected answer.
        QTest::newRow("fits") << 3 << 2 << 0 << 0 << 55 << true;
        QTest::newRow("width zero") << 0 << 2 << 0 << 0 << 55 << false;
        QTest::newRow("width 51") << 51 << 2 << 0 << 0 << 55 << false;
        // Five cells remain where 3 x 2 asks for 6.
        QTest::newRow("count not x*y") << 3 << 2 << 1 << 0 << 55 << false;
        QTest::newRow("numbers out of order") << 3 << 2 << 0 << 9 << 55 << false;
        // The column centres of this grid are 11, 33 and 55. One step further is 77, beyond the
        // third column, while 50 in the next row lies inside the grid but on no centre.
        QTest::newRow("mark outside") << 3 << 2 << 0 << 0 << 77 << false;
        QTest::newRow("mark off centre") << 3 << 2 << 0 << 0 << 50 << false;
    }
    void checkFits()
    {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(int, dropCells);
        QFETCH(int, renumber);
        QFETCH(int, markX);
        QFETCH(bool, fits);
        SavedGame g = sampleGame(QStringLiteral("g"));
        g.X = x;
        g.Y = y;
        // Count() is read anew on each pass, so the last cell goes each time and the remaining
        // ones keep their numbers from 1 without a gap.
        for (int i = 0; i < dropCells; ++i)
            g.Grid->Cells().Remove(g.Grid->Cells().Count());
        if (renumber)
            g.Grid->Cells().Item(2).Index = renumber;
        g.Grid->Circles().Item(1).EndX = markX;
        QCOMPARE(SavedGames::CheckFits(g).isEmpty(), fits);
    }

    void foundFlags_data()
    {
        QTest::addColumn<QString>("flag");
        QTest::addColumn<bool>("found");
        // A word counts as not found when its flag, without surrounding blanks and in any letter
        // case, is empty or "false". Any other text counts as found, even "0".
        QTest::newRow("True") << "True" << true;
        QTest::newRow("False") << "False" << false;
        QTest::newRow("false lower") << "false" << false;
        QTest::newRow("FALSE with blanks") << "  FALSE " << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("blanks") << "   " << false;
        QTest::newRow("anything else") << "yes" << true;
        QTest::newRow("zero is text") << "0" << true;
    }
    void foundFlags()
    {
        QFETCH(QString, flag);
        QFETCH(bool, found);
        QCOMPARE(SavedGames::FlagCountsAsFound(flag), found);
    }

    void windowCaptionsAndBlankName()
    {
        frmSave w;
        w.Mode = 0;
        // exec() blocks until the window closes, so the steps are queued beforehand and run inside
        // its event loop.
        QTimer::singleShot(0, &w, [&] {
            QCOMPARE(w.windowTitle(), QStringLiteral("Save Game"));
            QCOMPARE(w.cmdSave->text(), QStringLiteral("Save"));
            w.txtSaveName->setText(QStringLiteral("   "));
            w.cmdSave->click();
            w.cmdClose->click();
        });
        w.exec();
        QVERIFY(w.Canceled);
        QCOMPARE(env->prompts.texts(), QStringList{QStringLiteral("Please specify a name first!")});
        QCOMPARE(env->prompts.asked.first().title, QStringLiteral("Save Kelmora"));
        QCOMPARE(countRows(cn, QStringLiteral("tblSaved")), 0);

        // The same window is used again in the other mode; captions and button text have to follow
        // Mode at the next showing.
        w.Mode = 1;
        QTimer::singleShot(0, &w, [&] {
            QCOMPARE(w.windowTitle(), QStringLiteral("Open Game"));
            QCOMPARE(w.cmdSave->text(), QStringLiteral("Open"));
            w.cmdSave->click(); // nothing selected: the window stays open
            QVERIFY(w.isVisible());
            w.close();
        });
        w.exec();
        QVERIFY(w.Canceled);
        QCOMPARE(env->prompts.texts().last(), QStringLiteral("Please select a saved game in the list."));
    }

    void saveOverwriteRenameAndOpen()
    {
        frmSave w;
        w.Mode = 0;
        w.CategoryID = 4;
        w.XValue = 3;
        w.YValue = 2;
        w.Time = 42.5;
        w.Grid = smallGrid();
        w.Words = words({{"CAT", "purrs", "True"}});
        QTimer::singleShot(0, &w, [&] {
            w.txtSaveName->setText(QStringLiteral("Lunch break"));
            w.cmdSave->click(); // new game
            QCOMPARE(w.lstSaved->count(), 1);
            // Saving clears the selection. This decides what the next click does: without a
            // selection it adds a game, with one it asks whether to replace it.
            QVERIFY(w.lstSaved->selectedItems().isEmpty());
            w.cmdSave->click(); // nothing selected: a second game of that name
            QCOMPARE(w.lstSaved->count(), 2);
            select(w, QStringLiteral("Lunch break"));
            w.txtSaveName->setText(QStringLiteral("Renamed"));
            // The answer is queued before the click because the question is asked while the click
            // is being handled.
            env->prompts.queueAnswer(Prompts::Answer::Yes);
            w.cmdSave->click(); // overwrite the selected one, renamed
            QCOMPARE(w.lstSaved->count(), 2);
            select(w, QStringLiteral("Renamed"));
            env->prompts.queueAnswer(Prompts::Answer::No);
            w.txtSaveName->setText(QStringLiteral("Another"));
            w.cmdSave->click(); // No adds a new game instead
            QCOMPARE(w.lstSaved->count(), 3);
            w.cmdClose->click();
        });
        w.exec();
        // The question shows the stored name, not the newly typed "Renamed".
        QVERIFY(env->prompts.texts().contains(
            QStringLiteral("Would you like to replace the existing game called Lunch break?")));
        // Four saves: two new games, one overwrite and one new game after No. Three games are
        // left, because the overwrite added none.
        QCOMPARE(env->prompts.texts().count(QStringLiteral("Kelmora Saved.")), 4);
        QStringList names;
        for (const auto& e : SavedGames::List(cn))
            names << e.Name;
        QCOMPARE(names, (QStringList{"Another", "Lunch break", "Renamed"}));

        w.Mode = 1;
        // Cleared so that 42.5 and 4 below can only have come from the file.
        w.CategoryID = 0;
        w.Time = 0;
        QTimer::singleShot(0, &w, [&] {
            select(w, QStringLiteral("Renamed"));
            // Nothing closes the window here: a successful open has to end exec() by itself and
            // leave Canceled false.
            w.cmdSave->click();
        });
        w.exec();
        QVERIFY(!w.Canceled);
        QCOMPARE(w.SavedName, QStringLiteral("Renamed"));
        QCOMPARE(w.Time, 42.5);
        QCOMPARE(w.CategoryID, 4);
        QCOMPARE(w.Grid->Cells().Count(), 6);
    }

    // In the Open window a double-click on a saved game opens it; in the Save
    // window it only chooses the name, so nothing is overwritten unasked.
    void doubleClickOpensAGame()
    {
        SavedGames::Save(cn, 0, sampleGame(QStringLiteral("First")));
        SavedGame second = sampleGame(QStringLiteral("Second"));
        second.Time = 61.5;
        SavedGames::Save(cn, 0, second);
        const auto doubleClick = [](frmSave& w, const QString& name) {
            const auto items = w.lstSaved->findItems(name, Qt::MatchExactly);
            QVERIFY(!items.isEmpty());
            // The rectangle is in viewport coordinates, which is why the mouse events go to the
            // viewport and not to the list itself.
            const QRect at = w.lstSaved->visualItemRect(items.first());
            // A player's double-click: the first click, then the second one that
            // makes it double (QTest's mouseDClick sends only the latter).
            QTest::mouseClick(w.lstSaved->viewport(), Qt::LeftButton, {}, at.center());
            QTest::mouseDClick(w.lstSaved->viewport(), Qt::LeftButton, {}, at.center());
        };

        frmSave w;
        w.Mode = 0;
        w.Grid = smallGrid();
        QTimer::singleShot(0, &w, [&] {
            doubleClick(w, QStringLiteral("Second"));
            QVERIFY(w.isVisible());
            QCOMPARE(w.txtSaveName->text(), QStringLiteral("Second"));
            w.cmdClose->click();
        });
        w.exec();
        QVERIFY(w.Canceled);
        QVERIFY(env->prompts.asked.isEmpty());

        w.Mode = 1;
        w.Time = 0;
        QTimer::singleShot(0, &w, [&] { doubleClick(w, QStringLiteral("Second")); });
        // Without this, exec() would not return if the double-click failed to open the game.
        // Rejecting sets the window up to fail the Canceled check. The timer belongs to w and goes
        // with it if it has not fired.
        QTimer::singleShot(2000, &w, [&] { w.reject(); }); // a failing test still ends
        w.exec();
        QVERIFY(!w.Canceled);
        QCOMPARE(w.SavedName, QStringLiteral("Second"));
        QCOMPARE(w.Time, 61.5);
        QVERIFY(env->prompts.asked.isEmpty());
    }

    void openRefusesGridThatDoesNotFit()
    {
        SavedGame g = sampleGame(QStringLiteral("Broken"));
        const qint32 id = SavedGames::Save(cn, 0, g);
        // Removes the last cell directly in the table, leaving 5 cells for a 3 x 2 game. Index is
        // an SQL keyword and needs the quotes.
        cn.Execute(QStringLiteral("DELETE FROM tblSavedCells WHERE SavedID = %1 AND \"Index\" = 6;").arg(id));
        frmSave w;
        w.Mode = 1;
        w.Time = 7;
        QTimer::singleShot(0, &w, [&] {
            select(w, QStringLiteral("Broken"));
            w.cmdSave->click();
            QVERIFY(w.isVisible());
            w.cmdClose->click();
        });
        w.exec();
        QVERIFY(w.Canceled);
        QCOMPARE(w.Time, 7.0); // nothing half-read was handed over
        QVERIFY(env->prompts.texts().last().startsWith(QStringLiteral("This saved game cannot be opened.")));
    }

    void deleteAsksAndRemoves()
    {
        SavedGames::Save(cn, 0, sampleGame(QStringLiteral("Keep")));
        frmSave w;
        w.Mode = 1;
        QTimer::singleShot(0, &w, [&] {
            w.cmdDelete->click(); // nothing selected
            select(w, QStringLiteral("Keep"));
            env->prompts.queueAnswer(Prompts::Answer::No);
            w.cmdDelete->click();
            QCOMPARE(w.lstSaved->count(), 1);
            select(w, QStringLiteral("Keep"));
            env->prompts.queueAnswer(Prompts::Answer::Yes);
            w.cmdDelete->click();
            QCOMPARE(w.lstSaved->count(), 0);
            w.cmdClose->click();
        });
        w.exec();
        // One hint for the click without a selection, then one question per delete. A successful
        // delete shows no message of its own.
        QCOMPARE(env->prompts.texts(),
                 (QStringList{"Please select a game from the list first!",
                              "Are you sure you want to delete the selected game?",
                              "Are you sure you want to delete the selected game?"}));
        QCOMPARE(env->prompts.asked.first().title, QStringLiteral("Delete Game"));
        QVERIFY(SavedGames::List(cn).isEmpty());
    }

    // A delete the file refuses: the standard question, and the list still
    // shows what the file holds.
    void failedDeleteKeepsTheListTrue()
    {
        SavedGames::Save(cn, 0, sampleGame(QStringLiteral("Stuck")));
        // RAISE(ABORT) makes SQLite refuse the delete and undo the statement, so the row stays and
        // its text becomes the cause in the error log.
        cn.Execute(QStringLiteral("CREATE TRIGGER keepSaved BEFORE DELETE ON tblSaved "
                                  "BEGIN SELECT RAISE(ABORT, 'The game is locked'); END;"));
        frmSave w;
        w.Mode = 1;
        // Starts at -1 so that a step that was not reached cannot be taken for an empty list.
        int listed = -1;
        QTimer::singleShot(0, &w, [&] {
            select(w, QStringLiteral("Stuck"));
            env->prompts.queueAnswer(Prompts::Answer::Yes); // delete it
            env->prompts.queueAnswer(Prompts::Answer::Yes); // continue after the failure
            w.cmdDelete->click();
            listed = w.lstSaved->count();
            w.cmdClose->click();
        });
        w.exec();
        QCOMPARE(env->prompts.texts(),
                 (QStringList{"Are you sure you want to delete the selected game?",
                              "There was an error! Continue anyway?"}));
        QCOMPARE(env->quitRequests, 0);
        QVERIFY(env->errorLog().contains(QStringLiteral("The game is locked")));
        QVERIFY(env->errorLog().contains(QStringLiteral(",frmSave.cmdDelete_Click()")));
        QCOMPARE(listed, 1);
        QCOMPARE(SavedGames::List(cn).size(), 1);
    }
};

// The class with Q_OBJECT is declared in this .cpp, so moc's output has to be included after it.
QTEST_MAIN(tst_frmSave)
#include "tst_frmSave.moc"
