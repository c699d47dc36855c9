#include "widgets/DialogPrompts.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>

Prompts::Answer DialogPrompts::message(const QString& text, Buttons buttons, Icon icon,
                                       const QString& title)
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
    case Icon::None: box.setIcon(QMessageBox::NoIcon); break;
    case Icon::Information: box.setIcon(QMessageBox::Information); break;
    case Icon::Warning: box.setIcon(QMessageBox::Warning); break;
    case Icon::Critical: box.setIcon(QMessageBox::Critical); break;
    case Icon::Question: box.setIcon(QMessageBox::Question); break;
    }
    switch (buttons) {
    case Buttons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
    case Buttons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case Buttons::OkCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    }
    const int r = box.exec();
    switch (r) {
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    case QMessageBox::Cancel: return Answer::Cancel;
    default: break;
    }
    // Closing a Yes/No box by its frame counts as the safe answer.
    if (buttons == Buttons::YesNo && r != QMessageBox::Yes)
        return Answer::No;
    return buttons == Buttons::OkCancel && r != QMessageBox::Ok ? Answer::Cancel : Answer::Ok;
}

std::optional<QString> DialogPrompts::input(const QString& prompt, const QString& title,
                                            const QString& defaultText)
{
    bool ok = false;
    const QString text = QInputDialog::getText(QApplication::activeWindow(), title, prompt,
                                               QLineEdit::Normal, defaultText, &ok);
    if (!ok)
        return std::nullopt;
    return text;
}
