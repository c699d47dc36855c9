// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

/// The player's word list database and the shipped copy it starts from.
namespace DatabaseFile {

/// File name of the shipped copy beside the executable.
inline QString shippedName() { return QStringLiteral("WordLists.shipped.sdb"); }

enum class Outcome {
    Present, ///< WordLists.sdb exists; it is never touched
    Copied, ///< it was missing and the shipped copy was put in its place
    NoShippedCopy, ///< both are missing; opening the database will report it
    Failed, ///< the copy could not be made; the player was told why
};

/// Makes sure WordLists.sdb exists in the data folder: copies the shipped
/// database from the program folder only when the file is missing, and tells
/// the player once (an information message) or why it could not be done.
Outcome EnsureDatabase();

/// Tells the player when WordLists.sdb opens for reading only, before a
/// game's fastest time or a save is refused. Other failures to open are left
/// to the routines that read it, which report them.
void WarnIfReadOnly();

} // namespace DatabaseFile
