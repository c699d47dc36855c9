// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <memory>
#include <optional>

/// Message boxes and the input box. The real one shows Qt dialogs; tests
/// install a scripted double that records what was asked and plays back answers.
class Prompts {
public:
    enum class Buttons { Ok, YesNo, OkCancel, YesNoCancel };
    enum class Icon { None, Information, Warning, Critical, Question };
    enum class Answer { Ok, Cancel, Yes, No };

    virtual ~Prompts() = default;

    virtual Answer message(const QString& text, Buttons buttons, Icon icon, const QString& title) = 0;
    /// A message with detailed text the player can unfold; without an override of
    /// its own a prompt shows only the text.
    virtual Answer messageWithDetails(const QString& text, Buttons buttons, Icon icon, const QString& title,
                                      const QString& details)
    {
        (void)details;
        return message(text, buttons, icon, title);
    }
    /// The input box: the typed text, or nothing when cancelled.
    virtual std::optional<QString> input(const QString& prompt, const QString& title,
                                         const QString& defaultText) = 0;

    /// The installed instance (one that writes to stderr until the program installs its dialogs).
    static Prompts& instance();
    static void install(std::unique_ptr<Prompts> prompts);
};

/// Shorthand for Prompts::instance().message(...).
Prompts::Answer MsgBox(const QString& text, Prompts::Buttons buttons, Prompts::Icon icon,
                       const QString& title);
