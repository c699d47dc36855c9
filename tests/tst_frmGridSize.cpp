// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/frmGridSize.h"
#include "app/modGlobals.h"
#include "support/TestEnv.h"

#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

#include <functional>

namespace {
/// Runs GetGridSize with a script that plays the player once the dialog is up.
/// A dialog the script leaves open is cancelled so the test cannot hang.
bool runGetGridSize(qint32 x, qint32 y, std::function<void(frmGridSize&)> script, bool* leftOpen = nullptr)
{
    // GetGridSize blocks until the dialog closes, so the script is queued first and runs from the
    // dialog's event loop. The lambda copies the script, while leftOpen points to the caller's
    // variable, which must live until the call returns.
    QTimer::singleShot(0, [script, leftOpen] {
        frmGridSize& form = GridSizeForm();
        if (!form.isVisible() || !form.isModal())
            qWarning("the size dialog is not shown modally");
        script(form);
        // Read before the cancel below, which would hide the dialog and make the answer false
        // every time.
        if (leftOpen)
            *leftOpen = form.isVisible();
        if (form.isVisible())
            form.cmdCancel->click();
    });
    return GetGridSize(x, y);
}

void typeInto(QLineEdit* box, const QString& text)
{
    // Real key events are sent, not setText(), because the form treats typing differently. The box
    // passes through every stage, so "35" is seen as empty, "3", then "35".
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
}
}

