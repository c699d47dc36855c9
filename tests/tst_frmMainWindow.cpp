// SPDX-License-Identifier: GPL-3.0-or-later
// The main window around the grid: the save question before a game is
// replaced, fitting, the list's edge and its cut-off entries, words that did
// not fit, pausing while another window covers the game, and the keyboard
// going back to the grid.
#include "app/frmMain.h"
#include "app/modGlobals.h"
#include "app/modMain.h"
#include "platform/Connection.h"
#include "saved/frmSave.h"
#include "scores/frmNewHigh.h"
#include "scores/frmScores.h"
#include "settings/Settings.h"
#include "support/MainWindowPlay.h"
#include "support/RowCounts.h"
#include "support/TestEnv.h"
#include "support/frmMainProbe.h"

#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <deque>
#include <functional>

namespace {

// KELMORA_PROGRAM_DIR is a string literal set by the build, so the two pieces join at compile
// time. init() checks that the file is there before each test.
const QString kShipped = QStringLiteral(KELMORA_PROGRAM_DIR "/WordLists.shipped.sdb");
// Compared with whole prompt texts, so a single changed letter in the program's wording makes the
// question count as not asked.
const QString kQuestion = QStringLiteral("Save the game in progress?");

/// Drives each modal window as it comes: the save window by the next step
/// queued (closed when none is left), any other window closed at once.
class Modals : public QObject {
public:
    // A menu action that opens a modal window does not return to the test until that window
    // closes. The timer still fires inside the window's own event loop, which is how the window
    // gets its answer.
    Modals()
    {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || !modal->isVisible())
                return;
            if (auto* save = qobject_cast<frmSave*>(modal)) {
                // An empty queue means the save window is cancelled. The "yes, save cancelled"
                // rows rely on this: they queue nothing.
                if (steps.empty()) {
                    save->cmdClose->click();
                    return;
                }
                // Moved out and removed before the call, so a step is used once and stays alive
                // while it runs, whatever happens to the queue meanwhile.
                auto step = std::move(steps.front());
                steps.pop_front();
                step(*save);
            } else if (auto* high = qobject_cast<frmNewHigh*>(modal)) {
                // This window ignores close(), as onlyOkLeaves in tst_frmNewHigh checks, so it has
                // to be left through its button or the modal loop would go on.
                high->cmdOK->click();
            } else {
                seen << modal->metaObject()->className();
                modal->close();
            }
        });
        // Polls for as long as the object lives. A test that wants to look at a modal window
        // itself must destroy this object first, or the window may be closed too early.
        m_timer.start(5);
    }
    // Taken from the front, one for each save window. saveStep() adds at the back; a test that
    // needs its step to come sooner pushes it to the front.
    std::deque<std::function<void(frmSave&)>> steps;
    QStringList seen;

private:
    QTimer m_timer;
};

// Queues a save under the given name. It must be called before the action that opens the save
// window, because that action returns only when the window is gone.
void saveStep(Modals& m, const QString& name)
{
    // The name is captured by value, since the step runs after saveStep() has returned and its
    // argument may be gone.
    m.steps.push_back([name](frmSave& f) {
        f.txtSaveName->setText(name);
        f.cmdSave->click();
        // A window still open after the save is closed here, so that the next tick does not hand
        // it a step meant for a later window.
        if (f.isVisible())
            f.cmdClose->click();
    });
}

} // namespace

