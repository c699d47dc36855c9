// SPDX-License-Identifier: GPL-3.0-or-later
// The main window without a word library: layout, menus, overlay, clock,
// pause, word mode and custom size commands.
#include "app/QuitSignals.h"
#include "app/frmMain.h"
#include "app/modGlobals.h"
#include "app/modMain.h"
#include "settings/SettingsStore.h"
#include "support/TestEnv.h"
#include "support/frmMainProbe.h"

#include <QFontInfo>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <csignal>

namespace {

// Runs the program's own start-up and hands back the window it made. The tests create their
// TestEnv first, so the start already sees its settings and prompts. Pass false for show when a
// test reads only captions or fonts, or wants to show and size the window itself.
frmMain& startWindow(bool show = true)
{
    Main({false, false, show});
    return MainForm();
}

/// A word table in the generator's layout.
WordTable table(const QList<QPair<QString, QString>>& rows)
{
    // One row more than there are words, because the words start at row 1: the three animals give
    // four rows, with CAT in t[1][1] and its definition in t[1][2]. Row 0 and column 0 stay as
    // makeWordTable left them.
    WordTable t = makeWordTable(rows.size() + 1, 3);
    for (int i = 0; i < rows.size(); ++i) {
        t[i][1] = rows.at(i).first;
        t[i][2] = rows.at(i).second;
    }
    return t;
}

// Words of 3, 3 and 5 letters: short enough for the 10 × 10 and 12 × 9 grids used below, too long
// for 1 × 1. The ampersand in the last definition must reach the list as it is, not be taken for
// an access key.
const QList<QPair<QString, QString>> kAnimals = {
    {QStringLiteral("CAT"), QStringLiteral("purrs")},
    {QStringLiteral("DOG"), QStringLiteral("barks")},
    {QStringLiteral("HORSE"), QStringLiteral("neighs & gallops")},
};

/// What New game does once the list is read, for tests without a word library.
void startGame(frmMain& w, const WordTable& words, qint32 x = 10, qint32 y = 10)
{
    // Generate has to come first: it fills the lists and places the words, and the clock starts
    // only if there is something left to find. The clock begins at 0 seconds, so what a test
    // advances is what the label shows.
    w.Generate(words, x, y, false);
    w.startClock(0);
}

// Separators become "-", so a comparison with the expected list checks the grouping and order of a
// menu as well as its texts. The ampersands stay in, which pins the access keys too.
QStringList captions(const QMenu* menu)
{
    QStringList out;
    for (const QAction* a : menu->actions())
        out << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return out;
}

/// Closes any modal window (the fastest times at the end of a game) as soon as it opens.
class ModalCloser : public QObject {
public:
    // A modal window holds up the call that opened it in an event loop of its own. The timer keeps
    // firing inside that loop, so it can close the window and let the test's call return.
    ModalCloser()
    {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            // There is no modal window on most ticks, and then nothing happens. With several
            // stacked, each tick closes the active one, so they go one by one.
            if (QWidget* w = QApplication::activeModalWidget()) {
                ++closed;
                // Recorded before close(), because a window may delete itself when it closes. The
                // tests compare this list to learn which dialog opened and that it opened once.
                closedClasses << QString::fromLatin1(w->metaObject()->className());
                w->close();
            }
        });
        // Polls every 10 ms for as long as the object lives; a modal window therefore stays open
        // only briefly.
        m_timer.start(10);
    }
    int closed = 0;
    QStringList closedClasses;

private:
    QTimer m_timer;
};

} // namespace

// Qt Test runs the private slots in the order they are declared, with init() before and cleanup()
// after every test function and every data row. Each test builds its own TestEnv and window, so no
// test depends on a game left by another. The position of the last test matters, as its comment
// says.
class tst_frmMain : public QObject {
    Q_OBJECT
private slots:
    // A new closer for each run, so that its count and class names start empty.
    void init() { m_closer = std::make_unique<ModalCloser>(); }
    void cleanup()
    {
        // The test function has returned by now, so its local TestEnv is already gone. The closer
        // is released only after ShutDown, so that a modal window opened on the way out could
        // still be closed.
        ShutDown();
        m_closer.reset();
    }

