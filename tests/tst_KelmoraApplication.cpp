#include "app/KelmoraApplication.h"
#include "platform/AppError.h"
#include "support/TestEnv.h"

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
}

/// The last resort in the application object: a failure that escapes to the
/// event loop is logged and asked about, never ends the program silently.
class tst_KelmoraApplication : public QObject {
    Q_OBJECT
private slots:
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
};

int main(int argc, char** argv)
{
    KelmoraApplication app(argc, argv);
    tst_KelmoraApplication test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_KelmoraApplication.moc"
