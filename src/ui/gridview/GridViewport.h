// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "grid/GridModel.h"
#include "gridview/GridWidgets.h"

#include <QObject>
#include <QPoint>
#include <QPointF>
#include <QTimer>

#include <functional>

class GridRenderer;
class QWheelEvent;

/// Where the grid sits in its viewport: the scroll bars and the corner, the
/// front surface's place, the zoom and the largest zoom that fits, the mouse
/// wheel, and the scrolling that follows a drag past the visible edge.
class GridViewport : public QObject {
    Q_OBJECT
public:
    GridViewport(GridWidgets& widgets, const GridLook& look, const GridModel& model, GridRenderer& renderer);

    /// Called when the controls change: before (detach) and after (attach).
    void detach();
    void attach();

    /// A new grid of X by Y cells at the current cell size; a drag in progress ends.
    void newGrid(qint32 X, qint32 Y);
    /// The grid's size at a new cell size; a drag goes on, its scrolling stops.
    void setGridSize(qint32 X, qint32 Y);
    /// Lays the bars, the corner and the front surface out in the viewport,
    /// scrolled to the top left.
    void layOut();

    // The viewport's place and size in twips (15 per logical pixel).
    qint32 top() const;
    void setTop(qint32 twips);
    qint32 left() const;
    void setLeft(qint32 twips);
    qint32 height() const;
    void setHeight(qint32 twips);
    qint32 width() const;
    void setWidth(qint32 twips);

    qint32 zoom() const { return zoomPercent; }
    void setZoomPercent(qint32 percent) { zoomPercent = percent; }
    /// The largest whole-pixel cell side (as a percent) that shows the whole grid, from 50 % up.
    qint32 fitZoom() const;
    /// Room kept free on each side of a fitted grid, for the focus frame.
    static constexpr int kFitMargin = 3;
    /// The middle of the visible part of the viewport.
    QPoint centre() const { return w.visibleViewport().center(); }
    /// The grid point under a viewport point, in cells.
    QPointF cellsAt(QPoint viewportPoint) const;
    /// Scrolls so that a grid point (in cells of `side` pixels) lies under a viewport point, as far as the bars reach.
    void keepAt(QPointF inCells, qint32 side, QPoint viewportPoint);
    /// Scrolls the least that shows a rectangle of the front surface.
    void bringIntoView(const QRect& surfaceRect);

    /// The left button went down at a front surface point: a drag begins.
    void beginDrag(QPointF surfacePoint);
    /// The pointer moved to a surface point; the point the selection is to
    /// follow: the visible edge while the view scrolls under the pointer.
    QPointF dragMove(QPointF surfacePoint, bool leftHeld);
    /// The button came up; true when a left-button drag ended.
    bool endDrag(bool leftButton);
    bool isDragging() const { return dragging; }

    /// The wheel over the viewport or the surface: scrolls, or zooms with Ctrl.
    bool wheel(QWheelEvent* event);

    /// Asked for a zoom step (Ctrl with the wheel), with the viewport point that is to stay put.
    std::function<void(qint32 percent, QPoint viewportPoint)> zoomTo;
    /// Asked to move the selection to a surface point while a drag scrolls.
    std::function<void(QPointF surfacePoint)> dragTo;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setScrollBars(bool hEnabled, bool vEnabled, qint32 hMax, qint32 vMax);
    void autoScrollTick();
    void updateAutoScroll();
    void stopAutoScroll();
    QPointF edgePointOnSurface() const;
    void followPointer();

    GridWidgets& w;
    const GridLook& look;
    const GridModel& model;
    GridRenderer& renderer;

    qint32 gridWidthTwips = 0, gridHeightTwips = 0;
    /// Where the front surface sits when nothing scrolls: a grid smaller than its view is centred.
    QPoint origin;
    qint32 zoomPercent;
    int zoomWheel = 0; ///< wheel turn with Ctrl not yet taken as a step

    QTimer autoScroll;
    bool dragging = false;
    QPoint dragViewportPos;
    int scrollDirX = 0, scrollDirY = 0;
};
