// SPDX-License-Identifier: GPL-3.0-or-later
#include "grid/GridZoom.h"

#include "grid/GridModel.h"
#include "settings/Settings.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {
// Turns zoom percents into whole-pixel cell sides and back, and finds the step or side at which a
// grid fits an area. The step table must stay ascending: the binary searches in stepUp and
// stepDown need it, and so do the limits taken from its two ends. A stored zoom is checked against
// the table when it is loaded, not when it is saved.
constexpr std::array<qint32, 13> kSteps{50, 67, 75, 90, 100, 110, 125, 150, 175, 200, 250, 300, 400};
}

namespace GridZoom {

std::span<const qint32> steps() { return kSteps; }

bool isStep(qint32 percent) { return std::find(kSteps.begin(), kSteps.end(), percent) != kSteps.end(); }

qint32 cellSizeAt(qint32 percent)
{
    // A half rounds away from zero: 75 % of 22 is 16.5 and gives 17.
    return qint32(std::lround(GridModel::DefaultCellSize * double(percent) / 100.0));
}

qint32 stepUp(qint32 percent)
{
    // upper_bound passes an equal step, so 100 and 105 both lead to 110.
    const auto it = std::upper_bound(kSteps.begin(), kSteps.end(), percent);
    return it == kSteps.end() ? kSteps.back() : *it;
}

qint32 stepDown(qint32 percent)
{
    // lower_bound stops at an equal step, so 100 leads to 90 but 105 to 100.
    const auto it = std::lower_bound(kSteps.begin(), kSteps.end(), percent);
    return it == kSteps.begin() ? kSteps.front() : *(it - 1);
}

qint32 fitStep(qint32 columns, qint32 rows, qint32 width, qint32 height)
{
    for (auto it = kSteps.rbegin(); it != kSteps.rend(); ++it) {
        const qint64 s = cellSizeAt(*it);
        if (qint64(columns) * s <= width && qint64(rows) * s <= height)
            return *it;
    }
    return kSteps.front();
}

qint32 percentOfSide(qint32 side) { return qint32(std::lround(100.0 * side / GridModel::DefaultCellSize)); }

qint32 fitSide(qint32 columns, qint32 rows, qint32 width, qint32 height)
{
    const qint32 smallest = cellSizeAt(kSteps.front());
    const qint32 largest = cellSizeAt(kSteps.back());
    if (columns <= 0 || rows <= 0)
        return smallest;
    // The tighter direction decides. After clamping to the smallest side the grid can still be
    // larger than the area.
    return std::clamp(std::min(width / columns, height / rows), smallest, largest);
}

qint32 load()
{
    const qint32 v = Settings::zoom();
    return isStep(v) ? v : Actual;
}

void save(qint32 percent) { Settings::setZoom(percent); }

} // namespace GridZoom
