// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/AppError.h"
#include "settings/Settings.h"
#include "settings/SettingsStore.h"
#include "support/TestEnv.h"

#include <QtTest>

#include <algorithm>
#include <functional>
#include <set>
#include <vector>

namespace {
using Settings::Colour;
using Settings::Key;

/// One stored value as the program has always kept it, with its typed reader and writer.
struct KeyCase {
    // Labels the data row and the failure messages.
    const char* row;
    Key key;
    QString section;
    QString name;
    qint32 defaultValue;
    // Reader and writer use qint32 for every kind of value, with switches as 0 and 1, so one test
    // body can serve all the keys.
    std::function<qint32()> read;
    std::function<void(qint32)> write;
    /// The dialog's reader that reports a bad text; empty when there is none.
    std::function<qint32()> strict;
    // Has to differ from defaultValue; otherwise writtenText could not tell a value read back from
    // the default.
    qint32 sample;
    // The exact text that the store must receive for sample.
    QString sampleText;
};

// Builds the case for a colour, which is stored as a decimal number. The lambdas copy c, because
// the cases live on long after this call has returned.
KeyCase colourCase(const char* row, Key key, Colour c, const char* name, qint32 dflt, qint32 sample)
{
    return {row,
            key,
            QStringLiteral("Properties"),
            QString::fromLatin1(name),
            dflt,
            [c] { return Settings::colour(c); },
            [c](qint32 v) { Settings::setColour(c, v); },
            [c] { return Settings::colourStrict(c); },
            sample,
            QString::number(sample)};
}

// All eight directions are on by default, so the sample is 0. The lambdas turn the bool into 0 or
// 1 and back.
KeyCase directionCase(const char* row, Key key, Direction d, const char* name)
{
    return {row,
            key,
            QStringLiteral("Directions"),
            QString::fromLatin1(name),
            1,
            [d] { return Settings::direction(d) ? 1 : 0; },
            [d](qint32 v) { Settings::setDirection(d, v != 0); },
            [d] { return Settings::directionStrict(d) ? 1 : 0; },
            0,
            QStringLiteral("0")};
}

// The one list of expected places, defaults and samples for the number keys. Data rows carry an
// index into it, and a new number key needs an entry here or schemaMatchesTheStoredKeys fails.
const std::vector<KeyCase>& cases()
{
    const QString p = QStringLiteral("Properties");
    // Built on the first call and kept, so references and indexes into it stay valid between a
    // data slot and its test. An empty {} in the place of strict marks a key without a strict
    // reader.
    static const std::vector<KeyCase> all{
        colourCase("GridBackColor", Key::GridBackColor, Colour::GridBack, "GridBackColor", 16777215, 255),
        colourCase("CellBackColor", Key::CellBackColor, Colour::CellBack, "CellBackColor", 16777215,
                   16711680),
        colourCase("SelCellColor", Key::SelCellColor, Colour::SelectedCell, "SelCellColor", 16711935,
                   1193046),
        colourCase("LockCellColor", Key::LockCellColor, Colour::LockedCell, "LockCellColor", 65280, 0),
        colourCase("CellFontColor", Key::CellFontColor, Colour::CellFont, "CellFontColor", 0, 16777215),
        {"XValue",
         Key::GridWidth,
         p,
         "XValue",
         20,
         Settings::gridWidth,
         [](qint32 v) { Settings::setGridWidth(v); },
         {},
         35,
         "35"},
        {"YValue",
         Key::GridHeight,
         p,
         "YValue",
         20,
         Settings::gridHeight,
         [](qint32 v) { Settings::setGridHeight(v); },
         {},
         1,
         "1"},
        {"CircleMode", Key::CircleMode, p, "CircleMode", 0, Settings::circleMode, Settings::setCircleMode,
         Settings::circleModeStrict, 1, "1"},
        {"Mode", Key::WordMode, p, "Mode", 0, Settings::wordMode, Settings::setWordMode,
         Settings::wordModeStrict, 1, "1"},
        directionCase("Left", Key::DirectionLeft, Direction::Left, "Left"),
        directionCase("Right", Key::DirectionRight, Direction::Right, "Right"),
        directionCase("Up", Key::DirectionUp, Direction::Up, "Up"),
        directionCase("Down", Key::DirectionDown, Direction::Down, "Down"),
        directionCase("LeftDown", Key::DirectionLeftDown, Direction::LeftDown, "LeftDown"),
        directionCase("RightDown", Key::DirectionRightDown, Direction::RightDown, "RightDown"),
        directionCase("LeftUp", Key::DirectionLeftUp, Direction::LeftUp, "LeftUp"),
        directionCase("RightUp", Key::DirectionRightUp, Direction::RightUp, "RightUp"),
        {"AutoTick",
         Key::AutoTick,
         p,
         "AutoTick",
         0,
         [] { return Settings::autoTick() ? 1 : 0; },
         [](qint32 v) { Settings::setAutoTick(v != 0); },
         {},
         1,
         "1"},
        {"PlaySounds",
         Key::PlaySounds,
         p,
         "PlaySounds",
         0,
         [] { return Settings::playSounds() ? 1 : 0; },
         [](qint32 v) { Settings::setPlaySounds(v != 0); },
         {},
         1,
         "1"},
        {"Zoom", Key::Zoom, p, "Zoom", 100, Settings::zoom, Settings::setZoom, {}, 150, "150"},
        {"ShowTips",
         Key::ShowTips,
         QStringLiteral("Options"),
         "ShowTips",
         1,
         [] { return Settings::showTips() ? 1 : 0; },
         [](qint32 v) { Settings::setShowTips(v != 0); },
         {},
         0,
         "0"},
        {"FitToWindow",
         Key::FitToWindow,
         p,
         "FitToWindow",
         1,
         [] { return Settings::fitToWindow() ? 1 : 0; },
         [](qint32 v) { Settings::setFitToWindow(v != 0); },
         {},
         0,
         "0"},
        {"ListWidth",
         Key::ListWidth,
         QStringLiteral("Options"),
         "ListWidth",
         0,
         Settings::listWidth,
         Settings::setListWidth,
         {},
         340,
         "340"},
        {"LastCategory",
         Key::LastCategory,
         QStringLiteral("Options"),
         "LastCategory",
         0,
         Settings::lastCategory,
         Settings::setLastCategory,
         {},
         7,
         "7"},
        {"NoSecondCopies",
         Key::NoSecondCopies,
         p,
         "NoSecondCopies",
         0,
         [] { return Settings::noSecondCopies() ? 1 : 0; },
         [](qint32 v) { Settings::setNoSecondCopies(v != 0); },
         {},
         1,
         "1"},
    };
    return all;
}

/// A stored text with its reader and writer.
struct TextCase {
    // There is no section field, as the text keys are all expected under "Options".
    const char* row;
    Key key;
    QString name;
    std::function<QString()> read;
    std::function<void(const QString&)> write;
    // What write takes and read gives back, while sampleText is what lies in the store. For the
    // geometry, sample is the bytes in hex and sampleText the same bytes in base 64; for the
    // player name the two are equal.
    QString sample;
    QString sampleText;
};

const std::vector<TextCase>& textCases()
{
    // The geometry holds a zero byte, which must not end the value early. The name holds a
    // semicolon, an equals sign and a letter outside ASCII, which must all come through unchanged.
    static const std::vector<TextCase> all{
        {"WindowGeometry", Key::WindowGeometry, "WindowGeometry",
         [] { return QString::fromLatin1(Settings::windowGeometry().toHex()); },
         [](const QString& t) { Settings::setWindowGeometry(QByteArray::fromHex(t.toLatin1())); },
         "01d9d0cb0003", "AdnQywAD"},
        {"PlayerName", Key::PlayerName, "PlayerName", Settings::playerName, Settings::setPlayerName,
         "Anna; Groß=1", "Anna; Groß=1"},
    };
    return all;
}

// Returns a reference into cases(), not a copy, so callers can work out the index by subtracting
// cases().data(). A text key has no entry there and would end the program in qFatal.
const KeyCase& caseOf(Key key)
{
    for (const KeyCase& c : cases())
        if (c.key == key)
            return c;
    qFatal("no case for a key");
}

/// Every write the store sees while it lives.
struct Writes {
    // One entry for each write, in order, as "section/name=text", for example
    // "Properties/Zoom=150".
    QStringList seen;
    Writes()
    {
        // The observer holds this object's address, so a Writes must stay where it was made. Tests
        // make it after storing their starting values, so that those saves are not counted.
        setSaveObserverForTests([this](const QString& s, const QString& k, const QString& t) {
            seen << s + u'/' + k + u'=' + t;
        });
    }
    // Takes the observer away; a later save would otherwise call into a destroyed object.
    ~Writes() { setSaveObserverForTests({}); }
};

// Stands in the error column for "reads without throwing", so 0 cannot be used there as a real
// error number.
constexpr int kNoThrow = 0;
}

