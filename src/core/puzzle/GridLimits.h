// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

/// Sizes of a grid: the game allows 1 to 50 cells each way.
constexpr qint32 kMinGridSize = 1;
constexpr qint32 kMaxGridSize = 50;
