#pragma once

#include "platform/RandomSource.h"

#include <QChar>
#include <QString>
#include <array>
#include <vector>

/// Direction codes and their steps, as stored under "Directions".
enum Direction { Left = 0, Right, Up, Down, LeftDown, RightDown, LeftUp, RightUp };
constexpr int kColumnStep[8] = {-1, +1, 0, 0, -1, +1, -1, +1};
constexpr int kRowStep[8] = {0, 0, -1, +1, +1, +1, -1, -1};

using DirectionSet = std::array<bool, 8>;

/// Where one word went: start cell and direction, or not placed.
struct WordPlacement {
    bool placed = false;
    int column = -1;
    int row = -1;
    int direction = -1;
};

struct Puzzle {
    int width = 0;
    int height = 0;
    /// width x height characters, row by row (the spare column and row dropped).
    std::vector<QChar> cells;
    /// One entry per input word, in input order.
    std::vector<WordPlacement> placements;

    QChar at(int column, int row) const { return cells[size_t(row * width + column)]; }
};

/// Hides the words (in order) in a width x height grid in the allowed
/// directions and fills the other cells with letters (or digits).
Puzzle GeneratePuzzle(const std::vector<QString>& words, int width, int height, bool numbers,
                      const DirectionSet& allowed, RandomSource& random);
