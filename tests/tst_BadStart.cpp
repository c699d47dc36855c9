// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up on a bad program folder: a read-only, damaged or foreign database,
// an error log that cannot be written, garbage in every stored setting. Each
// start tells the player, keeps every byte of their files, and ends up with a
// working main window.
#include "app/frmMain.h"
#include "app/modGlobals.h"
#include "app/modMain.h"
#include "platform/Connection.h"
#include "settings/SettingsStore.h"
#include "support/BadFiles.h"
#include "support/TestEnv.h"
#include "support/frmMainProbe.h"

#include <QDir>
#include <QFile>
#include <QMenu>
#include <QtTest>

using namespace BadFiles;

namespace {

// Compared with contains(), so a prompt may hold more text around it. The settings row also uses
// it the other way round, to prove that the question never came up.
const QString kQuestion = QStringLiteral("There was an error! Continue anyway?");

/// Every stored setting the program reads at start-up and in play, each holding garbage.
const QList<QPair<QString, QString>> kGarbage = {
    {"Properties/XValue", "abc"},
    {"Properties/YValue", "99999999999"},
    {"Properties/CellBackColor", "nan"},
    {"Properties/GridBackColor", "-99999999999"},
    {"Properties/SelCellColor", "--1"},
    {"Properties/LockCellColor", "0x00FF00"},
    {"Properties/CellFontColor", "inf"},
    {"Properties/CircleMode", "\x01\x02\x7f"},
    {"Properties/Mode", "1.5.7.9e"},
    {"Options/ShowTips", "True?"},
    {"Directions/Left", "maybe"},
    {"Directions/Right", "1e400"},
    {"Directions/Up", ""},
    {"Directions/Down", "+-0"},
    {"Directions/UpLeft", "\u00e9\u00e9"},
    {"Directions/UpRight", "0.0.0"},
    {"Directions/DownLeft", "nope"},
    {"Directions/DownRight", "99999999999999999999999"},
};

} // namespace

// QtTest calls init() before and cleanup() after each row of start_data(), so every row spoils a
// freshly made library and no damage carries over to the next. start() then spoils one thing, runs
// Main() and compares what the player saw, what was logged and what is on disk.
class tst_BadStart : public QObject {
    Q_OBJECT

    std::unique_ptr<TestEnv> env;
    // Declared after env, so it is also destroyed before env if cleanup() never gets to run.
    std::unique_ptr<ReadOnlyFiles> readOnly;

    QString db() const { return env->file(QStringLiteral("WordLists.sdb")); }

private slots:
    // The library is made with the password from DatabasePassword(), so it is a good one until
    // start() spoils it.
    void init()
    {
        env = std::make_unique<TestEnv>();
        readOnly = std::make_unique<ReadOnlyFiles>();
        makeLibrary(env->folder(), DatabasePassword());
    }
    void cleanup()
    {
        // The order matters: the program shuts down first, then idle connections let go of the
        // database file, then the read-only marks go, and the folder's owner goes last.
        ShutDown();
        Connection::releaseIdleHandles();
        readOnly.reset();
        env.reset();
    }

