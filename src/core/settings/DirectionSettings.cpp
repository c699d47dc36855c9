// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/DirectionSettings.h"

#include "settings/SettingsStore.h"

DirectionSet ReadAllowedDirections()
{
    DirectionSet allowed{};
    for (int d = 0; d < 8; ++d)
        allowed[size_t(d)] = SettingsStore::getTruth(QStringLiteral("Directions"),
                                                     QString::fromLatin1(kDirectionKeys[d]), true);
    return allowed;
}
