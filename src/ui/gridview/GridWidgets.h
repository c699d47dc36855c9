// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gridview/GridSurface.h"

#include <QImage>
#include <QLineF>
#include <QPointer>
#include <QPushButton>
#include <QRect>
#include <QRegion>
#include <QScrollBar>

/// The seven controls the main window hands the grid view (SetControls),
/// shared by the view's parts. Any of them may be missing.
struct GridWidgets {
    QPointer<QWidget> cont;
    QPointer<GridSurface> front;
    QImage* backImage = nullptr;
    QPointer<QScrollBar> vbar;
    QPointer<QScrollBar> hbar;
    QPointer<QPushButton> corner;
    QLineF* line = nullptr;
    QImage ownBack;
    QLineF ownLine;

    QImage& backSurface() { return backImage ? *backImage : ownBack; }
    const QImage& backSurface() const { return backImage ? *backImage : ownBack; }
    QLineF& selectionLine() { return line ? *line : ownLine; }
    /// The viewport less the scroll bars, in the viewport's pixels.
    QRect visibleViewport() const;
    /// The part of the front surface the viewport shows, less what the scroll
    /// bars and the corner cover, in the surface's pixels.
    QRegion uncovered() const;
};

/// The view's colours (0x00BBGGRR) and circle mode, as the main window sets them.
struct GridLook {
    qint32 fore = 0;
    qint32 cellBack = 0xFFFFFF;
    qint32 selNew = 0xFF00FF;
    qint32 selOld = 0x00FF00;
    qint32 back = 0xFFFFFF;
    qint32 circleMode = 0;
};

/// The keyboard's cursor cell, row and column from 0.
struct GridCursor {
    qint32 row = 0;
    qint32 column = 0;
};
