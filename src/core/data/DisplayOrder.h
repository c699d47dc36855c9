// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QLocale>
#include <QStringList>

/// Lists a player reads, in the order of the player's language (QCollator):
/// Ä beside A for German, case and accents after the letters. The database
/// keeps its own order; only what is shown is sorted.
namespace DisplayOrder {

/// The positions of texts in reading order; equal texts keep their order.
QList<int> of(const QStringList& texts, const QLocale& locale = QLocale());

/// Sorts items by the text key(item) gives, as of() orders the texts.
template <typename T, typename Key>
void sort(QList<T>& items, Key key, const QLocale& locale = QLocale())
{
    QStringList texts;
    texts.reserve(items.size());
    for (const T& item : items)
        texts << key(item);
    QList<T> sorted;
    sorted.reserve(items.size());
    for (int i : of(texts, locale))
        sorted << items.at(i);
    items = std::move(sorted);
}

} // namespace DisplayOrder
