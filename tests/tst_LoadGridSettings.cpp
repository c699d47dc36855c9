// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/frmMain.h"
#include "app/modGlobals.h"
#include "app/modMain.h"
#include "settings/SettingsStore.h"
#include "support/TestEnv.h"
#include "support/frmMainProbe.h"

#include <QFile>
#include <QRandomGenerator>
#include <QtTest>

namespace {
// This must match the "[Properties]" header that garbageFileGivesDefaults writes by hand, or its
// keys would not be found under this section.
const QString P = QStringLiteral("Properties");
}

// Each test puts values into the settings first and then calls Main, because loading happens in
// there. The results are read back from the globals, the grid and the menu of the main form.
class tst_LoadGridSettings : public QObject {
    Q_OBJECT
private slots:
    // QtTest runs this after each data row, and also after a failed check, which leaves the test
    // function early. The test's local TestEnv has already been destroyed by then.
    void cleanup() { ShutDown(); }

    void emptyStoreGivesDefaults()
    {
        TestEnv env;
        Main({false, false, false});
        QCOMPARE(gDefaultX, 20);
        QCOMPARE(gDefaultY, 20);
        QCOMPARE(gWordMode, 0);
        // Colours are plain integers here: 16777215 is 0xFFFFFF, 16711935 is 0xFF00FF and 65280 is
        // 0x00FF00.
        QCOMPARE(gGrid->CellBackColor(), 16777215);
        QCOMPARE(gGrid->BackColor(), 16777215);
        QCOMPARE(gGrid->CellSelColorNew(), 16711935);
        QCOMPARE(gGrid->CellSelColorOld(), 65280);
        QCOMPARE(gGrid->ForeColor(), 0);
        QCOMPARE(gGrid->CircleMode(), 0);
        QVERIFY(control<QAction>(MainForm(), "mnuFileModeWords")->isChecked());
        QVERIFY(!control<QAction>(MainForm(), "mnuFileModeDefs")->isChecked());
        QVERIFY(
            gConnectionString.startsWith(QStringLiteral("Provider=Microsoft.Jet.OLEDB.3.51;Data Source=")));
    }

    void modeTwoIsDefinitions()
    {
        TestEnv env;
        SettingsStore::Save(QStringLiteral("Properties"), QStringLiteral("Mode"), QStringLiteral("2"));
        Main({false, false, false});
        // The mode is kept as the stored number, 2, and is not reduced to a yes or no.
        QCOMPARE(gWordMode, 2);
        QVERIFY(control<QAction>(MainForm(), "mnuFileModeDefs")->isChecked());
        QVERIFY(!control<QAction>(MainForm(), "mnuFileModeWords")->isChecked());
    }

