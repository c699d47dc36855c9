// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ErrorHandler.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QtTest>
#include <stdexcept>

// Checks how a failing action turns into a log line and a question, and how the answer decides
// whether the program goes on. trap() runs the callable, returns true if nothing is thrown, and
// otherwise logs the error under the given label and asks the player. trapLogOnly() logs without
// asking. TestEnv records the questions and quit requests, so a chosen answer has to be queued
// before the call.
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
        // Yes keeps the program running but does not resume the action: the throw skips the rest
        // of it, and the caller still gets false.
        QVERIFY(!ok);
        QVERIFY(!after);
        QCOMPARE(env.quitRequests, 0);
        // The count is checked before first() is called, which needs a list that is not empty.
        QCOMPARE(env.prompts.asked.size(), 1);
        const auto& q = env.prompts.asked.first();
        QCOMPARE(q.text, QStringLiteral("There was an error! Continue anyway?"));
        QCOMPARE(q.title, QStringLiteral("Kelmora"));
        QVERIFY(q.buttons == Prompts::Buttons::YesNo);
        QVERIFY(q.icon == Prompts::Icon::None);
        // The fields are number, message, source and label. The log ends the line with a carriage
        // return and line feed, which the details leave out.
        QCOMPARE(env.errorLog(), QStringLiteral("3021,No current record,DAO,frmMain.LoadWordList()\r\n"));
        QCOMPARE(q.details, QStringLiteral("3021,No current record,DAO,frmMain.LoadWordList()"));
    }

    // The question's details carry what the log carries, password masked, even
    // when the log itself cannot be written.
    void detailsNameTheCauseWithoutThePassword_data()
    {
        QTest::addColumn<bool>("logWritable");
        QTest::newRow("log written") << true;
        QTest::newRow("log cannot be written") << false;
    }
    void detailsNameTheCauseWithoutThePassword()
    {
        QFETCH(bool, logWritable);
        TestEnv env;
        const QByteArray oldPassword = qgetenv("KELMORA_DB_PASSWORD");
        // The password itself contains a semicolon, so a mask that stopped at the first one would
        // leave the second half readable.
        qputenv("KELMORA_DB_PASSWORD", "Pw;s3cr3t");
        if (!logWritable)
            QVERIFY(QDir(env.folder()).mkdir(QStringLiteral("ErrLog.txt"))); // a folder: no file opens
        trap(QStringLiteral("frmSave.SaveGrid()"), [] {
            throw AppError(AppError::FileAccess, QStringLiteral("Disk full writing C:\\x;Password=Pw;s3cr3t"),
                           QStringLiteral("SQLite"));
        });
        // The old value goes back before the checks below, since a failed check returns from the
        // test at once.
        qputenv("KELMORA_DB_PASSWORD", oldPassword);
        QCOMPARE(env.prompts.asked.size(), 1);
        const auto& q = env.prompts.asked.first();
        QCOMPARE(q.text, QStringLiteral("There was an error! Continue anyway?"));
        QCOMPARE(q.details,
                 QStringLiteral("%1,Disk full writing C:\\x;Password=******,SQLite,frmSave.SaveGrid()")
                     .arg(AppError::FileAccess));
        // In the other row ErrLog.txt is a folder and there is no log text to compare, while the
        // details are checked in both rows.
        if (logWritable)
            QCOMPARE(env.errorLog(), q.details + QStringLiteral("\r\n"));
    }

    void noEndsTheProgram()
    {
        TestEnv env;
        env.prompts.queueAnswer(Prompts::Answer::No);
        // A standard exception carries no error number, so the log shows -1 in its place, followed
        // by the text from what().
        trap(QStringLiteral("x()"), [] { throw std::runtime_error("boom"); });
        QCOMPARE(env.quitRequests, 1);
        QVERIFY(env.errorLog().startsWith(QStringLiteral("-1,boom,")));
    }

    void successAsksNothing()
    {
        TestEnv env;
        // The question list is checked as well, since the return value alone would not reveal a
        // needless prompt.
        QVERIFY(trap(QStringLiteral("x()"), [] {}));
        QVERIFY(env.prompts.asked.isEmpty());
    }

    void logOnlyAsksNothing()
    {
        TestEnv env;
        QVERIFY(!trapLogOnly(QStringLiteral("frmMain.mnuFilePrint()"),
                             [] { throw AppError(482, QStringLiteral("Printer error")); }));
        QVERIFY(env.prompts.asked.isEmpty());
        // Only the label at the end of the line is compared, which leaves the fields before it
        // open.
        QVERIFY(env.errorLog().endsWith(QStringLiteral(",frmMain.mnuFilePrint()\r\n")));
    }
};

QTEST_GUILESS_MAIN(tst_ErrorHandler)
#include "tst_ErrorHandler.moc"
