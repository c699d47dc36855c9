// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/DatabaseNotices.h"
#include "app/modGlobals.h"
#include "data/DatabaseFile.h"
#include "data/Statements.h"
#include "platform/AppError.h"
#include "platform/Connection.h"
#include "platform/Folders.h"
#include "support/BadFiles.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QtTest>

#include <sys/stat.h>

namespace {
// Follows the player's word list database from first start to first warning. A test prepares a
// folder with the shipped library, a player's file or an obstacle, calls EnsureDatabase and checks
// the returned status; the status then goes to DatabaseNotices, and the recorded prompts show what
// the player would be told. Finding out and telling are kept apart, so several tests check that no
// prompt exists between the two calls. The last tests open the shipped library and check its
// contents and its password.
const QString kShipped = QStringLiteral(KELMORA_PROGRAM_DIR "/WordLists.shipped.sdb");

// A file that cannot be opened gives an empty array, the same as an empty file.
QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
}

/// The shipped library and putting it in place for a new player.
class tst_DatabaseFile : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // A failure here stops the whole run, instead of letting each test fail over the missing
        // file.
        QVERIFY2(QFile::exists(kShipped), "build the kelmora target first: it makes the shipped library");
    }
    // Closed connections may leave idle handles behind; dropping them keeps one test's database
    // from being held open into the next.
    void cleanup() { Connection::releaseIdleHandles(); }

    void copiesShippedCopyOnlyWhenMissing()
    {
        TestEnv env;
        // The shipped library is put into the environment under the name the program looks for, so
        // that there is something to copy from.
        QVERIFY(QFile::copy(kShipped, env.file(DatabaseFile::shippedName())));
        const DatabaseFile::Status copied = DatabaseFile::EnsureDatabase();
        QCOMPARE(copied, DatabaseFile::Outcome::Copied);
        DatabaseNotices::tellSetup(copied);
        const QString db = env.file(QStringLiteral("WordLists.sdb"));
        QCOMPARE(bytesOf(db), bytesOf(kShipped));
        // A new player needs no box for this: the About box says where the data is.
        QCOMPARE(env.prompts.texts(), QStringList());

        // From then on the player's file is left alone, whatever it holds.
        QFile f(db);
        // Opening for writing alone empties the file, so the valid database is replaced by plain
        // text.
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("player's broken file");
        f.close();
        const DatabaseFile::Status present = DatabaseFile::EnsureDatabase();
        // Presence alone decides. A file that is no database still counts as the player's and must
        // keep its bytes.
        QCOMPARE(present, DatabaseFile::Outcome::Present);
        DatabaseNotices::tellSetup(present);
        QCOMPARE(bytesOf(db), QByteArray("player's broken file"));
        QCOMPARE(env.prompts.texts(), QStringList());
    }

    void copyTakesTheConfiguredPassword()
    {
        TestEnv env;
        QVERIFY(QFile::copy(kShipped, env.file(DatabaseFile::shippedName())));
        // The semicolon makes sure that a password containing a usual separator gets through both
        // the copying and the connection string.
        qputenv("KELMORA_DB_PASSWORD", "mine;42");
        const auto outcome = DatabaseFile::EnsureDatabase();
        // Reset before the first check, because a failing check returns at once and would leave
        // the password set for later tests.
        qputenv("KELMORA_DB_PASSWORD", "");
        QCOMPARE(outcome, DatabaseFile::Outcome::Copied);
        // The working file used during setup must not stay behind next to the finished database.
        QVERIFY(!QFile::exists(env.file(QStringLiteral("WordLists.sdb.setup"))));
        Connection cn;
        cn.Open(BuildConnectionString(env.folder(), QStringLiteral("mine;42")));
        Recordset rs;
        // Counted mode is asked for because the next check needs the number of records.
        rs.Open(Statements::SelectCategories(), cn, Recordset::Mode::Counted);
        QVERIFY(rs.RecordCount() >= 12);
        rs.Close();
        cn.Close();
        // Lets go of the handle that was opened with the right password, so the next attempt has
        // to open the file anew. The default password must then be refused, which shows that the
        // copy really changed its password.
        Connection::releaseIdleHandles();
        QVERIFY_THROWS_EXCEPTION(
            AppError,
            cn.Open(BuildConnectionString(env.folder(), QStringLiteral(KELMORA_DEFAULT_DB_PASSWORD))));
    }

    // The player's word lists, and the journals beside them, are the player's
    // alone, whatever the umask: other users of the machine cannot read them.
    void copyIsReadableByItsOwnerOnly_data()
    {
        QTest::addColumn<QByteArray>("password");
        QTest::newRow("shipped password") << QByteArray();
        QTest::newRow("configured password") << QByteArray("mine;42");
    }
    void copyIsReadableByItsOwnerOnly()
    {
        QFETCH(QByteArray, password);
        TestEnv env;
        QVERIFY(QFile::copy(kShipped, env.file(DatabaseFile::shippedName())));
        // Gives the source mode 0644, so that a copy which simply took over its permissions would
        // be caught.
        QVERIFY(QFile::setPermissions(env.file(DatabaseFile::shippedName()),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup
                                          | QFile::ReadOther));
        qputenv("KELMORA_DB_PASSWORD", password);
        // With a mask of 0 the system removes no permission bits from new files, so the result
        // depends on the modes the program itself asks for. The mask belongs to the whole process
        // and is put back before the checks, which may return early.
        const mode_t oldMask = ::umask(0);
        const auto outcome = DatabaseFile::EnsureDatabase();
        // Returns the permission bits, or -1 if the file does not exist, so a missing journal
        // fails the comparison with 0600 too.
        const auto modeOf = [](const QString& path) {
            struct stat st { };
            return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
        };
        const QString db = env.file(QStringLiteral("WordLists.sdb"));
        // Read before the database is opened, so it shows the mode the copying left.
        int dbMode = modeOf(db);
        int walMode = -1;
        int shmMode = -1;
        {
            Connection cn;
            cn.Open(BuildConnectionString(env.folder(), DatabasePassword()));
            // Changes no value but still writes, which makes SQLite create its -wal and -shm
            // files. It removes them when the last connection closes, so their modes are read
            // inside this block.
            cn.Execute(QStringLiteral("UPDATE tblCategories SET Description = Description;"));
            walMode = modeOf(db + QStringLiteral("-wal"));
            shmMode = modeOf(db + QStringLiteral("-shm"));
        }
        ::umask(oldMask);
        qputenv("KELMORA_DB_PASSWORD", "");
        QCOMPARE(outcome, DatabaseFile::Outcome::Copied);
        QCOMPARE(dbMode, 0600);
        QCOMPARE(walMode, 0600);
        QCOMPARE(shmMode, 0600);
    }

    void nothingToCopySaysNothing()
    {
        TestEnv env;
        const DatabaseFile::Status status = DatabaseFile::EnsureDatabase();
        // An empty folder is an outcome of its own and not a failure: nothing is said and no file
        // is created.
        QCOMPARE(status, DatabaseFile::Outcome::NoShippedCopy);
        DatabaseNotices::tellSetup(status);
        QVERIFY(env.prompts.asked.isEmpty());
        QVERIFY(!QFile::exists(env.file(QStringLiteral("WordLists.sdb"))));
    }

    void unwritableFolderIsReported()
    {
        TestEnv env;
        // The source is in place, so the failure below can only come from the destination.
        QVERIFY(QFile::copy(kShipped, env.file(DatabaseFile::shippedName())));
        // A data folder that cannot hold files (here: a plain file stands in its place).
        const QString blocked = env.file(QStringLiteral("blocked"));
        QFile f(blocked);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        DataFolder::set(blocked);
        const DatabaseFile::Status status = DatabaseFile::EnsureDatabase();
        QCOMPARE(status, DatabaseFile::Outcome::Failed);
        // Finding out tells nobody; start-up tells the player.
        QVERIFY(env.prompts.asked.isEmpty());
        DatabaseNotices::tellSetup(status);
        QCOMPARE(env.prompts.asked.size(), 1);
        QCOMPARE(env.prompts.asked.first().icon, Prompts::Icon::Warning);
        QVERIFY(env.prompts.asked.first().text.contains(QStringLiteral("could not be copied")));
        // The full text is compared with the file and reason from the status, so the message must
        // pass on both. Giving both to one arg call keeps a percent sign in the path from being
        // taken for a placeholder.
        QCOMPARE(env.prompts.asked.first().text,
                 QStringLiteral("The word list database %1 is missing and the word lists that come with "
                                "Kelmora could not be copied there (%2).")
                     .arg(QDir::toNativeSeparators(status.file), status.detail));
        QCOMPARE(env.prompts.asked.first().title, QStringLiteral("Kelmora"));
        // The file in the way must still be empty after the failed attempt.
        QCOMPARE(bytesOf(blocked), QByteArray());
    }

    // Each outcome names the player's file; only a failed copy says why.
    void statusNamesTheFileAndWhyACopyFailed_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<DatabaseFile::Outcome>("outcome");
        QTest::newRow("nothing to copy") << "" << DatabaseFile::Outcome::NoShippedCopy;
        QTest::newRow("shipped copy") << "shipped" << DatabaseFile::Outcome::Copied;
        QTest::newRow("player's file") << "player" << DatabaseFile::Outcome::Present;
        QTest::newRow("player's link") << "link" << DatabaseFile::Outcome::Present;
        QTest::newRow("folder is a file") << "blocked" << DatabaseFile::Outcome::Failed;
    }
    void statusNamesTheFileAndWhyACopyFailed()
    {
        QFETCH(QString, setup);
        QFETCH(DatabaseFile::Outcome, outcome);
        TestEnv env;
        // Leaves the shipped copy for the rows "shipped" and "blocked". The other three either
        // have the player's own entry or test that there is nothing to copy.
        if (setup != QLatin1String("player") && setup != QLatin1String("link") && !setup.isEmpty())
            QVERIFY(QFile::copy(kShipped, env.file(DatabaseFile::shippedName())));
        if (setup == QLatin1String("player"))
            QVERIFY(QFile::copy(kShipped, env.file(QStringLiteral("WordLists.sdb"))));
        // QFile::exists answers false for a link whose target is gone, so a plain check for
        // existence would overlook this one.
        if (setup == QLatin1String("link")) // dangling: still the player's, never replaced
            QVERIFY(
                QFile::link(env.file(QStringLiteral("gone.sdb")), env.file(QStringLiteral("WordLists.sdb"))));
        if (setup == QLatin1String("blocked")) {
            const QString blocked = env.file(QStringLiteral("blocked"));
            QFile f(blocked);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.close();
            DataFolder::set(blocked);
        }
        const DatabaseFile::Status status = DatabaseFile::EnsureDatabase();
        QCOMPARE(status.outcome, outcome);
        // The path is filled in whatever the outcome, while the next check but one allows a detail
        // only for Failed.
        QCOMPARE(status.file, DatabaseFile::PlayerFile());
        QCOMPARE(status.file, DataFolder::file(QStringLiteral("WordLists.sdb")));
        QCOMPARE(status.detail.isEmpty(), outcome != DatabaseFile::Outcome::Failed);
        QVERIFY(env.prompts.asked.isEmpty());
    }

    void readOnlyFileIsFoundAndToldAtStartUp()
    {
        TestEnv env;
        // OpensReadOnly takes no argument, so the connection it uses is set up here.
        gConnectionString = BuildConnectionString(env.folder(), DatabasePassword());
        QVERIFY(!DatabaseFile::OpensReadOnly()); // no file: left to the routines that read it
        const QString db = env.file(QStringLiteral("WordLists.sdb"));
        QVERIFY(QFile::copy(kShipped, db));
        // The copy takes over the permissions of its source, so it is made writable first. That
        // gives a known starting point in which no warning may appear.
        QFile::setPermissions(db, QFile::ReadOwner | QFile::WriteOwner);
        QVERIFY(!DatabaseFile::OpensReadOnly());
        DatabaseNotices::warnIfReadOnly();
        QVERIFY(env.prompts.asked.isEmpty());
        BadFiles::ReadOnlyFiles readOnly;
        // Without a file that is really read-only the rest would prove nothing, so the test is
        // skipped and not failed.
        if (!readOnly.add(db))
            QSKIP("this file system cannot make the file read-only here");
        // A handle opened while the file was writable could be used again and hide the change, so
        // the idle ones are dropped first.
        Connection::releaseIdleHandles();
        QVERIFY(DatabaseFile::OpensReadOnly());
        QVERIFY(env.prompts.asked.isEmpty());
        DatabaseNotices::warnIfReadOnly();
        QCOMPARE(env.prompts.asked.size(), 1);
        QCOMPARE(env.prompts.asked.first().icon, Prompts::Icon::Warning);
        QCOMPARE(env.prompts.asked.first().text,
                 QStringLiteral("The word list database %1 is read-only. You can play, but fastest times, "
                                "saved games and changes to the word lists cannot be kept.")
                     .arg(QDir::toNativeSeparators(db)));
        QCOMPARE(env.prompts.asked.first().title, QStringLiteral("Kelmora"));
    }

    void shippedLibraryLoadsEveryCategory()
    {
        TestEnv env;
        QVERIFY(QFile::copy(kShipped, env.file(QStringLiteral("WordLists.sdb"))));
        Connection cn;
        cn.Open(BuildConnectionString(env.folder(), QStringLiteral(KELMORA_DEFAULT_DB_PASSWORD)));
        Recordset cats;
        cats.Open(Statements::SelectCategories(), cn, Recordset::Mode::ReadOnlyPass);
        // Totals over all categories, checked after the loop; the figures for one category are
        // kept inside it.
        int categories = 0, numberCategories = 0, bigGridCategories = 0;
        static const QRegularExpression upper(QStringLiteral("^[A-Z]+$"));
        static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
        for (; !cats.IsEOF(); cats.MoveNext()) {
            ++categories;
            const qint32 id = cats.Field(QStringLiteral("CategoryID")).toInt();
            const bool numbers = cats.Field(QStringLiteral("Numbers")).toBool();
            // A bool adds 0 or 1, so this counts the categories made of numbers, of which there
            // must be exactly one.
            numberCategories += numbers;
            QVERIFY(!cats.Text(QStringLiteral("Description")).isEmpty());
            Recordset words;
            words.Open(Statements::SelectWords(id), cn, Recordset::Mode::ReadOnlyPass);
            int n = 0, longest = 0;
            QString previous;
            for (; !words.IsEOF(); words.MoveNext()) {
                ++n;
                const QString w = words.Text(QStringLiteral("Word"));
                // A number category may hold digits only, the others capital letters A to Z only.
                // The word itself is the failure message.
                QVERIFY2((numbers ? digits : upper).match(w).hasMatch(), qPrintable(w));
                QVERIFY2(!words.Text(QStringLiteral("Definition")).isEmpty(), qPrintable(w));
                // Strictly smaller, so the one comparison rules out both wrong order and repeats.
                // The first word is compared with an empty string, which any non-empty word
                // follows.
                QVERIFY(previous < w); // ordered by word, no duplicates
                previous = w;
                longest = std::max(longest, int(w.size()));
            }
            QVERIFY2(n >= 25 && n <= 60, qPrintable(cats.Text(QStringLiteral("Name"))));
            QVERIFY(longest <= 20);
            // Counts categories whose longest word has 16 to 20 letters: a longest word of 17 adds
            // one, one of 15 adds nothing.
            bigGridCategories += longest > 15;
        }
        QVERIFY(categories >= 12);
        QCOMPARE(numberCategories, 1);
        QVERIFY(bigGridCategories >= 1);
    }

    void shippedLibraryNeedsItsPassword()
    {
        TestEnv env;
        QVERIFY(QFile::copy(kShipped, env.file(QStringLiteral("WordLists.sdb"))));
        // An unencrypted SQLite file starts with this text, so its absence shows that the library
        // is not stored in plain form.
        QVERIFY(!bytesOf(kShipped).startsWith("SQLite format 3"));
        Connection cn;
        // A wrong password must be reported while opening and not only at the first query.
        QVERIFY_THROWS_EXCEPTION(AppError,
                                 cn.Open(BuildConnectionString(env.folder(), QStringLiteral("nopass"))));
    }
};

QTEST_GUILESS_MAIN(tst_DatabaseFile)
#include "tst_DatabaseFile.moc"
