// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/modGlobals.h"
#include "data/Schema.h"
#include "platform/AppError.h"
#include "platform/Connection.h"
#include "scores/frmNewHigh.h"
#include "scores/frmScores.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QToolTip>
#include <QtTest>
#include <functional>
#include <utility>

namespace {
/// A fresh keyed database in the test's data folder, and the test's own
/// connection to arrange rows and read back what the window stored.
class ScoresDb {
public:
    // Sets the global connection string, so the window under test opens the same file. The key
    // contains a semicolon and a quote, so each test on this database also relies on
    // BuildConnectionString() keeping such characters intact. Declare it after the TestEnv: locals
    // are destroyed in reverse order, and the connection then goes before the folder's
    // environment.
    explicit ScoresDb(const TestEnv& env)
    {
        gConnectionString = BuildConnectionString(env.folder(), QStringLiteral("k3y;'pw"));
        cn.Create(gConnectionString);
        Schema::create(cn);
    }

    // Reads the new key back as the highest CategoryID, which holds because the tests just add
    // categories and do not delete them.
    qint32 addCategory(const QString& name)
    {
        cn.Execute(QStringLiteral("INSERT INTO tblCategories (Name) VALUES (?);"), {name});
        Recordset rs;
        rs.Open(QStringLiteral("SELECT max(CategoryID) AS id FROM tblCategories;"), cn,
                Recordset::Mode::ReadOnlyPass);
        return rs.Field(QStringLiteral("id")).toInt();
    }

    // The category is not checked, so a score can also be stored for a key that no category has.
    // Pass QVariant() to store a null message.
    void addScore(qint32 category, qint32 x, qint32 y, qint32 mode, const QString& name, double time,
                  const QVariant& note = QString())
    {
        cn.Execute(QStringLiteral("INSERT INTO tblScores (CategoryID, X, Y, Mode, Name, Note, Time) "
                                  "VALUES (?, ?, ?, ?, ?, ?, ?);"),
                   {category, x, y, mode, name, note, time});
    }

    // The note stays a QVariant, so that a test can look at the value as stored before it is
    // turned into text.
    struct Row {
        QString name;
        QVariant note;
        double time = 0;
    };
    /// The stored rows of one combination in the order they were added.
    QList<Row> rows(qint32 category, qint32 x, qint32 y, qint32 mode)
    {
        Recordset rs;
        // Sorting by ScoreID and not by time keeps the view apart from the ranking: a test can see
        // which rows were cut and that the new one came last.
        rs.Open(QStringLiteral("SELECT * FROM tblScores WHERE CategoryID = ? AND X = ? AND Y = ? "
                               "AND Mode = ? ORDER BY ScoreID;"),
                cn, Recordset::Mode::ReadOnlyPass, {category, x, y, mode});
        QList<Row> out;
        for (; !rs.IsEOF(); rs.MoveNext())
            out.append({rs.Text(QStringLiteral("Name")), rs.Field(QStringLiteral("Note")),
                        rs.Field(QStringLiteral("Time")).toDouble()});
        return out;
    }
    // The names in the order of rows(), so a result such as S1, S2, S3, S4, New means that S5 was
    // removed and New added after the others.
    QStringList names(qint32 category, qint32 x, qint32 y, qint32 mode)
    {
        QStringList out;
        for (const Row& r : rows(category, x, y, mode))
            out << r.name;
        return out;
    }

    // Open to the tests, which also use it to rename tables behind the window's back.
    Connection cn;
};

/// Answers every "High Score!" dialog that opens: types the next queued name
/// and message and clicks "OK"; remembers the place each one showed.
class NewHighDriver {
public:
    // DisplayHighScores() does not return while its dialog is open, so the test cannot answer in
    // sequence. A timer that fires every 5 ms inside the dialog's event loop does it instead; the
    // driver must therefore exist before the call.
    NewHighDriver()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
        m_timer.start(5);
    }
    // Answers are used up in the order given. A dialog that finds the queue empty gets a blank
    // name and message, so an unexpected one is still closed and the test does not hang.
    void answer(const QString& name, const QString& message = QString())
    {
        m_answers.append({name, message});
    }
    /// Runs during the next dialog, before it is answered.
    std::function<void()> during;
    // One entry per answered dialog; an empty list shows that no name was asked.
    QStringList places;

private:
    void poll()
    {
        // Looks at the active modal widget alone, so other windows and message boxes are left as
        // they are. The "answered" property keeps a dialog that is still closing from being filled
        // in a second time.
        auto* d = qobject_cast<frmNewHigh*>(QApplication::activeModalWidget());
        if (!d || !d->isVisible() || d->property("answered").toBool())
            return;
        if (during) {
            // Runs outside this timer's slot, so a dialog it opens is answered too.
            m_waitingDialog = d;
            // std::exchange empties "during" before the function runs, so it runs once even though
            // the poll goes on. Until it returns, m_waitingDialog marks the dialog that is held
            // open.
            QTimer::singleShot(0, [this, f = std::exchange(during, nullptr)] {
                f();
                m_waitingDialog = nullptr;
            });
            return;
        }
        // The held dialog is passed over while "during" is at work. A second dialog opened by it
        // is a different object and is answered normally; once the mark is cleared, the next poll
        // answers the first.
        if (d == m_waitingDialog)
            return;
        // Marked before any input is sent, since clicking "OK" may run event handling in which the
        // timer fires again.
        d->setProperty("answered", true);
        places << d->lblPlace->text();
        const auto a = m_answers.isEmpty() ? std::pair<QString, QString>() : m_answers.takeFirst();
        QTest::keyClicks(d->txtName, a.first);
        d->txtMessage->setPlainText(a.second);
        QTest::mouseClick(d->cmdOK, Qt::LeftButton);
    }
    QTimer m_timer;
    QList<std::pair<QString, QString>> m_answers;
    // A QPointer becomes null when the dialog is destroyed, so a later dialog is not compared with
    // a dangling address.
    QPointer<frmNewHigh> m_waitingDialog;
};