// Drives the size dialog through GridSizeForm() directly or through GetGridSize() as a modal call.
// The form is one shared object that keeps its texts, bars and flags between uses, so each test
// sets the size first, by setSize() or by the arguments of GetGridSize(). The bars run against the
// numbers: a bar holds 50 minus the size, VScroll2 for the width and VScroll1 for the height. An
// accepted size goes to gDefaultX and gDefaultY; a refused or cancelled one leaves them alone.
class tst_frmGridSize : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init() before each test and each data row. Accepted sizes overwrite these
    // globals, so without the reset one row's result would leak into the next.
    void init()
    {
        gDefaultX = 20;
        gDefaultY = 20;
    }

    void opensWithGivenSize_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("widthBar");
        QTest::addColumn<int>("heightBar");
        QTest::newRow("20 x 20") << 20 << 20 << 30 << 30;
        QTest::newRow("35 x 25") << 35 << 25 << 15 << 25;
        QTest::newRow("50 x 1") << 50 << 1 << 0 << 49;
        // Stored defaults beyond the bars' range still open; the bars clamp.
        QTest::newRow("60 x -4") << 60 << -4 << 0 << 50;
        // 50 - 2147483647 is negative but still fits an int, so the height bar stops at 0; a width
        // of 0 gives 50, the top of the range.
        QTest::newRow("0 x 2147483647") << 0 << 2147483647 << 50 << 0;
    }
    void opensWithGivenSize()
    {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(int, widthBar);
        QFETCH(int, heightBar);
        TestEnv env;
        frmGridSize& form = GridSizeForm();
        form.setSize(x, y);
        QCOMPARE(form.windowTitle(), QStringLiteral("Custom Grid Size"));
        QCOMPARE(form.txtWidth->text(), QString::number(x));
        QCOMPARE(form.txtHeight->text(), QString::number(y));
        QCOMPARE(form.VScroll2->value(), widthBar);
        QCOMPARE(form.VScroll1->value(), heightBar);
    }

    void barsAndBoxesKeptInStep()
    {
        TestEnv env;
        frmGridSize& form = GridSizeForm();
        form.setSize(20, 20);
        form.show();

        // The upper arrow raises the number.
        form.VScroll1->triggerAction(QAbstractSlider::SliderSingleStepSub);
        // One step takes the bar from 30 to 29, and 50 - 29 = 21.
        QCOMPARE(form.txtHeight->text(), QStringLiteral("21"));
        // The flag stays set after a bar has written its number, and typing into a box clears it.
        QVERIFY(form.ScrollUpdating);
        form.VScroll2->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        QCOMPARE(form.txtWidth->text(), QStringLiteral("19"));
        form.VScroll2->triggerAction(QAbstractSlider::SliderToMinimum);
        QCOMPARE(form.txtWidth->text(), QStringLiteral("50"));

        // While a bar has just written its number, edits made without a key do not move it.
        form.txtWidth->setText(QStringLiteral("10"));
        // Had the bar followed the text, 10 would have moved it to 40.
        QCOMPARE(form.VScroll2->value(), 0);

        typeInto(form.txtWidth, QStringLiteral("35"));
        QVERIFY(!form.ScrollUpdating);
        QCOMPARE(form.VScroll2->value(), 15);
        // The form outlives the test, so it is hidden before another test opens it modally.
        form.hide();
    }

    void typingMovesThumb_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("bar");
        QTest::newRow("35") << "35" << 15;
        QTest::newRow("50") << "50" << 0;
        QTest::newRow("1") << "1" << 49;
        // Halves go to the even number: 12.5 counts as 12 and gives 38, 13.5 counts as 14 and
        // gives 36.
        QTest::newRow("12.5 stays as typed") << "12.5" << 38;
        QTest::newRow("13.5") << "13.5" << 36;
        QTest::newRow("7x") << "7x" << 43;
        // Numbers outside 1 to 50 and texts without a leading number leave the thumb at 30, where
        // setSize(20, 20) put it.
        QTest::newRow("0") << "0" << 30;
        QTest::newRow("60 stops at 6") << "60" << 44; // "6" moved it, "60" does not
        QTest::newRow("-3") << "-3" << 30;
        QTest::newRow("letters") << "abc" << 30;
    }
    void typingMovesThumb()
    {
        QFETCH(QString, typed);
        QFETCH(int, bar);
        TestEnv env;
        frmGridSize& form = GridSizeForm();
        form.setSize(20, 20);
        form.show();
        typeInto(form.txtWidth, typed);
        QCOMPARE(form.txtWidth->text(), typed);
        QCOMPARE(form.VScroll2->value(), bar);
        QCOMPARE(form.VScroll1->value(), 30);
        form.hide();
    }

    void okChecksSizes_data()
    {
        QTest::addColumn<QString>("width");
        QTest::addColumn<QString>("height");
        QTest::addColumn<QString>("message"); // empty when accepted
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        const QString tooBig = "The maximum height and width is 50.";
        const QString tooSmall = "The width and height must be numbers from 1 to 50.";
        QTest::newRow("35 x 25") << "35"
                                 << "25"
                                 << "" << 35 << 25;
        QTest::newRow("50 x 50") << "50"
                                 << "50"
                                 << "" << 50 << 50;
        QTest::newRow("1 x 1") << "1"
                               << "1"
                               << "" << 1 << 1;
        QTest::newRow("12.5 to even") << "12.5"
                                      << "13.5"
                                      << "" << 12 << 14;
        QTest::newRow("2.5") << "2.5"
                             << "20"
                             << "" << 2 << 20;
        QTest::newRow("12abc") << "12abc"
                               << "9 rows"
                               << "" << 12 << 9;
        QTest::newRow("51") << "51"
                            << "20" << tooBig << 20 << 20;
        // 50.5 would round to the even 50, so this row pins that the upper limit is checked before
        // rounding.
        QTest::newRow("50.5") << "20"
                              << "50.5" << tooBig << 20 << 20;
        QTest::newRow("0") << "0"
                           << "20" << tooSmall << 20 << 20;
        QTest::newRow("-3") << "20"
                            << "-3" << tooSmall << 20 << 20;
        QTest::newRow("0.5") << "0.5"
                             << "20" << tooSmall << 20 << 20;
        QTest::newRow("abc") << "abc"
                             << "20" << tooSmall << 20 << 20;
        QTest::newRow("empty") << "20"
                               << "" << tooSmall << 20 << 20;
    }
    void okChecksSizes()
    {
        QFETCH(QString, width);
        QFETCH(QString, height);
        QFETCH(QString, message);
        QFETCH(int, x);
        QFETCH(int, y);
        TestEnv env;
        bool leftOpen = false;
        const bool ok = runGetGridSize(
            20, 20,
            [&](frmGridSize& form) {
                typeInto(form.txtWidth, width);
                typeInto(form.txtHeight, height);
                form.cmdOK->click();
            },
            &leftOpen);
        // An empty message marks an accepted row. After a refusal the dialog is still open, and
        // the helper's cancel makes GetGridSize return false.
        QCOMPARE(ok, message.isEmpty());
        QCOMPARE(leftOpen, !message.isEmpty());
        QCOMPARE(gDefaultX, x);
        QCOMPARE(gDefaultY, y);
        if (message.isEmpty()) {
            QVERIFY(env.prompts.asked.isEmpty());
        } else {
            // The whole list is compared first: with nothing asked this fails and leaves the test
            // before asked[0] is read. It also proves that one OK click brings a single prompt.
            QCOMPARE(env.prompts.texts(), QStringList{message});
            QCOMPARE(env.prompts.asked[0].title, QStringLiteral("Kelmora"));
            QVERIFY(env.prompts.asked[0].icon
                    == (message == tooBigText() ? Prompts::Icon::Information : Prompts::Icon::Warning));
        }
    }

    void tooBigResetsBoxThenSecondOkSucceeds()
    {
        TestEnv env;
        QString widthAfter, heightAfter;
        bool stillOpen = false;
        const bool ok = runGetGridSize(20, 20, [&](frmGridSize& form) {
            typeInto(form.txtWidth, QStringLiteral("60"));
            typeInto(form.txtHeight, QStringLiteral("10"));
            // The first OK is refused: 60 becomes 50 in its box and the valid 10 stays. The second
            // OK, within the same GetGridSize call, then accepts 50 x 10.
            form.cmdOK->click();
            widthAfter = form.txtWidth->text();
            heightAfter = form.txtHeight->text();
            stillOpen = form.isVisible();
            form.cmdOK->click();
        });
        QVERIFY(stillOpen);
        QCOMPARE(widthAfter, QStringLiteral("50"));
        QCOMPARE(heightAfter, QStringLiteral("10"));
        QCOMPARE(env.prompts.texts(), QStringList{tooBigText()});
        QVERIFY(ok);
        QCOMPARE(gDefaultX, 50);
        QCOMPARE(gDefaultY, 10);
    }

    void cancelKeepsGlobals_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Cancel button") << "cancel";
        QTest::newRow("window frame") << "frame";
        QTest::newRow("Escape key") << "escape";
    }
    void cancelKeepsGlobals()
    {
        QFETCH(QString, how);
        TestEnv env;
        // A successful OK first, so a stale flag would show.
        QVERIFY(runGetGridSize(20, 20, [](frmGridSize& form) { form.cmdOK->click(); }));
        // Values unlike the earlier 20 and the typed 40, so a write by the cancelled call would
        // show.
        gDefaultX = 17;
        gDefaultY = 23;
        const bool ok = runGetGridSize(17, 23, [&](frmGridSize& form) {
            typeInto(form.txtWidth, QStringLiteral("40"));
            if (how == "cancel")
                form.cmdCancel->click();
            else if (how == "frame")
                form.close();
            else
                QTest::keyClick(&form, Qt::Key_Escape);
        });
        QVERIFY(!ok);
        QVERIFY(GridSizeForm().CancelPressed);
        QCOMPARE(gDefaultX, 17);
        QCOMPARE(gDefaultY, 23);
        QVERIFY(env.prompts.asked.isEmpty());
    }

    void oneHiddenDialogReused()
    {
        TestEnv env;
        frmGridSize* first = nullptr;
        QVERIFY(runGetGridSize(20, 20, [&](frmGridSize& form) {
            first = &form;
            typeInto(form.txtWidth, QStringLiteral("44"));
            QTest::keyClick(form.txtWidth, Qt::Key_Return); // OK is the default button
        }));
        QCOMPARE(gDefaultX, 44);
        QVERIFY(!first->isVisible());
        QCOMPARE(first->txtWidth->text(), QStringLiteral("44")); // kept while hidden

        // The next use overwrites the texts and bars with the size it is given.
        QVERIFY(runGetGridSize(8, 9, [&](frmGridSize& form) {
            // A failed QCOMPARE returns from this lambda alone, before OK is clicked; the helper
            // then cancels and the outer QVERIFY fails too.
            QCOMPARE(&form, first);
            QCOMPARE(form.txtWidth->text(), QStringLiteral("8"));
            QCOMPARE(form.VScroll1->value(), 41);
            form.cmdOK->click();
        }));
        QCOMPARE(gDefaultX, 8);
        QCOMPARE(gDefaultY, 9);
    }

private:
    // Must stay equal to tooBig in okChecksSizes_data(), because okChecksSizes() compares the
    // row's message with it to choose the expected icon. It is a plain function, not a slot, so Qt
    // Test does not run it.
    static QString tooBigText() { return QStringLiteral("The maximum height and width is 50."); }
};

QTEST_MAIN(tst_frmGridSize)
#include "tst_frmGridSize.moc"