// Each test starts the whole program through start(), works it through its menu actions and
// widgets, and then reads the session, the settings or the database. Prompts are answered from the
// queue in m_env and modal windows by m_modals, so both must be filled before the action that
// needs them. Game time comes from m_env->clock and moves only when a test advances it.
class tst_frmMainWindow : public QObject {
    Q_OBJECT
private slots:
    // Runs before every test function and again before every data row, so no row sees the settings
    // or saved games of another.
    void init()
    {
        QVERIFY2(QFile::exists(kShipped), "build the kelmora target first: it makes the shipped library");
        m_env = std::make_unique<TestEnv>();
        QVERIFY(m_env->useShippedLibrary());
        m_modals = std::make_unique<Modals>();
    }
    // Runs after each row, also after a failed one. The program is shut down while m_modals still
    // watches, so a modal window opened on the way out would be closed too. The environment goes
    // last because the program and its database handles were using it.
    void cleanup()
    {
        ShutDown();
        DestroyScoresForm();
        Connection::releaseIdleHandles();
        m_modals.reset();
        m_env.reset();
    }

    // Every way to another game asks the exit question for a changed game, and only then.
    void questionBeforeAGameIsReplaced_data()
    {
        // "asked" is whether the save question appears, "replaced" whether another game starts,
        // and "saved" whether the number of saved games grows because of the answer.
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("replaced");
        QTest::addColumn<bool>("saved");
        // Each path gets 2 states times 4 answers, plus one row for a saved game and one for no
        // game: 10 rows, and 50 for the five paths.
        for (const char* path : {"new", "category", "custom", "mode", "open"}) {
            for (const char* state : {"running", "paused"})
                for (const auto& [answer, replaced, saved] :
                     {std::tuple{"no", true, false}, std::tuple{"cancel", false, false},
                      std::tuple{"yes", true, true}, std::tuple{"yes, save cancelled", false, false}})
                    QTest::addRow("%s, %s, %s", path, state, answer)
                        << path << state << answer << true << replaced << saved;
            QTest::addRow("%s, saved, no question", path) << path << "saved"
                                                          << "" << false << true << false;
            QTest::addRow("%s, no game, no question", path) << path << "none"
                                                            << "" << false << true << false;
        }
    }
    void questionBeforeAGameIsReplaced()
    {
        QFETCH(QString, path);
        QFETCH(QString, state);
        QFETCH(QString, answer);
        QFETCH(bool, asked);
        QFETCH(bool, replaced);
        QFETCH(bool, saved);
        frmMain& w = start();
        const QList<QAction*>& mnuCategory = frmMainProbe::mnuCategory(w);
        // Done before savedBefore is counted, so this extra saved game does not pass for one saved
        // through the question.
        if (path == QLatin1String("open")) {
            // A saved game of Birds to open.
            mnuCategory[entryOf(w, QStringLiteral("Birds"))]->trigger();
            saveStep(*m_modals, QStringLiteral("To open"));
            control<QAction>(w, "mnuFileSave")->trigger();
        }
        if (state == QLatin1String("none")) {
            // For "open" the Birds game saved above is still in play and has to go. The other
            // paths have no game yet; they get a category chosen directly, without its menu entry.
            if (w.session().hasGame())
                w.session().abandon();
            if (path != QLatin1String("open"))
                QVERIFY(w.selectCategoryEntry(categoryId(w, QStringLiteral("Animals"))));
        } else {
            // On the "open" path this replaces the Birds game, so the game in play and the one to
            // be opened differ in category.
            mnuCategory[entryOf(w, QStringLiteral("Animals"))]->trigger();
            // Gives the clock a reading other than zero, so a game that was restarted by mistake
            // would show in the comparison with timeBefore.
            m_env->clock.advance(25);
            if (state == QLatin1String("paused"))
                w.pauseCommand();
            if (state == QLatin1String("saved")) {
                saveStep(*m_modals, QStringLiteral("Kept"));
                control<QAction>(w, "mnuFileSave")->trigger();
                QVERIFY(!w.session().changedSinceSave());
            }
        }
        // The state to compare with is taken after all the setting up and right before the action
        // under test.
        const qint32 categoryBefore = w.session().categoryID();
        const double timeBefore = w.session().elapsed();
        const bool pausedBefore = w.session().paused();
        const qint32 xBefore = gDefaultX;
        const int savedBefore = savedGames();
        // Drops the prompts of the setup. Otherwise the "Kelmora Saved." from saving "Kept" or "To
        // open" could stand in for the one expected after the question.
        m_env->prompts.clear();

        if (answer == QLatin1String("no"))
            m_env->prompts.queueAnswer(Prompts::Answer::No);
        else if (answer == QLatin1String("cancel"))
            m_env->prompts.queueAnswer(Prompts::Answer::Cancel);
        else if (answer == QLatin1String("yes"))
            saveStep(*m_modals, QStringLiteral("Saved first"));
        // "yes, save cancelled": the first answer is Yes, and the save window is closed.

        QSignalSpy started(&w.session(), &GameSession::gameStarted);
        if (path == QLatin1String("new")) {
            control<QAction>(w, "mnuFileNew")->trigger();
        } else if (path == QLatin1String("category")) {
            mnuCategory[entryOf(w, QStringLiteral("Colours"))]->trigger();
        } else if (path == QLatin1String("custom")) {
            // Takes the place of the size window: it writes 15 by 12 and reports that the player
            // accepted. If the player then keeps the old game, gDefaultX must be back at xBefore
            // by the end.
            w.setGridSizeChooser([](qint32, qint32) {
                gDefaultX = 15;
                gDefaultY = 12;
                return true;
            });
            control<QAction>(w, "mnuFileCustom")->trigger();
        } else if (path == QLatin1String("mode")) {
            // This path asks two questions, so the answer queued above would go to the wrong one.
            // The queue is built again with a Yes in front: a "cancel" row becomes Yes, then
            // Cancel.
            m_env->prompts.clear();
            if (asked) {
                // "Start new game?" comes first and is answered Yes.
                QList<Prompts::Answer> rest;
                if (answer == QLatin1String("no"))
                    rest << Prompts::Answer::No;
                else if (answer == QLatin1String("cancel"))
                    rest << Prompts::Answer::Cancel;
                m_env->prompts.queueAnswer(Prompts::Answer::Yes);
                for (Prompts::Answer a : rest)
                    m_env->prompts.queueAnswer(a);
            }
            control<QAction>(w, "mnuFileModeDefs")->trigger();
        } else {
            // The saved game is chosen first; the question comes before it replaces the game.
            m_modals->steps.push_front([](frmSave& f) {
                // In a "yes" row the step that saves the current game is already queued. Choosing
                // the game to open must run before it, hence the front of the queue.
                const auto found = f.lstSaved->findItems(QStringLiteral("To open"), Qt::MatchExactly);
                // Inside a lambda a failed check leaves only the lambda; the test function itself
                // goes on.
                QVERIFY(!found.isEmpty());
                f.lstSaved->setCurrentItem(found.first());
                // The same window serves for saving and opening, and cmdSave confirms the choice
                // in both.
                f.cmdSave->click();
            });
            control<QAction>(w, "mnuFileOpen")->trigger();
        }

        const QStringList texts = m_env->prompts.texts();
        QCOMPARE(texts.contains(kQuestion), asked);
        if (asked) {
            // texts() and asked run in the same order, so an index found in one is used in the
            // other.
            const auto& q = m_env->prompts.asked.at(texts.indexOf(kQuestion));
            QVERIFY(q.buttons == Prompts::Buttons::YesNoCancel);
            QCOMPARE(q.title, QStringLiteral("Kelmora"));
        }
        // The spy was set up after the preparations, so the games started there do not count.
        QCOMPARE(started.count() > 0, replaced);
        QCOMPARE(savedGames() > savedBefore, saved);
        if (saved)
            QVERIFY(texts.contains(QStringLiteral("Kelmora Saved.")));
        if (!replaced) {
            // Everything as it was: the category, the clock, its pause, the size waiting.
            QCOMPARE(w.session().categoryID(), categoryBefore);
            // After Cancel the clock must read the same 25 seconds, and a paused game must still
            // be paused.
            if (answer == QLatin1String("cancel")) {
                QCOMPARE(w.session().elapsed(), timeBefore);
                QCOMPARE(w.session().paused(), pausedBefore);
            }
            QCOMPARE(gDefaultX, xBefore);
            QVERIFY(frmMainProbe::mnuCategory(w)[entryOf(w, QStringLiteral("Animals"))]->isChecked());
        }
    }