// The label arrays are used from 1 to 5. Empty places are cut from the end alone: "Ann", "Bo" and
// three blanks give two names, while a gap between names would stay visible.
QStringList shownNames(const frmScores& w)
{
    QStringList out;
    for (int i = 1; i <= 5; ++i)
        out << w.lblName[i]->text();
    while (!out.isEmpty() && out.last().isEmpty())
        out.removeLast();
    return out;
}
// Trimmed separately from the names, so a time left standing beside an empty name is noticed.
QStringList shownTimes(const frmScores& w)
{
    QStringList out;
    for (int i = 1; i <= 5; ++i)
        out << w.lblTime[i]->text();
    while (!out.isEmpty() && out.last().isEmpty())
        out.removeLast();
    return out;
}
// The entries in the order of the list, so comparisons check the sorting too.
QStringList entries(const frmScores& w)
{
    QStringList out;
    for (int i = 0; i < w.cboCategories->count(); ++i)
        out << w.cboCategories->itemText(i);
    return out;
}

// A file that is no database at all: opening or the first read fails.
void breakDatabase(const TestEnv& env)
{
    // Overwrites the place where the database file is looked for. The text is flushed when f
    // closes on return, before a test shows the window.
    QFile f(env.file(QStringLiteral("WordLists.sdb")));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("this is not a database file, only text that fills a page or so.");
    // The password set here is the text that loadFailureIsReportedAndWindowStaysUsable() expects
    // not to find in the error log.
    gConnectionString = BuildConnectionString(env.folder(), QStringLiteral("abc123"));
}
}

// There is no shared init(): each test that needs a database builds its own TestEnv and ScoresDb
// as locals. What the tests do share is the single window behind ScoresForm().
class tst_frmScores : public QObject {
    Q_OBJECT
private slots:
    // Runs after failed tests too. Without it the next test would be given the same window with
    // the old entries, and idle handles would still belong to the previous test's file.
    void cleanup()
    {
        DestroyScoresForm();
        Connection::releaseIdleHandles();
    }

    void combinationText_data()
    {
        QTest::addColumn<QString>("category");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("text");
        // Mode 0 reads "Words" and any other value "Definitions". Two blanks follow the category
        // and four the size. An ampersand in the name stays single.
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
        // This row tells the rounding rules apart: half up gives 83, rounding to even would give
        // 82. For 83.5 both give 84.
        QTest::newRow("half up, even") << 82.5 << "83";
        QTest::newRow("half of one") << 0.5 << "1";
        // The value is rounded in one step. Rounding to one decimal first would make it 84.5 and
        // then 85.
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
        // The window is not shown in this test, so the checks concern what its construction sets
        // up. Asking ScoresForm() again must give the same object.
        frmScores& w = ScoresForm();
        QCOMPARE(&ScoresForm(), &w);
        QCOMPARE(w.windowTitle(), QStringLiteral("Fastest Times"));
        // The divisions come out even, at 353 by 386.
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
        for (const char* c :
             {"Category:", "Place", "Name", "Time", "1.", "2.", "3.", "4.", "5.", "Winner's message:"})
            QVERIFY2(captions.contains(QLatin1String(c)), c);
    }

