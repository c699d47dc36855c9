// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/WordListExport.h"

#include "platform/AppError.h"
#include "platform/ErrorHandler.h"
#include "platform/FileDialogs.h"
#include "platform/Folders.h"
#include "platform/Prompts.h"
#include "platform/TextFile.h"

#include <QCoreApplication>

namespace {
// Texts the player reads, translated under this file's name.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(WordListExport)
};
}

bool ExportWordList(const QString& categoryName, const QString& description,
                    const QList<WordListEntry>& words)
{
    const QString title = Texts::tr("Export Word List");
    if (categoryName.isEmpty()) {
        MsgBox(Texts::tr("Please select a category first!"), Prompts::Buttons::Ok, Prompts::Icon::Warning,
               title);
        return false;
    }
    if (words.isEmpty()) {
        MsgBox(Texts::tr("There are no words to export!"), Prompts::Buttons::Ok, Prompts::Icon::Warning,
               title);
        return false;
    }
    const bool written = trapLogOnly(QStringLiteral("frmWords.cmdExport_Click()"), [&] {
        const auto path = FileDialogs::instance().saveFile(
            Texts::tr("Export to file:"), Texts::tr("Text Documents (*.txt)"),
            DataFolder::file(categoryName + QStringLiteral(".txt")));
        if (!path)
            throw AppError(32755, QStringLiteral("Cancel was selected."), QStringLiteral("CommonDialog"));
        WordListFile file;
        file.categoryName = categoryName;
        file.categoryDescription = description;
        file.hasCategoryLine = true;
        for (const WordListEntry& w : words)
            file.words.append({w.word.trimmed(), w.definition.trimmed()});
        TextFile::writeLines(*path, file.toLines());
    });
    MsgBox(written ? Texts::tr("Word List Exported.") : Texts::tr("The word list was not exported."),
           Prompts::Buttons::Ok, Prompts::Icon::Information, Texts::tr("Kelmora"));
    return written;
}
