// SPDX-License-Identifier: GPL-3.0-or-later
#include "extras/frmAbout.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

// Checks the About dialog's texts, layout and closing with Qt Test, which runs the private slots
// one after another. Every test makes a TestEnv first and then its own frmAbout, so the dialog is
// destroyed before the environment it was built in. The tests read the dialog's public child
// widgets directly; the closing test alone runs exec() and plays the player from a timer.
// Positions are compared in the dialog's own coordinates, as geometry() is relative to the parent
// widget.
class tst_frmAbout : public QObject {
    Q_OBJECT
private slots:
    void showsNameAndVersion()
    {
        TestEnv env;
        frmAbout w;
        QCOMPARE(w.windowTitle(), QStringLiteral("About Kelmora"));
        QCOMPARE(w.lblTitle->text(), QStringLiteral("Kelmora"));
        // The macro must expand to a string literal, since it is joined to the text at compile
        // time; versionText() is compared with the three numeric macros instead.
        QCOMPARE(w.lblVersion->text(), QStringLiteral("Version " KELMORA_PROJECT_VERSION));
        QCOMPARE(frmAbout::versionText(),
                 QStringLiteral("Version %1.%2.%3")
                     .arg(KELMORA_VERSION_MAJOR)
                     .arg(KELMORA_VERSION_MINOR)
                     .arg(KELMORA_VERSION_PATCH));
        QVERIFY(!(w.windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(w.windowFlags() & Qt::WindowMaximizeButtonHint));
        QCOMPARE(w.size(), QSize(316, 244));
    }

    // The first start copies the word lists in silence; this is where the player
    // learns where they, the saved games and the fastest times are.
    void saysWhereTheDataIs()
    {
        TestEnv env;
        frmAbout w;
        QCOMPARE(w.lblDataFolder->text(),
                 QStringLiteral("Your word lists, saved games and fastest times are kept in:"));
        QCOMPARE(w.lblDataFolder->textFormat(), Qt::PlainText);
        // On Windows the box shows backslashes, so the expected path goes through the same
        // conversion.
        QCOMPARE(w.txtDataFolder->text(), QDir::toNativeSeparators(env.folder()));
        QVERIFY(w.txtDataFolder->isReadOnly());
        QVERIFY(!w.txtDataFolder->accessibleName().isEmpty());
        // Everything lies inside the window, above the button.
        for (const QWidget* part :
             {static_cast<QWidget*>(w.lblDataFolder), static_cast<QWidget*>(w.txtDataFolder)}) {
            QVERIFY(w.rect().contains(part->geometry()));
            // QRect::bottom() is top + height - 1, so a box at top 100 with height 20 ends at 119
            // and may touch a button that starts at 120.
            QVERIFY(part->geometry().bottom() < w.cmdClose->geometry().top());
        }
        QVERIFY(w.lblDataFolder->heightForWidth(w.lblDataFolder->width()) <= w.lblDataFolder->height());
    }

    void namesItsLicenceInFull()
    {
        TestEnv env;
        frmAbout w;
        w.show();
        QCOMPARE(w.lblLicence->text(),
                 QStringLiteral("Licensed under the GNU General Public License, version 3 or later."));
        QCOMPARE(w.lblLicence->textFormat(), Qt::PlainText);
        // Wrapped, the whole text fits its label, inside the box and clear of the
        // Close button and the art.
        QVERIFY2(w.lblLicence->heightForWidth(w.lblLicence->width()) <= w.lblLicence->height(),
                 qPrintable(QString::number(w.lblLicence->heightForWidth(w.lblLicence->width()))));
        QVERIFY(w.rect().contains(w.lblLicence->geometry()));
        QVERIFY(!w.lblLicence->geometry().intersects(w.cmdClose->geometry()));
        QVERIFY(w.lblLicence->geometry().top() > w.lblVersion->geometry().bottom());
        QVERIFY(w.lblLicence->geometry().bottom() < w.lblDataFolder->geometry().top());
    }

    void titleUsesAShippedSerifFace()
    {
        TestEnv env;
        frmAbout w;
        // QFontInfo reports the face the system really matched, while the QFont holds what was
        // asked for, so a fallback face would show here.
        const QFontInfo info(w.lblTitle->font());
        QVERIFY2(info.family().contains(QLatin1String("Serif")), qPrintable(info.family()));
        QCOMPARE(info.pointSize(), 18);
        // The name is not clipped by its label.
        QVERIFY(w.lblTitle->fontMetrics().horizontalAdvance(w.lblTitle->text()) <= w.lblTitle->width());
    }

    void closeIsDefaultAndCloses_data()
    {
        QTest::addColumn<bool>("byKey");
        QTest::newRow("click") << false;
        QTest::newRow("Enter") << true;
    }
    void closeIsDefaultAndCloses()
    {
        QFETCH(bool, byKey);
        TestEnv env;
        frmAbout w;
        QVERIFY(w.cmdClose->isDefault());
        QCOMPARE(w.cmdClose->text(), QStringLiteral("Close"));
        // exec() blocks in its own event loop, so the action is queued first and runs once that
        // loop is turning. The key goes to the dialog, not the button, so it closes the window
        // through the default button.
        QTimer::singleShot(0, [&] {
            if (byKey)
                QTest::keyClick(&w, Qt::Key_Return);
            else
                QTest::mouseClick(w.cmdClose, Qt::LeftButton);
        });
        QCOMPARE(w.exec(), int(QDialog::Accepted));
        QVERIFY(!w.isVisible());
    }
};

QTEST_MAIN(tst_frmAbout)
#include "tst_frmAbout.moc"
