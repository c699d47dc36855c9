// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class Connection;
class WordListFile;

/// The find-or-add pattern on categories and words, shared by the word list
/// editor, the import and the build of the shipped library. Each returns the
/// row's key; failures throw AppError. Callers adding many words wrap them in
/// one Transaction; each call on its own is a durable write.
namespace WordLibrary {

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
