// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/DatabaseLocation.h"
#include "platform/ErrorLog.h"
#include "puzzle/GridLimits.h"

#include <QString>

// The process-wide globals the whole program shares (gGrid lives in modMain).
/// The app's view of the platform's connection string (CurrentConnectionString).
extern QString& gConnectionString;
extern qint32 gDefaultX;
extern qint32 gDefaultY;
extern qint32 gWordMode;

/// The text before the first separator; the rest (after the separator's first
/// character) stays in text.
QString SplitFirst(QString& text, const QString& separator);
