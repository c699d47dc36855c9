// SPDX-License-Identifier: GPL-3.0-or-later
// The game told to end by the desktop or a terminal: it ends through its
// normal close, so the database is closed and leaves no journal behind.
#include "support/TestEnv.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QtTest>

#include <csignal>

class tst_QuitSignals : public QObject {
    Q_OBJECT
private slots:
    void endsCleanly_data()
    {
        QTest::addColumn<int>("signal");
        QTest::addColumn<int>("afterMs");
        // The intro plays for five seconds; after it the main window and the tip are up.
        QTest::newRow("SIGTERM (logout) in the intro") << int(SIGTERM) << 500;
        QTest::newRow("SIGHUP (terminal closed) in the intro") << int(SIGHUP) << 500;
        QTest::newRow("SIGINT (Ctrl+C) in the intro") << int(SIGINT) << 500;
        QTest::newRow("SIGTERM with the main window up") << int(SIGTERM) << 7000;
    }
    void endsCleanly()
    {
        QFETCH(int, signal);
        QFETCH(int, afterMs);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // A program folder of its own: the game keeps its database beside itself there.
        const QDir from(QStringLiteral(KELMORA_PROGRAM_DIR));
        for (const QString& name : {QStringLiteral("kelmora"), QStringLiteral("WordLists.shipped.sdb"),
                                    QStringLiteral("TIPOFDAY.TXT")})
            QVERIFY2(QFile::copy(from.filePath(name), dir.filePath(name)), qPrintable(name));
        QFile::setPermissions(dir.filePath(QStringLiteral("kelmora")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const QString db = dir.filePath(QStringLiteral("WordLists.sdb"));

        QProcess game;
        game.setProcessChannelMode(QProcess::MergedChannels);
        game.start(dir.filePath(QStringLiteral("kelmora")), {});
        QVERIFY(game.waitForStarted(10000));
        // Up and holding the database open: its write-ahead log is there.
        QElapsedTimer waited;
        waited.start();
        while (!QFile::exists(db + QStringLiteral("-wal")) && waited.elapsed() < 30000)
            QTest::qWait(50);
        QVERIFY2(QFile::exists(db + QStringLiteral("-wal")), game.readAll().constData());
        QTest::qWait(afterMs);

        ::kill(pid_t(game.processId()), signal);
        QVERIFY(game.waitForFinished(20000));
        // The offscreen platform's own remark is no message of the game's.
        const QByteArray output =
            game.readAll().replace("This plugin does not support propagateSizeHints()\n", "").trimmed();
        QCOMPARE(game.exitStatus(), QProcess::NormalExit);
        QCOMPARE(game.exitCode(), 0);
        QVERIFY2(output.isEmpty(), output.constData());
        QVERIFY(QFile::exists(db));
        QVERIFY(!QFile::exists(db + QStringLiteral("-wal")));
        QVERIFY(!QFile::exists(db + QStringLiteral("-shm")));
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("ErrLog.txt"))));
    }
};

QTEST_GUILESS_MAIN(tst_QuitSignals)
#include "tst_QuitSignals.moc"
