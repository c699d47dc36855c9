// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QSize>

/// Our own drawings for the start-up extras: a letter grid with one word
/// ringed, in the colours of the game.
namespace ExtrasArt {

/// A square picture of a small letter grid with a ringed word (tip window, about box).
QImage puzzleBadge(int side, qreal devicePixelRatio = 1.0);

/// One frame of the introduction video at time t (0 at the start, 1 at the end).
QImage introFrame(double t, QSize size);

} // namespace ExtrasArt
