// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ErrorHandler.h"
#include "support/TestEnv.h"
#include "widgets/DialogPrompts.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

namespace {
struct SeenBox {
    QString text;
    QString details;
    bool seen = false;
    int width = 0;
};

/// Answers the next message box with Yes (or OK), remembering what it showed.
void answerNextBox(SeenBox& seen)
{
    QTimer::singleShot(0, [&seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        seen = {box->text(), box->detailedText(), true, box->width()};
        QAbstractButton* yes = box->button(QMessageBox::Yes);
        (yes ? yes : box->button(QMessageBox::Ok))->click();
    });
}
}

// The real message boxes, as the player sees them.
class tst_DialogPrompts : public QObject {
    Q_OBJECT
private slots:
    void errorQuestionShowsTheCauseAsDetails()
    {
        TestEnv env;
        Prompts::install(std::make_unique<DialogPrompts>());
        SeenBox seen;
        answerNextBox(seen);
        trap(QStringLiteral("frmImport.cmdImport_Click()"),
             [] { throw AppError(AppError::FileAccess, QStringLiteral("No space left on device")); });
        QVERIFY(seen.seen);
        QCOMPARE(seen.text, QStringLiteral("There was an error! Continue anyway?"));
        QCOMPARE(seen.details,
                 QStringLiteral("%1,No space left on device,Kelmora,frmImport.cmdImport_Click()")
                     .arg(AppError::FileAccess));
        QCOMPARE(env.quitRequests, 0);

        // Other messages stay as they were: no details to unfold.
        answerNextBox(seen);
        MsgBox(QStringLiteral("Kelmora Saved."), Prompts::Buttons::Ok, Prompts::Icon::Information,
               QStringLiteral("Kelmora"));
        QVERIFY(seen.seen);
        QCOMPARE(seen.text, QStringLiteral("Kelmora Saved."));
        QCOMPARE(seen.details, QString());
    }

    // A short message in a box with a longer title: the box is wide enough for
    // the window manager to show the title whole (it cut "Save Kelmora" to "Sav… ora").
    void shortMessageLeavesRoomForItsTitle_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        QTest::newRow("saved") << "Kelmora Saved."
                               << "Save Kelmora";
        QTest::newRow("one word") << "Done"
                                  << "Delete Game";
        QTest::newRow("long title") << "OK?"
                                    << "A title a good deal longer than its message";
    }
    void shortMessageLeavesRoomForItsTitle()
    {
        QFETCH(QString, text);
        QFETCH(QString, title);
        TestEnv env;
        Prompts::install(std::make_unique<DialogPrompts>());
        SeenBox seen;
        answerNextBox(seen);
        MsgBox(text, Prompts::Buttons::Ok, Prompts::Icon::Information, title);
        QVERIFY(seen.seen);
        QFont bold = QApplication::font();
        bold.setBold(true);
        // The title in a bold face, and at least five line heights for the frame's icon and buttons.
        const int needed =
            QFontMetrics(bold).horizontalAdvance(title) + 5 * QFontMetrics(QApplication::font()).height();
        QVERIFY2(seen.width >= needed, qPrintable(QStringLiteral("%1 < %2").arg(seen.width).arg(needed)));
    }

    // The exit question's three buttons, each answered as clicked, and the
    // box closed by Escape (or its frame) answered Cancel: nothing is lost.
    void yesNoCancelAnswersEachButton_data()
    {
        QTest::addColumn<int>("press"); // a QMessageBox::StandardButton, or 0 for Escape
        QTest::addColumn<int>("answer");
        QTest::newRow("Yes") << int(QMessageBox::Yes) << int(Prompts::Answer::Yes);
        QTest::newRow("No") << int(QMessageBox::No) << int(Prompts::Answer::No);
        QTest::newRow("Cancel") << int(QMessageBox::Cancel) << int(Prompts::Answer::Cancel);
        QTest::newRow("Escape") << 0 << int(Prompts::Answer::Cancel);
    }
    void yesNoCancelAnswersEachButton()
    {
        QFETCH(int, press);
        QFETCH(int, answer);
        TestEnv env;
        Prompts::install(std::make_unique<DialogPrompts>());
        QList<QMessageBox::StandardButton> shown;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            for (QAbstractButton* b : box->buttons())
                shown << box->standardButton(b);
            if (press == 0)
                QTest::keyClick(box, Qt::Key_Escape);
            else
                box->button(QMessageBox::StandardButton(press))->click();
        });
        const Prompts::Answer got =
            MsgBox(QStringLiteral("Save the game in progress?"), Prompts::Buttons::YesNoCancel,
                   Prompts::Icon::Question, QStringLiteral("Kelmora"));
        QCOMPARE(int(got), answer);
        QCOMPARE(shown.size(), 3);
        QVERIFY(shown.contains(QMessageBox::Yes) && shown.contains(QMessageBox::No)
                && shown.contains(QMessageBox::Cancel));
    }
};

QTEST_MAIN(tst_DialogPrompts)
#include "tst_DialogPrompts.moc"
