// SPDX-License-Identifier: GPL-3.0-or-later
// Helper of tests/stress/faults.sh, which runs it under the failwrite shim so
// one write or sync on the database fails. It prepares nothing per run: the
// script hands it a fresh copy of a prepared folder.
//   stress_Faults prepare FOLDER     the database every run starts from, and import.txt
//   stress_Faults run OP FOLDER LIST one operation through the windows' own routines
//   stress_Faults digest FOLDER      "ok DIGEST counts" of the whole file, or why it is broken
// OP is save (a 50 x 50 game over "Stress"), import (LIST, 1,000 words), delete
// (a category with its words and times), score (a fastest time) or edit (a word).
// A run prints every message the player saw, "told yes|no" (a message outside
// the operation's usual ones), "logged N" (new lines of ErrLog.txt), then "end".
#include "app/modGlobals.h"
#include "data/Schema.h"
#include "data/WordLibrary.h"
#include "data/frmImport.h"
#include "data/frmWords.h"
#include "platform/Connection.h"
#include "platform/ErrorHandler.h"
#include "platform/Folders.h"
#include "platform/Prompts.h"
#include "saved/frmSave.h"
#include "scores/ScoreStore.h"
#include "scores/frmNewHigh.h"
#include "scores/frmScores.h"
#include "support/Doubles.h"

#include "StressGame.h"

#include <QApplication>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include <sqlite3.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <functional>