    // The list and the grid: an edge to drag, remembered; a cut-off entry shows its whole text.
    void listEdgeAndCutOffEntries()
    {
        // Set before start(), both in the settings and in the global, so the window is built in
        // this mode.
        Settings::setWordMode(1);
        gWordMode = 1;
        frmMain& w = start();
        QListWidget* const lstWords = control<QListWidget>(w, "lstWords");
        QWidget* const splList = control<QWidget>(w, "splList");
        QWidget* const PicContainer = control<QWidget>(w, "PicContainer");
        frmMainProbe::mnuCategory(w)[entryOf(w, QStringLiteral("Animals"))]->trigger();
        QVERIFY(lstWords->count() > 3);
        // The first width follows the longest definition, within its share of the window.
        QVERIFY(lstWords->width() > 211);
        // The list may take at most 40 percent of the window; the extra 1 allows for rounding. In
        // a central widget 1000 wide the limit is 401.
        QVERIFY(lstWords->width() <= w.centralWidget()->width() * 0.4 + 1);

        // Counts the entries that carry a tool tip, which is the sign that their text is cut off,
        // and checks on the way that the tip and the description give the whole text.
        auto cutOff = [&]() -> int {
            int n = 0;
            for (int i = 0; i < lstWords->count(); ++i) {
                QListWidgetItem* item = lstWords->item(i);
                const QString tip = item->data(Qt::ToolTipRole).toString();
                if (tip.isEmpty())
                    continue;
                ++n;
                // QCOMPARE leaves with a plain return, which a lambda returning int does not
                // allow, so each check sits in a small void lambda. A failure is recorded and the
                // count goes on.
                [&] { QCOMPARE(tip, item->text()); }();
                const QString description = item->data(Qt::AccessibleDescriptionRole).toString();
                // Only the end is compared, which leaves room for words about the entry's state in
                // front of its text.
                [&] { QVERIFY2(description.endsWith(item->text()), qPrintable(description)); }();
            }
            return n;
        };
        const int atFirst = cutOff();

        // Dragged narrower: more entries are cut off, the grid moves along, and the width is kept.
        const int from = lstWords->width();
        // In the edge's own coordinates. These move along with the edge, which matters for where
        // the button is released.
        const QPoint grip(splList->width() / 2, splList->height() / 2);
        QTest::mousePress(splList, Qt::LeftButton, {}, grip);
        // Built by hand so that it carries the left button as held down, with no button as its
        // cause, as in a real drag. The distance is the old width less 160: from 300 the pointer
        // goes 140 to the left and the list ends at 160.
        QMouseEvent move(QEvent::MouseMove, QPointF(grip - QPoint(from - 160, 0)),
                         splList->mapToGlobal(QPointF(grip - QPoint(from - 160, 0))), Qt::NoButton,
                         Qt::LeftButton, {});
        QApplication::sendEvent(splList, &move);
        // The edge moved with the list: the pointer is over its grip again.
        QTest::mouseRelease(splList, Qt::LeftButton, {}, grip);
        QCOMPARE(lstWords->width(), 160);
        // QRect::right() is the last column inside the rectangle, so the grid's container starts
        // one further. An edge at x 160 and 6 wide has right() 165, and the container begins at
        // 166.
        QCOMPARE(PicContainer->x(), splList->geometry().right() + 1);
        QCOMPARE(Settings::listWidth(), 160);
        QVERIFY(cutOff() > atFirst);
        // Never narrower than the narrowest list.
        QTest::mousePress(splList, Qt::LeftButton, {}, grip);
        // From a width of 160, going 500 to the left would ask for -340. The list has to stop at
        // 150.
        QMouseEvent far(QEvent::MouseMove, QPointF(grip - QPoint(500, 0)),
                        splList->mapToGlobal(QPointF(grip - QPoint(500, 0))), Qt::NoButton, Qt::LeftButton,
                        {});
        QApplication::sendEvent(splList, &far);
        // The edge stopped at its limit, so the pointer is still far to its left, unlike in the
        // first drag.
        QTest::mouseRelease(splList, Qt::LeftButton, {}, grip - QPoint(500, 0));
        QCOMPARE(lstWords->width(), 150);
        // The environment stays, so the settings carry over to the next start. The widgets fetched
        // above belong to the old window and must not be used from here on.
        ShutDown();

        // The next start keeps the width the player chose.
        frmMain& again = start();
        QCOMPARE(control<QListWidget>(again, "lstWords")->width(), 150);
    }

