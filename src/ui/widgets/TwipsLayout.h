// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Twips.h"

#include <QWidget>

#include <algorithm>

/// Places a widget by a layout given in twips; a negative size counts as none.
inline void placeTwips(QWidget* w, qint32 left, qint32 top, qint32 width, qint32 height)
{
    w->setGeometry(TwipsToPixels(left), TwipsToPixels(top), std::max(0, TwipsToPixels(width)),
                   std::max(0, TwipsToPixels(height)));
}

/// Moves a widget to a place given in twips, keeping its size.
inline void moveTwips(QWidget* w, qint32 left, qint32 top)
{
    w->move(TwipsToPixels(left), TwipsToPixels(top));
}
