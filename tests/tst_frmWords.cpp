// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/modGlobals.h"
#include "data/Schema.h"
#include "data/WordLibrary.h"
#include "data/WordListFile.h"
#include "data/frmImport.h"
#include "data/frmWords.h"
#include "platform/Connection.h"
#include "support/TestEnv.h"
#include "widgets/BusyWait.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

/// Files this process writes may grow only so far while this lives; a write
/// past it fails (with EFBIG) instead of ending the process.
class FileSizeLimit {
public:
    // The signal is ignored before the limit goes down. In the other order, a write between the
    // two steps could end the process, which is what SIGXFSZ does by default.
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &m_old);
        // Keeps the handler that was set before, for the destructor to put back.
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_old;
        // Only the soft limit is lowered. A process without privileges may raise that again up to
        // the hard limit, but could not raise a lowered hard limit.
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Undoes the constructor in reverse: the limit is lifted while the signal is still ignored, so
    // no write can meet the low limit with the old handler in place.
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    // A copy would restore the limit and the handler a second time, perhaps while another object
    // still relies on them.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    // Both the soft and the hard limit as they were before; the constructor changes a copy.
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
};

/// Counts the paint events a widget gets.
class PaintCounter : public QObject {
public:
    // Installs itself as an event filter on the widget. Qt drops the filter when this object is
    // destroyed, so the widget may outlive it.
    PaintCounter(QWidget* widget, std::function<void()> painted)
        : m_painted(std::move(painted))
    {
        widget->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            m_painted();
        // Returning false passes the event on, so the widget still paints itself; true would
        // swallow it.
        return false;
    }

private:
    std::function<void()> m_painted;
};

// A copy of one stored word, so the results stay usable after the recordset is gone.
struct WordRow {
    QString word;
    QString definition;
};

} // namespace

// Each test gets a new folder and database from init(). The tests fill and check the tables
// through their own connection, while the editor works through its form, so a check sees what was
// really stored and not just what the form shows. Answers for prompts and file dialogs are queued
// before the click that needs them, because the click handler runs to its end before it returns.
class tst_frmWords : public QObject {
    Q_OBJECT

    std::unique_ptr<TestEnv> env;
    // The tests' own connection to the database, apart from the one the editor uses. It must be
    // closed before the folder goes, as cleanup() does.
    Connection cn;
    // Counts the calls of the callback given to the editor; init() sets it back to 0 for each
    // test.
    int menuReloads = 0;

