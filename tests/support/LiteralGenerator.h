// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "puzzle/PuzzleGenerator_p.h"

/// The reference: every draw and try exactly as the game's rules word them
/// (with the same guards against an endless loop). Slow; for tests and for
/// the benchmark's reference figures.
Puzzle GeneratePuzzleLiteral(const std::vector<QString>& words, int width, int height, bool numbers,
                             const DirectionSet& allowed, RandomSource& random);
