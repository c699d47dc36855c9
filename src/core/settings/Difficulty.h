// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "puzzle/PuzzleGenerator.h"

#include <span>

/// Difficulty levels: named pairs of default grid size and allowed directions.
/// A level is nothing stored of its own; it is read from, and written to, the
/// default size and the directions, so the preferences dialog and the levels
/// always agree.
namespace Difficulty {

enum class Level { Easy, Medium, Hard, Expert, Custom };

struct Preset {
    Level level;
    qint32 size; ///< width and height
    DirectionSet directions;
};

/// The four named levels, easiest first.
std::span<const Preset> presets();
const Preset& preset(Level level);

/// The level these values make; Custom when they match none.
Level match(qint32 width, qint32 height, const DirectionSet& directions);
/// The level the stored default size and directions make.
Level current();
/// Writes the level's size and directions (Custom writes nothing).
void apply(Level level);

/// The level's name for menus, untranslated (context "Difficulty").
const char* name(Level level);

} // namespace Difficulty
