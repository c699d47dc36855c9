// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/WordListFile.h"

#include "platform/TextFile.h"

#include <algorithm>

// Turns lines of text into a category with its words, and back again. Reading passes the file's
// lines to parse, which sends each through splitLine, the category line by the same rule as the
// words. toLines joins the fields with the separator exactly as they are.
void WordListFile::splitLine(const QString& line, const QString& separator, QString& first, QString& second)
{
    if (separator.isEmpty()) {
        first = line;
        second.clear();
        return;
    }
    // Not SplitFirst: it keeps all but the first character of a longer
    // separator, which would then start every definition.
    const qsizetype end = line.indexOf(separator);
    if (end < 0) {
        first = line;
        second.clear();
        return;
    }
    first = line.left(end);
    const qsizetype from = end + separator.size();
    const qsizetype next = line.indexOf(separator, from);
    // For "a;b;c" the first separator is at 1, so the search goes on from 2, finds the next at 3
    // and takes "b". With "::" as separator, "a::b" goes on from 3.
    second = next < 0 ? line.mid(from) : line.mid(from, next - from);
}

WordListFile WordListFile::parse(const QStringList& lines, const QString& separator, bool firstRowIsCategory)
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
        WordListEntry e;
        splitLine(lines.at(i), separator, e.word, e.definition);
        // "cat;" and "cat" both give an empty definition; only this flag tells them apart. The
        // test for an empty separator is needed because every string contains the empty one.
        e.separated = !separator.isEmpty() && lines.at(i).contains(separator);
        file.words.append(std::move(e));
    }
    return file;
}

WordListFile WordListFile::read(const QString& path, const QString& separator, bool firstRowIsCategory)
{
    return parse(TextFile::readLines(path), separator, firstRowIsCategory);
}

bool WordListFile::holdsControlCharacter(const QString& text)
{
    return std::any_of(text.cbegin(), text.cend(),
                       [](QChar c) { return c.category() == QChar::Other_Control; });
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
