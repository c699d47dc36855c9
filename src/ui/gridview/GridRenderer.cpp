// SPDX-License-Identifier: GPL-3.0-or-later
#include "gridview/GridRenderer.h"

#include "widgets/QtDialogs.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <numbers>

namespace {

/// Pixels of one colour as a Format_RGB32 image stores them.
quint32 rgb32Pixel(const QColor& colour)
{
    QImage one(1, 1, QImage::Format_RGB32);
    one.fill(colour);
    return *reinterpret_cast<const quint32*>(one.constBits());
}

QFont surfaceFont()
{
    // The classic 8-point UI face is 11 pixels high; a pixel size keeps the
    // cells' look the same on every screen.
    QFont f;
    f.setFamilies(
        {QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(11);
    return f;
}

/// Two pixels round the normal 9-pixel end circle, and in proportion when zoomed.
int outlinePenWidth(const CCircle& m)
{
    return std::max(1, int(std::lround(2.0 * m.Circle1Radius / CCircles::DefaultRadius())));
}

void drawArc(QPainter& p, double cx, double cy, double r, double sx, double sy, double ex, double ey)
{
    // Angles are counter-clockwise on screen, as Qt's are.
    const double a0 = std::atan2(-(sy - cy), sx - cx) * 180.0 / std::numbers::pi;
    const double a1 = std::atan2(-(ey - cy), ex - cx) * 180.0 / std::numbers::pi;
    double span = std::fmod(a1 - a0 + 720.0, 360.0);
    if (span < 1e-9)
        span = 360.0;
    p.drawArc(QRectF(cx - r, cy - r, 2 * r, 2 * r), int(std::lround(a0 * 16)), int(std::lround(span * 16)));
}

/// The rounded band of a mark: two arcs facing away from each other and two
/// side lines. Smoothing long diagonal lines costs milliseconds in Qt's
/// raster engine, too slow for every mouse move, so the dragged selection
/// draws them unsmoothed; the marks of found words are drawn once and smooth.
void drawOutline(QPainter& p, const CCircle& m, const QColor& colour, bool smoothDiagonals = true,
                 bool dashed = false)
{
    auto R = [](float v) { return double(std::nearbyint(double(v))); };
    QPen pen(colour, outlinePenWidth(m), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    if (dashed) {
        // A hint's mark: short dashes, so it reads as shown, not found.
        pen.setCapStyle(Qt::FlatCap);
        pen.setDashPattern({2.0, 1.5});
    }
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    drawArc(p, R(m.Circle1X), R(m.Circle1Y), R(m.Circle1Radius), R(m.Line1X1), R(m.Line1Y1), R(m.Line2X1),
            R(m.Line2Y1));
    drawArc(p, R(m.Circle2X), R(m.Circle2Y), R(m.Circle2Radius), R(m.Line2X2), R(m.Line2Y2), R(m.Line1X2),
            R(m.Line1Y2));
    const QLineF side1(R(m.Line1X1), R(m.Line1Y1), R(m.Line1X2), R(m.Line1Y2));
    const QLineF side2(R(m.Line2X1), R(m.Line2Y1), R(m.Line2X2), R(m.Line2Y2));
    if (!smoothDiagonals && side1.dx() != 0 && side1.dy() != 0)
        p.setRenderHint(QPainter::Antialiasing, false);
    p.drawLine(side1);
    p.drawLine(side2);
    p.restore();
}

/// What an outline can touch: squares along the run, big enough for the band
/// and its pen on straight and diagonal runs.
QRegion outlineRegion(const CCircle& m, qint32 cellSize)
{
    const double x1 = m.Circle1X, y1 = m.Circle1Y, x2 = m.Circle2X, y2 = m.Circle2Y;
    const double dx = x2 - x1, dy = y2 - y1;
    const bool diagonal = dx != 0 && dy != 0;
    const int h = int(std::ceil(m.Circle1Radius * (diagonal ? 1.5 : 1.0))) + (diagonal ? 6 : 4)
        + std::max(0, outlinePenWidth(m) - 2);
    const bool eightWay = dx == 0 || dy == 0 || std::abs(std::abs(dx) - std::abs(dy)) < 0.5;
    if (!eightWay) {
        const QRectF box = QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized();
        return QRegion(box.adjusted(-h, -h, h, h).toAlignedRect());
    }
    const int steps = int(std::ceil(std::max(std::abs(dx), std::abs(dy)) / cellSize));
    QRegion region;
    for (int i = 0; i <= steps; ++i) {
        const double t = steps == 0 ? 0.0 : double(i) / steps;
        const int cx = int(std::lround(x1 + dx * t));
        const int cy = int(std::lround(y1 + dy * t));
        region += QRect(cx - h, cy - h, 2 * h, 2 * h);
    }
    return region;
}

} // namespace

GridRenderer::GridRenderer(GridWidgets& widgets, const GridLook& look, GridModel& model)
    : w(widgets)
    , look(look)
    , model(model)
    , font(surfaceFont())
{
}

qreal GridRenderer::scale() const
{
    if (scaleOverride > 0)
        return scaleOverride;
    if (w.front)
        return w.front->devicePixelRatioF();
    return qApp ? qApp->devicePixelRatio() : 1.0;
}

/// A cell's caption drawn once at the surfaces' ratio, reused for every cell with the same text.
GridRenderer::Stamp& GridRenderer::stamp(const QString& text, const QColor& colour, qreal s)
{
    StampKey key;
    if (text.size() == 1)
        key.character = text.front().unicode();
    else
        key.longer = text;
    key.font = fontSerial;
    key.colour = colour.rgb();
    key.ratio = std::bit_cast<quint64>(double(s));
    auto it = stamps.find(key);
    if (it != stamps.end())
        return it->second;
    const QFontMetricsF fm(font);
    // The text's top-left corner sits 7.5 pixels right of and 4 below the
    // cell's corner, in proportion when zoomed.
    const double k = double(cellSize()) / GridModel::DefaultCellSize;
    const QPointF baseline(cellSize() / 2.0 - 3.5 * k, cellSize() / 2.0 - 7 * k + fm.ascent());
    const QRect box = fm.boundingRect(text).translated(baseline).toAlignedRect().adjusted(-1, -1, 1, 1);
    Stamp st;
    st.offset = box.topLeft();
    st.image = QImage(std::max(1, int(std::ceil(box.width() * s))),
                      std::max(1, int(std::ceil(box.height() * s))), QImage::Format_ARGB32_Premultiplied);
    st.image.setDevicePixelRatio(s);
    st.image.fill(Qt::transparent);
    {
        QPainter p(&st.image);
        p.setFont(font);
        p.setPen(colour);
        p.translate(-box.topLeft());
        p.drawText(baseline, text);
    }
    return stamps.emplace(std::move(key), std::move(st)).first->second;
}

/// The stamp over a ground colour, drawn as the back surface would draw it there.
const QImage& GridRenderer::tileOf(Stamp& st, const QColor& ground)
{
    if (st.tile.isNull() || st.tileGround != ground.rgb()) {
        st.tile = QImage(st.image.size(), QImage::Format_RGB32);
        st.tile.setDevicePixelRatio(st.image.devicePixelRatio());
        st.tile.fill(ground);
        QPainter p(&st.tile);
        p.drawImage(QPoint(0, 0), st.image);
        st.tileGround = ground.rgb();
    }
    return st.tile;
}

void GridRenderer::drawCaption(QPainter& p, const cell& c, const QColor& colour, qreal s)
{
    if (c.Caption.isEmpty())
        return;
    const Stamp& st = stamp(c.Caption, colour, s);
    p.drawImage(QPoint(c.Left + st.offset.x(), c.Top + st.offset.y()), st.image);
}

void GridRenderer::requestRepaint(const QRegion& region)
{
    lastChanged = region;
    if (w.front && !region.isEmpty())
        w.front->update(region & w.uncovered());
}

bool GridRenderer::drawMarks()
{
    marksDue = false;
    const CCircles* found = model.foundCircles();
    if (!found || found->Count() == 0)
        return false;
    QImage& surface = w.backSurface();
    if (surface.isNull())
        return false;
    const QColor colour = colorFromBgr(look.selOld);
    const bool tracked = letteringIsCurrent();
    QPainter p(&surface);
    if (look.circleMode != 0) {
        // One fill per cell gives what one fill per mark would; a cell
        // already filled in this colour is left as it is. Only the player's
        // finds are filled (tagged): a hint's cells wait for the tick.
        const qreal s = surface.devicePixelRatio();
        for (const CellPtr& c : *model.lockedCells()) {
            if (c->Tag.isEmpty())
                continue;
            auto it = fillDrawn.find(c.get());
            if (it != fillDrawn.end() && it.value() == colour.rgb())
                continue;
            p.fillRect(cellRect(*c), colour);
            drawCaption(p, *c, backText, s);
            fillDrawn.insert(c.get(), colour.rgb());
            hintDrawn.clear(); // a fill may cover part of a hint's band
            if (tracked)
                markShown(model.rowOf(*c), model.rowOf(*c), model.columnOf(*c), model.columnOf(*c));
        }
        outlineDrawn.clear();
    } else {
        for (const CirclePtr& m : *found) {
            if (hintMarks.contains(m.get()))
                continue;
            auto it = outlineDrawn.find(m.get());
            if (it != outlineDrawn.end() && it.value() == colour.rgb())
                continue;
            drawOutline(p, *m, colour);
            outlineDrawn.insert(m.get(), colour.rgb());
            fillDrawn.clear();
            if (tracked)
                noteOutline(*m);
        }
    }
    // Hints last, over the finds, in both modes.
    for (const CirclePtr& m : *found) {
        if (!hintMarks.contains(m.get()))
            continue;
        auto it = hintDrawn.find(m.get());
        if (it != hintDrawn.end() && it.value() == colour.rgb())
            continue;
        drawOutline(p, *m, colour, true, true);
        hintDrawn.insert(m.get(), colour.rgb());
        if (tracked)
            noteOutline(*m);
    }
    p.end();
    shown.cacheKey = tracked ? surface.cacheKey() : 0;
    return true;
}

/// Notes an outline's cells as marked: the band stays within a cell of the line between its centres.
void GridRenderer::noteOutline(const CCircle& m)
{
    const qint32 cs = cellSize();
    const auto lo = [cs](float a, float b) { return qint32(std::floor(std::min(a, b) / cs)) - 1; };
    const auto hi = [cs](float a, float b) { return qint32(std::floor(std::max(a, b) / cs)) + 1; };
    markShown(lo(m.Circle1Y, m.Circle2Y), hi(m.Circle1Y, m.Circle2Y), lo(m.Circle1X, m.Circle2X),
              hi(m.Circle1X, m.Circle2X));
}

void GridRenderer::redrawAll()
{
    shown.cacheKey = 0;
    newBackSurface(scale());
    drawMarks();
}

/// True while the back surface holds just what shown describes.
bool GridRenderer::letteringIsCurrent() const
{
    const QImage& surface = w.backSurface();
    return !surface.isNull() && shown.cacheKey != 0 && surface.cacheKey() == shown.cacheKey;
}

/// Notes marks over the cells of some rows and columns (clamped to the grid).
void GridRenderer::markShown(qint32 row0, qint32 row1, qint32 col0, qint32 col1)
{
    row0 = std::max(row0, 0);
    col0 = std::max(col0, 0);
    row1 = std::min(row1, shown.rows - 1);
    col1 = std::min(col1, shown.columns - 1);
    for (qint32 r = row0; r <= row1; ++r)
        for (qint32 c = col0; c <= col1; ++c)
            shown.marked[size_t(r * shown.columns + c)] = 1;
}

/// Notes a back surface cleared to backBg, with no letters on it.
void GridRenderer::noteBlank()
{
    const qint32 n = model.columns() * model.rows();
    shown.ground = backBg.rgb();
    shown.ink = backText.rgb();
    shown.font = fontSerial;
    shown.columns = model.columns();
    shown.rows = model.rows();
    shown.stamps.assign(size_t(n), nullptr);
    shown.marked.assign(size_t(n), 0);
    shown.cacheKey = w.backSurface().isNull() ? 0 : w.backSurface().cacheKey();
}

/// A back surface of the grid's size at ratio s, cleared and lettered.
/// The surface is kept when its size and ratio fit; at a whole ratio each
/// letter is copied in from its tile, and over a surface that holds a
/// grid of this size only the cells that change are drawn again.
void GridRenderer::newBackSurface(qreal s)
{
    QImage& surface = w.backSurface();
    const QRect grid = gridRect();
    const QSize size(std::max(1, int(std::ceil(grid.width() * s))),
                     std::max(1, int(std::ceil(grid.height() * s))));
    const bool kept = !surface.isNull() && surface.size() == size && surface.format() == QImage::Format_RGB32
        && surface.devicePixelRatio() == s;
    const bool tracked = kept && letteringIsCurrent() && shown.ground == backBg.rgb()
        && shown.ink == backText.rgb() && shown.font == fontSerial && shown.columns == model.columns()
        && shown.rows == model.rows();
    if (!kept) {
        surface = QImage(size, QImage::Format_RGB32);
        surface.setDevicePixelRatio(s);
    }
    outlineDrawn.clear();
    fillDrawn.clear();
    hintDrawn.clear();
    marksDue = false;
    shown.cacheKey = 0;
    const Cells* cells = model.gridCells();
    if (!cells) {
        surface.fill(backBg);
        return;
    }

    // Copying needs whole device pixels and every letter inside its own cell.
    const qint32 cs = cellSize();
    const int whole = int(s);
    const int side = cs * whole;
    bool copy = whole >= 1 && double(whole) == s;
    std::vector<const Stamp*> now(size_t(cells->Count()), nullptr);
    std::array<const Stamp*, 256> latin{};
    for (qint32 i = 0; copy && i < cells->Count(); ++i) {
        const cell& c = *cells->Item(i + 1);
        if (c.Caption.isEmpty())
            continue;
        const char16_t ch = c.Caption.size() == 1 ? c.Caption.front().unicode() : 0xFFFF;
        const Stamp*& memo = ch < latin.size() ? latin[ch] : now[size_t(i)];
        if (!memo) {
            Stamp& st = stamp(c.Caption, backText, s);
            const QImage& tile = tileOf(st, backBg);
            const QPoint at = st.offset * whole;
            copy =
                at.x() >= 0 && at.y() >= 0 && at.x() + tile.width() <= side && at.y() + tile.height() <= side;
            memo = &st;
        }
        copy = copy && c.Width == cs && c.Height == cs;
        now[size_t(i)] = memo;
    }
    if (!copy) {
        surface.fill(backBg);
        QPainter p(&surface);
        for (const CellPtr& c : *cells)
            drawCaption(p, *c, backText, s);
        return;
    }

    if (!tracked) {
        surface.fill(backBg);
        noteBlank();
    }
    const quint32 ground = rgb32Pixel(backBg);
    uchar* bits = surface.bits();
    const qsizetype bpl = surface.bytesPerLine();
    auto clear = [&](int x, int y, int w, int h) {
        for (int r = y; r < y + h; ++r)
            std::fill_n(reinterpret_cast<quint32*>(bits + r * bpl) + x, w, ground);
    };
    for (qint32 i = 0; i < cells->Count(); ++i) {
        const size_t k = size_t(i);
        const Stamp* st = now[k];
        if (tracked && !shown.marked[k] && shown.stamps[k] == st)
            continue;
        const cell& c = *cells->Item(i + 1);
        const int x0 = c.Left * whole, y0 = c.Top * whole;
        if (tracked) {
            // Under marks the whole cell is cleared, otherwise the old letter's tile.
            if (shown.marked[k])
                clear(x0, y0, side, side);
            else if (const Stamp* old = shown.stamps[k])
                clear(x0 + old->offset.x() * whole, y0 + old->offset.y() * whole, old->tile.width(),
                      old->tile.height());
        }
        if (st) {
            const QImage& tile = st->tile;
            const int x = x0 + st->offset.x() * whole, y = y0 + st->offset.y() * whole;
            const size_t bytes = size_t(tile.width()) * 4;
            for (int r = 0; r < tile.height(); ++r)
                std::memcpy(bits + (y + r) * bpl + x * 4, tile.constScanLine(r), bytes);
        }
        shown.stamps[k] = st;
        shown.marked[k] = 0;
    }
    shown.cacheKey = surface.cacheKey();
}

void GridRenderer::followScale()
{
    if (!model.gridCells() || w.backSurface().isNull())
        return;
    const qreal s = scale();
    if (qFuzzyCompare(s, w.backSurface().devicePixelRatio()))
        return;
    newBackSurface(s);
    drawMarks();
}

void GridRenderer::clearFront()
{
    frontBlank = true;
    frontBg = colorFromBgr(look.cellBack);
    overlay = Overlay();
    requestRepaint(gridRect());
}

/// The drawing of the selection the model holds now.
GridRenderer::Overlay GridRenderer::selectionOverlay() const
{
    Overlay o;
    if (look.circleMode != 0) {
        o.kind = Overlay::Fill;
        o.colour = colorFromBgr(look.selNew);
        o.textColour = colorFromBgr(look.fore);
        for (const CellPtr& sc : *model.selectedCells()) {
            const QRect r = cellRect(*sc);
            o.cells.emplace_back(r, sc->Caption);
            o.region += r;
        }
    } else {
        o.kind = Overlay::Outline;
        o.colour = colorFromBgr(look.selNew);
        o.circle = *model.newCircle();
        o.region = outlineRegion(o.circle, cellSize());
    }
    return o;
}

void GridRenderer::setCellSide(qint32 side)
{
    QFont f = surfaceFont();
    f.setPixelSize(std::max(1, int(std::lround(f.pixelSize() * double(side) / GridModel::DefaultCellSize))));
    font = f;
    ++fontSerial;
    // Stamps of the old size are never asked for again.
    stamps.clear();
}

void GridRenderer::letterNewGrid()
{
    cleared = false;
    backText = colorFromBgr(look.fore);
    backBg = colorFromBgr(look.cellBack);
    newBackSurface(scale());
}

void GridRenderer::clearGrid()
{
    w.backSurface().fill(backBg);
    outlineDrawn.clear();
    fillDrawn.clear();
    hintDrawn.clear();
    marksDue = false;
    noteBlank();
    clearFront();
    cleared = true;
}

void GridRenderer::redrawForZoom()
{
    newBackSurface(scale());
    if (cleared)
        clearGrid();
    else
        drawMarks();
}

void GridRenderer::drawDueMarks()
{
    if (marksDue)
        drawMarks();
}

void GridRenderer::setHints(QSet<const CCircle*> marks)
{
    if (marks == hintMarks)
        return;
    bool drawn = false;
    const auto onSurface = [this](const CCircle* m) {
        return outlineDrawn.contains(m) || hintDrawn.contains(m);
    };
    for (const CCircle* m : std::as_const(hintMarks))
        drawn = drawn || (!marks.contains(m) && onSurface(m));
    for (const CCircle* m : std::as_const(marks))
        drawn = drawn || (!hintMarks.contains(m) && onSurface(m));
    hintMarks = std::move(marks);
    if (cleared)
        return;
    if (drawn) {
        redrawAll();
        copyToFront();
    } else {
        drawMarksLater();
    }
}

void GridRenderer::settleHints(const QString& word, const CCircle* mine)
{
    const CCircles* found = model.foundCircles();
    if (hintMarks.isEmpty() || !found || found->Count() == 0)
        return;
    std::vector<const CCircle*> settled;
    for (const CirclePtr& m : *found)
        if (hintMarks.contains(m.get()) && GridModel::SpellsWord(model.cellsUnder(*m), word))
            settled.push_back(m.get());
    for (const CCircle* m : settled) {
        hintMarks.remove(m);
        if (!mine)
            continue;
        const bool forwards = m->Circle1X == mine->Circle1X && m->Circle1Y == mine->Circle1Y
            && m->Circle2X == mine->Circle2X && m->Circle2Y == mine->Circle2Y;
        const bool backwards = m->Circle1X == mine->Circle2X && m->Circle1Y == mine->Circle2Y
            && m->Circle2X == mine->Circle1X && m->Circle2Y == mine->Circle1Y;
        if (forwards || backwards)
            model.DropMark(m);
    }
    if (settled.empty())
        return;
    redrawAll();
    copyToFront();
}

void GridRenderer::copyToFront()
{
    frontBlank = false;
    overlay = Overlay();
    requestRepaint(gridRect());
}

void GridRenderer::blankFront(const QColor& colour)
{
    frontBg = colour;
    frontBlank = true;
    overlay = Overlay();
    requestRepaint(gridRect());
}

bool GridRenderer::showSelection()
{
    Overlay o = selectionOverlay();
    if (!frontBlank && o.sameDrawing(overlay))
        return false;
    const QRegion changed = frontBlank ? QRegion(gridRect()) : overlay.region.united(o.region);
    frontBlank = false;
    overlay = std::move(o);
    requestRepaint(changed);
    return true;
}

void GridRenderer::reshowSelection()
{
    const Cells* selected = model.selectedCells();
    if (model.newCircle() && selected && selected->Count() > 0) {
        overlay = selectionOverlay();
        requestRepaint(overlay.region);
    }
}

void GridRenderer::dropSelection()
{
    const QRegion changed = overlay.region;
    overlay = Overlay();
    requestRepaint(changed);
}

void GridRenderer::paintFront(QPainter& p, const QRegion& region)
{
    drawDueMarks();
    const QImage& back = w.backSurface();
    const QRect grid = gridRect();
    const qreal s = back.isNull() ? 1.0 : back.devicePixelRatio();
    for (const QRect& r : region) {
        const QRect inside = r & grid;
        if (frontBlank || back.isNull() || inside.isEmpty()) {
            p.fillRect(r, frontBg);
            continue;
        }
        if (inside != r)
            p.fillRect(r, frontBg);
        p.drawImage(QRectF(inside), back,
                    QRectF(inside.x() * s, inside.y() * s, inside.width() * s, inside.height() * s));
    }
    if (frontBlank || overlay.kind == Overlay::None)
        return;
    p.save();
    p.setClipRegion(region, Qt::IntersectClip);
    const Overlay& o = overlay;
    if (o.kind == Overlay::Fill) {
        for (const auto& [rect, caption] : o.cells) {
            p.fillRect(rect, o.colour);
            cell c;
            c.Left = rect.left();
            c.Top = rect.top();
            c.Caption = caption;
            drawCaption(p, c, o.textColour, s);
        }
    } else {
        drawOutline(p, o.circle, o.colour, false);
    }
    p.restore();
}

QImage GridRenderer::frontCanvas()
{
    followScale();
    drawDueMarks();
    const QRect grid = gridRect();
    const qreal s = w.backSurface().isNull() ? 1.0 : w.backSurface().devicePixelRatio();
    QImage img(std::max(1, int(std::ceil(grid.width() * s))), std::max(1, int(std::ceil(grid.height() * s))),
               QImage::Format_ARGB32_Premultiplied);
    img.setDevicePixelRatio(s);
    img.fill(Qt::transparent);
    return img;
}

const QImage& GridRenderer::backSurface()
{
    drawDueMarks();
    return w.backSurface();
}
