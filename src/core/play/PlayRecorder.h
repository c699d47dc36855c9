// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "play/PlayHistory.h"

#include <QObject>
#include <functional>
#include <optional>

class GameSession;

/// Files the session's new games and their ends in the play history. A
/// failing database never stops a game: the failure is logged and the game
/// goes on unrecorded.
class PlayRecorder : public QObject {
    Q_OBJECT
public:
    /// `connectionString` names the database at the moment a game is filed.
    PlayRecorder(GameSession& session, std::function<QString()> connectionString, QObject* parent = nullptr);

    /// The next game the session starts is this one (an opened saved game is not filed).
    void expectGame(const PlayHistory::GameStart& game);
    /// The day of the game in progress, when it is a puzzle of the day.
    QDate day() const { return m_current ? m_current->day : QDate(); }
    /// Hints used in the game in progress.
    int hints() const { return m_hints; }

signals:
    /// A game was filed as finished.
    void finishedFiled(const PlayHistory::GameStart& game, double seconds, int hints);

private:
    void started();
    void ended(double seconds);

    GameSession& m_session;
    std::function<QString()> m_connectionString;
    std::optional<PlayHistory::GameStart> m_expected;
    std::optional<PlayHistory::GameStart> m_current;
    qint64 m_gameID = 0;
    int m_hints = 0;
};
