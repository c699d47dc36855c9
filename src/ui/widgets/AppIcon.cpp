// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/AppIcon.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

namespace AppIcon {

// Everything is drawn in a 64 by 64 space and scaled to `size`: at 16 the factor is 0.25, so the
// 2.5 outline comes out about 0.6 pixels wide.
QImage render(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 64.0, size / 64.0);

    // A rounded tile with a 4 x 4 letter grid and one word circled diagonally.
    QPainterPath tile;
    tile.addRoundedRect(QRectF(2, 2, 60, 60), 10, 10);
    p.fillPath(tile, QColor(0xFD, 0xF6, 0xE3));
    p.setPen(QPen(QColor(0x26, 0x46, 0x53), 2.5));
    p.drawPath(tile);

    p.save();
    // With the origin at the tile's centre, the turn keeps the outline centred, running from top
    // left to bottom right.
    p.translate(32, 32);
    p.rotate(45);
    p.setPen(QPen(QColor(0x2A, 0x9D, 0x8F), 3.2));
    p.setBrush(QColor(0x2A, 0x9D, 0x8F, 60));
    p.drawRoundedRect(QRectF(-27, -7.5, 54, 15), 7.5, 7.5);
    p.restore();

    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(11);
    p.setFont(font);
    p.setPen(QColor(0x26, 0x46, 0x53));
    // The circled diagonal reads K, E, L, A; changing a row can break that word.
    static const char* letters[4] = {"KQXE", "ZEMT", "ROLA", "HUPA"};
    // Cells start at 8 and end at 8 + 4 * 12 = 56, leaving equal margins.
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            p.drawText(QRectF(8 + c * 12, 8 + r * 12, 12, 12), Qt::AlignCenter,
                       QString(QChar::fromLatin1(letters[r][c])));
    return image;
}

QIcon icon()
{
    QIcon icon;
    // Each size is drawn afresh, not shrunk from one bitmap; QPixmap needs the QGuiApplication to
    // exist first.
    for (int s : {16, 32, 48, 64, 128, 256})
        icon.addPixmap(QPixmap::fromImage(render(s)));
    return icon;
}

} // namespace AppIcon
