// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/DatabaseLocation.h"

#include "platform/Folders.h"

#include <QFile>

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

QString DerivedKeyFile() { return ProgramFolder::file(QStringLiteral("WordLists.keycache")); }

QString BuildConnectionString(const QString& folder, const QString& password)
{
    return QStringLiteral("Provider=Microsoft.Jet.OLEDB.3.51;Data Source=") + folder
        + QStringLiteral("\\WordLists.sdb;JET OLEDB:Database Password=") + password;
}

QString& CurrentConnectionString()
{
    static QString connection;
    return connection;
}
