// SPDX-License-Identifier: GPL-3.0-or-later
#include "grid/CCircle.h"

#include <cmath>

namespace {
// Works out the outline of a mark, two circles joined by side lines, and keeps the list of marks
// with their keys. The centres and the first radius must be set before the side lines are
// calculated, and calculated again after any of them changes.
constexpr double kPi = 3.14159265;
}

float CCircle::Angle(double x1, double y1, double x2, double y2)
{
    if (x2 == x1)
        return 0.0f;
    return float(std::atan((y2 - y1) / (x2 - x1)) * 180.0 / kPi);
}

void CCircle::CalculateLinePositions()
{
    const float dx = Circle2X - Circle1X;
    const float dy = Circle2Y - Circle1Y;
    const float r = Circle1Radius;
    const float X = Circle1X;
    const float Y = Circle1Y;
    // Through degrees and back, as the angle helper works in degrees.
    const double theta = dx == 0 ? 0.0 : double(Angle(0, 0, dx, dy)) * kPi / 180.0;
    const float rs = float(r * std::sin(theta));
    const float rc = float(r * std::cos(theta));

    float p1x, p1y, p2x, p2y;
    if (dx < 0) {
        p1x = X - rs;
        p1y = Y + rc;
        p2x = X + rs;
        p2y = Y - rc;
    } else if (dx == 0 && dy < 0) {
        p1x = X - r;
        p1y = Y;
        p2x = X + r;
        p2y = Y;
    } else if (dx == 0 && dy > 0) {
        p1x = X + r;
        p1y = Y;
        p2x = X - r;
        p2y = Y;
    } else {
        p1x = X + rs;
        p1y = Y - rc;
        p2x = X - rs;
        p2y = Y + rc;
    }
    Line1X1 = p1x;
    Line1Y1 = p1y;
    Line1X2 = p1x + dx;
    Line1Y2 = p1y + dy;
    Line2X1 = p2x;
    Line2Y1 = p2y;
    Line2X2 = p2x + dx;
    Line2Y2 = p2y + dy;
}

void CCircles::AddObject(const CirclePtr& objCircle, const QString& strKey)
{
    if (!objCircle)
        return;
    // Items and keys are parallel lists: index i in one belongs to index i in the other, so both
    // must grow and shrink together.
    m_items.push_back(objCircle);
    m_keys.push_back(strKey);
}

bool CCircles::Remove(const CCircle* circle)
{
    for (size_t i = 0; i < m_items.size(); ++i)
        if (m_items[i].get() == circle) {
            m_items.erase(m_items.begin() + qsizetype(i));
            m_keys.erase(m_keys.begin() + qsizetype(i));
            return true;
        }
    return false;
}

QString CCircles::Key(qint32 position) const
{
    if (position < 1 || position > Count())
        return {};
    return m_keys[size_t(position - 1)];
}

CCircle* CCircles::Item(qint32 position) const
{
    if (position < 1 || position > Count())
        return nullptr;
    return m_items[size_t(position - 1)].get();
}
