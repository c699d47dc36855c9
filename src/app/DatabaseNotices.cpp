// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/DatabaseNotices.h"

#include "platform/Prompts.h"

#include <QCoreApplication>
#include <QDir>

namespace {
// Translated under the name these texts have always had.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(DatabaseFile)
};
}

namespace DatabaseNotices {

void tellSetup(const DatabaseFile::Status& status)
{
    // A first start copies in silence; the About box says where the data is.
    if (status.outcome != DatabaseFile::Outcome::Failed)
        return;
    MsgBox(Texts::tr("The word list database %1 is missing and the word lists that come "
                     "with Kelmora could not be copied there (%2).")
               .arg(QDir::toNativeSeparators(status.file), status.detail),
           Prompts::Buttons::Ok, Prompts::Icon::Warning, Texts::tr("Kelmora"));
}

void warnIfReadOnly()
{
    if (DatabaseFile::OpensReadOnly())
        MsgBox(Texts::tr("The word list database %1 is read-only. You can play, but fastest "
                         "times, saved games and changes to the word lists cannot be kept.")
                   .arg(QDir::toNativeSeparators(DatabaseFile::PlayerFile())),
               Prompts::Buttons::Ok, Prompts::Icon::Warning, Texts::tr("Kelmora"));
}

} // namespace DatabaseNotices
