// SPDX-License-Identifier: GPL-3.0-or-later
// The game in progress without a window: ticks, hints, pause, the end of
// the game and what its time is filed under.
#include "game/GameSession.h"
#include "grid/GridModel.h"
#include "support/TestEnv.h"

#include <QtTest>

namespace {

// All eight directions are allowed, so whether a word can be placed depends on its length and the
// grid, not on a barred direction.
const DirectionSet kAll{true, true, true, true, true, true, true, true};

/// A word table in the generator's layout.
WordTable table(const QStringList& words)
{
    // One row more than there are words; the spare last row stays blank and is not counted as an
    // entry, so three words make four rows but a count of 3.
    WordTable t = makeWordTable(words.size() + 1, 3);
    for (int i = 0; i < words.size(); ++i) {
        // Column 0 stays empty, the word goes in 1 and the definition in 2. The saved layout
        // further down differs: it starts with the word in column 0 and ends with a True or False
        // tick.
        t[i][1] = words.at(i);
        t[i][2] = QStringLiteral("about ") + words.at(i);
    }
    return t;
}

/// A puzzle of the words in a width x height grid, with a fixed seed.
Puzzle puzzleOf(const WordTable& words, int width, int height)
{
    // A fresh source on each call, so the same words and size give the same puzzle however many
    // tests ran before.
    RandomSource random(42);
    return GeneratePuzzle(WordsOfTable(words), width, height, false, kAll, random);
}

/// Every signal of a session as one line of text, in the order they came.
struct SessionLog {
    // Signals are logged from here on, so where a test creates the log decides what it sees. The
    // lambdas hold this object's address and the connections name no receiver to end them: the log
    // must stay where it is, and the session must not signal after the log is gone.
    explicit SessionLog(GameSession& s)
    {
        QObject::connect(&s, &GameSession::gameStarted, [this] { lines << "started"; });
        QObject::connect(&s, &GameSession::gameAbandoned, [this] { lines << "abandoned"; });
        QObject::connect(&s, &GameSession::entryTicked,
                         [this](int i) { lines << QStringLiteral("ticked %1").arg(i); });
        QObject::connect(&s, &GameSession::tickRefused,
                         [this](int i) { lines << QStringLiteral("refused %1").arg(i); });
        QObject::connect(&s, &GameSession::entryRevealed,
                         [this](int i) { lines << QStringLiteral("revealed %1").arg(i); });
        QObject::connect(&s, &GameSession::progressChanged, [this](int found, int placed) {
            lines << QStringLiteral("found %1 of %2").arg(found).arg(placed);
        });
        // The state is logged by its enum key, as in "clock Paused", so renaming a ClockState
        // value changes the expected lines.
        QObject::connect(&s, &GameSession::clockChanged, [this](GameSession::ClockState state) {
            lines << QStringLiteral("clock ")
                    + QString::fromLatin1(
                         QMetaEnum::fromType<GameSession::ClockState>().valueToKey(int(state)));
        });
        QObject::connect(&s, &GameSession::penaltyAdded,
                         [this](double seconds) { lines << QStringLiteral("penalty %1").arg(seconds); });
        QObject::connect(&s, &GameSession::gameEnded,
                         [this](double seconds) { lines << QStringLiteral("ended %1").arg(seconds); });
    }
    // Hands over the lines and leaves the list empty, so each comparison covers only the signals
    // since the last take.
    QStringList take() { return std::exchange(lines, {}); }
    QStringList lines;
};

} // namespace

