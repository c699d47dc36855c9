// SPDX-License-Identifier: GPL-3.0-or-later
#include "gridview/GridViewport.h"

#include "grid/GridZoom.h"
#include "gridview/GridRenderer.h"
#include "platform/AppError.h"
#include "platform/Logging.h"
#include "platform/Prompts.h"
#include "platform/Twips.h"
#include "widgets/QtDialogs.h"

#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

// Scroll bar values are in twips, 15 to a pixel, so a small change is 20 pixels and a large one
// 40.
constexpr qint32 kSmallChange = 300;
constexpr qint32 kLargeChange = 600;
// Each tick scrolls by one single step, so 20 pixels every 40 ms is about 500 pixels a second.
constexpr int kAutoScrollMs = 40;

} // namespace

GridViewport::GridViewport(GridWidgets& widgets, const GridLook& look, const GridModel& model,
                           GridRenderer& renderer)
    : w(widgets)
    , look(look)
    , model(model)
    , renderer(renderer)
    , zoomPercent(GridZoom::Actual)
{
    autoScroll.setInterval(kAutoScrollMs);
    connect(&autoScroll, &QTimer::timeout, this, &GridViewport::autoScrollTick);
}

// Works on the widgets that `w` holds at the moment, so it has to run before those pointers are
// replaced; otherwise the old viewport keeps its filter and the old bars go on moving the surface.
// The bars' lambdas were connected with `this` as context, which is why a disconnect that names
// only `this` finds them.
void GridViewport::detach()
{
    if (w.cont)
        w.cont->removeEventFilter(this);
    if (w.vbar)
        disconnect(w.vbar, nullptr, this, nullptr);
    if (w.hbar)
        disconnect(w.hbar, nullptr, this, nullptr);
}

// Not to be called twice on the same bars without detach between: each call connects the lambdas
// again.
void GridViewport::attach()
{
    if (w.cont)
        w.cont->installEventFilter(this);
    for (QScrollBar* bar : {w.vbar.data(), w.hbar.data()}) {
        if (!bar)
            continue;
        // An empty range until layOut knows the sizes; setScrollBars then sets the real maximum.
        bar->setRange(0, 0);
        bar->setSingleStep(kSmallChange);
        bar->setPageStep(kLargeChange);
    }
    // Change and Scroll do the same, so one signal serves both.
    if (w.vbar)
        connect(w.vbar, &QScrollBar::valueChanged, this, [this](int value) {
            // Only y changes here and only x in the other handler, so the bars work independently.
            // With origin 0, a value of 300 puts the surface at -20.
            if (w.front)
                w.front->move(w.front->x(), origin.y() - TwipsToPixels(value));
        });
    if (w.hbar)
        connect(w.hbar, &QScrollBar::valueChanged, this, [this](int value) {
            if (w.front)
                w.front->move(origin.x() - TwipsToPixels(value), w.front->y());
        });
    if (w.corner)
        w.corner->setFocusPolicy(Qt::NoFocus);
}

void GridViewport::newGrid(qint32 X, qint32 Y)
{
    dragging = false;
    setGridSize(X, Y);
}

// Only records the size: the surface and the bars change at the next layOut. At 22 pixels a cell,
// 20 columns make 20 * 22 * 15 = 6600 twips.
void GridViewport::setGridSize(qint32 X, qint32 Y)
{
    autoScroll.stop();
    gridWidthTwips = X * model.cellSize() * kTwipsPerPixel;
    gridHeightTwips = Y * model.cellSize() * kTwipsPerPixel;
}

