// SPDX-License-Identifier: GPL-3.0-or-later
// The install rules and the program agree on the folders: this build is
// installed into a temporary folder as `cmake --install` does it for a
// packager (DESTDIR), and the installed program's folder choice finds the
// shipped files where they were put, in whichever layout the build was
// configured for (share/kelmora, or Debian's share/games/kelmora).
#include "data/DatabaseFile.h"
#include "platform/Folders.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

// Installs the build once into a temporary root, then lets each test ask whether a file lies where
// its reader will look for it. initTestCase() has to succeed first, since installed() maps a
// configured path into that root and the other tests read what it put there. The last test makes
// an install of its own under another prefix, because it takes away write permission and redirects
// the per-user data folder. The executable folder given to ProgramFolder is shared by the whole
// process, so cleanup() clears it after every test.
class tst_InstallLayout : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Without a valid root its path is empty, and an empty DESTDIR would send the install to
        // the real prefix.
        QVERIFY(m_root.isValid());
        QProcess install;
        // The child keeps the whole environment and gains DESTDIR; the test's own environment
        // stays as it was, so the later install with --prefix is not staged.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DESTDIR"), m_root.path());
        install.setProcessEnvironment(env);
        // Errors join the normal output, so the message of a failed install below holds both.
        install.setProcessChannelMode(QProcess::MergedChannels);
        install.start(QStringLiteral(KELMORA_CMAKE_COMMAND),
                      {QStringLiteral("--install"), QStringLiteral(KELMORA_BUILD_DIR)});
        // Two minutes, as the default of 30 seconds may be short for a full install. This is also
        // false when the command could not be started.
        QVERIFY(install.waitForFinished(120000));
        QVERIFY2(install.exitStatus() == QProcess::NormalExit && install.exitCode() == 0,
                 install.readAll().constData());
    }

    void cleanup() { ProgramFolder::setExecutableFolder({}); }

    void installedProgramFindsItsShippedFiles()
    {
        // The configured folder as staged: /usr/games under a root /tmp/x would become
        // /tmp/x/usr/games.
        const QString bin = installed(QStringLiteral(KELMORA_FULL_BINDIR));
        QVERIFY2(QFileInfo(QDir(bin).filePath(QStringLiteral("kelmora"))).isExecutable(), qPrintable(bin));
        ProgramFolder::set({});
        ProgramFolder::setExecutableFolder(bin);

        QVERIFY(ProgramFolder::isInstalled());
        // Compared as text, so both sides must be clean absolute paths; a doubled or trailing
        // slash would already count as a difference.
        QCOMPARE(ProgramFolder::path(), installed(QStringLiteral(KELMORA_FULL_DATADIR "/kelmora")));
        for (const char* name : {"TIPOFDAY.TXT", "Intro.avi", "WordLists.shipped.sdb"})
            QVERIFY2(QFileInfo(ProgramFolder::file(QString::fromLatin1(name))).isFile(), name);
    }

    // Each file where the menus, the manual viewer and dpkg look for it; the
    // build folder's own database and log are never installed.
    void filesGoWhereTheDesktopLooks_data()
    {
        // Rows hold the paths as configured, without the temporary root; the test adds it through
        // installed().
        QTest::addColumn<QString>("path");
        const QString root = QStringLiteral(KELMORA_FULL_DATAROOTDIR);
        const QString id = QStringLiteral(KELMORA_APP_ID);
        QTest::newRow("menu entry") << root + QStringLiteral("/applications/") + id
                + QStringLiteral(".desktop");
        QTest::newRow("AppStream") << root + QStringLiteral("/metainfo/") + id
                + QStringLiteral(".metainfo.xml");
        QTest::newRow("scalable icon") << root + QStringLiteral("/icons/hicolor/scalable/apps/kelmora.svg");
        QTest::newRow("48 px icon") << root + QStringLiteral("/icons/hicolor/48x48/apps/kelmora.png");
        QTest::newRow("manual") << QStringLiteral(KELMORA_FULL_MANDIR "/man6/kelmora.6.gz");
        QTest::newRow("copyright") << QStringLiteral(KELMORA_FULL_DOCDIR "/copyright");
        QTest::newRow("change log") << QStringLiteral(KELMORA_FULL_DOCDIR "/changelog.gz");
    }
    void filesGoWhereTheDesktopLooks()
    {
        QFETCH(QString, path);
        QFile f(installed(path));
        QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(f.fileName()));
        if (path.endsWith(QLatin1String(".gz"))) {
            // gzip without a time stamp: the same sources make the same package.
            const QByteArray head = f.read(8);
            // The first two bytes mark a gzip file, and bytes 4 to 7 hold its time, zero for none.
            // A file shorter than eight bytes fails one of the two comparisons too.
            QCOMPARE(head.left(2), QByteArray("\x1f\x8b"));
            QCOMPARE(head.mid(4, 4), QByteArray(4, '\0'));
        }
    }

    void nothingOfThePlayersIsInstalled()
    {
        QStringList found;
        // The star also catches files SQLite keeps beside a database, such as WordLists.sdb-wal.
        // WordLists.shipped.sdb does not match, as its name goes on differently after
        // "WordLists.".
        QDirIterator it(
            m_root.path(),
            {QStringLiteral("WordLists.sdb*"), QStringLiteral("ErrLog.txt"), QStringLiteral("WordLists.key")},
            QDir::Files, QDirIterator::Subdirectories);
        // Gathers all matches before judging, so that a failure names every stray file at once.
        while (it.hasNext())
            found << it.next();
        QVERIFY2(found.isEmpty(), qPrintable(found.join(u' ')));
    }

    // The software centre opens the game through the menu entry its AppStream file names.
    void appStreamLaunchesTheInstalledMenuEntry()
    {
        QFile f(
            installed(QStringLiteral(KELMORA_FULL_DATAROOTDIR "/metainfo/" KELMORA_APP_ID ".metainfo.xml")));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString xml = QString::fromUtf8(f.readAll());
        // The captured id is itself the file name looked for under applications, so renaming the
        // menu entry without its AppStream file, or the other way round, fails here.
        const QRegularExpressionMatch launchable =
            QRegularExpression(QStringLiteral("<launchable type=\"desktop-id\">([^<]+)</launchable>"))
                .match(xml);
        QVERIFY(launchable.hasMatch());
        QVERIFY(QFileInfo::exists(
            installed(QStringLiteral(KELMORA_FULL_DATAROOTDIR "/applications/") + launchable.captured(1))));
        // Only the start of the tag is compared, so a date may follow the version, and the entry
        // may stand anywhere in the release list.
        QVERIFY(xml.contains(QStringLiteral("<release version=\"" KELMORA_VERSION "\"")));
    }

    // Under /usr the menu starts the program from the PATH; from any other
    // prefix it names the program in full, or the menu could not start it.
    void menuEntryStartsTheInstalledProgram()
    {
        QFile f(
            installed(QStringLiteral(KELMORA_FULL_DATAROOTDIR "/applications/" KELMORA_APP_ID ".desktop")));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString entry = QString::fromUtf8(f.readAll());
        // Only a prefix of exactly /usr gives the bare name; /usr/local already needs the full
        // path. That path is the configured one, without the temporary root, which must not leak
        // into the entry.
        const QString exec = QStringLiteral(KELMORA_PREFIX) == QLatin1String("/usr")
            ? QStringLiteral("kelmora")
            : QStringLiteral(KELMORA_FULL_BINDIR "/kelmora");
        // The line breaks on both sides pin the whole line: TryExec= does not pass for it, nor
        // does a command with arguments added.
        QVERIFY2(entry.contains(QStringLiteral("\nExec=") + exec + u'\n'), qPrintable(entry));
        QVERIFY(entry.contains(QStringLiteral("\nStartupWMClass=Kelmora\n")));
    }

    // Every screenshot the software centre shows ships in the repository at
    // the size the AppStream file states, and has a caption.
    void appStreamScreenshotsShipWithTheirSizes()
    {
        QFile f(
            installed(QStringLiteral(KELMORA_FULL_DATAROOTDIR "/metainfo/" KELMORA_APP_ID ".metainfo.xml")));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString xml = QString::fromUtf8(f.readAll());
        // Wants the plain caption, the German one and the image in this order, with nothing but
        // white space between. It captures width, height and the file name after /docs/images/, so
        // the picture is read from the source folder and not over the network.
        static const QRegularExpression shot(QStringLiteral(
            "<screenshot[^>]*>\\s*<caption>[^<]+</caption>\\s*<caption xml:lang=\"de\">[^<]+</caption>\\s*"
            "<image type=\"source\" width=\"(\\d+)\" height=\"(\\d+)\">[^<]*/docs/images/([^<]+)</image>"));
        int count = 0;
        for (const QRegularExpressionMatch& m : shot.globalMatch(xml)) {
            const QImage image(QStringLiteral(KELMORA_SOURCE_DIR "/docs/images/") + m.captured(3));
            QVERIFY2(!image.isNull(), qPrintable(m.captured(3)));
            QCOMPARE(image.size(), QSize(m.captured(1).toInt(), m.captured(2).toInt()));
            ++count;
        }
        // Catches screenshots the pattern passed over: with five entries the text has six
        // openings, the enclosing list's included, so count must be 5. An entry without a caption
        // lowers count alone.
        QCOMPARE(count, int(xml.count(QStringLiteral("<screenshot"))) - 1); // <screenshots> is one
        QVERIFY(count >= 4);
    }

    // A Flatpak-style install: everything below /app, the program folder
    // read-only. The program finds its shipped files there and keeps the
    // player's library and log in the per-user data folder.
    void appPrefixWithReadOnlyProgramFolder()
    {
        QTemporaryDir root;
        QVERIFY(root.isValid());
        const QString app = QDir(root.path()).filePath(QStringLiteral("app"));
        QProcess install;
        install.setProcessChannelMode(QProcess::MergedChannels);
        // --prefix replaces the configured prefix for this one install, so everything lands below
        // app.
        install.start(QStringLiteral(KELMORA_CMAKE_COMMAND),
                      {QStringLiteral("--install"), QStringLiteral(KELMORA_BUILD_DIR),
                       QStringLiteral("--prefix"), app});
        QVERIFY(install.waitForFinished(120000));
        QVERIFY2(install.exitStatus() == QProcess::NormalExit && install.exitCode() == 0,
                 install.readAll().constData());
        // Carries the program's place over to the new prefix: with /usr and /usr/games the
        // relative part is games, which gives app/games.
        const QString bin = QDir(app).filePath(
            QDir(QStringLiteral(KELMORA_PREFIX)).relativeFilePath(QStringLiteral(KELMORA_FULL_BINDIR)));
        // The iterator does not return the folder it starts in, so app is put in by hand. The list
        // is complete before any permission changes.
        QStringList folders{app};
        QDirIterator it(app, QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext())
            folders << it.next();
        // Folders keep the execute bits, without which nothing inside them could be opened; only
        // writing is taken away.
        const QFile::Permissions readOnly = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup
            | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
        for (const QString& folder : std::as_const(folders))
            QFile::setPermissions(folder, readOnly);
        // Runs on every way out, a failed check included, and before root is destroyed, because it
        // was declared later. QTemporaryDir could not empty folders that are still read-only.
        const auto writable = qScopeGuard([&] {
            for (const QString& folder : std::as_const(folders))
                QFile::setPermissions(folder, readOnly | QFile::WriteOwner);
        });
        QFile entry(QDir(app).filePath(QStringLiteral("share/applications/" KELMORA_APP_ID ".desktop")));
        QVERIFY(entry.open(QIODevice::ReadOnly));
        QVERIFY(entry.readAll().contains("\nExec=" + QDir(bin).filePath(QStringLiteral("kelmora")).toUtf8()
                                         + "\n"));

        const QByteArray dataHome = qgetenv("XDG_DATA_HOME");
        const auto restore = qScopeGuard([&] { qputenv("XDG_DATA_HOME", dataHome); });
        qputenv("XDG_DATA_HOME", QDir(root.path()).filePath(QStringLiteral("data")).toLocal8Bit());
        // Asked only after XDG_DATA_HOME points into the temporary root. The next check stops the
        // test if the answer lies elsewhere, before EnsureDatabase() could touch the real user's
        // library.
        const QString perUser = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        QVERIFY(perUser.startsWith(QDir(root.path()).filePath(QStringLiteral("data/"))));
        ProgramFolder::set({});
        DataFolder::set({});
        ProgramFolder::setExecutableFolder(bin);
        QVERIFY(ProgramFolder::isInstalled());
        for (const char* name : {"TIPOFDAY.TXT", "TIPOFDAY.de.TXT", "Intro.avi", "WordLists.shipped.sdb",
                                 "WordLists.shipped.de.sdb", "sounds/found.wav"})
            QVERIFY2(QFileInfo(ProgramFolder::file(QString::fromLatin1(name))).isFile(), name);
        // The slash added to app keeps a neighbour such as app2 from matching.
        QVERIFY(ProgramFolder::path().startsWith(app + u'/'));
        QCOMPARE(DataFolder::path(), perUser);
        // The data folder is new and holds no library yet, so the first call has to report a copy.
        QCOMPARE(DatabaseFile::EnsureDatabase(), DatabaseFile::Outcome::Copied);
        // A missing file has size 0, so this covers both existence and content.
        QVERIFY(QFileInfo(QDir(perUser).filePath(QStringLiteral("WordLists.sdb"))).size() > 0);
        QDirIterator written(app, {QStringLiteral("WordLists.sdb*"), QStringLiteral("ErrLog.txt")},
                             QDir::Files, QDirIterator::Subdirectories);
        QVERIFY(!written.hasNext());
    }

private:
    // Joined as text on purpose: fullPath is absolute, and QDir::filePath() would return it
    // unchanged, losing the root.
    QString installed(const QString& fullPath) const { return QDir::cleanPath(m_root.path() + fullPath); }

    QTemporaryDir m_root;
};

QTEST_MAIN(tst_InstallLayout)
#include "tst_InstallLayout.moc"
