// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

/// One finished game in a table of fastest times.
struct ScoreRow {
    QString name;
    QString note; ///< the victory message
    double time = 0; ///< seconds with fraction, penalties included
};

/// The fastest times of one category, grid size and word mode, fastest first
/// and of equal times the newer first (the order they are stored in). A new
/// time goes ahead of the times it ties with; the table keeps five.
class ScoreTable {
public:
    static constexpr int kPlaces = 5;

    ScoreTable() = default;
    /// Rows in the stored order. An old or edited file can hold more than five:
    /// those past the fifth give no place, and the next entered time cuts them.
    explicit ScoreTable(QList<ScoreRow> rows);

    /// A finished game's time that is offered to the table; 0 or less (or not
    /// a number) only shows the table.
    static bool isNewTime(double seconds);

    /// The place 1 to 5 a new time would take: that of the first stored time
    /// equal to or slower than it, else the next free place. 0 when five
    /// faster times stand ahead of it, or when it is no new time.
    int placeOf(double seconds) const;

    /// Enters row at the place of its time and cuts the table to five; returns
    /// the place, or 0 with the table unchanged when the time does not place.
    int enter(const ScoreRow& row);

    const QList<ScoreRow>& rows() const { return m_rows; }
    qsizetype size() const { return m_rows.size(); }

    /// The name filed for what the player typed: "Unknown" when it is blank,
    /// otherwise the text as typed, blanks around it kept.
    static QString playerName(const QString& typed);

private:
    QList<ScoreRow> m_rows;
};
