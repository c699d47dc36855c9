// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/DatabaseFile.h"

/// What start-up tells the player about the word list database.
namespace DatabaseNotices {

/// Tells the player when the shipped word lists could not be put in place;
/// a copy made, a file already there or nothing to copy is said nothing of.
void tellSetup(const DatabaseFile::Status& status);
/// Tells the player when WordLists.sdb opens for reading only, before a
/// game's fastest time or a save is refused.
void warnIfReadOnly();

} // namespace DatabaseNotices
