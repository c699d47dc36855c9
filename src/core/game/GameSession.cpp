// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/GameSession.h"

#include "game/FoundFlag.h"
#include "platform/Clock.h"
#include "platform/Logging.h"
#include "puzzle/WordFinder.h"

#include <algorithm>
#include <cstdlib>

namespace {

/// Cell numbers (from 1) of each mark of a saved grid: its centres are 22 pixels
/// apart, the grid's size when it was saved, whatever the zoom.
QList<QList<qint32>> markedRuns(const CGridData& grid, qint32 width)
{
    constexpr qint32 kCell = 22;
    QList<QList<qint32>> runs;
    const qint32 cellCount = grid.Cells().Count();
    // The width turns a row and column into a position and bounds the column, so a grid with no
    // width yields no runs at all.
    if (width < 1)
        return runs;
    for (const CCircleInfo& m : grid.Circles()) {
        // Dividing by the cell side turns a centre into a 0-based column or row: 11 gives 0, 33
        // gives 1. At width 10 a mark from (11, 11) to (55, 55) has dc = dr = 1 and steps = 2,
        // which makes the run 1, 12, 23.
        const qint32 c0 = m.BeginX / kCell, r0 = m.BeginY / kCell;
        const qint32 c1 = m.EndX / kCell, r1 = m.EndY / kCell;
        const qint32 dc = (c1 > c0) - (c1 < c0), dr = (r1 > r0) - (r1 < r0);
        const qint32 steps = std::max(std::abs(c1 - c0), std::abs(r1 - r0));
        // Only straight runs are words; anything else is no mark of ours.
        if ((dc != 0 && std::abs(c1 - c0) != steps) || (dr != 0 && std::abs(r1 - r0) != steps))
            continue;
        QList<qint32> run;
        for (qint32 k = 0; k <= steps; ++k) {
            const qint32 c = c0 + k * dc, r = r0 + k * dr;
            const qint32 position = r * width + c + 1;
            // The column is checked apart from the position, because a column past the right edge
            // would still give a valid number, one in the next row. One cell outside the grid
            // drops the whole run.
            if (c < 0 || c >= width || r < 0 || position > cellCount) {
                run.clear();
                break;
            }
            run.append(position);
        }
        if (!run.isEmpty())
            runs.append(run);
    }
    return runs;
}

} // namespace

GameSession::GameSession(QObject* parent)
    : QObject(parent)
{
}

void GameSession::setCategory(qint32 categoryID, bool numbers)
{
    m_categoryID = categoryID;
    m_numbers = numbers;
}

// Clears the last game's fastest time along with the clock and emits nothing. Callers set the
// state they want afterwards: startClock() for a live game, m_ended for an abandoned one.
void GameSession::resetClock()
{
    m_startTime = 0;
    m_elapsed = 0;
    m_running = false;
    m_paused = false;
    m_ended = false;
    m_fastest.reset();
}

// Row i of the table and placement i of the puzzle describe the same entry, so the two must stay
// in the same order.
void GameSession::startNew(const WordTable& words, Puzzle puzzle, qint32 width, qint32 height, qint32 mode)
{
    m_entries.clear();
    // The table's last row is a filler and makes no entry: 11 rows give 10 entries. The lower
    // bound keeps an empty table from giving -1.
    const qsizetype n = std::max<qsizetype>(0, words.size() - 1);
    m_entries.reserve(n);
    for (qsizetype i = 0; i < n; ++i) {
        const QStringList& row = words.at(i);
        SessionEntry e;
        e.word = row.value(1);
        e.definition = row.value(2);
        // An entry beyond the end of the placements counts as not placed.
        e.placed = size_t(i) < puzzle.placements.size() && puzzle.placements[size_t(i)].placed;
        e.tickedByProgram = !e.placed;
        m_entries.append(std::move(e));
    }
    // Moved only now, since the loop above still reads the placements.
    m_puzzle = std::move(puzzle);
    m_width = width;
    m_height = height;
    m_mode = mode;
    m_changed = true;
    resetClock();
    qCDebug(lcGame) << "new game" << width << "x" << height << "mode" << mode << "entries" << count()
                    << "placed" << placedCount();
    // Listeners hear of the new game while the clock is still reset; the clock state and the
    // progress follow. The size must already be set, as startClock() asks nothingToFind(), which
    // depends on it.
    emit gameStarted();
    startClock(0);
    tellProgress();
}

