#pragma once

#include <QString>

/// Where the shipped files lie: the executable's folder, or ../share/kelmora
/// beside it for an installed copy.
namespace ProgramFolder {
QString path();
/// Tests point the program folder at a temporary folder.
void set(const QString& folder);
/// A file in the program folder.
QString file(const QString& name);
}

/// Where WordLists.sdb and ErrLog.txt live: the program folder when it is
/// writable, otherwise the per-user application data folder.
namespace DataFolder {
QString path();
void set(const QString& folder);
QString file(const QString& name);
}
