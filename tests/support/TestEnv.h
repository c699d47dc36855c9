// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/Doubles.h"

#include <QString>
#include <QTemporaryDir>

/// One test's world: a temporary program and data folder, an empty settings
/// store, scripted prompts, dialogs and colour chooser, a manual clock, and a
/// quit action that records instead of ending the process.
class TestEnv {
public:
    TestEnv();
    ~TestEnv();

    QString folder() const { return m_dir.path(); }
    QString file(const QString& name) const;
    /// The whole error log, or the empty text when there is none.
    QString errorLog() const;
    /// Puts a writable copy of the shipped library here as WordLists.sdb and
    /// points gConnectionString at it; false when the copy fails.
    bool useShippedLibrary() const;

    ScriptedPrompts& prompts;
    ScriptedFileDialogs& files;
    ScriptedColourChooser& colours;
    ManualClock& clock;
    int quitRequests = 0;

private:
    QTemporaryDir m_dir;
};
