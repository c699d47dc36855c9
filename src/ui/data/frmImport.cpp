// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/frmImport.h"

#include "data/WordLibrary.h"
#include "data/WordListFile.h"
#include "data/frmWords.h"
#include "platform/AppError.h"
#include "platform/ErrorHandler.h"
#include "platform/FileDialogs.h"
#include "platform/Folders.h"
#include "platform/Prompts.h"
#include "platform/TextFile.h"
#include "platform/Twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>

namespace {
void warn(const QString& text)
{
    MsgBox(text, Prompts::Buttons::Ok, Prompts::Icon::Warning, frmImport::tr("Kelmora"));
}

/// A line longer than this is no word list line: it is skipped as it is read.
constexpr qint64 kMaxLineBytes = 64 * 1024;

/// The lines of a parsed file that can be imported, and what the closing message counts.
struct ImportRows {
    QList<WordListEntry> words;
    // Not counted by importRows, which never sees these lines; cmdImport_Click fills it in from
    // the reader's count.
    int tooLong = 0; // longer than kMaxLineBytes, left out while reading
    int skipped = 0; // blank, or a word too long for the table
    int unreadable = 0; // a control character in the word or definition
    // Unlike the three counts above, these lines are also in words.
    int unsplit = 0; // no separator: imported as a word without a definition
};

// Puts each entry in exactly one place: skipped, unreadable or words. The tests run in that order,
// so an overlong word that also holds a control character counts as skipped only.
ImportRows importRows(const WordListFile& file)
{
    ImportRows rows;
    for (const WordListEntry& w : file.words) {
        // Trimming serves only the blank test. The length is taken with surrounding spaces, so 50
        // characters pass and 51 do not.
        if (w.word.trimmed().isEmpty() || w.word.size() > 50) {
            ++rows.skipped;
        } else if (WordListFile::holdsControlCharacter(w.word)
                   || WordListFile::holdsControlCharacter(w.definition)) {
            // NUL and its kin would be stored as entries no one can see or pick.
            ++rows.unreadable;
        } else {
            // The entry is kept even without a separator; it only adds to the count for the
            // closing message.
            rows.words.append(w);
            // Told at the end: a wrong separator would otherwise turn every line into one long word.
            if (!w.separated)
                ++rows.unsplit;
        }
    }
    return rows;
}

/// The closing message's lines that tell what was left out.
QString leftOutLines(const ImportRows& rows, const QString& sep)
{
    // Each part begins with its own line break and zero counts add nothing, so the result can be
    // appended to any message and is empty when nothing was left out.
    QString text;
    if (rows.tooLong > 0)
        text += (rows.tooLong == 1 ? frmImport::tr("\n%1 line was skipped (longer than 64 KB).")
                                   : frmImport::tr("\n%1 lines were skipped (longer than 64 KB)."))
                    .arg(rows.tooLong);
    if (rows.skipped > 0)
        text += (rows.skipped == 1
                     ? frmImport::tr("\n%1 line was skipped (blank, or a word longer than 50 characters).")
                     : frmImport::tr("\n%1 lines were skipped (blank, or a word longer than 50 characters)."))
                    .arg(rows.skipped);
    if (rows.unreadable > 0)
        text += (rows.unreadable == 1
                     ? frmImport::tr("\n%1 line was skipped (it held a control character, such as NUL).")
                     : frmImport::tr("\n%1 lines were skipped (they held control characters, such as NUL)."))
                    .arg(rows.unreadable);
    // arg fills the lowest-numbered marker first, so the count must come before the separator.
    // With the separator last, a percent sign typed in it is not taken for a marker.
    if (rows.unsplit > 0)
        text +=
            (rows.unsplit == 1
                 ? frmImport::tr("\n%1 line held no \"%2\"; it was imported as a word without a definition.")
                 : frmImport::tr(
                     "\n%1 lines held no \"%2\"; each was imported as a word without a definition."))
                .arg(rows.unsplit)
                .arg(sep);
    return text;
}

QString importSummary(int imported, const ImportRows& rows, const QString& sep)
{
    const QString text = imported == 1 ? frmImport::tr("Word List Imported.\n\n%1 word imported.")
                                       : frmImport::tr("Word List Imported.\n\n%1 words imported.");
    // The lines are appended after arg has run, so a separator quoted in them cannot be mistaken
    // for the count's marker.
    return text.arg(imported) + leftOutLines(rows, sep);
}
} // namespace