// Holds the typed readers and writers of Settings against the tables above. Most tests take an
// index into cases(), start from a new TestEnv, put a text in the store if they need one, and then
// compare what the plain reader, the strict reader and the store itself give. A Writes object
// records the saves, so the tests can also demand that reading writes nothing and that setting a
// value writes exactly what is expected.
class tst_Settings : public QObject {
    Q_OBJECT
private slots:
    // A key added to the schema without a case here fails; so does a changed name or default.
    void schemaMatchesTheStoredKeys()
    {
        // The counts catch a case without a key, and the loop catches a key without a case.
        QCOMPARE(int(Settings::schema().size()), int(cases().size() + textCases().size()));
        QCOMPARE(Settings::kKeyCount, int(cases().size() + textCases().size()));
        // Section and name together are the place of a value. Two keys with the same place would
        // overwrite each other, and then insert reports false.
        std::set<QString> places;
        for (const Settings::Entry& e : Settings::schema()) {
            if (e.type == Settings::Type::Text) {
                const auto t = std::find_if(textCases().begin(), textCases().end(),
                                            [&](const TextCase& c) { return c.key == e.key; });
                // Must come before t is used; QVERIFY leaves the test when nothing was found.
                QVERIFY(t != textCases().end());
                QCOMPARE(Settings::section(e.key), QStringLiteral("Options"));
                QCOMPARE(Settings::name(e.key), t->name);
                QVERIFY2(places.insert(Settings::section(e.key) + u'/' + t->name).second, t->row);
                // Text keys have no KeyCase, so going on to caseOf would end the program.
                continue;
            }
            const KeyCase& c = caseOf(e.key);
            QCOMPARE(Settings::section(e.key), c.section);
            QCOMPARE(Settings::name(e.key), c.name);
            QCOMPARE(e.defaultValue, c.defaultValue);
            // Both bounds belong to the range, so a default may equal the lowest or highest value.
            QVERIFY2(e.low <= e.defaultValue && e.defaultValue <= e.high, c.row);
            QVERIFY2(places.insert(c.section + u'/' + c.name).second, c.row);
        }
    }

