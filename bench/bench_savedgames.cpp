// SPDX-License-Identifier: GPL-3.0-or-later
// Saving over an existing 50 x 50 game (200 words, 100 marks) and opening it.
#include "app/modGlobals.h"
#include "data/Schema.h"
#include "game/GameSession.h"
#include "platform/Connection.h"
#include "saved/SavedGames.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Times saving and opening one large game in a temporary database, and turning the opened game
// into a running session. The game is built in memory with fixed contents, and the fixture stores
// it once and keeps the id it gets back. All the benchmarks work on that id: saving replaces the
// stored game, and opening reads it into a fresh object each round.
SavedGame bigGame()
{
    SavedGame g;
    g.Name = QStringLiteral("Big game");
    g.CategoryID = 1;
    g.X = 50;
    g.Y = 50;
    g.Time = 1234.5;
    // Each row holds word, definition and a flag as text; odd numbers get "True", so half of the
    // 200 words are ticked.
    for (int i = 0; i < 200; ++i)
        g.Words.append({QStringLiteral("WORD%1").arg(i), QStringLiteral("definition %1").arg(i),
                        i % 2 ? QStringLiteral("True") : QStringLiteral("False")});
    // A last row of three null strings brings the list to 201 rows.
    g.Words.append(QStringList(3));
    g.Grid = std::make_shared<CGridData>();
    // Keys start at 1 here, and 2500 is 50 x 50. Every seventh cell carries the "1", 357 in all.
    for (int i = 1; i <= 2500; ++i)
        g.Grid->Cells().Add(i, i % 7 ? QString() : QStringLiteral("1"), QString(QChar(u'A' + i % 26)));
    // With 22-unit cells, 11 is the middle of the first and 11 + 22 * 49 = 1089 that of the last,
    // so each mark spans the full height of a column. Marks 50 to 99 repeat the first fifty.
    for (int i = 0; i < 100; ++i)
        g.Grid->Circles().Add(11 + 22 * (i % 50), 11 + 22 * 49, 11 + 22 * (i % 50), 11);
    return g;
}

struct Fixture {
    QTemporaryDir dir;
    Connection cn;
    qint32 id = 0;
    SavedGame game = bigGame();
    Fixture()
    {
        cn.Create(BuildConnectionString(dir.path(), QStringLiteral("bench1")));
        Schema::create(cn);
        // Saved with id 0 the first time; the returned id is what later saves and opens use.
        id = SavedGames::Save(cn, 0, game);
    }
};

void BM_SaveGame(benchmark::State& state)
{
    Fixture f;
    // Passing the stored id makes this a save over the existing game, so the database doesn't gain
    // a game each round.
    for (auto _ : state)
        benchmark::DoNotOptimize(SavedGames::Save(f.cn, f.id, f.game));
}
BENCHMARK(BM_SaveGame)->Name("BM_SaveGame/50")->Unit(benchmark::kMillisecond);

void BM_OpenGame(benchmark::State& state)
{
    Fixture f;
    for (auto _ : state) {
        SavedGame back;
        benchmark::DoNotOptimize(SavedGames::Open(f.cn, f.id, back));
    }
}
BENCHMARK(BM_OpenGame)->Name("BM_OpenGame/50")->Unit(benchmark::kMillisecond);

// Open as the game does it: read the game, then make it the session, which
// looks up in the grid each ticked word it was saved with.
void BM_OpenGameSession(benchmark::State& state)
{
    Fixture f;
    // One session serves all rounds, so each start also replaces the game of the round before.
    GameSession session;
    for (auto _ : state) {
        SavedGame back;
        SavedGames::Open(f.cn, f.id, back);
        session.startOpened(back.Words, *back.Grid, back.X, back.Y, 0, back.Time);
        benchmark::DoNotOptimize(session.placedCount());
    }
}
BENCHMARK(BM_OpenGameSession)->Name("BM_OpenGameSession/50")->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