    void menusHaveTheirCaptionsAndKeys()
    {
        TestEnv env;
        frmMain& w = startWindow(false);
        QMenu* const mnuGame = control<QMenu>(w, "mnuGame");
        QMenu* const mnuFileMode = control<QMenu>(w, "mnuFileMode");
        QMenu* const mnuHelp = control<QMenu>(w, "mnuHelp");
        QMenu* const mnuView = control<QMenu>(w, "mnuView");
        QAction* const mnuFileExit = control<QAction>(w, "mnuFileExit");
        QAction* const mnuHelpContents = control<QAction>(w, "mnuHelpContents");
        QAction* const mnuFileNew = control<QAction>(w, "mnuFileNew");
        QAction* const mnuGamePause = control<QAction>(w, "mnuGamePause");
        QStringList top;
        // The top captions are compared without their ampersands here; their access keys are
        // checked with the other menus further down.
        for (QAction* a : w.menuBar()->actions())
            top << a->text().remove(u'&');
        QCOMPARE(top, (QStringList{"Game", "View", "Categories", "Help"}));
        // Every entry has an access key, none twice in one menu.
        QCOMPARE(captions(mnuGame),
                 (QStringList{"&New",
                              "&Custom...",
                              "&Open...",
                              "&Save...",
                              "-",
                              "&Pause",
                              "-",
                              "&Mode",
                              "Diffic&ulty",
                              "-",
                              "P&roperties...",
                              "-",
                              "Pr&int...",
                              "&Export Puzzle...",
                              "-",
                              "&Today's Puzzle...",
                              "Cop&y Puzzle Code",
                              "Open Puzzle Co&de...",
                              "-",
                              "&Fastest Times...",
                              "St&atistics...",
                              "-",
                              "E&xit"}));
        QCOMPARE(captions(mnuFileMode), (QStringList{"&Words", "&Definitions"}));
        QCOMPARE(captions(mnuHelp),
                 (QStringList{"Find &Word...", "I &Give up! Find all.", "-", "&Contents...", "-",
                              "&Tip of the Day...", "&About"}));
        QCOMPARE(captions(mnuView),
                 (QStringList{"Zoom &In", "Zoom &Out", "&Actual Size", "-", "&Fit to Window", "-",
                              "F&ull Screen"}));
        // The desktop's keys beside the game's own.
        QCOMPARE(mnuFileNew->shortcuts(),
                 (QList<QKeySequence>{QKeySequence(QStringLiteral("F2")),
                                      QKeySequence(QStringLiteral("Ctrl+N"))}));
        QCOMPARE(
            mnuGamePause->shortcuts(),
            (QList<QKeySequence>{QKeySequence(QStringLiteral("F5")), QKeySequence(QStringLiteral("P"))}));
        QCOMPARE(control<QAction>(w, "mnuProperties")->shortcut(), QKeySequence(QStringLiteral("Ctrl+,")));
        QCOMPARE(control<QAction>(w, "mnuViewFullScreen")->shortcut(), QKeySequence(QStringLiteral("F11")));
        QVERIFY(control<QAction>(w, "mnuViewFit")->isCheckable());
        // On many keyboards plus is the shifted equals key, so Ctrl+= lets the player zoom in
        // without Shift.
        QCOMPARE(control<QAction>(w, "mnuViewZoomIn")->shortcuts(),
                 (QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl++")),
                                      QKeySequence(QStringLiteral("Ctrl+="))}));
        QCOMPARE(control<QAction>(w, "mnuViewZoomOut")->shortcut(), QKeySequence(QStringLiteral("Ctrl+-")));
        QCOMPARE(control<QAction>(w, "mnuViewActualSize")->shortcut(),
                 QKeySequence(QStringLiteral("Ctrl+0")));
        // The menu bar's own access keys too: Game, View, Categories and Help.
        for (const QWidget* menu :
             std::initializer_list<const QWidget*>{w.menuBar(), mnuGame, mnuFileMode, mnuView, mnuHelp}) {
            // A new set for each menu: a letter may be used again in another menu, but not twice
            // in the same one.
            QSet<QChar> keys;
            for (const QAction* a : menu->actions()) {
                // The access key is the character after the ampersand, so "Diffic&ulty" counts as
                // u. It is lowered before the comparison because access keys ignore case.
                // Separators have no text and give -1, hence the skip before the check.
                const qsizetype amp = a->text().indexOf(u'&');
                if (a->isSeparator())
                    continue;
                QVERIFY2(amp >= 0, qPrintable(a->text()));
                QVERIFY2(!keys.contains(a->text().at(amp + 1).toLower()), qPrintable(a->text()));
                keys.insert(a->text().at(amp + 1).toLower());
            }
        }
        QCOMPARE(mnuFileExit->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));
        QCOMPARE(mnuHelpContents->shortcut(), QKeySequence(Qt::Key_F1));
        QCOMPARE(mnuFileNew->shortcut(), QKeySequence(Qt::Key_F2));
        QCOMPARE(mnuGamePause->shortcut(), QKeySequence(Qt::Key_F5));
        QCOMPARE(control<QAction>(w, "mnuFileOpen")->shortcut(), QKeySequence(QStringLiteral("Ctrl+O")));
        QCOMPARE(control<QAction>(w, "mnuFileSave")->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
        // Nothing can be paused before a game runs. New stays enabled even without a category,
        // because it answers with a message of its own.
        QVERIFY(!mnuGamePause->isEnabled());
        QVERIFY(mnuHelpContents->isEnabled());
        QVERIFY(mnuFileNew->isEnabled());
        QVERIFY(mnuFileExit->isEnabled());
        QCOMPARE(w.windowTitle(), QStringLiteral("Kelmora"));
    }

    // Once "Show Tips at Startup" is unticked, the Help menu is the way back.
    void helpMenuShowsTheTipWhateverTheSetting()
    {
        TestEnv env;
        // The tip file must be in place before the command runs, so the dialog has a text to show.
        QFile tips(env.file(QStringLiteral("TIPOFDAY.TXT")));
        QVERIFY(tips.open(QIODevice::WriteOnly));
        tips.write("Drag across the letters.\r\n");
        tips.close();
        // Stored before the start, so the start itself opens no tip. The single frmTip found in
        // the closer's list below can then only come from the menu command.
        SettingsStore::Save(QStringLiteral("Options"), QStringLiteral("ShowTips"), QStringLiteral("0"));
        frmMain& w = startWindow(false);
        // This returns only once the closer has shut the dialog, so the next line can look at the
        // result without waiting.
        control<QAction>(w, "mnuHelpTip")->trigger();
        QCOMPARE(m_closer->closedClasses, QStringList{QStringLiteral("frmTip")});
        // Showing the tip from the menu must not switch the start-up tips on again.
        QCOMPARE(SettingsStore::Get(QStringLiteral("Options"), QStringLiteral("ShowTips"), QString()),
                 QStringLiteral("0"));
    }

    void f1OpensTheHelp()
    {
        TestEnv env;
        frmMain& w = startWindow();
        // Shortcuts are delivered only to an active window. Without this wait the key could be
        // sent too early and be lost.
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QTest::keyClick(&w, Qt::Key_F1);
        QCOMPARE(m_closer->closedClasses, QStringList{QStringLiteral("frmHelp")});
    }

    void startsWithoutLibraryOnTheOpeningMessage()
    {
        TestEnv env;
        frmMain& w = startWindow();
        QFrame* const fraPaused = control<QFrame>(w, "fraPaused");
        // No word library in the program folder: the standard question, then the placeholder.
        QVERIFY(env.errorLog().contains(QStringLiteral(",frmMain.LoadCategories()")));
        QCOMPARE(env.prompts.texts(), QStringList{"There was an error! Continue anyway?"});
        // The placeholder entry stands where the categories would be, and its tag is empty, so
        // choosing it cannot select a category.
        QCOMPARE(captions(control<QMenu>(w, "mnuCategories")),
                 (QStringList{"&Add/Edit Categories...", "-", "No Categories Available"}));
        QCOMPARE(w.categoryTag(0), QString());
        QVERIFY(w.isMaximized());
        // The frame modes seen in these tests are 2 for the opening message, 0 for a paused game
        // and 3 for play, in which the covering frame is hidden.
        QCOMPARE(w.frameMode(), 2);
        QVERIFY(fraPaused->isVisible());
        QVERIFY(control<QLabel>(w, "lblOpeningMessage")->isVisible());
        QVERIFY(!control<QLabel>(w, "lblPauseMessage")->isVisible()
                && !control<QLabel>(w, "lblWaitMessage")->isVisible());
        // The frame lies exactly over the grid's area, so nothing of the grid shows while a
        // message is up.
        QCOMPARE(fraPaused->geometry(), control<QWidget>(w, "PicContainer")->geometry());
        QCOMPARE(control<QLabel>(w, "lblTime")->text(), QStringLiteral("0"));
        // Looking for a missing library must not create an empty one.
        QVERIFY(!QFile::exists(env.file(QStringLiteral("WordLists.sdb"))));
    }

    void placeholderAndNewWithoutCategoryChangeNothing()
    {
        TestEnv env;
        frmMain& w = startWindow();
        const QList<QAction*>& mnuCategory = frmMainProbe::mnuCategory(w);
        // The start has already asked about the missing library. Clearing the record lets the
        // checks below see only what the commands ask.
        env.prompts.clear();
        mnuCategory.at(0)->trigger();
        QVERIFY(env.prompts.asked.isEmpty());
        QCOMPARE(w.session().categoryID(), 0);
        // Triggering a checkable action ticks it, so the placeholder has to end up unticked again.
        QVERIFY(!mnuCategory.at(0)->isChecked());

        control<QAction>(w, "mnuFileNew")->trigger();
        QCOMPARE(env.prompts.asked.size(), 1);
        QCOMPARE(env.prompts.asked[0].text, QStringLiteral("Please select a category first!"));
        QCOMPARE(env.prompts.asked[0].title, QStringLiteral("Start New Game"));
        QVERIFY(env.prompts.asked[0].icon == Prompts::Icon::Warning);
        // Refusing the command leaves everything as it was: the opening message still up, no clock
        // running and nothing to pause.
        QCOMPARE(w.frameMode(), 2);
        QVERIFY(!control<QTimer>(w, "Timer1")->isActive());
        QVERIFY(!control<QAction>(w, "mnuGamePause")->isEnabled());
    }

    void fontsUseInstalledFaces_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("family");
        QTest::addColumn<double>("points");
        QTest::newRow("Label1") << "Label1"
                                << "Liberation Sans" << 18.0;
        QTest::newRow("lblCategory") << "lblCategory"
                                     << "Bebas Neue" << 20.25;
        QTest::newRow("lblTime") << "lblTime"
                                 << "Liberation Sans" << 9.75;
        QTest::newRow("pause message") << "lblPauseMessage"
                                       << "Liberation Sans" << 12.0;
    }
    void fontsUseInstalledFaces()
    {
        QFETCH(QString, label);
        QFETCH(QString, family);
        QFETCH(double, points);
        TestEnv env;
        frmMain& w = startWindow(false);
        const QFont f = control<QLabel>(w, qPrintable(label))->font();
        // QFontInfo tells which face was really matched, while QFont::family() would only repeat
        // the one asked for. A missing font that was silently replaced is caught here.
        QCOMPARE(QFontInfo(f).family(), family);
        QVERIFY(f.bold());
        QCOMPARE(f.pointSizeF(), points);
    }

    void layoutFollowsTheWindow_data()
    {
        QTest::addColumn<QSize>("size");
        // Widths on both sides of the interesting limits: the design size, two larger windows, the
        // last of them wider than the pictures were laid out for, and one far below the minimum,
        // which must be held at the minimum instead.
        QTest::newRow("design size") << QSize(813, 599);
        QTest::newRow("wide") << QSize(1600, 1000);
        QTest::newRow("wider than the three pictures") << QSize(2200, 1000);
        QTest::newRow("very small") << QSize(50, 40);
    }
    void layoutFollowsTheWindow()
    {
        QFETCH(QSize, size);
        TestEnv env;
        frmMain& w = startWindow(false);
        QWidget* const PicContainer = control<QWidget>(w, "PicContainer");
        QListWidget* const lstWords = control<QListWidget>(w, "lstWords");
        QPlainTextEdit* const txtDefinition = control<QPlainTextEdit>(w, "txtDefinition");
        QFrame* const fraPaused = control<QFrame>(w, "fraPaused");
        QLabel* const lblOpeningMessage = control<QLabel>(w, "lblOpeningMessage");
        // Shown here and not by the start, which maximizes the window; otherwise the size from the
        // data row would not be the one under test.
        w.show();
        w.resize(size);
        // Lets the pending resize events arrive, so the positions read below are the final ones.
        QCoreApplication::processEvents();
        const QWidget* c = w.centralWidget();
        // Never smaller than the minimum, so no control gets a negative size.
        QVERIFY(c->width() >= 720 && c->height() >= 480);
        // The expected positions are worked out in twips, 15 to the pixel, from the size of the
        // central widget. At 813 pixels wide W is 813 * 15 + 120 = 12315, so the timer button
        // belongs at (12315 - 1650) / 15 = 711 and the time at (12315 - 3120) / 15 = 613.
        const int W = c->width() * 15 + 120;
        const int H = c->height() * 15 + 690;
        // Compared with a tolerance because the division need not come out even: a central widget
        // 600 high gives H = 9690 and (9690 - 1550) / 15 = 542.67, so both 542 and 543 pass.
        QVERIFY(qAbs(PicContainer->height() - (H - 1550) / 15.0) < 1);
        // Beside the list, beyond the edge that widens it.
        QWidget* const splList = control<QWidget>(w, "splList");
        // QRect::right() is the last column inside the rectangle, so the neighbour starts one
        // further on. The same + 1 returns wherever edges are compared here.
        QCOMPARE(splList->x(), lstWords->geometry().right() + 1);
        QCOMPARE(PicContainer->pos(), QPoint(splList->geometry().right() + 1, 55));
        QCOMPARE(fraPaused->pos(), PicContainer->pos());
        // With no game there is no line about words that did not fit, so the list and the
        // definition box share the whole height of the grid without a gap.
        QCOMPARE(lstWords->height(), PicContainer->height() - txtDefinition->height());
        QCOMPARE(txtDefinition->y(), lstWords->y() + lstWords->height());
        QCOMPARE(control<QPushButton>(w, "cmdHideTimer")->x(), TwipsToPixels(W - 1650));
        QCOMPARE(control<QLabel>(w, "lblTime")->x(), TwipsToPixels(W - 3120));
        QCOMPARE(control<QLabel>(w, "Label2")->x(), TwipsToPixels(W - 3855));
        QCOMPARE(fraPaused->size(), PicContainer->size());
        // The grid reaches the right edge and stops just above the bottom.
        QVERIFY(qAbs(PicContainer->geometry().right() + 1 - c->width()) <= 1);
        QVERIFY(PicContainer->geometry().bottom() < c->height());
        QVERIFY(c->height() - PicContainer->geometry().bottom() <= 4);
        // The pictures along the top keep their places and cover the whole width.
        QCOMPARE(frmMainProbe::Image1(w).size(), 3);
        // 7140 twips are 476 pixels, so the pictures start at 0, 476 and 952. The third must
        // therefore stretch with the window: at 2200 pixels it has to be at least 1248 wide.
        for (int i = 0; i < 3; ++i)
            QCOMPARE(frmMainProbe::Image1(w)[i]->pos(), QPoint(TwipsToPixels(i * 7140), 0));
        QVERIFY(frmMainProbe::Image1(w)[2]->geometry().right() + 1 >= c->width());
        // The centred message stays inside its frame.
        QVERIFY(lblOpeningMessage->x() >= 0);
        // Strictly less, since right() is the message's last column and the frame's columns end at
        // width() - 1.
        QVERIFY(lblOpeningMessage->geometry().right() < fraPaused->width());
        // An error during a resize goes to the log and would not fail the test by itself, so the
        // log is searched for the handler's name.
        QVERIFY(env.errorLog().indexOf(QStringLiteral("Form_Resize")) < 0);
    }

    void twipsRoundToPixels()
    {
        QCOMPARE(TwipsToPixels(3150), 210);
        QCOMPARE(TwipsToPixels(825), 55);
        // 15 twips make a pixel, and the nearest pixel wins: 7 / 15 is 0.47 and gives 0, 8 / 15 is
        // 0.53 and gives 1. Negative values mirror this, so -8 gives -1.
        QCOMPARE(TwipsToPixels(7), 0);
        QCOMPARE(TwipsToPixels(8), 1);
        QCOMPARE(TwipsToPixels(-8), -1);
        QCOMPARE(PixelsToTwips(22), 330);
    }

    void clockCountsWholeSecondsAcrossPause()
    {
        TestEnv env;
        frmMain& w = startWindow();
        QFrame* const fraPaused = control<QFrame>(w, "fraPaused");
        QTimer* const Timer1 = control<QTimer>(w, "Timer1");
        QAction* const mnuGamePause = control<QAction>(w, "mnuGamePause");
        QLabel* const lblTime = control<QLabel>(w, "lblTime");
        QLabel* const lblPauseMessage = control<QLabel>(w, "lblPauseMessage");
        startGame(w, table(kAnimals));
        QCOMPARE(w.frameMode(), 3);
        QVERIFY(!fraPaused->isVisible());
        QVERIFY(Timer1->isActive());
        QCOMPARE(Timer1->interval(), 1000);
        QVERIFY(mnuGamePause->isEnabled());

        // The test clock moves only when told to. Timer1_Timer is called by hand, so the label is
        // refreshed at exactly this moment and not whenever the real timer fires.
        env.clock.advance(2.4);
        w.Timer1_Timer();
        QCOMPARE(lblTime->text(), QStringLiteral("2"));
        env.clock.advance(0.1);
        w.Timer1_Timer();
        QCOMPARE(lblTime->text(), QStringLiteral("3")); // halves away from zero
        // The label is not refreshed after this step. That 11 appears below shows that pausing
        // itself brings the display up to date.
        env.clock.advance(8.1);

        mnuGamePause->trigger(); // at 10.6 s
        QCOMPARE(mnuGamePause->text(), QStringLiteral("Un&pause"));
        QVERIFY(!Timer1->isActive());
        // QCOMPARE allows a tiny difference between doubles, which the sum 2.4 + 0.1 + 8.1 needs,
        // as it may not be exactly 10.6. The stored time keeps its fraction; only the label is
        // rounded.
        QCOMPARE(w.session().elapsed(), 10.6);
        QCOMPARE(lblTime->text(), QStringLiteral("11"));
        QCOMPARE(w.frameMode(), 0);
        QVERIFY(fraPaused->isVisible() && lblPauseMessage->isVisible());
        QVERIFY(!control<QLabel>(w, "lblOpeningMessage")->isVisible());
        QCOMPARE(lblPauseMessage->text(),
                 QStringLiteral("Game is paused. Press F5 to continue, or select Unpause from the menu."));

        env.clock.advance(500); // paused time does not count
        QCOMPARE(w.gameSeconds(), 10.6);
        mnuGamePause->trigger();
        QCOMPARE(mnuGamePause->text(), QStringLiteral("&Pause"));
        QVERIFY(Timer1->isActive());
        QCOMPARE(w.frameMode(), 3);
        QVERIFY(!fraPaused->isVisible());
        env.clock.advance(1.0);
        w.Timer1_Timer();
        // 10.6 seconds before the pause and 1.0 after it make 11.6, shown as 12. Had the 500
        // paused seconds counted, it would be 512.
        QCOMPARE(lblTime->text(), QStringLiteral("12"));
        QVERIFY(env.errorLog().indexOf(QStringLiteral("Pause")) < 0);
    }

    void f5TogglesThePause()
    {
        TestEnv env;
        frmMain& w = startWindow();
        QAction* const mnuGamePause = control<QAction>(w, "mnuGamePause");
        w.activateWindow();
        startGame(w, table(kAnimals));
        // The keys reach the menu's shortcut only when the window is active, so the test waits for
        // that before the first key.
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QTest::keyClick(&w, Qt::Key_F5);
        QCOMPARE(mnuGamePause->text(), QStringLiteral("Un&pause"));
        QTest::keyClick(&w, Qt::Key_F5);
        QCOMPARE(mnuGamePause->text(), QStringLiteral("&Pause"));
    }

    void formatSecondsRounds_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QString>("shown");
        QTest::newRow("zero") << 0.0 << "0";
        QTest::newRow("below half") << 0.49 << "0";
        QTest::newRow("half") << 0.5 << "1";
        // One and a half alone would not tell the rounding rules apart, since rounding halves to
        // the even number gives 2 as well. The rows for 0.5 and 2.5 do: they must give 1 and 3,
        // not 0 and 2.
        QTest::newRow("one and a half") << 1.5 << "2";
        QTest::newRow("two and a half") << 2.5 << "3";
        QTest::newRow("large, no separators") << 123456.7 << "123457";
    }
    void formatSecondsRounds()
    {
        QFETCH(double, seconds);
        QFETCH(QString, shown);
        QCOMPARE(frmMain::formatSeconds(seconds), shown);
    }

    void hideTimerKeepsTheClockRunning()
    {
        TestEnv env;
        frmMain& w = startWindow();
        QPushButton* const cmdHideTimer = control<QPushButton>(w, "cmdHideTimer");
        QLabel* const lblTime = control<QLabel>(w, "lblTime");
        startGame(w, table(kAnimals));
        cmdHideTimer->click();
        QCOMPARE(cmdHideTimer->text(), QStringLiteral("Show Timer"));
        QVERIFY(!lblTime->isVisible());
        // Only the number is hidden; the caption beside it stays.
        QVERIFY(control<QLabel>(w, "Label2")->isVisible());
        QVERIFY(control<QTimer>(w, "Timer1")->isActive());
        // Time passes while the label is hidden. After it is shown again it must read 42, the full
        // time and not the time at which it was hidden.
        env.clock.advance(42.2);
        w.Timer1_Timer();
        cmdHideTimer->click();
        QCOMPARE(cmdHideTimer->text(), QStringLiteral("Hide Timer"));
        QVERIFY(lblTime->isVisible());
        QCOMPARE(lblTime->text(), QStringLiteral("42"));
    }

    void modeCommandsStoreAndAsk_data()
    {
        QTest::addColumn<bool>("definitions");
        QTest::addColumn<bool>("yes");
        QTest::newRow("Definitions, No") << true << false;
        QTest::newRow("Definitions, Yes") << true << true;
        QTest::newRow("Words, No") << false << false;
    }
    void modeCommandsStoreAndAsk()
    {
        QFETCH(bool, definitions);
        QFETCH(bool, yes);
        TestEnv env;
        // The Words row needs Definitions stored first, and before the start, so that choosing
        // Words is a real change from 1 to 0.
        if (!definitions)
            SettingsStore::Save(QStringLiteral("Properties"), QStringLiteral("Mode"), QStringLiteral("1"));
        frmMain& w = startWindow();
        QAction* const mnuFileModeDefs = control<QAction>(w, "mnuFileModeDefs");
        QAction* const mnuFileModeWords = control<QAction>(w, "mnuFileModeWords");
        startGame(w, table(kAnimals));
        // Read before the command, because the command changes gWordMode at once, while the
        // running game must go on with its own mode.
        const qint32 modeBefore = w.currentGameMode();
        env.prompts.clear();
        // Queued before the trigger, since the question is asked and answered inside that call.
        env.prompts.queueAnswer(yes ? Prompts::Answer::Yes : Prompts::Answer::No);
        (definitions ? mnuFileModeDefs : mnuFileModeWords)->trigger();

        // The choice is stored and takes effect in the global and the menu ticks whatever the
        // player answers; the question only decides whether a new game starts.
        QCOMPARE(SettingsStore::Get(QStringLiteral("Properties"), QStringLiteral("Mode"), QString()),
                 definitions ? QStringLiteral("1") : QStringLiteral("0"));
        QCOMPARE(gWordMode, definitions ? 1 : 0);
        QCOMPARE(mnuFileModeDefs->isChecked(), definitions);
        QCOMPARE(mnuFileModeWords->isChecked(), !definitions);
        QCOMPARE(env.prompts.asked.at(0).text, QStringLiteral("Start new game?"));
        QCOMPARE(env.prompts.asked.at(0).title, QStringLiteral("Kelmora"));
        QVERIFY(env.prompts.asked.at(0).buttons == Prompts::Buttons::YesNo);
        QVERIFY(env.prompts.asked.at(0).icon == Prompts::Icon::Question);
        if (yes) // no category chosen: New game's own message
            QCOMPARE(env.prompts.asked.at(1).text, QStringLiteral("Please select a category first!"));
        else
            QCOMPARE(env.prompts.asked.size(), 1);
        // The game in progress keeps the mode its lists were built with.
        QCOMPARE(w.currentGameMode(), modeBefore);
        QCOMPARE(control<QListWidget>(w, "lstWords")->item(0)->text(),
                 modeBefore == 0 ? QStringLiteral("CAT") : QStringLiteral("purrs"));
        // Gives the word behind an entry even when the list shows definitions, so the rest of the
        // game need not know which text is on display.
        QCOMPARE(w.wordOfEntry(0), QStringLiteral("CAT"));
    }

    // "shown" is what the player's list holds and "twin" what the second list holds at the same
    // positions. The mode decides which of the two gets the words.
    void generateFillsListsByMode_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("twin");
        QTest::newRow("words") << 0 << QStringList{"CAT", "DOG", "HORSE"}
                               << QStringList{"purrs", "barks", "neighs & gallops"};
        QTest::newRow("definitions") << 1 << QStringList{"purrs", "barks", "neighs & gallops"}
                                     << QStringList{"CAT", "DOG", "HORSE"};
        // Any lists other than those of mode 1 would be wrong here, yet the game keeps the 2 as
        // its mode, as the check on currentGameMode shows.
        QTest::newRow("stored 2 is definitions")
            << 2 << QStringList{"purrs", "barks", "neighs & gallops"} << QStringList{"CAT", "DOG", "HORSE"};
    }
    void generateFillsListsByMode()
    {
        QFETCH(int, mode);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, twin);
        TestEnv env;
        frmMain& w = startWindow();
        QListWidget* const lstWords = control<QListWidget>(w, "lstWords");
        // Set after the start and straight before Generate, which builds both lists by it.
        gWordMode = mode;
        w.Generate(table(kAnimals), 12, 9, false);
        QStringList a, b;
        for (int i = 0; i < lstWords->count(); ++i) {
            a << lstWords->item(i)->text();
            b << control<QListWidget>(w, "lstDefinitions")->item(i)->text();
        }
        QCOMPARE(a, shown);
        QCOMPARE(b, twin);
        // The flag marks the time in which the program itself sets ticks. It must be down again,
        // or later ticks by the player could not be told from the program's.
        QVERIFY(!frmMainProbe::LoadingLists(w));
        QCOMPARE(w.frameMode(), 3);
        QCOMPARE(w.currentGameWidth(), 12);
        QCOMPARE(w.currentGameHeight(), 9);
        QCOMPARE(w.currentGameMode(), mode);
        QCOMPARE(w.session().printTable(), table(kAnimals)); // all three fit in 12 x 9
        // The widest entry and seven blanks, in the list's font.
        const QFontMetrics fm(lstWords->font());
        // Measured again here with the list's own font rather than written as a number, so the
        // check holds whatever font is in use.
        int widest = 0;
        for (const QString& s : shown)
            widest = qMax(widest, fm.horizontalAdvance(s + QString(7, u' ')));
        QCOMPARE(w.wordListExtent(), widest);
        QVERIFY(lstWords->item(0)->sizeHint().width() >= widest);
        // Nothing counted as a player's tick while the lists were filled.
        QVERIFY(env.prompts.asked.size() <= 1);
    }

    void emptyWordTableHasNothingToFind()
    {
        // New game refuses an empty category; a table without words still gives
        // a grid, but no clock that runs for ever.
        TestEnv env;
        frmMain& w = startWindow();
        // An empty list still makes a table with its unused row 0, so Generate gets a valid table
        // with no words in it.
        startGame(w, table({}));
        QCOMPARE(control<QListWidget>(w, "lstWords")->count(), 0);
        // No entry is unticked, but an empty list must not count as a finished game; otherwise the
        // game would be won as soon as it began.
        QVERIFY(!w.AllWordsTicked());
        QCOMPARE(w.frameMode(), 3);
        QVERIFY(!control<QTimer>(w, "Timer1")->isActive());
        QVERIFY(!control<QAction>(w, "mnuGamePause")->isEnabled());
        QVERIFY(w.session().nothingToFind());
    }

    // No word fits: the player is told, the clock never starts, and no tick
    // can end the game or file a time.
    void nothingFitsIsToldAndNeverRuns()
    {
        TestEnv env;
        frmMain& w = startWindow();
        QListWidget* const lstWords = control<QListWidget>(w, "lstWords");
        QLabel* const lblNotFitted = control<QLabel>(w, "lblNotFitted");
        // Attached before the game starts, so an end signalled during the filling of the lists
        // would be counted too.
        QSignalSpy ended(&w.session(), &GameSession::gameEnded);
        env.prompts.clear();
        startGame(w, table(kAnimals), 1, 1);
        QCOMPARE(env.prompts.texts(),
                 QStringList{
                     "None of the words fit in a grid of this size (1 × 1).\nPlease choose a larger grid."});
        QCOMPARE(env.prompts.asked.at(0).title, QStringLiteral("Kelmora"));
        QVERIFY(!control<QTimer>(w, "Timer1")->isActive());
        QVERIFY(!control<QAction>(w, "mnuGamePause")->isEnabled());
        // Time passes and the timer's handler is called by hand, yet the label stays at 0 because
        // the clock was never started.
        env.clock.advance(30);
        w.Timer1_Timer();
        QCOMPARE(control<QLabel>(w, "lblTime")->text(), QStringLiteral("0"));
        env.prompts.clear();
        // Words without a place are ticked from the start. Taking a tick away calls the change
        // handler within setCheckState, which puts it back before the call returns, so the state
        // can be checked on the next line.
        for (int i = 0; i < lstWords->count(); ++i) {
            QCOMPARE(lstWords->item(i)->checkState(), Qt::Checked);
            lstWords->setCurrentRow(i);
            lstWords->item(i)->setCheckState(Qt::Unchecked); // the player clicks it
            QCOMPARE(lstWords->item(i)->checkState(), Qt::Checked);
        }
        QCOMPARE(ended.count(), 0);
        QVERIFY(env.prompts.asked.isEmpty());
        // Every entry is ticked here, which in a normal game means it is won, so this guards the
        // times against a game that could not be played.
        QVERIFY(!w.session().fastestTime());
        QVERIFY(lblNotFitted->isVisibleTo(&w));
        QCOMPARE(lblNotFitted->text(), QStringLiteral("3 of 3 words did not fit in 1 × 1"));
    }

    // Some words do not fit: a line under the list says how many, without a dialog.
    void wordsThatDidNotFitAreCountedUnderTheList_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<QString>("note");
        // In a 5 × 5 grid the words of 12 and 10 letters are longer than any line, while CAT and
        // DOG fit. At 15 × 15 all four have room and the note stays empty.
        QTest::newRow("two of four do not fit") << 5 << QStringLiteral("2 of 4 words did not fit in 5 × 5");
        QTest::newRow("all fit") << 15 << QString();
    }
    void wordsThatDidNotFitAreCountedUnderTheList()
    {
        QFETCH(int, size);
        QFETCH(QString, note);
        TestEnv env;
        frmMain& w = startWindow();
        QListWidget* const lstWords = control<QListWidget>(w, "lstWords");
        QLabel* const lblNotFitted = control<QLabel>(w, "lblNotFitted");
        QPlainTextEdit* const txtDefinition = control<QPlainTextEdit>(w, "txtDefinition");
        // Taken before any game, as the measure of the list's full room. It is compared again once
        // the note has gone.
        const QRect fullList = lstWords->geometry();
        env.prompts.clear();
        startGame(w,
                  table({{QStringLiteral("HIPPOPOTAMUS"), QString()},
                         {QStringLiteral("CAT"), QString()},
                         {QStringLiteral("CROCODILES"), QString()},
                         {QStringLiteral("DOG"), QString()}}),
                  size, size);
        QVERIFY(env.prompts.asked.isEmpty());
        QVERIFY(control<QTimer>(w, "Timer1")->isActive());
        QCOMPARE(lblNotFitted->isVisibleTo(&w), !note.isEmpty());
        QCOMPARE(lblNotFitted->text(), note);
        QVERIFY(!lblNotFitted->accessibleName().isEmpty());
        if (note.isEmpty()) {
            QCOMPARE(lstWords->geometry(), fullList);
            // Without a note the list must not have moved, and there is nothing more to check in
            // this row.
            return;
        }
        QCOMPARE(w.session().notPlacedCount(), 2);
        // Under the list, above the definition box, inside the list's old room.
        QVERIFY(lstWords->geometry().bottom() < lblNotFitted->geometry().top());
        QVERIFY(lblNotFitted->geometry().bottom() <= txtDefinition->geometry().top());
        // The note takes its room from the bottom of the list: the list's top and the definition
        // box stay where they were.
        QCOMPARE(lstWords->y(), fullList.y());
        QCOMPARE(txtDefinition->y(), fullList.bottom() + 1);
        // A game where everything fits hides it again, and the list has its room back.
        startGame(w, table(kAnimals), 15, 15);
        QVERIFY(!lblNotFitted->isVisibleTo(&w));
        QCOMPARE(lstWords->geometry(), fullList);
    }

    void refusedTickIsRemovedWithItsMessage()
    {
        TestEnv env;
        frmMain& w = startWindow();
        QListWidget* const lstWords = control<QListWidget>(w, "lstWords");
        startGame(w, table(kAnimals));
        // Whatever the generator placed: without a selection no tick is accepted.
        int open = -1;
        for (int i = 0; i < lstWords->count() && open < 0; ++i)
            if (lstWords->item(i)->checkState() == Qt::Unchecked)
                open = i;
        if (open < 0)
            QSKIP("the generator placed no word yet");
        env.prompts.clear();
        lstWords->setCurrentRow(open);
        // The handler runs inside this call: it finds no matching selection in the grid, tells the
        // player and removes the tick, all before the next line.
        lstWords->item(open)->setCheckState(Qt::Checked);
        QCOMPARE(env.prompts.texts(), QStringList{"Sorry that word is not found."});
        QCOMPARE(env.prompts.asked[0].title, QStringLiteral("Kelmora"));
        QVERIFY(env.prompts.asked[0].icon == Prompts::Icon::Warning);
        QCOMPARE(lstWords->item(open)->checkState(), Qt::Unchecked);
        // Removing the tick in code raises the same change signal as a click by the player. The
        // flag covers that moment only and must be down again, so the next click is treated as the
        // player's.
        QVERIFY(!frmMainProbe::UntickingInCode(w));
        QVERIFY(!w.session().ended());
    }

    void unplacedWordStaysTicked()
    {
        TestEnv env;
        frmMain& w = startWindow();
        QListWidget* const lstWords = control<QListWidget>(w, "lstWords");
        // Longer than the grid both ways: it cannot be hidden and is ticked from the start.
        startGame(w, table({{QStringLiteral("ABCDEFGHIJKL"), QString()}, {QStringLiteral("CAT"), QString()}}),
                  5, 5);
        QCOMPARE(lstWords->item(0)->checkState(), Qt::Checked);
        env.prompts.clear();
        lstWords->setCurrentRow(0);
        lstWords->item(0)->setCheckState(Qt::Unchecked); // the player clicks it
        QCOMPARE(lstWords->item(0)->checkState(), Qt::Checked);
        // The tick comes back silently: the player did nothing wrong that would need a message.
        QVERIFY(env.prompts.asked.isEmpty());
    }

    void blankWordIsTickedFromTheStart()
    {
        // A stored word of no characters has no cells to find: ticked like a word
        // that did not fit, so the other words still end the game.
        TestEnv env;
        frmMain& w = startWindow();
        QListWidget* const lstWords = control<QListWidget>(w, "lstWords");
        startGame(w,
                  table({{QString(), QStringLiteral("nothing")},
                         {QStringLiteral("CAT"), QStringLiteral("a pet")}}));
        QCOMPARE(lstWords->item(0)->checkState(), Qt::Checked);
        // The placements count from 0 in the order of the list, while the rows of the word table
        // count from 1: placement 0 belongs to table row 1.
        QVERIFY(!w.lastPuzzle().placements.at(0).placed);
        QVERIFY(w.lastPuzzle().placements.at(1).placed);
        QCOMPARE(lstWords->item(1)->checkState(), Qt::Unchecked);
        // CAT is still open, so the tick given to the blank word must not end the game on its own.
        QVERIFY(!w.AllWordsTicked());
    }

    void customWithoutCategoryOnlyRemembersTheSize()
    {
        TestEnv env;
        frmMain& w = startWindow();
        QAction* const mnuFileCustom = control<QAction>(w, "mnuFileCustom");
        int asked = 0;
        // Stands in for the size dialog. It is handed the present size, 20 × 20 at this point,
        // stores the new one in the globals itself and returns true for an accepted choice.
        w.setGridSizeChooser([&](qint32 x, qint32 y) {
            ++asked;
            // A failing QCOMPARE leaves its function with a plain return, which does not compile
            // in a lambda that returns bool. The inner lambda returns nothing, so the checks can
            // stand there.
            [&] {
                QCOMPARE(x, 20);
                QCOMPARE(y, 20);
            }();
            gDefaultX = 30;
            gDefaultY = 12;
            return true;
        });
        QVERIFY(mnuFileCustom->isEnabled());
        env.prompts.clear();
        mnuFileCustom->trigger();
        QCOMPARE(asked, 1);
        QCOMPARE(gDefaultX, 30);
        QCOMPARE(gDefaultY, 12);
        QVERIFY(env.prompts.asked.isEmpty());
        QCOMPARE(w.frameMode(), 2);
        // "none" comes back only because the key was never written: without a game the size is
        // kept in memory and not in the settings.
        QCOMPARE(SettingsStore::Get(QStringLiteral("Properties"), QStringLiteral("XValue"),
                                    QStringLiteral("none")),
                 QStringLiteral("none"));
    }

    void directionsNoneAllowedIsToldOnce()
    {
        TestEnv env;
        // All eight are switched off before the window starts, so the game has no direction left
        // in which to place a word.
        for (const char* k : {"Left", "Right", "Up", "Down", "LeftUp", "LeftDown", "RightUp", "RightDown"})
            SettingsStore::Save(QStringLiteral("Directions"), QString::fromLatin1(k), QStringLiteral("0"));
        frmMain& w = startWindow();
        QListWidget* const lstWords = control<QListWidget>(w, "lstWords");
        env.prompts.clear();
        startGame(w, table(kAnimals));
        // Three words fail for the same reason, but the player is told once for the game and not
        // once for each word.
        QCOMPARE(env.prompts.asked.size(), 1);
        QVERIFY(env.prompts.asked[0].text.startsWith(QStringLiteral("No direction is allowed")));
        for (int i = 0; i < lstWords->count(); ++i)
            QCOMPARE(lstWords->item(i)->checkState(), Qt::Checked);
        QVERIFY(!frmMainProbe::LoadingLists(w));
    }

    // A settings file that refuses the zoom is told with the standard question,
    // once however often the zoom changes; play goes on.
    void zoomThatCannotBeKeptIsToldOnce()
    {
        TestEnv env;
        frmMain& w = startWindow();
        env.prompts.clear();
        // A folder where the file should be: every write of the store fails.
        const QString store = settingsFileForTests();
        // The file has to go first, since a folder cannot be created under a name that a file
        // already uses.
        QFile::remove(store);
        QVERIFY(QDir().mkpath(store));
        QAction* const zoomIn = control<QAction>(w, "mnuViewZoomIn");
        QAction* const zoomOut = control<QAction>(w, "mnuViewZoomOut");
        // Three changes of the zoom, in both directions, make three failed writes.
        for (QAction* a : {zoomIn, zoomIn, zoomOut})
            a->trigger();
        // Cleared away before the checks: a failing check leaves the test at once, and the folder
        // would stay behind in place of the settings file.
        QDir(store).removeRecursively();
        QCOMPARE(env.prompts.texts(), QStringList{QStringLiteral("There was an error! Continue anyway?")});
        QCOMPARE(env.quitRequests, 0);
        // Each failed write is logged, also the two the player is not asked about, so the log
        // tells the whole story while play is interrupted once.
        QCOMPARE(env.errorLog().count(QStringLiteral(",frmMain.zoomChanged()")), 3);
        QVERIFY(env.errorLog().contains(QStringLiteral("The settings could not be written")));
    }

    void exitClosesTheWindow()
    {
        TestEnv env;
        frmMain& w = startWindow();
        startGame(w, table(kAnimals));
        // A new game has changed since it was last saved: No lets it go.
        env.prompts.clear();
        // The answer must wait in the queue before the command runs, as the question is asked
        // while the window closes.
        env.prompts.queueAnswer(Prompts::Answer::No);
        control<QAction>(w, "mnuFileExit")->trigger();
        QCOMPARE(env.prompts.texts(), QStringList{QStringLiteral("Save the game in progress?")});
        QVERIFY(!w.isVisible());
        QVERIFY(!control<QTimer>(w, "Timer1")->isActive());
        // Closing the window also lets go of the game's grid, so nothing may use gGrid after this.
        QCOMPARE(gGrid, nullptr);
    }

    // Last: it ends the event loops as the program's end does.
    void aSignalClosesWithoutAQuestion()
    {
        TestEnv env;
        frmMain& w = startWindow();
        startGame(w, table(kAnimals));
        // Makes sure that closing would normally ask about saving. Without this the empty list of
        // questions below would prove nothing.
        QVERIFY(w.session().changedSinceSave());
        env.prompts.clear();
        // Must exist before the signal is raised: by default SIGTERM ends the process, and the
        // test run with it. It stays in place until the test returns.
        const QuitSignals onSignal(QuitWithoutQuestions);
        ::raise(SIGTERM);
        // Runs the event loop until the window has gone or the time limit is reached, because the
        // closing need not have happened by the time raise() returns.
        QTRY_VERIFY(!w.isVisible());
        QVERIFY2(env.prompts.asked.isEmpty(), qPrintable(env.prompts.texts().join(u'|')));
        QVERIFY(!control<QTimer>(w, "Timer1")->isActive());
        QCOMPARE(gGrid, nullptr);
    }

private:
    // Held by pointer so that init() can make it anew and cleanup() can end its timer at a chosen
    // moment.
    std::unique_ptr<ModalCloser> m_closer;
};

// Provides main() with the application object that the widgets need. The moc file is included
// below because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(tst_frmMain)
#include "tst_frmMain.moc"
