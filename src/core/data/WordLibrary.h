// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "puzzle/WordTable.h"

#include <QList>
#include <QString>
#include <optional>

class Connection;
class WordListFile;

/// The categories and words of the word list database, read and written for
/// the main window, the word list editor, the import and the build of the
/// shipped library. Failures throw AppError. Callers adding many words wrap
/// them in one Transaction; each write on its own is durable.
namespace WordLibrary {

struct Category {
    qint32 id = 0;
    QString name;
    QString description;
    bool numbers = false;
};

struct Word {
    qint32 id = 0;
    QString word;
    QString definition;
};

/// The longest name a new or renamed category may have. A longer name stored
/// by an older program is kept, and shown cut short.
constexpr qsizetype MaxCategoryName = 100;

/// What is wrong with a name for a new or renamed category (already trimmed).
enum class NameFault { None, Empty, TooLong };
NameFault checkCategoryName(const QString& trimmedName);
/// A category name as menus and lists show it: cut to the longest name
/// allowed, with an ellipsis, when it is longer.
QString shownCategoryName(const QString& name);

/// Every category, by name.
QList<Category> Categories(Connection& cn);
/// The words of a category for a new game, in the generator's layout: one
/// row per word by word, word in column 1, definition in column 2, and an
/// empty last row.
WordTable GameWords(Connection& cn, qint32 categoryID);
/// The words of a category as the word list editor lists them, by word.
QList<Word> EditorWords(Connection& cn, qint32 categoryID);
/// The name of the category with this key; nothing when it has gone.
std::optional<QString> CategoryName(Connection& cn, qint32 categoryID);
/// The key of the category with this name (case ignored); nothing when there is none.
std::optional<qint32> FindCategory(Connection& cn, const QString& name);

/// Deletes the word with this key.
void DeleteWord(Connection& cn, qint32 wordID);
/// Deletes the category; the database drops its words and fastest times with it.
void DeleteCategory(Connection& cn, qint32 categoryID);

/// Finds the category by name (case ignored) or adds it; writes description and flag.
qint32 FindOrAddCategory(Connection& cn, const QString& name, const QString& description, bool numbers);
/// Finds the word in the category (case ignored) or adds it; writes word and definition.
qint32 FindOrAddWord(Connection& cn, qint32 categoryID, const QString& word, const QString& definition);
/// Rewrites the word with this key; when its row has gone, adds the word to
/// the category again. Returns the row's key.
qint32 UpdateWord(Connection& cn, qint32 wordID, qint32 categoryID, const QString& word,
                  const QString& definition);
/// Rewrites the category with this key; returns 0 (and writes nothing) when it has gone.
qint32 UpdateCategory(Connection& cn, qint32 categoryID, const QString& name, const QString& description,
                      bool numbers);
/// Adds a parsed file as one category in one transaction, skipping empty words.
/// Returns the category key.
qint32 ImportWordList(Connection& cn, const WordListFile& file, bool numbers);

} // namespace WordLibrary
