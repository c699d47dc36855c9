// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "puzzle/PuzzleGenerator.h"

/// The allowed directions from the settings store (default: allowed). A
/// stored text that is no truth value counts as the default, so a store
/// edited outside the program never stops a new game.
DirectionSet ReadAllowedDirections();
