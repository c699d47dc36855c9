// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class Connection;

/// The tables of the word list database.
namespace Schema {
/// The schema version written into new files (PRAGMA user_version).
constexpr int kVersion = 1;
/// Creates the seven tables, their indexes and clean-up triggers in a new, empty file.
void create(Connection& connection);
}
