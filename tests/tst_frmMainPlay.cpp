// SPDX-License-Identifier: GPL-3.0-or-later
// The main window on the shipped word library: the Categories menu, new games,
// and whole games played by dragging on the grid and ticking the list.
#include "app/frmGridSize.h"
#include "app/frmMain.h"
#include "app/modGlobals.h"
#include "app/modMain.h"
#include "data/frmImport.h"
#include "data/frmWords.h"
#include "gridview/GridAccessible.h"
#include "platform/AppError.h"
#include "platform/Connection.h"
#include "scores/frmNewHigh.h"
#include "scores/frmScores.h"
#include "settings/SettingsStore.h"
#include "support/MainWindowPlay.h"
#include "support/RowCounts.h"
#include "support/TestEnv.h"
#include "support/frmMainProbe.h"
#include "widgets/GameSounds.h"

#include <QAccessibleEvent>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTimer>
#include <QtTest>

namespace {

// KELMORA_PROGRAM_DIR is a string macro from the build, joined to the file name at compile time,
// so the path is fixed in the test binary. init() checks that the file exists before a test runs.
const QString kShipped = QStringLiteral(KELMORA_PROGRAM_DIR "/WordLists.shipped.sdb");

/// Answers the windows that open at the end of a game: a name for a new
/// fastest time, then the fastest-times window is closed.
class ModalCloser : public QObject {
public:
    // The windows at the end of a game run their own event loop inside the call that opened them,
    // so the test function is stuck until they close. A timer still fires in that nested loop,
    // which is how this object can answer them from outside.
    ModalCloser()
    {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            // With no modal window open the poll does nothing, so the timer can run through the
            // whole test. What is active is looked up afresh at each tick, since one window may
            // follow another.
            QWidget* w = QApplication::activeModalWidget();
            if (!w)
                return;
            // The name window is filled in and accepted, because closing it like the others would
            // not send a name. Any other modal window just gets close(), so a test that wants to
            // work with a dialog itself has to drop this object first.
            if (auto* high = qobject_cast<frmNewHigh*>(w)) {
                ++newHighs;
                high->txtName->setText(name);
                high->cmdOK->click();
            } else {
                ++closed;
                w->close();
            }
        });
        // The 5 ms are real time and have nothing to do with the simulated clock the games are
        // timed by, so waiting here adds nothing to a game's seconds.
        m_timer.start(5);
    }
    QString name = QStringLiteral("Tester");
    // The counters let a test prove that the windows really appeared. closed goes up once per
    // close() call and not per window, which is why tests ask for at least one and not for an
    // exact number.
    int newHighs = 0;
    int closed = 0;

private:
    QTimer m_timer;
};

// One row of tblCategories as the test reads it itself, to compare with the menu's caption, tag
// and numbers flag at the same index.
struct Category {
    qint32 id;
    QString name;
    bool numbers;
};

// Reads the table directly, without going through the main window, so the expected values do not
// depend on the code under test. The ORDER BY matters: the caller compares by position, so the
// rows must come in the order the menu shows them.
QList<Category> categoriesIn(const QString& connectionString)
{
    QList<Category> out;
    Connection cn;
    cn.Open(connectionString);
    Recordset rs;
    rs.Open(QStringLiteral("SELECT * FROM tblCategories ORDER BY Name;"), cn, Recordset::Mode::ReadOnlyPass);
    // An empty table is at its end straight away, so the loop body is skipped and an empty list is
    // returned.
    while (!rs.IsEOF()) {
        out.append({rs.Field(QStringLiteral("CategoryID")).toInt(), rs.Text(QStringLiteral("Name")),
                    rs.Field(QStringLiteral("Numbers")).toBool()});
        rs.MoveNext();
    }
    return out;
}

// Changes the library behind the main window's back. Some tests call it before start(), so it
// relies on init() having set up gConnectionString; a menu already loaded does not follow the
// change until LoadCategories() runs again or a category is chosen.
void execute(const QString& sql)
{
    Connection cn;
    cn.Open(gConnectionString);
    cn.Execute(sql);
}

/// The player drags from the word's first to its last cell.
void dragWord(frmMain& w, int i) { dragPlacedWord(w, w.lastPuzzle().placements.at(size_t(i)), i); }

/// The player ticks entry i with the keyboard (space on the current entry).
void tick(frmMain& w, int i)
{
    QListWidget* const lstWords = control<QListWidget>(w, "lstWords");
    // The key goes to the current entry, so the row has to be set first; otherwise the space would
    // toggle whichever entry was current before. The outcome is left to the caller, since the
    // window may refuse the tick.
    lstWords->setCurrentRow(i);
    QTest::keyClick(lstWords, Qt::Key_Space);
}

/// The player finds and ticks every open entry but the last one.
void findAllButTheLast(frmMain& w, const QList<int>& open)
{
    // The bound n + 1 < size stops one short: with 8 open entries, indexes 0 to 6 are found and 7
    // stays open, so the game is still running on return. With an empty list nothing happens.
    for (int n = 0; n + 1 < open.size(); ++n) {
        dragWord(w, open[n]);
        tick(w, open[n]);
    }
}

/// The player clicks entry i's check box with the mouse.
void clickCheckBox(frmMain& w, int i)
{
    QListWidget* list = control<QListWidget>(w, "lstWords");
    QStyleOptionViewItem option;
    option.initFrom(list);
    // visualItemRect() is in viewport coordinates, and the box computed from it is too. That is
    // why the click below is sent to the viewport and not to the list widget, whose frame would
    // shift the point.
    option.rect = list->visualItemRect(list->item(i));
    // Without this feature flag the style takes the item to have no check box and would not give a
    // usable rectangle for it.
    option.features = QStyleOptionViewItem::HasCheckIndicator;
    const QRect box = list->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, list);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, box.center());
}

/// While set, the grid view fails as it tells that its selection was locked.
bool gFailOnLock = false;
// Has the plain function signature that setGridAccessibilityListener() takes, so it cannot capture
// anything and reads the global flag instead. Events of other types pass through untouched even
// while the flag is set.
void failOnLock(QAccessibleEvent* event)
{
    if (gFailOnLock && event->type() == QAccessible::DescriptionChanged)
        throw AppError(3021, QStringLiteral("Simulated failure while locking"), QStringLiteral("WordGrid"));
}

} // namespace

// Each test gets a fresh environment from init(), opens the window with start(), and then acts
// through menus, mouse and keys. Time comes from m_env->clock, which moves only when a test
// advances it, so elapsed seconds can be compared exactly. Questions are answered from a queue
// filled beforehand and recorded in m_env->prompts; the windows at the end of a game are answered
// by m_closer. Tests change the library only in the environment's own copy.
class tst_frmMainPlay : public QObject {
    Q_OBJECT
private slots:
    // Runs before each test function and each data row. A failed QVERIFY here keeps that test from
    // running, so a missing library is reported once per test with the hint on how to build it.
    void init()
    {
        QVERIFY2(QFile::exists(kShipped), "build the kelmora target first: it makes the shipped library");
        m_env = std::make_unique<TestEnv>();
        QVERIFY(m_env->useShippedLibrary());
        // Created last, so its timer starts only when the environment is ready. Tests that answer
        // dialogs themselves reset it as their first step.
        m_closer = std::make_unique<ModalCloser>();
    }
    // Runs after failed tests too, so state does not leak into the next one. The order is the
    // reverse of the setup: windows first, then the database handles, and m_env last, because the
    // others were using its files and settings.
    void cleanup()
    {
        ShutDown();
        DestroyScoresForm();
        Connection::releaseIdleHandles();
        m_closer.reset();
        m_env.reset();
    }

    void startsWithTheShippedCategories()
    {
        frmMain& w = start();
        const QList<QAction*>& mnuCategory = frmMainProbe::mnuCategory(w);
        // Read from the same connection the window used, so the test holds for whatever categories
        // the library contains. The minimum of 10 guards against a library that is nearly empty,
        // where the loop would prove little.
        const QList<Category> expected = categoriesIn(gConnectionString);
        QVERIFY(expected.size() >= 10);
        QCOMPARE(mnuCategory.size(), expected.size());
        for (int i = 0; i < expected.size(); ++i) {
            QCOMPARE(w.categoryCaption(i), expected[i].name);
            QCOMPARE(w.categoryTag(i), QString::number(expected[i].id));
            QCOMPARE(frmMainProbe::mnuCategoryNumbers(w)[i],
                     expected[i].numbers ? QStringLiteral("True") : QStringLiteral("False"));
            // No category is chosen at start, even though the menu is filled: a game begins only
            // when the player picks one.
            QVERIFY(!mnuCategory[i]->isChecked());
        }
        QVERIFY(m_env->prompts.asked.isEmpty());
        // Frame mode 2 is what the window shows while there is no game; the tests see 3 once one
        // is running.
        QCOMPARE(w.frameMode(), 2);
        // entryOf() gives a negative index when no menu entry has that caption, so this says the
        // placeholder is gone once real categories are there.
        QVERIFY(entryOf(w, QStringLiteral("No Categories Available")) < 0);
    }