namespace {

// Drives the save, import, delete, score and edit windows against a database folder with nobody at
// the screen, and reports in plain lines on standard output. main points the program and data
// folders at the given folder, then hands over to prepare, run or digest. prepare lays down the
// categories, words, times and saved game that the operations of run later look up by name or by
// fixed key, so the two must change together. run compares the messages recorded by the scripted
// prompts with those expected for the operation. digest opens the file by itself and reduces its
// content to one line, so two files can be compared.
const QString kEditCategory = QStringLiteral("Faults Edit");
const QString kDeleteCategory = QStringLiteral("Faults Delete");
const QString kScoreCategory = QStringLiteral("Faults Scores");
const QString kImportCategory = QStringLiteral("Faults Import");
// prepare writes this many lines and importList counts as done only when the import returns the
// same number.
constexpr int kImportWords = 1000;
// Keys of a new file, in the order prepare adds the categories: a run looks
// nothing up, so every write it makes is the operation's own.
constexpr qint32 kScoreCategoryID = 3;

// Builds the line with its newline first and hands it to the descriptor in one call, so nothing
// waits in a stdio buffer if the process dies. Under the shim this write passes uncounted, because
// standard output is not a database file.
void say(const QByteArray& line)
{
    const QByteArray out = line + '\n';
    [[maybe_unused]] const ssize_t n = ::write(STDOUT_FILENO, out.constData(), size_t(out.size()));
}

// The order of the calls matters: prepare relies on the third new category getting key 3.
qint32 categoryKey(Connection& cn, const QString& name)
{
    return WordLibrary::FindOrAddCategory(cn, name, QStringLiteral("for the fault runs"), false);
}

// Works in three steps: the database content in one transaction, the import list, then a game
// saved through the save window. Returns 0 only when all three succeeded.
int prepare(const QString& folder)
{
    const QString connection = BuildConnectionString(folder, DatabasePassword());
    {
        // This block ends the connection's life before the save window works on the same file
        // through gConnectionString.
        Connection cn;
        cn.Create(connection);
        Schema::create(cn);
        Transaction tx(cn);
        const qint32 edit = categoryKey(cn, kEditCategory);
        // Gives EDIT00 to EDIT29; editWord needs EDIT15 to be among them.
        for (int i = 0; i < 30; ++i)
            WordLibrary::FindOrAddWord(cn, edit, QStringLiteral("EDIT%1").arg(i, 2, 10, QLatin1Char('0')),
                                       QStringLiteral("definition %1").arg(i));
        const qint32 gone = categoryKey(cn, kDeleteCategory);
        for (int i = 0; i < 300; ++i)
            WordLibrary::FindOrAddWord(cn, gone, QStringLiteral("GONE%1").arg(i, 3, 10, QLatin1Char('0')),
                                       QStringLiteral("a word the delete takes along, number %1").arg(i));
        const qint32 scores = categoryKey(cn, kScoreCategory);
        // enterScore passes the constant without a lookup, so a different key here would send its
        // time to the wrong category. This return leaves before the commit.
        if (scores != kScoreCategoryID)
            return 1;
        // Both categories get the times 100, 200, 300, 400 and 500, so the delete has times to
        // take along and the 250 of enterScore lands third. The 15, 15, 0 of the key must match
        // the arguments given to DisplayHighScores.
        for (const qint32 category : {gone, scores}) {
            const ScoreKey key{category, 15, 15, 0};
            ScoreTable table = ScoreStore::Read(cn, key);
            for (int place = 1; place <= 5; ++place)
                ScoreStore::Enter(cn, key, table,
                                  {QStringLiteral("Player %1").arg(place),
                                   QStringLiteral("time number %1").arg(place), 100.0 * place});
        }
        tx.commit();
    }
    QFile list(QDir(folder).filePath(QStringLiteral("import.txt")));
    if (!list.open(QIODevice::WriteOnly))
        return 1;
    // Both markers take the same padded number: 7 gives "IMPORT0007;imported definition 0007".
    for (int i = 0; i < kImportWords; ++i)
        list.write(
            QStringLiteral("IMPORT%1;imported definition %1\r\n").arg(i, 4, 10, QLatin1Char('0')).toUtf8());
    list.close();

    // The save window has no connection passed to it here, so the global must be set before the
    // window is used.
    gConnectionString = connection;
    ScriptedPrompts::installNew();
    const SavedGame game = gameOf(0, QStringLiteral("Stress"));
    frmSave& w = SaveForm();
    w.Mode = 0;
    w.CategoryID = game.CategoryID;
    w.XValue = game.X;
    w.YValue = game.Y;
    w.Time = game.Time;
    w.FoundWords = game.FoundWords;
    w.AllWords = game.AllWords;
    w.Words = game.Words;
    w.Grid = game.Grid;
    w.LoadSavedList();
    w.txtSaveName->setText(game.Name);
    // The result is kept before the shared window is destroyed; w must not be used after that.
    const bool saved = w.SaveGrid();
    DestroySaveForm();
    return saved ? 0 : 1;
}

/// The save window's routine, replacing "Stress" with the next generation.
bool saveOver()
{
    // Generation 1 has category 2 and time 1.25 where the prepared game has 1 and 0.25, so a
    // completed replacement changes the digest.
    const SavedGame game = gameOf(1, QStringLiteral("Stress"));
    frmSave& w = SaveForm();
    w.Mode = 0;
    w.CategoryID = game.CategoryID;
    w.XValue = game.X;
    w.YValue = game.Y;
    w.Time = game.Time;
    w.FoundWords = game.FoundWords;
    w.AllWords = game.AllWords;
    w.Words = game.Words;
    w.Grid = game.Grid;
    w.LoadSavedList();
    const auto items = w.lstSaved->findItems(game.Name, Qt::MatchExactly);
    if (items.isEmpty()) {
        say("FAIL no game to replace");
        return false;
    }
    w.lstSaved->setCurrentItem(items.first());
    w.txtSaveName->setText(game.Name);
    return w.SaveGrid();
}

/// Selects a category in the editor as the box does after a load.
bool selectCategory(frmWords& editor, const QString& name)
{
    const int i = editor.cboCategories->findText(name);
    if (i < 0) {
        say("FAIL no category " + name.toUtf8());
        return false;
    }
    // The row found by name only supplies the key; the reload then selects by that key. A selected
    // key of 0 counts as no selection.
    editor.LoadCategoriesList(editor.cboCategories->itemData(i).toInt());
    return editor.selectedCategoryKey() != 0;
}

bool importList(const QString& path)
{
    frmWords editor([] {});
    // Declared after the editor, which is also its parent, so it is destroyed first and has left
    // the parent before the editor deletes its children.
    frmImport import(editor, &editor);
    import.txtFileName->setText(path);
    import.cmdRefresh_Click();
    import.txtCategoryName->setText(kImportCategory);
    import.cboSeperator->setCurrentIndex(0);
    return import.cmdImport_Click() == kImportWords;
}

bool deleteCategory()
{
    frmWords editor([] {});
    if (!selectCategory(editor, kDeleteCategory))
        return false;
    editor.cmdDeleteCategory_Click(); // its question gets Yes
    // Success is judged by the editor's own list: the name must be gone from the box.
    return editor.cboCategories->findText(kDeleteCategory) < 0;
}

// True means that the word was found and the update button's routine ran. Whether the change was
// stored shows in the messages and in the digest.
bool editWord()
{
    frmWords editor([] {});
    if (!selectCategory(editor, kEditCategory))
        return false;
    QListWidgetItem* item = nullptr;
    for (int i = 0; i < editor.lstWords->count() && !item; ++i)
        if (editor.lstWords->item(i)->data(frmWords::WordRole).toString() == QStringLiteral("EDIT15"))
            item = editor.lstWords->item(i);
    if (!item) {
        say("FAIL no word EDIT15");
        return false;
    }
    editor.lstWords->setCurrentItem(item);
    editor.txtWord->setText(QStringLiteral("EDITED"));
    editor.txtDefinition->setPlainText(QStringLiteral("a definition written over"));
    editor.cmdUpdateWord_Click();
    return true;
}

/// A time that places third, entered as the end of a game does, the name typed into "High Score!".
bool enterScore()
{
    // The call below does not return while the name window is open, so a timer answers it from the
    // window's own event loop, looking every 5 ms for the active modal window.
    QTimer answer;
    bool asked = false;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* d = qobject_cast<frmNewHigh*>(QApplication::activeModalWidget());
        if (!d || !d->isVisible() || asked)
            return;
        // Set before the click, so a later tick cannot fill in and press OK a second time.
        asked = true;
        d->txtName->setText(QStringLiteral("Fault"));
        d->txtMessage->setPlainText(QStringLiteral("entered under a failing disk"));
        d->cmdOK->click();
    });
    answer.start(5);
    // The main window runs the end of a game under its trap.
    const bool ok = trap(QStringLiteral("frmMain.lstWords_ItemCheck(0)"),
                         [&] { ScoresForm().DisplayHighScores(kScoreCategoryID, 15, 15, 0, 250.0); });
    DestroyScoresForm();
    // A call that never brought up the name window counts as not done, even if it raised no error.
    return ok && asked;
}

