// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FileDialogs.h"

namespace {
// Until the program installs its dialogs every choice is cancelled.
class NoFileDialogs : public FileDialogs {
public:
    std::optional<QString> openFile(const QString&, const QString&, const QString&) override { return {}; }
    std::optional<QString> saveFile(const QString&, const QString&, const QString&) override { return {}; }
};
class NoColourChooser : public ColourChooser {
public:
    std::optional<qint32> choose() override { return {}; }
};

// Built on the first call, so instance() has an object to return even when nothing was installed
// yet.
std::unique_ptr<FileDialogs>& fileSlot()
{
    static std::unique_ptr<FileDialogs> d = std::make_unique<NoFileDialogs>();
    return d;
}
std::unique_ptr<ColourChooser>& colourSlot()
{
    static std::unique_ptr<ColourChooser> c = std::make_unique<NoColourChooser>();
    return c;
}
}

FileDialogs& FileDialogs::instance() { return *fileSlot(); }
// Takes ownership and destroys the previous object, so a reference kept from an earlier instance()
// call dangles. A null pointer must not be passed: instance() dereferences the slot unchecked.
void FileDialogs::install(std::unique_ptr<FileDialogs> dialogs) { fileSlot() = std::move(dialogs); }

ColourChooser& ColourChooser::instance() { return *colourSlot(); }
// The same ownership rule as FileDialogs::install: the old chooser dies here, and null is not
// allowed.
void ColourChooser::install(std::unique_ptr<ColourChooser> chooser) { colourSlot() = std::move(chooser); }
