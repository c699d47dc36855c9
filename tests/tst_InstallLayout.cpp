// SPDX-License-Identifier: GPL-3.0-or-later
// The install rules and the program agree on the folders: this build is
// installed into a temporary folder as `cmake --install` does it for a
// packager (DESTDIR), and the installed program's folder choice finds the
// shipped files where they were put, in whichever layout the build was
// configured for (share/kelmora, or Debian's share/games/kelmora).
#include "platform/Folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

class tst_InstallLayout : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(m_root.isValid());
        QProcess install;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DESTDIR"), m_root.path());
        install.setProcessEnvironment(env);
        install.setProcessChannelMode(QProcess::MergedChannels);
        install.start(QStringLiteral(KELMORA_CMAKE_COMMAND),
                      {QStringLiteral("--install"), QStringLiteral(KELMORA_BUILD_DIR)});
        QVERIFY(install.waitForFinished(120000));
        QVERIFY2(install.exitStatus() == QProcess::NormalExit && install.exitCode() == 0,
                 install.readAll().constData());
    }

    void cleanup() { ProgramFolder::setExecutableFolder({}); }

    void installedProgramFindsItsShippedFiles()
    {
        const QString bin = installed(QStringLiteral(KELMORA_FULL_BINDIR));
        QVERIFY2(QFileInfo(QDir(bin).filePath(QStringLiteral("kelmora"))).isExecutable(), qPrintable(bin));
        ProgramFolder::set({});
        ProgramFolder::setExecutableFolder(bin);

        QVERIFY(ProgramFolder::isInstalled());
        QCOMPARE(ProgramFolder::path(), installed(QStringLiteral(KELMORA_FULL_DATADIR "/kelmora")));
        for (const char* name : {"TIPOFDAY.TXT", "Intro.avi", "WordLists.shipped.sdb"})
            QVERIFY2(QFileInfo(ProgramFolder::file(QString::fromLatin1(name))).isFile(), name);
    }

    // Each file where the menus, the manual viewer and dpkg look for it; the
    // build folder's own database and log are never installed.
    void filesGoWhereTheDesktopLooks_data()
    {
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
            QCOMPARE(head.left(2), QByteArray("\x1f\x8b"));
            QCOMPARE(head.mid(4, 4), QByteArray(4, '\0'));
        }
    }

    void nothingOfThePlayersIsInstalled()
    {
        QStringList found;
        QDirIterator it(
            m_root.path(),
            {QStringLiteral("WordLists.sdb*"), QStringLiteral("ErrLog.txt"), QStringLiteral("WordLists.key")},
            QDir::Files, QDirIterator::Subdirectories);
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
        const QRegularExpressionMatch launchable =
            QRegularExpression(QStringLiteral("<launchable type=\"desktop-id\">([^<]+)</launchable>"))
                .match(xml);
        QVERIFY(launchable.hasMatch());
        QVERIFY(QFileInfo::exists(
            installed(QStringLiteral(KELMORA_FULL_DATAROOTDIR "/applications/") + launchable.captured(1))));
        QVERIFY(xml.contains(QStringLiteral("<release version=\"" KELMORA_VERSION "\"")));
    }

private:
    QString installed(const QString& fullPath) const { return QDir::cleanPath(m_root.path() + fullPath); }

    QTemporaryDir m_root;
};

QTEST_MAIN(tst_InstallLayout)
#include "tst_InstallLayout.moc"
