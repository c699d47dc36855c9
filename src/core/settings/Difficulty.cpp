// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/Difficulty.h"

#include "settings/DirectionSettings.h"
#include "settings/Settings.h"

#include <QtGlobal>
#include <array>

namespace Difficulty {

namespace {
// Left, Right, Up, Down, LeftDown, RightDown, LeftUp, RightUp
constexpr DirectionSet kAcrossAndDown{false, true, false, true, false, false, false, false};
// Each direction that steps right, plus straight down, so no word runs leftwards or straight up.
constexpr DirectionSet kForward{false, true, false, true, false, true, false, true};
constexpr DirectionSet kAll{true, true, true, true, true, true, true, true};

// Hard and Expert allow the same directions, so match() tells them apart by size alone. Keep the
// order too: preset() falls back on an index.
constexpr std::array<Preset, 4> kPresets{{
    {Level::Easy, 10, kAcrossAndDown},
    {Level::Medium, 15, kForward},
    {Level::Hard, 20, kAll},
    {Level::Expert, 30, kAll},
}};
}

std::span<const Preset> presets() { return kPresets; }

const Preset& preset(Level level)
{
    for (const Preset& p : kPresets)
        if (p.level == level)
            return p;
    // Reached for Custom, which has no entry; index 2 is Hard.
    return kPresets[2];
}

Level match(qint32 width, qint32 height, const DirectionSet& directions)
{
    for (const Preset& p : kPresets)
        if (width == p.size && height == p.size && directions == p.directions)
            return p.level;
    // 15 by 15 with kForward is Medium, but 15 by 20, or one direction switched, ends here.
    return Level::Custom;
}

// With nothing stored the defaults are 20 by 20 and all directions, which makes Hard.
Level current() { return match(Settings::gridWidth(), Settings::gridHeight(), ReadAllowedDirections()); }

void apply(Level level)
{
    // Must come before preset(), which would answer Custom with Hard and overwrite the player's
    // own values.
    if (level == Level::Custom)
        return;
    const Preset& p = preset(level);
    Settings::setGridWidth(p.size);
    Settings::setGridHeight(p.size);
    // Writes the forbidden directions as well, so none allowed by an earlier level stays on.
    for (int d = 0; d < 8; ++d)
        Settings::setDirection(Direction(d), p.directions[size_t(d)]);
}

const char* name(Level level)
{
    switch (level) {
    case Level::Easy:
        return QT_TRANSLATE_NOOP("Difficulty", "&Easy");
    case Level::Medium:
        return QT_TRANSLATE_NOOP("Difficulty", "&Medium");
    case Level::Hard:
        return QT_TRANSLATE_NOOP("Difficulty", "&Hard");
    case Level::Expert:
        return QT_TRANSLATE_NOOP("Difficulty", "E&xpert");
    case Level::Custom:
        break;
    }
    return QT_TRANSLATE_NOOP("Difficulty", "&Custom");
}

} // namespace Difficulty