void GameSession::startOpened(const WordTable& saved, const CGridData& grid, qint32 width, qint32 height,
                              qint32 mode, double time)
{
    m_entries.clear();
    const CCellsInfo& cells = grid.Cells();
    const auto captionAt = [&cells](qint32 position) { return cells.Item(position).Caption; };
    // Stops one row short: savedWords() ends its table with an extra row that is no entry.
    for (qsizetype i = 0; i + 1 < saved.size(); ++i) {
        const QStringList& row = saved.at(i);
        SessionEntry e;
        e.word = row.value(0);
        e.definition = row.value(1);
        const bool ticked = FoundFlagIsSet(row.value(2));
        // An open entry is the player's to find; a ticked one was found only if the grid holds it.
        e.placed = !ticked || !FindWordCells(e.word, width, cells.Count(), captionAt).isEmpty();
        // A ticked row ends up with exactly one of the two flags, depending on whether its word is
        // in the grid. The save writes "True" for both kinds, so the search is what tells them
        // apart.
        e.found = ticked && e.placed;
        e.tickedByProgram = ticked && !e.placed;
        m_entries.append(std::move(e));
    }
    // A mark over an open word is a hint's: the player's own marks are over ticked words.
    // A run made only of the player's cells is a found word's, whatever it spells.
    for (const QList<qint32>& run : markedRuns(grid, width)) {
        QString letters;
        bool allTagged = true;
        for (qint32 position : run) {
            letters += cells.Item(position).Caption;
            allTagged = allTagged && !cells.Item(position).Tag.isEmpty();
        }
        if (allTagged)
            continue;
        // A mark can run from the word's last letter to its first, so TAC must also reveal CAT.
        QString backwards = letters;
        std::reverse(backwards.begin(), backwards.end());
        for (SessionEntry& e : m_entries)
            if (!e.ticked()
                && (e.word.compare(letters, Qt::CaseInsensitive) == 0
                    || e.word.compare(backwards, Qt::CaseInsensitive) == 0))
                e.revealed = true;
    }
    m_puzzle = {};
    m_width = width;
    m_height = height;
    m_mode = mode;
    m_changed = false;
    resetClock();
    qCDebug(lcGame) << "opened game" << width << "x" << height << "mode" << mode << "entries" << count()
                    << "at" << time << "s";
    emit gameStarted();
    // allTicked() is true for an empty list, hence the extra test; such a list goes to
    // startClock() instead.
    if (!m_entries.isEmpty() && allTicked()) {
        // Saved after it ended: its time cannot be filed again.
        m_elapsed = time;
        // endGame() is bypassed, so m_fastest stays empty and gameEnded is not emitted.
        m_ended = true;
        tellClock();
    } else {
        startClock(time);
    }
    tellProgress();
}

// A width of 0 is what makes hasGame() false, so clockState() reports Stopped even though m_ended
// is set. That flag has to come after resetClock(), which clears it.
void GameSession::abandon()
{
    m_entries.clear();
    m_puzzle = {};
    m_width = 0;
    m_height = 0;
    resetClock();
    m_ended = true;
    emit gameAbandoned();
    tellClock();
}

int GameSession::placedCount() const
{
    return int(
        std::count_if(m_entries.cbegin(), m_entries.cend(), [](const SessionEntry& e) { return e.placed; }));
}

// Entries ticked by the program are left out, so the count reaches placedCount() just when the
// player has found every placed word.
int GameSession::foundCount() const
{
    return int(std::count_if(m_entries.cbegin(), m_entries.cend(),
                             [](const SessionEntry& e) { return e.placed && e.found; }));
}

bool GameSession::allTicked() const
{
    return std::all_of(m_entries.cbegin(), m_entries.cend(),
                       [](const SessionEntry& e) { return e.ticked(); });
}

GameSession::Tick GameSession::playerTicks(int i, bool selectionMatches)
{
    // The range test comes first because at(i) needs a valid index. A paused game still takes
    // ticks.
    if (i < 0 || i >= count() || m_entries.at(i).ticked() || m_ended)
        return Tick::Ignored;
    if (!selectionMatches) {
        emit tickRefused(i);
        return Tick::Refused;
    }
    SessionEntry& e = m_entries[i];
    e.found = true;
    // Once ticked, a word that a hint had shown drops out of revealedEntries().
    e.revealed = false;
    m_changed = true;
    emit entryTicked(i);
    tellProgress();
    // Entries ticked by the program count here, so the last placed word ends the game even when
    // others never fitted the grid.
    if (!allTicked())
        return Tick::Accepted;
    endGame();
    return Tick::Ended;
}

