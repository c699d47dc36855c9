#pragma once

#include <QString>

// The process-wide globals the whole program shares (gGrid lives in modMain).
extern QString gConnectionString;
extern qint32 gDefaultX;
extern qint32 gDefaultY;
extern qint32 gWordMode;

/// The text before the first separator; the rest (after the separator's first
/// character) stays in text.
QString SplitFirst(QString& text, const QString& separator);

/// Appends "number,description,source,procedure" and CR LF to ErrLog.txt in
/// the data folder. Never throws: a log that cannot be written is skipped.
/// The database password never reaches the file.
void LogError(qint32 number, const QString& description, const QString& source,
              const QString& procedure) noexcept;

/// The configured database password: the environment variable
/// KELMORA_DB_PASSWORD, else the first line of WordLists.key beside the
/// program, else the build's default.
QString DatabasePassword();

/// "Provider=...;Data Source=" + folder + "\WordLists.sdb;JET OLEDB:Database Password=" + password.
QString BuildConnectionString(const QString& folder, const QString& password);

/// Sizes of a grid: the game allows 1 to 50 cells each way.
constexpr qint32 kMinGridSize = 1;
constexpr qint32 kMaxGridSize = 50;
