// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/modGlobals.h"
#include "platform/ErrorHandler.h"
#include "support/TestEnv.h"

#include <QFile>
#include <QtTest>

// Checks the text splitting, error log and database password helpers. The splitting tests are pure
// calls, while the log and password-source tests work in the folder of a TestEnv and read the
// results back through it. SplitFirst changes its first argument, so both the returned piece and
// the remaining text are compared. The logging tests pin the line format, the behaviour when the
// log cannot be written, and that the password stays out of it. The last test adds the password
// sources one after the other, each taking precedence over the one before.
class tst_modGlobals : public QObject {
    Q_OBJECT
private slots:
    void splitFirst_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("rest");
        QTest::newRow("two parts") << "CATS;purrs"
                                   << ";"
                                   << "CATS"
                                   << "purrs";
        QTest::newRow("no separator") << "CATS"
                                      << ";"
                                      << "CATS"
                                      << "";
        QTest::newRow("empty text") << ""
                                    << ";"
                                    << ""
                                    << "";
        // An empty first piece is a valid result, and just the first separator is used up: the one
        // before x stays in the rest.
        QTest::newRow("leading separator") << ";purrs;x"
                                           << ";"
                                           << ""
                                           << "purrs;x";
        // The rest starts one character after the start of the match, however long the separator
        // is: "=>" is found at index 1, so the text continues from index 2 with ">b".
        QTest::newRow("two-character separator") << "a=>b"
                                                 << "=>"
                                                 << "a"
                                                 << ">b";
        // The capital D is passed over; the match is the small d at index 4, leaving "DOG=" before
        // it and "og" after it.
        QTest::newRow("case matters") << "DOG=dog"
                                      << "d"
                                      << "DOG="
                                      << "og";
    }
    void splitFirst()
    {
        QFETCH(QString, text);
        QFETCH(QString, separator);
        QFETCH(QString, first);
        QFETCH(QString, rest);
        QCOMPARE(SplitFirst(text, separator), first);
        // text is the local copy made by QFETCH, and the call above has cut the first piece off
        // it.
        QCOMPARE(text, rest);
    }

    // Taking the last piece empties the text, and a further call returns an empty string without
    // failing. A caller cannot tell that from an empty piece by the result alone.
    void splitFirstTwiceOnLastPiece()
    {
        QString text = QStringLiteral("CATS");
        QCOMPARE(SplitFirst(text, QStringLiteral(";")), QStringLiteral("CATS"));
        QCOMPARE(SplitFirst(text, QStringLiteral(";")), QString());
        QCOMPARE(text, QString());
    }

    void logLineFormat()
    {
        TestEnv env;
        LogError(-2147217900, QStringLiteral("Syntax error, missing operator"), QStringLiteral("Engine"),
                 QStringLiteral("frmMain.LoadCategories()"));
        LogError(5, QStringLiteral("Second"), QStringLiteral("Kelmora"),
                 QStringLiteral("frmMain.Form_Resize()"));
        const QString log = env.errorLog();
        // The four values are joined by plain commas without quoting, negative numbers keep their
        // sign, each record ends in CR LF, and the second call appends to the first.
        QCOMPARE(log,
                 QStringLiteral("-2147217900,Syntax error, missing operator,Engine,"
                                "frmMain.LoadCategories()\r\n"
                                "5,Second,Kelmora,frmMain.Form_Resize()\r\n"));
        // A description with a comma gives more than four pieces.
        QVERIFY(log.split(u'\n').first().split(u',').size() > 4);
    }

    void unwritableLogStillAsks()
    {
        TestEnv env;
        // A folder where the log file should be: it cannot be opened for appending.
        QVERIFY(QDir(env.folder()).mkdir(QStringLiteral("ErrLog.txt")));
        LogError(1, QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z")); // must not throw
        // The failed logging must not get in the way of the error handling: trap catches the
        // exception, returns false and still asks the user.
        const bool ok = trap(QStringLiteral("frmTest.Run()"),
                             [] { throw AppError(9, QStringLiteral("Subscript out of range")); });
        QVERIFY(!ok);
        QCOMPARE(env.prompts.texts(), QStringList{QStringLiteral("There was an error! Continue anyway?")});
    }

    void passwordNeverLogged()
    {
        TestEnv env;
        const QString password = DatabasePassword();
        QVERIFY(!password.isEmpty());
        const QString cs = BuildConnectionString(env.folder(), password);
        LogError(3000, QStringLiteral("Cannot open ") + cs, QStringLiteral("DB"),
                 QStringLiteral("frmMain.LoadCategories()"));
        // The log must have content first, because a missing password in an empty log would prove
        // nothing.
        QVERIFY(!env.errorLog().isEmpty());
        QVERIFY(!env.errorLog().contains(password));
    }

    void connectionStringShape()
    {
        // The folder is taken over as given, and the file name is joined to it with a backslash
        // even after a path with forward slashes.
        QCOMPARE(BuildConnectionString(QStringLiteral("/opt/k"), QStringLiteral("pw;x")),
                 QStringLiteral("Provider=Microsoft.Jet.OLEDB.3.51;Data Source=/opt/k\\WordLists.sdb;"
                                "JET OLEDB:Database Password=pw;x"));
    }

    void passwordSources()
    {
        TestEnv env;
        QCOMPARE(DatabasePassword(), QStringLiteral(KELMORA_DEFAULT_DB_PASSWORD));
        QFile key(env.file(QStringLiteral("WordLists.key")));
        QVERIFY(key.open(QIODevice::WriteOnly));
        // The line break at the end of the file is not part of the password.
        key.write("fromfile\n");
        // Closing flushes the text to disk before the next call reads the file.
        key.close();
        QCOMPARE(DatabasePassword(), QStringLiteral("fromfile"));
        qputenv("KELMORA_DB_PASSWORD", "fromenv");
        QCOMPARE(DatabasePassword(), QStringLiteral("fromenv"));
        // The variable belongs to the whole process, so it would otherwise stay set after this
        // test.
        qunsetenv("KELMORA_DB_PASSWORD");
    }
};

// Runs without a graphical application object, as nothing here opens a window.
QTEST_GUILESS_MAIN(tst_modGlobals)
#include "tst_modGlobals.moc"