frmImport::frmImport(frmWords& editor, QWidget* parent)
    : QDialog(parent)
    , m_editor(editor)
{
    setWindowTitle(tr("Import Word List"));
    // CustomizeWindowHint turns off the default title bar buttons, which leaves the title and the
    // close button named here.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    // Qt's default tab order follows the order in which the widgets are created, so moving these
    // lines changes how the Tab key walks the dialog.
    txtFileName = new QLineEdit(this);
    cmdBrowse = new QPushButton(tr("&Browse..."), this);
    cmdRefresh = new QPushButton(tr("&Refresh List"), this);
    txtContents = new QPlainTextEdit(this);
    txtContents->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Tab leaves the preview instead of being typed into it.
    txtContents->setTabChangesFocus(true);
    chkFirstRow = new QCheckBox(tr("First Row Contains Category &Name"), this);
    txtCategoryName = new QLineEdit(this);
    cboSeperator = new QComboBox(this);
    cboSeperator->setEditable(true);
    // The leading blanks are for display only; cmdImport_Click trims them, so "   ;" becomes ";".
    // The box is editable, so another separator can be typed.
    cboSeperator->addItems(
        {QStringLiteral("   ;"), QStringLiteral("   ,"), QStringLiteral("   /"), QStringLiteral("   \\")});
    QFont bold = cboSeperator->font();
    bold.setBold(true);
    bold.setPointSizeF(9.75);
    cboSeperator->setFont(bold);
    cmdImport = new QPushButton(tr("&Import"), this);
    cmdImport->setDefault(true);
    cmdClose = new QPushButton(tr("Close"), this);

    auto label = [this](const QString& text, QWidget* buddy) {
        auto* l = new QLabel(text, this);
        // The buddy gets the focus when the label's shortcut letter is pressed.
        l->setBuddy(buddy);
        return l;
    };
    auto* g = new QGridLayout(this);
    g->addWidget(label(tr("&File Name:"), txtFileName), 0, 0, 1, 2);
    g->addWidget(txtFileName, 1, 0);
    g->addWidget(cmdBrowse, 1, 1);
    g->addWidget(label(tr("&Preview of file:"), txtContents), 2, 0);
    g->addWidget(cmdRefresh, 2, 1);
    g->addWidget(txtContents, 3, 0, 1, 2);
    g->addWidget(chkFirstRow, 4, 0, 1, 2);
    g->addWidget(label(tr("&Category Name:"), txtCategoryName), 5, 0, 1, 2);
    g->addWidget(txtCategoryName, 6, 0, 1, 2);
    g->addWidget(label(tr("&Definition Seperator:"), cboSeperator), 7, 0, 1, 2);
    // The label names the box; the typing field inside it takes the focus and needs the name too.
    cboSeperator->setAccessibleName(tr("Definition Seperator"));
    cboSeperator->lineEdit()->setAccessibleName(tr("Definition Seperator"));
    g->addWidget(cboSeperator, 8, 0);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdImport);
    buttons->addWidget(cmdClose);
    g->addLayout(buttons, 9, 0, 1, 2);
    // At 15 twips to a pixel (96 dpi) this is 357 by 480 pixels.
    setFixedSize(TwipsToPixels(5355), TwipsToPixels(7200));

    connect(cmdBrowse, &QPushButton::clicked, this, [this] { cmdBrowse_Click(); });
    connect(cmdRefresh, &QPushButton::clicked, this, [this] { cmdRefresh_Click(); });
    // clicked, unlike toggled, is not sent by setChecked, so ticking the box from code does not
    // replace the category name.
    connect(chkFirstRow, &QCheckBox::clicked, this, [this] { chkFirstRow_Click(); });
    connect(cmdImport, &QPushButton::clicked, this, [this] { cmdImport_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);
}

