// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

/// The player's word list database and the shipped copy it starts from.
namespace DatabaseFile {

/// File name of the shipped copy beside the executable.
inline QString shippedName() { return QStringLiteral("WordLists.shipped.sdb"); }

/// WordLists.sdb in the data folder.
QString PlayerFile();

enum class Outcome {
    Present, ///< WordLists.sdb exists; it is never touched
    Copied, ///< it was missing and the shipped copy was put in its place
    NoShippedCopy, ///< both are missing; opening the database will report it
    Failed, ///< the copy could not be made; detail says why
};

struct Status {
    Outcome outcome = Outcome::Present;
    QString file; ///< the player's WordLists.sdb
    QString detail; ///< why the copy failed (Failed only)

    /// Compares the outcome alone.
    bool operator==(Outcome o) const { return outcome == o; }
};

/// Makes sure WordLists.sdb exists in the data folder: copies the shipped
/// database from the program folder only when the file is missing. Tells
/// nobody: start-up turns a failure into the player's message.
Status EnsureDatabase();

/// True when WordLists.sdb exists and opens for reading only, so fastest
/// times and saves would be refused. Any other failure to open gives false:
/// the routines that read the file report it.
bool OpensReadOnly();

} // namespace DatabaseFile
