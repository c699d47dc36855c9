// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/Schema.h"

#include "platform/Connection.h"
#include "platform/Logging.h"

#include <QStringList>

// UNOCASE (registered by the connection) folds letter case beyond ASCII, so
// lookups and orderings of names and words ignore case as the game expects.
// AUTOINCREMENT keeps keys positive and never reused after deletes.
void Schema::create(Connection& connection)
{
    // The order matters: an index or trigger can only be made on a table that already exists, and
    // the version stamp comes last. There is no IF NOT EXISTS, so SQLite refuses the first
    // statement on a file that already has these tables. No foreign keys are declared; the two
    // triggers alone remove dependent rows. The history tables are left to upgrade().
    const QStringList statements = {
        QStringLiteral("CREATE TABLE tblCategories ("
                       "CategoryID INTEGER PRIMARY KEY AUTOINCREMENT, "
                       "Name TEXT NOT NULL DEFAULT '' COLLATE UNOCASE, "
                       "Description TEXT NOT NULL DEFAULT '', "
                       "Numbers INTEGER NOT NULL DEFAULT 0)"),
        QStringLiteral("CREATE INDEX ixCategoriesName ON tblCategories (Name)"),
        QStringLiteral("CREATE TABLE tblWords ("
                       "WordID INTEGER PRIMARY KEY AUTOINCREMENT, "
                       "CategoryID INTEGER NOT NULL DEFAULT 0, "
                       "Word TEXT NOT NULL DEFAULT '' COLLATE UNOCASE, "
                       "Definition TEXT DEFAULT '')"),
        QStringLiteral("CREATE INDEX ixWordsCategoryWord ON tblWords (CategoryID, Word)"),
        // ScoreID is never read by the game; it orders equal times, newer first.
        QStringLiteral("CREATE TABLE tblScores ("
                       "ScoreID INTEGER PRIMARY KEY AUTOINCREMENT, "
                       "CategoryID INTEGER NOT NULL DEFAULT 0, "
                       "X INTEGER NOT NULL DEFAULT 0, "
                       "Y INTEGER NOT NULL DEFAULT 0, "
                       "Mode INTEGER NOT NULL DEFAULT 0, "
                       "Name TEXT NOT NULL DEFAULT 'Unknown' COLLATE UNOCASE, "
                       "Note TEXT DEFAULT '', "
                       "Time REAL NOT NULL DEFAULT 0)"),
        QStringLiteral("CREATE INDEX ixScoresCombination ON tblScores (CategoryID, X, Y, Mode, Time)"),
        QStringLiteral("CREATE TABLE tblSaved ("
                       "SavedID INTEGER PRIMARY KEY AUTOINCREMENT, "
                       "Name TEXT DEFAULT '' COLLATE UNOCASE, "
                       "CategoryID INTEGER, "
                       "X INTEGER, "
                       "Y INTEGER, "
                       "Time REAL, "
                       "FoundWords TEXT DEFAULT '', "
                       "AllWords TEXT DEFAULT '')"),
        QStringLiteral("CREATE INDEX ixSavedName ON tblSaved (Name)"),
        QStringLiteral("CREATE TABLE tblSavedWords ("
                       "SavedID INTEGER NOT NULL DEFAULT 0, "
                       "Word TEXT DEFAULT '' COLLATE UNOCASE, "
                       "Definition TEXT DEFAULT '', "
                       "Found INTEGER NOT NULL DEFAULT 0)"),
        QStringLiteral("CREATE INDEX ixSavedWords ON tblSavedWords (SavedID)"),
        QStringLiteral("CREATE TABLE tblSavedCells ("
                       "SavedID INTEGER NOT NULL DEFAULT 0, "
                       "\"Index\" INTEGER NOT NULL DEFAULT 0, "
                       "Tag TEXT DEFAULT '', "
                       "Caption TEXT DEFAULT '')"),
        QStringLiteral("CREATE INDEX ixSavedCells ON tblSavedCells (SavedID, \"Index\")"),
        QStringLiteral("CREATE TABLE tblSavedCircles ("
                       "SavedID INTEGER NOT NULL DEFAULT 0, "
                       "BeginX INTEGER NOT NULL DEFAULT 0, "
                       "BeginY INTEGER NOT NULL DEFAULT 0, "
                       "EndX INTEGER NOT NULL DEFAULT 0, "
                       "EndY INTEGER NOT NULL DEFAULT 0)"),
        QStringLiteral("CREATE INDEX ixSavedCircles ON tblSavedCircles (SavedID)"),
        // Rows nobody can reach any more are dropped with their owner.
        QStringLiteral("CREATE TRIGGER trCategoryDeleted AFTER DELETE ON tblCategories BEGIN "
                       "DELETE FROM tblWords WHERE CategoryID = OLD.CategoryID; "
                       "DELETE FROM tblScores WHERE CategoryID = OLD.CategoryID; END"),
        QStringLiteral("CREATE TRIGGER trSavedDeleted AFTER DELETE ON tblSaved BEGIN "
                       "DELETE FROM tblSavedWords WHERE SavedID = OLD.SavedID; "
                       "DELETE FROM tblSavedCells WHERE SavedID = OLD.SavedID; "
                       "DELETE FROM tblSavedCircles WHERE SavedID = OLD.SavedID; END"),
        QStringLiteral("PRAGMA user_version = %1").arg(kVersion),
    };
    // One transaction covers the tables, indexes, triggers and the version number, which SQLite
    // keeps in the file header and treats as transactional too. A file therefore never carries the
    // version without the tables it stands for.
    Transaction t(connection);
    for (const QString& sql : statements)
        connection.Execute(sql);
    // Reached only after the whole list has run; leaving the loop by an exception skips it.
    t.commit();
}

