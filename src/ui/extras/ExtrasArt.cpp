// SPDX-License-Identifier: GPL-3.0-or-later
#include "extras/ExtrasArt.h"

#include <QCoreApplication>
#include <QFont>
#include <QLinearGradient>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// Paints the word puzzle artwork: a square badge and the frames of an intro animation. introTime()
// turns a video position into a time t from 0 to 1, and introFrame() eases the backdrop, grid,
// ring and title over staggered parts of that range. The text line below the title can be drawn
// within the frame or separately through paintIntroLine(), which uses the same fade. No state is
// kept between calls, so frames can be painted in any order.
const QColor kNavy(18, 32, 64);
const QColor kTile(246, 244, 236);
const QColor kFound(60, 170, 90);
const QColor kRing(220, 40, 120);

double clamp01(double v) { return std::clamp(v, 0.0, 1.0); }
/// Eases a linear ramp so motion starts and ends softly.
double ease(double v)
{
    v = clamp01(v);
    // The slope is zero at both ends: 0.25 gives about 0.16, 0.5 gives 0.5, and 1 gives exactly 1.
    return v * v * (3 - 2 * v);
}

/// Draws a grid of letters in cells of the given size, top-left at origin.
void paintLetters(QPainter& p, QPointF origin, qreal cell, const QStringList& rows, int foundRow,
                  int foundFrom, int foundCount, double ink)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    f.setPixelSize(std::max(6, int(cell * 0.62)));
    p.setFont(f);
    for (int r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < rows[r].size(); ++c) {
            const QRectF box(origin.x() + c * cell, origin.y() + r * cell, cell, cell);
            // A foundCount of 0 marks no cell, whatever foundRow and foundFrom hold.
            const bool found = r == foundRow && c >= foundFrom && c < foundFrom + foundCount;
            p.setPen(Qt::NoPen);
            p.setBrush(found ? kFound : kTile);
            // Half a unit off each side leaves a thin gap between neighbouring tiles, which shows
            // as the grid line.
            p.drawRect(box.adjusted(0.5, 0.5, -0.5, -0.5));
            QColor letter = found ? Qt::white : kNavy;
            letter.setAlphaF(ink);
            p.setPen(letter);
            p.drawText(box, Qt::AlignCenter, rows[r].mid(c, 1));
        }
    }
}

/// A rounded outline around cells [from, from + length) of one row, drawn up to `share` of its length.
void paintRing(QPainter& p, QPointF origin, qreal cell, int row, int from, double length, double share)
{
    if (share <= 0)
        return;
    const qreal inset = cell * 0.08;
    // With a cell of 50 and a length of 7, the inset is 4 and the outline measures 342 by 42.
    const QRectF full(origin.x() + from * cell + inset, origin.y() + row * cell + inset,
                      length * cell - 2 * inset, cell - 2 * inset);
    QRectF part = full;
    // The width does not fall below the height, so the ring starts as a circle and grows
    // rightwards into a capsule.
    part.setWidth(std::max(full.height(), full.width() * share));
    QPen pen(kRing, std::max(1.5, cell * 0.12));
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(part, part.height() / 2, part.height() / 2);
}

/// How far the title has faded in at time t.
double titleShare(double t) { return ease((t - 0.62) / 0.2); }

} // namespace

