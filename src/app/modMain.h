// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

class WordGrid;
class frmMain;

/// The one grid view, alive from Main until the main window closes.
extern WordGrid* gGrid;

/// The main window (created by Main).
frmMain& MainForm();
bool MainFormExists();

/// Options for start-up that tests and benchmarks use.
struct StartOptions {
    bool showSplash = true;
    bool showTip = true;
    bool showWindow = true;
};

/// The start-up routine: connection string, grid view and its controls,
/// stored preferences, splash, grid placement, opening message, window shown.
void Main(const StartOptions& options = {});
/// Main under the standard error handler, as Main has none of its own: a
/// failure in it is logged and asked about like any other, never a silent end.
/// False when start-up failed before the main window was shown, so there is
/// nothing to go on with.
bool StartUp(const StartOptions& options = {});
/// Releases the main window and the grid view (tests start again after it).
void ShutDown();
/// Ends the program through the main window's close, asking nothing: a game
/// in progress is not saved.
void QuitWithoutQuestions();

/// Applies the stored preferences to the globals, the grid view and the mode menu.
void LoadGridSettings();
