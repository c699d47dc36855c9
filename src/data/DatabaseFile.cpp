/*
 * Makes sure a word list database stands in the data folder, copying the shipped one there when it
 * is missing. A target that exists ends the call at once, and a missing shipped copy ends it
 * without a message. Otherwise the copy is made under a side name and renamed into place, and a
 * message box tells the player how it went.
 */
#include "data/DatabaseFile.h"

#include "platform/Folders.h"
#include "platform/Prompts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace DatabaseFile {

Outcome EnsureDatabase()
{
    // exists() follows links, so a link whose target is gone looks missing; the isSymLink test
    // counts it as present too.
    const QString target = DataFolder::file(QStringLiteral("WordLists.sdb"));
    // A file in any state, even a broken one, is the player's: never replace it.
    if (QFileInfo::exists(target) || QFileInfo(target).isSymLink())
        return Outcome::Present;
    const QString shipped = ProgramFolder::file(shippedName());
    if (!QFileInfo(shipped).isFile())
        return Outcome::NoShippedCopy;

    // Copy beside the target first, so a failed copy never leaves half a database.
    const QString part = target + QStringLiteral(".part");
    // QFile::copy does not overwrite, so a leftover from an interrupted run would make it fail.
    QFile::remove(part);
    QFile source(shipped);
    QString why;
    if (!source.copy(part)) {
        why = source.errorString();
    } else if (!QFile::rename(part, target)) {
        why = QStringLiteral("the file could not be renamed");
        QFile::remove(part);
    } else {
        // The copy takes over the permissions of the shipped file, which may be read-only; the
        // owner needs to write here.
        QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                          QFile::ReadOther);
        MsgBox(QStringLiteral("No word list database was found, so the word lists that come with "
                              "Kelmora were copied to %1.")
                   .arg(QDir::toNativeSeparators(target)),
               Prompts::Buttons::Ok, Prompts::Icon::Information, QStringLiteral("Kelmora"));
        return Outcome::Copied;
    }
    MsgBox(QStringLiteral("The word list database %1 is missing and the word lists that come with "
                          "Kelmora could not be copied there (%2).")
               .arg(QDir::toNativeSeparators(target), why),
           Prompts::Buttons::Ok, Prompts::Icon::Warning, QStringLiteral("Kelmora"));
    return Outcome::Failed;
}

} // namespace DatabaseFile