void GridViewport::layOut()
{
    try {
        if (!w.cont)
            return;
        const int W = w.cont->width();
        const int H = w.cont->height();
        // Room for both bars is taken off even when they have nothing to scroll, because they are
        // disabled rather than hidden. So whether one bar is needed never depends on the other.
        const int vw = w.vbar ? w.vbar->sizeHint().width() : 0;
        const int hh = w.hbar ? w.hbar->sizeHint().height() : 0;
        if (w.vbar)
            w.vbar->setGeometry(W - vw, 0, vw, std::max(0, H - hh));
        if (w.hbar)
            w.hbar->setGeometry(0, H - hh, std::max(0, W - vw), hh);
        if (w.corner)
            w.corner->setGeometry(W - vw, H - hh, vw, hh);
        // Resetting the values fires the handlers, which still place the surface by the previous
        // origin; the setGeometry call further down overrides that.
        if (w.vbar)
            w.vbar->setValue(0);
        if (w.hbar)
            w.hbar->setValue(0);

        const int frontW = TwipsToPixels(gridWidthTwips);
        const int frontH = TwipsToPixels(gridHeightTwips);
        const int availH = H - hh;
        // A surface 660 pixels high in a space of 400 gets a maximum of 260 * 15 = 3900 twips and
        // origin 0. One 440 wide in a space of 500 does not scroll and starts at x = 30.
        const bool vEnabled = availH < frontH;
        const qint32 vMax = vEnabled ? (frontH - availH) * kTwipsPerPixel : 0;
        const int availW = W - vw;
        const bool hEnabled = availW < frontW;
        origin = QPoint(hEnabled ? 0 : (availW - frontW) / 2, vEnabled ? 0 : (availH - frontH) / 2);
        if (w.front)
            w.front->setGeometry(origin.x(), origin.y(), frontW, frontH);

        const qint32 hMax = hEnabled ? (frontW - availW) * kTwipsPerPixel : 0;

        renderer.copyToFront();
        setScrollBars(hEnabled, vEnabled, hMax, vMax);
        // Raising repaints a control even when it is on top already, so only out of order.
        std::vector<QObject*> onTop;
        for (QObject* c : {static_cast<QObject*>(w.vbar.data()), static_cast<QObject*>(w.hbar.data()),
                           static_cast<QObject*>(w.corner.data())})
            if (c)
                onTop.push_back(c);
        // The child list runs from the bottom widget to the top one, and raise() moves a widget to
        // its end. Raising in the order of `onTop` therefore leaves the very tail this test looks
        // for, and the next layout skips it.
        const QObjectList& stack = w.cont->children();
        if (stack.size() < qsizetype(onTop.size())
            || !std::equal(onTop.begin(), onTop.end(), stack.end() - qsizetype(onTop.size())))
            for (QObject* c : onTop)
                static_cast<QWidget*>(c)->raise();
    } catch (...) {
        const AppError e = AppError::fromCurrentException();
        MsgBox(QStringLiteral("Error!\n%1\n%2").arg(e.number()).arg(e.description()), Prompts::Buttons::Ok,
               Prompts::Icon::None, QStringLiteral("Kelmora"));
    }
}

void GridViewport::setScrollBars(bool hEnabled, bool vEnabled, qint32 hMax, qint32 vMax)
{
    // 16-bit ranges for the normal cell; a zoomed grid's range grows with it.
    const qint32 limit = qint32(32767LL * std::max<qint32>(zoomPercent, GridZoom::Actual) / GridZoom::Actual);
    // The limit is 32767 twips up to the actual size and grows in proportion above it: twice the
    // actual size allows 65534.
    auto clamp16 = [limit](qint32 v) { return std::clamp<qint32>(v, 0, limit); };
    if (w.vbar)
        w.vbar->setMaximum(clamp16(vMax));
    if (w.hbar)
        w.hbar->setMaximum(clamp16(hMax));
    // The enabled state is more than looks: keepAt, bringIntoView, wheel and updateAutoScroll
    // leave a disabled bar alone.
    if (w.vbar)
        w.vbar->setEnabled(vEnabled);
    if (w.hbar)
        w.hbar->setEnabled(hEnabled);
}

qint32 GridViewport::top() const { return w.cont ? w.cont->y() * kTwipsPerPixel : 0; }
void GridViewport::setTop(qint32 twips)
{
    if (w.cont)
        w.cont->move(w.cont->x(), TwipsToPixels(twips));
}
qint32 GridViewport::left() const { return w.cont ? w.cont->x() * kTwipsPerPixel : 0; }
void GridViewport::setLeft(qint32 twips)
{
    if (w.cont)
        w.cont->move(TwipsToPixels(twips), w.cont->y());
}
qint32 GridViewport::height() const { return w.cont ? w.cont->height() * kTwipsPerPixel : 0; }
// Resizing lays everything out again and so scrolls back to the top left, while setTop and setLeft
// move the viewport and keep the scroll position. A negative size counts as 0.
void GridViewport::setHeight(qint32 twips)
{
    if (!w.cont)
        return;
    w.cont->resize(w.cont->width(), std::max(0, TwipsToPixels(twips)));
    layOut();
}
qint32 GridViewport::width() const { return w.cont ? w.cont->width() * kTwipsPerPixel : 0; }
void GridViewport::setWidth(qint32 twips)
{
    if (!w.cont)
        return;
    w.cont->resize(std::max(0, TwipsToPixels(twips)), w.cont->height());
    layOut();
}

// Without a viewport or a grid there is nothing to fit, and the current zoom comes back unchanged.
qint32 GridViewport::fitZoom() const
{
    if (!w.cont || model.columns() <= 0 || model.rows() <= 0)
        return zoomPercent;
    // The room layOut leaves beside the scroll bars.
    const int vw = w.vbar ? w.vbar->sizeHint().width() : 0;
    const int hh = w.hbar ? w.hbar->sizeHint().height() : 0;
    const qint32 fit = GridZoom::percentOfSide(GridZoom::fitSide(model.columns(), model.rows(),
                                                                 w.cont->width() - vw - 2 * kFitMargin,
                                                                 w.cont->height() - hh - 2 * kFitMargin));
    qCDebug(lcUi) << "grid fit:" << model.columns() << "x" << model.rows() << "in" << w.cont->width() - vw
                  << "x" << w.cont->height() - hh << "px at" << fit << "%";
    return fit;
}