// Each test sets up its own TestEnv before any session and moves time by env.clock.advance, so
// elapsed times are exact sums and no test has to wait.
class tst_GameSession : public QObject {
    Q_OBJECT
private slots:
    void wholeGame()
    {
        TestEnv env;
        GameSession s;
        s.setCategory(7, false);
        // Too long for a 6 x 6 grid either way: ticked by the program from the start.
        const WordTable words =
            table({QStringLiteral("CAT"), QStringLiteral("ELEPHANTINE"), QStringLiteral("DOG")});
        const Puzzle p = puzzleOf(words, 6, 6);
        // The steps below address entries by index and rely on exactly this split: 0 and 2 in the
        // grid, 1 left out. A change of seed or generator that breaks it fails here and not in
        // some later check.
        QVERIFY(p.placements[0].placed && !p.placements[1].placed && p.placements[2].placed);
        s.startNew(words, p, 6, 6, 1);
        QVERIFY(s.changedSinceSave());
        QVERIFY(s.running() && !s.paused() && !s.ended());
        QCOMPARE(s.count(), 3);
        QCOMPARE(s.placedCount(), 2);
        QCOMPARE(s.notPlacedCount(), 1);
        // ticked() also holds for the program's tick, while found is kept for the player's; that
        // is why this entry counts as ticked but not as found.
        QVERIFY(s.entry(1).tickedByProgram && s.entry(1).ticked() && !s.entry(1).found);
        QCOMPARE(s.entry(0).definition, QStringLiteral("about CAT"));
        QCOMPARE(s.openWords(), (QStringList{"CAT", "DOG"}));

        // The program's tick is not the player's to take or give.
        QCOMPARE(s.playerTicks(1, true), GameSession::Tick::Ignored);
        // Three entries have the indices 0 to 2, so 3 is the first one past the end; it is ignored
        // like any tick that has no effect.
        QCOMPARE(s.playerTicks(3, true), GameSession::Tick::Ignored);

        env.clock.advance(4.5);
        QCOMPARE(s.playerTicks(0, false), GameSession::Tick::Refused);
        QVERIFY(!s.entry(0).ticked());
        // startNew has already set the changed flag. It is cleared here so that the check after
        // the next tick proves that the tick itself sets it.
        s.markSaved();
        QCOMPARE(s.playerTicks(0, true), GameSession::Tick::Accepted);
        QVERIFY(s.entry(0).found);
        QVERIFY(s.changedSinceSave());
        QCOMPARE(s.foundCount(), 1);
        QCOMPARE(s.playerTicks(0, true), GameSession::Tick::Ignored); // found once

        s.pause();
        QVERIFY(s.paused() && !s.running());
        env.clock.advance(1000); // paused time does not count
        QCOMPARE(s.elapsed(), 4.5);
        s.resume();
        QVERIFY(s.running());
        env.clock.advance(2);

        s.markSaved();
        // Lower case on purpose: the word must match the entry DOG whatever its case.
        s.wordShown(QStringLiteral("dog"));
        QVERIFY(s.changedSinceSave());
        QVERIFY(s.entry(2).revealed);
        // 4.5 s before the pause, 2 s after it and 50 s for the hint make 56.5; the 1000 s spent
        // paused are left out.
        QCOMPARE(s.elapsed(), 4.5 + 2 + 50);
        QVERIFY(!s.fastestTime());

        env.clock.advance(1.25);
        // The last placed word ends the game; the word that did not fit does not hold it up.
        // Ticking also clears the revealed mark the hint had set.
        QCOMPARE(s.playerTicks(2, true), GameSession::Tick::Ended);
        QVERIFY(!s.entry(2).revealed);
        QVERIFY(s.ended() && !s.running());
        QVERIFY(s.fastestTime());
        const FastestTimeEntry filed = *s.fastestTime();
        QCOMPARE(filed.categoryID, 7);
        QCOMPARE(filed.width, 6);
        QCOMPARE(filed.height, 6);
        QCOMPARE(filed.mode, 1);
        // The filed time includes the hint's cost: 4.5 + 2 + 50 + 1.25 = 57.75.
        QCOMPARE(filed.time, 4.5 + 2 + 50 + 1.25);
        env.clock.advance(60); // the clock has stopped
        QCOMPARE(s.elapsed(), filed.time);
        QCOMPARE(s.foundCount(), s.placedCount());
    }

    void signalsTellAWholeGame()
    {
        TestEnv env;
        GameSession s;
        SessionLog log(s);
        const WordTable words =
            table({QStringLiteral("CAT"), QStringLiteral("ELEPHANTINE"), QStringLiteral("DOG")});
        s.startNew(words, puzzleOf(words, 6, 6), 6, 6, 0);
        // The order is part of the test: the start comes before the clock, and the clock before
        // the progress. The total is 2 because only placed words count, not all three entries.
        QCOMPARE(log.take(), (QStringList{"started", "clock Running", "found 0 of 2"}));

        QCOMPARE(s.playerTicks(0, false), GameSession::Tick::Refused);
        QCOMPARE(s.playerTicks(1, true), GameSession::Tick::Ignored); // the program's tick
        QCOMPARE(s.playerTicks(0, true), GameSession::Tick::Accepted);
        // Three calls but only two outcomes logged: the ignored tick sends no signal, and the
        // refused one sends no progress.
        QCOMPARE(log.take(), (QStringList{"refused 0", "ticked 0", "found 1 of 2"}));

        env.clock.advance(3);
        s.pause();
        s.pause(); // already paused: nothing to tell
        s.resume();
        QCOMPARE(log.take(), (QStringList{"clock Paused", "clock Running"}));

        s.wordShown(QStringLiteral("dog"));
        QCOMPARE(log.take(), (QStringList{"revealed 2", "penalty 50"}));
        QCOMPARE(s.revealedEntries(), QList<int>{2});

        env.clock.advance(2);
        QCOMPARE(s.playerTicks(2, true), GameSession::Tick::Ended);
        // The tick and the progress are told before the clock ends, and the final time comes last:
        // 3 s, the 50 s penalty and 2 s more make 55.
        QCOMPARE(log.take(), (QStringList{"ticked 2", "found 2 of 2", "clock Ended", "ended 55"}));
        QVERIFY(s.revealedEntries().isEmpty());
        QCOMPARE(s.playerTicks(0, true), GameSession::Tick::Ignored);
        QVERIFY(log.take().isEmpty());

        // Abandoning is still told after the game has ended, and takes the clock from Ended to
        // Stopped.
        s.abandon();
        QCOMPARE(log.take(), (QStringList{"abandoned", "clock Stopped"}));
        QCOMPARE(s.clockState(), GameSession::ClockState::Stopped);
    }