    void emptyCategoryTableShowsThePlaceholder()
    {
        // Done before start(), so the window meets the empty table on its very first load.
        execute(QStringLiteral("DELETE FROM tblCategories;"));
        frmMain& w = start();
        const QList<QAction*>& mnuCategory = frmMainProbe::mnuCategory(w);
        QCOMPARE(mnuCategory.size(), 1);
        QCOMPARE(w.categoryCaption(0), QStringLiteral("No Categories Available"));
        // The placeholder can be triggered but does nothing: the category stays 0 and it asks
        // nothing. The check on the prompts below would see a second text if it did.
        mnuCategory[0]->trigger();
        QCOMPARE(w.session().categoryID(), 0);
        control<QAction>(w, "mnuFileNew")->trigger();
        QCOMPARE(m_env->prompts.texts(), QStringList{"Please select a category first!"});
    }

    void choosingACategoryStartsAGame()
    {
        frmMain& w = start();
        QListWidget* const lstWords = control<QListWidget>(w, "lstWords");
        const QList<QAction*>& mnuCategory = frmMainProbe::mnuCategory(w);
        const int i = entryOf(w, QStringLiteral("Animals"));
        // Checked before use, because a negative index into the action list would be out of range.
        QVERIFY(i >= 0);
        mnuCategory[i]->trigger();
        QVERIFY(m_env->prompts.asked.isEmpty());
        QCOMPARE(control<QLabel>(w, "lblCategory")->text(), QStringLiteral("Animals"));
        QCOMPARE(w.session().categoryID(), w.categoryTag(i).toInt());
        QVERIFY(mnuCategory[i]->isChecked());
        // Compares each entry with j == i, so it catches both a missing check mark and an old one
        // left behind.
        for (int j = 0; j < mnuCategory.size(); ++j)
            QCOMPARE(mnuCategory[j]->isChecked(), j == i);
        // No size was stored in this test, so 20 by 20 is the default. The grid view and the
        // session's own width are checked separately because they are kept in different places.
        QCOMPARE(gGrid->GridColumns(), 20);
        QCOMPARE(gGrid->GridRows(), 20);
        QCOMPARE(w.currentGameWidth(), 20);
        QCOMPARE(w.frameMode(), 3);
        QVERIFY(control<QTimer>(w, "Timer1")->isActive());
        QVERIFY(control<QAction>(w, "mnuGamePause")->isEnabled());
        QVERIFY(lstWords->count() >= 20);
        // Rests on the shipped list: BADGER is the first animal in alphabetical order. In words
        // mode the word is in lstWords and its clue at the same row of lstDefinitions.
        QCOMPARE(lstWords->item(0)->text(), QStringLiteral("BADGER"));
        QCOMPARE(control<QListWidget>(w, "lstDefinitions")->item(0)->text(),
                 QStringLiteral("Striped digger that lives in a sett"));
        // Ordered by word, as read.
        for (int j = 1; j < lstWords->count(); ++j)
            QVERIFY(lstWords->item(j - 1)->text().compare(lstWords->item(j)->text(), Qt::CaseInsensitive)
                    <= 0);
        // The printed table has one row more than there are placed words: with 20 placed words it
        // has 21 rows.
        QCOMPARE(w.session().printTable().size(), w.session().placedCount() + 1);
    }

    void numbersCategoryFillsWithDigits()
    {
        frmMain& w = start();
        const int i = entryOf(w, QStringLiteral("Numbers"));
        QVERIFY(i >= 0);
        QCOMPARE(frmMainProbe::mnuCategoryNumbers(w)[i], QStringLiteral("True"));
        frmMainProbe::mnuCategory(w)[i]->trigger();
        // The flag is taken over from the category into the session, and the grid's filler depends
        // on it. A letter anywhere, in a word or between words, would fail the loop below.
        QVERIFY(w.session().categoryNumbers());
        for (const CellPtr& c : *gGrid->GridCells())
            QVERIFY2(c->Caption.size() == 1 && c->Caption.at(0).isDigit(), qPrintable(c->Caption));
    }

    void choosingWhilePausedReplacesTheGameAtZero()
    {
        frmMain& w = start();
        QAction* const mnuGamePause = control<QAction>(w, "mnuGamePause");
        const QList<QAction*>& mnuCategory = frmMainProbe::mnuCategory(w);
        mnuCategory[entryOf(w, QStringLiteral("Animals"))]->trigger();
        // The clock stands still unless advanced, so pausing now gives exactly 30 seconds, with no
        // tolerance needed.
        m_env->clock.advance(30);
        mnuGamePause->trigger();
        QCOMPARE(mnuGamePause->text(), QStringLiteral("Un&pause"));
        QCOMPARE(w.session().elapsed(), 30.0);
        // Answers are queued before the action that asks, because the question is put and answered
        // inside trigger(). No means the paused game is dropped unsaved.
        m_env->prompts.queueAnswer(Prompts::Answer::No);
        mnuCategory[entryOf(w, QStringLiteral("Birds"))]->trigger();
        QCOMPARE(m_env->prompts.texts().last(), QStringLiteral("Save the game in progress?"));
        // The new game must not inherit the pause: the caption is back to offering a pause, the
        // timer runs, and the 30 seconds of the old game are gone.
        QCOMPARE(mnuGamePause->text(), QStringLiteral("&Pause"));
        QCOMPARE(w.frameMode(), 3);
        QCOMPARE(w.session().elapsed(), 0.0);
        QVERIFY(w.session().running());
        QVERIFY(control<QTimer>(w, "Timer1")->isActive());
        QCOMPARE(control<QLabel>(w, "lblCategory")->text(), QStringLiteral("Birds"));
    }

    void modeYesStartsADefinitionsGame()
    {
        frmMain& w = start();
        frmMainProbe::mnuCategory(w)[entryOf(w, QStringLiteral("Animals"))]->trigger();
        // The answers are used up in the order queued: Yes goes to the mode's question, No to the
        // one about saving. Swapped, the mode question would get No and no new game would start.
        m_env->prompts.queueAnswer(Prompts::Answer::Yes);
        m_env->prompts.queueAnswer(Prompts::Answer::No);
        control<QAction>(w, "mnuFileModeDefs")->trigger();
        // The mode's own question first, then the one before the game is replaced.
        QCOMPARE(m_env->prompts.texts().mid(m_env->prompts.texts().size() - 2),
                 (QStringList{"Start new game?", "Save the game in progress?"}));
        // In mode 1 the two lists change places: the clue is the entry to tick and the word is its
        // other text, the reverse of what a words game shows.
        QCOMPARE(w.currentGameMode(), 1);
        QCOMPARE(control<QListWidget>(w, "lstWords")->item(0)->text(),
                 QStringLiteral("Striped digger that lives in a sett"));
        QCOMPARE(control<QListWidget>(w, "lstDefinitions")->item(0)->text(), QStringLiteral("BADGER"));
        // The choice is stored as well as used. The empty default passed to Get() would make this
        // fail if nothing had been written.
        QCOMPARE(SettingsStore::Get(QStringLiteral("Properties"), QStringLiteral("Mode"), QString()),
                 QStringLiteral("1"));
    }

