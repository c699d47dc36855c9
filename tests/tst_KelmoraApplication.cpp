// SPDX-License-Identifier: GPL-3.0-or-later
#include "InstallLayout.h"
#include "app/KelmoraApplication.h"
#include "app/modMain.h"
#include "data/DatabaseFile.h"
#include "platform/AppError.h"
#include "platform/Connection.h"
#include "support/TestEnv.h"

#include <QFile>
#include <QTimer>
#include <QtTest>

#include <stdexcept>

namespace {
/// Throws from its own event handler, as a routine without a handler would.
class Thrower : public QObject {
public:
    int handled = 0;

protected:
    bool event(QEvent* e) override
    {
        if (e->type() != QEvent::User)
            return QObject::event(e);
        ++handled;
        if (handled == 1)
            throw AppError(9, QStringLiteral("Subscript out of range"), QStringLiteral("WordGrid"));
        return true;
    }
};

/// Prompts whose first message fails, as a dialog that cannot be shown would.
class FailingPrompts : public ScriptedPrompts {
public:
    Answer message(const QString& text, Buttons buttons, Icon icon, const QString& title) override
    {
        const Answer answer = ScriptedPrompts::message(text, buttons, icon, title);
        if (asked.size() == 1)
            throw AppError(7, QStringLiteral("Out of memory"), QStringLiteral("Prompts"));
        return answer;
    }
};
}

/// The last resort in the application object: a failure that escapes to the
/// event loop is logged and asked about, never ends the program silently.
class tst_KelmoraApplication : public QObject {
    Q_OBJECT
private slots:
    // The window's Wayland app id and X11 class tie it to the menu entry.
    void namedAfterItsMenuEntry()
    {
        QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral(KELMORA_APP_ID));
        QFile entry(QStringLiteral(KELMORA_SOURCE_DIR "/data/" KELMORA_APP_ID ".desktop"));
        QVERIFY(entry.open(QIODevice::ReadOnly));
        const QByteArray text = entry.readAll();
        QVERIFY(text.contains("\nStartupWMClass=" + QCoreApplication::applicationName().toUtf8() + "\n"));
    }

    void eventHandlerFailureIsLoggedAndAsked()
    {
        TestEnv env;
        env.prompts.queueAnswer(Prompts::Answer::Yes);
        Thrower thrower;
        QCoreApplication::postEvent(&thrower, new QEvent(QEvent::User));
        QCoreApplication::sendPostedEvents(&thrower);
        QCOMPARE(thrower.handled, 1);
        QCOMPARE(env.prompts.texts(), QStringList{QStringLiteral("There was an error! Continue anyway?")});
        QCOMPARE(env.prompts.asked.first().title, QStringLiteral("Kelmora"));
        QVERIFY(env.prompts.asked.first().buttons == Prompts::Buttons::YesNo);
        QCOMPARE(env.errorLog(), QStringLiteral("9,Subscript out of range,WordGrid,Kelmora.EventLoop()\r\n"));
        QCOMPARE(env.quitRequests, 0);

        // Yes: the program goes on handling events.
        QCoreApplication::postEvent(&thrower, new QEvent(QEvent::User));
        QCoreApplication::sendPostedEvents(&thrower);
        QCOMPARE(thrower.handled, 2);
        QCOMPARE(env.prompts.asked.size(), 1);
    }

    void slotFailureThroughSignalDispatchEndsOnNo()
    {
        TestEnv env;
        env.prompts.queueAnswer(Prompts::Answer::No);
        bool ran = false;
        QTimer::singleShot(0, [&] {
            ran = true;
            throw std::runtime_error("lost in a slot");
        });
        QTRY_VERIFY(ran);
        QTRY_COMPARE(env.quitRequests, 1);
        QCOMPARE(env.prompts.texts(), QStringList{QStringLiteral("There was an error! Continue anyway?")});
        QVERIFY(env.errorLog().startsWith(QStringLiteral("-1,lost in a slot,")));
        QVERIFY(env.errorLog().endsWith(QStringLiteral(",Kelmora.EventLoop()\r\n")));
    }

    // Main has no handler; start-up runs it under the standard one. A failure
    // before the window shows is asked about, and then ends cleanly either way.
    void startUpFailureIsLoggedAndAsked_data()
    {
        QTest::addColumn<bool>("fail");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("started");
        QTest::addColumn<int>("quits");
        QTest::newRow("no failure") << false << int(Prompts::Answer::Ok) << true << 0;
        QTest::newRow("fails, Yes") << true << int(Prompts::Answer::Yes) << false << 0;
        QTest::newRow("fails, No") << true << int(Prompts::Answer::No) << false << 1;
    }
    void startUpFailureIsLoggedAndAsked()
    {
        QFETCH(bool, fail);
        QFETCH(int, answer);
        QFETCH(bool, started);
        QFETCH(int, quits);
        TestEnv env;
        // A missing word list database is copied from the shipped one in silence.
        // Where the copy cannot be made (a file stands where it is staged) the
        // player is warned: the first message of start-up, outside any handler,
        // and the one made to fail here.
        QVERIFY(QFile::copy(QStringLiteral(KELMORA_PROGRAM_DIR "/WordLists.shipped.sdb"),
                            env.file(DatabaseFile::shippedName())));
        if (fail) {
            QFile blocker(env.file(QStringLiteral("WordLists.sdb.setup")));
            QVERIFY(blocker.open(QIODevice::WriteOnly));
        }
        ScriptedPrompts* prompts = &env.prompts;
        if (fail) {
            auto failing = std::make_unique<FailingPrompts>();
            prompts = failing.get();
            Prompts::install(std::move(failing));
        }
        prompts->queueAnswer(Prompts::Answer::Ok);
        prompts->queueAnswer(Prompts::Answer(answer));

        QCOMPARE(StartUp({false, false, false}), started);
        QCOMPARE(env.quitRequests, quits);
        if (fail) {
            QCOMPARE(prompts->texts().size(), 2);
            QVERIFY2(prompts->texts().first().contains(QStringLiteral("could not be copied")),
                     qPrintable(prompts->texts().join(u"|")));
            QCOMPARE(prompts->texts().last(), QStringLiteral("There was an error! Continue anyway?"));
            QCOMPARE(env.errorLog(), QStringLiteral("7,Out of memory,Prompts,modGlobals.Main()\r\n"));
        } else {
            QCOMPARE(prompts->texts(), QStringList());
            QCOMPARE(env.errorLog(), QString());
            QVERIFY(QFile::exists(env.file(QStringLiteral("WordLists.sdb"))));
        }
        ShutDown();
        Connection::releaseIdleHandles();
    }
};

int main(int argc, char** argv)
{
    KelmoraApplication app(argc, argv);
    tst_KelmoraApplication test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_KelmoraApplication.moc"
