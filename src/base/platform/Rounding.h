// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

#include <cmath>

/// A number to the nearest whole one, halves to the even neighbour, as the
/// game's stored numbers and pixel positions have always been rounded.
inline qint32 roundHalfEven(double v) { return qint32(std::nearbyint(v)); }
