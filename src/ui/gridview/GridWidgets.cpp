// SPDX-License-Identifier: GPL-3.0-or-later
#include "gridview/GridWidgets.h"

#include <QPushButton>
#include <QScrollBar>

#include <algorithm>

QRect GridWidgets::visibleViewport() const
{
    if (!cont)
        return {};
    const int vw = vbar ? vbar->width() : 0;
    const int hh = hbar ? hbar->height() : 0;
    return QRect(0, 0, std::max(0, cont->width() - vw), std::max(0, cont->height() - hh));
}

QRegion GridWidgets::uncovered() const
{
    // A repaint under the bars would repaint them too; the rest is drawn when
    // a scroll moves it into view.
    if (!front || !cont || front->parentWidget() != cont)
        return QRegion(front ? front->rect() : QRect());
    QRegion shown(cont->rect());
    for (QWidget* w : {static_cast<QWidget*>(vbar.data()), static_cast<QWidget*>(hbar.data()),
                       static_cast<QWidget*>(corner.data())})
        if (w && w->parentWidget() == cont && w->isVisibleTo(cont))
            shown -= w->geometry();
    return shown.translated(-front->pos()) & front->rect();
}