    void directionKeysFollowTheCodes()
    {
        // The position is the number of the Direction, for example 4 for "LeftDown". A reordered
        // enum would tie stored names to other directions, and this list would show it.
        const char* const inCodeOrder[8] = {"Left",     "Right",     "Up",     "Down",
                                            "LeftDown", "RightDown", "LeftUp", "RightUp"};
        for (int d = 0; d < 8; ++d) {
            QCOMPARE(Settings::section(Settings::directionKey(Direction(d))), QStringLiteral("Directions"));
            QCOMPARE(Settings::name(Settings::directionKey(Direction(d))),
                     QString::fromLatin1(inCodeOrder[d]));
        }
    }

    void defaultWhenMissing_data() { everyKey(); }
    void defaultWhenMissing()
    {
        QFETCH(int, index);
        const KeyCase& c = cases()[size_t(index)];
        TestEnv env;
        Writes writes;
        QCOMPARE(c.read(), c.defaultValue);
        // A missing value is no error for the strict reader, whereas a stored empty text is one
        // for a colour, as storedText shows.
        if (c.strict)
            QCOMPARE(c.strict(), c.defaultValue);
        // Without a stored value the text is the default in digits, such as "100" for Zoom.
        QCOMPARE(Settings::text(c.key), QString::number(c.defaultValue));
        QCOMPARE(writes.seen, QStringList());
    }