// Fractions are kept: 33 pixels into the surface at 22 a cell is 1.5. Taken before a zoom and
// handed to keepAt after it, the value names the same spot at either size.
QPointF GridViewport::cellsAt(QPoint viewportPoint) const
{
    return w.front ? QPointF(viewportPoint - w.front->pos()) / model.cellSize() : QPointF();
}

// Needs the bars' ranges for the new size, so layOut comes first; it would also undo the scrolling
// if it came later. Point 1.5 at a side of 44 is pixel 66; to lie under viewport x = 20 the bar
// goes to 46 * 15 = 690. An enabled bar implies an origin of 0 on its axis, so the origin is left
// out.
void GridViewport::keepAt(QPointF inCells, qint32 side, QPoint viewportPoint)
{
    const QPointF now = inCells * side;
    if (w.hbar && w.hbar->isEnabled())
        w.hbar->setValue(int(std::lround((now.x() - viewportPoint.x()) * kTwipsPerPixel)));
    if (w.vbar && w.vbar->isEnabled())
        w.vbar->setValue(int(std::lround((now.y() - viewportPoint.y()) * kTwipsPerPixel)));
}

void GridViewport::bringIntoView(const QRect& surfaceRect)
{
    if (!w.front || !w.cont || model.columns() <= 0)
        return;
    const QRect vis = w.visibleViewport();
    const QRect r = surfaceRect.translated(w.front->pos());
    // If the rectangle sticks out at both ends, the left or top edge wins. A right edge at 410
    // with 399 the last visible pixel adds 11 * 15 = 165 twips.
    auto bring = [](QScrollBar* bar, int lo, int hi, int visLo, int visHi) {
        if (!bar || !bar->isEnabled())
            return;
        if (lo < visLo)
            bar->setValue(bar->value() - (visLo - lo) * kTwipsPerPixel);
        else if (hi > visHi)
            bar->setValue(bar->value() + (hi - visHi) * kTwipsPerPixel);
    };
    bring(w.hbar, r.left(), r.right(), vis.left(), vis.right());
    bring(w.vbar, r.top(), r.bottom(), vis.top(), vis.bottom());
}

// The pointer is remembered in viewport coordinates, since the surface slides beneath it while the
// view scrolls.
void GridViewport::beginDrag(QPointF surfacePoint)
{
    dragging = true;
    dragViewportPos = w.front
        ? w.front->mapTo(w.cont ? w.cont.data() : w.front.data(), surfacePoint.toPoint())
        : surfacePoint.toPoint();
}

QPointF GridViewport::dragMove(QPointF surfacePoint, bool leftHeld)
{
    if (!leftHeld || !dragging || !w.front || !w.cont) {
        stopAutoScroll();
        return surfacePoint;
    }
    dragViewportPos = w.front->mapTo(w.cont.data(), surfacePoint.toPoint());
    updateAutoScroll();
    // While the view scrolls under the pointer, the selection follows the visible edge.
    if (scrollDirX != 0 || scrollDirY != 0)
        return edgePointOnSurface();
    return surfacePoint;
}

// Another button's release stops the scrolling but leaves the drag on, and the next dragMove can
// start the scrolling again.
bool GridViewport::endDrag(bool leftButton)
{
    const bool finished = leftButton && dragging;
    if (leftButton)
        dragging = false;
    stopAutoScroll();
    return finished;
}

bool GridViewport::wheel(QWheelEvent* event)
{
    QPoint delta = event->angleDelta();
    if (delta.isNull())
        return false;
    if (event->modifiers() & Qt::ControlModifier) {
        // One step a notch; finer wheels add up to one. The grid point under the pointer stays put.
        zoomWheel += delta.y() != 0 ? delta.y() : delta.x();
        const QPoint at =
            w.cont ? w.cont->mapFromGlobal(event->globalPosition()).toPoint() : w.visibleViewport().center();
        // A notch is 120. A turn of 300 gives two steps and leaves 60 for the next event. Each
        // round reads zoomPercent afresh, so the second step goes further only once zoomTo has set
        // the new percentage.
        while (zoomWheel >= 120 || zoomWheel <= -120) {
            const bool in = zoomWheel > 0;
            zoomWheel += in ? -120 : 120;
            if (zoomTo)
                zoomTo(in ? GridZoom::stepUp(zoomPercent) : GridZoom::stepDown(zoomPercent), at);
        }
        return true;
    }
    // Shift turns a vertical wheel sideways, unless the event already carries a horizontal part.
    if ((event->modifiers() & Qt::ShiftModifier) && delta.x() == 0)
        delta = QPoint(delta.y(), 0);
    const int lines = QApplication::wheelScrollLines();
    bool moved = false;
    auto scroll = [&](QScrollBar* bar, int amount) {
        if (!bar || !bar->isEnabled() || amount == 0)
            return;
        const int before = bar->value();
        // One notch at 3 lines is 120 * 3 * 300 / 120 = 900 twips, or 60 pixels; turning up is
        // positive and lowers the value.
        bar->setValue(before - amount * lines * bar->singleStep() / 120);
        moved = moved || bar->value() != before;
    };
    scroll(w.hbar, delta.x());
    scroll(w.vbar, delta.y());
    // The grid slid under a pointer that may be standing still, so no mouse move would update the
    // selection.
    if (moved && dragging)
        followPointer();
    return true;
}

