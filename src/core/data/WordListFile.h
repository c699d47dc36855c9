// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

/// One word line of a word list file.
struct WordListEntry {
    QString word;
    QString definition;
    /// False for a line the separator did not split (a word with no definition).
    bool separated = true;
};

/// The word list text file: an optional category line (name, separator,
/// description), then one line per word (word, separator, definition). The
/// separator is usually one character; a longer one splits as a whole.
/// Nothing is trimmed or case-converted, text after a second separator is
/// ignored, a line without one is a word with no definition.
class WordListFile {
public:
    QString categoryName;
    QString categoryDescription;
    bool hasCategoryLine = false;
    QList<WordListEntry> words; ///< in file order, blank lines included as empty words

    /// Splits one line at the separator: the part before the first, the part
    /// between the first and the second. All of the separator is dropped,
    /// however many characters it has.
    static void splitLine(const QString& line, const QString& separator, QString& first, QString& second);

    /// Parses lines already read; the first is the category line when asked.
    static WordListFile parse(const QStringList& lines, const QString& separator, bool firstRowIsCategory);
    /// Reads and parses a file (CR LF, CR and LF end lines; Windows-1252 or
    /// UTF-8). Throws AppError when the file cannot be read.
    static WordListFile read(const QString& path, const QString& separator, bool firstRowIsCategory);

    /// True when the text holds a control character (NUL, tab, escape, DEL, the
    /// C1 range): a word or definition with one shows as an invisible entry.
    static bool holdsControlCharacter(const QString& text);

    /// The lines the export writes: "name;description", then "word;definition".
    QStringList toLines(const QString& separator = QStringLiteral(";")) const;
};
