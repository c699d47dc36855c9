// Placeholder so the program links until the generator lands.
#include "puzzle/PuzzleGenerator.h"

Puzzle GeneratePuzzle(const std::vector<QString>& words, int width, int height, bool numbers,
                      const DirectionSet&, RandomSource& random)
{
    Puzzle p;
    p.width = width;
    p.height = height;
    p.cells.resize(size_t(width) * size_t(height));
    for (auto& c : p.cells)
        c = numbers ? QChar(u'0' + random.below(10)) : QChar(u'A' + random.below(26));
    p.placements.resize(words.size());
    return p;
}