// Returns an empty text when the path can be used, else the reason. The methods here test only
// whether it is empty and show their own translated warnings. Reading can still fail afterwards,
// so it has its own error handling.
QString frmImport::checkFile(const QString& path)
{
    if (path.trimmed().isEmpty())
        return QStringLiteral("No file name was given.");
    const QFileInfo info(path);
    if (!info.exists())
        return QStringLiteral("The file %1 does not exist.").arg(path);
    if (!info.isFile())
        return QStringLiteral("%1 is not a regular file.").arg(path);
    if (!info.isReadable())
        return QStringLiteral("The file %1 cannot be read.").arg(path);
    return {};
}

bool frmImport::fillPreview(const QString& path, QString* error)
{
    try {
        // No counter is passed, so overlong lines are absent from the preview without notice; the
        // import counts them when it reads the file itself.
        const QStringList lines = TextFile::readLines(path, kMaxLineBytes, nullptr);
        QString text;
        for (const QString& line : lines)
            text += line + QStringLiteral("\r\n");
        // Reached only once the whole file was read, so a failed read leaves the box as it was.
        txtContents->setPlainText(text);
        return true;
    } catch (const AppError& e) {
        // Callers that want no message pass null.
        if (error)
            *error = e.description();
        return false;
    }
}

void frmImport::cmdBrowse_Click()
{
    // Where the export puts its files by default.
    const auto path = FileDialogs::instance().openFile(tr("Select word list"), tr("Text Documents (*.txt)"),
                                                       DocumentFolder::path());
    // Cancelling keeps the current file name and preview.
    if (!path)
        return;
    txtFileName->setText(*path);
    // Cleared first, so that a file that fails the check or the read does not sit beside another
    // file's lines. Failure is silent here, but the empty preview makes cmdImport_Click refuse.
    txtContents->clear();
    if (checkFile(*path).isEmpty())
        fillPreview(*path, nullptr);
}

void frmImport::cmdRefresh_Click()
{
    const QString path = txtFileName->text();
    if (!checkFile(path).isEmpty()) {
        warn(tr("Please specify a correct file name!"));
        return;
    }
    QString error;
    if (!fillPreview(path, &error))
        warn(tr("The file could not be read.\n%1").arg(error));
}

void frmImport::chkFirstRow_Click()
{
    // Unticking the box leaves the category name as it is.
    if (!chkFirstRow->isChecked())
        return;
    const QString preview = txtContents->toPlainText();
    // No first row to take: a name typed already stays.
    if (preview.isEmpty())
        return;
    // The row is copied unsplit: a preview of "Animals;Beasts" followed by "Cat" puts
    // "Animals;Beasts" in the name box, and cmdImport_Click splits it later. With a single line
    // there is no break, and the whole preview is taken.
    const qsizetype end = preview.indexOf(u'\n');
    QString first = end < 0 ? preview : preview.left(end);
    if (first.endsWith(u'\r'))
        first.chop(1);
    txtCategoryName->setText(first);
}

