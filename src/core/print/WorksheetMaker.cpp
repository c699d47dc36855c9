// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/WorksheetMaker.h"

#include "platform/Logging.h"

// Turns a word table into printable puzzles that depend only on the request and a seed. The word
// list and definitions are filled side by side, generation and the repair of second copies draw
// from one random stream, and the result is packed with the request's title. A grid made elsewhere
// skips generation and gets its seed from its own letters. A set is built by walking up the seeds
// and comparing cells.
void WorksheetRequest::setWords(const WordTable& table)
{
    words.clear();
    definitions.clear();
    for (qsizetype i = 0; i + 1 < table.size(); ++i) {
        const QStringList& row = table.at(i);
        // A short row still adds an empty string, so word i and definition i stay from the same
        // row.
        words.append(row.size() > 1 ? row.at(1) : QString());
        definitions.append(row.size() > 2 ? row.at(2) : QString());
    }
}

WorksheetPuzzle MakeWorksheetPuzzle(const WorksheetRequest& request, std::uint64_t seed)
{
    RandomSource random(seed);
    const std::vector<QString> words(request.words.begin(), request.words.end());
    Puzzle puzzle =
        GeneratePuzzle(words, request.width, request.height, request.numbers, request.allowed, random);
    // Continues the stream that generation left off, so changing how many numbers either step
    // draws changes the page a seed gives.
    RepairSecondCopies(puzzle, words, request.numbers, random);
    qCDebug(lcGenerator) << "worksheet puzzle, seed" << seed << "size" << request.width << "x"
                         << request.height;
    return WorksheetPuzzle::fromPuzzle(request.title, puzzle, request.words, request.definitions);
}

WorksheetPuzzle RepairedWorksheetPuzzle(Puzzle puzzle, const WorksheetRequest& request)
{
    std::uint64_t seed = 14695981039346656037ull; // FNV-1a over the letters
    // Must run before the repair, as the seed has to come from the grid as it was handed in.
    for (QChar c : puzzle.cells)
        seed = (seed ^ c.unicode()) * 1099511628211ull;
    RandomSource random(seed);
    const std::vector<QString> words(request.words.begin(), request.words.end());
    RepairSecondCopies(puzzle, words, request.numbers, random);
    return WorksheetPuzzle::fromPuzzle(request.title, puzzle, request.words, request.definitions);
}

QList<WorksheetPuzzle> MakeClassSet(const WorksheetRequest& request, std::uint64_t seed, int count)
{
    QList<WorksheetPuzzle> set;
    // Tiny grids may have fewer different fillings than copies asked for.
    const int tries = 20;
    // The inner loop moves s too: if seed 5 is kept, 6 repeats and 7 differs, the next copy starts
    // from 8.
    for (std::uint64_t s = seed; set.size() < count; ++s) {
        WorksheetPuzzle next = MakeWorksheetPuzzle(request, s);
        bool repeats = false;
        for (int t = 0; t < tries; ++t) {
            repeats = std::any_of(set.begin(), set.end(), [&](const WorksheetPuzzle& earlier) {
                return earlier.cells == next.cells;
            });
            if (!repeats)
                break;
            next = MakeWorksheetPuzzle(request, ++s);
        }
        // After 20 repeats in a row the next grid is taken without a comparison, which lets the
        // loop end on tiny grids.
        set.append(std::move(next));
    }
    return set;
}
