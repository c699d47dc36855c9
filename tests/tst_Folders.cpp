// SPDX-License-Identifier: GPL-3.0-or-later
#include "InstallLayout.h"
#include "app/modGlobals.h"
#include "data/DatabaseFile.h"
#include "data/WordListExport.h"
#include "platform/Folders.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {
const QString kShipped = QStringLiteral(KELMORA_PROGRAM_DIR "/WordLists.shipped.sdb");

QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool touch(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly);
}

/// Every file under a folder with its size, to see that nothing was written there.
QStringList listing(const QString& folder)
{
    QStringList out;
    QDirIterator it(folder, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        out << QDir(folder).relativeFilePath(it.filePath()) + u' '
                + QString::number(it.fileInfo().isDir() ? -1 : it.fileInfo().size());
    }
    out.sort();
    return out;
}

void setWritable(const QString& folder, bool writable)
{
    QFile::Permissions p = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup
        | QFile::ReadOther | QFile::ExeOther;
    if (writable)
        p |= QFile::WriteOwner;
    QFile::setPermissions(folder, p);
}
}

/// Which folder holds the shipped files and which the player's data, chosen
/// from the layout the program finds around its executable.
class tst_Folders : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY2(QFile::exists(kShipped), "build the kelmora target first: it makes the shipped library");
        QVERIFY(m_home.isValid());
        // The per-user folder of this run only.
        qputenv("XDG_DATA_HOME", QDir(m_home.path()).filePath(QStringLiteral("data")).toLocal8Bit());
    }

    void init()
    {
        m_env = std::make_unique<TestEnv>();
        // Let the real choice run: no folder set by the test environment.
        ProgramFolder::set({});
        DataFolder::set({});
        QDir(perUser()).removeRecursively();
    }

    void cleanup()
    {
        ProgramFolder::setExecutableFolder({});
        for (const QString& f : std::as_const(m_readOnly))
            setWritable(f, true);
        m_readOnly.clear();
        m_env.reset();
    }

    void buildFolderKeepsDataBesideTheProgram()
    {
        const QString exe = m_env->file(QStringLiteral("bin"));
        QVERIFY(QDir().mkpath(exe));
        QVERIFY(touch(QDir(exe).filePath(QStringLiteral("TIPOFDAY.TXT"))));
        QVERIFY(QFile::copy(kShipped, QDir(exe).filePath(DatabaseFile::shippedName())));
        // A share folder above does not count while the files lie beside the program.
        QVERIFY(QDir().mkpath(QDir(exe).filePath(QStringLiteral(KELMORA_SHARE_FROM_BIN))));
        ProgramFolder::setExecutableFolder(exe);

        QVERIFY(!ProgramFolder::isInstalled());
        QCOMPARE(ProgramFolder::path(), exe);
        QCOMPARE(DataFolder::path(), exe);
        QCOMPARE(DatabaseFile::EnsureDatabase(), DatabaseFile::Outcome::Copied);
        QCOMPARE(bytesOf(QDir(exe).filePath(QStringLiteral("WordLists.sdb"))), bytesOf(kShipped));
        LogError(5, QStringLiteral("test"), QStringLiteral("tst"), QStringLiteral("here"));
        QVERIFY(QFile::exists(QDir(exe).filePath(QStringLiteral("ErrLog.txt"))));
        QVERIFY(!QDir(perUser()).exists());
    }

    // An installed copy, whether or not the player may write its prefix,
    // reads the shipped files from the share folder it was built for
    // (share/kelmora, or share/games/kelmora for Debian) and writes only per user.
    void installedCopyKeepsDataPerUser_data()
    {
        QTest::addColumn<bool>("prefixWritable");
        QTest::newRow("read-only prefix") << false;
        QTest::newRow("prefix the player owns") << true;
    }
    void installedCopyKeepsDataPerUser()
    {
        QFETCH(bool, prefixWritable);
        const QString prefix = m_env->file(QStringLiteral("prefix"));
        const QString bin = QDir(prefix).filePath(QStringLiteral("bin"));
        const QString share = QDir::cleanPath(QDir(bin).filePath(QStringLiteral(KELMORA_SHARE_FROM_BIN)));
        QVERIFY(QDir().mkpath(bin));
        QVERIFY(QDir().mkpath(share));
        QVERIFY(touch(QDir(bin).filePath(QStringLiteral("kelmora"))));
        QVERIFY(touch(QDir(share).filePath(QStringLiteral("TIPOFDAY.TXT"))));
        QVERIFY(QFile::copy(kShipped, QDir(share).filePath(DatabaseFile::shippedName())));
        if (!prefixWritable) {
            for (const QString& f : {bin, share, prefix}) {
                setWritable(f, false);
                m_readOnly << f;
            }
        }
        const QStringList before = listing(prefix);
        ProgramFolder::setExecutableFolder(bin);

        QVERIFY(ProgramFolder::isInstalled());
        QCOMPARE(ProgramFolder::path(), share);
        QCOMPARE(DataFolder::path(), perUser());
        QVERIFY(QDir(perUser()).exists());

        // First start: the shipped library is copied, and only once.
        QCOMPARE(DatabaseFile::EnsureDatabase(), DatabaseFile::Outcome::Copied);
        const QString db = QDir(perUser()).filePath(QStringLiteral("WordLists.sdb"));
        QCOMPARE(bytesOf(db), bytesOf(kShipped));
        QVERIFY(touch(db)); // the player's file from now on, whatever it holds
        QCOMPARE(DatabaseFile::EnsureDatabase(), DatabaseFile::Outcome::Present);
        QCOMPARE(bytesOf(db), QByteArray());
        QCOMPARE(m_env->prompts.texts(), QStringList()); // copied in silence

        LogError(5, QStringLiteral("test"), QStringLiteral("tst"), QStringLiteral("here"));
        QVERIFY(QFile::exists(QDir(perUser()).filePath(QStringLiteral("ErrLog.txt"))));
        QCOMPARE(listing(prefix), before);
    }

    // A program folder of its own that the player cannot write (an unpacked
    // copy in a shared place) falls back to the per-user folder.
    void readOnlyProgramFolderKeepsDataPerUser()
    {
        const QString exe = m_env->file(QStringLiteral("unpacked"));
        QVERIFY(QDir().mkpath(exe));
        QVERIFY(touch(QDir(exe).filePath(QStringLiteral("TIPOFDAY.TXT"))));
        QVERIFY(QFile::copy(kShipped, QDir(exe).filePath(DatabaseFile::shippedName())));
        setWritable(exe, false);
        m_readOnly << exe;
        if (QFileInfo(exe).isWritable())
            QSKIP("this user may write into any folder (running as root)");
        const QStringList before = listing(exe);
        ProgramFolder::setExecutableFolder(exe);

        QCOMPARE(ProgramFolder::path(), exe);
        QCOMPARE(DataFolder::path(), perUser());
        QCOMPARE(DatabaseFile::EnsureDatabase(), DatabaseFile::Outcome::Copied);
        QCOMPARE(bytesOf(QDir(perUser()).filePath(QStringLiteral("WordLists.sdb"))), bytesOf(kShipped));
        QCOMPARE(DatabaseFile::EnsureDatabase(), DatabaseFile::Outcome::Present);
        QCOMPARE(listing(exe), before);
    }

    // Export and import start where a player keeps files: an installed copy
    // in the Documents folder (the home folder when there is none), a copy
    // running from a folder of its own in its data folder, as before.
    void exportAndImportStartInTheDocumentFolder_data()
    {
        QTest::addColumn<bool>("installed");
        QTest::addColumn<bool>("documentsThere");
        QTest::addColumn<QString>("expected");
        QTest::newRow("installed, Documents there") << true << true << "documents";
        QTest::newRow("installed, no Documents") << true << false << "home";
        QTest::newRow("its own folder") << false << true << "program";
    }
    void exportAndImportStartInTheDocumentFolder()
    {
        QFETCH(bool, installed);
        QFETCH(bool, documentsThere);
        QFETCH(QString, expected);
        const QString home = m_env->file(QStringLiteral("home"));
        const QString documents = QDir(home).filePath(QStringLiteral("Documents"));
        QVERIFY(QDir().mkpath(documentsThere ? documents : home));
        const QByteArray homeBefore = qgetenv("HOME");
        const auto restore = qScopeGuard([&] { qputenv("HOME", homeBefore); });
        qputenv("HOME", home.toLocal8Bit());
        // No user-dirs.dirs in this run's configuration: Documents is the default one.
        QVERIFY(!QFile::exists(QDir(QStandardPaths::writableLocation(QStandardPaths::ConfigLocation))
                                   .filePath(QStringLiteral("user-dirs.dirs"))));

        const QString prefix = m_env->file(QStringLiteral("prefix"));
        const QString bin = QDir(prefix).filePath(QStringLiteral("bin"));
        const QString share = QDir::cleanPath(QDir(bin).filePath(QStringLiteral(KELMORA_SHARE_FROM_BIN)));
        QVERIFY(QDir().mkpath(bin));
        QVERIFY(QDir().mkpath(share));
        QVERIFY(touch(QDir(installed ? share : bin).filePath(QStringLiteral("TIPOFDAY.TXT"))));
        ProgramFolder::setExecutableFolder(bin);
        QCOMPARE(ProgramFolder::isInstalled(), installed);

        const QString folder = expected == QLatin1String("documents") ? documents
            : expected == QLatin1String("home")                       ? home
                                                                      : bin;
        QCOMPARE(DocumentFolder::path(), folder);
        QCOMPARE(WordListExport::suggestedFile(QStringLiteral("Tiere")),
                 QDir(folder).filePath(QStringLiteral("Tiere.txt")));
        if (!installed)
            QCOMPARE(DocumentFolder::path(), DataFolder::path());
    }

private:
    static QString perUser() { return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation); }

    QTemporaryDir m_home;
    std::unique_ptr<TestEnv> m_env;
    QStringList m_readOnly;
};

QTEST_MAIN(tst_Folders)
#include "tst_Folders.moc"
