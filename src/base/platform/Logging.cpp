// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Logging.h"

// Warnings and above only unless a rule turns debug lines on.
Q_LOGGING_CATEGORY(lcDb, "kelmora.db", QtWarningMsg)
Q_LOGGING_CATEGORY(lcGame, "kelmora.game", QtWarningMsg)
Q_LOGGING_CATEGORY(lcGenerator, "kelmora.generator", QtWarningMsg)
Q_LOGGING_CATEGORY(lcUi, "kelmora.ui", QtWarningMsg)
