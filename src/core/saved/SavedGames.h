// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "puzzle/CGridData.h"
#include "puzzle/WordTable.h"

#include <QString>
#include <functional>

class Connection;

/// One saved game as it travels between the window and the database.
struct SavedGame {
    QString Name;
    qint32 CategoryID = 0;
    qint32 X = 0;
    qint32 Y = 0;
    double Time = 0;
    QString FoundWords;
    QString AllWords;
    /// Word in column 0, definition in column 1, "True"/"False" in column 2, last row empty.
    WordTable Words;
    GridDataPtr Grid;
};

/// One entry of the list of saved games.
struct SavedGameEntry {
    qint32 SavedID = 0;
    QString Name;
};

/// The saved-game tables: tblSaved and its three child tables.
namespace SavedGames {

/// Every saved game, ordered by name.
QList<SavedGameEntry> List(Connection& cn);

/// Writes a game in one transaction: over the row of overwriteId, or as a new
/// row when overwriteId is 0. Returns the game's SavedID. A failure part-way
/// leaves the previous state of the file.
qint32 Save(Connection& cn, qint32 overwriteId, const SavedGame& game);

/// Reads a game back into `game`. Columns that are null leave the values the
/// game already holds (CategoryID, Time, X, Y) or read as empty text. False
/// when no such game exists.
bool Open(Connection& cn, qint32 savedId, SavedGame& game);

/// Tests only: called at each step of a save inside its transaction ("game",
/// "words", "cells", "marks", "commit"), so a test can make it fail part-way.
void setStageHookForTests(std::function<void(const char*)> hook);

/// Deletes the game's row (the database drops its child rows with it).
void Delete(Connection& cn, qint32 savedId);

/// Checks that a game read back fits its grid: sizes 1 to 50, exactly X x Y
/// cells numbered 1 to X x Y in order, one character each, marks on cell
/// centres inside the grid. The empty text when it fits, otherwise why not.
QString CheckFits(const SavedGame& game);

/// True unless the flag reads "false" (any case, blanks around it) or is empty.
bool FlagCountsAsFound(const QString& flag);

} // namespace SavedGames
