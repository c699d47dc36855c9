// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/AppError.h"

#include <QHash>
#include <QString>
#include <vector>

/// An ordered collection with positions from 1 and optional text keys
/// compared without regard to case. Records are held by value, so a copy of
/// the collection shares nothing with the original.
template <class T>
class KeyedList {
public:
    qint32 Count() const { return qint32(m_items.size()); }

    T& Item(qint32 position) { return m_items.at(checkedIndex(position)); }
    const T& Item(qint32 position) const { return m_items.at(checkedIndex(position)); }
    T& Item(const QString& key) { return m_items.at(indexOfKey(key)); }
    const T& Item(const QString& key) const { return m_items.at(indexOfKey(key)); }

    // Erases record and key at the same index so both vectors stay parallel; a position out of
    // range throws before anything changes.
    void Remove(qint32 position)
    {
        const auto i = checkedIndex(position);
        m_items.erase(m_items.begin() + i);
        m_keys.erase(m_keys.begin() + i);
        // Later records have moved down one, so their stored indexes are stale: after removing
        // position 2 of 4, the last record's index goes from 3 to 2.
        rebuildKeys();
    }
    // The index counts from 0 and positions from 1, hence the + 1.
    void Remove(const QString& key) { Remove(qint32(indexOfKey(key) + 1)); }

    // Both iterators are const, so a range loop can read records but not change them.
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }
    void reserve(qsizetype n)
    {
        m_items.reserve(size_t(n));
        m_keys.reserve(size_t(n));
    }

protected:
    // The returned reference points into the vector, so a later append that reallocates, or a
    // removal, can invalidate it.
    T& append(T item, const QString& key)
    {
        if (!key.isEmpty()) {
            const QString folded = key.toCaseFolded();
            // Checked before either vector grows, so a duplicate key leaves the collection as it
            // was.
            if (m_index.contains(folded))
                throw AppError(
                    AppError::DuplicateKey,
                    QStringLiteral("This key is already associated with an element of this collection"));
            // Read before push_back, the size is the index the new record will get: 2 for the
            // third.
            m_index.insert(folded, m_items.size());
        }
        m_items.push_back(std::move(item));
        // Empty keys are stored too, keeping one entry per record.
        m_keys.push_back(key);
        return m_items.back();
    }

private:
    size_t checkedIndex(qint32 position) const
    {
        if (position < 1 || position > Count())
            throw AppError(AppError::InvalidArgument, QStringLiteral("Invalid procedure call or argument"));
        return size_t(position - 1);
    }
    // An empty key is never indexed, so looking one up throws like an unknown key.
    size_t indexOfKey(const QString& key) const
    {
        const auto it = m_index.constFind(key.toCaseFolded());
        if (it == m_index.constEnd())
            throw AppError(AppError::InvalidArgument, QStringLiteral("Invalid procedure call or argument"));
        return it.value();
    }
    void rebuildKeys()
    {
        m_index.clear();
        for (size_t i = 0; i < m_keys.size(); ++i)
            if (!m_keys[i].isEmpty())
                m_index.insert(m_keys[i].toCaseFolded(), i);
    }

    std::vector<T> m_items;
    std::vector<QString> m_keys;
    // Case-folded key to index in m_items, counted from 0.
    QHash<QString, size_t> m_index;
};
