// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/ShippedLibrary.h"
#include "extras/frmTip.h"
#include "settings/SettingsStore.h"
#include "support/TestEnv.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QSet>
#include <QStringDecoder>
#include <QTimer>
#include <QtTest>

namespace {

// Writes the bytes as they are, without text mode, so line ends and encoding reach the form
// untouched. Call it before building a frmTip, since the tests expect the tips to be loaded once
// the constructor returns. An empty array still creates the file.
void writeTips(const TestEnv& env, const QByteArray& bytes)
{
    QFile f(env.file(QStringLiteral("TIPOFDAY.TXT")));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The fallback text tells a setting that was never written from one stored as empty text, which
// reads back as "".
QString storedShowTips()
{
    return SettingsStore::Get(QStringLiteral("Options"), QStringLiteral("ShowTips"),
                              QStringLiteral("<unset>"));
}

} // namespace

// Each test makes its own TestEnv first, writes the tips and settings it needs, and then builds
// the form, which loads tips and picks one in its constructor. Being declared first, the TestEnv
// is destroyed last and outlives the form. Tests that open the modal dialog queue a timer
// beforehand, because ShowTipOfTheDay blocks until the dialog closes.
class tst_frmTip : public QObject {
    Q_OBJECT
private slots:
    void linesBecomeTips_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("tips");
        // An empty line in the middle counts as a tip, but the final line end adds none: three
        // line ends give three tips, not four.
        QTest::newRow("CR LF, empty line kept")
            << QByteArray("One\r\n\r\nThree\r\n") << QStringList{"One", "", "Three"};
        QTest::newRow("CR only, no last line end")
            << QByteArray("One\rTwo\rThree") << QStringList{"One", "Two", "Three"};
        QTest::newRow("LF from Linux") << QByteArray("One\nTwo\n") << QStringList{"One", "Two"};
        // The lone byte E9 followed by a space is not valid UTF-8, so the loader must read it as
        // Windows-1252 to get the accented e.
        QTest::newRow("Windows-1252")
            << QByteArray("Caf\xe9 au lait\r\n") << QStringList{QStringLiteral("Caf\u00e9 au lait")};
    }
    void linesBecomeTips()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, tips);
        TestEnv env;
        writeTips(env, bytes);
        frmTip w;
        QVERIFY(w.wantsShowing());
        QCOMPARE(w.tips(), tips);
        // The current tip is numbered from 1 and chosen at random, so the range is checked before
        // it is used, less one, as a list index.
        QVERIFY(w.currentTip() >= 1 && w.currentTip() <= tips.size());
        QCOMPARE(w.lblTipText->text(), tips.at(w.currentTip() - 1));
    }

    void randomTipCoversEveryTipAndNoOther()
    {
        TestEnv env;
        writeTips(env, "a\r\nb\r\nc\r\nd\r\ne\r\n");
        frmTip w;
        QSet<int> seen;
        // With even draws, the chance that one of five tips is missing after 500 tries is about 5
        // x 0.8^500, far below anything a test run would meet.
        for (int i = 0; i < 500; ++i) {
            w.ShowRandomTip();
            QVERIFY2(w.currentTip() >= 1 && w.currentTip() <= 5, qPrintable(QString::number(w.currentTip())));
            QCOMPARE(w.lblTipText->text(), w.tips().at(w.currentTip() - 1));
            seen.insert(w.currentTip());
        }
        // Together with the range check in the loop, five different numbers mean that 1 to 5 all
        // came up.
        QCOMPARE(seen.size(), 5);
    }

    void nextTipWrapsToFirst()
    {
        TestEnv env;
        writeTips(env, "first\r\n\r\nlast");
        frmTip w;
        // The form starts on a random tip, so step to the last one first: two steps from tip 1,
        // one from tip 2, none from tip 3.
        while (w.currentTip() != 3)
            w.ShowNextTip();
        QCOMPARE(w.lblTipText->text(), QStringLiteral("last"));
        // Clicking the button instead of calling ShowNextTip also proves that the two are
        // connected.
        QTest::mouseClick(w.cmdNextTip, Qt::LeftButton);
        QCOMPARE(w.currentTip(), 1);
        QCOMPARE(w.lblTipText->text(), QStringLiteral("first"));
        w.ShowNextTip();
        QCOMPARE(w.currentTip(), 2);
        QCOMPARE(w.lblTipText->text(), QString()); // an empty line is a tip of its own
    }

    void oneTipShowsItAgain()
    {
        TestEnv env;
        writeTips(env, "only one");
        frmTip w;
        QCOMPARE(w.currentTip(), 1);
        w.ShowNextTip();
        QCOMPARE(w.currentTip(), 1);
        QCOMPARE(w.lblTipText->text(), QStringLiteral("only one"));
    }

    void noTips_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("missing file") << "missing";
        // A folder of that name exists but cannot be opened as a file.
        QTest::newRow("unreadable (a folder)") << "folder";
        QTest::newRow("empty file") << "empty";
    }
    void noTips()
    {
        QFETCH(QString, kind);
        TestEnv env;
        // The "missing" row matches neither branch, so no file is made for it.
        if (kind == QLatin1String("folder"))
            QVERIFY(QDir(env.folder()).mkdir(QStringLiteral("TIPOFDAY.TXT")));
        else if (kind == QLatin1String("empty"))
            writeTips(env, QByteArray());
        frmTip w;
        QVERIFY(w.wantsShowing());
        QCOMPARE(w.lblTipText->text(), QStringLiteral("There are no tips."));
        // With no tips there is no valid number to step to or draw from, so each way of changing
        // the tip must leave the placeholder text in place.
        w.ShowNextTip();
        QTest::mouseClick(w.cmdNextTip, Qt::LeftButton);
        w.ShowRandomTip();
        QCOMPARE(w.lblTipText->text(), QStringLiteral("There are no tips."));
        QVERIFY(w.tips().isEmpty());
        // Having no tips is an ordinary state: nothing is logged and the user is not asked
        // anything.
        QVERIFY(env.errorLog().isEmpty());
        QVERIFY(env.prompts.asked.isEmpty());
    }

    void loadTipsRefusesEmptyOrMissingName()
    {
        TestEnv env;
        frmTip w;
        QVERIFY(!w.LoadTips(QString()));
        QVERIFY(!w.LoadTips(env.file(QStringLiteral("nothing-here.txt"))));
        writeTips(env, "x\r\ny");
        // Loading works again after two refusals, and the last line counts although it has no line
        // end.
        QVERIFY(w.LoadTips(env.file(QStringLiteral("TIPOFDAY.TXT"))));
        QCOMPARE(w.tips(), (QStringList{"x", "y"}));
    }

    void showTipsSetting_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("shown");
        // A null string means the test stores nothing. The "empty text" row below is empty but not
        // null, so it does get saved.
        QTest::newRow("never written") << QString() << true;
        QTest::newRow("1") << "1" << true;
        QTest::newRow("0") << "0" << false;
        QTest::newRow("0.4 rounds to 0") << "0.4" << false;
        QTest::newRow("2 is not zero") << "2" << true;
        QTest::newRow("not a number") << "yes please" << true;
        QTest::newRow("empty text") << "" << true;
        // The largest signed 32-bit number is 2147483647. Text beyond it must not end up as zero,
        // which would hide the tips.
        QTest::newRow("beyond 32 bits") << "99999999999" << true;
    }
    void showTipsSetting()
    {
        QFETCH(QString, stored);
        QFETCH(bool, shown);
        TestEnv env;
        writeTips(env, "tip\r\n");
        if (!stored.isNull())
            SettingsStore::Save(QStringLiteral("Options"), QStringLiteral("ShowTips"), stored);
        frmTip w;
        QCOMPARE(w.wantsShowing(), shown);
        if (shown) {
            QVERIFY(w.chkLoadTipsAtStartup->isChecked());
            QCOMPARE(w.lblTipText->text(), QStringLiteral("tip"));
        }
        // Loading never rewrites the stored text.
        QCOMPARE(storedShowTips(), stored.isNull() ? QStringLiteral("<unset>") : stored);
    }

    void zeroNeverShowsAtStartupButHelpMenuDoes()
    {
        TestEnv env;
        writeTips(env, "tip\r\n");
        SettingsStore::Save(QStringLiteral("Options"), QStringLiteral("ShowTips"), QStringLiteral("0"));
        bool appeared = false;
        QTimer probe;
        // If the dialog did open, its modal loop would block the test. This timer notes the dialog
        // and closes it, so the test fails instead of hanging.
        connect(&probe, &QTimer::timeout, [&] {
            if (QWidget* m = QApplication::activeModalWidget()) {
                appeared = true;
                m->close();
            }
        });
        probe.start(20);
        ShowTipOfTheDay(nullptr, false);
        QVERIFY(!appeared);

        // The Help menu's entry shows it anyway, with the box unticked, and can switch tips back on.
        QString title;
        // Starts as true, so finding it false later proves that the timer's code ran and read the
        // box.
        bool ticked = true;
        // The probe closes whatever modal window it finds, so it must stop before the dialog is
        // opened on purpose.
        probe.stop();
        // Queued before the call, because ShowTipOfTheDay blocks; the code runs inside the
        // dialog's own event loop.
        QTimer::singleShot(0, [&] {
            auto* tip = qobject_cast<frmTip*>(QApplication::activeModalWidget());
            QVERIFY(tip);
            title = tip->windowTitle();
            ticked = tip->chkLoadTipsAtStartup->isChecked();
            QTest::mouseClick(tip->chkLoadTipsAtStartup, Qt::LeftButton);
            QTest::mouseClick(tip->cmdOK, Qt::LeftButton);
        });
        ShowTipOfTheDay(nullptr, true);
        QCOMPARE(title, QStringLiteral("Tip of the Day"));
        QVERIFY(!ticked);
        QCOMPARE(storedShowTips(), QStringLiteral("1"));
    }

    void checkBoxStoresEachClick()
    {
        TestEnv env;
        frmTip w;
        w.show();
        // Building and showing the form writes nothing; a click on the box does. The first click
        // stores "0", as the box starts ticked.
        QCOMPARE(storedShowTips(), QStringLiteral("<unset>"));
        QTest::mouseClick(w.chkLoadTipsAtStartup, Qt::LeftButton);
        QCOMPARE(storedShowTips(), QStringLiteral("0"));
        QTest::mouseClick(w.chkLoadTipsAtStartup, Qt::LeftButton);
        QCOMPARE(storedShowTips(), QStringLiteral("1"));
        w.chkLoadTipsAtStartup->click();
        QCOMPARE(storedShowTips(), QStringLiteral("0"));
    }

    void okAndEscapeClose_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Esc") << int(Qt::Key_Escape);
        // Key 0 stands for no key: the test then clicks OK instead.
        QTest::newRow("OK click") << 0;
    }
    void okAndEscapeClose()
    {
        QFETCH(int, key);
        TestEnv env;
        writeTips(env, "a\r\nb\r\n");
        bool closedByUs = false;
        QTimer::singleShot(0, [&] {
            auto* tip = qobject_cast<frmTip*>(QApplication::activeModalWidget());
            QVERIFY(tip);
            if (key)
                QTest::keyClick(tip, Qt::Key(key));
            else
                QTest::mouseClick(tip->cmdOK, Qt::LeftButton);
            // Becomes true only if the dialog was found and had already hidden itself when the
            // input returned.
            closedByUs = !tip->isVisible();
        });
        ShowTipOfTheDay(nullptr, false);
        QVERIFY(closedByUs);
    }

    // The same rule as the word library: German for German in any country,
    // when the German file is there; English otherwise.
    void tipsFollowTheLocale_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<bool>("germanThere");
        QTest::addColumn<QString>("shown");
        QTest::newRow("German, Germany") << QLocale(QLocale::German, QLocale::Germany) << true << "deutsch";
        QTest::newRow("German, Switzerland")
            << QLocale(QLocale::German, QLocale::Switzerland) << true << "deutsch";
        QTest::newRow("German without the file")
            << QLocale(QLocale::German, QLocale::Germany) << false << "english";
        QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates) << true << "english";
        QTest::newRow("French") << QLocale(QLocale::French, QLocale::France) << true << "english";
    }
    void tipsFollowTheLocale()
    {
        QFETCH(QLocale, locale);
        QFETCH(bool, germanThere);
        QFETCH(QString, shown);
        TestEnv env;
        const QLocale before;
        // The default locale belongs to the whole process. The guard puts it back even when a
        // failed check leaves the test early.
        const auto restore = qScopeGuard([&] { QLocale::setDefault(before); });
        writeTips(env, "english\r\n");
        if (germanThere) {
            QFile f(env.file(germanTipsName()));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("deutsch\r\n");
        }
        // Must come before the form is built, since the tips file is chosen while the form loads.
        QLocale::setDefault(locale);
        frmTip w;
        QCOMPARE(w.tips(), QStringList{shown});
        QCOMPARE(w.lblTipText->text(), shown);
    }

    // Every English tip has its German line, in the same order, and each fits.
    void shippedGermanTipsFile()
    {
        QFile english(QStringLiteral(KELMORA_SOURCE_DIR "/data/TIPOFDAY.TXT"));
        QFile german(QStringLiteral(KELMORA_SOURCE_DIR "/data/TIPOFDAY.de.TXT"));
        QVERIFY(english.open(QIODevice::ReadOnly));
        QVERIFY(german.open(QIODevice::ReadOnly));
        const QByteArray bytes = german.readAll();
        QVERIFY(bytes.endsWith("\r\n"));
        // Equal counts mean that each LF has a CR before it.
        QCOMPARE(bytes.count("\r\n"), bytes.count('\n'));
        QCOMPARE(bytes.count("\r\n"), english.readAll().count("\r\n"));
        QStringDecoder utf8(QStringDecoder::Utf8);
        // The decoder works when its result is converted to a QString, so hasError() has a meaning
        // only after this line.
        const QString text = utf8(bytes);
        QVERIFY2(!utf8.hasError(), "the German tips are UTF-8");
        TestEnv env;
        const QLocale before;
        const auto restore = qScopeGuard([&] { QLocale::setDefault(before); });
        QVERIFY(QFile::copy(english.fileName(), env.file(QStringLiteral("TIPOFDAY.TXT"))));
        QVERIFY(QFile::copy(german.fileName(), env.file(germanTipsName())));
        // Both files are in the folder now, so the locale alone decides which one is loaded.
        QLocale::setDefault(QLocale(QLocale::English));
        const QStringList englishTips = frmTip().tips();
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        frmTip w;
        QCOMPARE(w.tips().size(), englishTips.size());
        for (int i = 0; i < w.tips().size(); ++i) {
            const QString& tip = w.tips().at(i);
            QVERIFY(!tip.trimmed().isEmpty());
            // An equal line would be a tip left untranslated.
            QVERIFY2(tip != englishTips.at(i), qPrintable(tip));
            // The 10000 pixel height leaves room for any wrapping, so the result is the height the
            // text needs, to be compared with the label's.
            const QRect need = w.lblTipText->fontMetrics().boundingRect(
                QRect(0, 0, w.lblTipText->width(), 10000), Qt::TextWordWrap, tip);
            QVERIFY2(need.height() <= w.lblTipText->height(), qPrintable(tip));
        }
        QVERIFY(text.contains(QStringLiteral("Tipp des Tages")));
    }

    void shippedTipsFile()
    {
        QFile f(QStringLiteral(KELMORA_SOURCE_DIR "/data/TIPOFDAY.TXT"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        QVERIFY(bytes.endsWith("\r\n"));
        QCOMPARE(bytes.count("\r\n"), bytes.count('\n'));
        // With the check above, this rules out both a lone LF and a lone CR.
        QCOMPARE(bytes.count("\r\n"), bytes.count('\r'));
        for (char c : bytes)
            QVERIFY2(static_cast<unsigned char>(c) < 0x80, "keep the shipped tips plain ASCII");
        TestEnv env;
        QVERIFY(QFile::copy(f.fileName(), env.file(QStringLiteral("TIPOFDAY.TXT"))));
        frmTip w;
        QVERIFY(w.tips().size() >= 20);
        for (const QString& tip : w.tips()) {
            QVERIFY(!tip.trimmed().isEmpty());
            // Fits the tip area when wrapped.
            const QRect need = w.lblTipText->fontMetrics().boundingRect(
                QRect(0, 0, w.lblTipText->width(), 10000), Qt::TextWordWrap, tip);
            QVERIFY2(need.height() <= w.lblTipText->height(), qPrintable(tip));
        }
    }
};

// The .moc include below is needed because a class with Q_OBJECT is defined in this source file.
QTEST_MAIN(tst_frmTip)
#include "tst_frmTip.moc"
