// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "puzzle/WordTable.h"

#include <QList>
#include <QLocale>
#include <QString>

/// The categories of the shipped libraries as they are built into the
/// program, whatever the player has done to their own database since.
namespace ShippedWords {

enum Library { English = 0, German = 1 };

struct Category {
    QString name;
    bool numbers = false; ///< every word is made of digits
    /// As a new game reads a category: by word, word in column 1, definition
    /// in column 2, an empty last row.
    WordTable words;
    quint32 hash = 0; ///< WordListHash of the words
};

/// The library's categories by name; read once, then kept.
const QList<Category>& categories(Library library);
/// The category of this name (case ignored); nullptr when there is none.
const Category* find(Library library, const QString& name);
/// The library a player of this locale starts from.
Library libraryFor(const QLocale& locale);

} // namespace ShippedWords
