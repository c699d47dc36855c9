// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class Connection;

/// The tables of the word list database.
namespace Schema {
/// The schema version written into new files (PRAGMA user_version).
constexpr int kVersion = 1;
/// The version upgrade() brings a file to: the game history and the days played beside the seven tables.
constexpr int kLatestVersion = 2;
/// Creates the seven tables, their indexes and clean-up triggers in a new, empty file.
void create(Connection& connection);
/// The file's PRAGMA user_version.
int version(Connection& connection);
/// Adds what a file of an earlier version lacks (or what went missing), in
/// one transaction; it only adds tables, so an earlier game still works on it.
void upgrade(Connection& connection);
}
