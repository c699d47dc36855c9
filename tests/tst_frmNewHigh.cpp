// SPDX-License-Identifier: GPL-3.0-or-later
#include "scores/frmNewHigh.h"
#include "settings/Settings.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <functional>

namespace {
// Runs answer on the "High Score!" dialog as soon as it is shown modally.
// The dialog is always left through "OK" afterwards, so a failing check never hangs.
void whenNewHighShows(std::function<void(frmNewHigh&)> answer)
{
    // On the heap because this function returns before the dialog opens. It must be called first,
    // as GetNewScoreInfo() blocks until the dialog is left.
    auto* timer = new QTimer;
    timer->setInterval(5);
    // The answer is copied into the connection. What it captures by reference belongs to the test,
    // which is still waiting in GetNewScoreInfo() when the answer runs.
    QObject::connect(timer, &QTimer::timeout, [timer, answer] {
        auto* d = qobject_cast<frmNewHigh*>(QApplication::activeModalWidget());
        if (!d || !d->isVisible())
            return;
        // Stopped before the answer runs, so that each call serves one dialog only.
        timer->stop();
        // Deleting the timer at once would destroy the lambda that is running, together with its
        // captured answer. deleteLater() puts that off.
        timer->deleteLater();
        answer(*d);
        if (d->isVisible())
            d->cmdOK->click();
    });
    timer->start();
}
}

// Apart from the test of its looks, each test queues an answer with whenNewHighShows(), calls
// GetNewScoreInfo(), and compares what comes back. Each test makes its own TestEnv, so a name kept
// by one does not reach the next.
class tst_frmNewHigh : public QObject {
    Q_OBJECT
private slots:
    void looksAsDescribed()
    {
        TestEnv env;
        frmNewHigh d;
        d.setPlace(4);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QCOMPARE(d.windowTitle(), QStringLiteral("High Score!"));
        // That is 312 by 333.
        QCOMPARE(d.size(), QSize(4680 / 15, 4995 / 15));
        QVERIFY(!(d.windowFlags() & Qt::WindowCloseButtonHint));
        QVERIFY(!(d.windowFlags() & Qt::WindowSystemMenuHint));
        QCOMPARE(d.lblHeading->text(), QStringLiteral("You got a Fast Time!"));
        QCOMPARE(d.lblHeading->font().pointSize(), 18);
        QVERIFY(d.lblHeading->font().bold());
        QCOMPARE(d.lblHeading->palette().color(QPalette::WindowText), QColor(255, 255, 0));
        QCOMPARE(d.lblSentence->text(),
                 QStringLiteral("Congrats! You came in      place! Please Enter a name, and a "
                                "victory message in the boxes below:"));
        QCOMPARE(d.lblPlace->text(), QStringLiteral("4"));
        QVERIFY(d.cmdOK->font().bold());
        QCOMPARE(d.cmdOK->text(), QStringLiteral("OK"));
        for (QLabel* l : d.findChildren<QLabel*>())
            QCOMPARE(l->textFormat(), Qt::PlainText);

        // The number sits in the six-blank gap of the first line.
        const QFontMetrics fm(d.lblSentence->font());
        // The gap starts where "came in" ends, is six blanks wide and one line high, all measured
        // in the sentence's own font.
        const QRect gap(fm.horizontalAdvance(QStringLiteral("Congrats! You came in")), 0,
                        fm.horizontalAdvance(QStringLiteral("      ")), fm.height());
        // geometry() is relative to the parent, so comparing it with the gap makes sense only
        // while the number is a child of the sentence.
        QCOMPARE(d.lblPlace->parentWidget(), d.lblSentence);
        QVERIFY(gap.contains(d.lblPlace->geometry()));
        QVERIFY(d.lblPlace->isVisible());
    }

    void onlyOkLeaves()
    {
        TestEnv env;
        bool stillOpen = false;
        whenNewHighShows([&](frmNewHigh& d) {
            // Three ways out are tried in a row, and one look afterwards is enough: had one of
            // them worked, the dialog would no longer be visible.
            QTest::keyClick(&d, Qt::Key_Escape);
            d.reject();
            d.close();
            stillOpen = d.isVisible();
            d.txtName->setFocus();
            QTest::keyClicks(d.txtName, QStringLiteral("Ann"));
            QTest::mouseClick(d.cmdOK, Qt::LeftButton);
        });
        QString name, message;
        frmNewHigh::GetNewScoreInfo(1, name, message);
        QVERIFY(stillOpen);
        QCOMPARE(name, QStringLiteral("Ann"));
    }