    // A readable number is brought into 1 to 50, so -7 becomes 1 and 5000 becomes 50. A text that
    // is no 32-bit number as a whole counts as unreadable and gives the default of 20: 99999999999
    // is not cut to 50, and "7abc" is not read as 7.
    void sizesClampedAndGarbageIgnored_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("size");
        QTest::newRow("12.5") << "12.5" << 12;
        QTest::newRow("zero") << "0" << 1;
        QTest::newRow("negative") << "-7" << 1;
        QTest::newRow("huge") << "5000" << 50;
        QTest::newRow("beyond 32 bits") << "99999999999" << 20;
        QTest::newRow("letters") << "abc" << 20;
        QTest::newRow("number then text") << "7abc" << 20;
    }
    void sizesClampedAndGarbageIgnored()
    {
        QFETCH(QString, stored);
        QFETCH(int, size);
        TestEnv env;
        SettingsStore::Save(QStringLiteral("Properties"), QStringLiteral("XValue"), stored);
        // Stored alongside each size, this colour is too large for 32 bits and must fall back to 0
        // whatever the size does.
        SettingsStore::Save(QStringLiteral("Properties"), QStringLiteral("CellFontColor"),
                            QStringLiteral("99999999999"));
        Main({false, false, false});
        QCOMPARE(gDefaultX, size);
        QCOMPARE(gGrid->ForeColor(), 0);
    }

    // A damaged or hand-edited settings file: every value that cannot be read
    // counts as its default, so the game is a 20 x 20 grid in its usual colours.
    void garbageFileGivesDefaults()
    {
        TestEnv env;
        // The test ends by expecting no prompts, and a missing database would raise one of its
        // own.
        QVERIFY(env.useShippedLibrary());
        // The values fail in different ways: 1e308 fits a double but no integer, 1e400 is too
        // large even for a double, and 2147483648 and -2147483649 lie just one step outside the
        // 32-bit range.
        QByteArray text = "[Properties]\n"
                          "XValue=99999999999999999999999\n"
                          "YValue=-1e308\n"
                          "CellBackColor=1e400\n"
                          "GridBackColor=NaN\n"
                          "SelCellColor=-99999999999\n"
                          "LockCellColor=0x7fffffffffff\n"
                          "CellFontColor="
            + QStringLiteral("\u00ff\u2603\u00e9\u6f22\U0001F600").toUtf8()
            + "\n"
              "CircleMode=2147483648\n"
              "Mode=-2147483649\n";
        // The fixed seed gives the same bytes on each run, so a failure can be repeated. They
        // follow the last key, and the keys before them must still be readable.
        QRandomGenerator random(17);
        for (int i = 0; i < 20000; ++i)
            text += char(random.bounded(256));
        QFile file(settingsFileForTests());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
        file.close();
        // The file was written behind the back of SettingsStore, so it has to be read again before
        // Get can show the new text.
        reloadSettingsForTests();
        // The file was read: the values below are the ones that cannot be used.
        QCOMPARE(SettingsStore::Get(P, "YValue", QString()), QStringLiteral("-1e308"));
        // The fallback is an empty string, so a key that got lost would fail here and not pass as
        // a default later.
        QCOMPARE(SettingsStore::Get(P, "LockCellColor", QString()), QStringLiteral("0x7fffffffffff"));
        QCOMPARE(SettingsStore::Get(P, "Mode", QString()), QStringLiteral("-2147483649"));

        Main({false, false, false});
        QCOMPARE(gDefaultX, 20);
        QCOMPARE(gDefaultY, 20);
        QCOMPARE(gGrid->CellBackColor(), 16777215);
        QCOMPARE(gGrid->BackColor(), 16777215);
        QCOMPARE(gGrid->CellSelColorNew(), 16711935);
        QCOMPARE(gGrid->CellSelColorOld(), 65280);
        QCOMPARE(gGrid->ForeColor(), 0);
        QCOMPARE(gGrid->CircleMode(), 0);
        QCOMPARE(gWordMode, 0);
        QVERIFY(control<QAction>(MainForm(), "mnuFileModeWords")->isChecked());
        QVERIFY2(env.prompts.asked.isEmpty(), qPrintable(env.prompts.texts().join(u'|') + env.errorLog()));

        // The Properties window can still mend the file: a write goes through.
        SettingsStore::Save(P, "XValue", "12");
        // Reading the file again makes sure that the 12 comes from disk and not from memory.
        reloadSettingsForTests();
        QCOMPARE(SettingsStore::Get(P, "XValue", QString()), QStringLiteral("12"));
    }

    // Values a player could have typed by hand that name no colour or mark style.
    void unusableValuesGiveTheirDefaults_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("value");
        QTest::newRow("colour with text after it") << "GridBackColor"
                                                   << "255abc" << 16777215;
        // Unlike a size, a colour out of range is not moved to the nearest limit: -5 gives the
        // default, not 0.
        QTest::newRow("negative colour") << "GridBackColor"
                                         << "-5" << 16777215;
        QTest::newRow("colour beyond white") << "GridBackColor"
                                             << "16777216" << 16777215;
        // Blanks around a number are allowed, whereas text after it spoils the whole value.
        QTest::newRow("colour with blanks") << "GridBackColor"
                                            << " 255 " << 255;
        QTest::newRow("colour 12.5") << "CellFontColor"
                                     << "12.5" << 12;
        QTest::newRow("mark style 5") << "CircleMode"
                                      << "5" << 0;
        // A usable style is kept, which shows that the 0 in the row above is a fallback and not a
        // fixed result.
        QTest::newRow("mark style 1") << "CircleMode"
                                      << "1" << 1;
    }
    void unusableValuesGiveTheirDefaults()
    {
        QFETCH(QString, key);
        QFETCH(QString, stored);
        QFETCH(int, value);
        TestEnv env;
        SettingsStore::Save(P, key, stored);
        Main({false, false, false});
        // A key that is not listed here would read as 0, so a new key in the data rows needs an
        // entry of its own.
        const QHash<QString, int> read = {{"GridBackColor", gGrid->BackColor()},
                                          {"CellFontColor", gGrid->ForeColor()},
                                          {"CircleMode", gGrid->CircleMode()}};
        QCOMPARE(read.value(key), value);
    }
};

QTEST_MAIN(tst_LoadGridSettings)
#include "tst_LoadGridSettings.moc"
