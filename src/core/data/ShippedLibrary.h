// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>

/// File name of the German shipped library, beside the English one.
inline QString germanShippedName() { return QStringLiteral("WordLists.shipped.de.sdb"); }

/// The shipped library a first start copies for this locale, as a path in the
/// program folder: the German one for German (any country) when it is there,
/// else the English one.
QString ShippedLibraryFile(const QLocale& locale);

/// File name of the German tips, beside the English TIPOFDAY.TXT.
inline QString germanTipsName() { return QStringLiteral("TIPOFDAY.de.TXT"); }

/// The tips of the day for this locale, by the library's rule: the German
/// file for German when it is there, else the English one.
QString TipsFile(const QLocale& locale);
