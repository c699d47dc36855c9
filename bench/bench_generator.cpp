// SPDX-License-Identifier: GPL-3.0-or-later
// Generating one complete grid (placement and fill) per iteration for the
// workloads of workloads.txt, seeds 1, 2, 3, ... in order.
//
//   bench_generator                 the benchmarks BM_Generate/a .. /e, and
//                                   BM_GenerateScale/10 .. /50: square grids of
//                                   that side, filled to a quarter by their words
//   bench_generator --oracle=N      the literal reference's share of words
//                                   placed over seeds 1..N, with a 95% interval
//   bench_generator --share=N       the same figures for the generator itself
//   bench_generator --repairs=N     per workload, a digest of the repaired grids of
//                                   seeds 1..N, words and digits, and their counters:
//                                   a faster repair must print the same
#include "puzzle/PuzzleGenerator.h"
#include "support/LiteralGenerator.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTextStream>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>

namespace {

// Times the puzzle generator, and on request prints statistics about its results instead of
// running benchmarks. Workloads are read from a text file into a map by name, and each run walks
// the seeds 1, 2, 3 and so on, reseeding before every grid so that a grid depends on its seed and
// not on the grids before it. The benchmarks add counters about the share of words placed or the
// cells repaired to their times. The statistics modes print one line per workload, or one per
// workload and mode, and end the program.
struct Workload {
    int width = 0;
    int height = 0;
    std::vector<QString> words;
};

// A header line gives the name and size, and the next line that is neither blank nor a # comment
// gives all the words. If the file can't be opened the map comes back empty.
std::map<std::string, Workload> loadWorkloads()
{
    std::map<std::string, Workload> out;
    QFile file(QStringLiteral(KELMORA_BENCH_DIR "/workloads.txt"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "cannot read workloads.txt\n");
        return out;
    }
    QTextStream in(&file);
    std::string pending;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const QStringList parts = line.split(u' ', Qt::SkipEmptyParts);
        // The fifth field is required but not read here. A shorter header isn't taken as one: it
        // falls through to the branch for words.
        if (parts.first() == QStringLiteral("workload") && parts.size() >= 5) {
            pending = parts[1].toStdString();
            out[pending].width = parts[2].toInt();
            out[pending].height = parts[3].toInt();
        } else if (!pending.empty()) {
            for (const auto& w : parts)
                out[pending].words.push_back(w);
            // Forgetting the name ends the workload after one line of words; further lines are
            // skipped until the next header.
            pending.clear();
        }
    }
    return out;
}

/// Words of the shipped lists, in file order, that fit a side-long grid, until
/// their letters add up to a quarter of its cells: the same fill at every side.
std::vector<QString> scaleWords(int side)
{
    std::vector<QString> out;
    // Side 10 allows 25 letters, side 50 allows 625.
    const int letters = side * side / 4;
    int sum = 0;
    const QDir dir(QStringLiteral(KELMORA_BENCH_DIR "/../data/wordlists"));
    for (const QString& name : dir.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name)) {
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            continue;
        QTextStream in(&file);
        in.readLine(); // the category's own line
        while (!in.atEnd() && sum < letters) {
            const QString word = in.readLine().section(u';', 0, 0).trimmed();
            const bool plain = !word.isEmpty()
                && std::all_of(word.begin(), word.end(), [](QChar c) { return c >= u'A' && c <= u'Z'; });
            // The last test keeps the sum within the budget. With 20 of 25 letters used, a
            // six-letter word is passed over, but a later one of five letters still fits.
            if (!plain || word.size() < 3 || word.size() > side || word.size() > letters - sum)
                continue;
            out.push_back(word);
            sum += int(word.size());
        }
    }
    // The lists can share words, and unique drops only equal neighbours, so the sort has to come
    // first. Dropped copies were counted in the sum, so the fill can end a little under a quarter.
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

// All eight directions are allowed in every run of this program, so the figures of the different
// modes can be compared.
const DirectionSet kAll{true, true, true, true, true, true, true, true};

int placedCount(const Puzzle& p)
{
    int n = 0;
    for (const auto& w : p.placements)
        n += w.placed;
    return n;
}

