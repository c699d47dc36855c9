// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/PlayRecorder.h"

#include "game/GameSession.h"
#include "platform/Connection.h"
#include "platform/ErrorHandler.h"

#include <cmath>

// Follows a GameSession through its signals and keeps the play history in step with it. A caller
// announces a new game with expectGame before the session starts it; the start signal then turns
// that announcement into the current game and files it, and the end signal completes the same
// record by its key. A game that starts unannounced leaves no current game, so its end is ignored.
PlayRecorder::PlayRecorder(GameSession& session, std::function<QString()> connectionString, QObject* parent)
    : QObject(parent)
    , m_session(session)
    , m_connectionString(std::move(connectionString))
{
    connect(&session, &GameSession::gameStarted, this, [this] { started(); });
    connect(&session, &GameSession::gameAbandoned, this, [this] {
        m_current.reset();
        m_gameID = 0;
    });
    connect(&session, &GameSession::penaltyAdded, this, [this](double seconds) {
        // Turns penalty seconds back into hints: twice kPenaltySeconds counts as 2, and a penalty
        // that rounds to 0 still counts as 1.
        m_hints += std::max(1, int(std::lround(seconds / GameSession::kPenaltySeconds)));
    });
    connect(&session, &GameSession::gameEnded, this, [this](double seconds) { ended(seconds); });
}

void PlayRecorder::expectGame(const PlayHistory::GameStart& game) { m_expected = game; }

void PlayRecorder::started()
{
    m_current = std::move(m_expected);
    // A moved-from optional still holds a value, so without this reset the next unannounced game
    // would be filed too.
    m_expected.reset();
    m_gameID = 0;
    m_hints = 0;
    if (!m_current || m_session.nothingToFind())
        return;
    trapLogOnly(QStringLiteral("PlayRecorder.started()"), [this] {
        Connection cn;
        cn.Open(m_connectionString());
        m_gameID = PlayHistory::recordStart(cn, *m_current);
        cn.Close();
    });
}

void PlayRecorder::ended(double seconds)
{
    if (!m_current)
        return;
    const PlayHistory::GameStart game = *m_current;
    // The key stays 0 when filing the start failed or was skipped, and then there is no record to
    // complete.
    if (m_gameID > 0)
        trapLogOnly(QStringLiteral("PlayRecorder.ended()"), [&] {
            Connection cn;
            cn.Open(m_connectionString());
            PlayHistory::recordFinish(cn, m_gameID, seconds, m_hints, m_session.foundCount(),
                                      m_session.placedCount());
            cn.Close();
        });
    emit finishedFiled(game, seconds, m_hints);
}
