// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

/// Every statement the program sends to the word list database, in one place.
/// Keys and sizes are written as decimal digits; text a user typed or imported
/// never enters the statement text: the lookups that compare it take "?"
/// parameters. Text columns compare and sort without regard to case.
/// The texts are the game's own, in SQLite's dialect: DELETE takes no
/// asterisk and the column Index, a keyword, is quoted.
namespace Statements {

inline QString n(qint32 v) { return QString::number(v); }

// ---- categories and words (main window, word list editor, import)
inline QString SelectCategories() { return QStringLiteral("SELECT * FROM tblCategories ORDER BY name;"); }
/// The words of one category, by word (the main window's new game).
inline QString SelectWords(qint32 categoryID)
{
    return QStringLiteral("SELECT * FROM tblWords WHERE categoryID = ") + n(categoryID)
        + QStringLiteral(" ORDER BY word;");
}
/// The same list for the word list editor.
inline QString SelectEditorWords(qint32 categoryID)
{
    return QStringLiteral("SELECT * FROM tblWords WHERE categoryid = ") + n(categoryID)
        + QStringLiteral(" ORDER BY word;");
}
/// Updatable; parameters: category key, word.
inline QString FindWordInCategory()
{
    return QStringLiteral("SELECT * FROM tblWords WHERE CategoryID = ? AND Word = ?;");
}
/// Updatable.
inline QString SelectWord(qint32 wordID)
{
    return QStringLiteral("SELECT * FROM tblWords WHERE wordid = ") + n(wordID) + u';';
}
inline QString DeleteWord(qint32 wordID)
{
    return QStringLiteral("DELETE FROM tblWords WHERE wordid = ") + n(wordID);
}
/// Updatable; parameter: category name.
inline QString FindCategoryByName() { return QStringLiteral("SELECT * FROM tblCategories WHERE Name = ?;"); }
/// Updatable.
inline QString SelectCategory(qint32 categoryID)
{
    return QStringLiteral("SELECT * FROM tblCategories WHERE CategoryID = ") + n(categoryID) + u';';
}
/// Deletes the category row (the database drops its words and times with it).
inline QString DeleteCategory(qint32 categoryID)
{
    return QStringLiteral("DELETE FROM tblcategories WHERE categoryid = ") + n(categoryID);
}

// ---- fastest times
/// Updatable; fastest first, and of equal times the newer first (the hidden
/// key breaks the tie, which the engine would otherwise leave to chance).
inline QString SelectScores(qint32 categoryID, qint32 x, qint32 y, qint32 mode)
{
    return QStringLiteral("SELECT * FROM tblScores WHERE CategoryID = ") + n(categoryID)
        + QStringLiteral(" AND x = ") + n(x) + QStringLiteral(" AND y = ") + n(y)
        + QStringLiteral(" AND mode = ") + n(mode) + QStringLiteral(" ORDER BY time, ScoreID DESC;");
}
/// Every combination with times, by category name; times of deleted categories drop out.
inline QString SelectScoreCombinations()
{
    return QStringLiteral(
        "SELECT DISTINCT tblCategories.CategoryID, tblCategories.Name, tblScores.X, tblScores.Y, "
        "tblScores.Mode FROM tblCategories INNER JOIN tblScores ON tblScores.CategoryID = "
        "tblCategories.CategoryID ORDER BY tblCategories.Name;");
}
inline QString DeleteScores(qint32 categoryID, qint32 x, qint32 y, qint32 mode)
{
    return QStringLiteral("DELETE FROM tblScores WHERE CategoryID = ") + n(categoryID)
        + QStringLiteral(" AND x = ") + n(x) + QStringLiteral(" AND y = ") + n(y)
        + QStringLiteral(" AND Mode = ") + n(mode) + u';';
}

// ---- saved games
inline QString SelectSavedGames() { return QStringLiteral("SELECT * FROM tblSaved ORDER BY name;"); }
/// An empty updatable set to add a new saved game in.
inline QString SelectNoSavedGame() { return QStringLiteral("SELECT * FROM tblSaved WHERE SavedID = -1;"); }
/// Updatable (save over it) or read-only pass (open it).
inline QString SelectSavedGame(qint32 savedID)
{
    return QStringLiteral("SELECT * FROM tblSaved WHERE SavedID = ") + n(savedID);
}
/// Deletes the saved game (the database drops its words, cells and marks with it).
inline QString DeleteSavedGame(qint32 savedID)
{
    return QStringLiteral("DELETE FROM tblSaved WHERE SavedID = ") + n(savedID);
}
inline QString DeleteSavedWords(qint32 savedID)
{
    return QStringLiteral("DELETE FROM tblSavedWords WHERE SavedID = ") + n(savedID) + u';';
}
/// Updatable, to add the saved words after DeleteSavedWords.
inline QString SelectSavedWordsForUpdate(qint32 savedID)
{
    return QStringLiteral("SELECT * FROM tblSavedWords WHERE SavedID = ") + n(savedID) + u';';
}
inline QString DeleteSavedCells(qint32 savedID)
{
    return QStringLiteral("DELETE FROM tblSavedCells WHERE SavedID = ") + n(savedID) + u';';
}
inline QString SelectSavedCellsForUpdate(qint32 savedID)
{
    return QStringLiteral("SELECT * FROM tblSavedCells WHERE SavedID = ") + n(savedID) + u';';
}
inline QString DeleteSavedCircles(qint32 savedID)
{
    return QStringLiteral("DELETE FROM tblSavedCircles WHERE SavedID = ") + n(savedID) + u';';
}
inline QString SelectSavedCirclesForUpdate(qint32 savedID)
{
    return QStringLiteral("SELECT * FROM tblSavedCircles WHERE SavedID = ") + n(savedID) + u';';
}
/// Counted read-only: the saved word list by word.
inline QString SelectSavedWords(qint32 savedID)
{
    return QStringLiteral("SELECT * FROM tblSavedWords WHERE SavedID = ") + n(savedID)
        + QStringLiteral(" ORDER BY word;");
}
/// Counted read-only: the saved cells by cell number.
inline QString SelectSavedCells(qint32 savedID)
{
    return QStringLiteral("SELECT * FROM tblSavedCells WHERE SavedID = ") + n(savedID)
        + QStringLiteral(" ORDER BY \"index\";"); // a keyword: quoted
}
/// Counted read-only: the saved marks in the order they were saved (without
/// ORDER BY the engine promises no order).
inline QString SelectSavedCircles(qint32 savedID)
{
    return QStringLiteral("SELECT * FROM tblSavedCircles WHERE SavedID = ") + n(savedID)
        + QStringLiteral(" ORDER BY _ROWID_");
}

} // namespace Statements