// Counts line ends. A log that does not exist yet gives 0, so the first lines ever written are
// counted in full.
int logLines(const QString& folder)
{
    QFile log(QDir(folder).filePath(QStringLiteral("ErrLog.txt")));
    if (!log.open(QIODevice::ReadOnly))
        return 0;
    return int(log.readAll().count('\n'));
}

// Returns 0 even when the operation failed, since the outcome is in the printed lines; 2 is kept
// for an unknown operation.
int run(const QString& op, const QString& folder, const QString& list)
{
    ScriptedPrompts& prompts = ScriptedPrompts::installNew();
    gConnectionString = BuildConnectionString(folder, DatabasePassword());
    const int loggedBefore = logLines(folder);
    // The messages the operation shows when all goes well.
    QStringList usual;
    bool done = false;
    if (op == QStringLiteral("save")) {
        usual = {QStringLiteral("Would you like to replace the existing game called Stress?"),
                 QStringLiteral("Kelmora Saved.")};
        done = saveOver();
    } else if (op == QStringLiteral("import")) {
        usual = {QStringLiteral("Word List Imported.")};
        done = importList(list);
    } else if (op == QStringLiteral("delete")) {
        usual = {QStringLiteral("Are you sure you want to delete this category?")};
        done = deleteCategory();
    } else if (op == QStringLiteral("score")) {
        // The list of usual messages stays empty here, so any message at all counts as told.
        done = enterScore();
    } else if (op == QStringLiteral("edit")) {
        usual = {QStringLiteral("Word Updated.")};
        done = editWord();
    } else {
        say("FAIL unknown operation " + op.toUtf8());
        return 2;
    }
    DestroySaveForm();
    bool told = false;
    for (const ScriptedPrompts::Asked& a : prompts.asked) {
        // Simplified to keep a message with line breaks on one output line; the comparison below
        // uses the text as shown, and only its beginning.
        say("message " + a.text.simplified().toUtf8());
        if (std::none_of(usual.begin(), usual.end(), [&](const QString& u) { return a.text.startsWith(u); }))
            told = true;
    }
    say(QByteArray("result ") + (done ? "done" : "not done"));
    say(QByteArray("told ") + (told ? "yes" : "no"));
    say("logged " + QByteArray::number(logLines(folder) - loggedBefore));
    say("end");
    return 0;
}

