// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Test doubles of the platform services: they record what the game asked and
// play back scripted answers.

#include "platform/Clock.h"
#include "platform/FileDialogs.h"
#include "platform/Prompts.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

/// Test double: remembers every question and answers from a queue.
/// With an empty queue a message gets its first button (Ok or Yes) and an
/// input box is cancelled.
class ScriptedPrompts : public Prompts {
public:
    struct Asked {
        bool isInput = false;
        QString text;
        QString title;
        Buttons buttons = Buttons::Ok;
        Icon icon = Icon::None;
        QString defaultText;
        QString details; ///< the message box's detailed text
    };

    Answer message(const QString& text, Buttons buttons, Icon icon, const QString& title) override;
    Answer messageWithDetails(const QString& text, Buttons buttons, Icon icon, const QString& title,
                              const QString& details) override;
    std::optional<QString> input(const QString& prompt, const QString& title,
                                 const QString& defaultText) override;

    void queueAnswer(Answer a) { m_answers.append(a); }
    void queueInput(std::optional<QString> text) { m_inputs.append(std::move(text)); }

    QList<Asked> asked;
    /// Texts of all questions so far, in order.
    QStringList texts() const;
    void clear()
    {
        asked.clear();
        m_answers.clear();
        m_inputs.clear();
    }

    /// Installs a fresh ScriptedPrompts and returns it.
    static ScriptedPrompts& installNew();

private:
    QList<Answer> m_answers;
    QList<std::optional<QString>> m_inputs;
};

/// Test double: time moves only when told.
class ManualClock : public Clock {
public:
    double now() const override { return m_now; }
    void set(double seconds) { m_now = seconds; }
    void advance(double seconds) { m_now += seconds; }

    static ManualClock& installNew(double start = 1000.0);

private:
    double m_now = 0;
};

class ScriptedFileDialogs : public FileDialogs {
public:
    std::optional<QString> openFile(const QString& title, const QString& filter,
                                    const QString& folder) override;
    std::optional<QString> saveFile(const QString& title, const QString& filter,
                                    const QString& suggestedName) override;
    /// Answers in order; an empty queue cancels.
    QList<std::optional<QString>> answers;
    QStringList titles;
    /// The folder each open dialog started in.
    QStringList folders;

    static ScriptedFileDialogs& installNew();
};

class ScriptedColourChooser : public ColourChooser {
public:
    std::optional<qint32> choose() override;
    /// Answers in order; an empty queue cancels.
    QList<std::optional<qint32>> answers;
    int calls = 0;

    static ScriptedColourChooser& installNew();
};
