#pragma once

#include <QList>
#include <QString>
#include <memory>
#include <optional>

/// Message boxes and the input box. The real one shows Qt dialogs; tests
/// install a ScriptedPrompts that records what was asked and plays back answers.
class Prompts {
public:
    enum class Buttons { Ok, YesNo, OkCancel };
    enum class Icon { None, Information, Warning, Critical, Question };
    enum class Answer { Ok, Cancel, Yes, No };

    virtual ~Prompts() = default;

    virtual Answer message(const QString& text, Buttons buttons, Icon icon, const QString& title) = 0;
    /// The input box: the typed text, or nothing when cancelled.
    virtual std::optional<QString> input(const QString& prompt, const QString& title,
                                         const QString& defaultText) = 0;

    /// The installed instance (a ScriptedPrompts until the program installs its dialogs).
    static Prompts& instance();
    static void install(std::unique_ptr<Prompts> prompts);
};

/// Shorthand for Prompts::instance().message(...).
Prompts::Answer MsgBox(const QString& text, Prompts::Buttons buttons, Prompts::Icon icon,
                       const QString& title);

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
    };

    Answer message(const QString& text, Buttons buttons, Icon icon, const QString& title) override;
    std::optional<QString> input(const QString& prompt, const QString& title,
                                 const QString& defaultText) override;

    void queueAnswer(Answer a) { m_answers.append(a); }
    void queueInput(std::optional<QString> text) { m_inputs.append(std::move(text)); }

    QList<Asked> asked;
    /// Texts of all questions so far, in order.
    QStringList texts() const;
    void clear() { asked.clear(); m_answers.clear(); m_inputs.clear(); }

    /// Installs a fresh ScriptedPrompts and returns it.
    static ScriptedPrompts& installNew();

private:
    QList<Answer> m_answers;
    QList<std::optional<QString>> m_inputs;
};
