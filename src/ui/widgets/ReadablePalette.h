// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPalette>

class QApplication;

/// The WCAG AA figure every text must reach against what lies behind it.
constexpr double kReadableContrast = 4.5;

/// The WCAG 2 contrast ratio of two colours, from 1 (the same) to 21
/// (black and white).
double contrastRatio(const QColor& a, const QColor& b);

/// Black or white, whichever stands out more on the background. Either one
/// reaches 4.5 : 1 on any colour, so a fixed background always gets a text
/// colour that reads.
QColor inkFor(const QColor& background);

/// The palette with every text and background pair that falls short of
/// 4.5 : 1 mended: the background is darkened under light text or lightened
/// under dark text, keeping its hue, until the text reads. Pairs that read
/// already, and the disabled colours (dimmed on purpose), stay as they are.
QPalette readablePalette(const QPalette& palette);

/// Keeps the application's palette readable: mends it now and again whenever
/// the desktop's palette, the program's or the desktop theme changes.
void keepPaletteReadable(QApplication& app);
