// SPDX-License-Identifier: GPL-3.0-or-later
// The main window follows its game session by itself: the game is driven
// through the session alone, and the window's clock, pause command, cover,
// list, progress and end of game keep up without a call to the window.
#include "app/frmMain.h"
#include "app/modMain.h"
#include "platform/Connection.h"
#include "scores/frmNewHigh.h"
#include "scores/frmScores.h"
#include "settings/SettingsStore.h"
#include "support/TestEnv.h"
#include "widgets/Announcer.h"
#include "widgets/GameSounds.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

namespace {

const QString kShipped = QStringLiteral(KELMORA_PROGRAM_DIR "/WordLists.shipped.sdb");

/// Gives a name for a new fastest time and closes the fastest times.
class ModalCloser : public QObject {
public:
    ModalCloser()
    {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            QWidget* w = QApplication::activeModalWidget();
            if (auto* high = qobject_cast<frmNewHigh*>(w)) {
                ++newHighs;
                high->txtName->setText(QStringLiteral("Tester"));
                high->cmdOK->click();
            } else if (w) {
                w->close();
            }
        });
        m_timer.start(5);
    }
    int newHighs = 0;

private:
    QTimer m_timer;
};

template <class T>
T* named(const QWidget& w, const QString& accessibleName)
{
    for (T* c : w.findChildren<T*>())
        if (c->accessibleName() == accessibleName)
            return c;
    return nullptr;
}

/// What the player sees of the game, found as a screen reader finds it.
struct Shown {
    explicit Shown(const frmMain& w)
        : time(named<QLabel>(w, QStringLiteral("Time")))
        , progress(named<QLabel>(w, QStringLiteral("Words found")))
        , list(named<QListWidget>(w, QStringLiteral("Word List")))
        , definitions(named<QListWidget>(w, QStringLiteral("Definitions")))
        , definition(named<QPlainTextEdit>(w, QStringLiteral("Definition")))
        , cover(named<QWidget>(w, QStringLiteral("Game message")))
    {
        for (QAction* a : w.findChildren<QAction*>())
            if (a->shortcut() == QKeySequence(Qt::Key_F5))
                pause = a;
        // The game clock ticks every second.
        for (QTimer* t : w.findChildren<QTimer*>(Qt::FindDirectChildrenOnly))
            if (t->interval() == 1000)
                timer = t;
    }
    bool complete() const
    {
        return time && progress && list && definitions && definition && cover && pause && timer;
    }
    bool ticked(int i) const { return list->item(i)->checkState() == Qt::Checked; }

    QLabel* time;
    QLabel* progress;
    QListWidget* list;
    QListWidget* definitions;
    QPlainTextEdit* definition;
    QWidget* cover;
    QAction* pause = nullptr;
    QTimer* timer = nullptr;
};

QAction* categoryEntry(const frmMain& w, const QString& name)
{
    for (QAction* a : w.findChildren<QAction*>())
        if (a->text() == name && a->isCheckable())
            return a;
    return nullptr;
}

} // namespace

