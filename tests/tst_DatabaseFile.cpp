// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/modGlobals.h"
#include "data/DatabaseFile.h"
#include "data/Statements.h"
#include "platform/AppError.h"
#include "platform/Connection.h"
#include "platform/Folders.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QtTest>

namespace {
const QString kShipped = QStringLiteral(KELMORA_PROGRAM_DIR "/WordLists.shipped.sdb");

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
        QVERIFY2(QFile::exists(kShipped), "build the kelmora target first: it makes the shipped library");
    }
    void cleanup() { Connection::releaseIdleHandles(); }

    void copiesShippedCopyOnlyWhenMissing()
    {
        TestEnv env;
        QVERIFY(QFile::copy(kShipped, env.file(DatabaseFile::shippedName())));
        QCOMPARE(DatabaseFile::EnsureDatabase(), DatabaseFile::Outcome::Copied);
        const QString db = env.file(QStringLiteral("WordLists.sdb"));
        QCOMPARE(bytesOf(db), bytesOf(kShipped));
        // A new player needs no box for this: the About box says where the data is.
        QCOMPARE(env.prompts.texts(), QStringList());

        // From then on the player's file is left alone, whatever it holds.
        QFile f(db);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("player's broken file");
        f.close();
        QCOMPARE(DatabaseFile::EnsureDatabase(), DatabaseFile::Outcome::Present);
        QCOMPARE(bytesOf(db), QByteArray("player's broken file"));
        QCOMPARE(env.prompts.texts(), QStringList());
    }

    void copyTakesTheConfiguredPassword()
    {
        TestEnv env;
        QVERIFY(QFile::copy(kShipped, env.file(DatabaseFile::shippedName())));
        qputenv("KELMORA_DB_PASSWORD", "mine;42");
        const auto outcome = DatabaseFile::EnsureDatabase();
        qputenv("KELMORA_DB_PASSWORD", "");
        QCOMPARE(outcome, DatabaseFile::Outcome::Copied);
        QVERIFY(!QFile::exists(env.file(QStringLiteral("WordLists.sdb.setup"))));
        Connection cn;
        cn.Open(BuildConnectionString(env.folder(), QStringLiteral("mine;42")));
        Recordset rs;
        rs.Open(Statements::SelectCategories(), cn, Recordset::Mode::Counted);
        QVERIFY(rs.RecordCount() >= 12);
        rs.Close();
        cn.Close();
        Connection::releaseIdleHandles();
        QVERIFY_THROWS_EXCEPTION(
            AppError,
            cn.Open(BuildConnectionString(env.folder(), QStringLiteral(KELMORA_DEFAULT_DB_PASSWORD))));
    }

    void nothingToCopySaysNothing()
    {
        TestEnv env;
        QCOMPARE(DatabaseFile::EnsureDatabase(), DatabaseFile::Outcome::NoShippedCopy);
        QVERIFY(env.prompts.asked.isEmpty());
        QVERIFY(!QFile::exists(env.file(QStringLiteral("WordLists.sdb"))));
    }

    void unwritableFolderIsReported()
    {
        TestEnv env;
        QVERIFY(QFile::copy(kShipped, env.file(DatabaseFile::shippedName())));
        // A data folder that cannot hold files (here: a plain file stands in its place).
        const QString blocked = env.file(QStringLiteral("blocked"));
        QFile f(blocked);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        DataFolder::set(blocked);
        QCOMPARE(DatabaseFile::EnsureDatabase(), DatabaseFile::Outcome::Failed);
        QCOMPARE(env.prompts.asked.size(), 1);
        QCOMPARE(env.prompts.asked.first().icon, Prompts::Icon::Warning);
        QVERIFY(env.prompts.asked.first().text.contains(QStringLiteral("could not be copied")));
        QCOMPARE(bytesOf(blocked), QByteArray());
    }

    void shippedLibraryLoadsEveryCategory()
    {
        TestEnv env;
        QVERIFY(QFile::copy(kShipped, env.file(QStringLiteral("WordLists.sdb"))));
        Connection cn;
        cn.Open(BuildConnectionString(env.folder(), QStringLiteral(KELMORA_DEFAULT_DB_PASSWORD)));
        Recordset cats;
        cats.Open(Statements::SelectCategories(), cn, Recordset::Mode::ReadOnlyPass);
        int categories = 0, numberCategories = 0, bigGridCategories = 0;
        static const QRegularExpression upper(QStringLiteral("^[A-Z]+$"));
        static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
        for (; !cats.IsEOF(); cats.MoveNext()) {
            ++categories;
            const qint32 id = cats.Field(QStringLiteral("CategoryID")).toInt();
            const bool numbers = cats.Field(QStringLiteral("Numbers")).toBool();
            numberCategories += numbers;
            QVERIFY(!cats.Text(QStringLiteral("Description")).isEmpty());
            Recordset words;
            words.Open(Statements::SelectWords(id), cn, Recordset::Mode::ReadOnlyPass);
            int n = 0, longest = 0;
            QString previous;
            for (; !words.IsEOF(); words.MoveNext()) {
                ++n;
                const QString w = words.Text(QStringLiteral("Word"));
                QVERIFY2((numbers ? digits : upper).match(w).hasMatch(), qPrintable(w));
                QVERIFY2(!words.Text(QStringLiteral("Definition")).isEmpty(), qPrintable(w));
                QVERIFY(previous < w); // ordered by word, no duplicates
                previous = w;
                longest = std::max(longest, int(w.size()));
            }
            QVERIFY2(n >= 25 && n <= 60, qPrintable(cats.Text(QStringLiteral("Name"))));
            QVERIFY(longest <= 20);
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
        QVERIFY(!bytesOf(kShipped).startsWith("SQLite format 3"));
        Connection cn;
        QVERIFY_THROWS_EXCEPTION(AppError,
                                 cn.Open(BuildConnectionString(env.folder(), QStringLiteral("nopass"))));
    }
};

QTEST_GUILESS_MAIN(tst_DatabaseFile)
#include "tst_DatabaseFile.moc"
