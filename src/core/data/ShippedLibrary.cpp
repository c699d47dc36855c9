// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/ShippedLibrary.h"

#include "data/DatabaseFile.h"
#include "platform/Folders.h"

#include <QFileInfo>

namespace {
// Only the language is compared, so de_AT and de_CH take the German file just as de_DE does. The
// German path is returned only after a check on disk; the English one is returned unchecked, so a
// missing English file shows up when the caller opens it.
QString fileForLocale(const QLocale& locale, const QString& germanName, const QString& englishName)
{
    if (locale.language() == QLocale::German) {
        const QString german = ProgramFolder::file(germanName);
        // A copy of the program without the German file still starts, in English.
        if (QFileInfo(german).isFile())
            return german;
    }
    return ProgramFolder::file(englishName);
}
}

QString ShippedLibraryFile(const QLocale& locale)
{
    return fileForLocale(locale, germanShippedName(), DatabaseFile::shippedName());
}

QString TipsFile(const QLocale& locale)
{
    return fileForLocale(locale, germanTipsName(), QStringLiteral("TIPOFDAY.TXT"));
}
