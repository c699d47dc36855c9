// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/DialogPrompts.h"

#include <QApplication>
#include <QGridLayout>
#include <QInputDialog>
#include <QMessageBox>
#include <QSpacerItem>

namespace {
/// A short text makes a narrow box, and the window manager then cuts its
/// title ("Sav… ora"): keep room for the title, the frame's icon and its buttons.
void keepTitleRoom(QMessageBox& box, const QString& title)
{
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid)
        return;
    // The layout owns the spacer.
    grid->addItem(new QSpacerItem(DialogPrompts::minimumWidthFor(title, box.font()), 0, QSizePolicy::Minimum,
                                  QSizePolicy::Fixed),
                  grid->rowCount(), 0, 1, grid->columnCount());
}
}

int DialogPrompts::minimumWidthFor(const QString& title, const QFont& font)
{
    QFont titleFont = font;
    titleFont.setBold(true); // window managers draw titles bold, often larger
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.2);
    const QFontMetrics text(font);
    // The title, then the frame's icon and its three buttons (about a line height each) and margins.
    return QFontMetrics(titleFont).horizontalAdvance(title) + 6 * text.height() + 48;
}

Prompts::Answer DialogPrompts::message(const QString& text, Buttons buttons, Icon icon, const QString& title)
{
    return messageWithDetails(text, buttons, icon, title, QString());
}

Prompts::Answer DialogPrompts::messageWithDetails(const QString& text, Buttons buttons, Icon icon,
                                                  const QString& title, const QString& details)
{
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(title);
    box.setText(text);
    box.setTextFormat(Qt::PlainText);
    if (!details.isEmpty())
        box.setDetailedText(details); // always shown as plain text
    switch (icon) {
    case Icon::None:
        box.setIcon(QMessageBox::NoIcon);
        break;
    case Icon::Information:
        box.setIcon(QMessageBox::Information);
        break;
    case Icon::Warning:
        box.setIcon(QMessageBox::Warning);
        break;
    case Icon::Critical:
        box.setIcon(QMessageBox::Critical);
        break;
    case Icon::Question:
        box.setIcon(QMessageBox::Question);
        break;
    }
    switch (buttons) {
    case Buttons::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case Buttons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    case Buttons::OkCancel:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        break;
    case Buttons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Yes);
        break;
    }
    keepTitleRoom(box, title); // last: setting the icon or text rebuilds the layout
    const int r = box.exec();
    switch (r) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    case QMessageBox::Cancel:
        return Answer::Cancel;
    default:
        break;
    }
    // Closing a Yes/No box by its frame counts as the safe answer.
    if (buttons == Buttons::YesNo && r != QMessageBox::Yes)
        return Answer::No;
    // With a Cancel button, closing the box changes nothing.
    if (buttons == Buttons::YesNoCancel)
        return Answer::Cancel;
    return buttons == Buttons::OkCancel && r != QMessageBox::Ok ? Answer::Cancel : Answer::Ok;
}

std::optional<QString> DialogPrompts::input(const QString& prompt, const QString& title,
                                            const QString& defaultText)
{
    bool ok = false;
    const QString text = QInputDialog::getText(QApplication::activeWindow(), title, prompt, QLineEdit::Normal,
                                               defaultText, &ok);
    if (!ok)
        return std::nullopt;
    return text;
}