    // A word the grid could not hold: greyed, struck through, told, and never counted as found.
    void wordsThatDidNotFit()
    {
        frmMain& w = start();
        // Set after start() and before the menu entry that makes the puzzle. A 5 by 5 grid is too
        // small for all the Animals words.
        gDefaultX = 5;
        gDefaultY = 5;
        frmMainProbe::mnuCategory(w)[entryOf(w, QStringLiteral("Animals"))]->trigger();
        QListWidget* const lstWords = control<QListWidget>(w, "lstWords");
        // Without a word left out, the loop below would prove nothing about such words.
        QVERIFY(w.session().notPlacedCount() > 0);
        int struck = 0;
        for (int i = 0; i < lstWords->count(); ++i) {
            QListWidgetItem* item = lstWords->item(i);
            // A row of the list and an entry of the session share their index.
            const bool placed = w.session().entry(i).placed;
            QCOMPARE(item->font().strikeOut(), !placed);
            // A word that is not in the grid must not offer the player a box to tick.
            QCOMPARE(bool(item->flags() & Qt::ItemIsUserCheckable), placed);
            const QString description = item->data(Qt::AccessibleDescriptionRole).toString();
            QCOMPARE(description.startsWith(QStringLiteral("did not fit")), !placed);
            if (!placed) {
                ++struck;
                QVERIFY(item->foreground().color() != lstWords->palette().color(QPalette::Text));
            }
        }
        // Ties the marked rows to the session's own count, so the two cannot drift apart.
        QCOMPARE(struck, w.session().notPlacedCount());
        // The total leaves out the words that did not fit: with 12 entries and 3 left out it reads
        // "Found 0 of 9".
        QCOMPARE(control<QLabel>(w, "lblProgress")->text(),
                 QStringLiteral("Found 0 of %1").arg(w.session().placedCount()));
        // The size is held in globals that outlive the window, so it is put back for the tests
        // that follow.
        gDefaultX = 20;
        gDefaultY = 20;
    }

