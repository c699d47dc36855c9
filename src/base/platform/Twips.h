// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QtGlobal>

/// Window layout is measured in twips, 15 to a logical pixel; Qt's device
/// pixel ratio takes care of screens with more pixels.
constexpr qint32 kTwipsPerPixel = 15;

/// Twips to logical pixels, rounded to the nearest (no whole twip count falls on a half).
constexpr int TwipsToPixels(qint32 twips)
{
    return twips >= 0 ? (twips + 7) / kTwipsPerPixel : -((-twips + 7) / kTwipsPerPixel);
}
constexpr qint32 PixelsToTwips(int pixels) { return pixels * kTwipsPerPixel; }

/// A control's place and size given in twips, in logical pixels.
constexpr QRect TwipsRect(qint32 left, qint32 top, qint32 width, qint32 height)
{
    return {TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height)};
}