    void findAllTellsEachWordAndTheWholePenalty()
    {
        TestEnv env;
        GameSession s;
        const WordTable words = table({QStringLiteral("CAT"), QStringLiteral("DOG"), QStringLiteral("EMU")});
        s.startNew(words, puzzleOf(words, 8, 8), 8, 8, 0);
        s.playerTicks(1, true);
        // Connected only now, so the signals of the start and of DOG's tick are not in the log.
        SessionLog log(s);
        s.allShown();
        // One line for each word still open, then a single penalty for them together: 2 x 50 =
        // 100. DOG is already ticked and costs nothing.
        QCOMPARE(log.take(), (QStringList{"revealed 0", "revealed 2", "penalty 100"}));
        s.allShown(); // shown is not ticked: a second find-all charges each open word again
        QCOMPARE(log.take(), (QStringList{"revealed 0", "revealed 2", "penalty 100"}));
    }

    void reopenedGameKnowsWhatAHintShowed()
    {
        TestEnv env;
        const WordTable words = table({QStringLiteral("CAT"), QStringLiteral("DOG"), QStringLiteral("EMU")});
        const Puzzle p = puzzleOf(words, 8, 8);
        QVERIFY(p.placements[0].placed && p.placements[1].placed && p.placements[2].placed);

        // Play it on the grid model: the player finds CAT along its run, a hint shows DOG.
        GridModel grid;
        // The grid model and the session are separate objects here, so each find and hint below
        // has to be told to both. The reopened game is built from the words of one and the cells
        // of the other.
        grid.Load(*PuzzleSnapshot(p), false, 8, 8);
        const WordPlacement& cat = p.placements[0];
        // The centre of a cell counted from 0, with cells 22 units wide: column 2, row 0 gives
        // (55, 11).
        const auto centre = [](int column, int row) { return QPointF(22 * column + 11, 22 * row + 11); };
        QVERIFY(grid.Anchor(centre(cat.column, cat.row).x(), centre(cat.column, cat.row).y()));
        const int dir = cat.direction;
        // CAT has three letters, so its last cell lies two steps from the first. From column 1,
        // row 4, a step of +1 and -1 would end at column 3, row 2.
        const QPointF end = centre(cat.column + 2 * kColumnStep[dir], cat.row + 2 * kRowStep[dir]);
        QVERIFY(grid.Extend(end.x(), end.y()));
        QVERIFY(grid.LockSelection(QStringLiteral("CAT")));
        QVERIFY(grid.FindWord(QStringLiteral("DOG")));

        GameSession played;
        played.startNew(words, p, 8, 8, 0);
        played.playerTicks(0, true);
        played.wordShown(QStringLiteral("DOG"));

        GameSession reopened;
        reopened.startOpened(played.savedWords(), *grid.GetGridValues(), 8, 8, 0, 60);
        QCOMPARE(reopened.revealedEntries(), QList<int>{1});
        // CAT is marked in the grid too, but its saved tick makes it a find and not a hint.
        QVERIFY(reopened.entry(0).found && !reopened.entry(0).revealed);
        QVERIFY(!reopened.entry(2).revealed);
        // Ticking it settles the hint as in the game it came from.
        QCOMPARE(reopened.playerTicks(1, true), GameSession::Tick::Accepted);
        QVERIFY(reopened.revealedEntries().isEmpty());
    }

    void findAllCostsFiftyAWordLeft()
    {
        TestEnv env;
        GameSession s;
        const WordTable words = table({QStringLiteral("CAT"), QStringLiteral("DOG"), QStringLiteral("EMU")});
        s.startNew(words, puzzleOf(words, 8, 8), 8, 8, 0);
        QCOMPARE(s.playerTicks(1, true), GameSession::Tick::Accepted);
        s.allShown();
        // The clock was never advanced, so this is penalty alone: two open words at 50 s each.
        QCOMPARE(s.elapsed(), 100.0);
        QVERIFY(s.entry(0).revealed && !s.entry(1).revealed && s.entry(2).revealed);
        // Revealed is not ticked: the player still ticks them, and that ends the game.
        QCOMPARE(s.playerTicks(0, true), GameSession::Tick::Accepted);
        QCOMPARE(s.playerTicks(2, true), GameSession::Tick::Ended);
        QCOMPARE(s.fastestTime()->time, 100.0);
    }

