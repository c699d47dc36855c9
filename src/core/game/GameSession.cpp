// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/GameSession.h"

#include "platform/Clock.h"
#include "puzzle/WordFinder.h"
#include "saved/SavedGames.h"

#include <algorithm>

void GameSession::setCategory(qint32 categoryID, bool numbers)
{
    m_categoryID = categoryID;
    m_numbers = numbers;
}

void GameSession::resetClock()
{
    m_startTime = 0;
    m_elapsed = 0;
    m_running = false;
    m_paused = false;
    m_ended = false;
    m_fastest.reset();
}

void GameSession::startNew(const WordTable& words, Puzzle puzzle, qint32 width, qint32 height, qint32 mode)
{
    m_entries.clear();
    const qsizetype n = std::max<qsizetype>(0, words.size() - 1);
    m_entries.reserve(n);
    for (qsizetype i = 0; i < n; ++i) {
        const QStringList& row = words.at(i);
        SessionEntry e;
        e.word = row.value(1);
        e.definition = row.value(2);
        e.placed = size_t(i) < puzzle.placements.size() && puzzle.placements[size_t(i)].placed;
        e.tickedByProgram = !e.placed;
        m_entries.append(std::move(e));
    }
    m_puzzle = std::move(puzzle);
    m_width = width;
    m_height = height;
    m_mode = mode;
    m_changed = true;
    resetClock();
    startClock(0);
}

void GameSession::startOpened(const WordTable& saved, const CGridData& grid, qint32 width, qint32 height,
                              qint32 mode, double time)
{
    m_entries.clear();
    const CCellsInfo& cells = grid.Cells();
    const auto captionAt = [&cells](qint32 position) { return cells.Item(position).Caption; };
    for (qsizetype i = 0; i + 1 < saved.size(); ++i) {
        const QStringList& row = saved.at(i);
        SessionEntry e;
        e.word = row.value(0);
        e.definition = row.value(1);
        const bool ticked = SavedGames::FlagCountsAsFound(row.value(2));
        // An open entry is the player's to find; a ticked one was found only if the grid holds it.
        e.placed = !ticked || !FindWordCells(e.word, width, cells.Count(), captionAt).isEmpty();
        e.found = ticked && e.placed;
        e.tickedByProgram = ticked && !e.placed;
        m_entries.append(std::move(e));
    }
    m_puzzle = {};
    m_width = width;
    m_height = height;
    m_mode = mode;
    m_changed = false;
    resetClock();
    if (!m_entries.isEmpty() && allTicked()) {
        // Saved after it ended: its time cannot be filed again.
        m_elapsed = time;
        m_ended = true;
        return;
    }
    startClock(time);
}

void GameSession::abandon()
{
    m_entries.clear();
    m_puzzle = {};
    m_width = 0;
    m_height = 0;
    resetClock();
    m_ended = true;
}

int GameSession::placedCount() const
{
    return int(
        std::count_if(m_entries.cbegin(), m_entries.cend(), [](const SessionEntry& e) { return e.placed; }));
}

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
    if (i < 0 || i >= count() || m_entries.at(i).ticked() || m_ended)
        return Tick::Ignored;
    if (!selectionMatches)
        return Tick::Refused;
    SessionEntry& e = m_entries[i];
    e.found = true;
    e.revealed = false;
    m_changed = true;
    if (!allTicked())
        return Tick::Accepted;
    endGame();
    return Tick::Ended;
}

void GameSession::endGame()
{
    if (m_running)
        m_elapsed += ClockNow() - m_startTime;
    m_running = false;
    m_paused = false;
    m_ended = true;
    // The game's own size and mode: the defaults may have changed since it began.
    m_fastest = FastestTimeEntry{m_categoryID, m_width, m_height, m_mode, m_elapsed};
}

void GameSession::wordShown(const QString& word)
{
    m_elapsed += kPenaltySeconds;
    m_changed = true;
    for (SessionEntry& e : m_entries)
        if (!e.ticked() && e.word.compare(word, Qt::CaseInsensitive) == 0)
            e.revealed = true;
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
    for (SessionEntry& e : m_entries)
        if (!e.ticked()) {
            e.revealed = true;
            m_elapsed += kPenaltySeconds;
        }
    m_changed = true;
}

double GameSession::elapsed() const { return m_running ? ClockNow() - m_startTime + m_elapsed : m_elapsed; }

void GameSession::startClock(double seconds)
{
    m_elapsed = seconds;
    m_paused = false;
    if (nothingToFind()) {
        m_running = false;
        m_ended = true;
        return;
    }
    m_startTime = ClockNow();
    m_running = true;
    m_ended = false;
}

void GameSession::pause()
{
    if (!m_running)
        return;
    m_elapsed += ClockNow() - m_startTime;
    m_running = false;
    m_paused = true;
}

void GameSession::resume()
{
    if (!m_paused)
        return;
    m_startTime = ClockNow();
    m_running = true;
    m_paused = false;
}

WordTable GameSession::savedWords() const
{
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
    table.append(QStringList(3, QString()));
    return table;
}
