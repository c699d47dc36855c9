// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

#include <span>

/// The grid's zoom steps: whole percents of the 22-pixel cell, each giving a
/// cell of whole pixels, and the one the settings store keeps.
namespace GridZoom {

/// 100 % is the normal 22-pixel cell.
constexpr qint32 Actual = 100;

/// The steps from the smallest to the largest.
std::span<const qint32> steps();
bool isStep(qint32 percent);
/// The side of a cell at a step: 22 pixels times the step, rounded.
qint32 cellSizeAt(qint32 percent);
/// The next step up or down from a percent (which need not be a step); the
/// last step stays where it is.
qint32 stepUp(qint32 percent);
qint32 stepDown(qint32 percent);
/// The largest step at which a grid of columns x rows fits in width x height
/// pixels; the smallest step when none does.
qint32 fitStep(qint32 columns, qint32 rows, qint32 width, qint32 height);

/// The whole percent of a cell side in pixels; cellSizeAt gives the side back.
qint32 percentOfSide(qint32 side);
/// The largest whole-pixel side, from the smallest step's to the largest's,
/// at which a grid of columns x rows fits in width x height pixels.
qint32 fitSide(qint32 columns, qint32 rows, qint32 width, qint32 height);

/// The stored zoom; a value that is not a whole number or not one of the
/// steps gives 100.
qint32 load();
void save(qint32 percent);

} // namespace GridZoom
