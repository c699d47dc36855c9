// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/frmMain.h"
#include "app/modGlobals.h"
#include "app/modMain.h"
#include "gridview/WordGrid.h"
#include "platform/AppError.h"
#include "settings/SettingsStore.h"
#include "settings/frmProperties.h"
#include "support/TestEnv.h"
#include "support/frmMainProbe.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

namespace {
// Store sections: the eight direction keys live under Directions, and the colours, sizes, modes
// and play options under Properties.
const QString P = QStringLiteral("Properties");
const QString D = QStringLiteral("Directions");

// One recorded save. The defaulted comparison lets QCOMPARE check whole lists, so section, key,
// text and order are tested together.
struct Write {
    QString section, key, text;
    bool operator==(const Write&) const = default;
};

/// Records every write to the store while alive; can make the n-th write fail.
struct WriteLog {
    QList<Write> writes;
    // Zero-based position of the write that should fail. The default of -1 never equals a list
    // size, so nothing fails.
    int failAt = -1;
    WriteLog()
    {
        // The observer keeps a pointer to this object, so the log has to stay where it was built
        // for as long as it is installed.
        setSaveObserverForTests([this](const QString& s, const QString& k, const QString& t) {
            // The number of writes recorded so far is also the index of the one arriving. With
            // failAt at 8, eight writes are recorded and the ninth throws. The failed write is not
            // added, so further attempts go on failing until failAt is changed.
            if (writes.size() == failAt)
                throw AppError(AppError::FileAccess, QStringLiteral("Disk full"));
            writes.append({s, k, t});
        });
    }
    // Takes the observer away before the object dies. This also covers a test that returns early
    // from a failed check; otherwise the next save would call into a destroyed log.
    ~WriteLog() { setSaveObserverForTests({}); }
    QStringList keys() const
    {
        QStringList out;
        for (const auto& w : writes)
            out << w.key;
        return out;
    }
};

// The order in which OK must write its seventeen settings. Positions matter beyond the comparison:
// 8 to 15 are the directions, and entry 8 + i belongs to chkDirection[i]. A new key in the middle
// would shift sectionOf and the tests that index this list.
const QStringList kOrder = {"GridBackColor", "CellBackColor", "SelCellColor", "LockCellColor",
                            "CellFontColor", "XValue",        "YValue",       "CircleMode",
                            "Left",          "Right",         "Up",           "Down",
                            "LeftUp",        "LeftDown",      "RightUp",      "RightDown",
                            "Mode"};

QString sectionOf(const QString& key)
{
    // A key that is not in the list gives -1 and falls through to the Properties section. "Up" is
    // at 10 and so belongs to Directions, while "Mode" at 16 is back in Properties.
    const int i = int(kOrder.indexOf(key));
    return i >= 8 && i < 16 ? D : P;
}

// Pairs the texts with kOrder by position, so the caller must pass seventeen of them in that
// order.
QList<Write> expectedWrites(const QStringList& texts)
{
    QList<Write> out;
    for (int i = 0; i < kOrder.size(); ++i)
        out.append({sectionOf(kOrder[i]), kOrder[i], texts[i]});
    return out;
}

// The four cell and grid samples show their colour as the background, the font sample as the
// colour of its letter. The two helpers read the matching palette roles.
QColor backgroundOf(const QWidget* w) { return w->palette().color(QPalette::Window); }
QColor letterOf(const QWidget* w) { return w->palette().color(QPalette::WindowText); }
}

