// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/ShippedLibrary.h"

#include "data/DatabaseFile.h"
#include "platform/Folders.h"

#include <QFileInfo>

QString ShippedLibraryFile(const QLocale& locale)
{
    if (locale.language() == QLocale::German) {
        const QString german = ProgramFolder::file(germanShippedName());
        // A copy of the program without the German file still starts, in English.
        if (QFileInfo(german).isFile())
            return german;
    }
    return ProgramFolder::file(DatabaseFile::shippedName());
}