    void nothingToFindNeverRunsNorFiles_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<QStringList>("words");
        // No three-letter word fits in a single cell, so there are words but none is placed; the
        // next row has no words at all.
        QTest::newRow("1 x 1") << 1 << QStringList{"CAT", "DOG"};
        QTest::newRow("no words") << 10 << QStringList{};
    }
    void nothingToFindNeverRunsNorFiles()
    {
        QFETCH(int, size);
        QFETCH(QStringList, words);
        TestEnv env;
        GameSession s;
        const WordTable t = table(words);
        s.startNew(t, puzzleOf(t, size, size), size, size, 0);
        QVERIFY(s.nothingToFind());
        QVERIFY(!s.running());
        // With nothing placed the game counts as ended from the start, yet unlike a game played to
        // its end it yields no time to file.
        QVERIFY(s.ended());
        // Even an explicit start must leave the clock still, so the 30 s below add nothing.
        s.startClock(0);
        QVERIFY(!s.running());
        env.clock.advance(30);
        QCOMPARE(s.elapsed(), 0.0);
        for (int i = 0; i < s.count(); ++i)
            QCOMPARE(s.playerTicks(i, true), GameSession::Tick::Ignored);
        QVERIFY(!s.fastestTime());
    }

    void openedGameKnowsWhatWasPlaced()
    {
        TestEnv env;
        // C A T
        // X D Y
        // Z O G  -- DOG runs down the middle column; EMU is nowhere.
        CGridData grid;
        // Cells are keyed from 1, row by row: the X at index 3 gets key 4 and opens the second
        // row.
        const QString letters = QStringLiteral("CATXDYZOG");
        for (int k = 0; k < letters.size(); ++k)
            grid.Cells().Add(k + 1, QString(), QString(letters.at(k)));
        WordTable saved = makeWordTable(4, 3);
        saved[0] = QStringList{"CAT", "a pet", "True"};
        // Saved as ticked, just like CAT, but its letters are not in the grid. From that the
        // session tells the program's tick from the player's, as the saved row does not record who
        // ticked it.
        saved[1] = QStringList{"EMU", "a bird", "True"};
        saved[2] = QStringList{"DOG", "barks", "False"};
        GameSession s;
        s.setCategory(3, false);
        s.startOpened(saved, grid, 3, 3, 0, 42);
        // Opening a game leaves it unchanged, whereas startNew marks it as changed at once.
        QVERIFY(!s.changedSinceSave());
        QVERIFY(s.running());
        QCOMPARE(s.elapsed(), 42.0);
        QVERIFY(s.entry(0).found && s.entry(0).placed);
        QVERIFY(s.entry(1).tickedByProgram && !s.entry(1).placed);
        QVERIFY(!s.entry(2).ticked() && s.entry(2).placed);
        QCOMPARE(s.placedCount(), 2);
        QCOMPARE(s.foundCount(), 1);
        // Saving straight after opening gives back the same table, the blank spare row included.
        QCOMPARE(s.savedWords(), saved);

        // Printed: only what the grid holds, numbered without gaps.
        WordTable printed = makeWordTable(3, 3);
        printed[0] = QStringList{QString(), "CAT", "a pet"};
        // EMU is dropped, so DOG moves up from row 2 to row 1. The word is in column 1 here, as in
        // the generator's layout.
        printed[1] = QStringList{QString(), "DOG", "barks"};
        QCOMPARE(s.printTable(), printed);

        env.clock.advance(8);
        QCOMPARE(s.playerTicks(2, true), GameSession::Tick::Ended);
        // The 42 s the game was opened with plus the 8 s played since.
        QCOMPARE(s.fastestTime()->time, 50.0);
        QCOMPARE(s.fastestTime()->categoryID, 3);

        // Saved once finished: opens finished, and nothing is filed again.
        saved[2][2] = QStringLiteral("True");
        // The same session is used again, so opening must also clear the time left from the game
        // just finished.
        s.startOpened(saved, grid, 3, 3, 0, 50);
        QVERIFY(s.ended() && !s.running());
        QCOMPARE(s.elapsed(), 50.0);
        QVERIFY(!s.fastestTime());
        QCOMPARE(s.playerTicks(2, true), GameSession::Tick::Ignored);
    }
};

// Runs the private slots as tests under a QCoreApplication, which is enough as no window is made;
// a test that needs a widget could not run here.
QTEST_GUILESS_MAIN(tst_GameSession)
#include "tst_GameSession.moc"
