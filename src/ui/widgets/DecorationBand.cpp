// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/DecorationBand.h"

#include "platform/RandomSource.h"
#include "platform/Twips.h"

#include <QLinearGradient>
#include <QPainter>

#include <algorithm>

// The window's white is the palette's paper colour (white in a light
// palette), so the window follows the desktop's light, dark or high-contrast
// colours; the role is inherited, so the labels on it take the paper's text.
void paintPaper(QWidget* w)
{
    w->setBackgroundRole(QPalette::Base);
    w->setAutoFillBackground(true);
}

// The picture band stays pale whatever the palette, so the texts on it are
// dark whatever the palette: the palette's text would vanish on it in a dark
// scheme. Time and clock keep their white boxes.
void inkOnBand(QWidget* w, bool whiteBox)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, Qt::black);
    if (whiteBox)
        p.setColor(QPalette::Window, Qt::white);
    w->setPalette(p);
    w->setForegroundRole(QPalette::WindowText);
    if (whiteBox) {
        w->setBackgroundRole(QPalette::Window);
        w->setAutoFillBackground(true);
    }
}

DecorationBand::DecorationBand(const QPixmap& pixmap, QWidget* parent)
    : QWidget(parent)
    , m_pixmap(pixmap)
{
}

// So the headings above the grid sit on a hint of the game.
QPixmap DecorationBand::picture()
{
    const QSize size(TwipsToPixels(7200), TwipsToPixels(5010));
    QPixmap pix(size);
    pix.fill(Qt::white);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, size.height());
    sky.setColorAt(0, QColor(0xEE, 0xF4, 0xFB));
    sky.setColorAt(0.35, Qt::white);
    p.fillRect(pix.rect(), sky);

    constexpr int cell = 22;
    const QString letters = QStringLiteral("KELMORAWORDSEARCHFINDHIDDENLETTERSGRID");
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(12);
    f.setBold(true);
    p.setFont(f);
    RandomSource r(0x4B454C4DULL);
    const QColor tints[] = {QColor(0xC9, 0xDC, 0xF2), QColor(0xD3, 0xEB, 0xCE), QColor(0xF4, 0xDD, 0xC4),
                            QColor(0xE6, 0xD3, 0xEE)};
    for (int row = 0; row * cell < size.height(); ++row) {
        // Tiles fade out downwards, where the list and the grid cover the picture.
        const int alpha = std::max(0, 200 - row * 70);
        if (alpha == 0)
            break;
        for (int col = 0; col * cell < size.width(); ++col) {
            if (r.below(5) == 0)
                continue;
            QColor tint = tints[r.below(4)];
            tint.setAlpha(alpha);
            const QRectF box(col * cell + 2, row * cell + 2, cell - 4, cell - 4);
            p.setPen(Qt::NoPen);
            p.setBrush(tint);
            p.drawRoundedRect(box, 4, 4);
            p.setPen(QColor(0x8A, 0xA0, 0xBC, alpha / 3));
            p.drawText(box, Qt::AlignCenter, QString(letters.at(r.below(int(letters.size())))));
        }
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x6C, 0xB0, 0x6C, 140), 2));
    p.drawRoundedRect(QRectF(3 * cell + 1, 1, 6 * cell - 2, cell - 2), 10, 10);
    p.setPen(QPen(QColor(0xD0, 0x7A, 0xC0, 110), 2));
    p.drawRoundedRect(QRectF(13 * cell + 1, cell + 1, 5 * cell - 2, cell - 2), 10, 10);
    return pix;
}

// Tiled: the last copy is stretched to the right edge of a wide window.
void DecorationBand::paintEvent(QPaintEvent*) { QPainter(this).drawTiledPixmap(rect(), m_pixmap); }