    void writtenText_data() { everyKey(); }
    void writtenText()
    {
        QFETCH(int, index);
        const KeyCase& c = cases()[size_t(index)];
        TestEnv env;
        Writes writes;
        c.write(c.sample);
        // Comparing the whole list also rules out a second write or one to another place.
        QCOMPARE(writes.seen, QStringList(c.section + u'/' + c.name + u'=' + c.sampleText));
        // Reads the store directly, so a writer and a reader that share the same mistake do not
        // pass.
        QCOMPARE(SettingsStore::Get(c.section, c.name, QString()), c.sampleText);
        QCOMPARE(c.read(), c.sample);
        if (c.strict)
            QCOMPARE(c.strict(), c.sample);
        // Written back, the default reads as the default too.
        c.write(c.defaultValue);
        QCOMPARE(c.read(), c.defaultValue);
    }

    // Texts: nothing when never written, and written as they are (geometry as base 64).
    void textKeys()
    {
        for (const TextCase& c : textCases()) {
            // A new environment on each turn, so what one key wrote is not there for the next.
            TestEnv env;
            Writes writes;
            QCOMPARE(c.read(), QString());
            QCOMPARE(Settings::text(c.key), QString());
            QCOMPARE(writes.seen, QStringList());
            c.write(c.sample);
            QCOMPARE(writes.seen, QStringList(QStringLiteral("Options/") + c.name + u'=' + c.sampleText));
            QCOMPARE(c.read(), c.sample);
        }
    }

    // A player who had chosen a zoom keeps it; a new player starts fitting; a choice wins.
    void fitToWindowFollowsAStoredZoom()
    {
        TestEnv env;
        // Nothing is stored yet, so the default, on, applies.
        QVERIFY(Settings::fitToWindow());
        // Stores a zoom and nothing for FitToWindow, yet the answer below turns to off.
        Settings::setZoom(150);
        QVERIFY(!Settings::fitToWindow());
        // The zoom of 150 is still stored, so this shows that an explicit choice outranks it.
        Settings::setFitToWindow(true);
        QVERIFY(Settings::fitToWindow());
        Settings::setFitToWindow(false);
        QVERIFY(!Settings::fitToWindow());
    }

    void gridSizeKeepsWhatWasTyped_data()
    {
        QTest::addColumn<double>("typed");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("read");
        QTest::newRow("whole") << 20.0 << "20" << 20;
        // The store keeps 12.5 while the reader rounds the half to the even neighbour, 12.
        QTest::newRow("half to even") << 12.5 << "12.5" << 12;
        // Rounds to 0 and is then raised to 1, the smallest size.
        QTest::newRow("quarter") << 0.25 << "0.25" << 1;
        // Stored in plain digits without an exponent, and held to 50 when read.
        QTest::newRow("large, fixed notation") << 200000.0 << "200000" << 50;
        QTest::newRow("zero") << 0.0 << "0" << 1;
    }
    void gridSizeKeepsWhatWasTyped()
    {
        QFETCH(double, typed);
        QFETCH(QString, stored);
        QFETCH(int, read);
        TestEnv env;
        Settings::setGridWidth(typed);
        Settings::setGridHeight(typed);
        QCOMPARE(SettingsStore::Get(QStringLiteral("Properties"), QStringLiteral("XValue"), QString()),
                 stored);
        QCOMPARE(SettingsStore::Get(QStringLiteral("Properties"), QStringLiteral("YValue"), QString()),
                 stored);
        // The text readers give back what was typed, while gridWidth and gridHeight below give the
        // rounded size between 1 and 50.
        QCOMPARE(Settings::gridWidthText(), stored);
        QCOMPARE(Settings::gridHeightText(), stored);
        QCOMPARE(Settings::gridWidth(), read);
        QCOMPARE(Settings::gridHeight(), read);
    }

