// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/frmMain.h"
#include "app/modGlobals.h"
#include "app/modMain.h"
#include "play/DailyPuzzle.h"
#include "play/TimesChart.h"
#include "play/frmDaily.h"
#include "play/frmStatistics.h"
#include "settings/Difficulty.h"
#include "settings/Settings.h"
#include "support/TestEnv.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QTableWidget>
#include <QtTest>

namespace {
// Drives the game menu, puzzle codes, the daily result line and the statistics window against the
// shipped library. The menu tests make a TestEnv, call Main, take the form from MainForm and put
// ShutDown in a scope guard; the guard is declared after the TestEnv, so it runs before that is
// destroyed, even when a check returns early. Widgets and actions are fetched by object name
// through control, which ends the whole run with qFatal on an unknown name, so callers use the
// pointer unchecked. Grids are compared as flat strings of their cells.
template <class T>
T* control(QObject& w, const char* name)
{
    T* c = w.findChild<T*>(QString::fromLatin1(name));
    if (!c)
        qFatal("no control %s", name);
    return c;
}

QString letters(const GameSession& s, const Puzzle& p)
{
    Q_UNUSED(s);
    return QString(p.cells.data(), qsizetype(p.cells.size()));
}
}

class tst_PlayMenus : public QObject {
    Q_OBJECT
private slots:
    void difficultyMenuWritesTheLevelAndTicksIt()
    {
        TestEnv env;
        QVERIFY(env.useShippedLibrary());
        Main({false, false, false});
        frmMain& w = MainForm();
        const auto end = qScopeGuard([] { ShutDown(); });
        QMenu* menu = control<QMenu>(w, "mnuGameDifficulty");
        // A Level cast to int serves as the index below, so the menu must list its actions in the
        // order of the enum, with no separator between them: actions() would return a separator
        // too.
        const QList<QAction*> levels = menu->actions();
        QCOMPARE(levels.size(), 5);
        QVERIFY(levels[int(Difficulty::Level::Hard)]->isChecked()); // a first start's defaults
        levels[int(Difficulty::Level::Easy)]->trigger();
        QCOMPARE(gDefaultX, 10);
        QCOMPARE(Difficulty::current(), Difficulty::Level::Easy);
        QVERIFY(levels[int(Difficulty::Level::Easy)]->isChecked());
        // Properties changes one direction: the menu shows Custom.
        Settings::setDirection(Direction::Up, true);
        // Nothing opens the menu here, so the test sends the signal that Qt would send just before
        // showing it.
        emit menu->aboutToShow();
        QVERIFY(levels[int(Difficulty::Level::Custom)]->isChecked());
        QVERIFY(!levels[int(Difficulty::Level::Easy)]->isChecked());
    }

    void aCodeOpensTheSameGridAndABadOneKeepsTheGame()
    {
        TestEnv env;
        QVERIFY(env.useShippedLibrary());
        Main({false, false, false});
        frmMain& w = MainForm();
        const auto end = qScopeGuard([] { ShutDown(); });
        const QString code = EncodePuzzleCode(*DailyPuzzle::recipe(QDate(2027, 1, 2), ShippedWords::English));
        QVERIFY(w.openPuzzleCode(code));
        // A code of a shipped list names the category and leaves out the words, so resolve has to
        // put them back before BuildPuzzle can use the recipe.
        PuzzleRecipe expected = DecodePuzzleCode(code).recipe;
        DailyPuzzle::resolve(expected);
        QCOMPARE(letters(w.session(), w.lastPuzzle()), letters(w.session(), BuildPuzzle(expected)));
        QCOMPARE(w.currentPuzzleCode().value_or(QString()), code);
        const QString before = letters(w.session(), w.lastPuzzle());

        const QStringList bad = {QStringLiteral("HELLO"), code.left(code.size() - 3)};
        for (const QString& c : bad) {
            // Emptied for each bad code, so the count of one below stands for this code alone and
            // not for a sum over the loop.
            env.prompts.clear();
            QVERIFY(!w.openPuzzleCode(c));
            QCOMPARE(env.prompts.asked.size(), 1);
            QVERIFY(env.prompts.asked[0].text.contains(QStringLiteral("not a puzzle code")));
            QCOMPARE(letters(w.session(), w.lastPuzzle()), before);
        }
    }

    // With "No second copies of words" ticked the code says so, and rebuilds the repaired grid.
    void aGameFromACategoryHasACodeThatRebuildsIt_data()
    {
        QTest::addColumn<bool>("noSecondCopies");
        QTest::newRow("the fill as drawn") << false;
        QTest::newRow("no second copies") << true;
    }
    void aGameFromACategoryHasACodeThatRebuildsIt()
    {
        QFETCH(bool, noSecondCopies);
        TestEnv env;
        QVERIFY(env.useShippedLibrary());
        Settings::setNoSecondCopies(noSecondCopies);
        Main({false, false, false});
        frmMain& w = MainForm();
        const auto end = qScopeGuard([] { ShutDown(); });
        QVERIFY(!control<QAction>(w, "mnuGameCopyCode")->isEnabled());
        w.random().seed(4711);
        // The action is found by its text. Without such an entry nothing would be triggered, and
        // the check that the copy action has become enabled would fail.
        for (QAction* a : control<QMenu>(w, "mnuCategories")->actions())
            if (a->text() == QStringLiteral("Birds"))
                a->trigger();
        QVERIFY(w.session().hasGame());
        QVERIFY(control<QAction>(w, "mnuGameCopyCode")->isEnabled());
        const QString grid = letters(w.session(), w.lastPuzzle());
        const std::optional<QString> code = w.currentPuzzleCode();
        QVERIFY(code);
        DecodedCode back = DecodePuzzleCode(*code);
        QCOMPARE(back.problem, CodeProblem::None);
        QCOMPARE(back.recipe.source,
                 PuzzleRecipe::Source::Shipped); // the player's Birds are the shipped ones
        QCOMPARE(DailyPuzzle::resolve(back.recipe), DailyPuzzle::Missing::None);
        QCOMPARE(back.recipe.noSecondCopies, noSecondCopies);
        QCOMPARE(letters(w.session(), BuildPuzzle(back.recipe)), grid);
    }

    void resultLineAndEmptyWindows()
    {
        TestEnv env;
        QVERIFY(env.useShippedLibrary());
        // 151.4 seconds print as 2:31, two full minutes and 31 seconds with the fraction gone.
        // Zero hints print as words, not as a number.
        PlayHistory::DayResult r{QDate(2027, 1, 2), 151.4, 0, 18, 18};
        QCOMPARE(frmDaily::resultText(r, 4),
                 QStringLiteral("Kelmora 2027-01-02 · 18/18 · 2:31 · no hints · streak 4"));
        r.hints = 2;
        QCOMPARE(frmDaily::resultText(r, 1),
                 QStringLiteral("Kelmora 2027-01-02 · 18/18 · 2:31 · 2 hints · streak 1"));
        frmStatistics stats([] { return gConnectionString; });
        stats.reload();
        // With no games recorded the table still has one row, while the chart has no times at all.
        QCOMPARE(control<QTableWidget>(stats, "grdRows")->rowCount(), 1);
        QVERIFY(control<TimesChart>(stats, "picChart")->times().isEmpty());
        QVERIFY(env.prompts.asked.isEmpty());
    }
};

QTEST_MAIN(tst_PlayMenus)
#include "tst_PlayMenus.moc"
