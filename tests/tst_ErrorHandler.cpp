#include "platform/ErrorHandler.h"
#include "support/TestEnv.h"

#include <QtTest>
#include <stdexcept>

class tst_ErrorHandler : public QObject {
    Q_OBJECT
private slots:
    void yesContinuesAndLogsUnderLabel()
    {
        TestEnv env;
        env.prompts.queueAnswer(Prompts::Answer::Yes);
        bool after = false;
        const bool ok = trap(QStringLiteral("frmMain.LoadWordList()"), [&] {
            throw AppError(3021, QStringLiteral("No current record"), QStringLiteral("DAO"));
            after = true;
        });
        QVERIFY(!ok);
        QVERIFY(!after);
        QCOMPARE(env.quitRequests, 0);
        QCOMPARE(env.prompts.asked.size(), 1);
        const auto& q = env.prompts.asked.first();
        QCOMPARE(q.text, QStringLiteral("There was an error! Continue anyway?"));
        QCOMPARE(q.title, QStringLiteral("Kelmora"));
        QVERIFY(q.buttons == Prompts::Buttons::YesNo);
        QVERIFY(q.icon == Prompts::Icon::None);
        QCOMPARE(env.errorLog(), QStringLiteral("3021,No current record,DAO,frmMain.LoadWordList()\r\n"));
    }

    void noEndsTheProgram()
    {
        TestEnv env;
        env.prompts.queueAnswer(Prompts::Answer::No);
        trap(QStringLiteral("x()"), [] { throw std::runtime_error("boom"); });
        QCOMPARE(env.quitRequests, 1);
        QVERIFY(env.errorLog().startsWith(QStringLiteral("-1,boom,")));
    }

    void successAsksNothing()
    {
        TestEnv env;
        QVERIFY(trap(QStringLiteral("x()"), [] {}));
        QVERIFY(env.prompts.asked.isEmpty());
    }

    void logOnlyAsksNothing()
    {
        TestEnv env;
        QVERIFY(!trapLogOnly(QStringLiteral("frmMain.mnuFilePrint()"),
                             [] { throw AppError(482, QStringLiteral("Printer error")); }));
        QVERIFY(env.prompts.asked.isEmpty());
        QVERIFY(env.errorLog().endsWith(QStringLiteral(",frmMain.mnuFilePrint()\r\n")));
    }
};

QTEST_GUILESS_MAIN(tst_ErrorHandler)
#include "tst_ErrorHandler.moc"
