// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

class QPainter;

/// Our own drawings for the start-up extras: a letter grid with one word
/// ringed, in the colours of the game.
namespace ExtrasArt {

/// A square picture of a small letter grid with a ringed word (tip window, about box).
QImage puzzleBadge(int side, qreal devicePixelRatio = 1.0);

/// The introduction video's frame rate and its frames of motion (a still end follows).
constexpr int kIntroFps = 12;
constexpr int kIntroMovingFrames = 4 * kIntroFps;
constexpr int kIntroStillFrames = 1 * kIntroFps;

/// Whether a frame carries the line under the title: the video leaves it out,
/// so the splash draws it in the player's language over the video.
enum class IntroLine { Drawn, LeftOut };

/// One frame of the introduction video at time t (0 at the start, 1 at the end).
QImage introFrame(double t, QSize size, IntroLine line = IntroLine::Drawn);

/// The intro's time t (0 to 1) of the video frame shown at a play position in microseconds.
double introTime(qint64 positionUs);

/// Draws the line under the title as it stands at time t over a picture of the given size.
void paintIntroLine(QPainter& p, double t, QSizeF size, const QString& text);

} // namespace ExtrasArt
