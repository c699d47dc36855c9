/*
 * Routes every message box and input box through one replaceable Prompts object. MsgBox looks the
 * object up at each call, so a newly installed one takes effect at once. ScriptedPrompts logs each
 * question in a shared list, then answers from one of two separate queues, one for messages and
 * one for inputs.
 */
#include "platform/Prompts.h"

#include <QStringList>

namespace {
std::unique_ptr<Prompts>& slot()
{
    static std::unique_ptr<Prompts> p = std::make_unique<ScriptedPrompts>();
    return p;
}
}

Prompts& Prompts::instance() { return *slot(); }

// The previous object is destroyed here, and references to it end with it.
void Prompts::install(std::unique_ptr<Prompts> prompts) { slot() = std::move(prompts); }

Prompts::Answer MsgBox(const QString& text, Prompts::Buttons buttons, Prompts::Icon icon,
                       const QString& title)
{
    return Prompts::instance().message(text, buttons, icon, title);
}

Prompts::Answer ScriptedPrompts::message(const QString& text, Buttons buttons, Icon icon,
                                         const QString& title)
{
    // The values follow the member order of Asked, so reordering that struct changes what is
    // stored here.
    asked.append({false, text, title, buttons, icon, {}});
    // A queued answer is returned as it is, without a check that the buttons shown could give it.
    if (!m_answers.isEmpty())
        return m_answers.takeFirst();
    return buttons == Buttons::YesNo ? Answer::Yes : Answer::Ok;
}

std::optional<QString> ScriptedPrompts::input(const QString& prompt, const QString& title,
                                              const QString& defaultText)
{
    // Logged as OkCancel without an icon, since an input call carries neither.
    asked.append({true, prompt, title, Buttons::OkCancel, Icon::None, defaultText});
    if (!m_inputs.isEmpty())
        return m_inputs.takeFirst();
    return std::nullopt;
}

QStringList ScriptedPrompts::texts() const
{
    QStringList out;
    for (const auto& a : asked)
        out << a.text;
    return out;
}

ScriptedPrompts& ScriptedPrompts::installNew()
{
    auto p = std::make_unique<ScriptedPrompts>();
    auto& ref = *p;
    Prompts::install(std::move(p));
    return ref;
}