    // Loading, choosing and clearing have no caller to report to: they report
    // themselves in the manner of the standard handler and the window stays usable.
    void loadFailureIsReportedAndWindowStaysUsable()
    {
        TestEnv env;
        breakDatabase(env);
        // Queued before show(), because loading starts with the showing and asks its question
        // there.
        env.prompts.queueAnswer(Prompts::Answer::Yes);
        frmScores& w = ScoresForm();
        w.show();
        QVERIFY(w.isVisible());
        // A failed load still counts as loaded: the window stays open with an empty list.
        QVERIFY(w.isLoaded());
        QCOMPARE(env.quitRequests, 0);
        QCOMPARE(env.prompts.texts(), QStringList{QStringLiteral("There was an error! Continue anyway?")});
        QVERIFY2(env.errorLog().contains(QStringLiteral(",frmScores.Form_Load()\r\n")),
                 qPrintable(env.errorLog()));
        QVERIFY(!env.errorLog().contains(QStringLiteral("abc123")));
        QCOMPARE(w.cboCategories->count(), 0);

        env.prompts.clear();
        // With nothing selected, clearing stops at a hint and does not get as far as the database,
        // which is still unreadable.
        w.cmdClearScores->click();
        QCOMPARE(env.prompts.asked.size(), 1);
        QCOMPARE(env.prompts.asked[0].text, QStringLiteral("Please select a category from the list first!"));
        QCOMPARE(env.prompts.asked[0].title, QStringLiteral("Clear Scores"));
        QVERIFY(env.prompts.asked[0].icon == Prompts::Icon::Warning);

        w.cmdClose->click();
        QVERIFY(!w.isVisible());
        // Closing unloads, so the next showing reads the list again.
        QVERIFY(!w.isLoaded());
    }

    void loadFailureAnsweredNoEndsTheProgram()
    {
        TestEnv env;
        breakDatabase(env);
        env.prompts.queueAnswer(Prompts::Answer::No);
        ScoresForm().show();
        // Answering No must ask the program to quit once, through the environment's counter.
        QCOMPARE(env.quitRequests, 1);
    }

    // At the end of a game the failure goes to the caller's handler; no name is asked.
    void endOfGameFailurePassesToCaller()
    {
        TestEnv env;
        breakDatabase(env);
        bool asked = false;
        QTimer poll;
        // A poll of its own instead of NewHighDriver: it notes that a dialog appeared and closes
        // it, so the test would fail and not hang.
        connect(&poll, &QTimer::timeout, [&] {
            if (auto* d = qobject_cast<frmNewHigh*>(QApplication::activeModalWidget())) {
                asked = true;
                d->cmdOK->click();
            }
        });
        poll.start(5);
        // The stored times have to be read before a place can be given, so the error must come out
        // before the dialog opens.
        QVERIFY_THROWS_EXCEPTION(AppError, ScoresForm().DisplayHighScores(1, 15, 15, 0, 61.2));
        QVERIFY(!asked);
        QVERIFY(env.prompts.asked.isEmpty());
    }

