// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPixmap>
#include <QWidget>

/// Gives a widget the palette's paper colour (white in a light palette) as its background.
void paintPaper(QWidget* w);
/// Dark text for a widget on the pale band whatever the palette; `whiteBox`
/// also gives it a white box of its own.
void inkOnBand(QWidget* w, bool whiteBox);

/// The band along the top edge of the main window: pale letter tiles with two
/// found-word outlines. It shows in full colour although it is disabled.
class DecorationBand : public QWidget {
public:
    /// Shows `pixmap`, one copy of picture() (drawn once for all the band's parts).
    DecorationBand(const QPixmap& pixmap, QWidget* parent);

    /// One copy of the picture, 7200 by 5010 twips.
    static QPixmap picture();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_pixmap;
};
