// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

/// Where the shipped files lie: the executable's folder, or the installed
/// share folder (../share/kelmora by default, as configured at build time).
namespace ProgramFolder {
QString path();
/// Tests point the program folder at a temporary folder.
void set(const QString& folder);
/// A file in the program folder.
QString file(const QString& name);
/// True when the shipped files were found in the installed share folder,
/// i.e. the program runs as an installed copy.
bool isInstalled();
/// Tests stand in another folder for the executable's own, so the real
/// choice of both folders runs on a layout they built.
void setExecutableFolder(const QString& folder);
}

/// Where WordLists.sdb and ErrLog.txt live: beside the program when it runs
/// from a writable folder of its own (a build or unpacked copy), otherwise
/// (an installed copy, or a folder the player cannot write) the per-user
/// application data folder.
namespace DataFolder {
QString path();
void set(const QString& folder);
QString file(const QString& name);
}

/// Where the player's own files (exported word lists) are offered: the
/// Documents folder (else the home folder) for an installed copy, the data
/// folder for a copy that runs from a folder of its own.
namespace DocumentFolder {
QString path();
QString file(const QString& name);
}
