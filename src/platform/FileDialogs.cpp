/*
 * Keeps one replaceable file dialog object and one replaceable colour chooser, each in its own
 * slot that starts with a scripted double. Callers reach them through instance, and install swaps
 * the object in the slot. The scripted versions log each call and then take the next queued
 * answer, so a test fills the queue before the code under test runs.
 */
#include "platform/FileDialogs.h"

namespace {
// Returns the owning pointer by reference so that install can replace it; the static inside is
// built on the first call.
std::unique_ptr<FileDialogs>& fileSlot()
{
    static std::unique_ptr<FileDialogs> d = std::make_unique<ScriptedFileDialogs>();
    return d;
}
std::unique_ptr<ColourChooser>& colourSlot()
{
    static std::unique_ptr<ColourChooser> c = std::make_unique<ScriptedColourChooser>();
    return c;
}
}

FileDialogs& FileDialogs::instance() { return *fileSlot(); }
// Assigning destroys the former object, so a reference obtained earlier from instance must not be
// used afterwards.
void FileDialogs::install(std::unique_ptr<FileDialogs> dialogs) { fileSlot() = std::move(dialogs); }

std::optional<QString> ScriptedFileDialogs::openFile(const QString& title, const QString&,
                                                     const QString& folder)
{
    titles << title;
    folders << folder;
    // A queued answer may itself be empty, which scripts a cancel between two real answers.
    return answers.isEmpty() ? std::nullopt : answers.takeFirst();
}

std::optional<QString> ScriptedFileDialogs::saveFile(const QString& title, const QString&,
                                                     const QString&)
{
    titles << title;
    return answers.isEmpty() ? std::nullopt : answers.takeFirst();
}

ScriptedFileDialogs& ScriptedFileDialogs::installNew()
{
    auto d = std::make_unique<ScriptedFileDialogs>();
    // The reference is taken before the move empties the pointer; the object itself stays where it
    // is and lives until the next install.
    auto& ref = *d;
    FileDialogs::install(std::move(d));
    return ref;
}

ColourChooser& ColourChooser::instance() { return *colourSlot(); }
void ColourChooser::install(std::unique_ptr<ColourChooser> chooser) { colourSlot() = std::move(chooser); }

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