    // A reader hears a word that did not fit as that alone, not as ticked,
    // though the list shows its tick; the entries the player ticks keep their state.
    void wordsThatDidNotFitReadWithoutTick()
    {
        frmMain& w = start();
        gDefaultX = 5;
        gDefaultY = 5;
        QListWidget* const lstWords = control<QListWidget>(w, "lstWords");
        for (int game = 0; game < 2; ++game) {
            frmMainProbe::mnuCategory(w)[entryOf(w, QStringLiteral("Animals"))]->trigger();
            QVERIFY(w.session().notPlacedCount() > 0);
            const QList<int> open = openEntries(w);
            QVERIFY(!open.isEmpty());
            // Placements are indexed like the entries, so the same number names the word in the
            // grid and its row in the list. The word is marked in the grid first and ticked in the
            // list afterwards, as a player would do it.
            dragPlacedWord(w, w.lastPuzzle().placements.at(size_t(open[0])), open[0]);
            pickEntry(w, open[0]);
            QTest::keyClick(lstWords, Qt::Key_Space);
            QVERIFY(ticked(w, open[0]));

            QAccessibleInterface* const list = QAccessible::queryAccessibleInterface(lstWords);
            QVERIFY(list);
            // One child for each row, with no headers or other extras, so a row number can be used
            // as a child index below.
            QCOMPARE(list->childCount(), lstWords->count());
            for (int row = 0; row < lstWords->count(); ++row) {
                const QListWidgetItem* item = lstWords->item(row);
                const bool placed = bool(item->flags() & Qt::ItemIsUserCheckable);
                QAccessibleInterface* const entry = list->child(row);
                QVERIFY(entry && entry->isValid());
                // The way back from child to index must agree with the way there, since a screen
                // reader may go in either direction.
                QCOMPARE(list->indexOfChild(entry), row);
                QCOMPARE(entry->parent(), list);
                QCOMPARE(entry->text(QAccessible::Name),
                         placed ? item->text() : item->text() + QStringLiteral(", did not fit"));
                QCOMPARE(entry->text(QAccessible::Description).startsWith(QStringLiteral("did not fit")),
                         !placed);
                QCOMPARE(entry->role(), QAccessible::ListItem);
                // What the eye sees: every entry that did not fit shows a tick.
                if (!placed)
                    QCOMPARE(item->checkState(), Qt::Checked);
                // The tick alone does not tell the two kinds of entry apart. For a word that did
                // not fit tickShown is true and placed is false, so the reader must get "not
                // checked".
                const bool tickShown = item->checkState() == Qt::Checked;
                QCOMPARE(entry->state().checked, placed && tickShown);
                // Holds in one direction only: an entry reported as checkable must be placed, but
                // a placed one need not be reported so.
                QVERIFY(!entry->state().checkable || placed);
                // The entry an event names is the same one.
                QAccessibleEvent focus(lstWords, QAccessible::Focus);
                // The event looks up its interface through the child index. Comparing pointers
                // means that child() has to hand out the same object again for the same row.
                focus.setChild(row);
                QCOMPARE(focus.accessibleInterface(), entry);
            }
        }
        gDefaultX = 20;
        gDefaultY = 20;
    }

