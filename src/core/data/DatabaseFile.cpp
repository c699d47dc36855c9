// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/DatabaseFile.h"

#include "data/ShippedLibrary.h"
#include "platform/AppError.h"
#include "platform/Connection.h"
#include "platform/DatabaseLocation.h"
#include "platform/Folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
// Texts the player reads, translated under this file's name.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(DatabaseFile)
};
}

namespace DatabaseFile {

namespace {
/// Copies the shipped file into a staging folder beside the target, keys it
/// with the configured password, and moves it into place. Throws AppError.
void placeCopy(const QString& shipped, const QString& target)
{
    const QString stage = target + QStringLiteral(".setup");
    QDir(stage).removeRecursively();
    if (!QDir().mkpath(stage))
        throw AppError(AppError::FileAccess, Texts::tr("the folder cannot be written"));
    // The word lists hold the player's names and times: no one else reads them,
    // not even while they are being set up. The engine gives its journals the
    // file's own mode.
    const QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner;
    QFile::setPermissions(stage, ownerOnly | QFile::ExeOwner);
    const QString staged = QDir(stage).filePath(QStringLiteral("WordLists.sdb"));
    struct Cleanup {
        QString folder;
        ~Cleanup() { QDir(folder).removeRecursively(); }
    } cleanup{stage};

    QFile source(shipped);
    if (!source.copy(staged))
        throw AppError(AppError::FileAccess, source.errorString());
    QFile::setPermissions(staged, ownerOnly);

    const QString shippedPassword = QStringLiteral(KELMORA_DEFAULT_DB_PASSWORD);
    const QString configured = DatabasePassword();
    if (configured != shippedPassword) {
        // The player's configured password replaces the one the library was built with.
        Connection cn;
        cn.Open(BuildConnectionString(stage, shippedPassword));
        cn.Rekey(configured);
        cn.Close();
        Connection::releaseIdleHandles();
    }
    if (!QFile::rename(staged, target))
        throw AppError(AppError::FileAccess, Texts::tr("the file could not be moved into place"));
}
}

QString PlayerFile() { return DataFolder::file(QStringLiteral("WordLists.sdb")); }

Status EnsureDatabase()
{
    const QString target = PlayerFile();
    // A file in any state, even a broken one, is the player's: never replace it.
    if (QFileInfo::exists(target) || QFileInfo(target).isSymLink())
        return {Outcome::Present, target, {}};
    const QString shipped = ShippedLibraryFile(QLocale()); // German players start in German
    if (!QFileInfo(shipped).isFile())
        return {Outcome::NoShippedCopy, target, {}};

    try {
        placeCopy(shipped, target);
    } catch (...) {
        return {Outcome::Failed, target, AppError::fromCurrentException().description()};
    }
    return {Outcome::Copied, target, {}};
}

bool OpensReadOnly()
{
    try {
        // The probe needs no key, so the usual start waits for no key derivation.
        if (!Connection::opensReadOnly(CurrentConnectionString()))
            return false;
        Connection cn;
        cn.Open(CurrentConnectionString());
        return cn.IsReadOnly();
    } catch (...) {
        return false;
    }
}

} // namespace DatabaseFile
