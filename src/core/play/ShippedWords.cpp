// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/ShippedWords.h"

#include "data/WordListFile.h"
#include "platform/AppError.h"
#include "platform/Logging.h"
#include "puzzle/PuzzleCode.h"

#include <QDir>
#include <algorithm>
#include <array>
#include <map>

namespace ShippedWords {

namespace {

bool allDigits(const WordTable& words)
{
    // A table with only the empty last row has no words; without this check the loop would find
    // nothing wrong and call it all digits.
    if (words.size() <= 1)
        return false;
    for (qsizetype i = 0; i + 1 < words.size(); ++i) {
        const QString& w = words[i][1];
        if (!std::all_of(w.begin(), w.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
            return false;
    }
    return true;
}

/// The words as the library holds them: one per spelling regardless of case
/// (a later line rewrites an earlier one), ordered without regard to case.
WordTable gameWords(const WordListFile& file)
{
    // The map's key is the folded spelling, which gives both the merging and the order: "Apple"
    // followed by "apple" leaves one entry, spelled "apple" with the later definition.
    std::map<QString, std::pair<QString, QString>> byFolded;
    for (const WordListEntry& e : file.words)
        if (!e.word.isEmpty())
            byFolded[e.word.toCaseFolded()] = {e.word, e.definition};
    // One row more than there are words, so the last one stays empty, as allDigits and the size
    // check in load expect.
    WordTable table = makeWordTable(qsizetype(byFolded.size()) + 1, 3);
    qsizetype i = 0;
    for (const auto& [folded, entry] : byFolded) {
        table[i][1] = entry.first;
        table[i][2] = entry.second;
        ++i;
    }
    return table;
}

QList<Category> load(Library library)
{
    const QDir folder(library == German ? QStringLiteral(":/shipped/wordlists-de")
                                        : QStringLiteral(":/shipped/wordlists"));
    QList<Category> list;
    for (const QString& name : folder.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name)) {
        // Caught per file, so one unreadable list costs only its own category.
        try {
            const WordListFile file = WordListFile::read(folder.filePath(name), QStringLiteral(";"), true);
            Category c;
            c.name = file.categoryName;
            c.words = gameWords(file);
            c.numbers = allDigits(c.words);
            c.hash = WordListHash(c.words);
            // A size of 1 is just the empty last row, so a list without words is dropped, as is
            // one without a name.
            if (!c.name.isEmpty() && c.words.size() > 1)
                list.append(std::move(c));
        } catch (const AppError& e) {
            qCDebug(lcDb) << "shipped word list unreadable:" << name << e.description();
        }
    }
    // Categories whose names differ only in case keep the file name order, and find returns the
    // first of them.
    std::stable_sort(list.begin(), list.end(), [](const Category& a, const Category& b) {
        return a.name.toCaseFolded() < b.name.toCaseFolded();
    });
    return list;
}

} // namespace

const QList<Category>& categories(Library library)
{
    // Both libraries are read on the first call, whichever is asked for. The lists are never
    // changed afterwards, so the references returned here and the pointers from find stay valid
    // while the program runs.
    static const std::array<QList<Category>, 2> libraries{load(English), load(German)};
    return libraries[library == German ? 1 : 0];
}

const Category* find(Library library, const QString& name)
{
    for (const Category& c : categories(library))
        if (c.name.compare(name, Qt::CaseInsensitive) == 0)
            return &c;
    return nullptr;
}

// Only the language counts, not the country: Austrian German gets the German library, and every
// other language gets the English one.
Library libraryFor(const QLocale& locale) { return locale.language() == QLocale::German ? German : English; }

} // namespace ShippedWords
