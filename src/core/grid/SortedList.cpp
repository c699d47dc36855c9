// SPDX-License-Identifier: GPL-3.0-or-later
#include "grid/SortedList.h"

// Keeps numbers as text in a linked list between two sentinel nodes. The empty head gives every
// insertion a predecessor, and the tail's character 255 sorts after digits and the minus sign, so
// Add stops before it. GetListArray leaves both sentinels out.
SortedList::SortedList()
    : m_head(std::make_unique<StringCell>())
{
    m_head->NextCell = std::make_unique<StringCell>();
    m_head->NextCell->StringValue = QString(QChar(255));
}

SortedList::~SortedList()
{
    // Unlink iteratively so a long list cannot exhaust the stack.
    auto next = std::move(m_head->NextCell);
    while (next)
        next = std::move(next->NextCell);
}

void SortedList::Add(qint32 new_value, const QString& strTag)
{
    const QString value = QString::number(new_value);
    StringCell* current = m_head.get();
    while (current->NextCell && current->NextCell->StringValue < value)
        current = current->NextCell.get();
    auto node = std::make_unique<StringCell>();
    node->StringValue = value;
    node->TagValue = strTag;
    node->NextCell = std::move(current->NextCell);
    current->NextCell = std::move(node);
}

std::vector<std::array<QString, 3>> SortedList::GetListArray() const
{
    std::vector<std::array<QString, 3>> out;
    // The tail is the node without a successor, which ends the loop. Adding 9 and then 10 gives
    // 10, 9 and the empty item.
    for (const StringCell* c = m_head->NextCell.get(); c && c->NextCell; c = c->NextCell.get())
        out.push_back({QString(), c->StringValue, c->TagValue});
    out.push_back({});
    return out;
}
