#include "app/modGlobals.h"
#include "platform/AppError.h"
#include "scores/frmNewHigh.h"
#include "scores/frmScores.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

namespace {
// A file that is no database at all: opening or the first read fails.
void breakDatabase(const TestEnv& env)
{
    QFile f(env.file(QStringLiteral("WordLists.sdb")));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("this is not a database file, only text that fills a page or so.");
    gConnectionString = BuildConnectionString(env.folder(), QStringLiteral("abc123"));
}
}

class tst_frmScores : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { DestroyScoresForm(); }

    void combinationText_data()
    {
        QTest::addColumn<QString>("category");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("text");
        QTest::newRow("definitions") << "Birds" << 15 << 20 << 1 << "Birds  15x20    Definitions";
        QTest::newRow("words") << "Birds" << 5 << 50 << 0 << "Birds  5x50    Words";
        QTest::newRow("any other mode") << "A & B" << 1 << 1 << 7 << "A & B  1x1    Definitions";
    }
    void combinationText()
    {
        QFETCH(QString, category);
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(int, mode);
        QFETCH(QString, text);
        QCOMPARE(frmScores::combinationText(category, x, y, mode), text);
    }

    void formatTime_data()
    {
        QTest::addColumn<double>("time");
        QTest::addColumn<QString>("text");
        QTest::newRow("83.6") << 83.6 << "84";
        QTest::newRow("83.4") << 83.4 << "83";
        QTest::newRow("half up, odd") << 83.5 << "84";
        QTest::newRow("half up, even") << 82.5 << "83";
        QTest::newRow("half of one") << 0.5 << "1";
        QTest::newRow("just under a half") << 84.49999999 << "84";
        QTest::newRow("whole") << 150.0 << "150";
        QTest::newRow("no group separator") << 123456.7 << "123457";
    }
    void formatTime()
    {
        QFETCH(double, time);
        QFETCH(QString, text);
        QCOMPARE(frmScores::formatTime(time), text);
    }

    void looksAsDescribed()
    {
        TestEnv env;
        breakDatabase(env);
        frmScores& w = ScoresForm();
        QCOMPARE(&ScoresForm(), &w);
        QCOMPARE(w.windowTitle(), QStringLiteral("Fastest Times"));
        QCOMPARE(w.size(), QSize(5295 / 15, 5790 / 15));
        QVERIFY(!(w.windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(w.windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(!w.isModal());
        QVERIFY(!w.cboCategories->isEditable());
        QVERIFY(w.lstXYs->isHidden());
        QVERIFY(w.lstModes->isHidden());
        QCOMPARE(w.cmdClearScores->text(), QStringLiteral("Clear Scores"));
        QCOMPARE(w.cmdClose->text(), QStringLiteral("Close"));
        QVERIFY(w.cmdClose->font().bold());
        for (int i = 1; i <= 5; ++i) {
            QCOMPARE(w.lblName[i]->font().pointSize(), 12);
            QVERIFY(w.lblName[i]->font().bold());
            QVERIFY(w.lblTime[i]->font().bold());
            QVERIFY(w.lblTime[i]->alignment() & Qt::AlignRight);
        }
        // Names and messages typed by players are never read as markup.
        for (QLabel* l : w.findChildren<QLabel*>())
            QCOMPARE(l->textFormat(), Qt::PlainText);
        QStringList captions;
        for (QLabel* l : w.findChildren<QLabel*>())
            captions << l->text();
        for (const char* c : {"Category:", "Place", "Name", "Time", "1.", "2.", "3.", "4.", "5.",
                              "Winner's message:"})
            QVERIFY2(captions.contains(QLatin1String(c)), c);
    }

    // Loading, choosing and clearing have no caller to report to: they report
    // themselves in the manner of the standard handler and the window stays usable.
    void loadFailureIsReportedAndWindowStaysUsable()
    {
        TestEnv env;
        breakDatabase(env);
        env.prompts.queueAnswer(Prompts::Answer::Yes);
        frmScores& w = ScoresForm();
        w.show();
        QVERIFY(w.isVisible());
        QVERIFY(w.isLoaded());
        QCOMPARE(env.quitRequests, 0);
        QCOMPARE(env.prompts.texts(), QStringList{QStringLiteral("There was an error! Continue anyway?")});
        QVERIFY2(env.errorLog().contains(QStringLiteral(",frmScores.Form_Load()\r\n")),
                 qPrintable(env.errorLog()));
        QVERIFY(!env.errorLog().contains(QStringLiteral("abc123")));
        QCOMPARE(w.cboCategories->count(), 0);

        env.prompts.clear();
        w.cmdClearScores->click();
        QCOMPARE(env.prompts.asked.size(), 1);
        QCOMPARE(env.prompts.asked[0].text, QStringLiteral("Please select a category from the list first!"));
        QCOMPARE(env.prompts.asked[0].title, QStringLiteral("Clear Scores"));
        QVERIFY(env.prompts.asked[0].icon == Prompts::Icon::Warning);

        w.cmdClose->click();
        QVERIFY(!w.isVisible());
        QVERIFY(!w.isLoaded());
    }

    void loadFailureAnsweredNoEndsTheProgram()
    {
        TestEnv env;
        breakDatabase(env);
        env.prompts.queueAnswer(Prompts::Answer::No);
        ScoresForm().show();
        QCOMPARE(env.quitRequests, 1);
    }

    // At the end of a game the failure goes to the caller's handler; no name is asked.
    void endOfGameFailurePassesToCaller()
    {
        TestEnv env;
        breakDatabase(env);
        bool asked = false;
        QTimer poll;
        connect(&poll, &QTimer::timeout, [&] {
            if (auto* d = qobject_cast<frmNewHigh*>(QApplication::activeModalWidget())) {
                asked = true;
                d->cmdOK->click();
            }
        });
        poll.start(5);
        QVERIFY_THROWS_EXCEPTION(AppError, ScoresForm().DisplayHighScores(1, 15, 15, 0, 61.2));
        QVERIFY(!asked);
        QVERIFY(env.prompts.asked.isEmpty());
    }
};

QTEST_MAIN(tst_frmScores)
#include "tst_frmScores.moc"
