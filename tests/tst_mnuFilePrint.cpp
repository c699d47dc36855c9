// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's Print command: its checks, what it hands to the print
// options, and its log-only failure handling.
#include "app/frmMain.h"
#include "app/modGlobals.h"
#include "app/modMain.h"
#include "platform/AppError.h"
#include "print/frmPrintOptions.h"
#include "print/rptSearch.h"
#include "support/PrintFixtures.h"
#include "support/TestEnv.h"
#include "support/frmMainProbe.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using PrintFixtures::PreviewRecorder;

namespace {

// Three words with their definitions, paired by position, so HORSE goes with "neighs & gallops".
// The static table is built on the first call and lives until the program ends, so the returned
// reference stays valid. The ampersand shows whether the text reaches the print unchanged.
const WordTable& animals()
{
    static const WordTable t = PrintFixtures::words(
        {QStringLiteral("CAT"), QStringLiteral("DOG"), QStringLiteral("HORSE")},
        {QStringLiteral("purrs"), QStringLiteral("barks"), QStringLiteral("neighs & gallops")});
    return t;
}

// Brings the application to the state the Print command expects: a category chosen, a puzzle of x
// columns by y rows on screen and the clock started. The label gets its text directly, and
// widthLimit expects that same text back as the heading.
frmMain& startGame(qint32 x, qint32 y)
{
    Main({false, false, false});
    frmMain& w = MainForm();
    w.session().setCategory(7, false);
    control<QLabel>(w, "lblCategory")->setText(QStringLiteral("Animals"));
    w.Generate(animals(), x, y, false);
    w.startClock(0);
    return w;
}

// Clicks "Preview..." as soon as the print options open.
void clickPreviewWhenShown()
{
    // The timer has to be queued before the action is triggered, because the click must come while
    // trigger() is still busy with the open dialog. When Print refuses, the form stays hidden, and
    // the isVisible() check keeps a late timer from clicking Preview on it.
    QTimer::singleShot(0, &PrintOptionsForm(), [] {
        frmPrintOptions& f = PrintOptionsForm();
        if (f.isVisible())
            f.cmdPreview->click();
    });
}

} // namespace

class tst_mnuFilePrint : public QObject {
    Q_OBJECT
private slots:
    // QtTest calls this after each test function and each data row, also when a failed check
    // returned early, so the next Main starts after a ShutDown.
    void cleanup() { ShutDown(); }

    void noCategoryIsRefused()
    {
        TestEnv env;
        PreviewRecorder preview;
        Main({false, false, false});
        frmMain& w = MainForm();
        QAction* const mnuFilePrint = control<QAction>(w, "mnuFilePrint");
        // The action is enabled even without a category, so the refusal has to come from the
        // command itself.
        QVERIFY(mnuFilePrint->isEnabled());
        // Drops anything asked during startup, so that the count below covers the Print command
        // alone.
        env.prompts.clear();
        mnuFilePrint->trigger();
        QCOMPARE(env.prompts.asked.size(), 1);
        QCOMPARE(env.prompts.asked.at(0).text, QStringLiteral("Please select a category first!"));
        QCOMPARE(env.prompts.asked.at(0).title, QStringLiteral("Print Grid"));
        QCOMPARE(env.prompts.asked.at(0).icon, Prompts::Icon::Warning);
        QCOMPARE(preview.calls, 0);
        QVERIFY(!PrintOptionsForm().isVisible());
    }

