#pragma once

#include <QList>
#include <QString>
#include <memory>
#include <optional>

/// File open and save dialogs; ScriptedFileDialogs answers in tests.
class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    /// The chosen file, or nothing when cancelled; the dialog starts in the folder.
    virtual std::optional<QString> openFile(const QString& title, const QString& filter,
                                            const QString& folder) = 0;
    virtual std::optional<QString> saveFile(const QString& title, const QString& filter,
                                            const QString& suggestedName) = 0;

    static FileDialogs& instance();
    static void install(std::unique_ptr<FileDialogs> dialogs);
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

/// The colour chooser, on 0x00BBGGRR colours; ScriptedColourChooser in tests.
class ColourChooser {
public:
    virtual ~ColourChooser() = default;
    /// The picked colour, or nothing when cancelled or failed.
    virtual std::optional<qint32> choose() = 0;

    static ColourChooser& instance();
    static void install(std::unique_ptr<ColourChooser> chooser);
};

class ScriptedColourChooser : public ColourChooser {
public:
    std::optional<qint32> choose() override;
    /// Answers in order; an empty queue cancels.
    QList<std::optional<qint32>> answers;
    int calls = 0;

    static ScriptedColourChooser& installNew();
};