    // What each reader makes of a text written by hand or by an older program.
    void storedText_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("plain");
        QTest::addColumn<int>("strict"); // the dialog's reading, when it does not throw
        QTest::addColumn<int>("error"); // the dialog's error number, 0 when it reads
        // Where a key has no strict reader, or the strict reader throws, the strict column is a
        // filler 0 and is not compared. The index is the distance of the case from the start of
        // cases().
        const auto row = [](Key key, const char* stored, int plain, int strict, int error = kNoThrow) {
            const KeyCase& c = caseOf(key);
            QTest::addRow("%s \"%s\"", c.row, stored)
                << int(&c - cases().data()) << QString::fromUtf8(stored) << plain << strict << error;
        };
        constexpr int white = 16777215;
        row(Key::GridBackColor, "255", 255, 255);
        // Blanks around the number are ignored and halves go to the even neighbour: 12.5 gives 12
        // and 13.5 in the next row gives 14.
        row(Key::GridBackColor, " 12.5 ", 12, 12);
        row(Key::GridBackColor, "13.5", 14, 14);
        // One above the highest colour, 16777215. The plain reader falls back to the default
        // instead of the nearest bound, and the strict one reports 380.
        row(Key::GridBackColor, "16777216", white, 0, 380);
        row(Key::GridBackColor, "-1", white, 0, 380);
        row(Key::GridBackColor, "12abc", white, 0, AppError::TypeMismatch);
        row(Key::GridBackColor, "", white, 0, AppError::TypeMismatch);
        // A proper number, but too large for the value's type, so the strict error is Overflow and
        // not TypeMismatch.
        row(Key::GridBackColor, "1e40", white, 0, AppError::Overflow);
        row(Key::CellFontColor, "0x00FF", 0, 0, AppError::TypeMismatch);
        row(Key::LockCellColor, "True", 65280, 0, AppError::TypeMismatch);

        row(Key::GridWidth, "35", 35, 0);
        // Grid sizes out of range go to the nearest bound, here 50, and unreadable text gives the
        // default 20. The 1e40 below counts as unreadable and gives 20, not 50.
        row(Key::GridWidth, "100", 50, 0);
        row(Key::GridWidth, "0", 1, 0);
        row(Key::GridWidth, "-4", 1, 0);
        row(Key::GridWidth, "12.5", 12, 0);
        row(Key::GridWidth, "abc", 20, 0);
        row(Key::GridWidth, "30 cells", 20, 0);
        row(Key::GridHeight, "1e40", 20, 0);

        row(Key::CircleMode, "1", 1, 1);
        row(Key::CircleMode, "0", 0, 0);
        // Unlike a grid size, a mode out of range becomes the default 0.
        row(Key::CircleMode, "2", 0, 0, 380);
        row(Key::CircleMode, "-1", 0, 0, 380);
        row(Key::CircleMode, "True", 0, 1); // the dialog takes a truth, the grid a number only
        row(Key::CircleMode, " false ", 0, 0);
        row(Key::CircleMode, "1.4", 1, 1);
        // The strict reader makes do with the leading number, 1, while the plain one wants the
        // whole text to be a number and keeps the default.
        row(Key::CircleMode, "1x", 0, 1);
        row(Key::CircleMode, "maybe", 0, 0);

        row(Key::WordMode, "1", 1, 1);
        // The plain reader passes 5 and -3 on unchanged, so its callers must cope with values
        // other than 0 and 1; just the strict reader refuses them.
        row(Key::WordMode, "5", 5, 0, 380);
        row(Key::WordMode, "-3", -3, 0, 380);
        row(Key::WordMode, "True", 0, 1);

