// SPDX-License-Identifier: GPL-3.0-or-later
// The database password never shows: database failures provoked with a
// distinctive configured password leave it out of the error log, every
// message the player sees, the Qt messages, the standard error output, and
// this test's own output.
#include "app/modGlobals.h"
#include "app/modMain.h"
#include "data/DatabaseFile.h"
#include "platform/Connection.h"
#include "saved/frmSave.h"
#include "support/BadFiles.h"
#include "support/TestEnv.h"

#include <QLineEdit>
#include <QProcess>
#include <QUrl>
#include <QtTest>

using namespace BadFiles;

namespace {

// Distinctive, with the characters a connection string could trip on.
const QByteArray kPassword = "Zq7;Pw=Secr3t!x";
// It has to differ from kPassword, so that a library made with it cannot be opened with the
// configured one.
const QString kForeignPassword = QStringLiteral("another-one");

// The list is created on first use and shared by the message handler and the tests; init empties
// it, so each row sees its own messages.
QStringList& qtMessages()
{
    static QStringList messages;
    return messages;
}

QtMessageHandler g_previous = nullptr;

// The text is recorded and then passed on, so messages still reach the normal test output, which
// testOutputNeverShowsIt searches as well.
void keepMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    qtMessages() << text;
    if (g_previous)
        g_previous(type, context, text);
}

} // namespace

// Each data row provokes one database failure, by way of Main or a save, gathers the text from
// four places and searches it for the password. The second test runs the first in a child process
// and searches what that prints.
class tst_PasswordSecrecy : public QObject {
    Q_OBJECT

    std::unique_ptr<TestEnv> env;
    // It refers to files in the folder of env, so cleanup drops it before env.
    std::unique_ptr<ReadOnlyFiles> readOnly;

    // The path comes from env, so it can be asked for only between init and cleanup.
    QString db() const { return env->file(QStringLiteral("WordLists.sdb")); }

private slots:
    void initTestCase()
    {
        qputenv("KELMORA_DB_PASSWORD", kPassword);
        // Without this check the later searches would prove nothing: a password that was not in
        // use could not turn up anywhere.
        QCOMPARE(DatabasePassword(), QString::fromUtf8(kPassword));
        g_previous = qInstallMessageHandler(keepMessage);
    }
    void cleanupTestCase() { qInstallMessageHandler(g_previous); }
    void init()
    {
        env = std::make_unique<TestEnv>();
        readOnly = std::make_unique<ReadOnlyFiles>();
        qtMessages().clear();
    }
    void cleanup()
    {
        // The order matters: the program and the database handles it keeps let go of the files
        // before the read-only marks and the folder are dropped.
        ShutDown();
        Connection::releaseIdleHandles();
        readOnly.reset();
        env.reset();
    }

