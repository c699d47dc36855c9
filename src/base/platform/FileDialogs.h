// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <memory>
#include <optional>

/// File open and save dialogs; tests install a scripted double.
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

/// The colour chooser, on 0x00BBGGRR colours; tests install a scripted double.
class ColourChooser {
public:
    virtual ~ColourChooser() = default;
    /// The picked colour, or nothing when cancelled or failed.
    virtual std::optional<qint32> choose() = 0;

    static ColourChooser& instance();
    static void install(std::unique_ptr<ColourChooser> chooser);
};
