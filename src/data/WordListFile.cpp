/*
 * Turns the lines of a word list into a category and its entries, and back into lines. Reading a
 * file hands its lines to parse, which cuts each one into two fields at the separator. The way
 * back always writes a category line first, so its output has to be parsed with firstRowIsCategory
 * set.
 */
#include "data/WordListFile.h"

#include "app/modGlobals.h"
#include "platform/TextFile.h"

void WordListFile::splitLine(const QString& line, const QString& separator, QString& first,
                             QString& second)
{
    // With the separator appended, a line that lacks one can still be split: "cat" becomes "cat;".
    QString rest = line + separator;
    first = SplitFirst(rest, separator);
    second = SplitFirst(rest, separator);
}

WordListFile WordListFile::parse(const QStringList& lines, const QString& separator,
                                 bool firstRowIsCategory)
{
    WordListFile file;
    qsizetype i = 0;
    if (firstRowIsCategory && !lines.isEmpty()) {
        splitLine(lines.first(), separator, file.categoryName, file.categoryDescription);
        file.hasCategoryLine = true;
        i = 1;
    }
    file.words.reserve(lines.size() - i);
    for (; i < lines.size(); ++i) {
        // Blank lines get an entry too; leaving out empty words is up to the caller.
        WordListEntry e;
        splitLine(lines.at(i), separator, e.word, e.definition);
        file.words.append(std::move(e));
    }
    return file;
}

WordListFile WordListFile::read(const QString& path, const QString& separator, bool firstRowIsCategory)
{
    return parse(TextFile::readLines(path), separator, firstRowIsCategory);
}

QStringList WordListFile::toLines(const QString& separator) const
{
    QStringList lines;
    lines.reserve(words.size() + 1);
    lines << categoryName + separator + categoryDescription;
    for (const WordListEntry& e : words)
        lines << e.word + separator + e.definition;
    return lines;
}