bool GridViewport::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == w.cont) {
        // Fills the background and lets the event go on, so the viewport's own painting comes
        // after it.
        if (event->type() == QEvent::Paint) {
            QPainter p(w.cont);
            p.fillRect(static_cast<QPaintEvent*>(event)->rect(), colorFromBgr(look.back));
        } else if (event->type() == QEvent::Wheel) {
            if (wheel(static_cast<QWheelEvent*>(event)))
                return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

// A direction is set only where the pointer is past the edge and the bar can still move that way.
// A running timer is not restarted, or steady pointer movement would keep putting off the tick.
void GridViewport::updateAutoScroll()
{
    const QRect vis = w.visibleViewport();
    const QPoint p = dragViewportPos;
    auto dir = [](QScrollBar* bar, int v, int lo, int hi) {
        if (!bar || !bar->isEnabled())
            return 0;
        if (v < lo && bar->value() > bar->minimum())
            return -1;
        if (v > hi && bar->value() < bar->maximum())
            return 1;
        return 0;
    };
    scrollDirX = dir(w.hbar, p.x(), vis.left(), vis.right());
    scrollDirY = dir(w.vbar, p.y(), vis.top(), vis.bottom());
    if (scrollDirX == 0 && scrollDirY == 0)
        autoScroll.stop();
    else if (!autoScroll.isActive())
        autoScroll.start();
}

void GridViewport::stopAutoScroll()
{
    autoScroll.stop();
    scrollDirX = scrollDirY = 0;
}

QPointF GridViewport::edgePointOnSurface() const
{
    const QRect vis = w.visibleViewport();
    QPoint p = dragViewportPos;
    // Only the scrolling axis is pulled in, to one pixel inside the edge. The inner max keeps the
    // upper bound from falling below the lower in a tiny view, which std::clamp does not allow.
    if (scrollDirX != 0)
        p.setX(std::clamp(p.x(), vis.left() + 1, std::max(vis.left() + 1, vis.right() - 1)));
    if (scrollDirY != 0)
        p.setY(std::clamp(p.y(), vis.top() + 1, std::max(vis.top() + 1, vis.bottom() - 1)));
    // With the view's last pixel at 399 and the surface at x = -20, a pointer at 450 becomes 398,
    // then 418 on the surface. That is 19 * 22, a grid line, so scrolling right steps back to 417.
    QPoint s = w.front ? p - w.front->pos() : p;
    // A point on a grid line hits no cell: step one pixel back into the view.
    if (scrollDirX != 0 && s.x() % model.cellSize() == 0)
        s.rx() -= scrollDirX;
    if (scrollDirY != 0 && s.y() % model.cellSize() == 0)
        s.ry() -= scrollDirY;
    return QPointF(s);
}

void GridViewport::followPointer()
{
    if (!w.front || !w.cont)
        return;
    // The directions are worked out again first: a bar that has just reached its end no longer
    // scrolls, and the selection then follows the pointer itself.
    updateAutoScroll();
    const QPointF pos = (scrollDirX != 0 || scrollDirY != 0) ? edgePointOnSurface()
                                                             : QPointF(dragViewportPos - w.front->pos());
    if (dragTo)
        dragTo(pos);
}

// Both axes step before the selection follows once, so a diagonal scroll makes one update. Setting
// a bar's value moves the surface at once, and followPointer relies on that new position. It stops
// when the drag or the model's new circle is gone, or when neither bar moved.
void GridViewport::autoScrollTick()
{
    if (!dragging || !model.newCircle()) {
        stopAutoScroll();
        return;
    }
    bool moved = false;
    auto step = [&](QScrollBar* bar, int dir) {
        if (!bar || dir == 0)
            return;
        const int before = bar->value();
        bar->setValue(before + dir * bar->singleStep());
        moved = moved || bar->value() != before;
    };
    step(w.hbar, scrollDirX);
    step(w.vbar, scrollDirY);
    if (!moved) {
        stopAutoScroll();
        return;
    }
    followPointer();
}
