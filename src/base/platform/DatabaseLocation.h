// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

/// The configured database password: the environment variable
/// KELMORA_DB_PASSWORD, else the first line of WordLists.key beside the
/// program, else the build's default.
QString DatabasePassword();

/// Where the keys derived from that password are kept between runs: beside
/// WordLists.key, the password setting itself, and no less secret than it.
QString DerivedKeyFile();

/// "Provider=...;Data Source=" + folder + "\WordLists.sdb;JET OLEDB:Database Password=" + password.
QString BuildConnectionString(const QString& folder, const QString& password);

/// The connection string of the word database in use: set once at start-up
/// (tests point it at their own folder), read by every routine that opens it.
QString& CurrentConnectionString();
