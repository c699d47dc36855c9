// SPDX-License-Identifier: GPL-3.0-or-later
// Helper of tests/stress/run.sh: saves 50 x 50 games through the save window
// so the script can kill it part-way, and checks what the file holds after.
//   stress_SaveGame prepare FOLDER        new database with the game "Stress" (generation 0)
//   stress_SaveGame save FOLDER GEN MODE  MODE "over": GEN replaces "Stress"; "new": a game "Extra GEN"
//   stress_SaveGame check FOLDER          prints "stress=GEN extras=COUNT last=GEN" or why not
//   stress_SaveGame tamper FOLDER         changes one saved cell (the script's check of the check)
// Every game carries its generation in its time, so a check can tell whether
// a game is whole: its row, words, cells and marks all of one generation.
#include "app/modGlobals.h"
#include "data/Schema.h"
#include "platform/Connection.h"
#include "platform/Folders.h"
#include "platform/Prompts.h"
#include "saved/SavedGames.h"
#include "saved/frmSave.h"
#include "support/Doubles.h"

#include "StressGame.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>

#include <sqlite3.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

/// Straight to the descriptor: the script reads it after a kill, so nothing may wait in a buffer.
void say(const QByteArray& line)
{
    const QByteArray out = line + '\n';
    [[maybe_unused]] const ssize_t n = ::write(STDOUT_FILENO, out.constData(), size_t(out.size()));
}

/// Why the game read back is not exactly the game of its generation (empty when it is).
QString differences(const SavedGame& back)
{
    const qint64 gen = qint64(std::floor(back.Time));
    const SavedGame want = gameOf(gen, back.Name);
    if (back.Time != want.Time || back.CategoryID != want.CategoryID || back.X != want.X || back.Y != want.Y
        || back.FoundWords != want.FoundWords || back.AllWords != want.AllWords)
        return QStringLiteral("the game row of %1 is not of one generation").arg(back.Name);
    if (back.Words != want.Words)
        return QStringLiteral("the words of %1 (generation %2) are not whole").arg(back.Name).arg(gen);
    const CGridData& a = *back.Grid;
    const CGridData& b = *want.Grid;
    if (a.Cells().Count() != b.Cells().Count())
        return QStringLiteral("%1 has %2 cells").arg(back.Name).arg(a.Cells().Count());
    for (qint32 i = 1; i <= a.Cells().Count(); ++i) {
        const CCellInfo& x = a.Cells().Item(i);
        const CCellInfo& y = b.Cells().Item(i);
        if (x.Index != y.Index || x.Tag != y.Tag || x.Caption != y.Caption)
            return QStringLiteral("cell %1 of %2 is not of generation %3").arg(i).arg(back.Name).arg(gen);
    }
    if (a.Circles().Count() != b.Circles().Count())
        return QStringLiteral("%1 has %2 marks instead of %3")
            .arg(back.Name)
            .arg(a.Circles().Count())
            .arg(b.Circles().Count());
    for (qint32 i = 1; i <= a.Circles().Count(); ++i) {
        const CCircleInfo& x = a.Circles().Item(i);
        const CCircleInfo& y = b.Circles().Item(i);
        if (x.BeginX != y.BeginX || x.BeginY != y.BeginY || x.EndX != y.EndX || x.EndY != y.EndY)
            return QStringLiteral("mark %1 of %2 is not of generation %3").arg(i).arg(back.Name).arg(gen);
    }
    return SavedGames::CheckFits(back);
}

qint64 scalar(Connection& cn, const char* sql)
{
    sqlite3_stmt* s = nullptr;
    qint64 v = -1;
    if (sqlite3_prepare_v2(cn.handle(), sql, -1, &s, nullptr) == SQLITE_OK && sqlite3_step(s) == SQLITE_ROW)
        v = sqlite3_column_int64(s, 0);
    sqlite3_finalize(s);
    return v;
}