namespace ExtrasArt {

double introTime(qint64 positionUs)
{
    // The video holds kIntroFps frames a second; its motion ends on frame
    // kIntroMovingFrames - 1 and the last picture stays for the rest.
    const qint64 frame = positionUs * kIntroFps / 1000000;
    // Dividing by the last moving frame's number makes t exactly 1 on that frame, and the clamp
    // holds it there afterwards.
    return std::clamp(double(frame) / (kIntroMovingFrames - 1), 0.0, 1.0);
}

void paintIntroLine(QPainter& p, double t, QSizeF size, const QString& text)
{
    const double title = titleShare(t);
    if (title <= 0)
        return;
    const qreal w = size.width();
    const qreal h = size.height();
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont sub(QStringLiteral("DejaVu Sans"));
    sub.setPixelSize(std::max(8, int(h * 0.055)));
    p.setFont(sub);
    p.setOpacity(title);
    p.setPen(QColor(220, 226, 240));
    p.drawText(QRectF(0, h * 0.27, w, h * 0.08), Qt::AlignCenter, text);
    p.restore();
}

QImage puzzleBadge(int side, qreal devicePixelRatio)
{
    // Physical pixels: a side of 32 at a ratio of 1.5 gives an image 48 pixels wide.
    const int px = std::max(8, int(std::lround(side * devicePixelRatio)));
    QImage img(px, px, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const qreal s = px;
    p.setPen(Qt::NoPen);
    p.setBrush(kNavy);
    p.drawRoundedRect(QRectF(0, 0, s, s), s * 0.14, s * 0.14);

    const QStringList rows{QStringLiteral("WQRD"), QStringLiteral("FIND"), QStringLiteral("ZTEA"),
                           QStringLiteral("GKOS")};
    // Four cells of 0.2 plus a margin of 0.1 on either side fill the badge.
    const qreal cell = s * 0.2;
    const QPointF origin(s * 0.1, s * 0.1);
    paintLetters(p, origin, cell, rows, 1, 0, 4, 1.0);
    paintRing(p, origin, cell, 1, 0, 4, 1.0);
    p.end();
    // Set after painting, so the coordinates above are plain image pixels and not scaled by the
    // ratio.
    img.setDevicePixelRatio(devicePixelRatio);
    return img;
}

QImage introFrame(double t, QSize size, IntroLine line)
{
    QImage img(size, QImage::Format_RGB32);
    img.fill(Qt::black);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const qreal w = size.width();
    const qreal h = size.height();

    // Night-blue backdrop fading in from black.
    QLinearGradient sky(0, 0, 0, h);
    QColor top = kNavy.darker(160), bottom = kNavy;
    const double fade = ease(t / 0.12);
    top.setAlphaF(fade);
    bottom.setAlphaF(fade);
    sky.setColorAt(0, top);
    sky.setColorAt(1, bottom);
    p.fillRect(img.rect(), sky);

    const QStringList rows{QStringLiteral("QUAZTRIPH"), QStringLiteral("SNOWLEFTA"),
                           QStringLiteral("XKELMORAB"), QStringLiteral("PLUMEDIVY"),
                           QStringLiteral("TORCHWING")};
    // Nine columns in w / 11 leave room at the sides. For 1280 by 720 the cell is 80, and the grid
    // starts at x = 280, y = 276.8.
    const qreal cell = std::floor(std::min(w / 11.0, h / 9.0));
    const QPointF origin((w - cell * 9) / 2, h - cell * 5 - h * 0.06);
    const double gridIn = ease((t - 0.05) / 0.2);
    if (gridIn > 0) {
        p.save();
        p.setOpacity(gridIn);
        const double ring = ease((t - 0.3) / 0.35);
        // The seven letters turn green when the ring is complete, at t = 0.65; until then they
        // look like the rest.
        const int found = ring >= 1.0 ? 7 : 0;
        paintLetters(p, origin, cell, rows, 2, 1, found, 1.0);
        paintRing(p, origin, cell, 2, 1, 7, ring);
        p.restore();
    }

    const double title = titleShare(t);
    if (title > 0) {
        QFont f(QStringLiteral("DejaVu Serif"));
        f.setBold(true);
        f.setPixelSize(int(h * 0.17));
        p.setFont(f);
        const QRectF band(0, h * 0.05, w, h * 0.24);
        p.setOpacity(title);
        p.setPen(QColor(0, 0, 0, 160));
        // The shadow is drawn first, two pixels down and right, so the gold title covers it.
        p.drawText(band.translated(2, 2), Qt::AlignCenter, QStringLiteral("Kelmora"));
        p.setPen(QColor(255, 214, 90));
        p.drawText(band, Qt::AlignCenter, QStringLiteral("Kelmora"));
        // For other values the line is left out, and a caller can paint it over the frame with
        // paintIntroLine().
        if (line == IntroLine::Drawn)
            paintIntroLine(p, t, size, QCoreApplication::translate("ExtrasArt", "find every hidden word"));
    }
    p.end();
    return img;
}

} // namespace ExtrasArt
