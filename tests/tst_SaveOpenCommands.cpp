// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's Save and Open commands on the shipped library: a game
// saved part-way comes back with its letters, marks, ticks, time and category.
#include "app/frmMain.h"
#include "app/modGlobals.h"
#include "app/modMain.h"
#include "gridview/WordGrid.h"
#include "platform/Connection.h"
#include "puzzle/PuzzleGenerator.h"
#include "saved/frmSave.h"
#include "scores/frmNewHigh.h"
#include "scores/frmScores.h"
#include "support/MainWindowPlay.h"
#include "support/RowCounts.h"
#include "support/TestEnv.h"
#include "support/frmMainProbe.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace {

// The two string literals are joined by the preprocessor, so the path is fixed when the test is
// built. init() uses it just to check that the library exists before a test runs.
const QString kShipped = QStringLiteral(KELMORA_PROGRAM_DIR "/WordLists.shipped.sdb");

/// Answers a new fastest time with a name and closes any other modal window
/// (the definition box, say) except the save window, which each test drives.
class ModalCloser : public QObject {
public:
    // A command that shows a modal window does not return until that window closes, so the test
    // body cannot answer it. The timer still fires inside the window's own event loop, which is
    // why the answers are given from here, polled every 5 ms.
    ModalCloser()
    {
        connect(&m_timer, &QTimer::timeout, this, [] {
            // There is no active modal widget between windows, and then the tick does nothing. The
            // save window is passed over so that this closer does not shut it before the script
            // from whenSaveFormShown() has acted.
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || qobject_cast<frmSave*>(modal))
                return;
            // A new fastest time has to be confirmed with a name rather than closed, because
            // deletedCategoryGameFilesItsTimeUnderItsOwnKey() later counts the score row it leaves
            // behind.
            if (auto* high = qobject_cast<frmNewHigh*>(modal)) {
                high->txtName->setText(QStringLiteral("Tester"));
                high->cmdOK->click();
            } else {
                modal->close();
            }
        });
        m_timer.start(5);
    }

private:
    // Held by value, so the polling ends as soon as cleanup() resets the closer.
    QTimer m_timer;
};

/// Showings of the save window that the main window did not own.
int gUnownedShowings = 0;

/// Runs `act` on the save window as soon as it is shown modally.
void whenSaveFormShown(std::function<void(frmSave&)> act)
{
    // The timer belongs to no parent and deletes itself once the save window has appeared. Call
    // this before the command that shows the window, and use it just for commands that do show it:
    // an unused timer goes on polling and would act on the next save window instead.
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, act = std::move(act)] {
        auto* form = qobject_cast<frmSave*>(QApplication::activeModalWidget());
        if (!form)
            return;
        // Stopped before `act` runs, because a click in there may start another event loop in
        // which the timer would fire a second time. deleteLater() is needed since this code runs
        // inside the timer's own signal.
        timer->stop();
        timer->deleteLater();
        // Owned by the main window in both modes.
        const QWindow* owner = form->windowHandle() ? form->windowHandle()->transientParent() : nullptr;
        // A window without a native handle or without a transient parent counts as unowned too.
        // The result is just counted here; cleanup() compares the count with 0, so each test that
        // shows the save window checks its ownership without a line of its own.
        if (!owner || owner != MainForm().windowHandle())
            ++gUnownedShowings;
        act(*form);
    });
    timer->start();
}

// Nothing is saved by this call itself. It prepares the answers, and the save happens when the
// test then triggers mnuFileSave. The save window stays open after a successful save, so with
// `closeAfter` false the caller's trigger would go on waiting for someone to close it.
void saveAs(const QString& name, bool closeAfter = true)
{
    whenSaveFormShown([name, closeAfter](frmSave& f) {
        f.txtSaveName->setText(name);
        f.cmdSave->click();
        if (closeAfter)
            f.cmdClose->click();
    });
}

void openNamed(const QString& name)
{
    // The same cmdSave button opens the selected game when the window was shown by the Open
    // command. A successful open closes the window by itself, so there is no click on cmdClose
    // after it.
    whenSaveFormShown([name](frmSave& f) {
        const auto found = f.lstSaved->findItems(name, Qt::MatchExactly);
        // Without this the window would stay up and the test would hang. Closing it lets the
        // command return as cancelled, and the test then fails in its own comparisons.
        if (found.isEmpty()) {
            f.cmdClose->click();
            return;
        }
        f.lstSaved->setCurrentItem(found.first());
        f.cmdSave->click();
    });
}

/// The player drags over a placed word and ticks its entry.
void findAndTick(frmMain& w, const WordPlacement& p, int entry)
{
    // `entry` is the zero-based row in lstWords, and callers pass the placement with the same
    // index. The drag comes first, so the word is already marked when Space toggles the check box;
    // the row has to be current because the key acts on the current item.
    QListWidget* const lstWords = control<QListWidget>(w, "lstWords");
    dragPlacedWord(w, p, entry);
    lstWords->setCurrentRow(entry);
    QTest::keyClick(lstWords, Qt::Key_Space);
}

// One value for each row, in list order, so that two results compare equal just when the same rows
// are ticked and not merely the same number of them.
QList<bool> ticks(const frmMain& w)
{
    QListWidget* const lstWords = control<QListWidget>(w, "lstWords");
    QList<bool> out;
    for (int i = 0; i < lstWords->count(); ++i)
        out << (lstWords->item(i)->checkState() == Qt::Checked);
    return out;
}