    void firstTimeOfACombination()
    {
        TestEnv env;
        ScoresDb db(env);
        const qint32 birds = db.addCategory(QStringLiteral("Birds"));
        NewHighDriver driver;
        driver.answer(QStringLiteral("Ann"), QStringLiteral("Line one\nLine two"));
        frmScores& w = ScoresForm();
        // Does its work without showing the window: it asks for the name, stores the row, and
        // fills and selects the entry.
        w.DisplayHighScores(birds, 15, 20, 0, 83.6);

        QCOMPARE(driver.places, QStringList{QStringLiteral("1")});
        QVERIFY(!w.isVisible()); // the caller shows it
        QCOMPARE(entries(w), QStringList{QStringLiteral("Birds  15x20    Words")});
        QCOMPARE(w.cboCategories->currentIndex(), 0);
        QCOMPARE(shownNames(w), QStringList{QStringLiteral("Ann")});
        // 83.6 is rounded for display alone; the row below keeps the fraction, which later
        // rankings need.
        QCOMPARE(shownTimes(w), QStringList{QStringLiteral("84")});
        QCOMPARE(w.lblMessage->text(), QStringLiteral("Line one\nLine two"));
        QCOMPARE(w.nameTag(1), QStringLiteral("Line one\nLine two"));
        const auto rows = db.rows(birds, 15, 20, 0);
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows[0].time, 83.6); // stored with its fraction
        QCOMPARE(rows[0].note.toString(), QStringLiteral("Line one\nLine two"));
    }

    // Stored times S1, S2, ... (added in that order) and one new time "New".
    void enteringTheTopFive_data()
    {
        QTest::addColumn<QList<double>>("stored");
        QTest::addColumn<double>("newTime");
        QTest::addColumn<QString>("place"); // empty: no dialog
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("kept"); // stored names afterwards, in the order added

        const QList<double> five{10, 20, 30, 40, 50};
        const QStringList s15{"S1", "S2", "S3", "S4", "S5"};
        // 5 is ahead of 10, so New takes place 1 and S5 with 50 drops out. It disappears from the
        // table as well, not just from the window.
        QTest::newRow("fastest of all evicts the slowest")
            << five << 5.0 << "1" << QStringList{"New", "S1", "S2", "S3", "S4"}
            << QStringList{"S1", "S2", "S3", "S4", "New"};
        QTest::newRow("slower than five: nothing entered") << five << 60.0 << "" << s15 << s15;
        // A tie puts the new time first: 30 meets S3 with 30, takes place 3 and pushes S3 to 4 and
        // S4 to 5, so S5 goes.
        QTest::newRow("equal to the third goes ahead of it")
            << five << 30.0 << "3" << QStringList{"S1", "S2", "New", "S3", "S4"}
            << QStringList{"S1", "S2", "S3", "S4", "New"};
        QTest::newRow("equal to the fifth keeps the new one")
            << five << 50.0 << "5" << QStringList{"S1", "S2", "S3", "S4", "New"}
            << QStringList{"S1", "S2", "S3", "S4", "New"};
        // With free places even 99, slower than both stored times, is entered.
        QTest::newRow("fewer than five, slower than all: next place")
            << QList<double>{10, 20} << 99.0 << "3" << QStringList{"S1", "S2", "New"}
            << QStringList{"S1", "S2", "New"};
        QTest::newRow("fewer than five, in between")
            << QList<double>{10, 20} << 15.0 << "2" << QStringList{"S1", "New", "S2"}
            << QStringList{"S1", "S2", "New"};
        // 30.2 falls between 30.0 and 30.4. All three appear as "30", so the order can only come
        // from the unrounded values.
        QTest::newRow("fractions decide, shown rounded")
            << QList<double>{30.0, 30.4} << 30.2 << "2" << QStringList{"S1", "New", "S2"}
            << QStringList{"S1", "S2", "New"};
        // Equal times stand newest first, so the cut drops the oldest of them.
        QTest::newRow("all tied") << QList<double>{10, 10, 10, 10, 10} << 10.0 << "1"
                                  << QStringList{"New", "S5", "S4", "S3", "S2"}
                                  << QStringList{"S2", "S3", "S4", "S5", "New"};
    }
    void enteringTheTopFive()
    {
        QFETCH(QList<double>, stored);
        QFETCH(double, newTime);
        QFETCH(QString, place);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, kept);
        TestEnv env;
        ScoresDb db(env);
        const qint32 cat = db.addCategory(QStringLiteral("Trees"));
        // Adding in this order gives S1 the oldest row and S5 the newest, which is what decides
        // among equal times.
        for (int i = 0; i < stored.size(); ++i)
            db.addScore(cat, 20, 20, 1, QStringLiteral("S%1").arg(i + 1), stored[i]);
        NewHighDriver driver;
        // Queued for each data row; where the new time is too slow, the answer stays unused.
        driver.answer(QStringLiteral("New"));
        frmScores& w = ScoresForm();
        w.DisplayHighScores(cat, 20, 20, 1, newTime);

        // An empty place in the data means that no dialog may have opened.
        QCOMPARE(driver.places, place.isEmpty() ? QStringList() : QStringList{place});
        QCOMPARE(shownNames(w), shown);
        QCOMPARE(db.names(cat, 20, 20, 1), kept);
        for (const auto& r : db.rows(cat, 20, 20, 1)) {
            if (r.name == QStringLiteral("New"))
                QCOMPARE(r.time, newTime);
        }
        QCOMPARE(entries(w), QStringList{QStringLiteral("Trees  20x20    Definitions")});
        QCOMPARE(w.cboCategories->currentIndex(), 0);
        if (QTest::currentDataTag() == QByteArray("fractions decide, shown rounded"))
            QCOMPARE(shownTimes(w), (QStringList{"30", "30", "30"}));
    }

    void otherCombinationsAreSeparateAndListedInOrder()
    {
        TestEnv env;
        ScoresDb db(env);
        const qint32 birds = db.addCategory(QStringLiteral("birds"));
        const qint32 apples = db.addCategory(QStringLiteral("Apples"));
        const qint32 cherry = db.addCategory(QStringLiteral("Cherry"));
        db.addScore(cherry, 50, 50, 0, QStringLiteral("c"), 3);
        // Each neighbour is filled with five times from 1 to 5. Had even one of them been counted
        // for birds 15x20 Words, a time of 100 could not reach place 1. They differ from it in
        // swapped size, mode or category.
        for (int i = 1; i <= 5; ++i) {
            db.addScore(birds, 20, 15, 0, QStringLiteral("s%1").arg(i), i);
            db.addScore(birds, 15, 20, 1, QStringLiteral("d%1").arg(i), i);
            db.addScore(apples, 15, 20, 0, QStringLiteral("a%1").arg(i), i);
        }
        db.addScore(4711, 15, 20, 0, QStringLiteral("gone"), 1); // no such category

        NewHighDriver driver;
        driver.answer(QStringLiteral("Bea"));
        frmScores& w = ScoresForm();
        w.DisplayHighScores(birds, 15, 20, 0, 100);

        QCOMPARE(driver.places, QStringList{QStringLiteral("1")});
        QCOMPARE(db.names(birds, 15, 20, 0), QStringList{QStringLiteral("Bea")});
        QCOMPARE(db.rows(birds, 15, 20, 1).size(), 5);
        QCOMPARE(db.rows(birds, 20, 15, 0).size(), 5);
        QCOMPARE(db.rows(apples, 15, 20, 0).size(), 5);
        // Sorted by category without regard to case, so "birds" stands between "Apples" and
        // "Cherry", then by size, with Words before Definitions. The score of the unknown category
        // is not listed.
        QCOMPARE(
            entries(w),
            (QStringList{"Apples  15x20    Words", "birds  15x20    Words", "birds  15x20    Definitions",
                         "birds  20x15    Words", "Cherry  50x50    Words"}));
        QCOMPARE(w.cboCategories->currentIndex(), 1);
        // The hidden lists run in step with the combo box. Entry 3 is "birds  20x15", so lstXYs
        // holds the 20 as text and the 15 as user data; entry 2 is a Definitions one and has mode
        // 1.
        QCOMPARE(w.lstXYs->item(3)->text(), QStringLiteral("20"));
        QCOMPARE(w.lstXYs->item(3)->data(Qt::UserRole).toInt(), 15);
        QCOMPARE(w.lstModes->item(2)->text(), QStringLiteral("1"));

        // The player picks another combination.
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // One step down from entry 1 reaches entry 2, the Definitions scores of the same size,
        // named d1 to d5.
        QTest::keyClick(w.cboCategories, Qt::Key_Down);
        QCOMPARE(w.cboCategories->currentIndex(), 2);
        QCOMPARE(shownNames(w), (QStringList{"d1", "d2", "d3", "d4", "d5"}));
        QCOMPARE(shownTimes(w), (QStringList{"1", "2", "3", "4", "5"}));
        QVERIFY(env.prompts.asked.isEmpty());
    }

    // The name reaches the table as the dialog returns it: blank becomes "Unknown",
    // surrounding blanks stay.
    void storedName_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::newRow("blank") << ""
                               << "Unknown";
        QTest::newRow("blanks only") << "   "
                                     << "Unknown";
        QTest::newRow("surrounding blanks kept") << "  Al  "
                                                 << "  Al  ";
    }
    void storedName()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        TestEnv env;
        ScoresDb db(env);
        const qint32 cat = db.addCategory(QStringLiteral("Tools"));
        NewHighDriver driver;
        // The driver types the name key by key into the dialog, so the text passes through the
        // real input field.
        driver.answer(typed, QStringLiteral("msg"));
        frmScores& w = ScoresForm();
        w.DisplayHighScores(cat, 15, 15, 0, 42.0);
        QCOMPARE(driver.places, QStringList{QStringLiteral("1")});
        QCOMPARE(db.names(cat, 15, 15, 0), QStringList{stored});
        QCOMPARE(shownNames(w), QStringList{stored});
        // The message is stored and shown as given, even where the name was replaced.
        QCOMPARE(w.lblMessage->text(), QStringLiteral("msg"));
    }

    void namesReachedByTabShowTheirMessages()
    {
        TestEnv env;
        ScoresDb db(env);
        const qint32 cat = db.addCategory(QStringLiteral("Space"));
        db.addScore(cat, 10, 10, 0, QStringLiteral("Ann"), 12.0, QStringLiteral("first"));
        db.addScore(cat, 10, 10, 0, QStringLiteral("Bo"), 14.0, QStringLiteral("second"));
        frmScores& w = ScoresForm();
        w.show();
        // Keyboard focus is given out in an active window, so the Tab steps have to wait for
        // activation; being exposed is not enough.
        QVERIFY(QTest::qWaitForWindowActive(&w));
        w.cboCategories->setFocus(Qt::TabFocusReason);
        QTest::keyClick(w.cboCategories, Qt::Key_Down);
        QCOMPARE(shownNames(w), (QStringList{"Ann", "Bo"}));
        QTest::keyClick(w.cboCategories, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w.lblName[1]);
        QCOMPARE(w.lblMessage->text(), QStringLiteral("first"));
        QTest::keyClick(w.lblName[1], Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w.lblName[2]);
        QCOMPARE(w.lblMessage->text(), QStringLiteral("second"));
        // Empty places are passed over; a long message can be scrolled by keys.
        QTest::keyClick(w.lblName[2], Qt::Key_Tab);
        // Places 3 to 5 are empty, so Tab goes from the second name straight to the scroll area
        // with the message.
        QVERIFY(qobject_cast<QScrollArea*>(QApplication::focusWidget()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(qobject_cast<QPushButton*>(QApplication::focusWidget()));
        // Three steps back from the button: the scroll area, the second name, the first name.
        for (int back = 0; back < 3; ++back)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), w.lblName[1]);
        QCOMPARE(w.lblMessage->text(), QStringLiteral("first"));
    }

    void namesAndMessagesShownAsTyped()
    {
        TestEnv env;
        ScoresDb db(env);
        const qint32 cat = db.addCategory(QStringLiteral("Space"));
        db.addScore(cat, 10, 10, 0, QStringLiteral("<b>Bob</b> & co"), 12.0, QVariant());
        db.addScore(cat, 10, 10, 0, QStringLiteral("Cy"), 14.0, QStringLiteral("<i>first</i>\nsecond line"));
        frmScores& w = ScoresForm();
        w.show();
        // Showing the window lists the combinations but chooses none, so the first Key_Down
        // selects entry 0.
        QCOMPARE(w.cboCategories->currentIndex(), -1); // nothing chosen yet
        QCOMPARE(shownNames(w), QStringList());
        QTest::keyClick(w.cboCategories, Qt::Key_Down);
        QCOMPARE(shownNames(w), (QStringList{"<b>Bob</b> & co", "Cy"}));
        QCOMPARE(w.lblMessage->text(), QString()); // a null message reads as empty
        QTest::mouseClick(w.lblName[2], Qt::LeftButton);
        QCOMPARE(w.lblMessage->text(), QStringLiteral("<i>first</i>\nsecond line"));
        QCOMPARE(w.lblMessage->textFormat(), Qt::PlainText);
        QTest::mouseClick(w.lblName[1], Qt::LeftButton);
        QCOMPARE(w.lblMessage->text(), QString());
        // Brings the second message back first; otherwise the empty text after clicking place 4
        // would prove nothing.
        QTest::mouseClick(w.lblName[2], Qt::LeftButton);
        QTest::mouseClick(w.lblName[4], Qt::LeftButton); // an empty place has no message
        QCOMPARE(w.lblMessage->text(), QString());
    }

    void longNamesEndInDotsAndShowWholeAsATip()
    {
        TestEnv env;
        ScoresDb db(env);
        const qint32 cat = db.addCategory(QStringLiteral("Space"));
        const QString longName = QStringLiteral("Bartholomew Fitzgerald-Worthington the Third");
        db.addScore(cat, 10, 10, 0, longName, 12.0, QVariant());
        db.addScore(cat, 10, 10, 0, QStringLiteral("Cy"), 14.0, QVariant());
        frmScores& w = ScoresForm();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTest::keyClick(w.cboCategories, Qt::Key_Down);
        QCOMPARE(shownNames(w), (QStringList{longName, "Cy"})); // the name itself is kept whole
        QLabel* name = w.lblName[1];
        // A precondition of the test: the name must really be wider than its column with the font
        // in use, or nothing would be shortened.
        QVERIFY(name->fontMetrics().horizontalAdvance(longName) > name->contentsRect().width());

        // The row shows the start of the name and the dots, nothing past its column.
        const QImage shown = name->grab().toImage();
        // A plain QLabel of the same font and size simply cuts the text off at its edge. If the
        // row looked the same, it would be drawing no dots.
        QLabel whole;
        whole.setFont(name->font());
        whole.setTextFormat(Qt::PlainText);
        whole.setText(longName);
        whole.setFixedSize(name->size());
        QVERIFY(shown != whole.grab().toImage());

        // Sends the tooltip event directly instead of waiting for the mouse to rest, and returns
        // an empty string when no tip appears.
        const auto tipOver = [](QLabel* label) {
            QHelpEvent tip(QEvent::ToolTip, QPoint(2, 2), label->mapToGlobal(QPoint(2, 2)));
            QApplication::sendEvent(label, &tip);
            return QToolTip::isVisible() ? QToolTip::text() : QString();
        };
        QCOMPARE(tipOver(name), longName);
        QToolTip::hideText();
        // hideText() takes effect after a short delay. Without the wait, the long name's tip could
        // still be up and be read as the tip for "Cy".
        QTRY_VERIFY(!QToolTip::isVisible());
        QCOMPARE(tipOver(w.lblName[2]), QString()); // a name that fits needs no tip
    }

    void clearScores_data()
    {
        QTest::addColumn<bool>("confirm");
        QTest::newRow("yes") << true;
        QTest::newRow("no") << false;
    }
    void clearScores()
    {
        QFETCH(bool, confirm);
        TestEnv env;
        ScoresDb db(env);
        const qint32 cat = db.addCategory(QStringLiteral("Fruit"));
        // B shares the size but not the mode, and C has another width. Both have to survive, which
        // shows that clearing goes by the whole combination and not by the category alone.
        db.addScore(cat, 15, 15, 0, QStringLiteral("A"), 20, QStringLiteral("yay"));
        db.addScore(cat, 15, 15, 1, QStringLiteral("B"), 30);
        db.addScore(cat, 16, 15, 0, QStringLiteral("C"), 40);
        frmScores& w = ScoresForm();
        w.show();
        QTest::keyClick(w.cboCategories, Qt::Key_Down);
        QCOMPARE(w.cboCategories->currentText(), QStringLiteral("Fruit  15x15    Words"));
        QCOMPARE(w.lblMessage->text(), QStringLiteral("yay"));

        env.prompts.queueAnswer(confirm ? Prompts::Answer::Yes : Prompts::Answer::No);
        w.cmdClearScores->click();
        QCOMPARE(env.prompts.asked.size(), 1);
        const auto& q = env.prompts.asked[0];
        QCOMPARE(q.text,
                 QStringLiteral("Are you sure you want to delete the scores for the selected category?"));
        QCOMPARE(q.title, QStringLiteral("Clear Scores"));
        QVERIFY(q.buttons == Prompts::Buttons::YesNo);
        QVERIFY(q.icon == Prompts::Icon::Question);
        QCOMPARE(db.names(cat, 15, 15, 1), QStringList{QStringLiteral("B")});
        QCOMPARE(db.names(cat, 16, 15, 0), QStringList{QStringLiteral("C")});
        if (confirm) {
            QCOMPARE(db.names(cat, 15, 15, 0), QStringList());
            // The list is read again after clearing, and a combination without scores no longer
            // appears in it.
            QCOMPARE(entries(w), (QStringList{"Fruit  15x15    Definitions", "Fruit  16x15    Words"}));
            QCOMPARE(w.cboCategories->currentIndex(), -1);
            QCOMPARE(shownNames(w), QStringList());
            QCOMPARE(shownTimes(w), QStringList());
            // The message kept with the first name has to go too, or focusing the emptied row
            // would bring it back.
            QCOMPARE(w.nameTag(1), QString());
            QCOMPARE(w.lblMessage->text(), QString());
        } else {
            QCOMPARE(db.names(cat, 15, 15, 0), QStringList{QStringLiteral("A")});
            QCOMPARE(entries(w).size(), 3);
            QCOMPARE(shownNames(w), QStringList{QStringLiteral("A")});
            QCOMPARE(w.lblMessage->text(), QStringLiteral("yay"));
        }
        QVERIFY(env.errorLog().isEmpty());
    }

    void closeUnloadsAndTheNextShowingLoadsAgain()
    {
        TestEnv env;
        ScoresDb db(env);
        const qint32 cat = db.addCategory(QStringLiteral("Music"));
        db.addScore(cat, 15, 15, 0, QStringLiteral("A"), 20, QStringLiteral("note"));
        frmScores& w = ScoresForm();
        w.show();
        QTest::keyClick(w.cboCategories, Qt::Key_Down);
        QCOMPARE(shownNames(w), QStringList{QStringLiteral("A")});
        w.cmdClose->click();
        QVERIFY(!w.isVisible());

        // Added while the window is closed, so it can appear only if the next showing reads the
        // database again.
        db.addScore(cat, 20, 20, 0, QStringLiteral("B"), 25);
        w.show();
        QCOMPARE(&ScoresForm(), &w); // the same object, loaded afresh
        QCOMPARE(entries(w).size(), 2);
        QCOMPARE(w.cboCategories->currentIndex(), -1);
        QCOMPARE(shownNames(w), QStringList());
        QCOMPARE(w.lblMessage->text(), QString());
        w.close(); // the window frame counts as "Close"
        QVERIFY(!w.isVisible());
        QVERIFY(!w.isLoaded());
    }

    // The end of a game while "Fastest Times..." is open as a normal window.
    void endOfGameOverAnOpenWindow()
    {
        TestEnv env;
        ScoresDb db(env);
        const qint32 cat = db.addCategory(QStringLiteral("Kitchen"));
        const qint32 other = db.addCategory(QStringLiteral("Animals"));
        db.addScore(other, 10, 10, 0, QStringLiteral("Z"), 5);
        QWidget owner;
        owner.show();
        frmScores& w = ScoresForm();
        w.show();
        QTest::keyClick(w.cboCategories, Qt::Key_Down); // looking at Animals
        QVERIFY(!w.isModal());

        NewHighDriver driver;
        driver.answer(QStringLiteral("Eve"), QStringLiteral("done"));
        // Called while the window is open without being modal. It must switch from Animals to the
        // finished game's entry.
        w.DisplayHighScores(cat, 12, 14, 0, 47.5);
        bool modalWhileShown = false;
        QStringList shownThen;
        QString entryThen;
        // Runs inside ShowModal(), which returns after the window is closed. The values are copied
        // out here because closing unloads the window.
        QTimer::singleShot(0, [&] {
            modalWhileShown = w.isVisible() && QApplication::activeModalWidget() == &w;
            shownThen = shownNames(w);
            entryThen = w.cboCategories->currentText();
            w.cmdClose->click();
        });
        w.ShowModal(&owner);
        QVERIFY(modalWhileShown);
        QCOMPARE(shownThen, QStringList{QStringLiteral("Eve")});
        QCOMPARE(entryThen, QStringLiteral("Kitchen  12x14    Words"));
        QVERIFY(!w.isVisible());
        QVERIFY(!w.isLoaded());
        QCOMPARE(db.names(cat, 12, 14, 0), QStringList{QStringLiteral("Eve")});
    }

    // A second end of game while the name is asked is not entered again.
    void aTimeIsNeverEnteredTwice()
    {
        TestEnv env;
        ScoresDb db(env);
        const qint32 cat = db.addCategory(QStringLiteral("Sports"));
        NewHighDriver driver;
        driver.answer(QStringLiteral("Once"));
        // The inner call comes while the first dialog waits for its name. If it did ask again, the
        // driver would answer that dialog as well, and places would hold two entries.
        driver.during = [&] { ScoresForm().DisplayHighScores(cat, 15, 15, 0, 70.0); };
        ScoresForm().DisplayHighScores(cat, 15, 15, 0, 70.0);
        QCOMPARE(driver.places, QStringList{QStringLiteral("1")});
        QCOMPARE(db.names(cat, 15, 15, 0), QStringList{QStringLiteral("Once")});
        QCOMPARE(shownNames(ScoresForm()), QStringList{QStringLiteral("Once")});
    }

    void failureWhileChoosingOrClearingKeepsTheWindowUsable()
    {
        TestEnv env;
        ScoresDb db(env);
        const qint32 cat = db.addCategory(QStringLiteral("Weather"));
        db.addScore(cat, 15, 15, 0, QStringLiteral("A"), 20);
        db.addScore(cat, 20, 20, 0, QStringLiteral("B"), 20);
        frmScores& w = ScoresForm();
        w.show();
        QCOMPARE(entries(w).size(), 2);
        // Renaming the table makes the queries on it fail while the file itself stays readable, so
        // the error strikes after a successful load.
        db.cn.Execute(QStringLiteral("ALTER TABLE tblScores RENAME TO tblScoresAway;"));

        env.prompts.queueAnswer(Prompts::Answer::Yes);
        QTest::keyClick(w.cboCategories, Qt::Key_Down);
        QCOMPARE(env.prompts.texts(), QStringList{QStringLiteral("There was an error! Continue anyway?")});
        QVERIFY(env.errorLog().contains(QStringLiteral(",frmScores.cboCategories_Click()\r\n")));
        QVERIFY(w.isVisible());
        // The failed choice must not empty the list the player chooses from.
        QCOMPARE(entries(w).size(), 2);

        env.prompts.clear();
        // Two answers in the order they are needed: first the confirmation, then the standard
        // question after the failed delete.
        env.prompts.queueAnswer(Prompts::Answer::Yes); // delete them
        env.prompts.queueAnswer(Prompts::Answer::Yes); // continue after the failure
        w.cmdClearScores->click();
        QCOMPARE(env.prompts.asked.size(), 2);
        QCOMPARE(env.prompts.asked[1].text, QStringLiteral("There was an error! Continue anyway?"));
        QVERIFY(env.errorLog().contains(QStringLiteral(",frmScores.cmdClearScores_Click()\r\n")));
        QCOMPARE(env.quitRequests, 0);
        QVERIFY(w.isVisible());

        // Once the database is sound again the same window works on.
        db.cn.Execute(QStringLiteral("ALTER TABLE tblScoresAway RENAME TO tblScores;"));
        env.prompts.clear();
        // The failed choice had already moved the selection to entry 0, so this key press reaches
        // entry 1, the 20x20 score of B.
        QTest::keyClick(w.cboCategories, Qt::Key_Down);
        QCOMPARE(shownNames(w), QStringList{QStringLiteral("B")});
        QVERIFY(env.prompts.asked.isEmpty());
        // The clearing that failed must not have removed the score of A.
        QCOMPARE(db.names(cat, 15, 15, 0), QStringList{QStringLiteral("A")});
    }

    // The list cannot be read, but the finished game's time is still stored;
    // the failure then reaches the end-of-game handler.
    void aFailingListDoesNotCostTheNewTime()
    {
        TestEnv env;
        ScoresDb db(env);
        const qint32 cat = db.addCategory(QStringLiteral("Ocean"));
        // Only the list needs the category names. With this table gone, reading it fails while
        // tblScores can still be read and written.
        db.cn.Execute(QStringLiteral("ALTER TABLE tblCategories RENAME TO tblCategoriesAway;"));
        NewHighDriver driver;
        driver.answer(QStringLiteral("Finn"));
        frmScores& w = ScoresForm();
        // The exception is held back until the name has been asked and the row stored, as the
        // checks below show.
        QVERIFY_THROWS_EXCEPTION(AppError, w.DisplayHighScores(cat, 15, 15, 0, 33.3));
        QCOMPARE(driver.places, QStringList{QStringLiteral("1")});
        QCOMPARE(db.names(cat, 15, 15, 0), QStringList{QStringLiteral("Finn")});
        QCOMPARE(shownNames(w), QStringList{QStringLiteral("Finn")});
        // The failure is logged under the loading step, but no question is asked: the end-of-game
        // caller gets the exception and decides.
        QVERIFY(env.errorLog().contains(QStringLiteral(",frmScores.Form_Load()\r\n")));
        QVERIFY(env.prompts.asked.isEmpty());
    }
};

QTEST_MAIN(tst_frmScores)
#include "tst_frmScores.moc"
