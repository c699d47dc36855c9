// SPDX-License-Identifier: GPL-3.0-or-later
// Arbitrary bytes as a word list file: decode, split into lines, parse, and
// check that what the export writes reads back the same.
#include "data/WordListFile.h"
#include "platform/TextFile.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {
void fail(int line)
{
    std::fprintf(stderr, "check failed at line %d\n", line);
    std::abort();
}
#define check(ok) ((ok) ? void() : fail(__LINE__))

QString joinedWithCrLf(const QStringList& lines)
{
    QString text;
    for (const QString& line : lines)
        text += line + QStringLiteral("\r\n");
    return text;
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    // The first byte picks the separator (one character, or two as a user may
    // type them) and whether the first line is the category.
    static const char16_t separators[] = {u';', u',', u'\t', u'|'};
    QString separator{QChar(separators[data[0] & 3])};
    if (data[0] & 8)
        separator += (data[0] & 16) ? separator.at(0) : QChar(u':');
    const bool firstRowIsCategory = (data[0] & 4) != 0;
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));

    const QString text = TextFile::decode(bytes);
    const QStringList lines = TextFile::splitLines(text);
    for (const QString& line : lines)
        check(!line.contains(u'\r') && !line.contains(u'\n'));

    // Written lines read back unchanged (the way the export writes them).
    check(TextFile::splitLines(TextFile::decode(TextFile::encode(joinedWithCrLf(lines)))) == lines);

    const WordListFile file = WordListFile::parse(lines, separator, firstRowIsCategory);
    check(file.hasCategoryLine == (firstRowIsCategory && !lines.isEmpty()));
    check(file.words.size() == lines.size() - (file.hasCategoryLine ? 1 : 0));
    for (qsizetype i = 0; i < file.words.size(); ++i) {
        const WordListEntry& e = file.words.at(i);
        const QString& line = lines.at(i + (file.hasCategoryLine ? 1 : 0));
        check(!e.word.contains(separator) && !e.definition.contains(separator));
        // Nothing of the line is lost or changed up to the end of the definition.
        check(e.separated == line.contains(separator));
        check(e.separated ? line.startsWith(e.word + separator + e.definition)
                          : (e.word == line && e.definition.isEmpty()));
    }

    // The export writes one character; a longer separator need not read back
    // the same (a word may end with the start of it).
    if (separator.size() > 1)
        return 0;
    // What the export writes parses back to the same category and words.
    const WordListFile again = WordListFile::parse(file.toLines(separator), separator, true);
    check(again.categoryName == file.categoryName);
    check(again.categoryDescription == file.categoryDescription);
    check(again.words.size() == file.words.size());
    for (qsizetype i = 0; i < file.words.size(); ++i)
        check(again.words.at(i).word == file.words.at(i).word
              && again.words.at(i).definition == file.words.at(i).definition);
    return 0;
}