    // The third row starts in words mode and then changes the global settings during play, to
    // prove that a running game keeps the mode and size it was started with.
    void wholeGameByDraggingAndTicking_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("changeMidGame");
        QTest::newRow("words") << 0 << false;
        QTest::newRow("definitions") << 1 << false;
        QTest::newRow("words, then Definitions answered No") << 0 << true;
    }
    void wholeGameByDraggingAndTicking()
    {
        QFETCH(int, mode);
        QFETCH(bool, changeMidGame);
        // Must come before start(), because the window picks up the stored mode as it opens.
        SettingsStore::Save(QStringLiteral("Properties"), QStringLiteral("Mode"), QString::number(mode));
        frmMain& w = start();
        QListWidget* const lstWords = control<QListWidget>(w, "lstWords");
        const int category = entryOf(w, QStringLiteral("Fruit"));
        frmMainProbe::mnuCategory(w)[category]->trigger();
        const qint32 id = w.session().categoryID();
        // Watches from before the first word, so that an end reported too early, or twice, shows
        // in the count.
        QSignalSpy ended(&w.session(), &GameSession::gameEnded);
        const QList<int> open = openEntries(w);
        QVERIFY(open.size() > 5);
        if (changeMidGame) {
            // No refuses a new game, but the chosen mode is still kept for the next one: gWordMode
            // turns 1 while the game on screen stays in mode 0, as the filed time shows later.
            m_env->prompts.queueAnswer(Prompts::Answer::No);
            control<QAction>(w, "mnuFileModeDefs")->trigger();
            QCOMPARE(gWordMode, 1);
            // The properties dialog may change the default size mid-game too.
            gDefaultX = 31;
            gDefaultY = 17;
        }
        // Drops the mode question from the record, so that the check after the loop sees only what
        // the play itself asked.
        m_env->prompts.clear();
        for (int n = 0; n < open.size(); ++n) {
            const int i = open[n];
            dragWord(w, i);
            // Time moves between the drag and the tick, so the last tick comes after the last
            // step. With 8 words the game ends at 8 * 3.25 = 26 seconds. 3.25 has an exact binary
            // form, so the sum has no rounding error.
            m_env->clock.advance(3.25);
            tick(w, i);
            QVERIFY2(ticked(w, i), qPrintable(w.wordOfEntry(i)));
            // The definition box shows the entry's other text.
            QCOMPARE(control<QPlainTextEdit>(w, "txtDefinition")->toPlainText(),
                     control<QListWidget>(w, "lstDefinitions")->item(i)->text());
            // The end may come only with the final entry; after any earlier one the signal must
            // not have been sent.
            if (n + 1 < open.size())
                QCOMPARE(ended.count(), 0);
        }
        QVERIFY(m_env->prompts.asked.isEmpty());
        QCOMPARE(ended.count(), 1);
        QVERIFY(w.session().ended());
        QVERIFY(!control<QTimer>(w, "Timer1")->isActive());
        QVERIFY(!control<QAction>(w, "mnuGamePause")->isEnabled());
        const double expected = 3.25 * open.size();
        // fastestTime() is tested as a condition before it is dereferenced, since there is nothing
        // to look at when no time was filed.
        QVERIFY(w.session().fastestTime());
        QCOMPARE(w.session().fastestTime()->categoryID, id);
        QCOMPARE(w.session().fastestTime()->width, 20); // the grid's own size, not the changed defaults
        QCOMPARE(w.session().fastestTime()->height, 20);
        QCOMPARE(w.session().fastestTime()->mode, mode);
        QCOMPARE(ended[0][0].toDouble(), expected);
        QCOMPARE(w.session().elapsed(), expected);
        // By the time tick() returns, both windows have been opened and answered. Exactly one name
        // was asked for, and at least one other window was closed.
        QCOMPARE(m_closer->newHighs, 1);
        QVERIFY(m_closer->closed >= 1);
        QCOMPARE(scoreRows(id), 1);

        // A found word's tick cannot be taken back and costs nothing; nothing ends twice.
        lstWords->setCurrentRow(open[0]);
        // A space on a ticked box would normally clear it, which is why the box, the signal count
        // and the score rows are looked at again.
        QTest::keyClick(lstWords, Qt::Key_Space);
        QVERIFY(ticked(w, open[0]));
        QCOMPARE(ended.count(), 1);
        QCOMPARE(scoreRows(id), 1);
        QVERIFY(m_env->prompts.asked.isEmpty());
    }

    void wrongSelectionIsRefused()
    {
        frmMain& w = start();
        frmMainProbe::mnuCategory(w)[entryOf(w, QStringLiteral("Animals"))]->trigger();
        const QList<int> open = openEntries(w);
        QVERIFY(open.size() >= 2);
        // The drag marks one word and the tick names another, so the entry has a valid word but
        // not the selected one. Two open entries are needed for that.
        dragWord(w, open[0]);
        tick(w, open[1]);
        QCOMPARE(m_env->prompts.texts(), QStringList{"Sorry that word is not found."});
        QVERIFY(!ticked(w, open[1]));
        // The selection stays: the right entry is still accepted.
        m_env->prompts.clear();
        tick(w, open[0]);
        QVERIFY(ticked(w, open[0]));
        QVERIFY(m_env->prompts.asked.isEmpty());
    }

    // A click on a check box goes straight to the box, not through the entry:
    // the tick must still count, in a fresh game as after other clicks.
    void tickingByClickingTheCheckBoxes()
    {
        frmMain& w = start();
        frmMainProbe::mnuCategory(w)[entryOf(w, QStringLiteral("Animals"))]->trigger();
        const QList<int> open = openEntries(w);
        QVERIFY(open.size() >= 3);
        // A new game has no current entry. That is the hard case for a click on a box, because no
        // change of row announces which entry is meant.
        QCOMPARE(control<QListWidget>(w, "lstWords")->currentRow(), -1);
        dragWord(w, open[1]);
        clickCheckBox(w, open[1]);
        QVERIFY(ticked(w, open[1]));
        QCOMPARE(control<QPlainTextEdit>(w, "txtDefinition")->toPlainText(),
                 control<QListWidget>(w, "lstDefinitions")->item(open[1])->text());
        // One circle for the one accepted word. The refused click further down must leave this
        // number alone, and the next accepted one brings it to 2.
        QCOMPARE(w.grid()->FoundCircles()->Count(), 1);

        // With another entry current, a wrong box is refused and unticked.
        dragWord(w, open[0]);
        clickCheckBox(w, open[2]);
        QCOMPARE(m_env->prompts.texts(), QStringList{"Sorry that word is not found."});
        QVERIFY(!ticked(w, open[2]));
        m_env->prompts.clear();
        clickCheckBox(w, open[0]);
        QVERIFY(ticked(w, open[0]));
        QCOMPARE(w.grid()->FoundCircles()->Count(), 2);
        QVERIFY(m_env->prompts.asked.isEmpty());
    }

    void lastTickWhilePausedEndsWithTheTimeAtThePause()
    {
        frmMain& w = start();
        QAction* const mnuGamePause = control<QAction>(w, "mnuGamePause");
        frmMainProbe::mnuCategory(w)[entryOf(w, QStringLiteral("Colours"))]->trigger();
        QSignalSpy ended(&w.session(), &GameSession::gameEnded);
        const QList<int> open = openEntries(w);
        findAllButTheLast(w, open);
        // The last word is selected before the pause, so that after it only the list is needed.
        // The time spent so far is 0, since the finds above did not move the clock.
        dragWord(w, open.last());
        m_env->clock.advance(40);
        mnuGamePause->trigger();
        // These 1000 seconds pass while paused and must not be counted: the game ends with the 40
        // it had when it was paused, not with 1040.
        m_env->clock.advance(1000);
        tick(w, open.last());
        QCOMPARE(ended.count(), 1);
        QCOMPARE(ended[0][0].toDouble(), 40.0);
        // The pause is not lifted by the end: the caption still says Un&pause, but the action is
        // disabled, as there is nothing left to resume.
        QCOMPARE(w.frameMode(), 0);
        QCOMPARE(mnuGamePause->text(), QStringLiteral("Un&pause"));
        QVERIFY(!mnuGamePause->isEnabled());
        // Until a new game replaces it.
        control<QAction>(w, "mnuFileNew")->trigger();
        QCOMPARE(w.frameMode(), 3);
        QCOMPARE(mnuGamePause->text(), QStringLiteral("&Pause"));
        QVERIFY(mnuGamePause->isEnabled());
        QVERIFY(!w.session().ended());
    }

    // found says whether the penalty is due and asked whether a second message follows. They are
    // separate because nothing typed and a word not found both cost nothing, but only the second
    // is reported.
    void findWordCostsFiftySecondsWhenFound_data()
    {
        QTest::addColumn<QString>("typed"); // %1 = a placed word in lower case
        QTest::addColumn<bool>("found");
        QTest::addColumn<bool>("asked");
        QTest::newRow("lower case") << "%1" << true << false;
        // Leading blanks are not trimmed, so "  badger" is looked for as it stands, is not found,
        // and is answered with a message. Blanks alone are treated like a cancelled question.
        QTest::newRow("two blanks before") << "  %1" << false << true;
        QTest::newRow("blanks only") << "   " << false << false;
        // A marker for the test body, not something typed: it is turned into an empty optional,
        // which is how the input question reports Cancel.
        QTest::newRow("cancelled") << "<cancel>" << false << false;
    }
    void findWordCostsFiftySecondsWhenFound()
    {
        QFETCH(QString, typed);
        QFETCH(bool, found);
        QFETCH(bool, asked);
        frmMain& w = start();
        frmMainProbe::mnuCategory(w)[entryOf(w, QStringLiteral("Animals"))]->trigger();
        const int i = openEntries(w).first();
        // Before anything is locked there may be no collection at all, which counts as 0 here.
        const qsizetype lockedBefore = gGrid->LockedCells() ? gGrid->LockedCells()->Count() : 0;
        m_env->prompts.clear();
        if (typed == QStringLiteral("<cancel>"))
            m_env->prompts.queueInput(std::nullopt);
        else
            m_env->prompts.queueInput(typed.arg(w.wordOfEntry(i).toLower()));
        control<QAction>(w, "mnuHelpFindWord")->trigger();
        QCOMPARE(m_env->prompts.asked[0].text,
                 QStringLiteral("Please type the word here.\nNote: You will recieve a 50 second penalty."));
        QCOMPARE(m_env->prompts.asked[0].title, QStringLiteral("Cheater!"));
        // The clock was never advanced, so the penalty is the only thing that can make the elapsed
        // time differ from 0.
        QCOMPARE(w.session().elapsed(), found ? 50.0 : 0.0);
        QCOMPARE(m_env->prompts.asked.size(), asked ? 2 : 1);
        if (asked) {
            QCOMPARE(m_env->prompts.asked[1].text, QStringLiteral("Could not find the word!"));
            QCOMPARE(m_env->prompts.asked[1].title, QStringLiteral("Cheater!"));
        }
        // A found word gets its cells locked in the grid, and a failed search must lock none, so
        // the comparison has to equal the found column in both directions.
        QCOMPARE(gGrid->LockedCells()->Count() > lockedBefore, found);
        QVERIFY(!ticked(w, i)); // the list is not touched
        QVERIFY(control<QTimer>(w, "Timer1")->isActive());
    }

    void giveUpShowsEveryWordAtFiftyEach()
    {
        frmMain& w = start();
        QAction* const mnuHelpFindAll = control<QAction>(w, "mnuHelpFindAll");
        frmMainProbe::mnuCategory(w)[entryOf(w, QStringLiteral("Animals"))]->trigger();
        QList<int> open = openEntries(w);
        // Find all but three, so three are left to give up on.
        for (int n = 0; n + 3 < open.size(); ++n) {
            dragWord(w, open[n]);
            tick(w, open[n]);
        }
        QCOMPARE(openEntries(w).size(), 3);
        m_env->prompts.clear();
        // The first round is declined to show that asking costs nothing; the question stays in the
        // record, so the Yes round below makes it two.
        m_env->prompts.queueAnswer(Prompts::Answer::No);
        mnuHelpFindAll->trigger();
        QCOMPARE(w.session().elapsed(), 0.0);
        QCOMPARE(m_env->prompts.asked[0].text,
                 QStringLiteral("Are you sure you want to give up?\nNote: You will recieve a 50 second "
                                "penalty for each word."));
        QVERIFY(m_env->prompts.asked[0].buttons == Prompts::Buttons::YesNo);

        m_env->prompts.queueAnswer(Prompts::Answer::Yes);
        mnuHelpFindAll->trigger();
        // Three words left at 50 seconds each make 150. The clock stands still, so the words found
        // before can be seen to add nothing.
        QCOMPARE(w.session().elapsed(), 150.0);
        QCOMPARE(m_env->prompts.asked.size(), 2);
        QCOMPARE(openEntries(w).size(), 3); // shown, not ticked
        QVERIFY(!w.session().ended());
        // The search may show a busy cursor; it has to be taken off again, or it would stay over
        // the whole application.
        QVERIFY(QApplication::overrideCursor() == nullptr);
        // The seven or so found earlier and the three revealed now are circled alike, which adds
        // up to the number of entries open at the start.
        QCOMPARE(gGrid->FoundCircles()->Count(), open.size());
    }

    void giveUpWithAWordNotInTheGridCostsNothing()
    {
        frmMain& w = start();
        frmMainProbe::mnuCategory(w)[entryOf(w, QStringLiteral("Animals"))]->trigger();
        const QList<int> open = openEntries(w);
        // The grid loses the second open word's letters: that word is no longer in it.
        const WordPlacement& gone = w.lastPuzzle().placements.at(size_t(open[1]));
        const GridDataPtr changed = w.grid()->GetGridValues();
        // Cells are numbered from 1, row by row, while row and column start at 0. On a grid 20
        // wide, a word running right from row 2, column 3 has its first letter at 2 * 20 + 3 + 1 =
        // 44, the next at 45. The step tables move row and column for the word's direction.
        for (qsizetype k = 0; k < w.wordOfEntry(open[1]).size(); ++k)
            changed->Cells()
                .Item((gone.row + qint32(k) * kRowStep[gone.direction]) * w.currentGameWidth() + gone.column
                      + qint32(k) * kColumnStep[gone.direction] + 1)
                .Caption = QStringLiteral("#");
        // The changes are made on the data taken from the view, so they are loaded back in to make
        // the view search the changed letters.
        w.grid()->LoadGrid(*changed, true, w.currentGameWidth(), w.currentGameHeight());
        m_env->prompts.queueAnswer(Prompts::Answer::Yes);
        control<QAction>(w, "mnuHelpFindAll")->trigger();
        QCOMPARE(w.session().elapsed(), 0.0);
        QCOMPARE(m_env->prompts.asked.last().text, QStringLiteral("All words could not be found."));
        QVERIFY(m_env->prompts.asked.last().icon == Prompts::Icon::Information);
        QVERIFY(QApplication::overrideCursor() == nullptr);
    }

    void giveUpWithEverythingTickedAddsNothing()
    {
        frmMain& w = start();
        frmMainProbe::mnuCategory(w)[entryOf(w, QStringLiteral("Trees"))]->trigger();
        const QList<int> open = openEntries(w);
        // Ticks the last entry too, so the game has ended by the time the player gives up.
        for (int n = 0; n < open.size(); ++n) {
            dragWord(w, open[n]);
            tick(w, open[n]);
        }
        const double before = w.session().elapsed();
        m_env->prompts.clear();
        m_env->prompts.queueAnswer(Prompts::Answer::Yes);
        control<QAction>(w, "mnuHelpFindAll")->trigger();
        QCOMPARE(w.session().elapsed(), before);
        // Only the question itself was asked: with no word left to look for there is no message
        // that some could not be found.
        QCOMPARE(m_env->prompts.asked.size(), 1);
    }

    void editorLeavingNoCategoriesRestoresThePlaceholder()
    {
        frmMain& w = start();
        QListWidget* const lstWords = control<QListWidget>(w, "lstWords");
        // Held as a reference, not a copy, because LoadCategories() rebuilds the menu below and
        // the checks have to see the new entries.
        const QList<QAction*>& mnuCategory = frmMainProbe::mnuCategory(w);
        mnuCategory[entryOf(w, QStringLiteral("Animals"))]->trigger();
        execute(QStringLiteral("DELETE FROM tblCategories;"));
        // Called by hand, since the rows were deleted without the editor and nothing has told the
        // window to reload.
        w.LoadCategories();
        QCOMPARE(mnuCategory.size(), 1);
        QCOMPARE(w.categoryCaption(0), QStringLiteral("No Categories Available"));
        // An empty tag is what tells the placeholder from a category, whose tag is its key in
        // decimal.
        QCOMPARE(w.categoryTag(0), QString());
        QVERIFY(!mnuCategory[0]->isChecked());
        const int before = lstWords->count();
        mnuCategory[0]->trigger();
        QCOMPARE(lstWords->count(), before); // the game in progress goes on
        QVERIFY(control<QTimer>(w, "Timer1")->isActive());
    }

    void categoryNamesShowAsTyped()
    {
        // The name holds an ampersand, which menus read as a shortcut mark, and tags, which labels
        // could take for rich text. The library gets it as plain data.
        execute(QStringLiteral(
            "INSERT INTO tblCategories (Name, Description, Numbers) VALUES ('Fish & <b>Chips</b>', '', 0);"));
        // The key is given by the database, so the word's row looks it up by name instead of
        // assuming a number. One word is enough, because a category without words cannot start a
        // game.
        execute(QStringLiteral(
            "INSERT INTO tblWords (CategoryID, Word, Definition) SELECT CategoryID, 'COD', 'a fish' "
            "FROM tblCategories WHERE Name = 'Fish & <b>Chips</b>';"));
        frmMain& w = start();
        QLabel* const lblCategory = control<QLabel>(w, "lblCategory");
        const QList<QAction*>& mnuCategory = frmMainProbe::mnuCategory(w);
        const int i = entryOf(w, QStringLiteral("Fish & <b>Chips</b>"));
        QVERIFY(i >= 0);
        // A single & in an action's text underlines the next letter and vanishes; doubled, it is
        // shown as one. The caption compared through entryOf() is still the name as typed.
        QCOMPARE(mnuCategory[i]->text(), QStringLiteral("Fish && <b>Chips</b>"));
        mnuCategory[i]->trigger();
        QCOMPARE(lblCategory->text(), QStringLiteral("Fish & <b>Chips</b>"));
        // Plain text must be set on the label: left to detect the format itself, QLabel would show
        // the word in bold and drop the tags.
        QCOMPARE(lblCategory->textFormat(), Qt::PlainText);
        QCOMPARE(control<QListWidget>(w, "lstWords")->count(), 1);
        QCOMPARE(w.frameMode(), 3);
    }

    // A new game needs words: a category emptied or deleted since is refused
    // with a message, and the game in progress stays as it was.
    void newGameOnAnEmptyOrDeletedCategoryKeepsTheGame_data()
    {
        QTest::addColumn<QString>("change"); // %1 = the category's key
        QTest::addColumn<bool>("fromMenu");
        QTest::addColumn<QString>("message");
        const QString empty = QStringLiteral("The category \"Animals\" has no words.\n"
                                             "Please add words to it, or choose another category.");
        const QString gone = QStringLiteral(
            "This category no longer exists.\nPlease choose another one from the Categories menu.");
        QTest::newRow("F2, words deleted") << "DELETE FROM tblWords WHERE CategoryID = %1;" << false << empty;
        QTest::newRow("F2, category deleted")
            << "DELETE FROM tblCategories WHERE CategoryID = %1;" << false << gone;
        QTest::newRow("menu, words deleted")
            << "DELETE FROM tblWords WHERE CategoryID = %1;" << true << empty;
    }
    void newGameOnAnEmptyOrDeletedCategoryKeepsTheGame()
    {
        QFETCH(QString, change);
        QFETCH(bool, fromMenu);
        QFETCH(QString, message);
        frmMain& w = start();
        QListWidget* const lstWords = control<QListWidget>(w, "lstWords");
        const QList<QAction*>& mnuCategory = frmMainProbe::mnuCategory(w);
        const int animals = entryOf(w, QStringLiteral("Animals"));
        mnuCategory[fromMenu ? entryOf(w, QStringLiteral("Birds")) : animals]->trigger();
        const qint32 id = w.session().categoryID();
        // Copied out as strings, because the list's items would be lost if the refused game had
        // cleared the list after all.
        const QStringList words = [&] {
            QStringList out;
            for (int i = 0; i < lstWords->count(); ++i)
                out << lstWords->item(i)->text();
            return out;
        }();
        const GridDataPtr grid = w.grid()->GetGridValues();
        // Gives the game 12 seconds, so that a restart, which would set the time back to 0, cannot
        // go unnoticed at the end of the test.
        m_env->clock.advance(12);
        // The key always belongs to Animals, whichever category is being played at the moment.
        execute(change.arg(w.categoryTag(animals)));
        m_env->prompts.clear();
        if (fromMenu)
            mnuCategory[animals]->trigger();
        else
            control<QAction>(w, "mnuFileNew")->trigger();
        // Exactly one text: the refusal comes before the question about saving, so the player is
        // not asked to give up a game that will go on anyway.
        QCOMPARE(m_env->prompts.texts(), QStringList{message});
        QCOMPARE(m_env->prompts.asked.at(0).title, QStringLiteral("Start New Game"));
        QVERIFY(m_env->prompts.asked.at(0).icon == Prompts::Icon::Warning);
        QCOMPARE(w.session().categoryID(), id);
        QCOMPARE(control<QLabel>(w, "lblCategory")->text(),
                 fromMenu ? QStringLiteral("Birds") : QStringLiteral("Animals"));
        // Picking a menu entry can toggle its check mark, so the mark has to be back on the
        // category that is still being played.
        for (int j = 0; j < mnuCategory.size(); ++j)
            QCOMPARE(mnuCategory[j]->isChecked(), w.categoryTag(j) == QString::number(id));
        QCOMPARE(lstWords->count(), words.size());
        for (int i = 0; i < words.size(); ++i)
            QCOMPARE(lstWords->item(i)->text(), words.at(i));
        const GridDataPtr after = w.grid()->GetGridValues();
        // The collection counts from 1 up to and including Count(), as elsewhere in these tests.
        for (qint32 k = 1; k <= grid->Cells().Count(); ++k)
            QCOMPARE(after->Cells().Item(k).Caption, grid->Cells().Item(k).Caption);
        QVERIFY(w.isRunning());
        QCOMPARE(w.gameSeconds(), 12.0);
    }

    // The time shown when the game ends is the time filed, not the last
    // timer tick's (which may be most of a second old).
    void timeShownAtTheEndIsTheTimeFiled()
    {
        frmMain& w = start();
        QLabel* const lblTime = control<QLabel>(w, "lblTime");
        frmMainProbe::mnuCategory(w)[entryOf(w, QStringLiteral("Colours"))]->trigger();
        QSignalSpy ended(&w.session(), &GameSession::gameEnded);
        const QList<int> open = openEntries(w);
        findAllButTheLast(w, open);
        dragWord(w, open.last());
        // The finds above took no time, so the game stands at exactly 14 seconds with one word
        // already selected and waiting.
        m_env->clock.advance(14);
        // Called directly, because the real timer runs on wall time and the test would have to
        // wait for it. The label now holds 14 and will not change until something updates it.
        w.Timer1_Timer();
        QCOMPARE(lblTime->text(), QStringLiteral("14"));
        m_env->clock.advance(0.6);
        tick(w, open.last());
        QCOMPARE(ended.count(), 1);
        // The filed time keeps the fraction, 14.6, and the label shows it rounded to 15. Without
        // an update at the end the label would still say 14.
        QCOMPARE(ended[0][0].toDouble(), 14.6);
        QCOMPARE(lblTime->text(), frmScores::formatTime(14.6));
        QCOMPARE(lblTime->text(), QStringLiteral("15"));
    }

    void unreadableWordListKeepsTheGameInProgress()
    {
        frmMain& w = start();
        QListWidget* const lstWords = control<QListWidget>(w, "lstWords");
        const QList<QAction*>& mnuCategory = frmMainProbe::mnuCategory(w);
        mnuCategory[entryOf(w, QStringLiteral("Animals"))]->trigger();
        const QString firstWord = lstWords->item(0)->text();
        const qint32 id = w.session().categoryID();
        // The file is damaged behind the program's back.
        Connection::releaseIdleHandles();
        QFile f(m_env->file(QStringLiteral("WordLists.sdb")));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QByteArray(4096, 'x'));
        f.close();
        m_env->prompts.clear();
        mnuCategory[entryOf(w, QStringLiteral("Birds"))]->trigger();
        // The only text: reading the new list fails before the question about saving, so the
        // running game is not touched.
        QCOMPARE(m_env->prompts.texts(), QStringList{"There was an error! Continue anyway?"});
        // The log names the procedures the error passed through; this one shows that it failed
        // while reading words and not later, while building the grid.
        QVERIFY(m_env->errorLog().contains(QStringLiteral(",frmMain.LoadWordList()")));
        QCOMPARE(lstWords->item(0)->text(), firstWord);
        QCOMPARE(w.session().categoryID(), id);
        QCOMPARE(control<QLabel>(w, "lblCategory")->text(), QStringLiteral("Animals"));
        QVERIFY(mnuCategory[entryOf(w, QStringLiteral("Animals"))]->isChecked());
        QVERIFY(!mnuCategory[entryOf(w, QStringLiteral("Birds"))]->isChecked());
        QVERIFY(control<QTimer>(w, "Timer1")->isActive());
        QCOMPARE(w.frameMode(), 3);
    }

    void failureInsideGenerateLeavesNoHalfGame()
    {
        frmMain& w = start();
        QListWidget* const lstWords = control<QListWidget>(w, "lstWords");
        QAction* const mnuFileNew = control<QAction>(w, "mnuFileNew");
        QTimer* const Timer1 = control<QTimer>(w, "Timer1");
        frmMainProbe::mnuCategory(w)[entryOf(w, QStringLiteral("Animals"))]->trigger();
        QVERIFY(lstWords->count() > 0);
        m_env->prompts.clear();
        // No grid can be built this size: the lists are filled before the grid view refuses it.
        const qint32 width = gDefaultX;
        gDefaultX = -1;
        m_env->prompts.queueAnswer(Prompts::Answer::No);
        mnuFileNew->trigger();
        gDefaultX = width;
        QCOMPARE(m_env->prompts.texts(),
                 (QStringList{"Save the game in progress?", "There was an error! Continue anyway?"}));
        QVERIFY2(m_env->errorLog().contains(QStringLiteral("Invalid grid size -1 x 20")),
                 qPrintable(m_env->errorLog()));
        QVERIFY(m_env->errorLog().contains(QStringLiteral(",frmMain.mnuFileNew_Click()")));
        // Unlike a failed read, this failure comes after the old game was given up, so there is
        // nothing to go back to. The lists are emptied, the timer stops and the frame shows that
        // no game is on.
        QCOMPARE(lstWords->count(), 0);
        QCOMPARE(control<QListWidget>(w, "lstDefinitions")->count(), 0);
        // The flag set while the lists are filled must be cleared on the way out of a failure too,
        // or the list's signals would go on being ignored in the next game.
        QVERIFY(!frmMainProbe::LoadingLists(w));
        QVERIFY(!Timer1->isActive());
        QCOMPARE(w.frameMode(), 2);
        // The next New game starts normally.
        m_env->prompts.clear();
        // With no game in progress there is nothing to save, so this time New asks no question.
        // The category chosen earlier is still known.
        mnuFileNew->trigger();
        QVERIFY(m_env->prompts.asked.isEmpty());
        QVERIFY(lstWords->count() > 0);
        QCOMPARE(w.frameMode(), 3);
        QVERIFY(Timer1->isActive());
    }

    void damagedDatabaseAtStartOpensOnThePlaceholder()
    {
        // Spoiled before start(), so the very first read of the categories fails, and the window
        // has to open all the same.
        QFile f(m_env->file(QStringLiteral("WordLists.sdb")));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QByteArray(4096, 'x'));
        f.close();
        frmMain& w = start();
        QCOMPARE(m_env->prompts.texts(), QStringList{"There was an error! Continue anyway?"});
        QCOMPARE(w.categoryCaption(0), QStringLiteral("No Categories Available"));
        QCOMPARE(w.frameMode(), 2);
        // The same QFile is opened again for reading; it was closed above, so this reads what is
        // on disk now. The program must not have tried to repair or recreate the file.
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray(4096, 'x')); // nothing written
    }

    // From the Categories menu: a new category typed in the editor, another
    // imported from a file, one exported again; both are played at once.
    void newCategoriesFromTheEditorArePlayedAtOnce()
    {
        m_closer.reset(); // this test answers the windows itself
        const QString imported = m_env->file(QStringLiteral("garden.txt"));
        {
            QFile f(imported);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(
                "Garden birds;Seen at the feeder\r\nROBIN;red breast\r\nWREN;tiny\r\nFINCH;seed eater\r\n");
        }
        const QString exported = m_env->file(QStringLiteral("pond.txt"));
        frmMain& w = start();
        QTimer guard; // a window left open ends the test instead of hanging it
        connect(&guard, &QTimer::timeout, [] {
            if (QWidget* m = QApplication::activeModalWidget())
                m->close();
        });
        guard.start(20000);

        bool edited = false;
        // trigger() does not return while the editor is open, so the work in it is queued first
        // and runs from the editor's own event loop. Capturing by reference is sound because that
        // happens before trigger() returns.
        QTimer::singleShot(0, [&] {
            auto* ed = qobject_cast<frmWords*>(QApplication::activeModalWidget());
            // Inside a lambda a failed QVERIFY returns only from the lambda. The test therefore
            // looks at edited afterwards, which is set only when the steps ran to the end.
            QVERIFY(ed);
            ed->cboCategories->setEditText(QStringLiteral("Pond life"));
            ed->txtDescription->setPlainText(QStringLiteral("Wet"));
            ed->cmdAddCategory->click();
            for (const char* word : {"frog", "newt", "toad"}) {
                ed->txtWord->setText(QString::fromLatin1(word));
                ed->cmdAddWord->click();
            }
            QCOMPARE(ed->lstWords->count(), 3);

            // The same pattern once more, one level deeper: the import window opens from within
            // the editor and blocks cmdImport->click() until it is closed.
            QTimer::singleShot(0, [&] {
                auto* im = qobject_cast<frmImport*>(QApplication::activeModalWidget());
                QVERIFY(im);
                im->txtFileName->setText(imported);
                im->cmdRefresh->click();
                // Makes the first line of the file name the category and its description, so
                // "Garden birds" becomes the category and the three lines after it the words.
                im->chkFirstRow->click();
                im->cmdImport->click();
                im->cmdClose->click();
            });
            ed->cmdImport->click();
            QVERIFY(m_env->prompts.texts().last().startsWith(QStringLiteral("Word List Imported.")));

            const int pond = ed->cboCategories->findText(QStringLiteral("Pond life"));
            // Setting the index from code does not send activated(), which is for choices made by
            // the user, so it is sent by hand to make the editor load the category.
            ed->cboCategories->setCurrentIndex(pond);
            emit ed->cboCategories->activated(pond);
            // The file dialog is answered from a queue as well, so the path has to be there before
            // the export asks for it.
            m_env->files.answers.append(exported);
            ed->cmdExport->click();
            QCOMPARE(m_env->prompts.texts().last(), QStringLiteral("Word List Exported."));
            ed->cmdClose->click();
            edited = true;
        });
        control<QAction>(w, "mnuCategoriesUpdate")->trigger();
        QVERIFY(edited);

        QFile f(exported);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // Words typed in lower case are stored in capitals. Those without a definition keep the
        // separator, giving "FROG;", and the first line has the form the import can read back.
        QCOMPARE(f.readAll(), QByteArray("Pond life;Wet\r\nFROG;\r\nNEWT;\r\nTOAD;\r\n"));

        const QList<std::pair<QString, QStringList>> games = {
            {QStringLiteral("Pond life"), {"FROG", "NEWT", "TOAD"}},
            {QStringLiteral("Garden birds"), {"FINCH", "ROBIN", "WREN"}},
        };
        for (const auto& [name, expected] : games) {
            const int i = entryOf(w, name);
            QVERIFY2(i >= 0, qPrintable(name));
            // The first round finds no game in progress, so no question comes and no answer is
            // queued. The second replaces the first game and needs the No.
            if (w.session().hasGame())
                m_env->prompts.queueAnswer(Prompts::Answer::No);
            frmMainProbe::mnuCategory(w)[i]->trigger();
            QCOMPARE(control<QLabel>(w, "lblCategory")->text(), name);
            QCOMPARE(w.frameMode(), 3);
            QStringList listed;
            for (int j = 0; j < control<QListWidget>(w, "lstWords")->count(); ++j)
                listed << control<QListWidget>(w, "lstWords")->item(j)->text();
            QCOMPARE(listed, expected);
        }
    }

    // "Custom..." through the real size dialog: OK starts a game of that size
    // at once and leaves the stored default alone; Cancel keeps the game.
    void customStartsAGameOfTheChosenSize()
    {
        m_closer.reset(); // this test answers the dialog itself
        frmMain& w = start();
        QAction* const mnuFileCustom = control<QAction>(w, "mnuFileCustom");
        frmMainProbe::mnuCategory(w)[entryOf(w, QStringLiteral("Animals"))]->trigger();
        m_env->clock.advance(40);
        // Strings the captions together in cell order, so that two states of the grid can be
        // compared at once.
        auto letters = [] {
            QString all;
            const GridDataPtr g = gGrid->GetGridValues();
            for (qint32 k = 1; k <= g->Cells().Count(); ++k)
                all += g->Cells().Item(k).Caption;
            return all;
        };
        const QString before = letters();
        // Queues the answer for the next dialog and returns. ok is captured by value in the inner
        // lambda because that lambda runs after this one has returned.
        auto answer = [](bool ok) {
            QTimer::singleShot(0, [ok] {
                frmGridSize& form = GridSizeForm();
                QVERIFY(form.isVisible());
                if (!ok) {
                    form.cmdCancel->click();
                    return;
                }
                form.txtWidth->setText(QStringLiteral("35"));
                form.txtHeight->setText(QStringLiteral("25"));
                form.cmdOK->click();
            });
        };
        // Cancel comes first, with 40 seconds on the clock: the letters and the time must be
        // unchanged, and no question about saving may have been asked, as the check after OK
        // shows.
        answer(false);
        mnuFileCustom->trigger();
        QCOMPARE(gGrid->GridColumns(), 20);
        QCOMPARE(letters(), before);
        QCOMPARE(w.session().elapsed(), 40.0);

        answer(true);
        m_env->prompts.queueAnswer(Prompts::Answer::No); // the game in progress goes unsaved
        mnuFileCustom->trigger();
        QCOMPARE(m_env->prompts.texts(), QStringList{"Save the game in progress?"});
        // 35 by 25 differs from the default in both directions, and the two numbers differ from
        // each other, so swapped sides would show.
        QCOMPARE(gGrid->GridColumns(), 35);
        QCOMPARE(gGrid->GridRows(), 25);
        QCOMPARE(w.currentGameWidth(), 35);
        QCOMPARE(w.frameMode(), 3);
        QVERIFY(control<QTimer>(w, "Timer1")->isActive());
        QCOMPARE(w.session().elapsed(), 0.0);
        QCOMPARE(control<QLabel>(w, "lblCategory")->text(), QStringLiteral("Animals"));
        // "none" is the default handed to Get() and comes back only if no value is stored under
        // that name, so the chosen width was used for this game alone.
        QCOMPARE(SettingsStore::Get(QStringLiteral("Properties"), QStringLiteral("XValue"),
                                    QStringLiteral("none")),
                 QStringLiteral("none"));
    }

    void numbersGamePlaysToTheEnd()
    {
        frmMain& w = start();
        frmMainProbe::mnuCategory(w)[entryOf(w, QStringLiteral("Numbers"))]->trigger();
        const qint32 id = w.session().categoryID();
        QSignalSpy ended(&w.session(), &GameSession::gameEnded);
        const QList<int> open = openEntries(w);
        QVERIFY(open.size() > 5);
        // Goes through the same drag and tick as a game of letters. Two seconds per word add up to
        // twice the number of entries, for example 24 for 12 words.
        for (int i : open) {
            QVERIFY(w.wordOfEntry(i).at(0).isDigit());
            dragWord(w, i);
            m_env->clock.advance(2);
            tick(w, i);
            QVERIFY2(ticked(w, i), qPrintable(w.wordOfEntry(i)));
        }
        QVERIFY(m_env->prompts.asked.isEmpty());
        QCOMPARE(ended.count(), 1);
        QVERIFY(w.session().fastestTime());
        QCOMPARE(w.session().fastestTime()->categoryID, id);
        QCOMPARE(ended[0][0].toDouble(), 2.0 * open.size());
        QCOMPARE(scoreRows(id), 1);
    }

    // After Definitions answered No, the hints still find the game's own words.
    void giveUpAfterAModeChangeAnsweredNo()
    {
        frmMain& w = start();
        frmMainProbe::mnuCategory(w)[entryOf(w, QStringLiteral("Animals"))]->trigger();
        const QList<int> open = openEntries(w);
        m_env->prompts.queueAnswer(Prompts::Answer::No);
        control<QAction>(w, "mnuFileModeDefs")->trigger();
        // From here on the global mode differs from the mode of the running game. A hint that went
        // by the global one would search the grid for the definitions and find none.
        QCOMPARE(gWordMode, 1);
        m_env->prompts.clear();
        m_env->prompts.queueAnswer(Prompts::Answer::Yes);
        control<QAction>(w, "mnuHelpFindAll")->trigger();
        QCOMPARE(m_env->prompts.asked.size(), 1); // no "All words could not be found."
        // Nothing was ticked before, so each open entry is charged: with 20 of them the time is
        // 1000 seconds.
        QCOMPARE(w.session().elapsed(), 50.0 * open.size());
        QCOMPARE(gGrid->FoundCircles()->Count(), open.size());
    }

    // A failure inside the grid's lock, answered Yes: the tick it never
    // accepted goes, and the word can still be found, so the game can end.
    void failureWhileLockingRemovesTheTick()
    {
        frmMain& w = start();
        frmMainProbe::mnuCategory(w)[entryOf(w, QStringLiteral("Colours"))]->trigger();
        QSignalSpy ended(&w.session(), &GameSession::gameEnded);
        const QList<int> open = openEntries(w);
        findAllButTheLast(w, open);
        const int last = open.last();
        // Selected before the failure is switched on, so that an event sent during the drag cannot
        // set it off.
        dragWord(w, last);
        setGridAccessibilityListener(failOnLock);
        // A failed check leaves the function early, and this still resets the global flag and the
        // listener. Otherwise the grids of later tests would go on calling the throwing function.
        const auto restore = qScopeGuard([] {
            gFailOnLock = false;
            setGridAccessibilityListener(nullptr);
        });
        gFailOnLock = true;
        m_env->prompts.clear();
        tick(w, last);
        QCOMPARE(m_env->prompts.texts(), QStringList{"There was an error! Continue anyway?"});
        // The log line holds the message, the source and the procedure with its argument, in that
        // order, so it also shows which entry was being ticked.
        QVERIFY(m_env->errorLog().contains(
            QStringLiteral("Simulated failure while locking,WordGrid,frmMain.lstWords_ItemCheck(%1)")
                .arg(last)));
        QCOMPARE(m_env->quitRequests, 0);
        QVERIFY(!ticked(w, last));
        // Taking the tick away changes the item again. The flag keeps that change from being
        // handled like a click by the player, and it must be down afterwards or real clicks would
        // be ignored.
        QVERIFY(!frmMainProbe::UntickingInCode(w));
        QVERIFY(!w.session().ended());
        QCOMPARE(ended.count(), 0);

        // The listener stays installed but no longer throws, so the same steps as before now go
        // through and end the game.
        gFailOnLock = false;
        m_env->prompts.clear();
        // The word is dragged again before the second tick, so the retry does not depend on what
        // the failure left selected.
        dragWord(w, last);
        tick(w, last);
        QVERIFY(ticked(w, last));
        QVERIFY(m_env->prompts.asked.isEmpty());
        QCOMPARE(ended.count(), 1);
    }

    // "Tick a word as soon as it is selected": letting go of the mouse on an
    // open word ticks it as the list would; without the option it waits for
    // the list. Sounds follow "Play sounds" at either setting.
    void wholeGameWithAutoTick_data()
    {
        QTest::addColumn<bool>("autoTick");
        QTest::addColumn<bool>("sounds");
        QTest::newRow("auto-tick, sounds") << true << true;
        QTest::newRow("auto-tick, silent") << true << false;
        QTest::newRow("list ticks, sounds") << false << true;
        QTest::newRow("list ticks, silent") << false << false;
    }
    void wholeGameWithAutoTick()
    {
        QFETCH(bool, autoTick);
        QFETCH(bool, sounds);
        const QString P = QStringLiteral("Properties");
        // Stored only when on, so the rows without it also show that the option is off by default.
        // Both settings are written before start(), which reads them.
        if (autoTick)
            SettingsStore::Save(P, QStringLiteral("AutoTick"), QStringLiteral("1"));
        SettingsStore::Save(P, QStringLiteral("PlaySounds"),
                            sounds ? QStringLiteral("True") : QStringLiteral("0"));
        frmMain& w = start();
        GridSurface* const Picture1 = control<GridSurface>(w, "Picture1");
        frmMainProbe::mnuCategory(w)[entryOf(w, QStringLiteral("Fruit"))]->trigger();
        const qint32 id = w.session().categoryID();
        QSignalSpy ended(&w.session(), &GameSession::gameEnded);
        const QList<int> open = openEntries(w);
        QVERIFY(open.size() > 5);
        const GameSounds& played = w.sounds();
        // Turns the expected counts into plain products: with sounds off, every expected number is
        // multiplied by 0 and the same checks hold.
        const int soundsPerRequest = sounds ? 1 : 0;
        m_env->prompts.clear();

        // A run that spells no word stays selected, without a word ticked or a box.
        const WordPlacement& first = w.lastPuzzle().placements.at(size_t(open[0]));
        // Pressing and releasing at the centre of a single cell gives a selection one cell long.
        // The move in between reports the button as held, the way a real drag does.
        const QPoint from = w.grid()->cellCentreAt(first.row, first.column);
        sendMouse(Picture1, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        sendMouse(Picture1, QEvent::MouseMove, from, Qt::NoButton, Qt::LeftButton);
        sendMouse(Picture1, QEvent::MouseButtonRelease, from, Qt::LeftButton, Qt::NoButton);
        QCOMPARE(gGrid->SelectedCells()->Count(), 1);
        QCOMPARE(openEntries(w), open);
        QVERIFY(m_env->prompts.asked.isEmpty());

        // A wrong tick in the list is refused, with its sound.
        dragWord(w, open[0]);
        if (autoTick) {
            QVERIFY(ticked(w, open[0]));
            QCOMPARE(control<QPlainTextEdit>(w, "txtDefinition")->toPlainText(),
                     control<QListWidget>(w, "lstDefinitions")->item(open[0])->text());
            // Letting go of the mouse already found the word, without a tick in the list, and it
            // made one sound.
            QCOMPARE(played.played(GameSounds::Sound::Found), soundsPerRequest);
            // Ticked once: the same drag again changes nothing.
            dragWord(w, open[0]);
            QCOMPARE(played.played(GameSounds::Sound::Found), soundsPerRequest);
            QCOMPARE(gGrid->FoundCircles()->Count(), 1);
        } else {
            QVERIFY(!ticked(w, open[0]));
            // Without the option the drag alone makes no sound of any kind. The refused tick that
            // follows is tried on open[1] while open[0] is selected.
            QCOMPARE(played.played(), 0);
            tick(w, open[1]);
            QCOMPARE(m_env->prompts.texts(), QStringList{"Sorry that word is not found."});
            QCOMPARE(played.played(GameSounds::Sound::Refused), soundsPerRequest);
            m_env->prompts.clear();
            tick(w, open[0]);
            QVERIFY(ticked(w, open[0]));
            QCOMPARE(played.played(GameSounds::Sound::Found), soundsPerRequest);
        }

        // With the option on the list still ticks: a selection held without
        // letting go is ticked there, and letting go afterwards ticks nothing twice.
        const int held = open[1];
        {
            const WordPlacement& p = w.lastPuzzle().placements.at(size_t(held));
            const int length = int(w.wordOfEntry(held).size());
            const QPoint a = w.grid()->cellCentreAt(p.row, p.column);
            // The last cell is length - 1 steps from the first: a word of 5 letters starting in
            // column 3 and running right ends in column 7.
            const QPoint b = w.grid()->cellCentreAt(p.row + (length - 1) * kRowStep[p.direction],
                                                    p.column + (length - 1) * kColumnStep[p.direction]);
            sendMouse(Picture1, QEvent::MouseButtonPress, a, Qt::LeftButton, Qt::LeftButton);
            sendMouse(Picture1, QEvent::MouseMove, b, Qt::NoButton, Qt::LeftButton);
            // The option acts on release, so while the button is down the word is only selected,
            // in either setting.
            QVERIFY(!ticked(w, held));
            tick(w, held);
            QVERIFY(ticked(w, held));
            sendMouse(Picture1, QEvent::MouseButtonRelease, b, Qt::LeftButton, Qt::NoButton);
            // One find for open[0] and one for this word. A release that ticked again would make
            // it three.
            QCOMPARE(played.played(GameSounds::Sound::Found), 2 * soundsPerRequest);
        }

        // Starts at 2 because the first two entries were found above, without moving the clock.
        for (int n = 2; n < open.size(); ++n) {
            const int i = open[n];
            m_env->clock.advance(2);
            dragWord(w, i);
            QCOMPARE(ticked(w, i), autoTick);
            if (!autoTick)
                tick(w, i);
            QVERIFY2(ticked(w, i), qPrintable(w.wordOfEntry(i)));
            // The conditional is 1 only for the last index. With auto-tick the end comes from the
            // drag itself, and otherwise from the tick.
            QCOMPARE(ended.count(), n + 1 == open.size() ? 1 : 0);
        }
        QVERIFY(m_env->prompts.asked.isEmpty());
        QVERIFY(w.session().ended());
        QVERIFY(w.session().fastestTime());
        QCOMPARE(w.session().fastestTime()->categoryID, id);
        // Only the words in the loop took time: with 10 entries that is 2 * 8 = 16 seconds.
        QCOMPARE(ended[0][0].toDouble(), 2.0 * (open.size() - 2));
        QCOMPARE(scoreRows(id), 1);
        // The last word sounds the end, not a find.
        QCOMPARE(played.played(GameSounds::Sound::Finished), soundsPerRequest);
        // The last word is left out: 10 entries give 9 find sounds and one for the end.
        QCOMPARE(played.played(GameSounds::Sound::Found), int(open.size() - 1) * soundsPerRequest);
        QCOMPARE(played.played(GameSounds::Sound::Refused), autoTick ? 0 : soundsPerRequest);
        QVERIFY(m_env->errorLog().isEmpty());

        // After the end a selection ticks nothing.
        const qint32 marks = gGrid->FoundCircles()->Count();
        // The drag repeats a word already found, on a game that has ended. Neither the number of
        // circles nor the count of endings may move.
        dragWord(w, open[0]);
        QCOMPARE(gGrid->FoundCircles()->Count(), marks);
        QCOMPARE(ended.count(), 1);
    }

    // "Found 3 of 10" counts the placed words the player ticked: a hint shows a
    // word without finding it; hidden with the timer.
    void progressBesideTheClock()
    {
        frmMain& w = start();
        QLabel* const lblProgress = control<QLabel>(w, "lblProgress");
        QPushButton* const cmdHideTimer = control<QPushButton>(w, "cmdHideTimer");
        QLabel* const lblTime = control<QLabel>(w, "lblTime");
        // isHidden() tells whether the label itself was hidden, whereas isVisible() would also be
        // false if a parent were not shown.
        QVERIFY(lblProgress->isHidden()); // no game yet
        QVERIFY(!lblProgress->accessibleName().isEmpty());
        frmMainProbe::mnuCategory(w)[entryOf(w, QStringLiteral("Animals"))]->trigger();
        const int placed = w.session().placedCount();
        QVERIFY(placed > 3);
        // Compares the whole text, so a wrong total fails as well as a wrong count. placed is
        // taken from the session once and does not change during the game.
        const auto shows = [&](int found) {
            return lblProgress->text() == QStringLiteral("Found %1 of %2").arg(found).arg(placed);
        };
        QVERIFY(!lblProgress->isHidden());
        QVERIFY(shows(0));
        const QList<int> open = openEntries(w);
        dragWord(w, open[0]);
        tick(w, open[0]);
        QVERIFY(shows(1));
        // A refused tick changes nothing.
        tick(w, open[2]);
        QVERIFY(shows(1));
        m_env->prompts.clear();
        m_env->prompts.queueInput(w.wordOfEntry(open[1]));
        control<QAction>(w, "mnuHelpFindWord")->trigger();
        // The hint marks the entry as revealed, but the count stays at 1. Dragging and ticking
        // that same word afterwards does count it.
        QVERIFY(w.session().entry(open[1]).revealed);
        QVERIFY(shows(1));
        dragWord(w, open[1]);
        tick(w, open[1]);
        QVERIFY(shows(2));

        cmdHideTimer->click();
        QVERIFY(lblTime->isHidden());
        QVERIFY(lblProgress->isHidden());
        // A word is found while the label is hidden, to show that hiding stops the display and not
        // the counting.
        dragWord(w, open[2]);
        tick(w, open[2]);
        cmdHideTimer->click();
        QVERIFY(!lblProgress->isHidden());
        QVERIFY(shows(3)); // counted while hidden

        // At the smallest window it sits between the clock and the grid, clear of
        // Time, the clock and the button.
        w.setWindowState(Qt::WindowNoState);
        // boundedTo() gives at most 1 by 1, which is smaller than the window allows, so it ends up
        // at its true minimum size.
        w.resize(w.minimumSizeHint().boundedTo(QSize(1, 1)));
        // The window system may apply the new size later, so the check is repeated until it holds
        // or times out. One pixel of slack is allowed.
        QTRY_VERIFY(w.centralWidget()->width() <= w.centralWidget()->minimumWidth() + 1);
        const QRect box = lblProgress->geometry();
        QVERIFY(w.centralWidget()->rect().contains(box));
        QVERIFY(box.width() >= lblProgress->sizeHint().width());
        QVERIFY(box.height() >= lblProgress->fontMetrics().height());
        // The siblings' geometries share the same parent coordinates only as long as these widgets
        // lie directly in the central widget, so keep that in mind when moving one into a
        // container. The class name in the message tells which one overlaps.
        for (QWidget* other :
             {static_cast<QWidget*>(control<QLabel>(w, "Label2")), static_cast<QWidget*>(lblTime),
              static_cast<QWidget*>(cmdHideTimer), control<QWidget>(w, "PicContainer"),
              static_cast<QWidget*>(control<QLabel>(w, "lblCategory"))})
            QVERIFY2(!box.intersects(other->geometry()), qPrintable(other->metaObject()->className()));

        // Giving up reveals every word; none is found by it.
        m_env->prompts.queueAnswer(Prompts::Answer::Yes);
        control<QAction>(w, "mnuHelpFindAll")->trigger();
        QVERIFY(shows(3));
    }

private:
    // Opens the program the way it starts for a player and returns its main window. Settings and
    // library changes a test needs at startup have to be made before this call.
    frmMain& start()
    {
        Main({false, false, true});
        // A fixed seed gives the same puzzles in each run, so a failure can be repeated. It is set
        // after Main() because the generator belongs to the main window.
        MainForm().random().seed(20261231);
        // QVERIFY contains a bare return, which will not compile in a function that returns a
        // reference, so it is wrapped in a lambda returning nothing. On failure only the lambda
        // ends; the test is marked as failed and start() still returns the window.
        [] { QVERIFY(QTest::qWaitForWindowExposed(&MainForm())); }();
        // The player sees the whole 20 x 20 grid.
        [] {
            // More than 440 pixels are needed each way. The mouse positions in the tests come from
            // cell centres, and a cell outside the visible part could not be dragged over as a
            // player would.
            QVERIFY(control<QWidget>(MainForm(), "PicContainer")->height() > 20 * 22
                    && control<QWidget>(MainForm(), "PicContainer")->width() > 20 * 22);
        }();
        return MainForm();
    }

    // Owned here rather than by the tests, so cleanup() can take it down in the right order even
    // after a test has returned early.
    std::unique_ptr<TestEnv> m_env;
    // Null in tests that reset it to answer their dialogs themselves; cleanup() may reset it again
    // without harm.
    std::unique_ptr<ModalCloser> m_closer;

    void soundFilesAreReadAsPcm()
    {
        // The shipped sounds read whole.
        for (GameSounds::Sound sound :
             {GameSounds::Sound::Found, GameSounds::Sound::Refused, GameSounds::Sound::Finished}) {
            QFile file(GameSounds::fileOf(sound));
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
            const QByteArray bytes = file.readAll();
            const std::optional<GameSounds::Pcm> pcm = GameSounds::readWave(bytes);
            QVERIFY(pcm);
            QCOMPARE(pcm->sampleRate, 44100);
            QCOMPARE(pcm->channels, 1);
            QVERIFY(pcm->samples.size() > 1000);
            QVERIFY(pcm->samples.size() <= bytes.size() - 44);
        }
        // What is not 16-bit PCM, or is cut short, plays nothing.
        const auto wave = [](quint16 bits, quint32 dataSize, int dataBytes) {
            QByteArray b("RIFF\0\0\0\0WAVEfmt ", 16);
            const auto le = [&b](quint32 v, int n) {
                for (int k = 0; k < n; ++k)
                    b.append(char((v >> (8 * k)) & 0xff));
            };
            le(16, 4);
            le(1, 2);
            le(1, 2);
            le(8000, 4);
            le(16000, 4);
            le(2, 2);
            le(bits, 2);
            b.append("data");
            le(dataSize, 4);
            b.append(QByteArray(dataBytes, '\x7f'));
            return b;
        };
        QCOMPARE(GameSounds::readWave(wave(16, 8, 8))->samples.size(), 8);
        QVERIFY(!GameSounds::readWave(wave(8, 8, 8)));
        QVERIFY(!GameSounds::readWave(wave(16, 80, 8)));
        QVERIFY(!GameSounds::readWave(QByteArray("not a wave file at all")));
    }
};

// Supplies main() with a QApplication, which the widgets need, and runs the private slots. The
// .moc file is included after it because the Q_OBJECT class is declared in this source file and
// not in a header.
QTEST_MAIN(tst_frmMainPlay)
#include "tst_frmMainPlay.moc"