// The placed counter covers as many seeds as the library chose to run iterations, so it can shift
// slightly between runs of unequal length.
void BM_Generate(benchmark::State& state, const Workload& work)
{
    std::uint64_t seed = 1;
    long long placed = 0, total = 0;
    RandomSource random(0);
    for (auto _ : state) {
        random.seed(seed++);
        const Puzzle p = GeneratePuzzle(work.words, work.width, work.height, false, kAll, random);
        placed += placedCount(p);
        total += (long long)work.words.size();
        benchmark::DoNotOptimize(p.cells.data());
    }
    // A workload without words reports 0 rather than dividing by zero.
    state.counters["placed"] = total ? double(placed) / double(total) : 0.0;
}

// The generator followed by the repair of second copies, as worksheets use it.
void BM_GenerateUnique(benchmark::State& state, const Workload& work)
{
    std::uint64_t seed = 1;
    long long redrawn = 0, unrepairable = 0, grids = 0;
    RandomSource random(0);
    for (auto _ : state) {
        random.seed(seed++);
        Puzzle p = GeneratePuzzle(work.words, work.width, work.height, false, kAll, random);
        // The repair goes on drawing from the source the generator has just used, so one seed
        // fixes both the grid and its repair.
        const CopyRepair repair = RepairSecondCopies(p, work.words, false, random);
        redrawn += repair.redrawn;
        unrepairable += repair.unrepairable;
        ++grids;
        benchmark::DoNotOptimize(p.cells.data());
    }
    // Both counters are averages per grid, not totals, so they don't grow with the number of
    // iterations.
    state.counters["redrawn"] = grids ? double(redrawn) / double(grids) : 0.0;
    state.counters["unrepairable"] = grids ? double(unrepairable) / double(grids) : 0.0;
}

void BM_GenerateScale(benchmark::State& state)
{
    const int side = int(state.range(0));
    const std::vector<QString> words = scaleWords(side);
    std::uint64_t seed = 1;
    long long placed = 0, total = 0;
    RandomSource random(0);
    for (auto _ : state) {
        random.seed(seed++);
        const Puzzle p = GeneratePuzzle(words, side, side, false, kAll, random);
        placed += placedCount(p);
        total += (long long)words.size();
        benchmark::DoNotOptimize(p.cells.data());
    }
    long long letters = 0;
    for (const QString& w : words)
        letters += w.size();
    state.counters["words"] = double(words.size());
    // Counted again from the final list, after copies were dropped, so it shows the real fill and
    // not the target.
    state.counters["fill"] = double(letters) / double(side * side);
    state.counters["placed"] = total ? double(placed) / double(total) : 0.0;
}
BENCHMARK(BM_GenerateScale)->DenseRange(10, 50, 10)->Unit(benchmark::kMicrosecond);

// Each grid gives one share, placed words over all words, and the interval describes the mean of
// those shares. Both generators see the same seeds and directions, so their lines can be set side
// by side.
int runShares(const std::map<std::string, Workload>& works, int grids, bool literal)
{
    std::printf("# %s: share of words placed, seeds 1..%d, one grid per seed\n",
                literal ? "Literal reference" : "Generator", grids);
    std::printf("# workload  grids  placed  95%%-interval (mean +- 1.96 sd/sqrt(grids))  seconds\n");
    for (const auto& [name, work] : works) {
        const auto t0 = std::chrono::steady_clock::now();
        double sum = 0, sumSq = 0;
        RandomSource random(0);
        for (int s = 1; s <= grids; ++s) {
            random.seed(std::uint64_t(s));
            const Puzzle p = literal
                ? GeneratePuzzleLiteral(work.words, work.width, work.height, false, kAll, random)
                : GeneratePuzzle(work.words, work.width, work.height, false, kAll, random);
            const double share = double(placedCount(p)) / double(work.words.size());
            sum += share;
            sumSq += share * share;
        }
        const double mean = sum / grids;
        // Sample deviation from the running sums. Shares 0.9 and 1.0 give a mean of 0.95 and (1.81
        // - 2 * 0.9025) / 1 = 0.005, so sd is about 0.071 and the half width about 0.098. The max
        // stops a tiny negative rounding result, possible when all shares are equal, from reaching
        // sqrt. The divisor needs at least two grids, which main ensures.
        const double sd = std::sqrt(std::max(0.0, (sumSq - grids * mean * mean) / (grids - 1)));
        const double half = 1.96 * sd / std::sqrt(double(grids));
        const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        std::printf("%s %d %.5f %.5f..%.5f %.1f\n", name.c_str(), grids, mean, mean - half, mean + half,
                    secs);
        std::fflush(stdout);
    }
    return 0;
}

