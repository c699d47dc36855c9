// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Prompts.h"

#include <QFont>

/// The real prompts: QMessageBox and QInputDialog over the active window.
class DialogPrompts : public Prompts {
public:
    Answer message(const QString& text, Buttons buttons, Icon icon, const QString& title) override;
    Answer messageWithDetails(const QString& text, Buttons buttons, Icon icon, const QString& title,
                              const QString& details) override;
    /// The least width of a message box whose title the window manager shows whole.
    static int minimumWidthFor(const QString& title, const QFont& font);

    std::optional<QString> input(const QString& prompt, const QString& title,
                                 const QString& defaultText) override;
};
