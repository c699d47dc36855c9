// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/WordListFile.h"
#include "platform/AppError.h"

#include <QList>
#include <QString>
#include <optional>

/// Writing a category to a word list file: the category line, then one line
/// per word. Asking for the file and telling the player are the window's.
namespace WordListExport {

enum class Outcome {
    Written, ///< the file holds the list
    NoCategory, ///< no category name: nothing is written
    NoWords, ///< the category has no words: nothing is written
    WriteFailed, ///< the file could not be written; an old file is left as it was
};

struct Result {
    Outcome outcome = Outcome::Written;
    std::optional<AppError> failure; ///< why the write failed (WriteFailed only)
};

/// What write would refuse before touching a file: NoCategory, NoWords, or Written when it may go ahead.
Outcome check(const QString& categoryName, const QList<WordListEntry>& words);
/// The file offered first: the category's name in the document folder.
QString suggestedFile(const QString& categoryName);
/// Writes the category and its words (trimmed) to the file at path.
Result write(const QString& path, const QString& categoryName, const QString& description,
             const QList<WordListEntry>& words);

} // namespace WordListExport