    // Windows that cover the game pause it while open; a game the player paused stays paused.
    void pauseWhileWindowsAreOpen_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("playerPaused");
        // Each menu action is paired with the class name of the window it opens; the watcher waits
        // for exactly that class.
        const std::pair<const char*, const char*> windows[] = {{"mnuProperties", "frmProperties"},
                                                               {"mnuHelpContents", "frmHelp"},
                                                               {"mnuFilePrint", "frmPrintOptions"},
                                                               {"mnuCategoriesUpdate", "frmWords"}};
        for (const auto& [action, window] : windows) {
            QTest::addRow("%s, running", window) << action << window << false;
            QTest::addRow("%s, paused by the player", window) << action << window << true;
        }
    }
    void pauseWhileWindowsAreOpen()
    {
        QFETCH(QString, action);
        QFETCH(QString, window);
        QFETCH(bool, playerPaused);
        m_modals.reset(); // the watcher below closes the window once it has looked
        frmMain& w = start();
        gDefaultX = 15;
        gDefaultY = 15; // printable
        frmMainProbe::mnuCategory(w)[entryOf(w, QStringLiteral("Animals"))]->trigger();
        m_env->clock.advance(10);
        if (playerPaused)
            w.pauseCommand();
        // Puts the keyboard somewhere other than the grid, so the focus check at the end shows
        // that it really moved.
        control<QListWidget>(w, "lstWords")->setFocus();
        bool seen = false;
        bool pausedWhileOpen = false;
        double timeWhileOpen = -1;
        bool coveredWhileOpen = false;
        QTimer watcher;
        // trigger() below does not return while the window is open, so everything that has to be
        // seen during that time is noted here, from within the window's event loop.
        connect(&watcher, &QTimer::timeout, this, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || QString::fromLatin1(modal->metaObject()->className()) != window)
                return;
            pausedWhileOpen = w.isPaused();
            // A running game would now stand at 110 seconds. A paused one must still read 10.
            m_env->clock.advance(100);
            timeWhileOpen = w.gameSeconds();
            coveredWhileOpen = control<QFrame>(w, "fraPaused")->isVisible();
            seen = true;
            // Ends the window's loop, which lets trigger() return.
            modal->close();
        });
        watcher.start(1);
        control<QAction>(w, qPrintable(action))->trigger();
        watcher.stop();
        // Put back before the checks, because a failed check returns at once and would skip it.
        gDefaultX = 20;
        gDefaultY = 20;
        QVERIFY(seen);
        QVERIFY(pausedWhileOpen);
        QCOMPARE(timeWhileOpen, 10.0);
        QVERIFY(coveredWhileOpen);
        // Closing the window resumes only a game that the window itself had paused.
        QCOMPARE(w.isPaused(), playerPaused);
        QCOMPARE(w.gameSeconds(), 10.0);
        if (!playerPaused) {
            // Back in the game: the grid has the keyboard and shows it.
            QCOMPARE(w.focusWidget(), control<GridSurface>(w, "Picture1"));
            // focusWidget() answers for the window even while it is inactive, but the focus frame
            // needs an active window. Activation comes later from the window system, hence the
            // waiting check.
            w.activateWindow();
            QTRY_VERIFY(control<QWidget>(w, "fraGridFocus")->isVisible());
        }
    }

    // The fastest times, open beside the game, pause it until they close.
    void fastestTimesPauseUntilClosed()
    {
        frmMain& w = start();
        frmMainProbe::mnuCategory(w)[entryOf(w, QStringLiteral("Animals"))]->trigger();
        m_env->clock.advance(10);
        // This window is not modal: trigger() returns with it still open, and m_modals, which
        // looks for modal windows, leaves it alone.
        control<QAction>(w, "mnuFileTimes")->trigger();
        QVERIFY(ScoresForm().isVisible());
        QVERIFY(w.isPaused());
        m_env->clock.advance(60);
        ScoresForm().close();
        QVERIFY(!w.isPaused());
        // The 60 seconds with the window open are not counted, or this would be 70.
        QCOMPARE(w.gameSeconds(), 10.0);
    }

    // On a first start the grid fits its window; a chosen zoom ends it, and that is kept.
    void fitModeOnAFirstStart()
    {
        frmMain& w = start();
        QAction* const mnuViewFit = control<QAction>(w, "mnuViewFit");
        QVERIFY(mnuViewFit->isChecked());
        frmMainProbe::mnuCategory(w)[entryOf(w, QStringLiteral("Animals"))]->trigger();
        QCOMPARE(w.grid()->zoom(), w.grid()->fitZoom());
        // 22 is the cell size at actual size, as checked further down, so fitting has enlarged the
        // grid here.
        QVERIFY(w.grid()->cellSize() > 22);
        w.resize(w.width() - 200, w.height() - 200);
        // Lets the events that follow the resize be handled before the zoom is compared.
        QCoreApplication::processEvents();
        QCOMPARE(w.grid()->zoom(), w.grid()->fitZoom());
        control<QAction>(w, "mnuViewActualSize")->trigger();
        QVERIFY(!mnuViewFit->isChecked());
        QCOMPARE(w.grid()->cellSize(), 22);
        QVERIFY(!Settings::fitToWindow());
        // Ticking the entry again must both store the choice and fit the grid at once.
        mnuViewFit->trigger();
        QVERIFY(Settings::fitToWindow());
        QCOMPARE(w.grid()->zoom(), w.grid()->fitZoom());
    }

    // The last category is ticked at the next start, and F2 plays it.
    void lastCategoryIsRemembered()
    {
        {
            // The inner block keeps this reference from being used after ShutDown().
            frmMain& w = start();
            frmMainProbe::mnuCategory(w)[entryOf(w, QStringLiteral("Birds"))]->trigger();
            ShutDown();
        }
        frmMain& w = start();
        QVERIFY(frmMainProbe::mnuCategory(w)[entryOf(w, QStringLiteral("Birds"))]->isChecked());
        // Only the choice of category is remembered; no game starts by itself.
        QVERIFY(!w.session().hasGame());
        control<QAction>(w, "mnuFileNew")->trigger();
        QVERIFY(w.session().hasGame());
        QCOMPARE(w.session().categoryID(), categoryId(w, QStringLiteral("Birds")));
    }

    // The counter shows the last word before the fastest times cover it; a new game clears the definition.
    void finalCountBeforeTheEndWindows()
    {
        frmMain& w = start();
        gDefaultX = 20;
        gDefaultY = 20;
        frmMainProbe::mnuCategory(w)[entryOf(w, QStringLiteral("Animals"))]->trigger();
        QLabel* const lblProgress = control<QLabel>(w, "lblProgress");
        QString shownAtEnd;
        // Reads the label while the signal is being sent. Reading it after the loop would miss a
        // count that was brought up to date too late.
        connect(&w.session(), &GameSession::gameEnded, this, [&] { shownAtEnd = lblProgress->text(); });
        QListWidget* const lstWords = control<QListWidget>(w, "lstWords");
        // The list of open entries is fetched once, before the loop, so ticking words does not
        // disturb the walk through it.
        for (int i : openEntries(w)) {
            dragPlacedWord(w, w.lastPuzzle().placements.at(size_t(i)), i);
            lstWords->setCurrentRow(i);
            QTest::keyClick(lstWords, Qt::Key_Space);
        }
        QVERIFY(w.session().ended());
        const QString all = QString::number(w.session().placedCount());
        // arg() fills both places marked %1, so 12 words give "Found 12 of 12".
        QCOMPARE(shownAtEnd, QStringLiteral("Found %1 of %1").arg(all));
        QVERIFY(!control<QPlainTextEdit>(w, "txtDefinition")->toPlainText().isEmpty());
        control<QAction>(w, "mnuFileNew")->trigger();
        QVERIFY(control<QPlainTextEdit>(w, "txtDefinition")->toPlainText().isEmpty());
    }

