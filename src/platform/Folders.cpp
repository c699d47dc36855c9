#include "platform/Folders.h"

#include <QCoreApplication>
#include <QDir>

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
    return QCoreApplication::applicationDirPath();
}
void set(const QString& folder) { programOverride() = folder; }
QString file(const QString& name) { return QDir(path()).filePath(name); }
}

namespace DataFolder {
QString path()
{
    if (!dataOverride().isEmpty())
        return dataOverride();
    return ProgramFolder::path();
}
void set(const QString& folder) { dataOverride() = folder; }
QString file(const QString& name) { return QDir(path()).filePath(name); }
}