        row(Key::DirectionUp, "0", 0, 0);
        row(Key::DirectionUp, "1", 1, 1);
        // For the plain reader the direction is on, while the strict reader refuses the value.
        row(Key::DirectionUp, "-2", 1, 0, 380);
        row(Key::DirectionUp, "false", 0, 0);
        row(Key::DirectionUp, "TRUE", 1, 1);
        row(Key::DirectionUp, "maybe", 1, 0); // the generator keeps the default, the box shows no number
        row(Key::DirectionUp, "0.4", 1, 0);
        row(Key::DirectionUp, "2.6", 1, 0, 380);
        row(Key::DirectionRightUp, "0", 0, 0);

        // These switches take the word True or a number other than 0 as on; text that is neither
        // gives the default, off.
        row(Key::AutoTick, "True", 1, 0);
        row(Key::AutoTick, "2", 1, 0);
        row(Key::AutoTick, "0", 0, 0);
        row(Key::AutoTick, "maybe", 0, 0);
        row(Key::AutoTick, "", 0, 0);
        row(Key::PlaySounds, "1", 1, 0);
        row(Key::PlaySounds, "no", 0, 0);
        row(Key::NoSecondCopies, "True", 1, 0);
        row(Key::NoSecondCopies, "maybe", 0, 0);

        row(Key::Zoom, "150", 150, 0);
        row(Key::Zoom, " 150 ", 150, 0);
        row(Key::Zoom, "60", 60, 0); // in range; GridZoom turns a non-step into 100
        // Zoom wants a whole number and does not round, so 150.4 gives the default 100.
        row(Key::Zoom, "150.4", 100, 0);
        row(Key::Zoom, "150 %", 100, 0);
        // Outside the range means the default 100, not the nearest bound; the same goes for 49.
        row(Key::Zoom, "401", 100, 0);
        row(Key::Zoom, "49", 100, 0);
        row(Key::Zoom, "", 100, 0);

