// SPDX-License-Identifier: GPL-3.0-or-later
// Today's puzzle played to the end in the main window: the name for a time
// that places, then the day's window with its result line, its fastest times
// and the days in a row.
#include "app/frmMain.h"
#include "app/modGlobals.h"
#include "app/modMain.h"
#include "platform/Connection.h"
#include "play/DailyPuzzle.h"
#include "play/PlayHistory.h"
#include "play/TimesChart.h"
#include "play/frmDaily.h"
#include "scores/ScoreStore.h"
#include "scores/frmNewHigh.h"
#include "support/MainWindowPlay.h"
#include "support/TestEnv.h"
#include "support/frmMainProbe.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

namespace {

/// What the daily window showed when it was answered.
struct DailyShown {
    QString result;
    QString streak;
    QStringList times;
    // One text for each filed day; the test expects today's at the front.
    QStringList days;
    bool copyEnabled = false;
};

// Finds a control by object name and type. A missing one ends the program with its name, so
// callers can use the result without a null check.
template <class T>
T* child(QWidget& window, const char* name)
{
    T* c = window.findChild<T*>(QString::fromLatin1(name));
    if (!c)
        qFatal("no control %s", name);
    return c;
}

// Copies the texts out, so they outlast the window that owns the list.
QStringList itemsOf(const QListWidget* list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

/// Answers the modal windows as they come: the first daily window is asked
/// to play, a name window gets a name, a later daily window is read and closed.
class WindowsAnswerer : public QObject {
public:
    WindowsAnswerer()
    {
        // A modal window holds up the code that opened it, so the test cannot answer it from its
        // own next line. The timer still fires inside the window's event loop and does the
        // answering from there.
        connect(&m_timer, &QTimer::timeout, this, [this] {
            QWidget* w = QApplication::activeModalWidget();
            // The timer may tick several times while one window is open; remembering the last
            // window keeps it from being answered twice.
            if (!w || w == m_last)
                return;
            m_last = w;
            // Each window is noted, also one of an unexpected kind, so an extra window shows up
            // when the test compares the order.
            order << QString::fromLatin1(w->metaObject()->className());
            if (auto* high = qobject_cast<frmNewHigh*>(w)) {
                high->txtName->setText(QStringLiteral("Tester"));
                high->cmdOK->click();
            } else if (auto* daily = qobject_cast<frmDaily*>(w)) {
                // Tells the first daily window from the later one. shown stays empty here, and the
                // test waits for it to be filled.
                if (!played) {
                    played = true;
                    child<QPushButton>(*daily, "cmdPlay")->click();
                    return;
                }
                // Read before the close below, while the window's controls still hold the finished
                // day's texts.
                shown = {child<QLabel>(*daily, "lblResult")->text(),
                         child<QLabel>(*daily, "lblStreak")->text(),
                         itemsOf(child<QListWidget>(*daily, "lstTimes")),
                         itemsOf(child<QListWidget>(*daily, "lstDays")),
                         child<QPushButton>(*daily, "cmdCopyResult")->isEnabled()};
                daily->close();
            } else {
                // An unexpected window is closed so that the run does not hang on it.
                w->close();
            }
        });
        m_timer.start(5);
    }
    QStringList order;
    bool played = false;
    std::optional<DailyShown> shown;

private:
    QTimer m_timer;
    // A QPointer turns null when its window is deleted, so a later window that happens to get the
    // same address is still seen as new.
    QPointer<QWidget> m_last;
};

// Files a finished puzzle straight into the history, started at 08:00 on that day. The id from
// recordStart ties the finish to its start.
void fileFinishedDay(Connection& cn, const QDate& day, double seconds)
{
    const qint64 id =
        PlayHistory::recordStart(cn, {QStringLiteral("Birds"), 15, 15, 0, day, QDateTime(day, QTime(8, 0))});
    PlayHistory::recordFinish(cn, id, seconds, 0, 20, 20);
}

} // namespace

// Plays the same puzzle along two paths: once without a hint on an empty score table, once with a
// hint against a full one. Past days are filed first, the game is then driven through menu, grid
// and list, and the outcome is checked both in the window and in the database.
class tst_DailyGame : public QObject {
    Q_OBJECT
private slots:
    void finishingTodaysPuzzle_data()
    {
        QTest::addColumn<int>("hints");
        QTest::addColumn<bool>("fasterTimesStand");
        QTest::addColumn<QString>("timeText");
        // 151 s is 2 minutes and 31 seconds, the time the test's clock is moved on by.
        QTest::newRow("a time that places") << 0 << false << QStringLiteral("2:31");
        // 151 s and a hint's 50 s: five faster times of the day keep it out.
        QTest::newRow("too slow, with a hint") << 1 << true << QStringLiteral("3:21");
    }

