// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "puzzle/CGridData.h"
#include "puzzle/PuzzleGenerator.h"
#include "puzzle/WordTable.h"

#include <QList>
#include <QObject>
#include <QString>
#include <optional>

/// One entry of the word list of the game in progress.
struct SessionEntry {
    QString word;
    QString definition;
    /// Hidden in the grid, so the player can find it.
    bool placed = false;
    /// Ticked by the player and accepted.
    bool found = false;
    /// Ticked by the program from the start: there is nothing to find.
    bool tickedByProgram = false;
    /// Shown by a hint and not ticked by the player since.
    bool revealed = false;

    bool ticked() const { return found || tickedByProgram; }
};

/// What a game is filed under in the fastest times, and its time.
struct FastestTimeEntry {
    qint32 categoryID = 0;
    qint32 width = 0;
    qint32 height = 0;
    qint32 mode = 0;
    double time = 0;
};

/// The game in progress without any window: its word list, category, size,
/// word mode and clock, and the rules of ticking, hints and the end of the
/// game. Time comes from ClockNow(), so tests drive it with a manual clock.
/// Every change is told by a signal; windows listen instead of re-reading it.
class GameSession : public QObject {
    Q_OBJECT
public:
    explicit GameSession(QObject* parent = nullptr);

    /// What the clock is doing, as the clockChanged signal tells it.
    enum class ClockState {
        Stopped, ///< no game
        Running,
        Paused,
        Ended, ///< finished, or nothing to find
    };
    Q_ENUM(ClockState)

    /// How a player's tick was taken.
    enum class Tick {
        Ignored, ///< no such entry, already ticked, or the game is over
        Refused, ///< the grid's selection is not the entry's word
        Accepted, ///< found; the game goes on
        Ended, ///< found, and it was the last: the game is over
    };

    /// The category the next game is made from (its key and Numbers flag).
    void setCategory(qint32 categoryID, bool numbers);
    qint32 categoryID() const { return m_categoryID; }
    bool categoryNumbers() const { return m_numbers; }

    /// A new game from a generator word table (word in column 1, definition in
    /// column 2) and the puzzle made of it: entries the puzzle could not place
    /// are ticked by the program. The clock starts at 0 unless there is
    /// nothing to find.
    void startNew(const WordTable& words, Puzzle puzzle, qint32 width, qint32 height, qint32 mode);
    /// A saved game (word in column 0, definition in column 1, found flag in
    /// column 2) with its grid: a ticked word the grid does not hold was never
    /// placed, and an open word under one of the grid's marks was shown by a
    /// hint. The clock starts at `time`; a game saved with every entry ticked
    /// opens as over.
    void startOpened(const WordTable& saved, const CGridData& grid, qint32 width, qint32 height, qint32 mode,
                     double time);
    /// No game: the lists are gone, the category stays.
    void abandon();

    bool hasGame() const { return m_width > 0; }
    qint32 width() const { return m_width; }
    qint32 height() const { return m_height; }
    /// 0 the list shows words, otherwise definitions.
    qint32 mode() const { return m_mode; }
    const QList<SessionEntry>& entries() const { return m_entries; }
    int count() const { return int(m_entries.size()); }
    const SessionEntry& entry(int i) const { return m_entries.at(i); }
    /// Where each word of the last new game went (nothing for an opened one).
    const Puzzle& puzzle() const { return m_puzzle; }

    int placedCount() const;
    /// Placed entries the player has ticked.
    int foundCount() const;
    /// Entries that could not be placed.
    int notPlacedCount() const { return count() - placedCount(); }
    /// A game exists but no entry could be placed.
    bool nothingToFind() const { return hasGame() && placedCount() == 0; }
    bool allTicked() const;

    /// The player ticks entry i; `selectionMatches` is the grid's verdict on
    /// the selection against the entry's word.
    Tick playerTicks(int i, bool selectionMatches);
    /// The fastest-time entry of a game the player has just finished; nothing
    /// before that, for an opened game saved finished, and with nothing to find.
    const std::optional<FastestTimeEntry>& fastestTime() const { return m_fastest; }

    /// A hint showed `word` in the grid: 50 seconds, and its entry is revealed.
    void wordShown(const QString& word);
    /// The unticked entries' words, in list order (what "find all" shows).
    QStringList openWords() const;
    /// "Find all" showed every open word: 50 seconds each.
    void allShown();
    static constexpr double kPenaltySeconds = 50;

    // The clock.
    /// Seconds of the game so far, the running stretch included.
    double elapsed() const;
    bool running() const { return m_running; }
    bool paused() const { return m_paused; }
    bool ended() const { return m_ended; }
    ClockState clockState() const;
    /// Starts the clock at `seconds` (not for a game with nothing to find).
    void startClock(double seconds);
    void pause();
    void resume();

    /// Set by a new game, an accepted tick and a hint; cleared by save and open.
    bool changedSinceSave() const { return m_changed; }
    void markSaved() { m_changed = false; }

    /// The words for a save: word, definition, "True"/"False", an empty last row.
    WordTable savedWords() const;
    /// The placed entries in the generator's layout, for the printed puzzle
    /// and its answer key.
    WordTable printTable() const;
    /// Entries a hint has shown that the player has not ticked since.
    QList<int> revealedEntries() const;

signals:
    /// A new or opened game replaced the lists (or abandon() removed them).
    void gameStarted();
    void gameAbandoned();
    /// The player's tick of entry i was accepted.
    void entryTicked(int index);
    /// The player's tick of entry i was refused: the selection is not its word.
    void tickRefused(int index);
    /// A hint showed entry i in the grid.
    void entryRevealed(int index);
    /// Placed entries the player has ticked, of all placed entries.
    void progressChanged(int found, int placed);
    void clockChanged(GameSession::ClockState state);
    /// Hint seconds added to the clock.
    void penaltyAdded(double seconds);
    /// The last entry was ticked: the game is over after `seconds`.
    void gameEnded(double seconds);

private:
    void endGame();
    void resetClock();
    void tellProgress();
    void tellClock();

    qint32 m_categoryID = 0;
    bool m_numbers = false;
    qint32 m_width = 0;
    qint32 m_height = 0;
    qint32 m_mode = 0;
    QList<SessionEntry> m_entries;
    Puzzle m_puzzle;

    double m_startTime = 0;
    double m_elapsed = 0;
    bool m_running = false;
    bool m_paused = false;
    bool m_ended = false;
    std::optional<FastestTimeEntry> m_fastest;
    bool m_changed = false;
};
