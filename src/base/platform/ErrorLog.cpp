#include "platform/ErrorLog.h"

#include "platform/DatabaseLocation.h"
#include "platform/Folders.h"
#include "platform/TextFile.h"

#include <cstdio>

void LogError(qint32 number, const QString& description, const QString& source,
              const QString& procedure) noexcept
{
    try {
        QString line = QString::number(number) + u',' + description + u',' + source + u',' + procedure;
        const QString password = DatabasePassword();
        if (!password.isEmpty())
            line.replace(password, QStringLiteral("******"));
        if (!TextFile::appendLine(DataFolder::file(QStringLiteral("ErrLog.txt")), line)) {
            // Without the log the cause would be lost: the question that follows names none.
            const QByteArray text = QStringLiteral("ErrLog.txt cannot be written: %1\n").arg(line).toLocal8Bit();
            std::fputs(text.constData(), stderr);
        }
    } catch (...) {
        // The question that follows still reaches the user.
    }
}