    // Adds a row straight to the table, past the editor's own rules, and returns its key. That is
    // how a test can store a name the editor would refuse.
    qint32 addCategory(const QString& name, const QString& description = {}, bool numbers = false)
    {
        Recordset rs;
        // No category has the key -1, so the recordset opens empty and serves just to add a row.
        rs.Open(QStringLiteral("SELECT * FROM tblCategories WHERE CategoryID = -1;"), cn,
                Recordset::Mode::Updatable);
        rs.AddNew();
        rs.SetField(QStringLiteral("Name"), name);
        rs.SetField(QStringLiteral("Description"), description);
        rs.SetField(QStringLiteral("Numbers"), numbers);
        rs.Update();
        // The database assigns the key, so it can be read only after Update() has stored the row.
        return rs.Field(QStringLiteral("CategoryID")).toInt();
    }
    // Stores the word exactly as given, with no upper-casing or trimming. The values are bound as
    // parameters, so an apostrophe as in O'HARA needs no escaping.
    void addWord(qint32 category, const QString& word, const QString& definition = {})
    {
        cn.Execute(QStringLiteral("INSERT INTO tblWords (CategoryID, Word, Definition) VALUES (?, ?, ?);"),
                   {category, word, definition});
    }
    // Reads the words back from the database in word order, so tests can compare rows by position
    // whatever order they were added in.
    QList<WordRow> wordsOf(qint32 category)
    {
        QList<WordRow> out;
        Recordset rs;
        rs.Open(QStringLiteral("SELECT * FROM tblWords WHERE CategoryID = %1 ORDER BY Word;").arg(category),
                cn, Recordset::Mode::ReadOnlyPass);
        for (; !rs.IsEOF(); rs.MoveNext())
            out.append({rs.Text(QStringLiteral("Word")), rs.Text(QStringLiteral("Definition"))});
        return out;
    }
    qint32 count(const QString& sql)
    {
        Recordset rs;
        // Counted mode is used here because RecordCount() must give the full number of rows.
        rs.Open(sql, cn, Recordset::Mode::Counted);
        return rs.RecordCount();
    }
    // The callback stands in for the menu's reload, so a test can count how often the editor asks
    // for one. Call this after init() has set gConnectionString, since the editor is given no
    // connection.
    std::unique_ptr<frmWords> editor()
    {
        return std::make_unique<frmWords>([this] { ++menuReloads; });
    }
    // Acts as a user picking an entry. Setting the index in code does not make a combo box send
    // activated, so the signal is sent by hand after it.
    static void chooseCategory(frmWords& w, const QString& name)
    {
        const int i = w.cboCategories->findText(name);
        // findText gives -1 for a name not in the list, and index -1 would clear the choice
        // instead of making one.
        QVERIFY(i >= 0);
        w.cboCategories->setCurrentIndex(i);
        emit w.cboCategories->activated(i);
    }
    static void chooseWord(frmWords& w, int row)
    {
        w.lstWords->setCurrentRow(row);
        // The current row and the selected row are separate things in a list widget. The delete
        // tests depend on both, so this checks that they agree.
        QVERIFY(w.lstWords->currentItem()->isSelected());
    }
    // Writes raw bytes, so the line ends, NUL bytes and encodings a test chooses reach the import
    // unchanged.
    void writeFile(const QString& name, const QByteArray& bytes)
    {
        QFile f(env->file(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

private slots:
    // Runs before each test and each data row. The order matters: the folder must exist before the
    // connection string names it, and the database before its tables are made.
    void init()
    {
        env = std::make_unique<TestEnv>();
        gConnectionString = BuildConnectionString(env->folder(), DatabasePassword());
        cn.Create(gConnectionString);
        Schema::create(cn);
        menuReloads = 0;
    }
    // Runs after each test, also after a failed one. The connection is closed first, so the
    // database file is no longer open when its folder is dropped.
    void cleanup()
    {
        cn.Close();
        env.reset();
    }

    void loadsCategoriesAndWords()
    {
        const qint32 birds = addCategory(QStringLiteral("Birds"), QStringLiteral("Feathered"), false);
        addCategory(QStringLiteral("Animals"), {}, true);
        addWord(birds, QStringLiteral("WREN"), QStringLiteral("small bird"));
        addWord(birds, QStringLiteral("EMU"));
        auto w = editor();
        QCOMPARE(w->windowTitle(), QStringLiteral("Words Input"));
        QCOMPARE(w->cboCategories->count(), 2);
        // Categories are listed by name: Animals comes first although it was added second.
        QCOMPARE(w->cboCategories->itemText(0), QStringLiteral("Animals"));
        // Key 0 means that no category is selected; the editor does not pick the first one by
        // itself.
        QCOMPARE(w->selectedCategoryKey(), 0);
        chooseCategory(*w, QStringLiteral("Birds"));
        QCOMPARE(w->txtDescription->toPlainText(), QStringLiteral("Feathered"));
        QVERIFY(!w->chkNumbers->isChecked());
        QCOMPARE(w->lstWords->count(), 2);
        QCOMPARE(w->lstWords->item(0)->text(), QStringLiteral("EMU"));
        // The word is padded to ten characters before the "=": WREN and six blanks. EMU above has
        // no definition, so it is shown without padding or "=".
        QCOMPARE(w->lstWords->item(1)->text(), QStringLiteral("WREN      = small bird"));
        chooseWord(*w, 1);
        // The boxes get the bare word and definition, not the padded text of the entry.
        QCOMPARE(w->txtWord->text(), QStringLiteral("WREN"));
        QCOMPARE(w->txtDefinition->toPlainText(), QStringLiteral("small bird"));
        chooseCategory(*w, QStringLiteral("Animals"));
        QVERIFY(w->chkNumbers->isChecked());
    }

    void addWordUpperCasesAndRewritesExisting()
    {
        const qint32 pets = addCategory(QStringLiteral("Pets"));
        addWord(pets, QStringLiteral("CAT"), QStringLiteral("old"));
        auto w = editor();
        w->txtWord->setText(QStringLiteral("cat"));
        w->cmdAddWord_Click();
        // The category is checked before the word: this click has a word but no category.
        QCOMPARE(env->prompts.texts(), QStringList{QStringLiteral("Please select a category first!")});
        chooseCategory(*w, QStringLiteral("Pets"));
        // Blanks alone count as no word.
        w->txtWord->setText(QStringLiteral("   "));
        w->cmdAddWord_Click();
        QCOMPARE(env->prompts.texts().last(), QStringLiteral("Please type in a word first!"));
        QCOMPARE(env->prompts.asked.last().title, QStringLiteral("Add Word"));

        w->txtWord->setText(QStringLiteral("cat"));
        w->txtDefinition->setPlainText(QStringLiteral("purrs = meows"));
        w->cmdAddWord_Click();
        // The upper-cased word is shown in the box as well as stored, and so "cat" meets the
        // existing CAT.
        QCOMPARE(w->txtWord->text(), QStringLiteral("CAT"));
        QCOMPARE(w->lstWords->count(), 1); // rewritten, never listed twice
        const auto rows = wordsOf(pets);
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.first().definition, QStringLiteral("purrs = meows"));
        // The definition with "=" survives selecting the entry.
        chooseWord(*w, 0);
        QCOMPARE(w->txtDefinition->toPlainText(), QStringLiteral("purrs = meows"));

        w->txtWord->setText(QStringLiteral("dog"));
        w->txtDefinition->clear();
        w->cmdAddWord_Click();
        // DOG is a new word, so it is added to the list, where it sorts after CAT.
        QCOMPARE(w->lstWords->count(), 2);
        QCOMPARE(w->lstWords->item(1)->text(), QStringLiteral("DOG"));
        // The word stays selected in its box, so typing the next one replaces it.
        QCOMPARE(w->txtWord->selectedText(), QStringLiteral("DOG"));
    }

    void updateAndDeleteWords()
    {
        const qint32 pets = addCategory(QStringLiteral("Pets"));
        addWord(pets, QStringLiteral("CAT"), QStringLiteral("purrs"));
        addWord(pets, QStringLiteral("DOG"), QStringLiteral("barks"));
        auto w = editor();
        // With nothing chosen both buttons refuse, each with its own message, and both messages
        // are compared together.
        w->cmdUpdateWord_Click();
        w->cmdDeleteWord_Click();
        QCOMPARE(env->prompts.texts(),
                 (QStringList{"Please select a word to update first!",
                              "Please select a word from the list first!"}));
        chooseCategory(*w, QStringLiteral("Pets"));
        chooseWord(*w, 0);
        w->txtWord->setText(QStringLiteral("  Kitten "));
        w->txtDefinition->setPlainText(QStringLiteral("a = young cat"));
        w->cmdUpdateWord_Click();
        QCOMPARE(env->prompts.texts().last(), QStringLiteral("Word Updated."));
        // Updating trims the blanks but keeps the case, unlike adding a word. CAT has become
        // Kitten, which sorts after DOG, so DOG is now the first row.
        QCOMPARE(wordsOf(pets).first().word, QStringLiteral("DOG"));
        QCOMPARE(wordsOf(pets).last().word, QStringLiteral("Kitten"));
        QCOMPARE(wordsOf(pets).last().definition, QStringLiteral("a = young cat"));
        QCOMPARE(w->lstWords->count(), 2);

        // Typing into the box leaves no category selected: nothing is written.
        w->cboCategories->setEditText(QStringLiteral("Typed"));
        // The list still shows the old category's words, so a word can be chosen even though no
        // category is selected any more.
        chooseWord(*w, 1);
        w->cmdUpdateWord_Click();
        QCOMPARE(env->prompts.texts().last(), QStringLiteral("Please select a category first!"));
        w->cmdDeleteWord_Click();
        QCOMPARE(env->prompts.texts().last(), QStringLiteral("Please select a category first!"));
        QCOMPARE(wordsOf(pets).size(), 2);

        chooseCategory(*w, QStringLiteral("Pets"));
        chooseWord(*w, 0);
        // The first answer, No, must leave the word alone; the second, Yes, deletes the same word,
        // which is still selected.
        env->prompts.queueAnswer(Prompts::Answer::No);
        w->cmdDeleteWord_Click();
        QCOMPARE(wordsOf(pets).size(), 2);
        env->prompts.queueAnswer(Prompts::Answer::Yes);
        w->cmdDeleteWord_Click();
        QCOMPARE(env->prompts.texts().last(), QStringLiteral("Are you sure you want to delete this word?"));
        QCOMPARE(wordsOf(pets).size(), 1);
        QCOMPARE(w->lstWords->count(), 1);

        // The Delete key deletes at once, without a question.
        const int asked = int(env->prompts.asked.size());
        chooseWord(*w, 0);
        QTest::keyClick(w->lstWords, Qt::Key_Delete);
        QCOMPARE(wordsOf(pets).size(), 0);
        QCOMPARE(w->lstWords->count(), 0);
        QCOMPARE(int(env->prompts.asked.size()), asked);
    }

    // One deliberate press of Delete deletes the one selected word; the entry
    // below does not move into the selection, and a held key's repeats delete nothing.
    void deleteKeyDeletesOnlyTheChosenWord()
    {
        const qint32 pets = addCategory(QStringLiteral("Pets"));
        for (const char* word : {"ANT", "BEE", "CAT", "DOG"})
            addWord(pets, QString::fromLatin1(word));
        auto w = editor();
        chooseCategory(*w, QStringLiteral("Pets"));
        // Reads the words from the database, while the helper below reads them from the list.
        // Comparing the two shows that the form and the table have not drifted apart.
        const auto words = [&] {
            QStringList out;
            for (const WordRow& row : wordsOf(pets))
                out << row.word;
            return out;
        };
        const auto entries = [&] {
            QStringList out;
            // Takes the word from the entry's data, because its visible text may also hold padding
            // and a definition.
            for (int i = 0; i < w->lstWords->count(); ++i)
                out << w->lstWords->item(i)->data(frmWords::WordRole).toString();
            return out;
        };

        chooseWord(*w, 1); // BEE
        QTest::keyClick(w->lstWords, Qt::Key_Delete);
        QCOMPARE(words(), (QStringList{"ANT", "CAT", "DOG"}));
        // No entry may become current after the delete. If CAT moved up into the selection, the
        // next key press would delete it too.
        QVERIFY(!w->lstWords->currentItem());
        QVERIFY(w->lstWords->selectedItems().isEmpty());
        QTest::keyClick(w->lstWords, Qt::Key_Delete); // nothing chosen: nothing goes
        QCOMPARE(words(), (QStringList{"ANT", "CAT", "DOG"}));
        QCOMPARE(entries(), words());

        // A held key: one press, repeats of press and release, then the release.
        chooseWord(*w, 1); // CAT
        // QTest::keyClick has no way to mark a key as auto-repeated, so the events are built and
        // sent by hand.
        const auto send = [&](QEvent::Type type, bool repeat) {
            QKeyEvent key(type, Qt::Key_Delete, Qt::NoModifier, QString(), repeat);
            QCoreApplication::sendEvent(w->lstWords, &key);
        };
        send(QEvent::KeyPress, false);
        // Five pairs of release and press, all marked as repeats. If these counted, ANT or DOG
        // would go as well as CAT.
        for (int i = 0; i < 5; ++i) {
            send(QEvent::KeyRelease, true);
            send(QEvent::KeyPress, true);
        }
        send(QEvent::KeyRelease, false);
        QCOMPARE(words(), (QStringList{"ANT", "DOG"}));
        QCOMPARE(entries(), words());
        QVERIFY(!w->lstWords->currentItem());

        // A release whose press began elsewhere deletes nothing.
        chooseWord(*w, 0);
        // The list has a chosen word here, but no press came before this release, so ANT must
        // stay.
        send(QEvent::KeyRelease, false);
        QCOMPARE(words(), (QStringList{"ANT", "DOG"}));
    }

    // A delete the database refuses keeps the entry, whether the Delete key or
    // the Delete button asked for it, and the list still matches the database.
    void failedDeleteKeepsTheEntry_data()
    {
        QTest::addColumn<bool>("byKey");
        QTest::newRow("Delete key") << true;
        QTest::newRow("Delete button") << false;
    }
    void failedDeleteKeepsTheEntry()
    {
        QFETCH(bool, byKey);
        const qint32 pets = addCategory(QStringLiteral("Pets"));
        addWord(pets, QStringLiteral("CAT"));
        addWord(pets, QStringLiteral("DOG"));
        // RAISE(ABORT) makes SQLite undo the DELETE and report the given text, so the editor meets
        // a real database error that can be recognised in the log.
        cn.Execute(QStringLiteral("CREATE TRIGGER keepWords BEFORE DELETE ON tblWords "
                                  "BEGIN SELECT RAISE(ABORT, 'The word is locked'); END;"));
        auto w = editor();
        chooseCategory(*w, QStringLiteral("Pets"));
        chooseWord(*w, 0);
        if (byKey) {
            QTest::keyClick(w->lstWords, Qt::Key_Delete);
        } else {
            // The button asks before it deletes and the key does not, so an answer is queued on
            // this path alone.
            env->prompts.queueAnswer(Prompts::Answer::Yes); // delete it
            w->cmdDeleteWord_Click();
        }
        QCOMPARE(env->prompts.texts().last(), QStringLiteral("There was an error! Continue anyway?"));
        QVERIFY(env->errorLog().contains(QStringLiteral("The word is locked")));
        // Table and list must both still hold two words: an entry removed before the database had
        // agreed would show up here.
        QCOMPARE(wordsOf(pets).size(), 2);
        QCOMPARE(w->lstWords->count(), 2);
        QCOMPARE(w->lstWords->item(0)->data(frmWords::WordRole).toString(), QStringLiteral("CAT"));
    }

    // Another program holds the file: the editor waits for it with the busy
    // pointer and goes on painting, and the delete goes through once it is free.
    void busyDatabaseKeepsTheEditorPainted()
    {
        const qint32 pets = addCategory(QStringLiteral("Pets"));
        addWord(pets, QStringLiteral("CAT"));
        addWord(pets, QStringLiteral("DOG"));
        auto w = editor();
        w->show();
        // A window that is not on the screen gets no paint events, so the count below would stay
        // at 0.
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        chooseCategory(*w, QStringLiteral("Pets"));
        chooseWord(*w, 0);
        BusyWait::install();
        Connection other;
        other.Open(gConnectionString);
        // BEGIN IMMEDIATE takes SQLite's write lock at once, so the editor's delete finds the
        // database busy until the ROLLBACK below.
        other.Execute(QStringLiteral("BEGIN IMMEDIATE;"));
        int paintsWhileWaiting = 0;
        bool busyPointer = false;
        bool waiting = true;
        // The flag limits the count to paints that arrive during the key press; later ones add 0.
        PaintCounter counter(w->lstWords->viewport(), [&] { paintsWhileWaiting += waiting ? 1 : 0; });
        // Asks for a repaint in the middle of the wait. It can be carried out only if the wait
        // lets events through.
        QTimer::singleShot(200, [&] { w->lstWords->viewport()->update(); });
        // This timer too fires only if the wait handles events, and it is what frees the database.
        // The pointer is read before the ROLLBACK, while the editor is still waiting.
        QTimer::singleShot(500, [&] {
            busyPointer = QGuiApplication::overrideCursor()
                && QGuiApplication::overrideCursor()->shape() == Qt::BusyCursor;
            other.Execute(QStringLiteral("ROLLBACK;"));
        });
        QElapsedTimer clock;
        clock.start();
        // Does not return until the delete is done or given up, so the timers above must already
        // be running.
        QTest::keyClick(w->lstWords, Qt::Key_Delete);
        waiting = false;
        const qint64 waited = clock.elapsed();
        // Comes before the checks, because a failed check leaves the test at once and the waiting
        // hook would stay installed for the tests after it.
        BusyWait::uninstall();
        QVERIFY2(env->prompts.texts().isEmpty(), qPrintable(env->prompts.texts().join(u'|')));
        // The lock is released after about half a second, so five seconds leaves ample room for a
        // slow machine.
        QVERIFY2(waited < 5000, qPrintable(QString::number(waited)));
        QVERIFY(paintsWhileWaiting > 0);
        QVERIFY(busyPointer);
        QCOMPARE(wordsOf(pets).size(), 1);
        QCOMPARE(w->lstWords->count(), 1);
    }

    void addCategoryAsksWhenNameExists()
    {
        addCategory(QStringLiteral("Birds"), QStringLiteral("old"), true);
        auto w = editor();
        w->cmdAddCategory_Click();
        QCOMPARE(env->prompts.texts().last(), QStringLiteral("Please specify a category name!"));
        // Differs from the stored name in case alone and must still count as the same name.
        w->cboCategories->setEditText(QStringLiteral("birds"));
        w->txtDescription->setPlainText(QStringLiteral("new"));
        env->prompts.queueAnswer(Prompts::Answer::No);
        w->cmdAddCategory_Click();
        QCOMPARE(env->prompts.texts().last(), QStringLiteral("Please specify a unique name!"));
        // After No, the old description is still there, so nothing was written.
        QCOMPARE(count(QStringLiteral("SELECT * FROM tblCategories WHERE Description = 'old';")), 1);
        QCOMPARE(w->selectedCategoryKey(), 0);

        w->cboCategories->setEditText(QStringLiteral("birds"));
        env->prompts.queueAnswer(Prompts::Answer::Yes);
        w->cmdAddCategory_Click();
        // After Yes the existing row is rewritten: there is still one category, now spelled
        // "birds" and with the new description.
        QCOMPARE(count(QStringLiteral("SELECT * FROM tblCategories;")), 1);
        QCOMPARE(w->cboCategories->currentText(), QStringLiteral("birds"));
        QVERIFY(w->selectedCategoryKey() > 0);
        QCOMPARE(w->txtDescription->toPlainText(), QStringLiteral("new"));

        w->cboCategories->setEditText(QStringLiteral("Fish"));
        // No answer is queued, since a new name raises no question.
        w->cmdAddCategory_Click();
        QCOMPARE(w->cboCategories->count(), 2);
        QCOMPARE(w->cboCategories->currentText(), QStringLiteral("Fish"));
    }

    // A name typed into the category box stays as typed, also when it begins
    // an existing name: the box does not complete "Bird" to "Birds".
    void typedCategoryNameIsNotCompleted()
    {
        addCategory(QStringLiteral("Birds"), QStringLiteral("Feathered"));
        auto w = editor();
        w->show();
        // Focus and typed keys need an active window.
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        w->cboCategories->lineEdit()->setFocus();
        // An editable combo box completes typed text by default, which would turn "Bird" into
        // "Birds" here.
        QTest::keyClicks(w->cboCategories->lineEdit(), QStringLiteral("Bird"));
        QCOMPARE(w->cboCategories->currentText(), QStringLiteral("Bird"));
        // Leaving the box is tested as well, because a combo box may also match its text to an
        // entry when editing ends.
        w->txtDescription->setFocus();
        QTest::keyClicks(w->txtDescription, QStringLiteral("One bird"));
        QCOMPARE(w->cboCategories->currentText(), QStringLiteral("Bird"));
        QCOMPARE(w->selectedCategoryKey(), 0);

        w->cmdAddCategory_Click();
        // "Bird" is not the same name as "Birds", so it is added without a question, and the
        // checks below find both rows with their own descriptions.
        QVERIFY(env->prompts.asked.isEmpty());
        QCOMPARE(count(QStringLiteral(
                     "SELECT * FROM tblCategories WHERE Name = 'Bird' AND Description = 'One bird';")),
                 1);
        QCOMPARE(count(QStringLiteral(
                     "SELECT * FROM tblCategories WHERE Name = 'Birds' AND Description = 'Feathered';")),
                 1);
    }

    void updateRenameAndDeleteCategory()
    {
        const qint32 birds = addCategory(QStringLiteral("Birds"), QStringLiteral("old"));
        addWord(birds, QStringLiteral("WREN"));
        // Gives the category a score too, so the deletion at the end has rows to remove from all
        // three tables.
        cn.Execute(QStringLiteral("INSERT INTO tblScores (CategoryID, X, Y, Mode, Name, Note, Time) "
                                  "VALUES (%1, 20, 20, 0, 'Ann', '', 50);")
                       .arg(birds));
        auto w = editor();
        w->cmdChangeName_Click();
        QCOMPARE(env->prompts.texts().last(), QStringLiteral("Please select a category first!"));
        w->cmdUpdateCategory_Click();
        QCOMPARE(env->prompts.texts().last(), QStringLiteral("Please select a category to update!"));

        chooseCategory(*w, QStringLiteral("Birds"));
        // A name of blanks alone leaves the category as it was.
        env->prompts.queueInput(QStringLiteral("   "));
        w->cmdChangeName_Click();
        QCOMPARE(w->cboCategories->currentText(), QStringLiteral("Birds"));
        env->prompts.queueInput(QStringLiteral("Garden birds"));
        w->cmdChangeName_Click();
        // The question starts with the present name filled in.
        QCOMPARE(env->prompts.asked.last().defaultText, QStringLiteral("Birds"));
        QCOMPARE(w->cboCategories->currentText(), QStringLiteral("Garden birds"));
        w->txtDescription->setPlainText(QStringLiteral("new"));
        // The category was stored with this flag off, so finding it on in the table proves that
        // the update wrote it.
        w->chkNumbers->setChecked(true);
        w->cmdUpdateCategory_Click();
        QCOMPARE(env->prompts.texts().last(), QStringLiteral("Category Updated."));
        QCOMPARE(
            count(QStringLiteral("SELECT * FROM tblCategories WHERE Name = 'Garden birds' AND Numbers = 1;")),
            1);
        // Reselecting shows what was written, not the values of the last load.
        w->txtDescription->clear();
        chooseCategory(*w, QStringLiteral("Garden birds"));
        QCOMPARE(w->txtDescription->toPlainText(), QStringLiteral("new"));
        QVERIFY(w->chkNumbers->isChecked());

        // The deletion asks first. With Yes, the words and scores go together with the category,
        // and the form is emptied so that it shows nothing of the deleted one.
        env->prompts.queueAnswer(Prompts::Answer::Yes);
        w->cmdDeleteCategory_Click();
        QCOMPARE(count(QStringLiteral("SELECT * FROM tblCategories;")), 0);
        QCOMPARE(count(QStringLiteral("SELECT * FROM tblWords;")), 0);
        QCOMPARE(count(QStringLiteral("SELECT * FROM tblScores;")), 0);
        QCOMPARE(w->lstWords->count(), 0);
        QVERIFY(w->txtDescription->toPlainText().isEmpty());
        QVERIFY(!w->chkNumbers->isChecked());
        QCOMPARE(w->cboCategories->count(), 0);
    }

    void closingAnyWayReloadsTheMenu()
    {
        auto w = editor();
        w->show();
        w->cmdClose->click();
        QCOMPARE(menuReloads, 1);
        w->show();
        w->reject(); // the window frame's close box
        // Two closes, one by the button and one by reject(), give two reloads, so each way reports
        // exactly once.
        QCOMPARE(menuReloads, 2);
    }

    void exportWritesTheListAndReportsFailure()
    {
        const qint32 pets = addCategory(QStringLiteral("Pets"), QStringLiteral("Furry friends"));
        addWord(pets, QStringLiteral("CAT"), QStringLiteral("a = b"));
        addWord(pets, QStringLiteral("EMU"));
        addWord(pets, QStringLiteral("JALAPEÑO"), QStringLiteral("café"));
        auto w = editor();
        w->cmdExport_Click();
        QCOMPARE(env->prompts.texts().last(), QStringLiteral("Please select a category first!"));
        chooseCategory(*w, QStringLiteral("Pets"));
        // No file name is queued, and the dialog then acts as if it had been cancelled.
        w->cmdExport_Click(); // the dialog is cancelled
        QCOMPARE(env->prompts.texts().last(), QStringLiteral("The word list was not exported."));
        // A cancelled export is also written to the error log, under the name of the handler.
        QVERIFY(env->errorLog().contains(QStringLiteral(",frmWords.cmdExport_Click()\r\n")));

        const QString path = env->file(QStringLiteral("pets.txt"));
        env->files.answers.append(path);
        w->cmdExport_Click();
        QCOMPARE(env->prompts.texts().last(), QStringLiteral("Word List Exported."));
        QCOMPARE(env->files.titles.last(), QStringLiteral("Export to file:"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The first line holds the category's name and description, and each word follows on its
        // own line ending in CR LF. EMU keeps its ";" without a definition. The text is
        // Windows-1252, where D1 is the N with tilde and E9 the accented e.
        QCOMPARE(f.readAll(),
                 QByteArray("Pets;Furry friends\r\nCAT;a = b\r\nEMU;\r\nJALAPE\xD1O;caf\xE9\r\n"));
    }

    void exportThenImportRoundTrip()
    {
        const qint32 pets = addCategory(QStringLiteral("Pets"), QStringLiteral("Furry"), true);
        addWord(pets, QStringLiteral("CAT"), QStringLiteral("purrs"));
        addWord(pets, QStringLiteral("O'HARA"), QStringLiteral("it's a name; really"));
        addWord(pets, QStringLiteral("EMU"));
        auto w = editor();
        chooseCategory(*w, QStringLiteral("Pets"));
        const QString path = env->file(QStringLiteral("pets.txt"));
        env->files.answers.append(path);
        w->cmdExport_Click();
        // The category already exists, so the import asks whether to update it. No would end in a
        // refusal.
        env->prompts.queueAnswer(Prompts::Answer::Yes); // update the existing category
        frmImport import(*w, w.get());
        import.txtFileName->setText(path);
        import.cmdRefresh_Click();
        import.chkFirstRow->setChecked(true);
        import.chkFirstRow_Click();
        // Ticking the box copies the whole first line; name and description are split apart later,
        // by the import itself.
        QCOMPARE(import.txtCategoryName->text(), QStringLiteral("Pets;Furry"));
        // The import returns the number of words stored. The heading line is not one of them.
        QCOMPARE(import.cmdImport_Click(), 3);
        QVERIFY(env->prompts.texts().last().startsWith(QStringLiteral("Word List Imported.")));
        const auto rows = wordsOf(pets);
        QCOMPARE(rows.size(), 3);
        // ";" inside a definition is cut on import, as the file format says.
        QCOMPARE(rows.at(2).word, QStringLiteral("O'HARA"));
        QCOMPARE(rows.at(2).definition, QStringLiteral("it's a name"));
        // The category was made with Numbers on. The file has no place for that flag, and after
        // the import it is off.
        QCOMPARE(count(QStringLiteral("SELECT * FROM tblCategories WHERE Numbers = 0;")), 1);
    }

    void importFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<bool>("firstRow");
        QTest::addColumn<QStringList>("expected"); // word|definition in word order
        QTest::addColumn<int>("skipped");
        QTest::newRow("CR LF with heading") << QByteArray("Birds;Common\r\nWREN;small\r\nEMU;\r\n") << ";"
                                            << true << QStringList{"EMU|", "WREN|small"} << 0;
        // EMU has no separator at all and still becomes a word with an empty definition.
        QTest::newRow("LF only") << QByteArray("Birds;x\nWREN;small\nEMU\n") << ";" << true
                                 << QStringList{"EMU|", "WREN|small"} << 0;
        // Without a heading the first line is a word too, and the last line counts although it has
        // no line end.
        QTest::newRow("no heading") << QByteArray("WREN;small\r\nEMU;big") << ";" << false
                                    << QStringList{"EMU|big", "WREN|small"} << 0;
        // The three marker bytes at the start must not become part of the text.
        QTest::newRow("UTF-8 with BOM") << QByteArray("\xEF\xBB\xBFH;d\r\nJALAPE\xC3\x91O;caf\xC3\xA9\r\n")
                                        << ";" << true << QStringList{"JALAPEÑO|café"} << 0;
        // With no marker, the valid two-byte sequences alone show that this is UTF-8: C3 88 is the
        // E with grave accent.
        QTest::newRow("UTF-8 without BOM") << QByteArray("CR\xC3\x88ME,br\xC3\xBBl\xC3\xA9\r\n") << ","
                                           << false << QStringList{"CRÈME|brûlé"} << 0;
        // D1 followed by the letter O is not valid UTF-8, so this file has to be read as
        // Windows-1252.
        QTest::newRow("Windows-1252") << QByteArray("H;d\r\nJALAPE\xD1O;caf\xE9\r\n") << ";" << true
                                      << QStringList{"JALAPEÑO|café"} << 0;
        // Three lines are skipped: an empty one, one of blanks, and a word of 51 characters, one
        // more than the 50 allowed.
        QTest::newRow("blank lines and long word skipped")
            << QByteArray("WREN;a\r\n\r\n   \r\n") + QByteArray(51, 'X') + QByteArray(";long\r\nEMU;b\r\n")
            << ";" << false << QStringList{"EMU|b", "WREN|a"} << 3;
        // The line splits into "WREN ", " small" and "brown". The first two are stored with their
        // blanks and the third is dropped.
        QTest::newRow("two separators, blanks kept")
            << QByteArray("WREN ; small;brown\r\n") << ";" << false << QStringList{"WREN | small"} << 0;
        // The import leaves the case alone, whereas Add Word in the editor turns words into upper
        // case.
        QTest::newRow("lower case kept")
            << QByteArray("wren/tiny\r\n") << "/" << false << QStringList{"wren|tiny"} << 0;
        QTest::newRow("apostrophe") << QByteArray("O'NEIL;it's\r\n") << ";" << false
                                    << QStringList{"O'NEIL|it's"} << 0;
        // The separator is matched as a whole, so the single colons in "A:B::c:d" stay inside the
        // word and the definition.
        QTest::newRow("two-character separator")
            << QByteArray("WREN::small::brown\r\nEMU::\r\nA:B::c:d\r\n") << "::" << false
            << QStringList{"A:B|c:d", "EMU|", "WREN|small"} << 0;
    }
    void importFiles()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, separator);
        QFETCH(bool, firstRow);
        QFETCH(QStringList, expected);
        QFETCH(int, skipped);
        writeFile(QStringLiteral("in.txt"), bytes);
        auto w = editor();
        // The steps below follow the order a user takes: file name, preview, category, separator,
        // import. The preview must come before the import, which refuses an empty one. The
        // separator is given with three blanks before it, which must be ignored.
        frmImport import(*w, w.get());
        import.txtFileName->setText(env->file(QStringLiteral("in.txt")));
        import.cmdRefresh_Click();
        import.chkFirstRow->setChecked(firstRow);
        import.txtCategoryName->setText(QStringLiteral("Imported") + separator + QStringLiteral("Desc"));
        import.cboSeperator->setEditText(QStringLiteral("   ") + separator);
        QCOMPARE(import.cmdImport_Click(), int(expected.size()));
        const QString done = env->prompts.texts().last();
        QVERIFY(done.startsWith(QStringLiteral("Word List Imported.")));
        // The message speaks of skipped lines only when there were some.
        QCOMPARE(done.contains(QStringLiteral("skipped")), skipped > 0);
        if (skipped > 0)
            QVERIFY(done.contains(QStringLiteral("%1 lines were skipped").arg(skipped)));
        Recordset rs;
        rs.Open(QStringLiteral("SELECT * FROM tblCategories WHERE Name = 'Imported';"), cn,
                Recordset::Mode::Counted);
        QCOMPARE(rs.RecordCount(), 1);
        QCOMPARE(rs.Text(QStringLiteral("Description")), QStringLiteral("Desc"));
        QStringList got;
        // Joins word and definition with "|", so one string comparison covers both and shows
        // blanks at the edges.
        for (const auto& r : wordsOf(rs.Field(QStringLiteral("CategoryID")).toInt()))
            got << r.word + u'|' + r.definition;
        QCOMPARE(got, expected);
    }

    // A line the separator does not split imports as a word alone, and the
    // closing message says how many there were, so a wrong separator is noticed.
    void importTellsOfLinesWithoutSeparator()
    {
        // The import uses ";", so the two lines with commas are not split: they become the words
        // "CAT,a pet" and "DOG,barks".
        writeFile(QStringLiteral("commas.txt"), QByteArray("CAT,a pet\r\nDOG,barks\r\nEMU;big bird\r\n"));
        auto w = editor();
        frmImport import(*w, w.get());
        import.txtFileName->setText(env->file(QStringLiteral("commas.txt")));
        import.cmdRefresh_Click();
        import.txtCategoryName->setText(QStringLiteral("Mixed"));
        QCOMPARE(import.cmdImport_Click(), 3);
        const QString done = env->prompts.texts().last();
        QVERIFY2(done.startsWith(QStringLiteral("Word List Imported.")), qPrintable(done));
        QVERIFY2(done.contains(QStringLiteral("2 lines held no \";\"")), qPrintable(done));
        // Lines without a separator are still imported, so they are not counted as skipped.
        QVERIFY(!done.contains(QStringLiteral("skipped")));

        writeFile(QStringLiteral("clean.txt"), QByteArray("CAT;a pet\r\nEMU\r\n"));
        import.txtFileName->setText(env->file(QStringLiteral("clean.txt")));
        import.cmdRefresh_Click();
        import.txtCategoryName->setText(QStringLiteral("Clean"));
        // EMU is a proper word without a definition, but it is still reported as a line without a
        // separator. The count starts again with each import.
        QCOMPARE(import.cmdImport_Click(), 2);
        QVERIFY(env->prompts.texts().last().contains(QStringLiteral("1 line held no")));
    }

    // The closing message counts in the number it shows: one word, one line,
    // or more of them.
    void importClosingMessageAgreesWithItsCounts_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("words");
        QTest::addColumn<QString>("message");
        // CAT is imported and is also the line without a separator, while the empty line is the
        // one skipped; the last line end adds no further line.
        QTest::newRow("one of each")
            << QByteArray("CAT\r\n\r\n") << 1
            << QStringLiteral("Word List Imported.\n\n1 word imported."
                              "\n1 line was skipped (blank, or a word longer than 50 characters)."
                              "\n1 line held no \";\"; it was imported as a word without a definition.");
        QTest::newRow("two of each")
            << QByteArray("CAT\r\nDOG\r\n\r\n\r\n") << 2
            << QStringLiteral("Word List Imported.\n\n2 words imported."
                              "\n2 lines were skipped (blank, or a word longer than 50 characters)."
                              "\n2 lines held no \";\"; each was imported as a word without a definition.");
        QTest::newRow("all split") << QByteArray("CAT;a pet\r\n") << 1
                                   << QStringLiteral("Word List Imported.\n\n1 word imported.");
        // The length is given because the data holds a NUL, where a plain literal would end. Each
        // of the two lines is 11 bytes with its line end, which makes 22.
        QTest::newRow("one control character")
            << QByteArray("CAT;a pet\r\nD\0G;barks\r\n", 22) << 1
            << QStringLiteral("Word List Imported.\n\n1 word imported."
                              "\n1 line was skipped (it held a control character, such as NUL).");
        // Four lines hold a control character: escape, tab, DEL (7F) and NUL. The long word is
        // counted apart from them. The length 65 is the sum of the five lines before it: 11 + 17 +
        // 14 + 11 + 12.
        QTest::newRow("control characters and a long word")
            << QByteArray("CAT;a pet\r\n\x1b[31mRED;colour\r\nTAB\tBED;rest\r\nDEL\x7f;gone\r\n"
                          "OWL;hoots\0\r\n",
                          65)
                + QByteArray(51, 'W') + ";long\r\n"
            << 1
            << QStringLiteral("Word List Imported.\n\n1 word imported."
                              "\n1 line was skipped (blank, or a word longer than 50 characters)."
                              "\n4 lines were skipped (they held control characters, such as NUL).");
    }

