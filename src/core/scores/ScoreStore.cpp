// SPDX-License-Identifier: GPL-3.0-or-later
#include "scores/ScoreStore.h"

#include "data/Statements.h"
#include "platform/Connection.h"

#include <QHash>

#include <algorithm>
#include <tuple>
#include <utility>

namespace {
QString select(const ScoreKey& k) { return Statements::SelectScores(k.categoryID, k.x, k.y, k.mode); }
}

namespace ScoreStore {

ScoreTable Read(Connection& cn, const ScoreKey& key)
{
    QList<ScoreRow> rows;
    Recordset rs;
    rs.Open(select(key), cn, Recordset::Mode::ReadOnlyPass);
    for (; !rs.IsEOF(); rs.MoveNext()) {
        rows.append({rs.Text(QStringLiteral("Name")), rs.Text(QStringLiteral("Note")),
                     rs.Field(QStringLiteral("Time")).toDouble()});
    }
    rs.Close();
    return ScoreTable(std::move(rows));
}

int Enter(Connection& cn, const ScoreKey& key, ScoreTable& table, const ScoreRow& row)
{
    const int place = table.enter(row);
    if (place == 0)
        return 0;
    // The new time and the cut of the one it pushes out land together or not at all.
    Transaction change(cn);
    Recordset rs;
    rs.Open(select(key), cn, Recordset::Mode::Updatable);
    rs.AddNew();
    rs.SetField(QStringLiteral("CategoryID"), key.categoryID);
    rs.SetField(QStringLiteral("X"), key.x);
    rs.SetField(QStringLiteral("Y"), key.y);
    rs.SetField(QStringLiteral("Name"), row.name);
    rs.SetField(QStringLiteral("Note"), row.note);
    rs.SetField(QStringLiteral("Time"), row.time);
    rs.SetField(QStringLiteral("Mode"), key.mode);
    rs.Update();
    rs.Close();

    // The stored order is the table's (the new row, the newest, stands ahead
    // of its ties), so the rows past the table's end are the ones it cut.
    rs.Open(select(key), cn, Recordset::Mode::Updatable);
    while (rs.RecordCount() > table.size()) {
        rs.MoveLast();
        rs.Delete();
    }
    rs.Close();
    change.commit();
    return place;
}

QList<ScoreCombination> Combinations(Connection& cn)
{
    QList<ScoreCombination> rows;
    Recordset rs;
    rs.Open(Statements::SelectScoreCombinations(), cn, Recordset::Mode::ReadOnlyPass);
    for (; !rs.IsEOF(); rs.MoveNext()) {
        const ScoreKey key{rs.Field(QStringLiteral("CategoryID")).toInt(),
                           rs.Field(QStringLiteral("X")).toInt(), rs.Field(QStringLiteral("Y")).toInt(),
                           rs.Field(QStringLiteral("Mode")).toInt()};
        rows.append({key, rs.Text(QStringLiteral("Name"))});
    }
    rs.Close();

    // The rows come by category name, but the engine leaves the order within
    // one category (and between equal names) to chance.
    QHash<qint32, qsizetype> firstSeen;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (!firstSeen.contains(rows[i].key.categoryID))
            firstSeen.insert(rows[i].key.categoryID, i);
    }
    const auto order = [&](const ScoreCombination& c) {
        return std::make_tuple(firstSeen.value(c.key.categoryID), c.key.x, c.key.y, c.key.mode);
    };
    std::stable_sort(rows.begin(), rows.end(), [&](const ScoreCombination& a, const ScoreCombination& b) {
        return order(a) < order(b);
    });
    return rows;
}

void Delete(Connection& cn, const ScoreKey& key)
{
    cn.Execute(Statements::DeleteScores(key.categoryID, key.x, key.y, key.mode));
}

} // namespace ScoreStore
