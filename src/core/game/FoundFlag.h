// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

/// A word's found flag as a saved game stores it: anything but blank or
/// "False" (in any case) counts as found.
inline bool FoundFlagIsSet(const QString& flag)
{
    const QString t = flag.trimmed();
    return !t.isEmpty() && t.compare(QStringLiteral("false"), Qt::CaseInsensitive) != 0;
}