    void importClosingMessageAgreesWithItsCounts()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, words);
        QFETCH(QString, message);
        writeFile(QStringLiteral("counts.txt"), bytes);
        auto w = editor();
        frmImport import(*w, w.get());
        import.txtFileName->setText(env->file(QStringLiteral("counts.txt")));
        import.cmdRefresh_Click();
        import.txtCategoryName->setText(QStringLiteral("Counted"));
        QCOMPARE(import.cmdImport_Click(), words);
        // The whole text is compared, so the wording for one and for several is checked together
        // with the counts.
        QCOMPARE(env->prompts.texts().last(), message);
        // Only what can be seen and picked reached the database.
        Recordset rs;
        // The database is new for each data row, so all the words in the table come from this
        // import.
        rs.Open(QStringLiteral("SELECT * FROM tblWords;"), cn, Recordset::Mode::ReadOnlyPass);
        int stored = 0;
        for (; !rs.IsEOF(); rs.MoveNext(), ++stored) {
            QVERIFY(!WordListFile::holdsControlCharacter(rs.Text(QStringLiteral("Word"))));
            QVERIFY(!WordListFile::holdsControlCharacter(rs.Text(QStringLiteral("Definition"))));
        }
        QCOMPARE(stored, words);
    }

    // Cancel in the progress window rolls the whole import back, the new
    // category included.
    void cancelledImportWritesNothing()
    {
        QByteArray bytes;
        // Enough lines for the import to be still at work when the cancel arrives.
        for (int i = 0; i < 400; ++i)
            bytes += "WORD" + QByteArray::number(i) + ";definition\r\n";
        writeFile(QStringLiteral("many.txt"), bytes);
        auto w = editor();
        frmImport import(*w, w.get());
        import.show();
        import.progressDelayMs = 0;
        import.txtFileName->setText(env->file(QStringLiteral("many.txt")));
        import.cmdRefresh_Click();
        import.txtCategoryName->setText(QStringLiteral("Many"));
        bool sawProgress = false;
        // Queued before the import starts, because that call does not return until it ends. The
        // timer fires when the import lets events through, and by then the progress window must
        // exist as a child of the dialog.
        QTimer::singleShot(0, &import, [&] {
            if (auto* progress = import.findChild<QProgressDialog*>()) {
                sawProgress = progress->isVisible();
                progress->cancel();
            }
        });
        // -1 means that nothing was imported, which keeps it apart from any count of words.
        QCOMPARE(import.cmdImport_Click(), -1);
        QVERIFY(sawProgress);
        QCOMPARE(env->prompts.texts().last(),
                 QStringLiteral("The import was cancelled; nothing was imported."));
        QCOMPARE(count(QStringLiteral("SELECT * FROM tblWords;")), 0);
        // The category is added by the same import as the words, so an empty table shows that both
        // were rolled back together.
        QCOMPARE(count(QStringLiteral("SELECT * FROM tblCategories;")), 0);

        // Not cancelled, the same file goes in whole.
        QCOMPARE(import.cmdImport_Click(), 400);
        QCOMPARE(count(QStringLiteral("SELECT * FROM tblWords;")), 400);
    }

    // Ticking the first-row box with nothing previewed keeps the typed name;
    // the import then refuses the empty preview and writes nothing.
    void emptyPreviewWithFirstRowImportsNothing()
    {
        // The file itself is good, but cmdRefresh_Click is not called, so the preview stays empty.
        writeFile(QStringLiteral("ok.txt"), QByteArray("Birds;x\r\nWREN;small\r\n"));
        auto w = editor();
        frmImport import(*w, w.get());
        import.txtFileName->setText(env->file(QStringLiteral("ok.txt")));
        import.txtCategoryName->setText(QStringLiteral("Typed"));
        import.chkFirstRow->setChecked(true);
        import.chkFirstRow_Click();
        QCOMPARE(import.txtCategoryName->text(), QStringLiteral("Typed"));
        // The import goes by the preview here: it refuses even though the named file has contents.
        QCOMPARE(import.cmdImport_Click(), -1);
        QCOMPARE(env->prompts.texts().last(), QStringLiteral("The file does not contain contents!"));
        QCOMPARE(count(QStringLiteral("SELECT * FROM tblCategories;")), 0);
        QCOMPARE(count(QStringLiteral("SELECT * FROM tblWords;")), 0);
    }

    // An export that fails part-way leaves the file it was to replace as it was.
    void failedExportKeepsTheOldFile()
    {
        const qint32 pets = addCategory(QStringLiteral("Pets"), QStringLiteral("Furry"));
        for (int i = 0; i < 200; ++i)
            addWord(pets, QStringLiteral("WORD%1").arg(i),
                    QStringLiteral("a definition long enough to fill the file"));
        auto w = editor();
        chooseCategory(*w, QStringLiteral("Pets"));
        const QString path = env->file(QStringLiteral("pets.txt"));
        // The contents of the file the export is to replace, which must come through the failed
        // export byte for byte.
        writeFile(QStringLiteral("pets.txt"), QByteArray("OLD;list\r\nKEEP;me\r\n"));
        env->files.answers.append(path);
        {
            // Files may grow to 4 KiB here: the export (about 11 KiB) fails in the middle of writing.
            FileSizeLimit limit(4096);
            // The limit holds only inside this block, so the checks and the second export below
            // run without it.
            w->cmdExport_Click();
        }
        QCOMPARE(env->prompts.texts().last(), QStringLiteral("The word list was not exported."));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("OLD;list\r\nKEEP;me\r\n"));
        // The pattern also matches names that go on after "pets.txt", hidden files included, so a
        // half-written temporary file left in the folder would be found.
        QCOMPARE(QDir(env->folder()).entryList({QStringLiteral("pets.txt*")}, QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("pets.txt")});

        env->files.answers.append(path);
        w->cmdExport_Click();
        QCOMPARE(env->prompts.texts().last(), QStringLiteral("Word List Exported."));
        // The finished file is larger than 4096 bytes, which proves that the limit did cut the
        // first export short.
        QVERIFY(QFileInfo(path).size() > 4096);
    }

    void browseFillsThePreview()
    {
        // Mixes CR LF, a lone LF and a last line with no line end, to show that the preview treats
        // them alike.
        writeFile(QStringLiteral("birds.txt"), QByteArray("Birds;x\r\nWREN;small\nEMU"));
        auto w = editor();
        frmImport import(*w, w.get());
        import.txtFileName->setText(QStringLiteral("typed.txt"));
        import.txtContents->setPlainText(QStringLiteral("kept"));
        import.cmdBrowse_Click(); // cancelled: nothing changes
        // No file name is queued for the first click, so the dialog counts as cancelled and both
        // boxes keep their text.
        QCOMPARE(import.txtFileName->text(), QStringLiteral("typed.txt"));
        QCOMPARE(import.txtContents->toPlainText(), QStringLiteral("kept"));
        env->files.answers.append(env->file(QStringLiteral("birds.txt")));
        import.cmdBrowse_Click();
        // The title is recorded for both dialogs, the cancelled one and the answered one.
        QCOMPARE(env->files.titles, (QStringList{"Select word list", "Select word list"}));
        // It starts where the export puts its files.
        QCOMPARE(env->files.folders.last(), env->folder());
        QCOMPARE(import.txtFileName->text(), env->file(QStringLiteral("birds.txt")));
        // The three kinds of line end all become a single LF, and the last line gets one too.
        QCOMPARE(import.txtContents->toPlainText(),
                 QStringLiteral("Birds;x\nWREN;small\nEMU\n")); // one line each
        QVERIFY(env->prompts.asked.isEmpty());
    }

    // A regular file that opens but fails when read: the kernel's view of a
    // process's own memory, which cannot be read from its start.
    void unreadableFileIsToldAndNothingImported()
    {
        const QString unreadable = QStringLiteral("/proc/self/mem");
        // Systems without this file skip the test, as there is nothing else here that opens and
        // then fails to read.
        if (!QFileInfo(unreadable).isFile())
            QSKIP("no file here that opens but cannot be read");
        auto w = editor();
        frmImport import(*w, w.get());
        import.txtFileName->setText(unreadable);
        import.txtContents->setPlainText(QStringLiteral("kept"));
        import.cmdRefresh_Click();
        // Only the start is compared, so the message may go on with the reason.
        QVERIFY(env->prompts.texts().last().startsWith(QStringLiteral("The file could not be read.")));
        // A failed refresh leaves the earlier preview in place.
        QCOMPARE(import.txtContents->toPlainText(), QStringLiteral("kept"));

        // Previewed while it could still be read: the import reads it again and stops.
        import.txtCategoryName->setText(QStringLiteral("Memory"));
        // The preview is not empty, so the import gets past that check and fails at reading the
        // file itself.
        QCOMPARE(import.cmdImport_Click(), -1);
        QVERIFY(env->prompts.texts().last().startsWith(
            QStringLiteral("The file could not be read, so nothing was imported.")));
        QCOMPARE(count(QStringLiteral("SELECT * FROM tblCategories;")), 0);
    }

    // Every category an import adds has a usable name and at least one word;
    // a line over 64 KB is skipped and told.
    void importAddsOnlyUsableCategories_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("firstRow");
        QTest::addColumn<QString>("category"); // typed, when the first row is not the name
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("added"); // the new category's name; empty: none
        // 10485760 bytes without a line end: a single line far beyond the 64 KB limit.
        const QByteArray huge(10 * 1024 * 1024, 'x');
        const QString noWord =
            QStringLiteral("The file holds no word that can be imported, so no category was added.");
        // The preview leaves the line out, so there is nothing to import.
        QTest::newRow("one 10 MB line") << huge << false << QStringLiteral("Huge")
                                        << QStringLiteral("The file does not contain contents!") << QString();
        // The long line is skipped and counted, but it does not stop the good word before it from
        // being imported.
        QTest::newRow("a word and a 10 MB line")
            << "WREN;small\r\n" + huge << false << QStringLiteral("Birds")
            << QStringLiteral(
                   "Word List Imported.\n\n1 word imported.\n1 line was skipped (longer than 64 KB).")
            << QStringLiteral("Birds");
        // The first line is used as the category name, and with nothing before its ";" that name
        // is empty.
        QTest::newRow("separator lines") << QByteArray(";\r\n;\r\n;\r\n") << true << QString()
                                         << QStringLiteral("Please specify a category name!") << QString();
        // The NUL lines are counted but hold no usable word, so no category may be left behind.
        // The length 9 covers the line end of the long line, two NULs with their line end, and one
        // NUL with its own.
        QTest::newRow("a 10 MB line and NUL lines")
            << huge + QByteArray("\r\n\0\0\r\n\0\r\n", 9) << false << QStringLiteral("Nul")
            << noWord + QStringLiteral("\n1 line was skipped (longer than 64 KB).")
                + QStringLiteral("\n2 lines were skipped (they held control characters, such as NUL).")
            << QString();
        // One character over the limit is refused; the next row, with exactly 100, is accepted.
        QTest::newRow("name of 101") << QByteArray("WREN;small\r\n") << false << QString(101, u'n')
                                     << QStringLiteral(
                                            "Please specify a category name of at most 100 characters!")
                                     << QString();
        QTest::newRow("name of 100") << QByteArray("WREN;small\r\n") << false << QString(100, u'n')
                                     << QStringLiteral("Word List Imported.\n\n1 word imported.")
                                     << QString(100, u'n');
        // The blanks around "Owls" are cut from the name, and the text after the separator is its
        // description.
        QTest::newRow("name trimmed")
            << QByteArray("  Owls  ;night birds\r\nBARN;white\r\n") << true << QString()
            << QStringLiteral("Word List Imported.\n\n1 word imported.") << QStringLiteral("Owls");
    }
    void importAddsOnlyUsableCategories()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, firstRow);
        QFETCH(QString, category);
        QFETCH(QString, message);
        QFETCH(QString, added);
        writeFile(QStringLiteral("list.txt"), bytes);
        auto w = editor();
        frmImport import(*w, w.get());
        import.txtFileName->setText(env->file(QStringLiteral("list.txt")));
        import.cmdRefresh_Click();
        // The preview must stay small whatever the file holds, so a line of 10 MB may not reach
        // it.
        QVERIFY(import.txtContents->toPlainText().size() < 1024);
        import.chkFirstRow->setChecked(firstRow);
        // The handler takes the name from the preview, so it runs after the refresh and after the
        // box is ticked. Otherwise the name is typed in.
        if (firstRow)
            import.chkFirstRow_Click();
        else
            import.txtCategoryName->setText(category);
        import.cboSeperator->setEditText(QStringLiteral(";"));
        import.cmdImport_Click();
        QCOMPARE(env->prompts.texts().last(), message);
        QStringList names;
        Recordset rs;
        rs.Open(QStringLiteral("SELECT * FROM tblCategories;"), cn, Recordset::Mode::ReadOnlyPass);
        for (; !rs.IsEOF(); rs.MoveNext())
            names << rs.Text(QStringLiteral("Name"));
        // Lists the names of all categories, so a category added by mistake fails the test even
        // when the message is right.
        QCOMPARE(names, added.isEmpty() ? QStringList() : QStringList{added});
    }

    // A new or renamed category's name in the editor: trimmed, not empty, at
    // most 100 characters; a longer name stored before stays when it is not changed.
    void editorCategoryNameRules()
    {
        // 150 characters, over today's limit of 100. It is stored through the helper, as the
        // editor would refuse it.
        const QString stored(150, u's');
        const qint32 old = addCategory(stored, QStringLiteral("from before"));
        auto w = editor();
        const QString tooLong = QStringLiteral("Please specify a category name of at most 100 characters!");
        w->cboCategories->setEditText(QString(101, u'n'));
        w->cmdAddCategory_Click();
        QCOMPARE(env->prompts.texts().last(), tooLong);
        w->cboCategories->setEditText(QStringLiteral("   "));
        w->cmdAddCategory_Click();
        QCOMPARE(env->prompts.texts().last(), QStringLiteral("Please specify a category name!"));
        // Still just the category stored at the start, so neither refused name was added.
        QCOMPARE(count(QStringLiteral("SELECT * FROM tblCategories;")), 1);
        w->cboCategories->setEditText(QStringLiteral("  Owls  "));
        w->cmdAddCategory_Click();
        // Found under the trimmed name; the next check makes sure that the stored name itself has
        // no blanks.
        QVERIFY(WordLibrary::FindCategory(cn, QStringLiteral("Owls")).has_value());
        QCOMPARE(*WordLibrary::CategoryName(cn, *WordLibrary::FindCategory(cn, QStringLiteral("Owls"))),
                 QStringLiteral("Owls"));

        chooseCategory(*w, stored);
        w->txtDescription->setPlainText(QStringLiteral("still here"));
        // Changes the description alone. The name is not touched, so its length must not block the
        // update.
        w->cmdUpdateCategory_Click();
        QCOMPARE(env->prompts.texts().last(), QStringLiteral("Category Updated."));
        QCOMPARE(*WordLibrary::CategoryName(cn, old), stored);
        // Changing the name does apply the limit, and after the refusal the old name is still
        // shown.
        env->prompts.queueInput(QString(101, u'r'));
        w->cmdChangeName_Click();
        QCOMPARE(env->prompts.texts().last(), tooLong);
        QCOMPARE(w->cboCategories->currentText(), stored);
    }

    void importRefusesBadInput()
    {
        QVERIFY(QDir(env->folder()).mkdir(QStringLiteral("folder.txt")));
        // Opening a pipe to read it waits until someone writes to it. The import must therefore
        // notice that this is no regular file before it opens it, or the test would hang.
        QCOMPARE(::mkfifo(QFile::encodeName(env->file(QStringLiteral("pipe.txt"))).constData(), 0600), 0);
        writeFile(QStringLiteral("empty.txt"), QByteArray());
        writeFile(QStringLiteral("ok.txt"), QByteArray("WREN;small\r\n"));
        // An existing category, so that the last case meets a name already in use.
        addCategory(QStringLiteral("Taken"));
        auto w = editor();
        frmImport import(*w, w.get());
        struct Case {
            QString file;
            QString category;
            QString separator;
            QString message;
        };
        // Each case spoils one thing and leaves the rest usable, so the message can be traced to
        // that one check.
        const QList<Case> cases = {
            {QString(), QStringLiteral("A"), QStringLiteral(";"),
             QStringLiteral("Please specify a correct filename!")},
            {QStringLiteral("missing.txt"), QStringLiteral("A"), QStringLiteral(";"),
             QStringLiteral("Please specify a correct filename!")},
            {QStringLiteral("folder.txt"), QStringLiteral("A"), QStringLiteral(";"),
             QStringLiteral("Please specify a correct filename!")},
            {QStringLiteral("pipe.txt"), QStringLiteral("A"), QStringLiteral(";"),
             QStringLiteral("Please specify a correct filename!")},
            {QStringLiteral("empty.txt"), QStringLiteral("A"), QStringLiteral(";"),
             QStringLiteral("The file does not contain contents!")},
            {QStringLiteral("ok.txt"), QStringLiteral("  "), QStringLiteral(";"),
             QStringLiteral("Please specify a category name!")},
            {QStringLiteral("ok.txt"), QStringLiteral("A"), QStringLiteral("  "),
             QStringLiteral("Please specify a seperator!")},
            {QStringLiteral("ok.txt"), QStringLiteral("Taken"), QStringLiteral(";"),
             QStringLiteral("Please specify a unique name!")},
        };
        for (const Case& c : cases) {
            import.txtContents->clear();
            import.txtFileName->setText(c.file.isEmpty() ? QString() : env->file(c.file));
            // Refreshes only for regular files, because for the others the refresh would add a
            // message of its own. Those cases reach the import with an empty preview, and the file
            // name must be refused first.
            if (QFileInfo(env->file(c.file)).isFile())
                import.cmdRefresh_Click();
            import.txtCategoryName->setText(c.category);
            import.cboSeperator->setEditText(c.separator);
            // The "Taken" case is the one that raises this question. The same answer is queued for
            // all cases, so one left over from an earlier case would change nothing.
            env->prompts.queueAnswer(Prompts::Answer::No); // the "already exists" question
            QCOMPARE(import.cmdImport_Click(), -1);
            QCOMPARE(env->prompts.texts().last(), c.message);
        }
        QCOMPARE(count(QStringLiteral("SELECT * FROM tblWords;")), 0);
        // The one category left is "Taken" from the start of the test.
        QCOMPARE(count(QStringLiteral("SELECT * FROM tblCategories;")), 1);
        for (const char* name : {"folder.txt", "pipe.txt"}) {
            // Empties the record, so the comparison below proves that the refresh gives exactly
            // one message for each file.
            env->prompts.clear();
            import.txtFileName->setText(env->file(QString::fromLatin1(name)));
            import.cmdRefresh_Click();
            QCOMPARE(env->prompts.texts(),
                     QStringList{QStringLiteral("Please specify a correct file name!")});
        }
        // Browsing to a pipe fills no preview and never waits on it.
        import.txtContents->setPlainText(QStringLiteral("old"));
        env->files.answers.append(env->file(QStringLiteral("pipe.txt")));
        import.cmdBrowse_Click();
        // Unlike a cancelled dialog, a chosen file replaces the name and clears the old preview,
        // even when it cannot be shown.
        QCOMPARE(import.txtFileName->text(), env->file(QStringLiteral("pipe.txt")));
        QVERIFY(import.txtContents->toPlainText().isEmpty());
    }
};

QTEST_MAIN(tst_frmWords)
#include "tst_frmWords.moc"
