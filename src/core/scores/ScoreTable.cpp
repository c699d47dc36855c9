// SPDX-License-Identifier: GPL-3.0-or-later
#include "scores/ScoreTable.h"

#include <utility>

ScoreTable::ScoreTable(QList<ScoreRow> rows)
    : m_rows(std::move(rows))
{
}

bool ScoreTable::isNewTime(double seconds) { return seconds > 0; }

int ScoreTable::placeOf(double seconds) const
{
    if (!isNewTime(seconds))
        return 0;
    qsizetype place = 0;
    for (qsizetype j = 0; j < m_rows.size(); ++j) {
        // Equal goes ahead: the newer of two equal times stands first.
        if (m_rows[j].time >= seconds) {
            place = j + 1;
            break;
        }
    }
    if (place == 0 && m_rows.size() < kPlaces)
        place = m_rows.size() + 1;
    return place > kPlaces ? 0 : int(place);
}

int ScoreTable::enter(const ScoreRow& row)
{
    const int place = placeOf(row.time);
    if (place == 0)
        return 0;
    m_rows.insert(place - 1, row);
    // The slowest go; of equal times the older, as they stand last.
    if (m_rows.size() > kPlaces)
        m_rows.resize(kPlaces);
    return place;
}

QString ScoreTable::playerName(const QString& typed)
{
    // Filed as the player reads it, so it follows the program's language.
    // Stored, so the same in every language the game runs in.
    return typed.trimmed().isEmpty() ? QStringLiteral("Unknown") : typed;
}
