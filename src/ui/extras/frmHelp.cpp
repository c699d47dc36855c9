// SPDX-License-Identifier: GPL-3.0-or-later
#include "extras/frmHelp.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {
// Escaping happens before the text goes into the tag, so a quote, "<" or "&" in a translation
// shows as typed instead of becoming markup; the quotes around "Find Word..." become &quot;, for
// instance.
QString paragraph(const QString& text) { return QStringLiteral("<p>%1</p>").arg(text.toHtmlEscaped()); }

QString heading(const QString& text) { return QStringLiteral("<h3>%1</h3>").arg(text.toHtmlEscaped()); }

// Builds one two-column table, with the key in bold and its effect beside it. Rows keep the order
// of the list, and an empty list gives a table with no rows.
QString keyTable(const QList<std::pair<QString, QString>>& rows)
{
    QString html = QStringLiteral("<table cellspacing=\"0\" cellpadding=\"3\">");
    // Both places are filled by a single arg() call, so a "%2" inside a key's text would stay as
    // it is rather than take the description.
    for (const auto& [key, what] : rows)
        html += QStringLiteral("<tr><td><b>%1</b></td><td>%2</td></tr>")
                    .arg(key.toHtmlEscaped(), what.toHtmlEscaped());
    return html + QStringLiteral("</table>");
}
}

// Static, so the text can be had without opening a window. It calls tr() each time it runs, while
// the constructor runs it once: an open window keeps the language it was built in.
QString frmHelp::helpHtml()
{
    QString html = heading(tr("How to play"));
    html += paragraph(tr("Choose a category from the Categories menu. A new grid appears with its word "
                         "list on the left, and the clock starts."));
    html += paragraph(tr("Press the left mouse button on the first letter of a word and drag along the "
                         "row, column or diagonal to its last letter. Release: the selection stays."));
    html += paragraph(tr("Tick the word in the list. If your selection spells it, it is marked and "
                         "locked; otherwise the tick is refused."));
    // The "five" is part of the sentence, not read from the game; a change to the number of times
    // kept needs this text and its translations changed too.
    html += paragraph(tr("Find every word to stop the clock. The five fastest times per category, grid "
                         "size and word mode are kept with your name and a victory message."));
    // The 50 seconds are fixed text in the same way and have to be kept in step with the game by
    // hand.
    html += paragraph(tr("\"Find Word...\" and \"I Give up! Find all.\" show words in the grid and cost "
                         "50 seconds for each word shown."));

    html += heading(tr("Keys"));
    html += keyTable({
        {tr("F2"), tr("New game in the same category")},
        {tr("Ctrl+N"), tr("New game in the same category")},
        {tr("F5"), tr("Pause or resume")},
        {tr("P"), tr("Pause or resume")},
        {tr("Ctrl+O"), tr("Open a saved game")},
        {tr("Ctrl+S"), tr("Save the game")},
        {tr("Ctrl+Q"), tr("Exit")},
        {tr("F1"), tr("This help")},
        {tr("Ctrl++ or Ctrl+-"),
         tr("Bigger or smaller letters in the grid (also Ctrl with the mouse wheel)")},
        {tr("Ctrl+0"), tr("The grid's letters at their actual size")},
        {tr("Ctrl+,"), tr("Properties")},
        {tr("F11"), tr("Full screen")},
    });

    html += heading(tr("Playing with the keyboard"));
    html += keyTable({
        {tr("Tab"), tr("Move between the word list, the definition and the grid")},
        {tr("Arrow keys"), tr("Move the cursor in the grid")},
        {tr("Space or Enter"),
         tr("Start a selection at the cursor; again at the word's last letter to end it")},
        {tr("Escape"), tr("Drop the selection")},
        {tr("R"), tr("Read the cursor's row aloud (with a screen reader)")},
        {tr("C"), tr("Read the cursor's column aloud")},
        {tr("S"), tr("Read the selection's letters with its first and last cell")},
        {tr("L"), tr("Read the cursor's row and column, its letter and the words found there")},
        {tr("Space in the word list"), tr("Tick the current word")},
    });
    return html;
}

frmHelp::frmHelp(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Kelmora Help"));
    setAccessibleName(tr("Kelmora Help"));
    resize(560, 520);

    txtHelp = new QTextBrowser(this);
    txtHelp->setAccessibleName(tr("Help text"));
    // Left on, a click on a link would make the browser load its target in place of the help.
    txtHelp->setOpenLinks(false);
    txtHelp->setHtml(helpHtml());

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // The box creates and owns the button; cmdClose only points to it.
    cmdClose = buttons->button(QDialogButtonBox::Close);
    // Replaces the box's standard caption, so the word comes from this program's translations like
    // the rest of the window.
    cmdClose->setText(tr("Close"));
    cmdClose->setAccessibleName(tr("Close"));
    cmdClose->setDefault(true);
    // Close has the reject role, so the box emits rejected for it; Esc reaches the same reject().
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(txtHelp);
    layout->addWidget(buttons);
}