        row(Key::ShowTips, "0", 0, 0);
        row(Key::ShowTips, "7", 1, 0);
        // Rounded to 0 and so off, whereas the same text leaves DirectionUp on.
        row(Key::ShowTips, "0.4", 0, 0);
        row(Key::ShowTips, "abc", 1, 0);
        row(Key::ShowTips, "False", 1, 0); // no whole number: the default, shown
        row(Key::ShowTips, "", 1, 0);
    }
    void storedText()
    {
        QFETCH(int, index);
        QFETCH(QString, stored);
        QFETCH(int, plain);
        QFETCH(int, strict);
        QFETCH(int, error);
        const KeyCase& c = cases()[size_t(index)];
        TestEnv env;
        // Saved before the Writes below exists, so the list there holds just what reading might
        // write.
        SettingsStore::Save(c.section, c.name, stored);
        Writes writes;
        QCOMPARE(c.read(), plain);
        // The raw text comes back even when the reader rejects or limits it: a width stored as
        // "100" reads as 50 but still shows "100".
        QCOMPARE(Settings::text(c.key), stored);
        if (c.strict) {
            if (error == kNoThrow) {
                QCOMPARE(c.strict(), strict);
            } else {
                // Caught by hand, because the number and the description are checked too and not
                // just the type of the exception.
                try {
                    c.strict();
                    QFAIL("the strict reader took a bad text");
                } catch (const AppError& e) {
                    QCOMPARE(e.number(), error);
                    // This message names the key and the stored text, for example: Invalid
                    // property value (CircleMode "2").
                    if (error == 380)
                        QCOMPARE(e.description(),
                                 QStringLiteral("Invalid property value (%1 \"%2\")").arg(c.name, stored));
                }
            }
        }
        QCOMPARE(writes.seen, QStringList()); // reading never mends the store
    }

    void playOptionsWrittenOnlyWhenChanged_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("stored"); // null: never written
        QTest::addColumn<bool>("on");
        QTest::addColumn<QString>("written"); // null: no write
        // These three writers compare with the stored value first and save just when the setting
        // changes or the stored text cannot be read.
        for (Key key : {Key::AutoTick, Key::PlaySounds, Key::NoSecondCopies}) {
            const KeyCase& c = caseOf(key);
            const int i = int(&c - cases().data());
            const auto row = [&](const char* what, const QString& stored, bool on, const QString& written) {
                QTest::addRow("%s %s", c.row, what) << i << stored << on << written;
            };
            row("never written, off", QString(), false, QString());
            row("never written, on", QString(), true, QStringLiteral("1"));
            // An empty text that is not null, so it is really stored. It counts as off and is left
            // alone.
            row("empty, off", QStringLiteral(""), false, QString());
            // "True" already means on, so it is not rewritten as "1"; the same goes for "2" in the
            // next row.
            row("True, on", QStringLiteral("True"), true, QString());
            row("2, on", QStringLiteral("2"), true, QString());
            row("0, on", QStringLiteral("0"), true, QStringLiteral("1"));
            row("1, off", QStringLiteral("1"), false, QStringLiteral("0"));
            // Reads as off already, but the bad text is still replaced by "0".
            row("unreadable, off", QStringLiteral("maybe"), false, QStringLiteral("0"));
            row("unreadable, on", QStringLiteral("maybe"), true, QStringLiteral("1"));
        }
    }
    void playOptionsWrittenOnlyWhenChanged()
    {
        QFETCH(int, index);
        QFETCH(QString, stored);
        QFETCH(bool, on);
        QFETCH(QString, written);
        const KeyCase& c = cases()[size_t(index)];
        TestEnv env;
        // Asks for null and not for empty, because the "empty" rows must store their text.
        if (!stored.isNull())
            SettingsStore::Save(c.section, c.name, stored);
        Writes writes;
        c.write(on ? 1 : 0);
        // A null expectation stands for no write at all, which differs from writing an empty text.
        QCOMPARE(writes.seen,
                 written.isNull() ? QStringList() : QStringList(c.section + u'/' + c.name + u'=' + written));
        // Whether or not something was written, the setting must now read as chosen.
        QCOMPARE(c.read(), on ? 1 : 0);
    }

    void conversions_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("truth"); // -1: not a truth value
        QTest::addColumn<double>("size");
        QTest::newRow("one") << "1" << 1 << 1.0;
        QTest::newRow("zero") << "0" << 0 << 0.0;
        // Any number other than 0 is true, including a negative one, and a size keeps its sign.
        QTest::newRow("minus one") << "-1" << 1 << -1.0;
        QTest::newRow("False") << "False" << 0 << 0.0;
        QTest::newRow("true") << " true " << 1 << 0.0;
        // A size takes the leading number and drops the unit, but the same text is no truth value
        // and throws.
        QTest::newRow("size with unit") << "12.5cm" << -1 << 12.5;
        // A size without a leading number is 0 and does not throw.
        QTest::newRow("letters") << "abc" << -1 << 0.0;
        QTest::newRow("empty") << "" << -1 << 0.0;
    }
    void conversions()
    {
        QFETCH(QString, text);
        QFETCH(int, truth);
        QFETCH(double, size);
        QCOMPARE(Settings::sizeFromText(text), size);
        // The truth column has three states: -1 expects an AppError, while 0 and 1 are compared as
        // false and true.
        if (truth < 0)
            QVERIFY_THROWS_EXCEPTION(AppError, Settings::truthFromText(text));
        else
            QCOMPARE(Settings::truthFromText(text), truth == 1);
    }

private:
    // Shared by the data slots that run over all the number keys. It is a private function and not
    // a slot, so Qt Test does not run it as a test.
    static void everyKey()
    {
        QTest::addColumn<int>("index");
        for (size_t i = 0; i < cases().size(); ++i)
            QTest::newRow(cases()[i].row) << int(i);
    }
};

// Settings are tested without any window, so an application object without a GUI is enough.
QTEST_GUILESS_MAIN(tst_Settings)
#include "tst_Settings.moc"