// Copies the texts, so a list taken before a game is replaced can still be compared with the
// widget's contents afterwards.
QStringList entries(const QListWidget* list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

/// What a player can see of a grid: letters, locked cells and marks.
struct GridPicture {
    QStringList letters;
    QStringList locks;
    // Each mark is kept as its four coordinates: begin x, begin y, end x, end y.
    QList<QList<qint32>> marks;
    // Member-wise comparison, in which list order counts: the same marks returned in another
    // order, or with their ends swapped, make two pictures differ.
    bool operator==(const GridPicture&) const = default;
};

// The values are copied out of the live grid, so a picture stays as it was when another game is
// put on screen.
GridPicture picture(frmMain& w)
{
    GridPicture p;
    const GridDataPtr g = w.grid()->GetGridValues();
    // Cells and circles are numbered from 1, so the loops run up to and including Count().
    for (int i = 1; i <= g->Cells().Count(); ++i) {
        p.letters << g->Cells().Item(i).Caption;
        p.locks << g->Cells().Item(i).Tag;
    }
    for (int i = 1; i <= g->Circles().Count(); ++i) {
        const auto& c = g->Circles().Item(i);
        p.marks << QList<qint32>{c.BeginX, c.BeginY, c.EndX, c.EndY};
    }
    return p;
}

// Counts the rows of tblSaved in the database, not the entries in the save window's list, so it
// shows what was really written.
int savedGames() { return rowCount(QStringLiteral("SELECT * FROM tblSaved;")); }

} // namespace

