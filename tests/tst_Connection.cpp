// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/modGlobals.h"
#include "data/Schema.h"
#include "platform/AppError.h"
#include "platform/Connection.h"
#include "platform/Folders.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QScopeGuard>
#include <QtTest>

#include <unistd.h>

namespace {
// Holds a semicolon, an apostrophe and a double quote, characters that end a field in a connection
// string or a literal in SQL. The tests that open with it therefore also check that it gets
// through whole.
const QString kPassword = QStringLiteral("p;w'1\"");

// Gives an empty array when the file can't be opened, so a missing file and an empty one look the
// same to the callers.
QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

/// A keyed database with the schema and one table of our own.
void makeDatabase(const QString& folder, const QString& password = kPassword)
{
    Connection cn;
    cn.Create(BuildConnectionString(folder, password));
    Schema::create(cn);
    cn.Execute(QStringLiteral("CREATE TABLE t (id INTEGER PRIMARY KEY AUTOINCREMENT, a TEXT, b REAL)"));
    // Close leaves the handle idle in the pool. The release that follows finishes the file, which
    // callers read, cut or lock straight afterwards.
    cn.Close();
    Connection::releaseIdleHandles(); // folds the log into the file
}

// Returns the text of the AppError met on opening, or an empty string on success. It also reads a
// table, so that an error showing up only at the first read is caught as well. The locals end with
// the block, which leaves a good handle idle in the pool.
QString openError(const QString& cs)
{
    try {
        Connection cn;
        cn.Open(cs);
        Recordset rs;
        rs.Open(QStringLiteral("SELECT * FROM tblCategories;"), cn, Recordset::Mode::ReadOnlyPass);
    } catch (const AppError& e) {
        return e.description();
    }
    return {};
}

/// The kelmora.db lines written while this lives.
class DbTrace {
public:
    DbTrace()
    {
        // The list is static and outlives the object, so lines from an earlier trace have to be
        // cleared here.
        lines().clear();
        m_previous = qInstallMessageHandler(keep);
    }
    // Puts back the handler found at construction, so traces have to end in the reverse order of
    // their start.
    ~DbTrace() { qInstallMessageHandler(m_previous); }
    // A copy would restore the old handler a second time, possibly over a newer one.
    DbTrace(const DbTrace&) = delete;
    DbTrace& operator=(const DbTrace&) = delete;
    // Static because Qt takes a plain function as message handler: keep() has no object to store
    // its lines in.
    static QStringList& lines()
    {
        static QStringList all;
        return all;
    }

private:
    static void keep(QtMsgType, const QMessageLogContext& context, const QString& text)
    {
        // The category can be null, so it is tested first, and it is compared as text because
        // equal names may have different addresses. Messages of other categories are dropped, not
        // passed on to the previous handler.
        if (context.category && QByteArray(context.category) == "kelmora.db")
            lines() << text;
    }
    QtMessageHandler m_previous = nullptr;
};
}

// Runs Connection, Recordset and Transaction against real database files in temporary folders. The
// pool of idle handles and the count of key derivations belong to the whole process, so tests
// compare differences in the count, and call releaseIdleHandles() wherever a reused handle would
// hide what they check.
class tst_Connection : public QObject {
    Q_OBJECT
private slots:
    // QtTest calls this after each test and each data row, so an idle handle from one can't serve
    // the next.
    void cleanup() { Connection::releaseIdleHandles(); }