// The map is taken by value because an extra workload is added to it here; the caller's map stays
// as it was loaded.
int runRepairDigests(std::map<std::string, Workload> works, int grids)
{
    // Short words, twice, backwards and palindromes, which the workloads lack.
    Workload& mixed = works["short"];
    mixed.width = mixed.height = 20;
    for (const char* w : {"AB",  "EYE", "TOT",  "ART",    "TRA", "ART",  "OX",   "SEES",   "ERA", "NAN",
                          "TEA", "ATE", "ARTS", "ARTIST", "XO",  "OXEN", "EYES", "TEAPOT", "POT", "TOP"})
        mixed.words.push_back(QString::fromLatin1(w));
    std::printf("# workload  mode  grids  digest  redrawn  unrepairable\n");
    for (const auto& [name, work] : works)
        for (const bool numbers : {false, true}) {
            std::vector<QString> words = work.words;
            // A (65) becomes 5 and so does K (75), so different words can turn into the same
            // number, which gives the repair more copies to deal with.
            if (numbers) // the same lengths, in digits
                for (QString& w : words)
                    for (QChar& c : w)
                        c = QChar(u'0' + c.unicode() % 10);
            // The digest runs on through all seeds of one workload and mode. Each step takes a
            // whole 16-bit character, not a byte, and the order of cells and grids matters.
            std::uint64_t digest = 14695981039346656037ull; // FNV-1a
            long long redrawn = 0, unrepairable = 0;
            RandomSource random(0);
            for (int s = 1; s <= grids; ++s) {
                random.seed(std::uint64_t(s));
                Puzzle p = GeneratePuzzle(words, work.width, work.height, numbers, kAll, random);
                const CopyRepair repair = RepairSecondCopies(p, words, numbers, random);
                redrawn += repair.redrawn;
                unrepairable += repair.unrepairable;
                for (QChar c : p.cells)
                    digest = (digest ^ c.unicode()) * 1099511628211ull;
                // Mixing in the next draw also pins how far the random source has advanced: a
                // repair that gives the same cells with a different number of draws changes the
                // digest. The source is reseeded for the next grid, so this extra draw disturbs
                // nothing.
                digest = (digest ^ random.nextBits()) * 1099511628211ull;
            }
            std::printf("%s %s %d %016llx %lld %lld\n", name.c_str(), numbers ? "digits" : "letters", grids,
                        (unsigned long long)digest, redrawn, unrepairable);
        }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    static const auto works = loadWorkloads();
    // The statistics options are handled before the benchmark library sees the arguments, since it
    // would reject them as unrecognized. The first one found decides the run.
    for (int i = 1; i < argc; ++i) {
        // At least two grids, because the deviation divides by grids - 1. Text that isn't a number
        // reads as 0 and is raised to 2 as well.
        if (std::strncmp(argv[i], "--oracle=", 9) == 0)
            return runShares(works, std::max(2, std::atoi(argv[i] + 9)), true);
        if (std::strncmp(argv[i], "--share=", 8) == 0)
            return runShares(works, std::max(2, std::atoi(argv[i] + 8)), false);
        if (std::strncmp(argv[i], "--repairs=", 10) == 0)
            return runRepairDigests(works, std::max(1, std::atoi(argv[i] + 10)));
    }
    // The names are known only once the file is read, so these are registered at run time. With an
    // empty map just the scale benchmarks remain.
    for (const auto& [name, work] : works)
        benchmark::RegisterBenchmark(("BM_Generate/" + name).c_str(), BM_Generate, work);
    for (const char* name : {"c", "d"})
        if (works.count(name))
            benchmark::RegisterBenchmark((std::string("BM_GenerateUnique/") + name).c_str(),
                                         BM_GenerateUnique, works.at(name));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