private:
    // Starts the program in the current environment and waits until its window is on the screen.
    // The reference holds until ShutDown(); a test that starts again must take the new one.
    frmMain& start()
    {
        Main({false, false, true});
        // A fixed seed gives the same puzzles in each run, so which words fit does not change by
        // chance.
        MainForm().random().seed(20260101);
        // QVERIFY returns without a value, which a function returning a reference does not allow,
        // hence the lambda.
        [] { QVERIFY(QTest::qWaitForWindowExposed(&MainForm())); }();
        // Prompts from the start itself must not mix with those a test looks at.
        m_env->prompts.clear();
        return MainForm();
    }

    // Gives 0 when no category has that name, since entryOf() then returns a negative index.
    static qint32 categoryId(const frmMain& w, const QString& name)
    {
        const int i = entryOf(w, name);
        return i < 0 ? 0 : w.categoryTag(i).toInt();
    }

    // Counts in the database itself, so it does not depend on what a window shows.
    static int savedGames() { return rowCount(QStringLiteral("SELECT * FROM tblSaved;")); }

    // Declared before m_modals, so it is also destroyed after it, the order cleanup() uses.
    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<Modals> m_modals;
};

// The class is declared in this source file, so the generated moc code has to be included after
// it.
QTEST_MAIN(tst_frmMainWindow)
#include "tst_frmMainWindow.moc"