    // "OK" is the default button: Enter in the name box files the time as typed,
    // while in the message box it only starts a new line.
    void enterPressesOk_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
    }
    void enterPressesOk()
    {
        QFETCH(int, key);
        TestEnv env;
        // Each flag starts with the value that fails its check, so a dialog that never appeared
        // cannot pass.
        bool isDefault = false;
        bool openAfterMessageEnter = false;
        bool openAfterNameEnter = true;
        whenNewHighShows([&](frmNewHigh& d) {
            isDefault = d.cmdOK->isDefault();
            d.txtMessage->setFocus();
            QTest::keyClicks(d.txtMessage, QStringLiteral("Fast"));
            // Goes into the text as a line break, so "Fast" and "again" come back as
            // "Fast\nagain".
            QTest::keyClick(d.txtMessage, Qt::Key(key));
            QTest::keyClicks(d.txtMessage, QStringLiteral("again"));
            openAfterMessageEnter = d.isVisible();
            d.txtName->setFocus();
            QTest::keyClicks(d.txtName, QStringLiteral("Ann"));
            // Closes the dialog by itself. The helper then finds it hidden and does not click "OK"
            // again.
            QTest::keyClick(d.txtName, Qt::Key(key));
            openAfterNameEnter = d.isVisible();
        });
        QString name, message;
        frmNewHigh::GetNewScoreInfo(3, name, message);
        QVERIFY(openAfterMessageEnter);
        QVERIFY(!openAfterNameEnter);
        QVERIFY(isDefault);
        QCOMPARE(name, QStringLiteral("Ann"));
        QCOMPARE(message, QStringLiteral("Fast\nagain"));
    }

    void answers_data()
    {
        // messageLines holds what is typed between presses of Return; message is the text expected
        // back.
        QTest::addColumn<QString>("typedName");
        QTest::addColumn<QStringList>("messageLines");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        QTest::newRow("plain") << "Ann" << QStringList{"Easy!"} << "Ann"
                               << "Easy!";
        QTest::newRow("blank name") << "" << QStringList{} << "Unknown"
                                    << "";
        // Blanks alone count as no name, yet the next row keeps the blanks around a real one: they
        // matter for the test of emptiness, not for the result.
        QTest::newRow("blanks only") << "   " << QStringList{"x"} << "Unknown"
                                     << "x";
        QTest::newRow("surrounding blanks kept") << "  Bob  " << QStringList{"  hi  "} << "  Bob  "
                                                 << "  hi  ";
        // The empty middle line puts two presses of Return next to each other, which gives "\n\n".
        QTest::newRow("multi-line message") << "Cy" << QStringList{"Line one", "", "Line three"} << "Cy"
                                            << "Line one\n\nLine three";
        QTest::newRow("markup stays text")
            << "<b>Dee</b>" << QStringList{"<i>fast</i> & proud"} << "<b>Dee</b>"
            << "<i>fast</i> & proud";
    }

    void answers()
    {
        QFETCH(QString, typedName);
        QFETCH(QStringList, messageLines);
        QFETCH(QString, name);
        QFETCH(QString, message);
        TestEnv env;
        QString shownPlace;
        whenNewHighShows([&](frmNewHigh& d) {
            shownPlace = d.lblPlace->text();
            // Typed without clearing the box first, which works because a new environment has no
            // earlier name to show.
            QTest::keyClicks(d.txtName, typedName);
            d.txtMessage->setFocus();
            for (int i = 0; i < messageLines.size(); ++i) {
                // Return is pressed between lines only, so the message does not end in a line
                // break.
                if (i > 0)
                    QTest::keyClick(d.txtMessage, Qt::Key_Return);
                QTest::keyClicks(d.txtMessage, messageLines[i]);
            }
            QTest::mouseClick(d.cmdOK, Qt::LeftButton);
        });
        // Filled beforehand to show that both are overwritten, even when the result is an empty
        // message.
        QString gotName = QStringLiteral("stale"), gotMessage = QStringLiteral("stale");
        frmNewHigh::GetNewScoreInfo(2, gotName, gotMessage);
        QCOMPARE(shownPlace, QStringLiteral("2"));
        QCOMPARE(gotName, name);
        QCOMPARE(gotMessage, message);
    }

    // The name box starts with the last name given, selected; the message box starts empty.
    void nameIsKeptAndMessageStartsEmpty()
    {
        TestEnv env;
        // This answer only fills the boxes; the helper then clicks "OK".
        whenNewHighShows([](frmNewHigh& d) {
            d.txtName->setText(QStringLiteral("First"));
            d.txtMessage->setPlainText(QStringLiteral("Note"));
        });
        QString name, message;
        frmNewHigh::GetNewScoreInfo(1, name, message);
        QCOMPARE(name, QStringLiteral("First"));

        // The question marks tell "seen and empty" from "never seen".
        QString seenName = QStringLiteral("?"), seenSelected, seenMessage = QStringLiteral("?"), seenPlace;
        whenNewHighShows([&](frmNewHigh& d) {
            seenName = d.txtName->text();
            seenSelected = d.txtName->selectedText();
            seenMessage = d.txtMessage->toPlainText();
            seenPlace = d.lblPlace->text();
            d.txtName->clear(); // a blank name files "Unknown" and keeps the last real one
        });
        frmNewHigh::GetNewScoreInfo(5, name, message);
        QCOMPARE(seenName, QStringLiteral("First"));
        QCOMPARE(seenSelected, QStringLiteral("First"));
        QCOMPARE(seenMessage, QString());
        QCOMPARE(seenPlace, QStringLiteral("5"));
        QCOMPARE(name, QStringLiteral("Unknown"));
        QCOMPARE(message, QString());
        // "Unknown" goes to the caller only. The stored name is still the last one really given.
        QCOMPARE(Settings::playerName(), QStringLiteral("First"));

        // Typing replaces the name shown, and the new one is kept.
        whenNewHighShows([](frmNewHigh& d) { QTest::keyClicks(d.txtName, QStringLiteral("Second")); });
        frmNewHigh::GetNewScoreInfo(2, name, message);
        // Shows that the old name was selected: otherwise the typed letters would have been added
        // to "First".
        QCOMPARE(name, QStringLiteral("Second"));
        QCOMPARE(Settings::playerName(), QStringLiteral("Second"));
    }
};

QTEST_MAIN(tst_frmNewHigh)
#include "tst_frmNewHigh.moc"