// Returns the number of words imported, or -1 when the import was refused, cancelled or failed. It
// is never 0, as a file without usable words is turned away before the database is touched.
int frmImport::cmdImport_Click()
{
    const QString path = txtFileName->text();
    if (!checkFile(path).isEmpty()) {
        warn(tr("Please specify a correct filename!"));
        txtFileName->setFocus();
        return -1;
    }
    // This tests the preview, while the words come from the file read below. A path typed by hand
    // therefore needs a refresh first, and changes typed into the preview are not imported.
    if (txtContents->toPlainText().trimmed().isEmpty()) {
        warn(tr("The file does not contain contents!"));
        return -1;
    }
    if (txtCategoryName->text().trimmed().isEmpty()) {
        warn(tr("Please specify a category name!"));
        txtCategoryName->setFocus();
        return -1;
    }
    // Blanks are trimmed off, so a space or tab cannot serve as the separator.
    const QString sep = cboSeperator->currentText().trimmed();
    if (sep.isEmpty()) {
        warn(tr("Please specify a seperator!"));
        cboSeperator->setFocus();
        return -1;
    }

    // Read and check the whole file before anything is written.
    QString name;
    QString description;
    // The name box may hold a description after the separator, as a file's category row does: with
    // ";", "Animals;Beasts" gives the name "Animals" and the description "Beasts". The name needs
    // its own check afterwards, because ";Beasts" is not blank but has no name.
    WordListFile::splitLine(txtCategoryName->text().trimmed(), sep, name, description);
    name = name.trimmed();
    switch (WordLibrary::checkCategoryName(name)) {
    case WordLibrary::NameFault::Empty:
        warn(tr("Please specify a category name!"));
        txtCategoryName->setFocus();
        return -1;
    case WordLibrary::NameFault::TooLong:
        warn(
            tr("Please specify a category name of at most %1 characters!").arg(WordLibrary::MaxCategoryName));
        txtCategoryName->setFocus();
        return -1;
    case WordLibrary::NameFault::None:
        break;
    }

    QStringList lines;
    qsizetype tooLong = 0;
    try {
        lines = TextFile::readLines(path, kMaxLineBytes, &tooLong);
    } catch (const AppError& e) {
        warn(tr("The file could not be read, so nothing was imported.\n%1").arg(e.description()));
        return -1;
    }
    // The category name was already taken from the text box; the check box only tells parse how to
    // treat the first row.
    ImportRows rows = importRows(WordListFile::parse(lines, sep, chkFirstRow->isChecked()));
    rows.tooLong = int(tooLong);
    const QList<WordListEntry>& words = rows.words;
    if (words.isEmpty()) {
        // A category without words only clutters the menu.
        MsgBox(tr("The file holds no word that can be imported, so no category was added.")
                   + leftOutLines(rows, sep),
               Prompts::Buttons::Ok, Prompts::Icon::Information, tr("Kelmora"));
        return -1;
    }

    Connection& cn = m_editor.connection();
    // Stays at -1 until the commit has succeeded, so every early return or exception below counts
    // as nothing imported.
    int imported = -1;
    bool cancelled = false;
    const bool ok = trap(QStringLiteral("frmImport.cmdImport_Click()"), [&] {
        // Opened before the category is added, so that cancelling or failing halfway removes the
        // new category along with its words.
        Transaction tx(cn);
        const qint32 category = m_editor.AddCategory(name, description, false);
        if (category == 0)
            return; // declined or failed: the transaction rolls back
        QProgressDialog progress(tr("Importing words..."), tr("Cancel"), 0, int(words.size()), this);
        progress.setWindowTitle(tr("Import Word List"));
        progress.setWindowModality(Qt::WindowModal);
        // The dialog appears only if the import is expected to outlast this delay.
        progress.setMinimumDuration(progressDelayMs);
        for (int i = 0; i < words.size(); ++i) {
            // Updating for every word would slow the import. With 130 words the dialog is updated
            // and checked at 0, 64 and 128.
            if (i % 64 == 0) {
                // For a modal progress dialog setValue also processes pending events, which is how
                // a click on Cancel gets through, so it must come before wasCanceled.
                progress.setValue(i);
                if (progress.wasCanceled()) {
                    cancelled = true;
                    return;
                }
            }
            WordLibrary::FindOrAddWord(cn, category, words[i].word, words[i].definition);
        }
        // Reaching the maximum resets the dialog. Cancel is not asked about again, so a click
        // after the last check no longer stops the commit.
        progress.setValue(int(words.size()));
        tx.commit();
        // Counts the entries handed to FindOrAddWord, whether each was found or added.
        imported = int(words.size());
    });
    if (!ok || cancelled)
        MsgBox(cancelled ? tr("The import was cancelled; nothing was imported.")
                         : tr("The word list was not imported; nothing was written."),
               Prompts::Buttons::Ok, Prompts::Icon::Information, tr("Kelmora"));
    // A declined category also ends here, since imported was never set.
    if (imported < 0)
        return -1;
    MsgBox(importSummary(imported, rows, sep), Prompts::Buttons::Ok, Prompts::Icon::Information,
           tr("Kelmora"));
    return imported;
}
