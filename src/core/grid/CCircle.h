// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <memory>
#include <vector>

/// The geometry of one mark: two end circles joined by two side lines.
class CCircle {
public:
    float Circle1X = 0, Circle1Y = 0, Circle1Radius = 0;
    float Circle2X = 0, Circle2Y = 0, Circle2Radius = 0;
    float Line1X1 = 0, Line1Y1 = 0, Line1X2 = 0, Line1Y2 = 0;
    float Line2X1 = 0, Line2Y1 = 0, Line2X2 = 0, Line2Y2 = 0;

    /// Degrees of the line through two points: atan(dy / dx), 0 when dx = 0.
    static float Angle(double x1, double y1, double x2, double y2);
    /// Derives the side lines from the two centres and Circle1Radius.
    void CalculateLinePositions();
};

using CirclePtr = std::shared_ptr<CCircle>;

/// The marks of the loaded grid, in the order they were made.
class CCircles {
public:
    static constexpr qint16 DefaultRadius() { return 9; }

    void AddObject(const CirclePtr& objCircle, const QString& strKey = {});
    /// Takes a mark out; false when it is not one of these.
    bool Remove(const CCircle* circle);
    /// The mark at a 1-based position, or null.
    CCircle* Item(qint32 position) const;
    /// The key a mark was added under (its word), empty for none, at a 1-based position.
    QString Key(qint32 position) const;
    qint32 Count() const { return qint32(m_items.size()); }

    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

private:
    std::vector<CirclePtr> m_items;
    std::vector<QString> m_keys;
};