    void databaseErrorsNeverShowIt_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("logged"); // the failure that must have happened
        QTest::newRow("damaged database") << "damaged"
                                          << "cannot be read";
        QTest::newRow("keyed with another password") << "foreign"
                                                     << "cannot be read";
        QTest::newRow("no database") << "missing"
                                     << "was not found";
        // Only a junk file under the shipped name exists in this row, so the failure to be logged
        // is a database that was not found.
        QTest::newRow("shipped copy unreadable") << "shipped"
                                                 << "was not found";
        QTest::newRow("save to a read-only database") << "read-only"
                                                      << "is read-only";
        // The empty text means that any logged failure will do.
        QTest::newRow("damaged while in play") << "damaged later"
                                               << "";
    }
    void databaseErrorsNeverShowIt()
    {
        QFETCH(QString, failure);
        QFETCH(QString, logged);
        const QString password = QString::fromUtf8(kPassword);

        // "foreign" gets a library under the other password, "shipped" gets 4096 junk bytes and
        // "missing" gets nothing. The other rows start from a good library, which is spoiled
        // afterwards.
        if (failure == QLatin1String("foreign")) {
            makeLibrary(env->folder(), kForeignPassword);
        } else if (failure == QLatin1String("shipped")) {
            QFile f(env->file(DatabaseFile::shippedName()));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray(4096, '\x17'));
        } else if (failure != QLatin1String("missing")) {
            makeLibrary(env->folder(), password);
        }
        if (failure == QLatin1String("damaged"))
            QVERIFY(overwrite(db(), 0, QByteArray(512, '\x33')));
        // Some users, such as an administrator, can write to read-only files; the failure cannot
        // be provoked then, and the row is skipped.
        if (failure == QLatin1String("read-only") && !readOnly->add(db()))
            QSKIP("this file system cannot make a file read-only for this user");

        StderrCapture errors;
        Main({false, false, false});
        // In these two rows the database is still good when Main opens it, so the failure has to
        // come from the save.
        if (failure == QLatin1String("read-only") || failure == QLatin1String("damaged later")) {
            if (failure == QLatin1String("damaged later")) {
                // With the kept handles gone, the save has to open the damaged file anew.
                Connection::releaseIdleHandles();
                QVERIFY(overwrite(db(), 1024 + 100, QByteArray(600, '\x00')));
                QVERIFY(overwrite(db(), 0, QByteArray(512, '\x33')));
            }
            frmSave& w = SaveForm();
            w.Mode = 0;
            w.XValue = 2;
            w.YValue = 1;
            w.Grid = std::make_shared<CGridData>();
            w.Grid->Cells().Add(1, {}, QStringLiteral("A"));
            w.Grid->Cells().Add(2, {}, QStringLiteral("B"));
            w.Words = WordTable{{QStringLiteral("AB"), QString(), QStringLiteral("False")}, QStringList(3)};
            w.LoadSavedList();
            w.txtSaveName->setText(QStringLiteral("Mine"));
            // A save that worked would mean that the failure did not happen.
            QVERIFY(!w.SaveGrid());
        }
        // Capturing stops before the checks, so their own failure messages go to the real standard
        // error.
        const QString stderrText = errors.stop();

        const QString log = env->errorLog();
        QVERIFY2(!log.isEmpty(), "no database failure was provoked");
        if (!logged.isEmpty())
            QVERIFY2(log.contains(logged), qPrintable(log));
        QStringList shown;
        for (const ScriptedPrompts::Asked& a : std::as_const(env->prompts.asked))
            shown << a.text << a.title << a.defaultText << a.details;
        // This question must come up in each row, which shows that the failure reached the player
        // and not just the log.
        QVERIFY(shown.contains(QStringLiteral("There was an error! Continue anyway?")));

        const QList<QPair<const char*, QString>> places = {
            {"error log", log},
            {"messages", shown.join(u'\n')},
            {"Qt messages", qtMessages().join(u'\n')},
            {"standard error", stderrText},
        };
        // The password is also searched for in its percent-encoded form, where a semicolon reads
        // %3B. Letter case is ignored, since those hex digits may be written either way.
        for (const auto& [where, text] : places) {
            QVERIFY2(!text.contains(password, Qt::CaseInsensitive), where);
            QVERIFY2(
                !text.contains(QString::fromLatin1(QUrl::toPercentEncoding(password)), Qt::CaseInsensitive),
                where);
        }
        // The log's own mask never had anything to hide: no text carried the password.
        QVERIFY2(!log.contains(QStringLiteral("******")), qPrintable(log));
    }

    // The whole output of the test above, run as a program of its own.
    void testOutputNeverShowsIt()
    {
        QProcess child;
        // Standard error is merged in, so one search covers both streams.
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("databaseErrorsNeverShowIt"), QStringLiteral("-v2")});
        QVERIFY(child.waitForFinished(120000));
        const QByteArray out = child.readAll();
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QVERIFY2(child.exitCode() == 0, out.constData());
        // There are six rows, and the read-only one may be skipped, so five passes are enough. The
        // count also guards against a child that ran nothing.
        QVERIFY2(out.count("PASS   : tst_PasswordSecrecy::databaseErrorsNeverShowIt(") >= 5, out.constData());
        // The message leaves out the child's output, since printing it here would show the
        // password.
        QVERIFY2(!out.contains(kPassword), "the password is in the test's output");
    }
};

QTEST_MAIN(tst_PasswordSecrecy)
#include "tst_PasswordSecrecy.moc"