// Reads the number that create() and upgrade() stamp into the file. SQLite starts a new file at 0,
// so 0 means that neither has stamped it.
int Schema::version(Connection& connection)
{
    Recordset rs;
    rs.Open(QStringLiteral("PRAGMA user_version;"), connection, Recordset::Mode::ReadOnlyPass);
    // A result without a row counts as 0, the same as an unstamped file, so upgrade() treats both
    // alike.
    const int v = rs.IsEOF() ? 0 : rs.Field(QStringLiteral("user_version")).toInt();
    rs.Close();
    return v;
}

namespace {
// Looks for the tables themselves, because the version number alone does not prove they are there.
// Only tables count, not an index or view of the same name.
bool historyTablesPresent(Connection& connection)
{
    Recordset rs;
    rs.Open(QStringLiteral("SELECT count(*) AS n FROM sqlite_master WHERE type = 'table' "
                           "AND name IN ('tblHistory', 'tblDaily');"),
            connection, Recordset::Mode::ReadOnlyPass);
    const int n = rs.IsEOF() ? 0 : rs.Field(QStringLiteral("n")).toInt();
    rs.Close();
    // Table names are unique within a database, so 2 means both exist. With only tblDaily present
    // the count is 1, the answer is false, and upgrade() adds the missing tblHistory.
    return n == 2;
}
}

// The history keeps the category's name: a shared or daily puzzle has no key
// in this file, and a deleted category's games still count.
void Schema::upgrade(Connection& connection)
{
    const int before = version(connection);
    // Both conditions must hold to skip the work. A file stamped with the latest version but
    // lacking a history table still goes through the statements, while an up-to-date file is only
    // read, never written.
    if (before >= kLatestVersion && historyTablesPresent(connection))
        return;
    // IF NOT EXISTS lets the list run on a file that has some of these objects already: existing
    // tables keep their rows, and also their columns, so a column added to the text here would not
    // reach them. Day is the primary key of tblDaily, which allows one row per day, whereas
    // tblHistory takes a new GameID for each game.
    const QStringList statements = {
        QStringLiteral("CREATE TABLE IF NOT EXISTS tblHistory ("
                       "GameID INTEGER PRIMARY KEY AUTOINCREMENT, "
                       "Started TEXT NOT NULL DEFAULT '', "
                       "Category TEXT NOT NULL DEFAULT '' COLLATE UNOCASE, "
                       "X INTEGER NOT NULL DEFAULT 0, "
                       "Y INTEGER NOT NULL DEFAULT 0, "
                       "Mode INTEGER NOT NULL DEFAULT 0, "
                       "Day TEXT NOT NULL DEFAULT '', "
                       "Finished INTEGER NOT NULL DEFAULT 0, "
                       "Time REAL NOT NULL DEFAULT 0, "
                       "Hints INTEGER NOT NULL DEFAULT 0, "
                       "Found INTEGER NOT NULL DEFAULT 0, "
                       "Placed INTEGER NOT NULL DEFAULT 0)"),
        QStringLiteral(
            "CREATE INDEX IF NOT EXISTS ixHistoryRow ON tblHistory (Category, X, Y, Mode, GameID)"),
        QStringLiteral("CREATE TABLE IF NOT EXISTS tblDaily ("
                       "Day TEXT PRIMARY KEY, "
                       "GameID INTEGER NOT NULL DEFAULT 0, "
                       "Time REAL NOT NULL DEFAULT 0, "
                       "Hints INTEGER NOT NULL DEFAULT 0, "
                       "Found INTEGER NOT NULL DEFAULT 0, "
                       "Placed INTEGER NOT NULL DEFAULT 0)"),
        QStringLiteral("PRAGMA user_version = %1").arg(kLatestVersion),
    };
    // The new tables and the raised version number take effect together, so an interrupted upgrade
    // leaves the old number and the next call starts over.
    Transaction t(connection);
    for (const QString& sql : statements)
        connection.Execute(sql);
    t.commit();
    // Logged after the commit, so the line reports a finished upgrade. Both numbers are equal when
    // only a missing table was put back.
    qCDebug(lcDb) << "schema upgraded from version" << before << "to" << kLatestVersion;
}
