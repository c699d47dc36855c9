// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

/// Appends "number,description,source,procedure" and CR LF to ErrLog.txt in
/// the data folder. Never throws: a log that cannot be written goes to stderr.
/// The database password never reaches the file.
/// The line LogError writes for a failure (without the line end), the password masked.
QString ErrorLogLine(qint32 number, const QString& description, const QString& source,
                     const QString& procedure);

void LogError(qint32 number, const QString& description, const QString& source,
              const QString& procedure) noexcept;
