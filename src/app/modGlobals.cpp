#include "app/modGlobals.h"

#include "platform/Folders.h"
#include "platform/TextFile.h"

#include <QFile>

#include <cstdio>

QString gConnectionString;
qint32 gDefaultX = 20;
qint32 gDefaultY = 20;
qint32 gWordMode = 0;

QString SplitFirst(QString& text, const QString& separator)
{
    const qsizetype p = separator.isEmpty() ? -1 : text.indexOf(separator, 0, Qt::CaseSensitive);
    if (p < 0) {
        QString all = text;
        text.clear();
        return all;
    }
    QString first = text.left(p);
    text = text.mid(p + 1);
    return first;
}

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

QString DatabasePassword()
{
    const QByteArray env = qgetenv("KELMORA_DB_PASSWORD");
    if (!env.isEmpty())
        return QString::fromUtf8(env);
    QFile keyFile(ProgramFolder::file(QStringLiteral("WordLists.key")));
    if (keyFile.open(QIODevice::ReadOnly)) {
        const QString line = QString::fromUtf8(keyFile.readLine()).trimmed();
        if (!line.isEmpty())
            return line;
    }
    return QStringLiteral(KELMORA_DEFAULT_DB_PASSWORD);
}

QString BuildConnectionString(const QString& folder, const QString& password)
{
    return QStringLiteral("Provider=Microsoft.Jet.OLEDB.3.51;Data Source=") + folder +
           QStringLiteral("\\WordLists.sdb;JET OLEDB:Database Password=") + password;
}
