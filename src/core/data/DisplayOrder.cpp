// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/DisplayOrder.h"

#include <QCollator>
#include <QCollatorSortKey>

#include <algorithm>
#include <numeric>

namespace DisplayOrder {

QList<int> of(const QStringList& texts, const QLocale& locale)
{
    QCollator collator(locale);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // One key per text: a long word list is compared without collating each pair again.
    std::vector<QCollatorSortKey> keys;
    keys.reserve(size_t(texts.size()));
    for (const QString& t : texts)
        keys.push_back(collator.sortKey(t));
    QList<int> order(texts.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const int c = keys[size_t(a)].compare(keys[size_t(b)]);
        // Texts the collator counts as equal (case apart) still come in one fixed order.
        return c != 0 ? c < 0 : texts.at(a) < texts.at(b);
    });
    return order;
}

} // namespace DisplayOrder
