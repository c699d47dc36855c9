// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <array>
#include <memory>
#include <vector>

/// A node of SortedList.
struct StringCell {
    QString StringValue;
    QString TagValue;
    std::unique_ptr<StringCell> NextCell;
};

/// A singly linked list of text pairs kept in plain text order of their
/// values ("10" before "9"); used to gather a selection's letters.
class SortedList {
public:
    SortedList();
    ~SortedList();
    SortedList(const SortedList&) = delete;
    SortedList& operator=(const SortedList&) = delete;

    /// Inserts (text of new_value, strTag) before the first node whose value
    /// is not less; equal values go before existing ones.
    void Add(qint32 new_value, const QString& strTag);
    /// Items 0 to n - 1 in list order, field 1 the value and field 2 the tag;
    /// item n is left empty, field 0 always empty.
    std::vector<std::array<QString, 3>> GetListArray() const;

private:
    std::unique_ptr<StringCell> m_head;
};
