#pragma once

#include <QString>

/// The executable's folder: where the shipped files lie.
namespace ProgramFolder {
QString path();
/// Tests point the program folder at a temporary folder.
void set(const QString& folder);
/// A file in the program folder.
QString file(const QString& name);
}

/// Where WordLists.sdb and ErrLog.txt live (the program folder unless set).
namespace DataFolder {
QString path();
void set(const QString& folder);
QString file(const QString& name);
}
