// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/Doubles.h"

// Implements the scripted doubles that stand in for the platform services while tests run. Each
// call first records what was asked, then takes the oldest queued answer, or a fixed default when
// the queue is empty. The installNew functions build a double, hand its ownership to the service's
// install function and return a reference, so a test can queue answers and read the record later.
// Queue the answers before the code under test asks, because a call never waits.
Prompts::Answer ScriptedPrompts::message(const QString& text, Buttons buttons, Icon icon,
                                         const QString& title)
{
    asked.append({false, text, title, buttons, icon, {}, {}});
    if (!m_answers.isEmpty())
        return m_answers.takeFirst();
    return buttons == Buttons::YesNo || buttons == Buttons::YesNoCancel ? Answer::Yes : Answer::Ok;
}

Prompts::Answer ScriptedPrompts::messageWithDetails(const QString& text, Buttons buttons, Icon icon,
                                                    const QString& title, const QString& details)
{
    // message() has just appended the entry for this call, so last() is the one that lacks its
    // details.
    const Answer answer = message(text, buttons, icon, title);
    asked.last().details = details;
    return answer;
}

std::optional<QString> ScriptedPrompts::input(const QString& prompt, const QString& title,
                                              const QString& defaultText)
{
    asked.append({true, prompt, title, Buttons::OkCancel, Icon::None, defaultText, {}});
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
    // Taken before the move: p is null afterwards, while the object itself stays at the same heap
    // address.
    auto& ref = *p;
    Prompts::install(std::move(p));
    return ref;
}

ManualClock& ManualClock::installNew(double start)
{
    auto c = std::make_unique<ManualClock>();
    c->set(start);
    auto& ref = *c;
    Clock::install(std::move(c));
    return ref;
}

std::optional<QString> ScriptedFileDialogs::openFile(const QString& title, const QString&,
                                                     const QString& folder)
{
    titles << title;
    folders << folder;
    // A queued nullopt cancels this one call, so a script can cancel first and choose a file on
    // the next call.
    return answers.isEmpty() ? std::nullopt : answers.takeFirst();
}

std::optional<QString> ScriptedFileDialogs::saveFile(const QString& title, const QString&, const QString&)
{
    titles << title;
    return answers.isEmpty() ? std::nullopt : answers.takeFirst();
}

ScriptedFileDialogs& ScriptedFileDialogs::installNew()
{
    auto d = std::make_unique<ScriptedFileDialogs>();
    auto& ref = *d;
    FileDialogs::install(std::move(d));
    return ref;
}

std::optional<qint32> ScriptedColourChooser::choose()
{
    ++calls;
    return answers.isEmpty() ? std::nullopt : answers.takeFirst();
}

ScriptedColourChooser& ScriptedColourChooser::installNew()
{
    auto c = std::make_unique<ScriptedColourChooser>();
    auto& ref = *c;
    ColourChooser::install(std::move(c));
    return ref;
}
