// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Snapshots written as rows of text, for the grid view's and the grid model's tests.

#include "puzzle/CGridData.h"

#include <QStringList>
#include <memory>

/// A snapshot from rows of text, one character a cell ('.' for an empty caption);
/// numbered from 0 like the generator's.
inline GridDataPtr snapshotOf(const QStringList& rows)
{
    auto data = std::make_shared<CGridData>();
    qint32 n = 0;
    for (const QString& row : rows)
        for (QChar ch : row)
            data->Cells().Add(n++, QString(), ch == u'.' ? QString() : QString(ch));
    return data;
}

/// A grid whose cells all hold different characters (up to 62 cells).
inline QStringList distinctRows(int columns, int rows)
{
    static const QString chars =
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789");
    QStringList out;
    for (int r = 0; r < rows; ++r)
        out << chars.mid(r * columns, columns);
    return out;
}
