// SPDX-License-Identifier: GPL-3.0-or-later
// The puzzle of the day from the built-in word lists, a custom list's code
// both ways, and the statistics of a long history.
#include "data/Schema.h"
#include "platform/Connection.h"
#include "platform/DatabaseLocation.h"
#include "play/DailyPuzzle.h"
#include "play/PlayHistory.h"
#include "puzzle/PuzzleCode.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

/// A new day each run, so no grid is made twice; the word lists are read once before.
void BM_DailyPuzzle(benchmark::State& state)
{
    benchmark::DoNotOptimize(ShippedWords::categories(ShippedWords::English).size());
    QDate day(2027, 1, 1);
    for (auto _ : state) {
        const std::optional<PuzzleRecipe> r = DailyPuzzle::recipe(day, ShippedWords::English);
        benchmark::DoNotOptimize(GridHash(BuildPuzzle(*r)));
        day = day.addDays(1);
    }
}
BENCHMARK(BM_DailyPuzzle)->Unit(benchmark::kMicrosecond);

void BM_PuzzleCode(benchmark::State& state)
{
    PuzzleRecipe r;
    r.category = QStringLiteral("Holiday words");
    r.words = makeWordTable(31, 3);
    for (int i = 0; i < 30; ++i) {
        r.words[i][1] = QStringLiteral("WORD%1LONGER").arg(i);
        r.words[i][2] = QStringLiteral("A definition of word number %1, as players write them").arg(i);
    }
    r.width = r.height = 20;
    r.directions.fill(true);
    r.state = RandomSource(1).state();
    for (auto _ : state) {
        const DecodedCode back = DecodePuzzleCode(EncodePuzzleCode(r));
        benchmark::DoNotOptimize(back.recipe.words.size());
    }
}
BENCHMARK(BM_PuzzleCode)->Unit(benchmark::kMicrosecond);

void BM_StatisticsOpen(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString cs = BuildConnectionString(dir.path(), QStringLiteral("bench1"));
    Connection cn;
    cn.Create(cs);
    Schema::create(cn);
    {
        Transaction t(cn);
        for (qint64 i = 0; i < state.range(0); ++i) {
            const qint64 id = PlayHistory::recordStart(cn,
                                                       {QStringLiteral("Category %1").arg(i % 12),
                                                        qint32(10 + i % 4 * 5),
                                                        qint32(10 + i % 4 * 5),
                                                        qint32(i % 2),
                                                        {},
                                                        {}});
            if (i % 5 != 0)
                PlayHistory::recordFinish(cn, id, 60.0 + double(i % 97), int(i % 3), 10, 10);
        }
        t.commit();
    }
    cn.Close();
    // What opening the window reads: every row, then the chart of the first category row.
    for (auto _ : state) {
        Connection c;
        c.Open(cs);
        const QList<PlayHistory::Row> rows = PlayHistory::statistics(c);
        benchmark::DoNotOptimize(PlayHistory::lastTimes(c, rows.value(1).key).size());
        c.Close();
    }
}
BENCHMARK(BM_StatisticsOpen)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