    void parsesAtLastMarker_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("password");
        QTest::newRow("plain") << QStringLiteral("/games/kelmora") << QStringLiteral("abc123");
        QTest::newRow("semicolons") << QStringLiteral("/a;b/c") << QStringLiteral("x;y;z=");
        // The folder contains the text that separates folder and password, so the finished string
        // holds that separator twice.
        QTest::newRow("marker in folder")
            << QStringLiteral("/odd\\WordLists.sdb;JET OLEDB:Database Password=dir")
            << QStringLiteral("secret");
        // Looks like the separator but lacks its full text, so searching for the last one still
        // finds the right place.
        QTest::newRow("marker-like password")
            << QStringLiteral("/f") << QStringLiteral("Data Source=;Password=");
    }
    void parsesAtLastMarker()
    {
        QFETCH(QString, folder);
        QFETCH(QString, password);
        const auto t = Connection::parseConnectionString(BuildConnectionString(folder, password));
        // With the separator in the folder, the split falls at the second one. The password must
        // be exact, while for the folder just its start is checked.
        if (QString(QTest::currentDataTag()) == QStringLiteral("marker in folder")) {
            // The last marker wins: the password can never leak into the path.
            QCOMPARE(t.password, password);
            QVERIFY(t.folder.startsWith(QStringLiteral("/odd")));
        } else {
            QCOMPARE(t.folder, folder);
            QCOMPARE(t.password, password);
        }
        QCOMPARE(t.file, t.folder + QStringLiteral("/WordLists.sdb"));
    }

    void malformedConnectionStringIsAnError()
    {
        QVERIFY_THROWS_EXCEPTION(AppError,
                                 Connection::parseConnectionString(QStringLiteral("Data Source=/x")));
    }

    // Counts key derivations to show that closing and reopening reuses one handle, then holds two
    // connections open to show that a handle is not shared between them.
    void fileIsKeyedAndHandleReused()
    {
        TestEnv env;
        makeDatabase(env.folder());
        const QString file = env.file(QStringLiteral("WordLists.sdb"));
        // An unencrypted SQLite file starts with this text, so its absence shows that the header
        // is encrypted too.
        QVERIFY(!bytesOf(file).startsWith("SQLite format 3"));

        const QString cs = BuildConnectionString(env.folder(), kPassword);
        // Making the database may derive keys as well, so the count is read after it and the check
        // below uses the difference.
        const qint64 before = Connection::keyDerivations();
        for (int i = 0; i < 5; ++i) {
            Connection cn;
            cn.Open(cs);
            cn.Execute(QStringLiteral("INSERT INTO t (a) VALUES (?)"), {i});
            cn.Close();
        }
        // makeDatabase() left no idle handle, so the first round derives the key. The other four
        // take the handle that Close returned; without the pool the difference would be 5.
        QCOMPARE(Connection::keyDerivations() - before, 1);

        // Two connections open at once get two handles; both see the same data.
        Connection a, b;
        a.Open(cs);
        b.Open(cs);
        // The first open can take the idle handle, but the second must get another, or the two
        // would share one transaction state.
        QVERIFY(a.handle() != b.handle());
        Recordset rs;
        rs.Open(QStringLiteral("SELECT * FROM t"), b, Recordset::Mode::Counted);
        QCOMPARE(rs.RecordCount(), 5);
    }

    void badFilesGiveClearErrorAndStayUnchanged_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("expected");
        QTest::newRow("wrong password") << "password"
                                        << "the password is wrong";
        // A wrong key and a file of another kind both fail to decrypt, so the message has to name
        // both causes.
        QTest::newRow("not a database") << "text"
                                        << "the password is wrong or the file is not";
        QTest::newRow("truncated") << "truncated"
                                   << "WordLists.sdb";
        QTest::newRow("empty file") << "empty"
                                    << "is empty";
    }
    // Opens a file that can't be used and checks three things: the message names the file and the
    // cause, it doesn't show the password, and the bytes on disk stay as they were.
    void badFilesGiveClearErrorAndStayUnchanged()
    {
        QFETCH(QString, kind);
        QFETCH(QString, expected);
        TestEnv env;
        const QString file = env.file(QStringLiteral("WordLists.sdb"));
        QString password = kPassword;
        if (kind == u"password" || kind == u"truncated") {
            // For the truncated row, 1500 bytes leave one whole page of 1024 and 476 bytes of the
            // second, so the file ends inside a page.
            makeDatabase(env.folder());
            if (kind == u"password")
                password = QStringLiteral("wrong!");
            else
                QVERIFY(QFile::resize(file, 1500));
        } else {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // The text comes to 26 * 200 = 5200 bytes, enough for several pages. For the empty row
            // nothing is written, which leaves a file of 0 bytes.
            if (kind == u"text")
                f.write(QByteArray("Birds;Common birds\r\nEMU;\r\n").repeated(200));
        }
        const QByteArray before = bytesOf(file);
        const QString error = openError(BuildConnectionString(env.folder(), password));
        QVERIFY2(error.contains(expected), qPrintable(error));
        QVERIFY(error.contains(file));
        QVERIFY(!error.contains(password));
        QCOMPARE(bytesOf(file), before);
        // Binds the wrong password row alone: there a refused open must leave no log file beside
        // the database. For the other rows the second half is true.
        QVERIFY(!QFile::exists(file + QStringLiteral("-wal")) || kind != u"password");
    }

    void keyedInBackground_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("good file") << "good";
        QTest::newRow("wrong password") << "password";
        QTest::newRow("not a database") << "text";
        QTest::newRow("empty file") << "empty";
        QTest::newRow("missing file") << "missing";
    }
    void keyedInBackground()
    {
        // The worker's handle serves the next Open; a failure is reported by
        // that Open exactly as without the worker.
        QFETCH(QString, kind);
        TestEnv env;
        const QString file = env.file(QStringLiteral("WordLists.sdb"));
        QString password = kPassword;
        if (kind == u"good" || kind == u"password") {
            makeDatabase(env.folder());
            if (kind == u"password")
                password = QStringLiteral("wrong!");
        } else if (kind != u"missing") {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            if (kind == u"text")
                f.write(QByteArray("Birds;Common birds\r\nEMU;\r\n").repeated(200));
        }
        const QString cs = BuildConnectionString(env.folder(), password);
        // The result without the worker is the yardstick: an error text, or an empty string for
        // the good file.
        const QString direct = openError(cs);
        // The open above may have left an idle handle. If it stayed, the next open could use that
        // one and the count below would say nothing about the worker.
        Connection::releaseIdleHandles();

        const qint64 before = Connection::keyDerivations();
        Connection::keyInBackground(cs);
        // Called straight after the worker starts, so the open must cope with a worker that is
        // still busy. For the bad files it must give the same text as the direct open.
        QCOMPARE(openError(cs), direct);
        if (kind == u"good") {
            QVERIFY(direct.isEmpty());
            QCOMPARE(Connection::keyDerivations() - before, 1); // the worker's key was used
            Connection cn;
            cn.Open(cs);
            // A write shows that the worker's handle is a full one, not just good for reading.
            cn.Execute(QStringLiteral("INSERT INTO t (a) VALUES (?)"), {QStringLiteral("x")});
        } else {
            QVERIFY(!direct.isEmpty());
        }
        // Binds the missing file row alone: neither the worker nor the open may create the file.
        QVERIFY(!QFile::exists(file) || kind != u"missing");
        QVERIFY(!Connection::opensReadOnly(cs)); // writable here (or absent)
    }

    // SQLite can create a file on opening it. Here that would hide a wrong folder behind a new,
    // empty word list, so Open must report the missing file and leave the folder as it was.
    void missingFileIsNotCreated()
    {
        TestEnv env;
        const QString error = openError(BuildConnectionString(env.folder(), kPassword));
        QVERIFY2(error.contains(QStringLiteral("was not found")), qPrintable(error));
        QVERIFY(!QFile::exists(env.file(QStringLiteral("WordLists.sdb"))));
    }

    // Opens a file that its owner may read but not write, then tries to insert a row.
    void readOnlyFileRefusesWritesClearly()
    {
        if (::geteuid() == 0)
            QSKIP("file permissions do not bind the superuser");
        TestEnv env;
        makeDatabase(env.folder());
        const QString file = env.file(QStringLiteral("WordLists.sdb"));
        QFile::setPermissions(file, QFile::ReadOwner);
        const QByteArray before = bytesOf(file);
        Connection cn;
        QString error;
        // The refusal may come from Open or from the insert. Both are inside the block, and the
        // test accepts either as long as the message names the file.
        try {
            cn.Open(BuildConnectionString(env.folder(), kPassword));
            cn.Execute(QStringLiteral("INSERT INTO t (a) VALUES ('x')"));
        } catch (const AppError& e) {
            error = e.description();
        }
        QVERIFY2(error.contains(file), qPrintable(error));
        QCOMPARE(bytesOf(file), before);
        QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
    }

    // The file itself stays writable here; it is the folder that refuses new files. SQLite needs
    // to put its log beside the database, so the write must fail with a message that speaks of the
    // folder.
    void readOnlyFolderGivesClearErrorAndKeepsFile()
    {
        if (::geteuid() == 0)
            QSKIP("folder permissions do not bind the superuser");
        TestEnv env;
        const QString folder = env.file(QStringLiteral("ro"));
        QVERIFY(QDir().mkpath(folder));
        makeDatabase(folder);
        const QString file = folder + QStringLiteral("/WordLists.sdb");
        const QByteArray before = bytesOf(file);
        // Read and execute rights keep the file within reach, while without the write right no
        // file can be added beside it.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
        QString error;
        try {
            Connection cn;
            cn.Open(BuildConnectionString(folder, kPassword));
            cn.Execute(QStringLiteral("INSERT INTO t (a) VALUES ('x')"));
        } catch (const AppError& e) {
            error = e.description();
        }
        // Restored before the checks because a failing QVERIFY leaves the function at once, and a
        // folder without the write right can't be emptied.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY2(error.contains(file), qPrintable(error));
        QVERIFY2(error.contains(QStringLiteral("folder")), qPrintable(error));
        QVERIFY(!error.contains(kPassword));
        QCOMPARE(bytesOf(file), before);
    }

    void derivedKeyIsKeptAndRenewed_data()
    {
        // What happens between the first open (which derives and keeps the key)
        // and the second; whether the second must derive again; the password it uses.
        QTest::addColumn<QString>("between");
        QTest::addColumn<bool>("derivesAgain");
        QTest::newRow("nothing: the kept key opens it") << "nothing" << false;
        QTest::newRow("file replaced: another salt") << "replace" << true;
        QTest::newRow("password changed by rekey") << "rekey" << true;
        QTest::newRow("another password refused, the kept key stays") << "password" << false;
        QTest::newRow("damaged cache") << "damage" << true;
        QTest::newRow("cache holds a wrong key") << "wrongkey" << true;
    }
    // Opens the database once so that its derived key is stored, changes one thing, then opens it
    // twice more. The first of these derives again just where the stored key no longer fits; the
    // second never needs to, which shows that the renewed key was stored.
    void derivedKeyIsKeptAndRenewed()
    {
        QFETCH(QString, between);
        QFETCH(bool, derivesAgain);
        TestEnv env;
        const QString cache = env.file(QStringLiteral("keys"));
        Connection::setKeyCacheFile(cache);
        // The setting holds for the whole process, so the guard resets it even when a check fails
        // and leaves the function early.
        const auto noCache = qScopeGuard([] { Connection::setKeyCacheFile({}); });
        makeDatabase(env.folder());
        QString password = kPassword;
        const auto openAndCount = [&](const QString& pw) {
            // An idle handle already has its key. Dropping it makes this open get one from the
            // cache file or derive it.
            Connection::releaseIdleHandles();
            Connection cn;
            cn.Open(BuildConnectionString(env.folder(), pw));
            Recordset rs;
            rs.Open(QStringLiteral("SELECT * FROM t"), cn, Recordset::Mode::Counted);
            return rs.RecordCount();
        };
        {
            Connection cn;
            Connection::releaseIdleHandles();
            cn.Open(BuildConnectionString(env.folder(), password));
            // This single row tells the original database (1 row) from a replacement (0 rows).
            cn.Execute(QStringLiteral("INSERT INTO t (a) VALUES ('kept')"));
        }
        QVERIFY(QFileInfo::exists(cache));
        // Masks the group and other rights and expects none of them set, since whoever reads the
        // key can open the database without the password.
        QCOMPARE(QFileInfo(cache).permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteOther),
                 QFile::Permissions());
        const QByteArray kept = bytesOf(cache);
        QVERIFY(!kept.contains(kPassword.toUtf8()));
        int rows = 1;

        if (between == QLatin1String("replace")) {
            Connection::releaseIdleHandles();
            // The log files go too: an old log left beside a new database would not belong to it.
            for (const char* f : {"WordLists.sdb", "WordLists.sdb-wal", "WordLists.sdb-shm"})
                QFile::remove(env.file(QLatin1String(f)));
            makeDatabase(env.folder());
            rows = 0;
        } else if (between == QLatin1String("rekey")) {
            Connection cn;
            cn.Open(BuildConnectionString(env.folder(), password));
            // The variable changes along with the file, so the two opens at the end use the new
            // password.
            password = QStringLiteral("another one");
            cn.Rekey(password);
        } else if (between == QLatin1String("password")) {
            // The old key must not open the file for a password that is not its own.
            QVERIFY(openError(BuildConnectionString(env.folder(), QStringLiteral("not it")))
                        .contains(QStringLiteral("the password is wrong")));
        } else if (between == QLatin1String("damage")) {
            // Opening for writing empties the file first, so the stored key is gone and just the
            // junk line remains.
            QFile f(cache);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("\t\tnot a cache\n");
        } else if (between == QLatin1String("wrongkey")) {
            // Keeps the first three of four tab-separated fields and swaps the last for 64 sevens.
            // The entry still looks well formed, so the mistake shows only when the key is tried
            // on the file.
            QList<QByteArray> parts = kept.trimmed().split('\t');
            QCOMPARE(parts.size(), 4);
            parts[3] = QByteArray(64, '7');
            QFile f(cache);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(parts.join('\t') + '\n');
        }

        // Read after the change above, so derivations made by the rekey or by the refused password
        // don't count.
        const qint64 before = Connection::keyDerivations();
        QCOMPARE(openAndCount(password), rows);
        // Compares yes or no rather than a number: how many derivations a renewal takes is left
        // open.
        QCOMPARE(Connection::keyDerivations() - before > 0, derivesAgain);
        // Renewed where it had to be: the next open needs no derivation.
        const qint64 renewed = Connection::keyDerivations();
        QCOMPARE(openAndCount(password), rows);
        QCOMPARE(Connection::keyDerivations() - renewed, 0);
        // The old password's key was in the cache before the rekey; it must not open the file any
        // more.
        if (between == QLatin1String("rekey"))
            QVERIFY(openError(BuildConnectionString(env.folder(), kPassword))
                        .contains(QStringLiteral("the password is wrong")));
    }

    // Compares the folders alone: the derived key has to lie where the program keeps
    // WordLists.key. The file names may differ.
    void derivedKeyFollowsThePasswordSetting()
    {
        TestEnv env;
        QCOMPARE(QFileInfo(DerivedKeyFile()).absolutePath(),
                 QFileInfo(ProgramFolder::file(QStringLiteral("WordLists.key"))).absolutePath());
    }

    // Swaps the database for a new one at the same path while a handle from the first is idle. The
    // connection string is the same for both, so it can't tell them apart.
    void replacedFileIsNotServedFromAStaleHandle()
    {
        TestEnv env;
        makeDatabase(env.folder());
        const QString cs = BuildConnectionString(env.folder(), kPassword);
        {
            Connection cn;
            cn.Open(cs);
            cn.Execute(QStringLiteral("INSERT INTO t (a) VALUES ('old')"));
        } // handle goes idle in the pool
        // Removing a file takes away its name, but a handle still open on it would go on showing
        // the row 'old'.
        QFile::remove(env.file(QStringLiteral("WordLists.sdb")));
        QFile::remove(env.file(QStringLiteral("WordLists.sdb-wal")));
        QFile::remove(env.file(QStringLiteral("WordLists.sdb-shm")));
        makeDatabase(env.folder());
        Connection cn;
        cn.Open(cs);
        Recordset rs;
        rs.Open(QStringLiteral("SELECT * FROM t"), cn, Recordset::Mode::Counted);
        // 0 rows come from the new file; 1 would mean the removed one was read.
        QCOMPARE(rs.RecordCount(), 0);
    }

    // Follows one table through adding, deleting, editing and adding again, and checks after each
    // step where the set stands and how many rows it counts.
    void updatableSetAddsEditsDeletes()
    {
        TestEnv env;
        makeDatabase(env.folder());
        Connection cn;
        cn.Open(BuildConnectionString(env.folder(), kPassword));

        Recordset rs;
        // No row has id -1, so this gives an empty set that serves for adding rows. Both ends are
        // true at once in it.
        rs.Open(QStringLiteral("SELECT * FROM t WHERE id = -1;"), cn, Recordset::Mode::Updatable);
        QVERIFY(rs.IsBOF());
        QVERIFY(rs.IsEOF());
        QCOMPARE(rs.RecordCount(), 0);
        QList<qint32> keys;
        for (const char* a : {"one", "two", "three"}) {
            rs.AddNew();
            rs.SetField(QStringLiteral("A"), QString::fromLatin1(a)); // name case ignored
            rs.Update();
            // After Update the new row is the current one and already holds the key the database
            // gave it.
            keys << rs.Field(QStringLiteral("ID")).toInt();
            QCOMPARE(rs.Text(QStringLiteral("a")), QString::fromLatin1(a));
            QVERIFY(!rs.Field(QStringLiteral("b")).isValid()); // null
        }
        QCOMPARE(keys, (QList<qint32>{1, 2, 3}));
        QCOMPARE(rs.RecordCount(), 3);
        rs.Close();

        rs.Open(QStringLiteral("SELECT * FROM t ORDER BY id"), cn, Recordset::Mode::Updatable);
        QVERIFY(!rs.IsBOF());
        QCOMPARE(rs.RecordCount(), 3);
        rs.MoveLast();
        QCOMPARE(rs.Text(QStringLiteral("a")), QStringLiteral("three"));
        // Deleting the last row leaves no current row, so the set stands at its end and another
        // move is needed before reading.
        rs.Delete();
        QVERIFY(rs.IsEOF());
        QCOMPARE(rs.RecordCount(), 2);
        rs.MoveFirst();
        rs.SetField(QStringLiteral("b"), 2.5);
        rs.Update();
        QCOMPARE(rs.Field(QStringLiteral("b")).toDouble(), 2.5);
        rs.MoveNext();
        QCOMPARE(rs.Text(QStringLiteral("a")), QStringLiteral("two"));
        rs.MoveNext();
        QVERIFY(rs.IsEOF());
        // Past the end there is no row to read, and that is an error rather than an empty value.
        QVERIFY_THROWS_EXCEPTION(AppError, rs.Field(QStringLiteral("a")));
        QVERIFY_THROWS_EXCEPTION(AppError, rs.Field(QStringLiteral("nosuch")));
        rs.Close();

        // The deleted key is never handed out again.
        rs.Open(QStringLiteral("SELECT * FROM t WHERE id = -1"), cn, Recordset::Mode::Updatable);
        rs.AddNew();
        rs.SetField(QStringLiteral("a"), QStringLiteral("four"));
        rs.Update();
        // Id 3 was deleted, yet the next key is 4: AUTOINCREMENT remembers the highest key ever
        // given, not the highest one present.
        QCOMPARE(rs.Field(QStringLiteral("id")).toInt(), 4);
        rs.Close();

        Recordset ro;
        ro.Open(QStringLiteral("SELECT a, b FROM t ORDER BY id"), cn, Recordset::Mode::ReadOnlyPass);
        QStringList seen;
        for (; !ro.IsEOF(); ro.MoveNext())
            seen << ro.Text(QStringLiteral("a"));
        QCOMPARE(seen, (QStringList{"one", "two", "four"}));
        // Goes back to a valid row, so the refusals below come from the read-only mode and not
        // from standing at the end.
        ro.MoveFirst();
        QVERIFY_THROWS_EXCEPTION(AppError, ro.SetField(QStringLiteral("a"), 1));
        QVERIFY_THROWS_EXCEPTION(AppError, ro.AddNew());
        QVERIFY_THROWS_EXCEPTION(AppError, ro.Delete());
    }

    // The query names one table but selects a single column without the key. Open itself must
    // refuse it, before any edit is tried.
    void updatableNeedsOneTable()
    {
        TestEnv env;
        makeDatabase(env.folder());
        Connection cn;
        cn.Open(BuildConnectionString(env.folder(), kPassword));
        Recordset rs;
        QVERIFY_THROWS_EXCEPTION(AppError,
                                 rs.Open(QStringLiteral("SELECT a FROM t"), cn, Recordset::Mode::Updatable));
    }

    void parametersArePlainText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("apostrophe") << QStringLiteral("O'Brien's");
        QTest::newRow("quotes") << QStringLiteral("say \"hi\"");
        // Pasted into the statement, this text would end the literal and drop the table. As a
        // parameter it is stored as it stands.
        QTest::newRow("injection") << QStringLiteral("x'); DROP TABLE t; --");
        QTest::newRow("like wildcards") << QStringLiteral("100% _sure_");
        // The last character takes two UTF-16 units in a QString, so the conversion must keep the
        // pair together.
        QTest::newRow("unicode") << QStringLiteral("Ünïcödé ✓ 𝄞");
        // A null QString. If it were bound as NULL, the comparison a = ? would match nothing and
        // the count below would be 0.
        QTest::newRow("empty") << QString();
    }
    void parametersArePlainText()
    {
        QFETCH(QString, text);
        TestEnv env;
        makeDatabase(env.folder());
        Connection cn;
        cn.Open(BuildConnectionString(env.folder(), kPassword));
        cn.Execute(QStringLiteral("INSERT INTO t (a) VALUES (?)"), {text});
        // A second row that must not match, so a count of 1 shows that the filter works.
        cn.Execute(QStringLiteral("INSERT INTO t (a) VALUES ('other')"));
        Recordset rs;
        rs.Open(QStringLiteral("SELECT * FROM t WHERE a = ?"), cn, Recordset::Mode::Counted, {text});
        QCOMPARE(rs.RecordCount(), 1);
        QCOMPARE(rs.Text(QStringLiteral("a")), text);
        QVERIFY(rs.Field(QStringLiteral("a")).isValid()); // an empty text is not null
        rs.Open(QStringLiteral("SELECT count(*) AS n FROM t"), cn, Recordset::Mode::ReadOnlyPass);
        // The table still exists and has both rows, so nothing in the text was run as SQL.
        QCOMPARE(rs.Field(QStringLiteral("n")).toInt(), 2);
    }

    void transactionsCommitOrRollBack()
    {
        TestEnv env;
        makeDatabase(env.folder());
        const QString cs = BuildConnectionString(env.folder(), kPassword);
        Connection cn;
        cn.Open(cs);
        {
            // Rolls back when it goes out of scope unless commit() was called, so an exception in
            // between can't leave half the changes.
            Transaction t(cn);
            cn.Execute(QStringLiteral("INSERT INTO t (a) VALUES ('kept')"));
            cn.BeginTrans(); // nested: joins
            cn.Execute(QStringLiteral("INSERT INTO t (a) VALUES ('kept too')"));
            // The inner commit must leave the outer transaction open, since t.commit() still has
            // to end it.
            cn.CommitTrans();
            t.commit();
        }
        {
            Transaction t(cn);
            cn.Execute(QStringLiteral("INSERT INTO t (a) VALUES ('dropped')"));
        } // left without commit
        // Started by hand with no guard, so Close has to roll it back. Otherwise the handle would
        // go back to the pool with the transaction still open.
        cn.BeginTrans();
        cn.Execute(QStringLiteral("INSERT INTO t (a) VALUES ('dropped at close')"));
        cn.Close();

        Connection other;
        other.Open(cs);
        Recordset rs;
        rs.Open(QStringLiteral("SELECT * FROM t ORDER BY id"), other, Recordset::Mode::Counted);
        // Of the four rows inserted, 'kept' and 'kept too' remain.
        QCOMPARE(rs.RecordCount(), 2);
        // Nothing was begun on this connection, and a commit without a begin must be reported.
        QVERIFY_THROWS_EXCEPTION(AppError, other.CommitTrans());
    }

    // The reader works on the last committed state while a writer's transaction is open: it
    // neither waits nor sees the pending row. It counts 1 row before the commit and 2 after it.
    void readerIsNotBlockedByAWriter()
    {
        TestEnv env;
        makeDatabase(env.folder());
        const QString cs = BuildConnectionString(env.folder(), kPassword);
        Connection writer, reader;
        writer.Open(cs);
        reader.Open(cs);
        writer.Execute(QStringLiteral("INSERT INTO t (a) VALUES ('before')"));
        writer.BeginTrans();
        writer.Execute(QStringLiteral("INSERT INTO t (a) VALUES ('pending')"));
        Recordset rs;
        rs.Open(QStringLiteral("SELECT * FROM t"), reader, Recordset::Mode::Counted);
        QCOMPARE(rs.RecordCount(), 1);
        writer.CommitTrans();
        rs.Open(QStringLiteral("SELECT * FROM t"), reader, Recordset::Mode::Counted);
        QCOMPARE(rs.RecordCount(), 2);
    }

    // A developer tracing a fault sees the failed statement, the engine's
    // reason and the folder opened and closed; never the password, and
    // nothing at all unless the category is turned on.
    void tracesFailuresWithoutThePassword_data()
    {
        QTest::addColumn<bool>("on");
        QTest::newRow("turned on") << true;
        QTest::newRow("by default") << false;
    }
    void tracesFailuresWithoutThePassword()
    {
        QFETCH(bool, on);
        TestEnv env;
        makeDatabase(env.folder());
        const QString wrongPassword = QStringLiteral("Wr0ng;Pass=word");
        QStringList lines;
        {
            // An empty rule text puts back the default settings, under which the category must
            // stay silent.
            QLoggingCategory::setFilterRules(on ? QStringLiteral("kelmora.db.debug=true") : QString());
            const auto rules = qScopeGuard([] { QLoggingCategory::setFilterRules(QString()); });
            // Made after the guard, so it is destroyed first and the message handler is back
            // before the rules are reset.
            DbTrace trace;
            Connection cn;
            cn.Open(BuildConnectionString(env.folder(), kPassword));
            QVERIFY_THROWS_EXCEPTION(AppError, cn.Execute(QStringLiteral("SELECT nothing FROM nowhere;")));
            // One placeholder and no value: the statement must fail, and its text must still reach
            // the trace.
            QVERIFY_THROWS_EXCEPTION(AppError, cn.Execute(QStringLiteral("INSERT INTO t (a) VALUES (?);")));
            cn.Close();
            // Without an idle handle left, the open with the wrong password starts from the file
            // itself.
            Connection::releaseIdleHandles();
            QVERIFY_THROWS_EXCEPTION(AppError, cn.Open(BuildConnectionString(env.folder(), wrongPassword)));
            lines = DbTrace::lines();
        }
        if (!on) {
            QCOMPARE(lines, QStringList());
            return;
        }
        const QString all = lines.join(u'\n');
        // The trace writes folders with the platform's own separators, so the expected text has to
        // use them too.
        const QString folder = QDir::toNativeSeparators(env.folder());
        QVERIFY2(all.contains(QStringLiteral("SELECT nothing FROM nowhere;")), qPrintable(all));
        QVERIFY2(all.contains(QStringLiteral("no such table: nowhere")), qPrintable(all));
        QVERIFY2(all.contains(QStringLiteral("INSERT INTO t (a) VALUES (?);")), qPrintable(all));
        QVERIFY2(all.contains(QStringLiteral("opened in ") + folder), qPrintable(all));
        QVERIFY2(all.contains(QStringLiteral("closed in ") + folder), qPrintable(all));
        QVERIFY2(all.contains(QStringLiteral("open failed in ") + folder), qPrintable(all));
        QVERIFY(!all.contains(kPassword));
        QVERIFY(!all.contains(wrongPassword));
        // This label is part of the connection string, so the check also catches a trace that
        // prints the string with the password masked.
        QVERIFY(!all.contains(QStringLiteral("Database Password")));
    }

    void closedConnectionIsAnError()
    {
        TestEnv env;
        makeDatabase(env.folder());
        Connection cn;
        cn.Open(BuildConnectionString(env.folder(), kPassword));
        Recordset rs;
        rs.Open(QStringLiteral("SELECT * FROM t"), cn, Recordset::Mode::Updatable);
        cn.Close();
        QVERIFY_THROWS_EXCEPTION(AppError, cn.Execute(QStringLiteral("SELECT 1")));
        // AddNew and SetField work on the set's own buffer and may still succeed. Update is the
        // first step that needs the connection, so the error is expected there.
        rs.AddNew();
        rs.SetField(QStringLiteral("a"), 1);
        QVERIFY_THROWS_EXCEPTION(AppError, rs.Update());
    }

    // Only the shipped library's build tool writes reproducible files: the
    // game's own files, made alike, still get a salt and page IVs of their own.
    void filesMadeAlikeDifferInEveryPage()
    {
        TestEnv first;
        TestEnv second;
        // Schema, table and password are the same for both, so any difference has to come from the
        // random parts.
        makeDatabase(first.folder());
        makeDatabase(second.folder());
        const QByteArray a = bytesOf(QDir(first.folder()).filePath(QStringLiteral("WordLists.sdb")));
        const QByteArray b = bytesOf(QDir(second.folder()).filePath(QStringLiteral("WordLists.sdb")));
        // The loop below reads both files at the same offsets, which needs equal sizes.
        QCOMPARE(a.size(), b.size());
        const int page = 1024;
        QVERIFY(a.size() >= 2 * page);
        QVERIFY(a.left(16) != b.left(16)); // the salt
        // The 16 bytes start 48 before the end of the page: at 1024 - 48 = 976 in the first page
        // and at 2000 in the second. One equal pair is enough to fail, and the message gives the
        // page's offset.
        for (int at = 0; at < a.size(); at += page) // each page's IV ends its page
            QVERIFY2(a.mid(at + page - 48, 16) != b.mid(at + page - 48, 16), qPrintable(QString::number(at)));
    }
};

QTEST_GUILESS_MAIN(tst_Connection)
#include "tst_Connection.moc"
