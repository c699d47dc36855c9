// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Prompts.h"

#include <cstdio>

namespace {
// Until the program installs its dialogs (and in tools without a display) a
// question goes to stderr and gets its first button, so nothing is asked unseen.
class ConsolePrompts : public Prompts {
public:
    Answer message(const QString& text, Buttons buttons, Icon, const QString& title) override
    {
        std::fprintf(stderr, "%s: %s\n", qPrintable(title), qPrintable(text));
        return buttons == Buttons::YesNo || buttons == Buttons::YesNoCancel ? Answer::Yes : Answer::Ok;
    }
    Answer messageWithDetails(const QString& text, Buttons buttons, Icon icon, const QString& title,
                              const QString& details) override
    {
        if (!details.isEmpty())
            std::fprintf(stderr, "%s: %s\n", qPrintable(title), qPrintable(details));
        return message(text, buttons, icon, title);
    }
    std::optional<QString> input(const QString&, const QString&, const QString&) override
    {
        return std::nullopt;
    }
};

std::unique_ptr<Prompts>& slot()
{
    static std::unique_ptr<Prompts> p = std::make_unique<ConsolePrompts>();
    return p;
}
}

Prompts& Prompts::instance() { return *slot(); }

void Prompts::install(std::unique_ptr<Prompts> prompts) { slot() = std::move(prompts); }

Prompts::Answer MsgBox(const QString& text, Prompts::Buttons buttons, Prompts::Icon icon,
                       const QString& title)
{
    return Prompts::instance().message(text, buttons, icon, title);
}
