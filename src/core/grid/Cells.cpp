// SPDX-License-Identifier: GPL-3.0-or-later
#include "grid/Cells.h"

#include "platform/AppError.h"
#include "platform/Rounding.h"

#include <limits>
#include <optional>
#include <utility>

namespace {
// Keeps cells in insertion order and finds them by position, by key or by a point in pixels. Each
// key goes to one of two hashes, for plain numbers or for case-folded text, and both hold 0-based
// indexes into the same list. Insertion and lookup must sort keys by the same test, or a stored
// cell could not be found again.
QString keyOf(const QString& key) { return key.toCaseFolded(); }

/// The number a key spells exactly as QString::number writes it, if it does.
/// Such a key has no letters, so letter case cannot make another key equal to it.
std::optional<qint32> numberKey(const QString& key)
{
    const qsizetype n = key.size();
    qsizetype i = n > 0 && key.front() == u'-' ? 1 : 0;
    // Only the canonical spelling passes: "7" and "-7" do, while "007", "-0" and "-" stay text
    // keys. Otherwise "007" and "7" would become the same key. The ten-digit limit keeps the sum
    // below well inside 64 bits.
    if (n == i || n - i > 10 || (key.at(i) == u'0' && (n - i > 1 || i == 1)))
        return std::nullopt;
    qint64 v = 0;
    for (; i < n; ++i) {
        const char16_t ch = key.at(i).unicode();
        if (ch < u'0' || ch > u'9')
            return std::nullopt;
        v = v * 10 + (ch - u'0');
    }
    if (key.front() == u'-')
        v = -v;
    if (v < std::numeric_limits<qint32>::min() || v > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return qint32(v);
}
}

// An exact half goes to the even neighbour: a 25-pixel cell at 0 has its centre at 12, the next
// one, at 37.5, has it at 38.
qint32 cell::CenterX() const { return roundHalfEven(Width / 2.0 + Left); }
qint32 cell::CenterY() const { return roundHalfEven(Height / 2.0 + Top); }

bool Cells::insertNumber(const CellPtr& c, qint32 key)
{
    const qint32 position = qint32(m_items.size());
    // Tested before anything is stored, so a duplicate leaves both the hash and the list as they
    // were.
    if (m_numbers.contains(key))
        return false;
    m_numbers.insert(key, position);
    m_items.push_back(c);
    return true;
}

bool Cells::insert(const CellPtr& c, const QString& key)
{
    if (const auto number = numberKey(key))
        return insertNumber(c, *number);
    const QString k = keyOf(key);
    if (m_keys.contains(k))
        return false;
    m_keys.insert(k, qint32(m_items.size()));
    m_items.push_back(c);
    return true;
}

CellPtr Cells::Add(qint32 Index, const QString& Tag, qint32 Height, qint32 Width, qint32 Top, qint32 Left,
                   const QString& Caption, const QString& sKey)
{
    auto c = std::make_shared<cell>();
    c->Index = Index;
    c->Tag = Tag;
    c->Height = Height;
    c->Width = Width;
    c->Top = Top;
    c->Left = Left;
    c->Caption = Caption;
    if (!(sKey.isEmpty() ? insertNumber(c, Index) : insert(c, sKey)))
        throw AppError(AppError::DuplicateKey,
                       QStringLiteral("This key is already associated with an element of this collection"),
                       QStringLiteral("Cells.Add"));
    return c;
}

void Cells::AddObject(const CellPtr& objCell, const QString& strKey)
{
    if (!objCell)
        return;
    if (strKey.isEmpty())
        insertNumber(objCell, objCell->Index);
    else
        insert(objCell, strKey);
}

const cell* Cells::Item(qint32 position) const
{
    if (position < 1 || position > Count())
        return nullptr;
    return m_items[size_t(position - 1)].get();
}

// The cast only removes the const that this overload added to reach the other one.
cell* Cells::Item(qint32 position) { return const_cast<cell*>(std::as_const(*this).Item(position)); }

CellPtr Cells::ItemPtr(qint32 position) const
{
    if (position < 1 || position > Count())
        return nullptr;
    return m_items[size_t(position - 1)];
}

const cell* Cells::Item(const QString& key) const { return ItemPtr(key).get(); }

cell* Cells::Item(const QString& key) { return ItemPtr(key).get(); }

CellPtr Cells::ItemPtr(const QString& key) const
{
    if (const auto number = numberKey(key)) {
        const auto it = m_numbers.constFind(*number);
        return it == m_numbers.constEnd() ? nullptr : m_items[size_t(it.value())];
    }
    const auto it = m_keys.constFind(keyOf(key));
    return it == m_keys.constEnd() ? nullptr : m_items[size_t(it.value())];
}

bool Cells::Contains(const QString& key) const
{
    if (const auto number = numberKey(key))
        return m_numbers.contains(*number);
    return m_keys.contains(keyOf(key));
}

cell* Cells::GetCurrentCell(qint32 X, qint32 Y) const
{
    for (const auto& c : m_items)
        if (c->Left < X && X < c->Right() && c->Top < Y && Y < c->Bottom())
            return c.get();
    return nullptr;
}

void Cells::reserve(qsizetype n)
{
    m_items.reserve(size_t(n));
    // Only the number hash is sized ahead, as cells usually go in under their Index.
    m_numbers.reserve(n);
}