void GameSession::endGame()
{
    // pause() has already added its stretch to m_elapsed, so only a running clock has time left to
    // add.
    if (m_running)
        m_elapsed += ClockNow() - m_startTime;
    m_running = false;
    m_paused = false;
    m_ended = true;
    // The game's own size and mode: the defaults may have changed since it began.
    m_fastest = FastestTimeEntry{m_categoryID, m_width, m_height, m_mode, m_elapsed};
    qCDebug(lcGame) << "game ended at" << m_elapsed << "s";
    tellClock();
    emit gameEnded(m_elapsed);
}

void GameSession::wordShown(const QString& word)
{
    // The penalty goes into the stored seconds and m_startTime stays put, so a running clock jumps
    // ahead at once: 30 s becomes 80 s. It is charged once per call, however many entries match.
    m_elapsed += kPenaltySeconds;
    m_changed = true;
    for (int i = 0; i < count(); ++i) {
        SessionEntry& e = m_entries[i];
        if (!e.ticked() && e.word.compare(word, Qt::CaseInsensitive) == 0) {
            e.revealed = true;
            emit entryRevealed(i);
        }
    }
    emit penaltyAdded(kPenaltySeconds);
}

QStringList GameSession::openWords() const
{
    QStringList words;
    for (const SessionEntry& e : m_entries)
        if (!e.ticked())
            words.append(e.word);
    return words;
}

void GameSession::allShown()
{
    double penalty = 0;
    for (int i = 0; i < count(); ++i) {
        SessionEntry& e = m_entries[i];
        if (!e.ticked()) {
            e.revealed = true;
            // Charged per entry, so three open entries cost 150 s, yet listeners get a single
            // penaltyAdded with the sum.
            m_elapsed += kPenaltySeconds;
            penalty += kPenaltySeconds;
            emit entryRevealed(i);
        }
    }
    m_changed = true;
    if (penalty > 0)
        emit penaltyAdded(penalty);
}

// m_elapsed holds the finished stretches and the penalties, m_startTime the beginning of the
// current stretch. With 50 s stored, a start at 100 and the clock at 130, the result is 80.
double GameSession::elapsed() const { return m_running ? ClockNow() - m_startTime + m_elapsed : m_elapsed; }

void GameSession::startClock(double seconds)
{
    m_elapsed = seconds;
    m_paused = false;
    // With nothing to find the game is over at once, showing the given seconds and leaving no
    // fastest time.
    if (nothingToFind()) {
        m_running = false;
        m_ended = true;
    } else {
        m_startTime = ClockNow();
        m_running = true;
        m_ended = false;
    }
    tellClock();
}

void GameSession::pause()
{
    if (!m_running)
        return;
    // Banks the current stretch; m_startTime means nothing until resume() sets it anew, which
    // keeps the pause itself out of the total.
    m_elapsed += ClockNow() - m_startTime;
    m_running = false;
    m_paused = true;
    tellClock();
}

void GameSession::resume()
{
    if (!m_paused)
        return;
    m_startTime = ClockNow();
    m_running = true;
    m_paused = false;
    tellClock();
}

GameSession::ClockState GameSession::clockState() const
{
    if (m_running)
        return ClockState::Running;
    if (m_paused)
        return ClockState::Paused;
    // m_ended alone is not enough, as abandon() sets it too without a game.
    return hasGame() && m_ended ? ClockState::Ended : ClockState::Stopped;
}

void GameSession::tellClock() { emit clockChanged(clockState()); }

void GameSession::tellProgress() { emit progressChanged(foundCount(), placedCount()); }

WordTable GameSession::savedWords() const
{
    // The extra row stays as makeWordTable() made it. Hints are not written here: startOpened()
    // works them out from the grid's marks.
    WordTable table = makeWordTable(count() + 1, 3);
    for (int i = 0; i < count(); ++i) {
        const SessionEntry& e = m_entries.at(i);
        table[i][0] = e.word;
        table[i][1] = e.definition;
        table[i][2] = e.ticked() ? QStringLiteral("True") : QStringLiteral("False");
    }
    return table;
}

WordTable GameSession::printTable() const
{
    WordTable table;
    table.reserve(placedCount() + 1);
    for (const SessionEntry& e : m_entries)
        if (e.placed)
            table.append(QStringList{QString(), e.word, e.definition});
    // The closing blank row matches the layout startNew() reads, where the last row is not an
    // entry.
    table.append(QStringList(3, QString()));
    return table;
}

QList<int> GameSession::revealedEntries() const
{
    QList<int> shown;
    for (int i = 0; i < count(); ++i)
        if (m_entries.at(i).revealed)
            shown.append(i);
    return shown;
}