    void widthLimit_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("prints");
        // The two rows sit on either side of the limit: 21 is the last width that prints and 22
        // the first that is refused.
        QTest::newRow("21 columns print") << 21 << true;
        QTest::newRow("22 columns do not") << 22 << false;
    }
    void widthLimit()
    {
        QFETCH(int, width);
        QFETCH(bool, prints);
        TestEnv env;
        PreviewRecorder preview;
        frmMain& w = startGame(width, 4);
        env.prompts.clear();
        clickPreviewWhenShown();
        control<QAction>(w, "mnuFilePrint")->trigger();
        if (!prints) {
            QCOMPARE(
                env.prompts.texts(),
                QStringList{QStringLiteral("The maximum is 21 columns wide. Please change the grid size.")});
            QCOMPARE(env.prompts.asked.at(0).title, QStringLiteral("Print Grid"));
            QCOMPARE(env.prompts.asked.at(0).icon, Prompts::Icon::Warning);
            QCOMPARE(preview.calls, 0);
            return;
        }
        QCOMPARE(env.prompts.asked.size(), 0);
        QCOMPARE(preview.calls, 1);
        QCOMPARE(preview.heading, QStringLiteral("Animals"));
        // One column for the word and one per grid column: 21 letters across give 22 columns.
        QCOMPARE(preview.data.Columns.size(), width + 1);
        QCOMPARE(preview.data.RowCount(), 4);
        QCOMPARE(preview.data.Field(0, QStringLiteral("Word")), QStringLiteral("1. CAT"));
        // Four grid rows against three words: the fourth line has letters but an empty word field.
        QCOMPARE(preview.data.Field(3, QStringLiteral("Word")), QString());
        // The letters are the grid's, row by row.
        const GridDataPtr grid = w.grid()->GetGridValues();
        // Cells are numbered from 1 along the rows, so with 21 columns the second row (i = 1)
        // starts at cell 1 * 21 + 1 = 22.
        for (int i = 0; i < 4; ++i)
            for (int j = 1; j <= width; ++j)
                QCOMPARE(preview.data.Field(i, QStringLiteral("Column%1").arg(j)),
                         grid->Cells().Item(i * width + j).Caption);
        QVERIFY(w.isRunning()); // the clock keeps running
    }

    // Words that did not fit are not on paper: the list is the placed words,
    // numbered without gaps, and the answer key marks only them.
    void printsOnlyThePlacedWords()
    {
        TestEnv env;
        PreviewRecorder preview;
        Main({false, false, false});
        frmMain& w = MainForm();
        w.session().setCategory(7, false);
        control<QLabel>(w, "lblCategory")->setText(QStringLiteral("Animals"));
        // HIPPOPOTAMUS has 12 letters and CROCODILES 10, so neither can fit in a 6 by 6 grid. They
        // stand first and third, so that dropping them leaves gaps that the numbering must close.
        w.Generate(PrintFixtures::words({QStringLiteral("HIPPOPOTAMUS"), QStringLiteral("CAT"),
                                         QStringLiteral("CROCODILES"), QStringLiteral("DOG")},
                                        {QStringLiteral("river horse"), QStringLiteral("purrs"),
                                         QStringLiteral("snaps"), QStringLiteral("barks")}),
                   6, 6, false);
        // Confirms the premise first; the numbers expected below hold only for this pattern of
        // placed words.
        QVERIFY(!w.lastPuzzle().placements[0].placed && w.lastPuzzle().placements[1].placed);
        QVERIFY(!w.lastPuzzle().placements[2].placed && w.lastPuzzle().placements[3].placed);
        // The box is ticked on the shared form before it opens. The guard unticks it on every way
        // out of the function, also after a failed check, and it needs a name because a temporary
        // would run at once.
        PrintOptionsForm().chkAnswerKey->setChecked(true);
        const auto unticked = qScopeGuard([] { PrintOptionsForm().chkAnswerKey->setChecked(false); });
        clickPreviewWhenShown();
        control<QAction>(w, "mnuFilePrint")->trigger();
        QCOMPARE(preview.calls, 1);
        QCOMPARE(preview.data.Field(0, QStringLiteral("Word")), QStringLiteral("1. CAT"));
        QCOMPARE(preview.data.Field(1, QStringLiteral("Word")), QStringLiteral("2. DOG"));
        for (int i = 2; i < preview.data.RowCount(); ++i)
            QCOMPARE(preview.data.Field(i, QStringLiteral("Word")), QString());
        QVERIFY(preview.key);
        QCOMPARE(preview.key->Field(0, QStringLiteral("Word")), QStringLiteral("1. CAT"));
        QCOMPARE(preview.key->Field(1, QStringLiteral("Word")), QStringLiteral("2. DOG"));
        int keyLetters = 0;
        for (int i = 0; i < preview.key->RowCount(); ++i)
            for (int j = 1; j <= 6; ++j)
                keyLetters += preview.key->Field(i, QStringLiteral("Column%1").arg(j)).isEmpty() ? 0 : 1;
        // The words have no letter in common, so they cannot share a cell: 3 + 3 = 6.
        QCOMPARE(keyLetters, 6); // CAT and DOG, nothing else
    }

    // The defaults can change mid-game (Properties); the print follows the
    // grid on screen, for the layout and for the 21-column check.
    void usesTheGamesOwnWidth_data()
    {
        QTest::addColumn<int>("gameWidth");
        QTest::addColumn<int>("newDefault");
        // Each row gives a different answer if the default were used instead of the game: 30 would
        // refuse a printable grid, 4 would lay out five columns instead of eleven, and 10 would
        // let a 25-column grid through.
        QTest::newRow("default raised past 21") << 10 << 30;
        QTest::newRow("default lowered") << 10 << 4;
        QTest::newRow("wide game, narrow default") << 25 << 10;
    }
    void usesTheGamesOwnWidth()
    {
        QFETCH(int, gameWidth);
        QFETCH(int, newDefault);
        TestEnv env;
        PreviewRecorder preview;
        frmMain& w = startGame(gameWidth, 6);
        // Changed after the puzzle was generated, so the grid on screen keeps its old width.
        gDefaultX = newDefault;
        env.prompts.clear();
        clickPreviewWhenShown();
        control<QAction>(w, "mnuFilePrint")->trigger();
        if (gameWidth > 21) {
            QCOMPARE(
                env.prompts.texts(),
                QStringList{QStringLiteral("The maximum is 21 columns wide. Please change the grid size.")});
            QCOMPARE(preview.calls, 0);
            return;
        }
        QCOMPARE(preview.calls, 1);
        QCOMPARE(preview.data.Columns.size(), gameWidth + 1);
        QCOMPARE(preview.data.RowCount(), 6);
        const GridDataPtr grid = w.grid()->GetGridValues();
        // The last cell of the grid: for a width of 10, row index 5 and column 10 give 5 * 10 + 10
        // = 60, which is 6 * 10.
        QCOMPARE(preview.data.Field(5, QStringLiteral("Column%1").arg(gameWidth)),
                 grid->Cells().Item(6 * gameWidth).Caption);
    }

    void definitionsChoiceAndCancel()
    {
        TestEnv env;
        PreviewRecorder preview;
        frmMain& w = startGame(8, 8);
        QAction* const mnuFilePrint = control<QAction>(w, "mnuFilePrint");
        // The helper only clicks Preview, so this test queues its own step: the definitions are
        // chosen first, then the dialog is closed with Preview.
        QTimer::singleShot(0, &PrintOptionsForm(), [] {
            PrintOptionsForm().optPrintWords[1]->setChecked(true);
            PrintOptionsForm().cmdPreview->click();
        });
        mnuFilePrint->trigger();
        QCOMPARE(preview.calls, 1);
        QCOMPARE(preview.data.Field(2, QStringLiteral("Word")), QStringLiteral("3. neighs & gallops"));
        QTimer::singleShot(0, &PrintOptionsForm(), [] { PrintOptionsForm().cmdCancel->click(); });
        mnuFilePrint->trigger();
        // Still one: the count comes from the first print, and the cancelled dialog added nothing.
        QCOMPARE(preview.calls, 1);
    }

    // The key shows the cells the grid view's own "Find all" would mark,
    // in a definitions game too: the letters come from the words.
    void answerKeyMarksWhatTheGridFinds()
    {
        TestEnv env;
        PreviewRecorder preview;
        frmMain& w = startGame(9, 7);
        QAction* const mnuFilePrint = control<QAction>(w, "mnuFilePrint");
        QTimer::singleShot(0, &PrintOptionsForm(), [] {
            PrintOptionsForm().optPrintWords[1]->setChecked(true);
            PrintOptionsForm().chkAnswerKey->setChecked(true);
            PrintOptionsForm().cmdPreview->click();
        });
        mnuFilePrint->trigger();
        QCOMPARE(preview.calls, 1);
        QVERIFY(preview.key);
        QCOMPARE(preview.key->Field(0, QStringLiteral("Word")), QStringLiteral("1. purrs"));

        // Runs after the print, so the cells it marks cannot be where the key got its letters
        // from.
        QVERIFY(w.grid()->FindAll(
            {QStringLiteral("CAT"), QStringLiteral("DOG"), QStringLiteral("HORSE"), QString()}));
        // Cells are compared by address, and the set counts a cell that lies on two words once.
        QSet<const cell*> marked;
        for (const CellPtr& c : *w.grid()->LockedCells())
            marked.insert(c.get());
        QVERIFY(marked.size() >= 5); // HORSE alone covers five cells
        int shown = 0;
        for (int i = 0; i < 7; ++i)
            for (int j = 1; j <= 9; ++j) {
                const cell* c = w.grid()->GridCells()->Item(i * 9 + j);
                const QString letter = preview.key->Field(i, QStringLiteral("Column%1").arg(j));
                QCOMPARE(letter, marked.contains(c) ? c->Caption : QString());
                shown += letter.isEmpty() ? 0 : 1;
            }
        // The loop compares cell by cell; equal totals also rule out a marked cell beyond the 9 by
        // 7 area or one with an empty caption.
        QCOMPARE(shown, int(marked.size()));
        QTimer::singleShot(0, &PrintOptionsForm(), [] { PrintOptionsForm().cmdCancel->click(); });
        mnuFilePrint->trigger();
    }

    void failureIsOnlyLogged()
    {
        TestEnv env;
        frmMain& w = startGame(5, 5);
        // Makes the preview itself fail, after the options were accepted, so the error has to pass
        // through the command's own handling.
        rptSearch::setPreviewHook(
            [](const rptSearch&) { throw AppError(482, QStringLiteral("Printer error")); });
        env.prompts.clear();
        clickPreviewWhenShown();
        control<QAction>(w, "mnuFilePrint")->trigger();
        // The hook belongs to the class and not to one report, so it would outlive this test. It
        // is removed before the first check, since a failed check returns at once.
        rptSearch::setPreviewHook({});
        QCOMPARE(env.prompts.asked.size(), 0);
        const QString log = env.errorLog();
        QVERIFY2(log.contains(QStringLiteral("frmMain.mnuFilePrint()")), qPrintable(log));
        QVERIFY(log.contains(QStringLiteral("Printer error")));
        QCOMPARE(env.quitRequests, 0);
        QVERIFY(w.isRunning());
    }
};

// Creates the application object the forms need and runs the slots. The .moc include below is
// required because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(tst_mnuFilePrint)
#include "tst_mnuFilePrint.moc"