/// Every row of every table (and the schema itself), hashed in key order.
int digest(const QString& folder)
{
    Connection cn;
    try {
        cn.Open(BuildConnectionString(folder, DatabasePassword()));
    } catch (const AppError& e) {
        say("FAIL the database does not open: " + e.description().toUtf8());
        return 1;
    }
    sqlite3* db = cn.handle();
    // Hands each row to the callback and returns true only when the statement ran to its end. A
    // read error part-way gives false although earlier rows were already handed over.
    const auto rows = [db](const QByteArray& sql, const std::function<void(sqlite3_stmt*)>& row) {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db, sql.constData(), -1, &s, nullptr) != SQLITE_OK)
            return false;
        int rc = SQLITE_ROW;
        while ((rc = sqlite3_step(s)) == SQLITE_ROW)
            row(s);
        sqlite3_finalize(s);
        return rc == SQLITE_DONE;
    };
    QByteArray integrity;
    // A sound file yields the single row "ok"; several problem rows run together and so never
    // equal it.
    if (!rows("PRAGMA integrity_check;",
              [&](sqlite3_stmt* s) { integrity += reinterpret_cast<const char*>(sqlite3_column_text(s, 0)); })
        || integrity != "ok") {
        say("FAIL integrity_check: " + (integrity.isEmpty() ? QByteArray(sqlite3_errmsg(db)) : integrity));
        return 1;
    }
    QCryptographicHash hash(QCryptographicHash::Sha256);
    QList<QByteArray> tables;
    const auto addColumns = [&hash](sqlite3_stmt* s) {
        for (int c = 0; c < sqlite3_column_count(s); ++c) {
            // The type is read before the blob call, which may convert the value, and the size
            // after it, so it fits the bytes returned.
            const int type = sqlite3_column_type(s, c);
            const auto* bytes = static_cast<const char*>(sqlite3_column_blob(s, c));
            const int size = sqlite3_column_bytes(s, c);
            // Type and size go in front of each value so that neighbours cannot blur: "ab","c"
            // gives 3:2:ab3:1:c, while "a","bc" gives 3:1:a3:2:bc. NULL and empty text differ by
            // their type.
            hash.addData(QByteArray::number(type) + ':' + QByteArray::number(size) + ':');
            if (bytes)
                hash.addData(QByteArrayView(bytes, size));
        }
        hash.addData("\n");
    };
    // Sorted by name, so the order of creation does not matter. Indexes and other schema entries
    // are hashed too, but only tables are collected for reading.
    if (!rows("SELECT type, name, tbl_name, sql FROM sqlite_master WHERE name NOT LIKE 'sqlite_%' ORDER BY "
              "name;",
              [&](sqlite3_stmt* s) {
                  addColumns(s);
                  if (qstrcmp(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)), "table") == 0)
                      tables << reinterpret_cast<const char*>(sqlite3_column_text(s, 1));
              })) {
        say(QByteArray("FAIL the schema cannot be read: ") + sqlite3_errmsg(db));
        return 1;
    }
    QByteArray counts;
    for (const QByteArray& table : tables) {
        int n = 0;
        // The fixed row order makes equal content hash equally. It needs tables that have a rowid
        // and names that can stand unquoted.
        if (!rows("SELECT * FROM " + table + " ORDER BY rowid;", [&](sqlite3_stmt* s) {
                addColumns(s);
                ++n;
            })) {
            say("FAIL " + table + " cannot be read: " + sqlite3_errmsg(db));
            return 1;
        }
        counts += ' ' + table + '=' + QByteArray::number(n);
    }
    // Sixteen hex digits are the first 8 bytes of the hash; each count brings its own leading
    // space.
    say("ok " + hash.result().toHex().left(16) + counts);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s prepare|digest FOLDER | run OP FOLDER [LIST]\n", argv[0]);
        return 2;
    }
    const bool running = std::strcmp(argv[1], "run") == 0;
    if (running && argc < 4) {
        std::fprintf(stderr, "usage: %s run OP FOLDER [LIST]\n", argv[0]);
        return 2;
    }
    // For run the operation takes the second place, which moves the folder from argv[2] to argv[3]
    // and the list to argv[4].
    const QString folder = QString::fromLocal8Bit(argv[running ? 3 : 2]);
    ProgramFolder::set(folder);
    DataFolder::set(folder);
    if (std::strcmp(argv[1], "prepare") == 0)
        return prepare(folder);
    if (std::strcmp(argv[1], "digest") == 0)
        return digest(folder);
    if (running)
        return run(QString::fromLocal8Bit(argv[2]), folder,
                   argc >= 5 ? QString::fromLocal8Bit(argv[4]) : QString());
    return 2;
}