class tst_frmMainSession : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        QVERIFY2(QFile::exists(kShipped), "build the kelmora target first: it makes the shipped library");
        m_env = std::make_unique<TestEnv>();
        QVERIFY(m_env->useShippedLibrary());
        m_closer = std::make_unique<ModalCloser>();
    }
    void cleanup()
    {
        ShutDown();
        DestroyScoresForm();
        Connection::releaseIdleHandles();
        m_closer.reset();
        m_env.reset();
    }

    void windowFollowsTheSession()
    {
        SettingsStore::Save(QStringLiteral("Properties"), QStringLiteral("PlaySounds"),
                            QStringLiteral("True"));
        Main({false, false, true});
        frmMain& w = MainForm();
        w.random().seed(20261231);
        const Shown shown(w);
        QVERIFY(shown.complete());
        QAction* animals = categoryEntry(w, QStringLiteral("Animals"));
        QVERIFY(animals);
        animals->trigger();
        GameSession& s = w.session();
        QList<int> open;
        for (int i = 0; i < s.count(); ++i)
            if (!s.entry(i).ticked())
                open << i;
        QVERIFY(open.size() > 2);
        const int placed = s.placedCount();
        const auto progress = [placed](int found) {
            return QStringLiteral("Found %1 of %2").arg(found).arg(placed);
        };
        QCOMPARE(shown.progress->text(), progress(0));
        QVERIFY(!shown.progress->isHidden());
        m_env->prompts.clear();

        // Pause and resume, each in a turn of its own as a player's keys come.
        m_env->clock.advance(2.4);
        QCoreApplication::processEvents();
        s.pause();
        QCOMPARE(shown.time->text(), QStringLiteral("2"));
        QCOMPARE(shown.pause->text(), QStringLiteral("Un&pause"));
        QVERIFY(shown.pause->isEnabled());
        QVERIFY(!shown.timer->isActive());
        QCOMPARE(w.frameMode(), int(frmMain::FrameMode::Paused));
        QVERIFY(shown.cover->isVisible());
        QCOMPARE(notified(&w), QStringLiteral("Game paused at 2 seconds. Press F5 to go on."));
        m_env->clock.advance(100);
        QCoreApplication::processEvents();
        s.resume();
        QCOMPARE(shown.pause->text(), QStringLiteral("&Pause"));
        QVERIFY(shown.pause->isEnabled());
        QVERIFY(shown.timer->isActive());
        QCOMPARE(w.frameMode(), int(frmMain::FrameMode::Playing));
        QVERIFY(!shown.cover->isVisible());
        QCOMPARE(notified(&w), QStringLiteral("Game resumed at 2 seconds."));

        // A refused tick is told, sounded, and leaves the list alone.
        QCOMPARE(s.playerTicks(open[0], false), GameSession::Tick::Refused);
        QCOMPARE(m_env->prompts.texts(), QStringList{"Sorry that word is not found."});
        QVERIFY(!shown.ticked(open[0]));
        QCOMPARE(w.sounds().played(GameSounds::Sound::Refused), 1);
        m_env->prompts.clear();

        // Each accepted tick shows in the list, the definition and the progress.
        for (int n = 0; n < open.size(); ++n) {
            const int i = open[n];
            m_env->clock.advance(1);
            QCoreApplication::processEvents();
            s.playerTicks(i, true);
            QVERIFY(shown.ticked(i));
            QCOMPARE(shown.definition->toPlainText(), shown.definitions->item(i)->text());
            QCOMPARE(shown.progress->text(), progress(n + 1));
        }
        QVERIFY(m_env->prompts.asked.isEmpty());
        QCOMPARE(w.sounds().played(GameSounds::Sound::Found), int(open.size() - 1));
        QCOMPARE(w.sounds().played(GameSounds::Sound::Finished), 1);

        // The end: the clock stops at the time filed, and the time is offered to the fastest times.
        const QString filed = frmMain::formatSeconds(2.4 + open.size());
        QCOMPARE(shown.time->text(), filed);
        QVERIFY(!shown.timer->isActive());
        QVERIFY(!shown.pause->isEnabled());
        // The last word and the end come in one turn: one notification tells both.
        QCOMPARE(notified(&w),
                 QStringLiteral("Found %1, %2 of %2. All words found in %3 seconds. The game is over.")
                     .arg(w.wordOfEntry(open.last()))
                     .arg(placed)
                     .arg(filed));
        QCOMPARE(m_closer->newHighs, 1);

        // No game: the lists and the progress go, and the pause command rests.
        s.abandon();
        QCOMPARE(shown.list->count(), 0);
        QVERIFY(shown.progress->isHidden());
        QVERIFY(!shown.pause->isEnabled());
        QCOMPARE(shown.pause->text(), QStringLiteral("&Pause"));
        QVERIFY(m_env->errorLog().isEmpty());
    }

private:
    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<ModalCloser> m_closer;
};

QTEST_MAIN(tst_frmMainSession)
#include "tst_frmMainSession.moc"
