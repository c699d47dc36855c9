// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

class Connection;

/// The player's own record: every new game, how it ended, and the days the
/// puzzle of the day was finished. Each call first adds the tables to a file
/// that lacks them. Failures throw AppError.
namespace PlayHistory {

struct GameStart {
    QString category;
    qint32 width = 0;
    qint32 height = 0;
    qint32 mode = 0;
    /// The day of a puzzle of the day; invalid for any other game.
    QDate day;
    QDateTime started;
};

/// Files a new game; returns its key.
qint64 recordStart(Connection& cn, const GameStart& game);
/// The game was finished after `seconds` (hint penalties included). A day's
/// first finished game becomes the day's result.
void recordFinish(Connection& cn, qint64 gameID, double seconds, int hints, int found, int placed);

/// A row of the statistics: one category, size and mode, or every game (empty category, size 0).
struct RowKey {
    QString category;
    qint32 width = 0;
    qint32 height = 0;
    qint32 mode = 0;
    bool overall() const { return width == 0; }
    bool operator==(const RowKey&) const = default;
};

struct Row {
    RowKey key;
    int started = 0;
    int finished = 0;
    /// Of finished games, in seconds; 0 when none was finished.
    double best = 0;
    double median = 0;
    double last = 0;
    int hints = 0;
};

/// Every game first, then a row per category, size and mode (by name, width, height, mode).
QList<Row> statistics(Connection& cn);
/// The finishing times of the last `count` finished games of a row, oldest first.
QList<double> lastTimes(Connection& cn, const RowKey& key, int count = 30);
/// Forgets every game and every day.
void reset(Connection& cn);

struct DayResult {
    QDate day;
    double time = 0;
    int hints = 0;
    int found = 0;
    int placed = 0;
};
/// The days whose puzzle was finished, newest first.
QList<DayResult> days(Connection& cn);
std::optional<DayResult> dayResult(Connection& cn, const QDate& day);

/// The median of some times (0 for none).
double median(QList<double> times);

} // namespace PlayHistory
