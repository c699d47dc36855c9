// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/WordListExport.h"

#include "platform/Folders.h"
#include "platform/TextFile.h"

namespace WordListExport {

// The category is tested first, so when both the name and the words are missing the answer is
// NoCategory.
Outcome check(const QString& categoryName, const QList<WordListEntry>& words)
{
    if (categoryName.isEmpty())
        return Outcome::NoCategory;
    if (words.isEmpty())
        return Outcome::NoWords;
    return Outcome::Written;
}

QString suggestedFile(const QString& categoryName)
{
    return DocumentFolder::file(categoryName + QStringLiteral(".txt"));
}

Result write(const QString& path, const QString& categoryName, const QString& description,
             const QList<WordListEntry>& words)
{
    if (const Outcome refused = check(categoryName, words); refused != Outcome::Written)
        return {refused, std::nullopt};
    try {
        WordListFile file;
        file.categoryName = categoryName;
        file.categoryDescription = description;
        // Set to match what is written; toLines puts out the category line whatever this flag
        // says.
        file.hasCategoryLine = true;
        for (const WordListEntry& w : words)
            file.words.append({w.word.trimmed(), w.definition.trimmed()});
        TextFile::writeLines(path, file.toLines());
    } catch (...) {
        // The exception is turned into an AppError here because it is current only inside the
        // handler. Callers therefore learn of a failed write from the outcome, not from a throw.
        return {Outcome::WriteFailed, AppError::fromCurrentException()};
    }
    return {Outcome::Written, std::nullopt};
}

} // namespace WordListExport