// Every test runs on its own TestEnv, made in init() and dropped in cleanup(). start() brings up
// the main window with a repeatable puzzle; the test then schedules its answers for the save
// window and triggers a command, which blocks until that window has closed. Message boxes do not
// appear but are recorded in m_env->prompts, where the test checks them, and game time moves when
// the test advances m_env->clock.
class tst_SaveOpenCommands : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        QVERIFY2(QFile::exists(kShipped), "build the kelmora target first: it makes the shipped library");
        // The environment has to exist before the library is chosen through it and before the
        // closer starts polling. cleanup() takes the two down in the opposite order.
        m_env = std::make_unique<TestEnv>();
        QVERIFY(m_env->useShippedLibrary());
        m_closer = std::make_unique<ModalCloser>();
    }
    void cleanup()
    {
        // The counter is copied and zeroed first, and compared on the last line. QCOMPARE returns
        // from the function when it fails, so an earlier check would skip the teardown, and a
        // counter left standing would fail the next tests as well.
        const int unowned = gUnownedShowings;
        gUnownedShowings = 0;
        // The program's windows go first, then the database handles kept idle, and the environment
        // last, so that nothing is still using it when it is destroyed.
        ShutDown();
        DestroyScoresForm();
        Connection::releaseIdleHandles();
        m_closer.reset();
        m_env.reset();
        QCOMPARE(unowned, 0);
    }

    void savedGameComesBackWhole()
    {
        frmMain& w = start(QStringLiteral("Animals"));
        QListWidget* const lstWords = control<QListWidget>(w, "lstWords");
        QListWidget* const lstDefinitions = control<QListWidget>(w, "lstDefinitions");
        const QList<QAction*>& mnuCategory = frmMainProbe::mnuCategory(w);
        const qint32 animals = w.session().categoryID();
        const Puzzle puzzle = w.lastPuzzle();
        // Entries 0 and 2 are used below, so the list needs at least three rows.
        QVERIFY(lstWords->count() >= 3);
        // Row 1, between the two, is left alone. Ticks or marks restored by their number instead
        // of their row would then show up as a difference.
        findAndTick(w, puzzle.placements.at(0), 0);
        findAndTick(w, puzzle.placements.at(2), 2);
        QVERIFY(m_env->prompts.asked.isEmpty());
        const GridPicture before = picture(w);
        const QList<bool> ticksBefore = ticks(w);
        const QStringList wordsBefore = entries(lstWords);
        const QStringList defsBefore = entries(lstDefinitions);
        QCOMPARE(before.marks.size(), 2);

        m_env->clock.advance(100);
        // The answers must be scheduled before the trigger on the next line, which does not return
        // until the save window is closed.
        saveAs(QStringLiteral("Half way"));
        control<QAction>(w, "mnuFileSave")->trigger();
        QCOMPARE(m_env->prompts.texts(), QStringList{QStringLiteral("Kelmora Saved.")});
        // Saving paused the running game at its time, and it stays paused.
        QVERIFY(w.isPaused());
        // In these tests frame mode 0 goes with a paused game, and 3 with one that is running or
        // has ended.
        QCOMPARE(w.frameMode(), 0);
        QCOMPARE(control<QLabel>(w, "lblPauseMessage")->text(),
                 QStringLiteral("Game is paused. Press F5 to continue, or select Unpause from the menu."));
        // The time is a floating-point number of seconds, hence the small tolerance instead of an
        // exact comparison.
        QVERIFY(qAbs(w.session().elapsed() - 100) < 1e-6);

        // Another game in another category replaces it on screen...
        w.pauseCommand();
        mnuCategory[entryOf(w, QStringLiteral("Colours"))]->trigger();
        // These two checks give the later ones their meaning: if the second game had the same
        // category or grid, finding them again after the open would prove nothing.
        QVERIFY(w.session().categoryID() != animals);
        QVERIFY(picture(w) != before);

        // ...and opening the saved one brings everything back.
        m_env->prompts.clear();
        openNamed(QStringLiteral("Half way"));
        // The new Colours game has not been saved, so the Open command asks about it. The helper
        // answers that question and removes it from the record, which is why the next line can
        // expect no prompts at all.
        openOverNewGame(w);
        QVERIFY(m_env->prompts.asked.isEmpty());
        QCOMPARE(picture(w), before);
        QCOMPARE(ticks(w), ticksBefore);
        QCOMPARE(entries(lstWords), wordsBefore);
        QCOMPARE(entries(lstDefinitions), defsBefore);
        QCOMPARE(w.session().categoryID(), animals);
        QCOMPARE(control<QLabel>(w, "lblCategory")->text(), QStringLiteral("Animals"));
        QVERIFY(mnuCategory[entryOf(w, QStringLiteral("Animals"))]->isChecked());
        QVERIFY(!mnuCategory[entryOf(w, QStringLiteral("Colours"))]->isChecked());
        QCOMPARE(w.frameMode(), 3);
        QVERIFY(w.isRunning());
        // The opened game takes up its saved time of 100 seconds, and time spent on the other game
        // is not added. Advancing the clock by 20 then gives 120, which shows that the game's
        // clock is really running again.
        QVERIFY(qAbs(w.gameSeconds() - 100) < 1e-6);
        m_env->clock.advance(20);
        QVERIFY(qAbs(w.gameSeconds() - 120) < 1e-6);

        // The opened game plays to its end as any other.
        m_env->clock.advance(0.4);
        // The placements were taken from the game before it was saved. They still fit because the
        // opened grid has the same letters in the same cells. Rows already ticked are skipped,
        // since Space would clear their tick.
        for (int i = 0; i < lstWords->count(); ++i)
            if (!ticks(w).at(i))
                findAndTick(w, puzzle.placements.at(size_t(i)), i);
        QVERIFY(w.session().ended());
        QVERIFY(!w.isRunning());
        // An empty list contains no false either, so the count is checked as well.
        QVERIFY(lstWords->count() > 0 && !ticks(w).contains(false));
    }

    void saveOverAnExistingGameKeepsOneRow()
    {
        frmMain& w = start(QStringLiteral("Animals"));
        QAction* const mnuFileSave = control<QAction>(w, "mnuFileSave");
        saveAs(QStringLiteral("Mine"));
        mnuFileSave->trigger();
        // Exactly one saved game exists here, which is why row 0 below must be "Mine".
        QCOMPARE(savedGames(), 1);
        // Selecting the old name asks before it replaces it.
        m_env->prompts.clear();
        whenSaveFormShown([](frmSave& f) {
            f.lstSaved->setCurrentRow(0);
            f.cmdSave->click();
            f.cmdClose->click();
        });
        mnuFileSave->trigger();
        // No answer is queued for the question, so the environment's default reply lets the
        // replacement go on to the second message. The order matters: the question comes before
        // the save is reported.
        QCOMPARE(m_env->prompts.texts(),
                 (QStringList{QStringLiteral("Would you like to replace the existing game called Mine?"),
                              QStringLiteral("Kelmora Saved.")}));
        QCOMPARE(savedGames(), 1);
    }

    void noCategoryRefusesToSave()
    {
        // The empty category name makes start() leave the menu alone, so there is no game. No
        // script for the save window is scheduled either, as the command is expected to stop at
        // its message before showing one.
        frmMain& w = start(QString());
        control<QAction>(w, "mnuFileSave")->trigger();
        QCOMPARE(m_env->prompts.texts(), QStringList{QStringLiteral("Please select a category first!")});
        QCOMPARE(m_env->prompts.asked.at(0).title, QStringLiteral("Save Grid"));
    }

    void cancellingLeavesTheGameAlone_data()
    {
        QTest::addColumn<bool>("paused");
        QTest::newRow("running") << false;
        QTest::newRow("paused") << true;
    }
    void cancellingLeavesTheGameAlone()
    {
        QFETCH(bool, paused);
        frmMain& w = start(QStringLiteral("Animals"));
        saveAs(QStringLiteral("Other"));
        control<QAction>(w, "mnuFileSave")->trigger();
        w.pauseCommand(); // the save paused it: resume
        QVERIFY(w.isRunning());
        // pauseCommand() is a toggle: the call above resumed the game, and this one pauses it
        // again for the "paused" row.
        if (paused)
            w.pauseCommand();
        const GridPicture before = picture(w);
        const int frame = w.frameMode();
        // The seven seconds count for the running game and not for the paused one, so `seconds`
        // differs between the two rows. It is read after the advance, and the clock then stands
        // still, which allows the exact comparison at the end.
        m_env->clock.advance(7);
        const double seconds = w.gameSeconds();
        m_env->prompts.clear();
        whenSaveFormShown([](frmSave& f) { f.cmdClose->click(); });
        control<QAction>(w, "mnuFileOpen")->trigger();
        QVERIFY(m_env->prompts.asked.isEmpty());
        QCOMPARE(picture(w), before);
        QCOMPARE(w.frameMode(), frame);
        QCOMPARE(w.isPaused(), paused);
        QCOMPARE(w.gameSeconds(), seconds);
    }

    // A game whose category was deleted keeps its own key (for saving and
    // for its fastest time) and says so.
    void openAfterItsCategoryWasDeleted()
    {
        frmMain& w = start(QStringLiteral("Animals"));
        QLabel* const lblCategory = control<QLabel>(w, "lblCategory");
        QListWidget* const lstWords = control<QListWidget>(w, "lstWords");
        const QList<QAction*>& mnuCategory = frmMainProbe::mnuCategory(w);
        const qint32 animals = w.session().categoryID();
        saveAs(QStringLiteral("Orphan"));
        control<QAction>(w, "mnuFileSave")->trigger();
        w.pauseCommand();
        mnuCategory[entryOf(w, QStringLiteral("Colours"))]->trigger();
        {
            // The row is deleted directly in the database, behind the main window's back. The
            // inner block closes this connection before the window reads the categories again.
            Connection cn;
            cn.Open(gConnectionString);
            cn.Execute(QStringLiteral("DELETE FROM tblCategories WHERE CategoryID = ?;"), {animals});
        }
        // The menu is rebuilt from the database, and entryOf() then gives -1 for the missing name.
        w.LoadCategories();
        QCOMPARE(entryOf(w, QStringLiteral("Animals")), -1);
        m_env->prompts.clear();
        openNamed(QStringLiteral("Orphan"));
        openOverNewGame(w);
        QVERIFY(m_env->prompts.asked.isEmpty());
        // The key comes from the saved game and not from the menu, so it survives although no
        // category has it any more.
        QCOMPARE(w.session().categoryID(), animals);
        QCOMPARE(lblCategory->text(), QStringLiteral("(deleted category)"));
        for (const QAction* a : mnuCategory)
            QVERIFY(!a->isChecked());
        QVERIFY(w.isRunning());

        // F2 has no list to build a new game from: it says so, and the opened game goes on.
        const QString firstEntry = lstWords->item(0)->text();
        // This local name hides the helper entries() for the rest of the test.
        const int entries = lstWords->count();
        control<QAction>(w, "mnuFileNew")->trigger();
        QCOMPARE(m_env->prompts.texts(),
                 QStringList{
                     "This category no longer exists.\nPlease choose another one from the Categories menu."});
        QCOMPARE(m_env->prompts.asked.at(0).title, QStringLiteral("Start New Game"));
        QCOMPARE(lstWords->count(), entries);
        QCOMPARE(lstWords->item(0)->text(), firstEntry);
        QCOMPARE(w.session().categoryID(), animals);
        QCOMPARE(lblCategory->text(), QStringLiteral("(deleted category)"));
        QVERIFY(w.isRunning());
    }

    // A game saved after its last word was found opens as ended: its time
    // cannot be entered a second time.
    void finishedGameOpensAsEnded()
    {
        frmMain& w = start(QStringLiteral("Animals"));
        const Puzzle puzzle = w.lastPuzzle();
        m_env->clock.advance(500); // whether or not it is a fastest time, the closer answers
        for (int i = 0; i < control<QListWidget>(w, "lstWords")->count(); ++i)
            if (!ticks(w).at(i)) // words that fit nowhere come ticked
                findAndTick(w, puzzle.placements.at(size_t(i)), i);
        QVERIFY(m_env->prompts.asked.isEmpty());
        QVERIFY(w.session().ended());
        // The table of fastest times comes up when a game ends; it is put away before the save
        // window is needed.
        ScoresForm().close();
        // Read before the save, so that the opened game is measured against the time at which the
        // game really ended.
        const double final = w.session().elapsed();
        m_env->prompts.clear();
        saveAs(QStringLiteral("Done"));
        control<QAction>(w, "mnuFileSave")->trigger();
        QCOMPARE(m_env->prompts.texts(), QStringList{QStringLiteral("Kelmora Saved.")});
        QCOMPARE(w.frameMode(), 3); // an ended game is saved as it is
        QVERIFY(!w.isRunning());

        frmMainProbe::mnuCategory(w)[entryOf(w, QStringLiteral("Colours"))]->trigger();
        openNamed(QStringLiteral("Done"));
        openOverNewGame(w);
        QVERIFY(w.session().ended());
        QVERIFY(!w.isRunning());
        QVERIFY(!control<QAction>(w, "mnuGamePause")->isEnabled());
        QVERIFY(qAbs(w.gameSeconds() - final) < 1e-6);
        // A running game would gain these 30 seconds; an ended one has to keep its time.
        m_env->clock.advance(30);
        QVERIFY(qAbs(w.gameSeconds() - final) < 1e-6);
    }

    // The defaults may change mid-game; the save records the grid's own size.
    void savesTheGamesOwnSize()
    {
        frmMain& w = start(QStringLiteral("Animals"));
        const GridPicture before = picture(w);
        // The two values differ from each other and from the grid's 20 by 20, so a save that took
        // the defaults, or mixed up width and height, could not pass.
        gDefaultX = 7;
        gDefaultY = 31;
        saveAs(QStringLiteral("Sized"));
        control<QAction>(w, "mnuFileSave")->trigger();
        w.pauseCommand();
        frmMainProbe::mnuCategory(w)[entryOf(w, QStringLiteral("Colours"))]->trigger();
        openNamed(QStringLiteral("Sized"));
        openOverNewGame(w);
        QCOMPARE(w.currentGameWidth(), 20);
        QCOMPARE(w.currentGameHeight(), 20);
        QCOMPARE(picture(w), before);
    }

    // An open that fails part-way, answered Yes, counts as cancelled: the
    // main window keeps its game, clock and overlay.
    void failedOpenKeepsTheGameInProgress()
    {
        frmMain& w = start(QStringLiteral("Animals"));
        QListWidget* const lstWords = control<QListWidget>(w, "lstWords");
        saveAs(QStringLiteral("Spoilt"));
        control<QAction>(w, "mnuFileSave")->trigger();
        w.pauseCommand();
        frmMainProbe::mnuCategory(w)[entryOf(w, QStringLiteral("Colours"))]->trigger();
        const qint32 colours = w.session().categoryID();
        const GridPicture before = picture(w);
        const QStringList wordsBefore = entries(lstWords);
        m_env->clock.advance(12);
        const double seconds = w.gameSeconds();
        {
            Connection cn;
            cn.Open(gConnectionString);
            // The table is dropped after the save, so the game is still listed in the window, but
            // reading its marks fails part-way through the open.
            cn.Execute(QStringLiteral("DROP TABLE tblSavedCircles;"));
        }
        m_env->prompts.clear();
        // Capturing this local by reference works because the trigger below returns after the
        // window has closed, by which time the script has run.
        bool stayedOpen = false;
        whenSaveFormShown([&stayedOpen](frmSave& f) {
            f.lstSaved->setCurrentRow(0);
            f.cmdSave->click();
            // Read between the two clicks: the failed open must leave the window up, and the next
            // click closes it in any case.
            stayedOpen = f.isVisible();
            f.cmdClose->click();
        });
        control<QAction>(w, "mnuFileOpen")->trigger();
        QVERIFY(stayedOpen);
        // This is the whole list of prompts. The Colours game was never saved, yet no question
        // about it appears, because the open did not succeed and nothing was about to replace it.
        QCOMPARE(m_env->prompts.texts(), QStringList{QStringLiteral("There was an error! Continue anyway?")});
        QVERIFY(m_env->errorLog().contains(QStringLiteral(",frmSave.OpenGrid()")));
        QVERIFY(SaveForm().Canceled);
        QCOMPARE(picture(w), before);
        QCOMPARE(entries(lstWords), wordsBefore);
        QCOMPARE(w.session().categoryID(), colours);
        QCOMPARE(control<QLabel>(w, "lblCategory")->text(), QStringLiteral("Colours"));
        QCOMPARE(w.frameMode(), 3);
        // Left set, this flag would mean that the window still believed its lists were being
        // filled.
        QVERIFY(!frmMainProbe::LoadingLists(w));
        QVERIFY(w.isRunning());
        QCOMPARE(w.gameSeconds(), seconds);
    }

    // Opened while the game on screen is paused: the opened game runs.
    void openingWhilePausedGivesARunningGame()
    {
        frmMain& w = start(QStringLiteral("Animals"));
        QAction* const mnuGamePause = control<QAction>(w, "mnuGamePause");
        saveAs(QStringLiteral("Resume me"));
        control<QAction>(w, "mnuFileSave")->trigger(); // pauses the running game
        QVERIFY(w.isPaused());
        QCOMPARE(w.frameMode(), 0);
        m_env->prompts.clear();
        openNamed(QStringLiteral("Resume me"));
        // Triggered directly and not through openOverNewGame(), because the game on screen has
        // just been saved and has not changed, so no question is asked.
        control<QAction>(w, "mnuFileOpen")->trigger();
        QVERIFY(m_env->prompts.asked.isEmpty());
        QVERIFY(!w.isPaused());
        QVERIFY(w.isRunning());
        // The menu text tells the two states apart as well: it must offer to pause again, not to
        // resume.
        QCOMPARE(mnuGamePause->text(), QStringLiteral("&Pause"));
        QVERIFY(mnuGamePause->isEnabled());
        QCOMPARE(w.frameMode(), 3);
        QVERIFY(!control<QFrame>(w, "fraPaused")->isVisible());
    }

    // A game whose category was deleted since it was saved ends with its
    // fastest time filed under its own category, not the one shown before.
    void deletedCategoryGameFilesItsTimeUnderItsOwnKey()
    {
        frmMain& w = start(QStringLiteral("Animals"));
        const qint32 animals = w.session().categoryID();
        const Puzzle puzzle = w.lastPuzzle();
        saveAs(QStringLiteral("Orphan"));
        control<QAction>(w, "mnuFileSave")->trigger();
        w.pauseCommand();
        frmMainProbe::mnuCategory(w)[entryOf(w, QStringLiteral("Colours"))]->trigger();
        const qint32 colours = w.session().categoryID();
        {
            Connection cn;
            cn.Open(gConnectionString);
            cn.Execute(QStringLiteral("DELETE FROM tblCategories WHERE CategoryID = ?;"), {animals});
        }
        w.LoadCategories();
        openNamed(QStringLiteral("Orphan"));
        openOverNewGame(w);
        // The spy has to be in place before the last word is ticked, as that tick emits the
        // signal. The game opened just before keeps its own time of 0 until the clock is advanced.
        QSignalSpy ended(&w.session(), &GameSession::gameEnded);
        m_env->clock.advance(30); // a time of 0 would only show the table
        for (int i = 0; i < control<QListWidget>(w, "lstWords")->count(); ++i)
            if (!ticks(w).at(i))
                findAndTick(w, puzzle.placements.at(size_t(i)), i);
        QCOMPARE(ended.count(), 1);
        QVERIFY(w.session().fastestTime());
        // The time is filed by the session's own key. Colours was the last category on screen that
        // still exists, and the row counts below show that it received nothing.
        QCOMPARE(w.session().fastestTime()->categoryID, animals);
        QCOMPARE(ended[0][0].toDouble(), 30.0);
        QCOMPARE(scoreRows(animals), 1);
        QCOMPARE(scoreRows(colours), 0);
    }

    // Save closed without saving: nothing is written; a running game stays
    // paused by the command, a paused one as it was.
    void closingTheSaveWindowWritesNothing_data()
    {
        QTest::addColumn<bool>("paused");
        QTest::newRow("running") << false;
        QTest::newRow("paused") << true;
    }
    void closingTheSaveWindowWritesNothing()
    {
        QFETCH(bool, paused);
        frmMain& w = start(QStringLiteral("Animals"));
        m_env->clock.advance(9);
        if (paused)
            w.pauseCommand();
        const GridPicture before = picture(w);
        const QList<bool> ticksBefore = ticks(w);
        // A name is typed and then abandoned, so the test also covers a window closed with its
        // name box filled in.
        whenSaveFormShown([](frmSave& f) {
            f.txtSaveName->setText(QStringLiteral("Never saved"));
            f.cmdClose->click();
        });
        control<QAction>(w, "mnuFileSave")->trigger();
        QVERIFY(m_env->prompts.asked.isEmpty());
        QCOMPARE(savedGames(), 0);
        QCOMPARE(picture(w), before);
        QCOMPARE(ticks(w), ticksBefore);
        QVERIFY(w.isPaused());
        QCOMPARE(w.frameMode(), 0);
        QCOMPARE(w.session().categoryID(), w.categoryTag(entryOf(w, QStringLiteral("Animals"))).toInt());
        // The paused game ignores the 100 seconds and stays at the 9 that passed before the
        // command.
        m_env->clock.advance(100);
        QCOMPARE(w.gameSeconds(), 9.0);
    }

    // Exit, the window's close button and Ctrl+Q ask before a game in
    // progress changed since its last save is lost; anything else quits at once.
    void exitAsksForAGameInProgress_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("route");
        QTest::addColumn<int>("answer"); // -1: no question is asked
        QTest::addColumn<bool>("saveInWindow"); // after Yes: save, or close the Save window
        QTest::addColumn<bool>("quits");
        // The answers are carried as plain numbers so that -1 can stand for "no question" in the
        // same column; they are cast back to Prompts::Answer when queued.
        const int no = int(Prompts::Answer::No), yes = int(Prompts::Answer::Yes),
                  cancel = int(Prompts::Answer::Cancel);
        QTest::newRow("no game") << "none"
                                 << "menu" << -1 << false << true;
        QTest::newRow("no game, close button") << "none"
                                               << "close" << -1 << false << true;
        QTest::newRow("running, No") << "running"
                                     << "menu" << no << false << true;
        QTest::newRow("running, Cancel") << "running"
                                         << "menu" << cancel << false << false;
        QTest::newRow("running, Cancel, close button") << "running"
                                                       << "close" << cancel << false << false;
        QTest::newRow("running, No, Ctrl+Q") << "running"
                                             << "ctrlq" << no << false << true;
        QTest::newRow("running, Cancel, Ctrl+Q") << "running"
                                                 << "ctrlq" << cancel << false << false;
        QTest::newRow("running, Yes, saved") << "running"
                                             << "menu" << yes << true << true;
        // Yes is not enough to quit: if the Save window is closed without saving, the exit is
        // called off and the window stays. With a save, as in the row above, it goes through.
        QTest::newRow("running, Yes, Save window closed") << "running"
                                                          << "close" << yes << false << false;
        QTest::newRow("paused, No") << "paused"
                                    << "close" << no << false << true;
        QTest::newRow("paused, Cancel") << "paused"
                                        << "menu" << cancel << false << false;
        QTest::newRow("paused, Yes, saved") << "paused"
                                            << "ctrlq" << yes << true << true;
        QTest::newRow("saved and unchanged") << "saved"
                                             << "menu" << -1 << false << true;
        QTest::newRow("saved and unchanged, close button") << "saved"
                                                           << "close" << -1 << false << true;
        QTest::newRow("opened and unchanged") << "opened"
                                              << "menu" << -1 << false << true;
        QTest::newRow("changed since save, No") << "changed"
                                                << "menu" << no << false << true;
        QTest::newRow("changed since save, Cancel") << "changed"
                                                    << "close" << cancel << false << false;
        // Asking for a hint counts as a change to the game, though no word was ticked.
        QTest::newRow("hint since save, Cancel") << "hinted"
                                                 << "menu" << cancel << false << false;
        QTest::newRow("ended") << "ended"
                               << "menu" << -1 << false << true;
        QTest::newRow("ended, Ctrl+Q") << "ended"
                                       << "ctrlq" << -1 << false << true;
    }
    void exitAsksForAGameInProgress()
    {
        QFETCH(QString, state);
        QFETCH(QString, route);
        QFETCH(int, answer);
        QFETCH(bool, saveInWindow);
        QFETCH(bool, quits);
        frmMain& w = start(state == "none" ? QString() : QStringLiteral("Animals"));
        const Puzzle puzzle = w.lastPuzzle();
        // Rows still to be found, read before the state is set up. The same numbers index both
        // lstWords and puzzle.placements.
        const QList<int> open = openEntries(w);
        if (state == "paused")
            w.pauseCommand();
        if (state == "saved" || state == "opened" || state == "changed" || state == "hinted") {
            saveAs(QStringLiteral("Before"));
            control<QAction>(w, "mnuFileSave")->trigger();
            QCOMPARE(savedGames(), 1);
            QVERIFY(!w.session().changedSinceSave());
            w.pauseCommand(); // the Save command paused it
        }
        if (state == "opened") {
            // A different, unsaved game has to be on screen first: openOverNewGame() expects to be
            // asked about it.
            frmMainProbe::mnuCategory(w)[entryOf(w, QStringLiteral("Colours"))]->trigger();
            openNamed(QStringLiteral("Before"));
            openOverNewGame(w);
            QVERIFY(w.isRunning());
        }
        if (state == "changed")
            findAndTick(w, puzzle.placements.at(size_t(open[0])), open[0]);
        if (state == "hinted") {
            // The Find Word command asks for a word, and the queued input answers it with the
            // first open entry.
            m_env->prompts.queueInput(w.wordOfEntry(open[0]));
            control<QAction>(w, "mnuHelpFindWord")->trigger();
        }
        if (state == "ended") {
            for (int i : open)
                findAndTick(w, puzzle.placements.at(size_t(i)), i);
            QVERIFY(w.session().ended());
            ScoresForm().close();
        }
        // Both values are taken after the state has been set up, so the checks at the end see just
        // what the exit did. In the "saved" state, for example, one saved game is already there.
        const bool wasPaused = w.isPaused();
        const int savedBefore = savedGames();
        m_env->prompts.clear();
        if (answer >= 0)
            m_env->prompts.queueAnswer(Prompts::Answer(answer));
        // The Yes leads to the save window, whose script has to be waiting before the exit is
        // triggered. With any other answer no such window comes up, and a timer left waiting would
        // run on into the next row.
        if (answer == int(Prompts::Answer::Yes)) {
            if (saveInWindow)
                saveAs(QStringLiteral("On the way out"));
            else
                whenSaveFormShown([](frmSave& f) {
                    f.txtSaveName->setText(QStringLiteral("Never saved"));
                    f.cmdClose->click();
                });
        }

        // The window must be visible now, since its disappearance is what counts as quitting
        // further down.
        QVERIFY(w.isVisible());
        if (route == "menu") {
            control<QAction>(w, "mnuFileExit")->trigger();
        } else if (route == "close") {
            w.close();
        } else {
            // Ctrl+Q is a shortcut and reaches the command when the main window is the active one.
            w.activateWindow();
            // The fastest times close a moment after the end of a game.
            QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(&w));
            QTest::keyClick(&w, Qt::Key_Q, Qt::ControlModifier);
        }

        const QString question = QStringLiteral("Save the game in progress?");
        if (answer < 0) {
            QVERIFY2(!m_env->prompts.texts().contains(question),
                     qPrintable(m_env->prompts.texts().join('|')));
        } else {
            // The question must be the first prompt. Others may follow it, such as the message
            // that the game was saved.
            QVERIFY(!m_env->prompts.asked.isEmpty());
            QCOMPARE(m_env->prompts.asked.first().text, question);
            QCOMPARE(m_env->prompts.asked.first().buttons, Prompts::Buttons::YesNoCancel);
        }
        QCOMPARE(!w.isVisible(), quits);
        QCOMPARE(savedGames(), savedBefore + (saveInWindow ? 1 : 0));
        if (!quits) {
            // Staying loses nothing: the game goes on, or stays paused as it was
            // (the Save window pauses it, as the Save command does).
            QVERIFY(w.session().hasGame());
            QVERIFY(!w.session().ended());
            // Pausing is compared after Cancel alone, as the Yes route passes through the Save
            // window, which pauses a running game.
            if (answer == int(Prompts::Answer::Cancel))
                QCOMPARE(w.isPaused(), wasPaused);
            QVERIFY(w.session().changedSinceSave());
        }
    }

    // A hint not yet ticked comes back from a save as a hint (its cells are not
    // the player's); a hint the player ticked comes back as a found word. The
    // progress beside the clock shows the opened game's count.
    void hintMarksSurviveSaveAndOpen()
    {
        frmMain& w = start(QStringLiteral("Animals"));
        QLabel* const lblProgress = control<QLabel>(w, "lblProgress");
        const Puzzle puzzle = w.lastPuzzle();
        const QList<int> open = openEntries(w);
        // The first two open entries get hints. The second of them is then found by the player,
        // the first stays a hint, and a third entry is found without one.
        for (int n : {0, 1}) {
            m_env->prompts.queueInput(w.wordOfEntry(open[n]));
            control<QAction>(w, "mnuHelpFindWord")->trigger();
        }
        QCOMPARE(w.grid()->hintMarkCount(), 2);
        findAndTick(w, puzzle.placements.at(size_t(open[1])), open[1]);
        QVERIFY(ticks(w).at(open[1]));
        QCOMPARE(w.grid()->hintMarkCount(), 1);
        findAndTick(w, puzzle.placements.at(size_t(open[2])), open[2]);
        const int marks = w.grid()->FoundCircles()->Count();
        // Two hint marks, one of them replaced by the player's own mark, plus the mark of the
        // third entry: three in all, not four.
        QCOMPARE(marks, 3); // the ticked hint's mark gave way to the player's
        saveAs(QStringLiteral("Hinted"));
        control<QAction>(w, "mnuFileSave")->trigger();

        frmMainProbe::mnuCategory(w)[entryOf(w, QStringLiteral("Colours"))]->trigger();
        QCOMPARE(w.grid()->hintMarkCount(), 0);
        openNamed(QStringLiteral("Hinted"));
        openOverNewGame(w);
        QCOMPARE(w.grid()->FoundCircles()->Count(), marks);
        QCOMPARE(w.grid()->hintMarkCount(), 1);
        const CCircles& found = *w.grid()->FoundCircles();
        int hinted = 0;
        // Counts the hints mark by mark, so that the total from hintMarkCount() is confirmed by
        // the marks themselves. The circles are numbered from 1.
        for (qint32 i = 1; i <= found.Count(); ++i)
            hinted += w.grid()->isHintMark(found.Item(i)) ? 1 : 0;
        QCOMPARE(hinted, 1);
        // Two and not three: the hint not yet ticked has a mark but is not a found word.
        QCOMPARE(lblProgress->text(), QStringLiteral("Found 2 of %1").arg(w.session().placedCount()));
        QVERIFY(!lblProgress->isHidden());
        // Ticked now, the reopened hint is found like the others.
        findAndTick(w, puzzle.placements.at(size_t(open[0])), open[0]);
        QVERIFY(ticks(w).at(open[0]));
        QCOMPARE(w.grid()->hintMarkCount(), 0);
        // The number of marks stays at three, because the player's mark took the place of the hint
        // on the same word.
        QCOMPARE(w.grid()->FoundCircles()->Count(), marks);
    }

    // The save command tells the game it was saved only when the Save window saved it.
    void saveMarksTheGameSavedOnlyWhenItWas()
    {
        frmMain& w = start(QStringLiteral("Animals"));
        QAction* const mnuFileSave = control<QAction>(w, "mnuFileSave");
        // A new game counts as changed from the start, even before a word has been found.
        QVERIFY(w.session().changedSinceSave());
        // A name refused, then the window closed: nothing saved.
        whenSaveFormShown([](frmSave& f) {
            f.txtSaveName->clear();
            f.cmdSave->click();
            f.cmdClose->click();
        });
        mnuFileSave->trigger();
        QCOMPARE(savedGames(), 0);
        QVERIFY(w.session().changedSinceSave());
        // Saved, then a second try refused before closing: it stays saved.
        whenSaveFormShown([](frmSave& f) {
            f.txtSaveName->setText(QStringLiteral("Once"));
            f.cmdSave->click();
            // The refused second try must not undo what the first one achieved, so the command
            // cannot go by the last click alone.
            f.txtSaveName->clear();
            f.cmdSave->click();
            f.cmdClose->click();
        });
        mnuFileSave->trigger();
        QCOMPARE(savedGames(), 1);
        QVERIFY(!w.session().changedSinceSave());
    }

