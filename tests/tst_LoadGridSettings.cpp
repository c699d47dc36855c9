#include "app/frmMain.h"
#include "app/modGlobals.h"
#include "app/modMain.h"
#include "settings/SettingsStore.h"
#include "support/TestEnv.h"

#include <QtTest>

class tst_LoadGridSettings : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { ShutDown(); }

    void emptyStoreGivesDefaults()
    {
        TestEnv env;
        Main({false, false, false});
        QCOMPARE(gDefaultX, 20);
        QCOMPARE(gDefaultY, 20);
        QCOMPARE(gWordMode, 0);
        QCOMPARE(gGrid->CellBackColor(), 16777215);
        QCOMPARE(gGrid->BackColor(), 16777215);
        QCOMPARE(gGrid->CellSelColorNew(), 16711935);
        QCOMPARE(gGrid->CellSelColorOld(), 65280);
        QCOMPARE(gGrid->ForeColor(), 0);
        QCOMPARE(gGrid->CircleMode(), 0);
        QVERIFY(MainForm().mnuFileModeWords->isChecked());
        QVERIFY(!MainForm().mnuFileModeDefs->isChecked());
        QVERIFY(gConnectionString.startsWith(QStringLiteral("Provider=Microsoft.Jet.OLEDB.3.51;Data Source=")));
    }

    void modeTwoIsDefinitions()
    {
        TestEnv env;
        SettingsStore::Save(QStringLiteral("Properties"), QStringLiteral("Mode"), QStringLiteral("2"));
        Main({false, false, false});
        QCOMPARE(gWordMode, 2);
        QVERIFY(MainForm().mnuFileModeDefs->isChecked());
        QVERIFY(!MainForm().mnuFileModeWords->isChecked());
    }

    void sizesClampedAndGarbageIgnored_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("size");
        QTest::newRow("12.5") << "12.5" << 12;
        QTest::newRow("zero") << "0" << 1;
        QTest::newRow("negative") << "-7" << 1;
        QTest::newRow("huge") << "5000" << 50;
        QTest::newRow("beyond 32 bits") << "99999999999" << 20;
        QTest::newRow("letters") << "abc" << 1;
    }
    void sizesClampedAndGarbageIgnored()
    {
        QFETCH(QString, stored);
        QFETCH(int, size);
        TestEnv env;
        SettingsStore::Save(QStringLiteral("Properties"), QStringLiteral("XValue"), stored);
        SettingsStore::Save(QStringLiteral("Properties"), QStringLiteral("CellFontColor"), QStringLiteral("99999999999"));
        Main({false, false, false});
        QCOMPARE(gDefaultX, size);
        QCOMPARE(gGrid->ForeColor(), 0);
    }
};

QTEST_MAIN(tst_LoadGridSettings)
#include "tst_LoadGridSettings.moc"