    void start_data()
    {
        // Picks the branch in start(). A name that matches no branch would spoil nothing, so both
        // places must be changed together.
        QTest::addColumn<QString>("spoil");
        QTest::addColumn<QStringList>("prompts"); // part of each message the player sees, in order
        QTest::addColumn<QString>("logged"); // in the error log's description ("" none)
        // A library that loads gives 2 entries; a start that fails to load the categories gives 1.
        QTest::addColumn<int>("categories"); // entries of the Categories menu after start-up

        // The one file problem that still lets the categories load, so it expects a notice in
        // place of the question, and both menu entries.
        QTest::newRow("read-only database")
            << "read-only" << QStringList{"is read-only. You can play, but fastest times, saved games"} << ""
            << 2;
        QTest::newRow("damaged first page")
            << "damage-first" << QStringList{kQuestion} << "cannot be read: the password is wrong" << 1;
        QTest::newRow("damaged categories page") << "damage-data" << QStringList{kQuestion} << "damaged" << 1;
        QTest::newRow("cut short") << "truncate" << QStringList{kQuestion} << "damaged" << 1;
        QTest::newRow("not a database")
            << "text" << QStringList{kQuestion} << "cannot be read: the password is wrong" << 1;
        QTest::newRow("empty file") << "empty" << QStringList{kQuestion} << "is empty" << 1;
        QTest::newRow("wrong password")
            << "password" << QStringList{kQuestion} << "cannot be read: the password is wrong" << 1;
        QTest::newRow("unwritable error log") << "log" << QStringList{kQuestion} << "" << 1;
        QTest::newRow("read-only program folder") << "folder" << QStringList{kQuestion} << "" << 1;
        QTest::newRow("garbage in every setting") << "settings" << QStringList{} << "" << 2;
    }
    void start()
    {
        QFETCH(QString, spoil);
        QFETCH(QStringList, prompts);
        QFETCH(QString, logged);
        QFETCH(int, categories);

        const QString log = env->file(QStringLiteral("ErrLog.txt"));
        if (spoil == QLatin1String("read-only")) {
            if (!readOnly->add(db()))
                QSKIP("this file system cannot make a file read-only for this user");
        } else if (spoil == QLatin1String("damage-first")) {
            // Covers bytes 100 to 299, which lie in the first 1024 bytes of the file.
            QVERIFY(overwrite(db(), 100, QByteArray(200, '\x5a')));
        } else if (spoil == QLatin1String("damage-data")) {
            // Starts at byte 1224 and ends at 1623, so the first 1024 bytes stay intact and the
            // fault shows only when the categories are read.
            QVERIFY(overwrite(db(), 1024 + 200, QByteArray(400, '\x00'))); // the categories' page
        } else if (spoil == QLatin1String("truncate")) {
            // The odd 7 keeps the cut off a page boundary: a file of 8192 bytes would be cut to
            // 4103, which is 7 bytes past the fourth 1024-byte page.
            QVERIFY(QFile::resize(db(), QFileInfo(db()).size() / 2 + 7));
        } else if (spoil == QLatin1String("text")) {
            QVERIFY(QFile::remove(db()));
            // Closed at the end of this branch, so the text is on disk before the digest is taken.
            QFile f(db());
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("CAT;a pet\r\nDOG;barks\r\n");
        } else if (spoil == QLatin1String("empty")) {
            QVERIFY(QFile::resize(db(), 0));
        } else if (spoil == QLatin1String("password")) {
            QVERIFY(QFile::remove(db()));
            makeLibrary(env->folder(), DatabasePassword() + QStringLiteral("-other"));
        } else if (spoil == QLatin1String("log")) {
            QFile f(log);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("1,an earlier failure,Kelmora,frmMain.Form_Load()\r\n");
            f.close();
            QVERIFY(overwrite(db(), 100, QByteArray(200, '\x5a'))); // something to log
            // Must come after both writes above. A skip ends only this row, and cleanup() still
            // runs.
            if (!readOnly->add(log))
                QSKIP("this file system cannot make a file read-only for this user");
        } else if (spoil == QLatin1String("folder")) {
            if (!readOnly->addFolder(env->folder()))
                QSKIP("this file system cannot make a folder read-only for this user");
        } else if (spoil == QLatin1String("settings")) {
            // Splits at the first slash: "Properties/XValue" becomes section "Properties" and key
            // "XValue".
            for (const auto& [key, text] : kGarbage)
                SettingsStore::Save(key.section(u'/', 0, 0), key.section(u'/', 1), text);
        }
        // Taken after the spoiling and before Main(), so the later comparison is with the spoilt
        // file, not with the good library.
        const QByteArray dbBefore = digestOf(db());
        const QByteArray logBefore = digestOf(log);

        // A log that cannot be written leaves the cause on the standard error output.
        StderrCapture errors;
        Main({false, false, true});
        const QString shown = errors.stop();
        QVERIFY(MainFormExists());
        frmMain& w = MainForm();
        const QList<QAction*>& mnuCategory = frmMainProbe::mnuCategory(w);

        const QStringList asked = env->prompts.texts();
        // Checked before the loop, so that prompts.at(i) stays in range and an extra message fails
        // the row.
        QCOMPARE(asked.size(), prompts.size());
        for (int i = 0; i < asked.size(); ++i)
            QVERIFY2(asked.at(i).contains(prompts.at(i)), qPrintable(asked.at(i)));
        QCOMPARE(env->quitRequests, 0);
        // The log row is left out because its file already holds the earlier failure; its digest
        // is compared further down.
        if (logged.isEmpty()) {
            if (spoil != QLatin1String("log"))
                QCOMPARE(env->errorLog(), QString());
        } else {
            const QString text = env->errorLog();
            QVERIFY2(text.contains(logged), qPrintable(text));
            QVERIFY2(text.contains(QDir::toNativeSeparators(db())), qPrintable(text)); // names the file
            // Matching the end of the text means that no later failure was logged after this one.
            QVERIFY(text.endsWith(QStringLiteral(",frmMain.LoadCategories()\r\n")));
        }
        QCOMPARE(mnuCategory.size(), categories);
        QVERIFY(w.isVisible());
        QCOMPARE(w.frameMode(), 2);

        // Nothing of the player's was changed or lost.
        QCOMPARE(digestOf(db()), dbBefore);
        // Only this row can demand an unchanged log, as the damaged rows are meant to add to
        // theirs.
        if (spoil == QLatin1String("log"))
            QCOMPARE(digestOf(log), logBefore);
        if (spoil == QLatin1String("log") || spoil == QLatin1String("folder")) {
            QVERIFY2(
                shown.contains(QStringLiteral("ErrLog.txt cannot be written: 3000,The word list database"))
                    && shown.contains(QStringLiteral(",frmMain.LoadCategories()")),
                qPrintable(shown));
        }
        if (spoil == QLatin1String("folder")) {
            QVERIFY2(shown.contains(QStringLiteral("its folder does not allow changes")), qPrintable(shown));
            // An exact list, so a log or any other file left in the folder fails the row.
            QCOMPARE(QDir(env->folder()).entryList(QDir::Files),
                     QStringList{QStringLiteral("WordLists.sdb")});
        }
        if (spoil == QLatin1String("settings")) {
            // The default "gone" is not one of the garbage texts, so a setting that was removed
            // cannot pass as kept.
            for (const auto& [key, text] : kGarbage)
                QCOMPARE(
                    SettingsStore::Get(key.section(u'/', 0, 0), key.section(u'/', 1), QStringLiteral("gone")),
                    text);
            // A value that is no whole number, or one beyond the reader, gives the default.
            QCOMPARE(gDefaultX, 20);
            // The stored 99999999999 is above 2147483647, the largest 32-bit int, so 20 is used
            // here just as for the "abc" of XValue.
            QCOMPARE(gDefaultY, 20);
            QCOMPARE(gWordMode, 0);
            // 16777215 is 0xFFFFFF, and the 65280 below is 0x00FF00.
            QCOMPARE(gGrid->BackColor(), 16777215);
            QCOMPARE(gGrid->CellSelColorOld(), 65280);
            // And a game starts on them.
            mnuCategory.at(0)->trigger();
            // Start-up left the frame mode at 2; choosing a category moves it to 3, with a grid of
            // the default 20 by 20.
            QCOMPARE(w.frameMode(), 3);
            QCOMPARE(gGrid->GridColumns(), 20);
            QCOMPARE(gGrid->GridRows(), 20);
            QVERIFY(!env->prompts.texts().contains(kQuestion));
            QCOMPARE(env->errorLog(), QString());
        }
    }
};

// The test class is defined in a source file, so its moc output has to be included here, after the
// class.
QTEST_MAIN(tst_BadStart)
#include "tst_BadStart.moc"
