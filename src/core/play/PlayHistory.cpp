// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/PlayHistory.h"

#include "data/Schema.h"
#include "platform/Connection.h"
#include "platform/Logging.h"

#include <QHash>
#include <algorithm>

namespace PlayHistory {

namespace {
// Files each started game in tblHistory, completes its row when the game is finished, and keeps
// daily results in tblDaily; the other functions read these tables back or empty them. The id that
// recordStart returns must reach recordFinish, which finds the row and its day by it. Every
// function that takes a connection runs Schema::upgrade before it touches the tables. Days are
// stored as ISO text, and an empty text marks a game that is not a day's puzzle.
QString dayText(const QDate& day) { return day.isValid() ? day.toString(Qt::ISODate) : QString(); }

// Text that is not an ISO date becomes an invalid QDate, which days() filters out.
DayResult dayOf(const Recordset& rs)
{
    return {QDate::fromString(rs.Text(QStringLiteral("Day")), Qt::ISODate),
            rs.Field(QStringLiteral("Time")).toDouble(), rs.Field(QStringLiteral("Hints")).toInt(),
            rs.Field(QStringLiteral("Found")).toInt(), rs.Field(QStringLiteral("Placed")).toInt()};
}
}

qint64 recordStart(Connection& cn, const GameStart& game)
{
    Schema::upgrade(cn);
    Recordset rs;
    // The recordset is opened to add a row, not to read earlier games, hence the GameID of -1.
    rs.Open(QStringLiteral("SELECT * FROM tblHistory WHERE GameID = -1;"), cn, Recordset::Mode::Updatable);
    rs.AddNew();
    rs.SetField(QStringLiteral("Started"), game.started.toString(Qt::ISODate));
    rs.SetField(QStringLiteral("Category"), game.category);
    rs.SetField(QStringLiteral("X"), game.width);
    rs.SetField(QStringLiteral("Y"), game.height);
    rs.SetField(QStringLiteral("Mode"), game.mode);
    rs.SetField(QStringLiteral("Day"), dayText(game.day));
    rs.Update();
    // GameID is not among the fields set above, so it is read back only after Update has written
    // the row.
    const qint64 id = rs.Field(QStringLiteral("GameID")).toLongLong();
    rs.Close();
    qCDebug(lcDb) << "game filed in the history:" << id;
    return id;
}

void recordFinish(Connection& cn, qint64 gameID, double seconds, int hints, int found, int placed)
{
    Schema::upgrade(cn);
    // The history row and the day's result are written in one transaction, so a failure between
    // them does not leave a finished game without its daily entry.
    Transaction t(cn);
    cn.Execute(
        QStringLiteral("UPDATE tblHistory SET Finished = 1, Time = ?, Hints = ?, Found = ?, Placed = ? "
                       "WHERE GameID = ?;"),
        {seconds, hints, found, placed, gameID});
    Recordset rs;
    rs.Open(QStringLiteral("SELECT Day FROM tblHistory WHERE GameID = ?;"), cn, Recordset::Mode::ReadOnlyPass,
            {gameID});
    // An unknown gameID updates no row and finds none here, so the day stays empty and nothing
    // goes into tblDaily.
    const QString day = rs.IsEOF() ? QString() : rs.Text(QStringLiteral("Day"));
    rs.Close();
    if (!day.isEmpty())
        // The first finish of a day stands; playing it again changes only the fastest times.
        cn.Execute(QStringLiteral("INSERT OR IGNORE INTO tblDaily (Day, GameID, Time, Hints, Found, Placed) "
                                  "VALUES (?, ?, ?, ?, ?, ?);"),
                   {day, gameID, seconds, hints, found, placed});
    t.commit();
}

double median(QList<double> times)
{
    if (times.isEmpty())
        return 0;
    std::sort(times.begin(), times.end());
    const qsizetype n = times.size();
    // An even count averages the two middle times: 10, 20, 30 and 40 give 25, while 10, 20 and 40
    // give 20.
    return n % 2 ? times[n / 2] : (times[n / 2 - 1] + times[n / 2]) / 2;
}

QList<Row> statistics(Connection& cn)
{
    Schema::upgrade(cn);
    QList<Row> rows;
    // Maps a key's text to its position in both rows and times, which must grow together.
    QHash<QString, qsizetype> index;
    Row overall;
    QList<double> allTimes;
    QList<QList<double>> times;
    // Case folding puts categories that differ only in letter case into one row, which keeps the
    // spelling met first.
    const auto keyText = [](const RowKey& k) {
        return QStringLiteral("%1|%2|%3|%4")
            .arg(k.category.toCaseFolded())
            .arg(k.width)
            .arg(k.height)
            .arg(k.mode);
    };
    Recordset rs;
    rs.Open(QStringLiteral("SELECT Category, X, Y, Mode, Finished, Time, Hints FROM tblHistory "
                           "ORDER BY Category, X, Y, Mode, GameID;"),
            cn, Recordset::Mode::ReadOnlyPass);
    for (; !rs.IsEOF(); rs.MoveNext()) {
        const RowKey key{rs.Text(QStringLiteral("Category")), rs.Field(QStringLiteral("X")).toInt(),
                         rs.Field(QStringLiteral("Y")).toInt(), rs.Field(QStringLiteral("Mode")).toInt()};
        const QString k = keyText(key);
        qsizetype at = index.value(k, -1);
        if (at < 0) {
            at = rows.size();
            index.insert(k, at);
            rows.append(Row{key});
            times.append(QList<double>());
        }
        // Taken only after the append above, which may move the list's elements and leave an
        // earlier reference dangling.
        Row& row = rows[at];
        const bool finished = rs.Field(QStringLiteral("Finished")).toInt() != 0;
        const int hints = rs.Field(QStringLiteral("Hints")).toInt();
        // Unfinished games count here too, so started and hints cover more games than the times
        // do.
        for (Row* r : {&row, &overall}) {
            ++r->started;
            r->hints += hints;
        }
        if (finished) {
            const double t = rs.Field(QStringLiteral("Time")).toDouble();
            for (Row* r : {&row, &overall}) {
                // The first finished time is taken as it is, because best holds no real time yet.
                // The count must therefore be raised after this test.
                r->best = r->finished == 0 ? t : std::min(r->best, t);
                ++r->finished;
            }
            // GameID comes last in the query's order, so a later game overwrites an earlier one.
            // Overall cannot be filled this way, as the rows are sorted by category first.
            row.last = t;
            times[at].append(t);
            allTimes.append(t);
        }
    }
    rs.Close();
    for (qsizetype i = 0; i < rows.size(); ++i)
        rows[i].median = median(times[i]);
    // Computed from all the times, because a median of the rows' medians would be a different
    // number.
    overall.median = median(allTimes);
    // The last finished game of all, by key.
    rs.Open(QStringLiteral("SELECT Time FROM tblHistory WHERE Finished = 1 ORDER BY GameID DESC LIMIT 1;"),
            cn, Recordset::Mode::ReadOnlyPass);
    if (!rs.IsEOF())
        overall.last = rs.Field(QStringLiteral("Time")).toDouble();
    rs.Close();
    // Prepended last, since it shifts every row by one and the positions shared with times would
    // no longer match.
    rows.prepend(overall);
    return rows;
}

QList<double> lastTimes(Connection& cn, const RowKey& key, int count)
{
    Schema::upgrade(cn);
    QList<double> times;
    Recordset rs;
    // The overall key drops the conditions on category, size and mode.
    if (key.overall())
        rs.Open(
            QStringLiteral("SELECT Time FROM tblHistory WHERE Finished = 1 ORDER BY GameID DESC LIMIT ?;"),
            cn, Recordset::Mode::ReadOnlyPass, {count});
    else
        rs.Open(QStringLiteral("SELECT Time FROM tblHistory WHERE Finished = 1 AND Category = ? AND X = ? "
                               "AND Y = ? AND Mode = ? ORDER BY GameID DESC LIMIT ?;"),
                cn, Recordset::Mode::ReadOnlyPass, {key.category, key.width, key.height, key.mode, count});
    // The query returns the newest games first so that LIMIT keeps the latest ones; prepending
    // turns them round, so games 9, 8, 7 come out as 7, 8, 9.
    for (; !rs.IsEOF(); rs.MoveNext())
        times.prepend(rs.Field(QStringLiteral("Time")).toDouble());
    rs.Close();
    return times;
}

void reset(Connection& cn)
{
    Schema::upgrade(cn);
    // Both tables are emptied together, so no daily result outlives the history it came from.
    Transaction t(cn);
    cn.Execute(QStringLiteral("DELETE FROM tblHistory;"));
    cn.Execute(QStringLiteral("DELETE FROM tblDaily;"));
    t.commit();
}

QList<DayResult> days(Connection& cn)
{
    Schema::upgrade(cn);
    QList<DayResult> list;
    Recordset rs;
    // ISO dates sort as text in date order, so this lists the latest day first.
    rs.Open(QStringLiteral("SELECT * FROM tblDaily ORDER BY Day DESC;"), cn, Recordset::Mode::ReadOnlyPass);
    for (; !rs.IsEOF(); rs.MoveNext()) {
        const DayResult d = dayOf(rs);
        if (d.day.isValid())
            list.append(d);
    }
    rs.Close();
    return list;
}

std::optional<DayResult> dayResult(Connection& cn, const QDate& day)
{
    Schema::upgrade(cn);
    std::optional<DayResult> result;
    Recordset rs;
    // An invalid day is looked up as empty text, which recordFinish does not file.
    rs.Open(QStringLiteral("SELECT * FROM tblDaily WHERE Day = ?;"), cn, Recordset::Mode::ReadOnlyPass,
            {dayText(day)});
    if (!rs.IsEOF())
        result = dayOf(rs);
    rs.Close();
    return result;
}

} // namespace PlayHistory