// Builds frmProperties over a store prepared by each test, reads what the controls show, works
// them, and compares what OK writes with kOrder. The constructor does the loading, so stored
// values and queued answers have to be in place before the dialog is created, and a second dialog
// serves to read back what the first one stored. A counting callback shows whether the settings
// were applied.
class tst_frmProperties : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this after each test function and each data row, failed ones included. It
    // takes down the game that okAppliesToRunningGameAtOnce starts, so nothing of it reaches the
    // next test.
    void cleanup() { ShutDown(); }

    void emptyStoreShowsAndStoresDefaults()
    {
        TestEnv env;
        int applied = 0;
        frmProperties dlg([&] { ++applied; }, nullptr);
        QCOMPARE(backgroundOf(dlg.lblGridBackColor), QColor(Qt::white));
        QCOMPARE(backgroundOf(dlg.lblCellBackColor), QColor(Qt::white));
        QCOMPARE(backgroundOf(dlg.lblSelCellColor), QColor(Qt::magenta));
        QCOMPARE(backgroundOf(dlg.lblLockCellColor), QColor(Qt::green));
        QCOMPARE(letterOf(dlg.lblFontColor), QColor(Qt::black));
        QCOMPARE(dlg.lblGridBackColor->text(), QString());
        QCOMPARE(dlg.lblFontColor->text(), QStringLiteral("A"));
        QCOMPARE(dlg.txtGridWidth->text(), QStringLiteral("20"));
        QCOMPARE(dlg.txtGridHeight->text(), QStringLiteral("20"));
        QVERIFY(dlg.optCircleMode[0]->isChecked());
        QVERIFY(dlg.optWordMode[0]->isChecked());
        for (const QCheckBox* c : dlg.chkDirection)
            QVERIFY(c->isChecked());
        QVERIFY(env.prompts.asked.isEmpty());

        // Installed after the dialog is built, so the log holds what OK writes and nothing from
        // the loading.
        WriteLog log;
        dlg.show();
        dlg.cmdOK->click();
        // Colours are stored as decimal numbers with red in the lowest byte: magenta is 0xFF00FF,
        // or 16711935, and green 0x00FF00, or 65280. After the two sizes and the mark style come
        // the eight ticked directions and the word mode.
        QCOMPARE(log.writes,
                 expectedWrites({"16777215", "16777215", "16711935", "65280", "0", "20", "20", "0", "1", "1",
                                 "1", "1", "1", "1", "1", "1", "0"}));
        QCOMPARE(applied, 1);
        QVERIFY(!dlg.isVisible());
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
    }

    void fullStoreLoadsAndStoresBack()
    {
        TestEnv env;
        // Red and blue differ in every colour, so a swapped byte order shows.
        SettingsStore::Save(P, "GridBackColor", "255"); // red
        SettingsStore::Save(P, "CellBackColor", "16711680"); // blue
        SettingsStore::Save(P, "SelCellColor", "1193046"); // 0x123456
        SettingsStore::Save(P, "LockCellColor", "32767"); // 0x007FFF
        SettingsStore::Save(P, "CellFontColor", "4227327"); // 0x4080FF
        SettingsStore::Save(P, "XValue", "12.5");
        // Text behind the number is tolerated. The box shows it as stored, and OK later writes
        // just the leading 7.
        SettingsStore::Save(P, "YValue", "7abc");
        SettingsStore::Save(P, "CircleMode", "1");
        // Directions may be stored as digits or as words in either case. All eight read as ticks
        // and are written back as 1 or 0.
        const QStringList dirs = {"1", "0", "True", "false", "0", "1", "1", "0"};
        for (int i = 0; i < 8; ++i)
            SettingsStore::Save(D, kOrder[8 + i], dirs[i]);
        SettingsStore::Save(P, "Mode", "1");

        // No callback is given, and OK is clicked further down, so an empty one has to be
        // accepted.
        frmProperties dlg(nullptr, nullptr);
        QCOMPARE(backgroundOf(dlg.lblGridBackColor), QColor(255, 0, 0));
        QCOMPARE(backgroundOf(dlg.lblCellBackColor), QColor(0, 0, 255));
        // 1193046 is 0x123456. The lowest byte 0x56 is red, 0x34 green and 0x12 blue, the reverse
        // of the usual web order.
        QCOMPARE(backgroundOf(dlg.lblSelCellColor), QColor(0x56, 0x34, 0x12));
        QCOMPARE(backgroundOf(dlg.lblLockCellColor), QColor(0xFF, 0x7F, 0x00));
        QCOMPARE(letterOf(dlg.lblFontColor), QColor(0xFF, 0x80, 0x40));
        QCOMPARE(dlg.txtGridWidth->text(), QStringLiteral("12.5"));
        QCOMPARE(dlg.txtGridHeight->text(), QStringLiteral("7abc"));
        QVERIFY(dlg.optCircleMode[1]->isChecked());
        QVERIFY(!dlg.optCircleMode[0]->isChecked());
        QVERIFY(dlg.optWordMode[1]->isChecked());
        const bool ticks[8] = {true, false, true, false, false, true, true, false};
        for (int i = 0; i < 8; ++i)
            QCOMPARE(dlg.chkDirection[i]->isChecked(), ticks[i]);
        QVERIFY(env.prompts.asked.isEmpty());

        WriteLog log;
        dlg.cmdOK->click();
        // Unedited values come back as they were, apart from the tidied forms: "7abc" becomes 7,
        // and "True" and "false" become 1 and 0.
        QCOMPARE(log.writes,
                 expectedWrites({"255", "16711680", "1193046", "32767", "4227327", "12.5", "7", "1", "1", "0",
                                 "1", "0", "0", "1", "1", "0", "1"}));
        // What was written reads back the same in a fresh dialog.
        frmProperties again(nullptr, nullptr);
        QCOMPARE(again.txtGridWidth->text(), QStringLiteral("12.5"));
        QCOMPARE(again.txtGridHeight->text(), QStringLiteral("7"));
        for (int i = 0; i < 8; ++i)
            QCOMPARE(again.chkDirection[i]->isChecked(), ticks[i]);
    }

    void changeColour_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("key");
        QTest::newRow("grid background") << 0 << "GridBackColor";
        QTest::newRow("cell background") << 1 << "CellBackColor";
        QTest::newRow("selected cell") << 2 << "SelCellColor";
        QTest::newRow("locked cell") << 3 << "LockCellColor";
        QTest::newRow("font") << 4 << "CellFontColor";
    }
    void changeColour()
    {
        QFETCH(int, row);
        QFETCH(QString, key);
        TestEnv env;
        frmProperties dlg(nullptr, nullptr);
        // The samples, the buttons and the data rows share one numbering, so the two arrays must
        // list the colours in the order of changeColour_data.
        const ColourSample* samples[5] = {dlg.lblGridBackColor, dlg.lblCellBackColor, dlg.lblSelCellColor,
                                          dlg.lblLockCellColor, dlg.lblFontColor};
        QPushButton* buttons[5] = {dlg.cmdChangeGridBackColor, dlg.cmdChangeCellBackColor,
                                   dlg.cmdChangeSelCellColor, dlg.cmdChangeLockCellColor,
                                   dlg.cmdChangeCellFontColor};
        const ColourSample* sample = samples[row];
        const qint32 before = sample->colour();

        // Cancelled, then two colours no chooser should give: nothing changes.
        env.colours.answers = {std::nullopt, -1, 0x1000000};
        for (int i = 0; i < 3; ++i)
            buttons[row]->click();
        // Proves that the chooser really opened three times. Otherwise a button that does nothing
        // would pass the unchanged check as well.
        QCOMPARE(env.colours.calls, 3);
        QCOMPARE(sample->colour(), before);

        env.colours.answers = {0x0080FF}; // orange: red 255, green 128, blue 0
        buttons[row]->click();
        // Row 4 is the font sample, whose chosen colour is in the letter and not in the
        // background.
        const QColor shown = row == 4 ? letterOf(sample) : backgroundOf(sample);
        QCOMPARE(shown, QColor(255, 128, 0));
        for (int i = 0; i < 5; ++i)
            if (i != row)
                QVERIFY(samples[i]->colour() != 0x0080FF);
        QVERIFY(env.prompts.asked.isEmpty());

        WriteLog log;
        dlg.cmdOK->click();
        // 0x0080FF in decimal: 128 * 256 + 255 = 33023.
        QCOMPARE(SettingsStore::Get(P, key, QString()), QStringLiteral("33023"));
        // OK writes the full set of seventeen even when one colour changed. The play options add
        // nothing here because they were left alone.
        QCOMPARE(log.writes.size(), 17);
    }

    void cancelStoresNothing_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Cancel button") << "cancel";
        QTest::newRow("window frame") << "frame";
        QTest::newRow("Escape key") << "escape";
    }
    void cancelStoresNothing()
    {
        QFETCH(QString, how);
        TestEnv env;
        int applied = 0;
        frmProperties dlg([&] { ++applied; }, nullptr);
        dlg.show();
        // One edit of each kind follows, a colour, a size, a direction and the word mode, so that
        // a way out which saves part of them would be caught.
        env.colours.answers = {255};
        dlg.cmdChangeGridBackColor->click();
        dlg.txtGridWidth->setText(QStringLiteral("33"));
        dlg.chkDirection[0]->setChecked(false);
        dlg.optWordMode[1]->setChecked(true);

        WriteLog log;
        if (how == "cancel")
            dlg.cmdCancel->click();
        else if (how == "frame")
            dlg.close();
        else
            QTest::keyClick(&dlg, Qt::Key_Escape);
        QVERIFY(!dlg.isVisible());
        QCOMPARE(dlg.result(), int(QDialog::Rejected));
        QVERIFY(log.writes.isEmpty());
        QCOMPARE(applied, 0);

        // The next showing loads afresh: the earlier edits leave no trace.
        frmProperties next(nullptr, nullptr);
        // The store was empty at the start, so the defaults must show again: white, 20, ticked and
        // the first word mode.
        QCOMPARE(next.lblGridBackColor->colour(), 16777215);
        QCOMPARE(next.txtGridWidth->text(), QStringLiteral("20"));
        QVERIFY(next.chkDirection[0]->isChecked());
        QVERIFY(next.optWordMode[0]->isChecked());
    }

    void sizeChecks_data()
    {
        QTest::addColumn<QString>("width");
        QTest::addColumn<QString>("height");
        QTest::addColumn<QString>("message"); // empty when accepted
        QTest::addColumn<QString>("widthAfter");
        QTest::addColumn<QString>("heightAfter");
        QTest::addColumn<QString>("storedX"); // empty when nothing is stored
        QTest::addColumn<QString>("storedY");
        // Two refusals that act differently. A size that is too big is reported first and the box
        // is set to 50; a size that is too small or not a number is reported with the text left as
        // typed. In both cases nothing is stored.
        const QString tooBig = "The maximum height and width is 50.";
        const QString tooSmall = "The default width and height must be numbers from 1 to 50.";
        QTest::newRow("valid") << "35"
                               << "25"
                               << ""
                               << "35"
                               << "25"
                               << "35"
                               << "25";
        QTest::newRow("both 50") << "50"
                                 << "50"
                                 << ""
                                 << "50"
                                 << "50"
                                 << "50"
                                 << "50";
        QTest::newRow("1 and 1") << "1"
                                 << "1"
                                 << ""
                                 << "1"
                                 << "1"
                                 << "1"
                                 << "1";
        QTest::newRow("width 51") << "51"
                                  << "10" << tooBig << "50"
                                  << "10"
                                  << ""
                                  << "";
        QTest::newRow("width 60, height 10") << "60"
                                             << "10" << tooBig << "50"
                                             << "10"
                                             << ""
                                             << "";
        // The limit is tested on the value with its fraction: 50.5 is refused although its whole
        // part is 50.
        QTest::newRow("height 50.5") << "20"
                                     << "50.5" << tooBig << "20"
                                     << "50"
                                     << ""
                                     << "";
        // Both boxes are corrected in one go with a single message. "51x" counts as 51, so
        // trailing letters do not hide an oversized number.
        QTest::newRow("both too big") << "99"
                                      << "51x" << tooBig << "50"
                                      << "50"
                                      << ""
                                      << "";
        // The upper limit wins when both kinds of error are present. The height becomes 50, and
        // the width stays at 0 for the next click on OK to complain about.
        QTest::newRow("too big before too small") << "0"
                                                  << "70" << tooBig << "0"
                                                  << "50"
                                                  << ""
                                                  << "";
        QTest::newRow("width 0") << "0"
                                 << "20" << tooSmall << "0"
                                 << "20"
                                 << ""
                                 << "";
        QTest::newRow("height -3") << "20"
                                   << "-3" << tooSmall << "20"
                                   << "-3"
                                   << ""
                                   << "";
        QTest::newRow("0.5") << "0.5"
                             << "20" << tooSmall << "0.5"
                             << "20"
                             << ""
                             << "";
        // Text without a leading number gets the same message as a number below 1, as does an
        // empty box.
        QTest::newRow("letters") << "abc"
                                 << "20" << tooSmall << "abc"
                                 << "20"
                                 << ""
                                 << "";
        QTest::newRow("empty") << ""
                               << "20" << tooSmall << ""
                               << "20"
                               << ""
                               << "";
        QTest::newRow("2.5") << "2.5"
                             << "20"
                             << ""
                             << "2.5"
                             << "20"
                             << "2.5"
                             << "20";
        // Accepted by the leading number: the boxes keep their text, while 12 and 8 are stored.
        // The leading blank and the zero of " 08" do not matter.
        QTest::newRow("12abc") << "12abc"
                               << " 08"
                               << ""
                               << "12abc"
                               << " 08"
                               << "12"
                               << "8";
        // Fractions are kept in the store, but the number is written afresh, so "13.50" is stored
        // as 13.5.
        QTest::newRow("12.5") << "12.5"
                              << "13.50"
                              << ""
                              << "12.5"
                              << "13.50"
                              << "12.5"
                              << "13.5";
    }
    void sizeChecks()
    {
        QFETCH(QString, width);
        QFETCH(QString, height);
        QFETCH(QString, message);
        QFETCH(QString, widthAfter);
        QFETCH(QString, heightAfter);
        QFETCH(QString, storedX);
        QFETCH(QString, storedY);
        TestEnv env;
        int applied = 0;
        frmProperties dlg([&] { ++applied; }, nullptr);
        dlg.show();
        dlg.txtGridWidth->setText(width);
        dlg.txtGridHeight->setText(height);
        WriteLog log;
        dlg.cmdOK->click();
        // The box texts are checked for accepted and refused rows alike, since a refusal may
        // rewrite them.
        QCOMPARE(dlg.txtGridWidth->text(), widthAfter);
        QCOMPARE(dlg.txtGridHeight->text(), heightAfter);
        // An empty message marks a row that OK should accept. The stored columns are read in this
        // branch alone.
        if (message.isEmpty()) {
            QVERIFY(env.prompts.asked.isEmpty());
            QVERIFY(!dlg.isVisible());
            QCOMPARE(applied, 1);
            QCOMPARE(SettingsStore::Get(P, "XValue", QString()), storedX);
            QCOMPARE(SettingsStore::Get(P, "YValue", QString()), storedY);
        } else {
            // Comparing the whole list also proves that one click shows no second message.
            QCOMPARE(env.prompts.texts(), QStringList{message});
            QCOMPARE(env.prompts.asked[0].title, QStringLiteral("Kelmora"));
            // The oversized case is an information, as the box has already been corrected. The
            // other one is a warning that leaves the player to mend the entry.
            QVERIFY(
                env.prompts.asked[0].icon
                == (message.startsWith("The maximum") ? Prompts::Icon::Information : Prompts::Icon::Warning));
            QVERIFY(dlg.isVisible());
            QVERIFY(log.writes.isEmpty());
            QCOMPARE(applied, 0);
        }
    }

    void directionsRequired()
    {
        TestEnv env;
        int applied = 0;
        frmProperties dlg([&] { ++applied; }, nullptr);
        dlg.show();
        env.colours.answers = {255};
        dlg.cmdChangeCellBackColor->click();
        for (QCheckBox* c : dlg.chkDirection)
            c->setChecked(false);
        WriteLog log;

        // An oversized box with no direction ticked shows only the size message.
        dlg.txtGridHeight->setText(QStringLiteral("60"));
        dlg.cmdOK->click();
        QCOMPARE(env.prompts.texts(), QStringList{"The maximum height and width is 50."});

        // The first click changed 60 to 50, so this one gets past the size check and reaches the
        // directions.
        dlg.cmdOK->click();
        QCOMPARE(env.prompts.texts().last(), QStringLiteral("Please select at least one word direction!"));
        QVERIFY(env.prompts.asked.last().icon == Prompts::Icon::Warning);
        QVERIFY(dlg.isVisible());
        QVERIFY(log.writes.isEmpty());
        QCOMPARE(applied, 0);

        // Index 7 is RightDown, the last direction in kOrder. A single ticked box is enough.
        dlg.chkDirection[7]->setChecked(true);
        dlg.cmdOK->click();
        QVERIFY(!dlg.isVisible());
        QCOMPARE(applied, 1);
        // The colour chosen before the two refusals is still in the dialog and is stored now,
        // along with the corrected height of 50.
        QCOMPARE(SettingsStore::Get(P, "CellBackColor", QString()), QStringLiteral("255"));
        QCOMPARE(SettingsStore::Get(P, "YValue", QString()), QStringLiteral("50"));
        QCOMPARE(SettingsStore::Get(D, "RightDown", QString()), QStringLiteral("1"));
        QCOMPARE(SettingsStore::Get(D, "Left", QString()), QStringLiteral("0"));
    }

    void markSamples()
    {
        TestEnv env;
        frmProperties dlg(nullptr, nullptr);
        dlg.show();
        QCOMPARE(dlg.lbloptCircle[0]->text(), QStringLiteral("C  I  R  C  L  E"));
        QCOMPARE(dlg.lbloptCircle[1]->text(), QStringLiteral("H  I  G  H  L  I  G  H  T"));

        // The highlight sample is a light cyan band; the circle sample has none.
        const QImage band = dlg.lbloptCircle[1]->grab().toImage();
        // Samples near the left edge at half height, away from the letters, so the band's own
        // colour is read.
        QCOMPARE(band.pixelColor(3, band.height() / 2), QColor(128, 255, 255));
        const QImage outline = dlg.lbloptCircle[0]->grab().toImage();
        QVERIFY(outline.pixelColor(outline.width() / 2, outline.height() / 2) != QColor(128, 255, 255));

        // Clicking the picture has to select its radio button, just as clicking the button itself
        // would.
        QTest::mouseClick(dlg.lbloptCircle[1], Qt::LeftButton);
        QVERIFY(dlg.optCircleMode[1]->isChecked());
        QVERIFY(!dlg.optCircleMode[0]->isChecked());
        dlg.cmdOK->click();
        QCOMPARE(SettingsStore::Get(P, "CircleMode", QString()), QStringLiteral("1"));

        // This dialog loads the highlight style stored above, so clicking the circle sample is a
        // real change and not a repeat of the default.
        frmProperties again(nullptr, nullptr);
        again.show();
        QTest::mouseClick(again.lbloptCircle[0], Qt::LeftButton);
        QVERIFY(again.optCircleMode[0]->isChecked());
        again.cmdOK->click();
        QCOMPARE(SettingsStore::Get(P, "CircleMode", QString()), QStringLiteral("0"));
    }

    // A stored value that cannot be read shows its default; the values around it
    // still show what is stored, the question is asked once, and OK mends the bad one.
    void loadFailureShowsDefaultAndOkMendsIt_data()
    {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("mended");
        QTest::newRow("mark style 5") << P << "CircleMode"
                                      << "5"
                                      << "0";
        QTest::newRow("direction 2") << D << "Up"
                                     << "2"
                                     << "1";
        QTest::newRow("word mode -1") << P << "Mode"
                                      << "-1"
                                      << "0";
        // 99999999999 is far above 2147483647, the largest signed 32-bit number. It must be
        // treated as unreadable and not wrapped into some other colour.
        QTest::newRow("colour beyond 32 bits") << P << "LockCellColor"
                                               << "99999999999"
                                               << "65280";
        QTest::newRow("colour in hex") << P << "LockCellColor"
                                       << "0x7fffffffffff"
                                       << "65280";
        QTest::newRow("colour not a number") << P << "CellBackColor"
                                             << "NaN"
                                             << "16777215";
    }
    void loadFailureShowsDefaultAndOkMendsIt()
    {
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, text);
        QFETCH(QString, mended);
        TestEnv env;
        // Good values placed around the bad ones show that loading goes on after a failure instead
        // of falling back to defaults for the rest.
        SettingsStore::Save(P, "GridBackColor", "255");
        SettingsStore::Save(D, "RightDown", "0"); // read after every bad value of the table
        SettingsStore::Save(P, "YValue", "9");
        // Saved after the good values, so the row's bad text is the one that stays under its key.
        SettingsStore::Save(section, key, text);
        SettingsStore::Save(D, "Left", "7"); // a second bad value: still one question
        int applied = 0;
        frmProperties dlg([&] { ++applied; }, nullptr);
        dlg.show();
        // The question comes up while the constructor loads. No answer was queued for it, and the
        // absence of a quit request shows that the program carries on.
        QCOMPARE(env.prompts.texts(), QStringList{"There was an error! Continue anyway?"});
        QVERIFY(env.errorLog().endsWith(",frmProperties.LoadSettings()\r\n"));
        QCOMPARE(env.quitRequests, 0);
        QCOMPARE(dlg.lblGridBackColor->colour(), 255);
        QCOMPARE(dlg.txtGridHeight->text(), QStringLiteral("9"));
        QVERIFY(!dlg.chkDirection[7]->isChecked());
        QVERIFY(dlg.chkDirection[0]->isChecked()); // Left: its default
        // These four checks hold for every row: the key is either the row's bad one or was not
        // stored, and both cases show the default.
        QVERIFY(dlg.optCircleMode[0]->isChecked());
        QVERIFY(dlg.optWordMode[0]->isChecked());
        QVERIFY(dlg.chkDirection[2]->isChecked());
        QCOMPARE(dlg.lblLockCellColor->colour(), 65280);

        WriteLog log;
        dlg.cmdOK->click();
        // Still a single question: OK neither asks again nor trips over the unreadable texts it
        // replaces.
        QCOMPARE(env.prompts.texts().size(), 1);
        QVERIFY(!dlg.isVisible());
        QCOMPARE(applied, 1);
        // The full set is written in its usual order. That is how the bad values are mended
        // without being singled out.
        QCOMPARE(log.keys(), kOrder);
        QCOMPARE(SettingsStore::Get(section, key, QString()), mended);
        QCOMPARE(SettingsStore::Get(D, "Left", QString()), QStringLiteral("1"));
        QCOMPARE(SettingsStore::Get(D, "RightDown", QString()), QStringLiteral("0"));

        // Mended: the next opening asks nothing.
        frmProperties again(nullptr, nullptr);
        QCOMPARE(env.prompts.texts().size(), 1);
    }

    void loadFailureNoEndsProgram()
    {
        TestEnv env;
        SettingsStore::Save(P, "CircleMode", "5");
        // Queued before the dialog is built, because the question is asked from within the
        // constructor. Answering No must lead to exactly one request to quit, and the constructor
        // still returns.
        env.prompts.queueAnswer(Prompts::Answer::No);
        frmProperties dlg(nullptr, nullptr);
        QCOMPARE(env.quitRequests, 1);
    }

    void saveFailurePartWayKeepsDialogOpen()
    {
        TestEnv env;
        int applied = 0;
        frmProperties dlg([&] { ++applied; }, nullptr);
        dlg.show();
        env.colours.answers = {255};
        dlg.cmdChangeGridBackColor->click();
        dlg.chkDirection[1]->setChecked(false);
        WriteLog log;
        log.failAt = 8; // the ninth write, "Left"
        dlg.cmdOK->click();
        // The first eight keys, from GridBackColor to CircleMode, were recorded before the
        // failure, and nothing was attempted after it.
        QCOMPARE(log.keys(), kOrder.mid(0, 8));
        QCOMPARE(env.prompts.texts(), QStringList{"There was an error! Continue anyway?"});
        QVERIFY(env.errorLog().startsWith("75,Disk full,"));
        QVERIFY(env.errorLog().endsWith(",frmProperties_SaveSettings()\r\n"));
        QVERIFY(dlg.isVisible());
        QCOMPARE(applied, 0);
        // There is no rollback: what was written before the failure stays in the store, while
        // "Right", which follows the failing key, was not reached.
        QCOMPARE(SettingsStore::Get(P, "GridBackColor", QString()), QStringLiteral("255"));
        QCOMPARE(SettingsStore::Get(D, "Right", QString()), QString());

        // Once the store works again, OK finishes the job.
        log.failAt = -1;
        // The list must be emptied as well, so that the comparison below sees the second click
        // alone.
        log.writes.clear();
        dlg.cmdOK->click();
        // The second OK starts again from the first key instead of resuming at the ninth. That is
        // harmless, as it saves the same values over themselves.
        QCOMPARE(log.keys(), kOrder);
        QVERIFY(!dlg.isVisible());
        QCOMPARE(applied, 1);
        QCOMPARE(SettingsStore::Get(D, "Right", QString()), QStringLiteral("0"));
    }

    void okAppliesToRunningGameAtOnce()
    {
        TestEnv env;
        Main({false, false, false});
        // LoadGridSettings is the callback, so OK stores the settings and then has the running
        // game read them. That is how the edits reach gGrid and the globals checked below.
        frmProperties dlg(LoadGridSettings, &MainForm());
        dlg.show();
        // One answer for each of the five clicks, in the same order. The colours all differ, so
        // two settings assigned the wrong way round would show.
        env.colours.answers = {0x0000FF, 0xFF0000, 0x00FFFF, 0x808000, 0x0080FF};
        dlg.cmdChangeGridBackColor->click();
        dlg.cmdChangeCellBackColor->click();
        dlg.cmdChangeSelCellColor->click();
        dlg.cmdChangeLockCellColor->click();
        dlg.cmdChangeCellFontColor->click();
        dlg.txtGridWidth->setText(QStringLiteral("35"));
        dlg.txtGridHeight->setText(QStringLiteral("12.5"));
        dlg.optCircleMode[1]->setChecked(true);
        dlg.optWordMode[1]->setChecked(true);
        dlg.cmdOK->click();
        QVERIFY(!dlg.isVisible());
        QCOMPARE(gGrid->BackColor(), 0x0000FF);
        QCOMPARE(gGrid->CellBackColor(), 0xFF0000);
        QCOMPARE(gGrid->CellSelColorNew(), 0x00FFFF);
        // The locked cell colour arrives as CellSelColorOld, and the selected cell colour as
        // CellSelColorNew.
        QCOMPARE(gGrid->CellSelColorOld(), 0x808000);
        QCOMPARE(gGrid->ForeColor(), 0x0080FF);
        QCOMPARE(gGrid->CircleMode(), 1);
        QCOMPARE(gDefaultX, 35);
        // The running game holds a whole number: the 12.5 typed above ends up as 12 here.
        QCOMPARE(gDefaultY, 12);
        QCOMPARE(gWordMode, 1);
        // The word mode also has to move the tick in the main window's menu, not just set the
        // global.
        QVERIFY(control<QAction>(MainForm(), "mnuFileModeDefs")->isChecked());
        QVERIFY(!control<QAction>(MainForm(), "mnuFileModeWords")->isChecked());
    }

    // The play options: off until ticked, each under a key of its own, written
    // only when OK changes them, and an unreadable value shown off and mended.
    void playOptions_data()
    {
        QTest::addColumn<QString>("storedAutoTick"); // empty: never written
        QTest::addColumn<QString>("storedSounds");
        QTest::addColumn<bool>("shownAutoTick");
        QTest::addColumn<bool>("shownSounds");
        QTest::addColumn<bool>("tickAutoTick"); // the boxes after the player's change
        QTest::addColumn<bool>("tickSounds");
        QTest::addColumn<QStringList>("writes"); // key=text of the writes beyond the seventeen
        QTest::newRow("never set, left off") << ""
                                             << "" << false << false << false << false << QStringList{};
        QTest::newRow("never set, both ticked")
            << ""
            << "" << false << false << true << true << QStringList{"AutoTick=1", "PlaySounds=1"};
        // "True" counts as on. As the box is not changed, the text stays as it is and is not
        // rewritten to 1.
        QTest::newRow("on, left on") << "1"
                                     << "True" << true << true << true << true << QStringList{};
        QTest::newRow("on, sounds turned off")
            << "1"
            << "1" << true << true << true << false << QStringList{"PlaySounds=0"};
        QTest::newRow("off, auto-tick turned on")
            << "0"
            << "0" << false << false << true << false << QStringList{"AutoTick=1"};
        // Unlike a key that was never set, an unreadable one is written as 0 by OK even though the
        // box was not touched.
        QTest::newRow("garbage shows off and is mended")
            << "maybe"
            << "2x" << false << false << false << false << QStringList{"AutoTick=0", "PlaySounds=0"};
    }
    void playOptions()
    {
        QFETCH(QString, storedAutoTick);
        QFETCH(QString, storedSounds);
        QFETCH(bool, shownAutoTick);
        QFETCH(bool, shownSounds);
        QFETCH(bool, tickAutoTick);
        QFETCH(bool, tickSounds);
        QFETCH(QStringList, writes);
        TestEnv env;
        // An empty column leaves the key out of the store altogether, which is not the same as
        // saving an empty text.
        if (!storedAutoTick.isEmpty())
            SettingsStore::Save(P, QStringLiteral("AutoTick"), storedAutoTick);
        if (!storedSounds.isEmpty())
            SettingsStore::Save(P, QStringLiteral("PlaySounds"), storedSounds);
        frmProperties dlg(nullptr, nullptr);
        QCOMPARE(dlg.chkAutoTick->isChecked(), shownAutoTick);
        QCOMPARE(dlg.chkPlaySounds->isChecked(), shownSounds);
        QVERIFY(!dlg.chkAutoTick->accessibleName().isEmpty());
        QVERIFY(!dlg.chkPlaySounds->accessibleName().isEmpty());
        QVERIFY(env.prompts.asked.isEmpty()); // a bad option asks nothing
        // The static getters read the setting without the dialog. They must agree with the boxes
        // here and, after OK, with the new ticks, including the unreadable texts that count as
        // off.
        QCOMPARE(frmProperties::autoTickSetting(), shownAutoTick);
        QCOMPARE(frmProperties::playSoundsSetting(), shownSounds);
        dlg.chkAutoTick->setChecked(tickAutoTick);
        dlg.chkPlaySounds->setChecked(tickSounds);
        WriteLog log;
        dlg.cmdOK->click();
        QCOMPARE(log.writes.size(), 17 + writes.size());
        // The seventeen fixed writes come first and unchanged. Changed play options follow them,
        // so whatever stands from index 17 on is extra.
        QCOMPARE(log.keys().mid(0, 17), kOrder);
        QStringList extra;
        for (qsizetype i = 17; i < log.writes.size(); ++i) {
            QCOMPARE(log.writes[i].section, P);
            // Builds the same key=text form as the rows use. Turning the sounds off, for instance,
            // must leave exactly "PlaySounds=0".
            extra << log.writes[i].key + u'=' + log.writes[i].text;
        }
        QCOMPARE(extra, writes);
        QCOMPARE(frmProperties::autoTickSetting(), tickAutoTick);
        QCOMPARE(frmProperties::playSoundsSetting(), tickSounds);
        // Reads the result back through a fresh dialog, which also covers the rows where nothing
        // was written.
        frmProperties next(nullptr, nullptr);
        QCOMPARE(next.chkAutoTick->isChecked(), tickAutoTick);
        QCOMPARE(next.chkPlaySounds->isChecked(), tickSounds);
    }

    // Beside the play options and kept as they are: off until ticked, written only when changed.
    void noSecondCopiesOption_data()
    {
        QTest::addColumn<QString>("stored"); // empty: never written
        QTest::addColumn<bool>("shown");
        QTest::addColumn<bool>("tick");
        QTest::addColumn<QStringList>("writes");
        QTest::newRow("never set, left off") << "" << false << false << QStringList{};
        QTest::newRow("never set, ticked") << "" << false << true << QStringList{"NoSecondCopies=1"};
        QTest::newRow("on, left on") << "True" << true << true << QStringList{};
        QTest::newRow("on, turned off") << "1" << true << false << QStringList{"NoSecondCopies=0"};
        // The unreadable text shows as off without a question, and OK replaces it with 0 although
        // the box stays as it was.
        QTest::newRow("garbage shows off and is mended")
            << "maybe" << false << false << QStringList{"NoSecondCopies=0"};
    }
    void noSecondCopiesOption()
    {
        QFETCH(QString, stored);
        QFETCH(bool, shown);
        QFETCH(bool, tick);
        QFETCH(QStringList, writes);
        TestEnv env;
        if (!stored.isEmpty())
            SettingsStore::Save(P, QStringLiteral("NoSecondCopies"), stored);
        frmProperties dlg(nullptr, nullptr);
        QCOMPARE(dlg.chkNoSecondCopies->isChecked(), shown);
        // A shared parent widget means that the box sits in the same group as the play options.
        QCOMPARE(dlg.chkNoSecondCopies->parentWidget(), dlg.chkAutoTick->parentWidget());
        QVERIFY(!dlg.chkNoSecondCopies->accessibleName().isEmpty());
        QVERIFY(env.prompts.asked.isEmpty());
        dlg.chkNoSecondCopies->setChecked(tick);
        WriteLog log;
        dlg.cmdOK->click();
        // This option too must come after the fixed seventeen and must not disturb their order.
        QCOMPARE(log.keys().mid(0, 17), kOrder);
        QStringList extra;
        for (qsizetype i = 17; i < log.writes.size(); ++i)
            extra << log.writes[i].key + u'=' + log.writes[i].text;
        QCOMPARE(extra, writes);
        QCOMPARE(frmProperties::noSecondCopiesSetting(), tick);
        frmProperties next(nullptr, nullptr);
        QCOMPARE(next.chkNoSecondCopies->isChecked(), tick);
    }
};

// Supplies the main function with a QApplication for the dialogs. The moc output has to be
// included after the class, which is declared in this source file.
QTEST_MAIN(tst_frmProperties)
#include "tst_frmProperties.moc"
