#include "platform/Folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {
QString& programOverride()
{
    static QString s;
    return s;
}
QString& dataOverride()
{
    static QString s;
    return s;
}
}

namespace ProgramFolder {
QString path()
{
    if (!programOverride().isEmpty())
        return programOverride();
    // Run from the build folder the shipped files lie beside the program; an
    // installed copy finds them in ../share/kelmora.
    const QString exeDir = QCoreApplication::applicationDirPath();
    const QString shared = QDir(exeDir).filePath(QStringLiteral("../share/kelmora"));
    if (!QFileInfo::exists(QDir(exeDir).filePath(QStringLiteral("TIPOFDAY.TXT"))) &&
        QFileInfo(shared).isDir())
        return QDir::cleanPath(shared);
    return exeDir;
}
void set(const QString& folder) { programOverride() = folder; }
QString file(const QString& name) { return QDir(path()).filePath(name); }
}

namespace DataFolder {
QString path()
{
    if (!dataOverride().isEmpty())
        return dataOverride();
    // A writable program folder keeps the data beside the program; an
    // installed copy keeps it in the player's own data folder.
    const QString program = ProgramFolder::path();
    if (QFileInfo(program).isWritable())
        return program;
    const QString perUser = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(perUser);
    return perUser;
}
void set(const QString& folder) { dataOverride() = folder; }
QString file(const QString& name) { return QDir(path()).filePath(name); }
}
