// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Folders.h"

#include "InstallLayout.h"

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
QString& executableOverride()
{
    static QString s;
    return s;
}

QString executableFolder()
{
    return executableOverride().isEmpty() ? QCoreApplication::applicationDirPath() : executableOverride();
}

/// The installed share folder, or empty when the shipped files lie beside the program.
QString installedShareFolder()
{
    const QString exeDir = executableFolder();
    const QString shared = QDir::cleanPath(QDir(exeDir).filePath(QStringLiteral(KELMORA_SHARE_FROM_BIN)));
    if (!QFileInfo::exists(QDir(exeDir).filePath(QStringLiteral("TIPOFDAY.TXT")))
        && QFileInfo(shared).isDir())
        return shared;
    return {};
}
}

namespace ProgramFolder {
QString path()
{
    if (!programOverride().isEmpty())
        return programOverride();
    const QString shared = installedShareFolder();
    return shared.isEmpty() ? executableFolder() : shared;
}
void set(const QString& folder) { programOverride() = folder; }
QString file(const QString& name) { return QDir(path()).filePath(name); }
bool isInstalled() { return programOverride().isEmpty() && !installedShareFolder().isEmpty(); }
void setExecutableFolder(const QString& folder) { executableOverride() = folder; }
}

namespace DataFolder {
QString path()
{
    if (!dataOverride().isEmpty())
        return dataOverride();
    // An installed copy never writes into its prefix, even one the player owns.
    if (!ProgramFolder::isInstalled()) {
        const QString program = ProgramFolder::path();
        if (QFileInfo(program).isWritable())
            return program;
    }
    const QString perUser = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(perUser);
    return perUser;
}
void set(const QString& folder) { dataOverride() = folder; }
QString file(const QString& name) { return QDir(path()).filePath(name); }
}

namespace DocumentFolder {
QString path()
{
    // The data folder of an installed copy is a hidden one, no place to look for a list.
    if (!ProgramFolder::isInstalled())
        return DataFolder::path();
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
}
QString file(const QString& name) { return QDir(path()).filePath(name); }
}
