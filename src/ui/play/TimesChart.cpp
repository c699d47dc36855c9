// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/TimesChart.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

// Writes times as clock text and paints a list of them as bars scaled to the longest one. setTimes
// stores the list, gives a screen reader the same times as text and asks for a repaint; paintEvent
// then works out the whole layout from the list and the widget's size.
QString clockText(double seconds)
{
    // Rounded before it is split, so 59.6 becomes 60 and reads 1:00, not 0:60. Negative times
    // count as 0.
    const qint64 s = std::llround(std::max(0.0, seconds));
    // 3725 seconds give 1:02:05: the leading number is not padded, the others take two digits.
    if (s >= 3600)
        return QStringLiteral("%1:%2:%3")
            .arg(s / 3600)
            .arg(s / 60 % 60, 2, 10, QLatin1Char('0'))
            .arg(s % 60, 2, 10, QLatin1Char('0'));
    return QStringLiteral("%1:%2").arg(s / 60).arg(s % 60, 2, 10, QLatin1Char('0'));
}

TimesChart::TimesChart(QWidget* parent)
    : QWidget(parent)
{
    setMinimumHeight(120);
    setAccessibleName(tr("Finishing times of the last games"));
}

void TimesChart::setTimes(const QList<double>& seconds)
{
    m_times = seconds;
    QStringList spoken;
    for (const double t : seconds)
        spoken << clockText(t);
    // The bars are only pixels, so this is how a screen reader gets the times, in the same order.
    // An empty list clears the text.
    setAccessibleDescription(spoken.join(QStringLiteral(", ")));
    update();
}

void TimesChart::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QPalette& pal = palette();
    p.fillRect(rect(), pal.base());
    p.setPen(pal.color(QPalette::Mid));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    const QFontMetrics fm(font());
    // The return also guards the code below, which reads the largest element and divides by the
    // number of times.
    if (m_times.isEmpty()) {
        p.setPen(pal.color(QPalette::PlaceholderText));
        p.drawText(rect(), Qt::AlignCenter, tr("No finished games yet"));
        return;
    }
    const double longest = *std::max_element(m_times.begin(), m_times.end());
    const QString top = clockText(longest);
    // The left margin follows the width of the longest time's label, so an hour's text fits too.
    const int left = fm.horizontalAdvance(top) + 10;
    const QRect area = rect().adjusted(left, fm.height() / 2 + 6, -8, -fm.height() - 8);
    p.setPen(pal.color(QPalette::Text));
    p.drawText(QRect(0, area.top() - fm.height() / 2, left - 4, fm.height()),
               Qt::AlignRight | Qt::AlignVCenter, top);
    p.drawText(QRect(0, area.bottom() - fm.height() / 2, left - 4, fm.height()),
               Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("0:00"));
    p.setPen(pal.color(QPalette::Mid));
    p.drawLine(area.bottomLeft(), area.bottomRight());
    const int n = int(m_times.size());
    // Ten times in 400 pixels get 40 each: a bar of 28 with a gap of 6 on either side.
    const double slot = double(area.width()) / n;
    const double best = *std::min_element(m_times.begin(), m_times.end());
    // The best time in the full highlight, the others paler, in any palette.
    const QColor strong = pal.color(QPalette::Highlight);
    const QColor base = pal.color(QPalette::Base);
    // One third highlight and two thirds background: 30 over 255 gives (30 + 510) / 3 = 180.
    const QColor pale((strong.red() + base.red() * 2) / 3, (strong.green() + base.green() * 2) / 3,
                      (strong.blue() + base.blue() * 2) / 3);
    for (int i = 0; i < n; ++i) {
        // With a longest time of 200 and an area 100 high, 50 gives a bar of 25. If all times are
        // 0, the test avoids dividing by zero.
        const double h = longest > 0 ? m_times[i] / longest * area.height() : 0;
        const QRectF bar(area.left() + i * slot + slot * 0.15, area.bottom() - h, slot * 0.7, h);
        // Exact comparison works because `best` is copied from this list; equal best times are all
        // highlighted.
        p.fillRect(bar, m_times[i] == best ? strong : pale);
    }
    p.setPen(pal.color(QPalette::Text));
    p.drawText(QRect(area.left(), area.bottom() + 4, area.width(), fm.height()), Qt::AlignLeft, tr("oldest"));
    p.drawText(QRect(area.left(), area.bottom() + 4, area.width(), fm.height()), Qt::AlignRight,
               tr("newest"));
}
