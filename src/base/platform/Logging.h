// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLoggingCategory>

// Debug tracing for developers, off by default: QT_LOGGING_RULES="kelmora.*=true"
// (or "kelmora.db.debug=true" for one) turns it on. Player-facing failures still
// go to ErrLog.txt and a message box, never only here.

/// Statements and opens of the word database.
Q_DECLARE_LOGGING_CATEGORY(lcDb)
/// The game in progress: new, opened, saved, ended.
Q_DECLARE_LOGGING_CATEGORY(lcGame)
/// Puzzle building: size, seed, words placed.
Q_DECLARE_LOGGING_CATEGORY(lcGenerator)
/// Windows and the grid view.
Q_DECLARE_LOGGING_CATEGORY(lcUi)