    void finishingTodaysPuzzle()
    {
        QFETCH(int, hints);
        QFETCH(bool, fasterTimesStand);
        QFETCH(QString, timeText);
        TestEnv env;
        QVERIFY(env.useShippedLibrary());
        Main({false, false, false});
        frmMain& w = MainForm();
        // Shuts the program down even when a check returns early. It is declared after env, so it
        // runs while the environment still exists.
        const auto end = qScopeGuard([] { ShutDown(); });

        // Read once, so that the recipe, the score key and the expected texts here share one date.
        const QDate today = QDate::currentDate();
        const std::optional<PuzzleRecipe> recipe =
            DailyPuzzle::recipe(today, ShippedWords::libraryFor(QLocale()));
        QVERIFY(recipe);
        const ScoreKey dayKey{DailyPuzzle::scoreCategory(today), recipe->width, recipe->height, 0};
        {
            // Yesterday and the day before were finished; three days ago was
            // missed, so the older day is not part of the run.
            Connection cn;
            cn.Open(gConnectionString);
            fileFinishedDay(cn, today.addDays(-1), 200);
            fileFinishedDay(cn, today.addDays(-2), 300);
            fileFinishedDay(cn, today.addDays(-4), 400);
            if (fasterTimesStand) {
                // Fills each place of today's table, beginning at 60 s and one second more per
                // place, so that the time of the second row finds no room.
                ScoreTable table = ScoreStore::Read(cn, dayKey);
                for (int i = 0; i < ScoreTable::kPlaces; ++i)
                    QVERIFY(ScoreStore::Enter(cn, dayKey, table,
                                              {QStringLiteral("Quick %1").arg(i), QString(), 60.0 + i})
                            > 0);
            }
            cn.Close();
        }

        // Has to exist before the menu is triggered: that opens a modal window, which would
        // otherwise wait for an answer that never comes.
        WindowsAnswerer windows;
        control<QAction>(w, "mnuGameDaily")->trigger();
        QTRY_VERIFY(w.session().hasGame() && !w.session().ended());
        // Compared as strings, so that a difference prints both grids. The same recipe must build
        // the same letters each time.
        QCOMPARE(QString(w.lastPuzzle().cells.data(), qsizetype(w.lastPuzzle().cells.size())),
                 QString(BuildPuzzle(*recipe).cells.data(), qsizetype(BuildPuzzle(*recipe).cells.size())));
        QCOMPARE(control<QLabel>(w, "lblCategory")->text(),
                 QStringLiteral("Today: %1").arg(recipe->category));

        // Moves the test's clock, so 151 seconds pass without waiting.
        env.clock.advance(151);
        // Keeps only words that found a place in the grid, as the others cannot be dragged over.
        QList<int> open;
        for (int i : openEntries(w))
            if (w.lastPuzzle().placements.at(size_t(i)).placed)
                open << i;
        QVERIFY(open.size() > 1);
        if (hints > 0) {
            // The answer is queued first, because the menu action asks for the word as soon as it
            // is triggered.
            env.prompts.queueInput(w.wordOfEntry(open.first()));
            control<QAction>(w, "mnuHelpFindWord")->trigger();
        }
        QListWidget* lstWords = control<QListWidget>(w, "lstWords");
        // Each word is dragged in the grid, then its entry is picked and confirmed with the space
        // bar. Once the last word is done the game must be over.
        for (int i : open) {
            dragPlacedWord(w, w.lastPuzzle().placements.at(size_t(i)), i);
            pickEntry(w, i);
            QTest::keyClick(lstWords, Qt::Key_Space);
        }
        QVERIFY(w.session().ended());
        // The closing windows are answered by the timer, so the result can arrive a little later
        // than the end of the game.
        QTRY_VERIFY(windows.shown.has_value());

        // The name is asked only for a time that places, before the day's window.
        const QStringList expectedOrder = fasterTimesStand
            ? QStringList{QStringLiteral("frmDaily"), QStringLiteral("frmDaily")}
            : QStringList{QStringLiteral("frmDaily"), QStringLiteral("frmNewHigh"),
                          QStringLiteral("frmDaily")};
        QCOMPARE(windows.order, expectedOrder);

        // Every placed word was found, so this one number stands on both sides of the slash, as in
        // 18/18.
        const int placed = int(open.size());
        const QString hintText = hints == 0 ? QStringLiteral("no hints") : QStringLiteral("1 hint");
        const QString line = QStringLiteral("Kelmora %1 · %2/%2 · %3 · %4 · streak 3")
                                 .arg(today.toString(Qt::ISODate))
                                 .arg(placed)
                                 .arg(timeText, hintText);
        QCOMPARE(windows.shown->result, line);
        QVERIFY(windows.shown->copyEnabled);
        // Today, yesterday and the day before make 3; the missed day stops the count ahead of the
        // oldest one.
        QCOMPARE(windows.shown->streak, QStringLiteral("Days in a row: 3"));
        // The three days filed beforehand and today.
        QCOMPARE(windows.shown->days.size(), 4);
        QVERIFY2(windows.shown->days.first().contains(timeText), qPrintable(windows.shown->days.first()));

        // In the slow row the table must be unchanged, with the player's time absent; in the other
        // the new name stands alone in first place.
        QStringList times;
        if (fasterTimesStand)
            for (int i = 0; i < ScoreTable::kPlaces; ++i)
                times << QStringLiteral("%1.  %2  Quick %3").arg(i + 1).arg(clockText(60.0 + i)).arg(i);
        else
            times << QStringLiteral("1.  %1  Tester").arg(timeText);
        QCOMPARE(windows.shown->times, times);

        // What was filed: the day's result and its place among the days.
        Connection cn;
        // A fresh connection checks what was stored, independently of what the window showed.
        cn.Open(gConnectionString);
        const std::optional<PlayHistory::DayResult> result = PlayHistory::dayResult(cn, today);
        QVERIFY(result);
        QCOMPARE(result->hints, hints);
        QCOMPARE(result->found, placed);
        QCOMPARE(result->placed, placed);
        // Compared as clock text, the form in which the player sees it.
        QCOMPARE(clockText(result->time), timeText);
        const QList<PlayHistory::DayResult> days = PlayHistory::days(cn);
        QCOMPARE(days.size(), 4);
        QCOMPARE(days.first().day, today);
        QList<QDate> finished;
        for (const PlayHistory::DayResult& d : days)
            finished << d.day;
        QCOMPARE(DailyPuzzle::streak(finished, today), 3);
        cn.Close();
        QVERIFY(env.prompts.asked.size() == hints); // only the hint's question
    }
};

QTEST_MAIN(tst_DailyGame)
#include "tst_DailyGame.moc"
