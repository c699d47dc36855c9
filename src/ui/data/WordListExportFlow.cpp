// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/WordListExportFlow.h"

#include "data/WordListExport.h"
#include "platform/AppError.h"
#include "platform/ErrorHandler.h"
#include "platform/FileDialogs.h"
#include "platform/Prompts.h"

#include <QCoreApplication>

namespace {
// Translated under the name these texts have always had.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(WordListExport)
};
}

bool ExportWordList(const QString& categoryName, const QString& description,
                    const QList<WordListEntry>& words)
{
    const QString title = Texts::tr("Export Word List");
    // A missing category or an empty list ends here with its own warning, before the file dialog
    // opens and outside trapLogOnly.
    switch (WordListExport::check(categoryName, words)) {
    case WordListExport::Outcome::NoCategory:
        MsgBox(Texts::tr("Please select a category first!"), Prompts::Buttons::Ok, Prompts::Icon::Warning,
               title);
        return false;
    case WordListExport::Outcome::NoWords:
        MsgBox(Texts::tr("There are no words to export!"), Prompts::Buttons::Ok, Prompts::Icon::Warning,
               title);
        return false;
    default:
        break;
    }
    // The lambda reports failure by throwing, so each step that can fail without an exception has
    // to be turned into one.
    const bool written = trapLogOnly(QStringLiteral("frmWords.cmdExport_Click()"), [&] {
        const auto path = FileDialogs::instance().saveFile(Texts::tr("Export to file:"),
                                                           Texts::tr("Text Documents (*.txt)"),
                                                           WordListExport::suggestedFile(categoryName));
        // A dismissed dialog becomes an error so that it takes the same way out as a failed write.
        if (!path)
            throw AppError(AppError::Cancelled, QStringLiteral("Cancel was selected."), QStringLiteral("CommonDialog"));
        const WordListExport::Result result = WordListExport::write(*path, categoryName, description, words);
        // write hands its failure back in the result; unless it is thrown here, the player would
        // be told that the list was exported.
        if (result.failure)
            throw *result.failure;
    });
    // Shown in either case, so a cancelled dialog also ends with a message.
    MsgBox(written ? Texts::tr("Word List Exported.") : Texts::tr("The word list was not exported."),
           Prompts::Buttons::Ok, Prompts::Icon::Information, Texts::tr("Kelmora"));
    return written;
}
