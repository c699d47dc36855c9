// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/Difficulty.h"
#include "settings/DirectionSettings.h"
#include "settings/Settings.h"
#include "settings/SettingsStore.h"
#include "support/TestEnv.h"

#include <QtTest>

using Difficulty::Level;

// Checks that difficulty levels and stored settings translate into each other in both directions.
// One table applies a level and reads back the size and direction texts it left in the store; the
// other puts texts into the store and asks which level they amount to. A last test covers what
// applying a level must leave alone. Each test sets up its own TestEnv before it touches a
// setting.
class tst_Difficulty : public QObject {
    Q_OBJECT
private slots:
    void levelWritesSizeAndDirections_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("side");
        QTest::addColumn<QString>("allowed"); // Left Right Up Down LeftDown RightDown LeftUp RightUp
        QTest::newRow("easy") << int(Level::Easy) << "10"
                              << "01010000";
        // The digits follow the order named above: the 1s at places 1, 3, 5 and 7, counted from 0,
        // are Right, Down, RightDown and RightUp.
        QTest::newRow("medium") << int(Level::Medium) << "15"
                                << "01010101";
        QTest::newRow("hard") << int(Level::Hard) << "20"
                              << "11111111";
        QTest::newRow("expert") << int(Level::Expert) << "30"
                                << "11111111";
    }
    void levelWritesSizeAndDirections()
    {
        QFETCH(int, level);
        QFETCH(QString, side);
        QFETCH(QString, allowed);
        TestEnv env;
        // Start from another level, so every value has to be written.
        Difficulty::apply(level == int(Level::Easy) ? Level::Expert : Level::Easy);
        Difficulty::apply(Level(level));
        // The fallback given to Get is an empty text, so a size that was not written fails here
        // instead of passing for the expected one.
        QCOMPARE(SettingsStore::Get(QStringLiteral("Properties"), QStringLiteral("XValue"), QString()), side);
        QCOMPARE(SettingsStore::Get(QStringLiteral("Properties"), QStringLiteral("YValue"), QString()), side);
        // These names stand in the order of the digits, because d picks from both: for easy, d = 1
        // compares Right with 1 and d = 2 compares Up with 0.
        const char* keys[8] = {"Left", "Right", "Up", "Down", "LeftDown", "RightDown", "LeftUp", "RightUp"};
        for (int d = 0; d < 8; ++d)
            QCOMPARE(
                SettingsStore::Get(QStringLiteral("Directions"), QString::fromLatin1(keys[d]), QString()),
                QString(allowed[d]));
        // Hard and expert share the same directions, so for them the size alone has to lead back
        // to the right level.
        QCOMPARE(int(Difficulty::current()), level);
    }

    void storedValuesGiveTheLevel_data()
    {
        QTest::addColumn<QString>("width");
        QTest::addColumn<QString>("height");
        QTest::addColumn<QString>("allowed");
        QTest::addColumn<int>("level");
        // With empty texts the test stores nothing, so the level comes from the defaults alone.
        QTest::newRow("first start is hard") << QString() << QString() << QString() << int(Level::Hard);
        QTest::newRow("easy") << "10"
                              << "10"
                              << "01010000" << int(Level::Easy);
        QTest::newRow("medium") << "15"
                                << "15"
                                << "01010101" << int(Level::Medium);
        QTest::newRow("expert") << "30"
                                << "30"
                                << "11111111" << int(Level::Expert);
        // This is easy with Left switched on as well; one differing digit is enough to make it
        // custom.
        QTest::newRow("one direction more") << "10"
                                            << "10"
                                            << "11010000" << int(Level::Custom);
        QTest::newRow("not square") << "15"
                                    << "20"
                                    << "01010101" << int(Level::Custom);
        QTest::newRow("other size") << "25"
                                    << "25"
                                    << "11111111" << int(Level::Custom);
        QTest::newRow("no directions") << "20"
                                       << "20"
                                       << "00000000" << int(Level::Custom);
        QTest::newRow("true and false words") << "10"
                                              << "10"
                                              << "FTFTFFFF" << int(Level::Easy);
    }
    void storedValuesGiveTheLevel()
    {
        QFETCH(QString, width);
        QFETCH(QString, height);
        QFETCH(QString, allowed);
        QFETCH(int, level);
        TestEnv env;
        // Width decides for both sizes: a row with an empty width stores no height either.
        if (!width.isEmpty()) {
            SettingsStore::Save(QStringLiteral("Properties"), QStringLiteral("XValue"), width);
            SettingsStore::Save(QStringLiteral("Properties"), QStringLiteral("YValue"), height);
        }
        for (int d = 0; d < allowed.size(); ++d) {
            const QChar c = allowed[d];
            // T and F are stored as words and other characters as they are, so FTFTFFFF makes the
            // same choice as 01010000 in another spelling.
            const QString text = c == u'T' ? QStringLiteral("True")
                : c == u'F'                ? QStringLiteral("False")
                                           : QString(c);
            // The position in the text is cast to a Direction, so the enumerators have to run in
            // the same order as the digits.
            SettingsStore::Save(Settings::section(Settings::directionKey(Direction(d))),
                                Settings::name(Settings::directionKey(Direction(d))), text);
        }
        QCOMPARE(int(Difficulty::current()), level);
    }

    void customWritesNothing()
    {
        TestEnv env;
        Settings::setGridWidth(12.5);
        // No level in the tables above has a width of 12.5, so if Custom wrote a size of its own,
        // the text read back next would differ.
        Difficulty::apply(Level::Custom);
        QCOMPARE(Settings::gridWidthText(), QStringLiteral("12.5"));
        QCOMPARE(Difficulty::current(), Level::Custom);
        // The other values of the preferences are no part of a level.
        Settings::setCircleMode(1);
        Difficulty::apply(Level::Easy);
        QCOMPARE(Settings::circleMode(), 1);
    }
};

QTEST_GUILESS_MAIN(tst_Difficulty)
#include "tst_Difficulty.moc"
