// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ErrorLog.h"

#include "platform/DatabaseLocation.h"
#include "platform/Folders.h"
#include "platform/TextFile.h"

#include <cstdio>

QString ErrorLogLine(qint32 number, const QString& description, const QString& source,
                     const QString& procedure)
{
    QString line = QString::number(number) + u',' + description + u',' + source + u',' + procedure;
    const QString password = DatabasePassword();
    if (!password.isEmpty())
        line.replace(password, QStringLiteral("******"));
    return line;
}

void LogError(qint32 number, const QString& description, const QString& source,
              const QString& procedure) noexcept
{
    try {
        const QString line = ErrorLogLine(number, description, source, procedure);
        if (!TextFile::appendLine(DataFolder::file(QStringLiteral("ErrLog.txt")), line)) {
            // The question that follows shows the cause only in its details; keep it here too.
            const QByteArray text =
                QStringLiteral("ErrLog.txt cannot be written: %1\n").arg(line).toLocal8Bit();
            std::fputs(text.constData(), stderr);
        }
    } catch (...) {
        // The question that follows still reaches the user.
    }
}