private:
    frmMain& start(const QString& category)
    {
        Main({false, false, true});
        frmMain& w = MainForm();
        // Seeded before the category is chosen, because choosing it builds the puzzle; each run
        // then gets the same one.
        w.random().seed(77);
        // Room for the whole 20 x 20 grid: a drag past the visible edge scrolls.
        w.setWindowState(Qt::WindowNoState);
        w.resize(1280, 1024);
        if (!category.isEmpty()) {
            const int i = entryOf(w, category);
            // QVERIFY2 returns without a value when it fails, which would not compile in a
            // function that returns a reference. The small lambda gives it a void function to
            // return from.
            [&] { QVERIFY2(i >= 0, qPrintable(category)); }();
            frmMainProbe::mnuCategory(w)[i]->trigger();
        }
        // Drops whatever was recorded during start-up, so tests can check the prompts from an
        // empty list.
        m_env->prompts.clear();
        return w;
    }

    /// Opens the chosen saved game over the new game shown, dropped after the
    /// question (No); what was asked after it stays for the test to check.
    void openOverNewGame(frmMain& w)
    {
        // The position where the question will be recorded: 0 when the test has just cleared the
        // prompts. Removing that entry at the end leaves earlier and later prompts in place.
        const qsizetype before = m_env->prompts.asked.size();
        // The answer has to be queued, and the test's openNamed() called, before the trigger,
        // which handles both the window and the question before it returns.
        m_env->prompts.queueAnswer(Prompts::Answer::No);
        control<QAction>(w, "mnuFileOpen")->trigger();
        QVERIFY(m_env->prompts.asked.size() > before);
        QCOMPARE(m_env->prompts.asked.at(before).text, QStringLiteral("Save the game in progress?"));
        QVERIFY(m_env->prompts.asked.at(before).buttons == Prompts::Buttons::YesNoCancel);
        m_env->prompts.asked.removeAt(before);
    }

    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<ModalCloser> m_closer;
};

// Supplies main() with a QApplication and runs each private slot as a test, with init() and
// cleanup() around it. The included .moc file is needed because the Q_OBJECT class is declared in
// a .cpp file.
QTEST_MAIN(tst_SaveOpenCommands)
#include "tst_SaveOpenCommands.moc"
