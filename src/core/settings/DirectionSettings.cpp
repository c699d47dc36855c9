// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/DirectionSettings.h"

#include "settings/Settings.h"

// Asks the plain reader for each of the eight Direction codes, which double as indexes.
DirectionSet ReadAllowedDirections()
{
    DirectionSet allowed{};
    for (int d = 0; d < 8; ++d)
        allowed[size_t(d)] = Settings::direction(Direction(d));
    return allowed;
}
