#include "grid/Cells.h"

#include "platform/AppError.h"
#include "platform/Rounding.h"

namespace {
QString keyOf(const QString& key) { return key.toCaseFolded(); }
}

qint32 cell::CenterX() const { return roundHalfEven(Width / 2.0 + Left); }
qint32 cell::CenterY() const { return roundHalfEven(Height / 2.0 + Top); }

bool Cells::insert(const CellPtr& c, const QString& key)
{
    const QString k = keyOf(key);
    if (m_keys.contains(k))
        return false;
    m_keys.insert(k, qint32(m_items.size()));
    m_items.push_back(c);
    return true;
}

CellPtr Cells::Add(qint32 Index, const QString& Tag, qint32 Height, qint32 Width, qint32 Top,
                   qint32 Left, const QString& Caption, const QString& sKey)
{
    auto c = std::make_shared<cell>();
    c->Index = Index;
    c->Tag = Tag;
    c->Height = Height;
    c->Width = Width;
    c->Top = Top;
    c->Left = Left;
    c->Caption = Caption;
    if (!insert(c, sKey.isEmpty() ? QString::number(Index) : sKey))
        throw AppError(457, QStringLiteral("This key is already associated with an element of this collection"),
                       QStringLiteral("Cells.Add"));
    return c;
}

void Cells::AddObject(const CellPtr& objCell, const QString& strKey)
{
    if (objCell)
        insert(objCell, strKey.isEmpty() ? QString::number(objCell->Index) : strKey);
}

cell* Cells::Item(qint32 position) const { return ItemPtr(position).get(); }

CellPtr Cells::ItemPtr(qint32 position) const
{
    if (position < 1 || position > Count())
        return nullptr;
    return m_items[size_t(position - 1)];
}

cell* Cells::Item(const QString& key) const { return ItemPtr(key).get(); }

CellPtr Cells::ItemPtr(const QString& key) const
{
    const auto it = m_keys.constFind(keyOf(key));
    return it == m_keys.constEnd() ? nullptr : m_items[size_t(it.value())];
}

bool Cells::Contains(const QString& key) const { return m_keys.contains(keyOf(key)); }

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
    m_keys.reserve(n);
}