int check(const QString& folder)
{
    const QString connection = BuildConnectionString(folder, DatabasePassword());
    {
        Connection wrong;
        try {
            wrong.Open(BuildConnectionString(folder, DatabasePassword() + u'x'));
            say("FAIL the database opens with another password");
            return 1;
        } catch (const AppError&) {
        }
    }
    Connection cn;
    try {
        cn.Open(connection);
    } catch (const AppError& e) {
        say("FAIL the database does not open with the configured password: " + e.description().toUtf8());
        return 1;
    }
    sqlite3_stmt* s = nullptr;
    QByteArray integrity;
    if (sqlite3_prepare_v2(cn.handle(), "PRAGMA integrity_check;", -1, &s, nullptr) == SQLITE_OK)
        while (sqlite3_step(s) == SQLITE_ROW)
            integrity += reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
    sqlite3_finalize(s);
    if (integrity != "ok") {
        say("FAIL integrity_check: " + integrity);
        return 1;
    }
    const char* orphans[] = {
        "SELECT count(*) FROM tblSavedWords WHERE SavedID NOT IN (SELECT SavedID FROM tblSaved);",
        "SELECT count(*) FROM tblSavedCells WHERE SavedID NOT IN (SELECT SavedID FROM tblSaved);",
        "SELECT count(*) FROM tblSavedCircles WHERE SavedID NOT IN (SELECT SavedID FROM tblSaved);",
    };
    for (const char* sql : orphans)
        if (const qint64 n = scalar(cn, sql); n != 0) {
            say(QByteArray("FAIL rows of no game (") + QByteArray::number(n) + "): " + sql);
            return 1;
        }

    qint64 stress = -1;
    int extras = 0;
    qint64 lastExtra = -1;
    for (const SavedGameEntry& e : SavedGames::List(cn)) {
        SavedGame back;
        if (!SavedGames::Open(cn, e.SavedID, back)) {
            say("FAIL listed game cannot be opened: " + e.Name.toUtf8());
            return 1;
        }
        if (const QString why = differences(back); !why.isEmpty()) {
            say("FAIL " + why.toUtf8());
            return 1;
        }
        const qint64 gen = qint64(std::floor(back.Time));
        if (e.Name == QStringLiteral("Stress")) {
            if (stress >= 0) {
                say("FAIL two games called Stress");
                return 1;
            }
            stress = gen;
        } else if (e.Name == QStringLiteral("Extra %1").arg(gen)) {
            ++extras;
            lastExtra = std::max(lastExtra, gen);
        } else {
            say("FAIL unexpected game " + e.Name.toUtf8());
            return 1;
        }
    }
    if (stress < 0) {
        say("FAIL the game Stress is gone");
        return 1;
    }
    say(QStringLiteral("stress=%1 extras=%2 last=%3").arg(stress).arg(extras).arg(lastExtra).toUtf8());
    return 0;
}

/// The save window holding the game, as the main window hands it over, with the saved list read.
frmSave& saveFormFor(const SavedGame& game)
{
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
    return w;
}

/// Saves through the save window as the player does: name typed, the old game
/// chosen and its replacement confirmed (the scripted prompts answer Yes).
int save(const QString& folder, qint64 gen, bool over)
{
    ScriptedPrompts& prompts = ScriptedPrompts::installNew();
    gConnectionString = BuildConnectionString(folder, DatabasePassword());
    const SavedGame game = gameOf(gen, over ? QStringLiteral("Stress") : QStringLiteral("Extra %1").arg(gen));
    frmSave& w = saveFormFor(game);
    if (over) {
        const auto items = w.lstSaved->findItems(game.Name, Qt::MatchExactly);
        if (items.isEmpty()) {
            say("FAIL no game to replace");
            return 1;
        }
        w.lstSaved->setCurrentItem(items.first());
    }
    w.txtSaveName->setText(game.Name);
    SavedGames::setStageHookForTests([](const char* stage) { say(QByteArray("stage ") + stage); });
    QElapsedTimer t;
    t.start();
    say("begin");
    const bool saved = w.SaveGrid();
    say("done " + QByteArray::number(t.elapsed()) + " ms");
    SavedGames::setStageHookForTests({});
    if (!saved || !prompts.texts().contains(QStringLiteral("Kelmora Saved."))) {
        say("FAIL not saved: " + prompts.texts().join(QStringLiteral(" | ")).toUtf8());
        return 1;
    }
    return 0;
}

int prepare(const QString& folder)
{
    {
        Connection cn;
        cn.Create(BuildConnectionString(folder, DatabasePassword()));
        Schema::create(cn);
    }
    gConnectionString = BuildConnectionString(folder, DatabasePassword());
    ScriptedPrompts::installNew();
    const SavedGame game = gameOf(0, QStringLiteral("Stress"));
    frmSave& w = saveFormFor(game);
    w.txtSaveName->setText(game.Name);
    return w.SaveGrid() ? 0 : 1;
}

int tamper(const QString& folder)
{
    Connection cn;
    cn.Open(BuildConnectionString(folder, DatabasePassword()));
    cn.Execute(QStringLiteral("UPDATE tblSavedCells SET Caption = '?' WHERE SavedID = "
                              "(SELECT min(SavedID) FROM tblSaved) AND [Index] = 1250;"));
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s prepare|save|check FOLDER [GEN over|new]\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[2]);
    ProgramFolder::set(folder);
    DataFolder::set(folder);
    int rc = 2;
    if (std::strcmp(argv[1], "prepare") == 0)
        rc = prepare(folder);
    else if (std::strcmp(argv[1], "check") == 0)
        rc = check(folder);
    else if (std::strcmp(argv[1], "tamper") == 0)
        rc = tamper(folder);
    else if (std::strcmp(argv[1], "save") == 0 && argc >= 5)
        rc = save(folder, QByteArray(argv[3]).toLongLong(), std::strcmp(argv[4], "over") == 0);
    DestroySaveForm();
    return rc;
}
