// SPDX-License-Identifier: GPL-3.0-or-later
#include "gridview/WordGrid.h"

#include "grid/GridModel.h"
#include "grid/GridZoom.h"
#include "gridview/GridAccessible.h"
#include "platform/AppError.h"
#include "platform/ErrorHandler.h"
#include "platform/Prompts.h"
#include "platform/Twips.h"
#include "widgets/QtDialogs.h"

#include <QAccessible>
#include <QApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <numbers>
#include <unordered_map>

namespace {

constexpr qint32 kSmallChange = 300;
constexpr qint32 kLargeChange = 600;
constexpr int kAutoScrollMs = 40;

qint32 buttonMask(Qt::MouseButtons b)
{
    return (b & Qt::LeftButton ? 1 : 0) | (b & Qt::RightButton ? 2 : 0) | (b & Qt::MiddleButton ? 4 : 0);
}

qint32 shiftMask(Qt::KeyboardModifiers m)
{
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0)
        | (m & Qt::AltModifier ? 4 : 0);
}

/// The selection drawn on the front surface between two copies.
struct Overlay {
    enum Kind { None, Fill, Outline } kind = None;
    std::vector<std::pair<QRect, QString>> cells;
    CCircle circle;
    QColor colour;
    QColor textColour;
    QRegion region;

    bool sameDrawing(const Overlay& o) const
    {
        if (kind != o.kind || colour != o.colour || textColour != o.textColour)
            return false;
        if (kind == Outline)
            return circle.Circle1X == o.circle.Circle1X && circle.Circle1Y == o.circle.Circle1Y
                && circle.Circle2X == o.circle.Circle2X && circle.Circle2Y == o.circle.Circle2Y;
        return cells == o.cells;
    }
};

/// A caption drawn once: on a clear ground for drawing over anything, and
/// over the cells' own ground for copying straight onto a blank cell.
struct Stamp {
    QImage image;
    QPoint offset; ///< from the cell's top-left corner, logical pixels
    QImage tile; ///< image over tileGround, opaque; null until asked for
    QRgb tileGround = 0;
};

/// What a stamp is drawn from, in numbers: a cell's one character (or a
/// longer caption as it stands), the font, the colour and the pixel ratio.
struct StampKey {
    char32_t character = 0;
    quint32 font = 0;
    QRgb colour = 0;
    quint64 ratio = 0; ///< the bits of the pixel ratio
    QString longer; ///< a caption of more than one character, else null

    bool operator==(const StampKey&) const = default;
};

struct StampKeyHash {
    size_t operator()(const StampKey& k) const
    {
        return qHashMulti(0, quint32(k.character), k.font, k.colour, k.ratio, k.longer);
    }
};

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

struct WordGrid::Impl {
    qint32 fore = 0, cellBack = 0xFFFFFF, selNew = 0xFF00FF, selOld = 0x00FF00, back = 0xFFFFFF,
           circleMode = 0;

    QPointer<QWidget> cont;
    QPointer<GridSurface> front;
    QImage* backImage = nullptr;
    QPointer<QScrollBar> vbar;
    QPointer<QScrollBar> hbar;
    QPointer<QPushButton> corner;
    QLineF* line = nullptr;
    QImage ownBack;
    QLineF ownLine;

    GridModel model;
    qint32 gridWidthTwips = 0, gridHeightTwips = 0;
    qint32 lastH = 0, lastV = 0;

    // The back surface's own colours, taken at LoadGrid.
    QColor backText = Qt::black;
    QColor backBg = Qt::white;
    // The front surface shows a copy of the back surface, or is cleared to frontBg.
    bool frontBlank = false;
    QColor frontBg = Qt::white;
    Overlay overlay;
    QRegion lastChanged;

    qreal scaleOverride = 0;
    qint32 zoom = GridZoom::Actual;
    int zoomWheel = 0; ///< wheel turn with Ctrl not yet taken as a step
    bool cleared = false; ///< ClearGrid blanked the grid: a zoom must not letter it again
    QFont font = surfaceFont();
    quint32 fontSerial = 1; ///< changes with font, so stamps of another font are not taken for its own
    // Node based, so a stamp stays where it is while others are added.
    std::unordered_map<StampKey, Stamp, StampKeyHash> stamps;

    /// What the back surface holds as last drawn here, so that a new grid of
    /// the same size repaints only the cells that change.
    struct Lettering {
        qint64 cacheKey = 0; ///< the surface's key then: any other change to it gives another
        QRgb ground = 0, ink = 0;
        quint32 font = 0;
        qint32 columns = 0, rows = 0;
        std::vector<const Stamp*> stamps; ///< the letter tile copied in, by grid position from 0
        std::vector<quint8> marked; ///< 1 where a mark or a fill lies over the letters
    } shown;
    // Colour each outline was last drawn in on the back surface: an outline is
    // drawn again only in a new colour, so smoothed edges do not thicken.
    QHash<const CCircle*, QRgb> outlineDrawn;
    // Likewise the colour each locked cell was last filled in.
    QHash<const cell*, QRgb> fillDrawn;
    // Marks a hint made that the player has not ticked since: drawn dashed.
    QSet<const CCircle*> hints;
    QHash<const CCircle*, QRgb> hintDrawn;

    QTimer autoScroll;
    bool dragging = false;
    QPoint dragViewportPos;
    int scrollDirX = 0, scrollDirY = 0;

    // Keyboard play: the cursor cell, whether Space or Enter anchored a
    // selection it drags, and whether it is drawn (focus not taken by a click).
    qint32 cursorRow = 0, cursorColumn = 0;
    bool keyAnchored = false;
    /// Read out by a key or told by the window; the description until the selection changes.
    QString spoken;
    bool hasFocus = false;
    bool keyboardUsed = false;

    QImage& backSurface() { return backImage ? *backImage : ownBack; }
    const QImage& backSurface() const { return backImage ? *backImage : ownBack; }
    QLineF& selectionLine() { return line ? *line : ownLine; }

    qint32 cellSize() const { return model.cellSize(); }
    QRect gridRect() const { return QRect(0, 0, model.columns() * cellSize(), model.rows() * cellSize()); }
    QRect cellRect(const cell& c) const { return QRect(c.Left, c.Top, c.Width, c.Height); }
    /// The selection line the main window's Line1 shows, taken from the model.
    void syncLine() { selectionLine() = model.selectionLine(); }

    qreal scale() const
    {
        if (scaleOverride > 0)
            return scaleOverride;
        if (front)
            return front->devicePixelRatioF();
        return qApp ? qApp->devicePixelRatio() : 1.0;
    }

    /// A cell's caption drawn once at the surfaces' ratio, reused for every cell with the same text.
    Stamp& stamp(const QString& text, const QColor& colour, qreal s)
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
    static const QImage& tileOf(Stamp& st, const QColor& ground)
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

    void drawCaption(QPainter& p, const cell& c, const QColor& colour, qreal s)
    {
        if (c.Caption.isEmpty())
            return;
        const Stamp& st = stamp(c.Caption, colour, s);
        p.drawImage(QPoint(c.Left + st.offset.x(), c.Top + st.offset.y()), st.image);
    }

    void requestRepaint(const QRegion& region)
    {
        lastChanged = region;
        if (front && !region.isEmpty())
            front->update(region & uncovered());
    }

    /// The part of the front surface the viewport shows, less what the scroll
    /// bars and the corner cover: a repaint under them would repaint them too.
    /// The rest is drawn when a scroll moves it into view.
    QRegion uncovered() const
    {
        if (!front || !cont || front->parentWidget() != cont)
            return QRegion(front ? front->rect() : QRect());
        QRegion shown(cont->rect());
        for (QWidget* w : {static_cast<QWidget*>(vbar.data()), static_cast<QWidget*>(hbar.data()),
                           static_cast<QWidget*>(corner.data())})
            if (w && w->parentWidget() == cont && w->isVisibleTo(cont))
                shown -= w->geometry();
        return shown.translated(-front->pos()) & front->rect();
    }

    /// Marks of found words on the back surface; false when there is none.
    bool drawMarks()
    {
        const CCircles* found = model.foundCircles();
        if (!found || found->Count() == 0)
            return false;
        QImage& surface = backSurface();
        if (surface.isNull())
            return false;
        const QColor colour = colorFromBgr(selOld);
        const bool tracked = letteringIsCurrent();
        QPainter p(&surface);
        if (circleMode != 0) {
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
                if (hints.contains(m.get()))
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
            if (!hints.contains(m.get()))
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
    void noteOutline(const CCircle& m)
    {
        const qint32 cs = cellSize();
        const auto lo = [cs](float a, float b) { return qint32(std::floor(std::min(a, b) / cs)) - 1; };
        const auto hi = [cs](float a, float b) { return qint32(std::floor(std::max(a, b) / cs)) + 1; };
        markShown(lo(m.Circle1Y, m.Circle2Y), hi(m.Circle1Y, m.Circle2Y), lo(m.Circle1X, m.Circle2X),
                  hi(m.Circle1X, m.Circle2X));
    }

    /// The marks of a saved grid whose cells are not all the player's (untagged) were a hint's.
    void hintsOfSavedGrid()
    {
        hints.clear();
        for (const CirclePtr& m : *model.foundCircles())
            noteHint(m.get());
    }

    /// A hint's mark over a word the player had found already is no hint.
    void noteHint(const CCircle* m)
    {
        if (!m)
            return;
        const Cells run = model.cellsUnder(*m);
        bool untagged = false;
        for (const CellPtr& c : run)
            untagged = untagged || c->Tag.isEmpty();
        if (untagged)
            hints.insert(m);
    }

    /// The player has just locked `word` with a new mark: hints that spell it
    /// become found marks, and one on the very same run gives way to the
    /// player's. True when any changed (the back surface is then drawn anew).
    bool settleHints(const QString& word)
    {
        const CCircles* found = model.foundCircles();
        if (hints.isEmpty() || !found || found->Count() == 0)
            return false;
        const CCircle& mine = *found->Item(found->Count());
        std::vector<const CCircle*> settled;
        for (const CirclePtr& m : *found)
            if (hints.contains(m.get()) && GridModel::SpellsWord(model.cellsUnder(*m), word))
                settled.push_back(m.get());
        for (const CCircle* m : settled) {
            hints.remove(m);
            const bool forwards = m->Circle1X == mine.Circle1X && m->Circle1Y == mine.Circle1Y
                && m->Circle2X == mine.Circle2X && m->Circle2Y == mine.Circle2Y;
            const bool backwards = m->Circle1X == mine.Circle2X && m->Circle1Y == mine.Circle2Y
                && m->Circle2X == mine.Circle1X && m->Circle2Y == mine.Circle1Y;
            if (forwards || backwards)
                model.DropMark(m);
        }
        return !settled.empty();
    }

    /// Letters and marks drawn again from a clear surface: a dashed hint cannot be painted out.
    void redrawAll()
    {
        shown.cacheKey = 0;
        newBackSurface(scale());
        drawMarks();
    }

    /// True while the back surface holds just what shown describes.
    bool letteringIsCurrent() const
    {
        const QImage& surface = backSurface();
        return !surface.isNull() && shown.cacheKey != 0 && surface.cacheKey() == shown.cacheKey;
    }

    /// Notes marks over the cells of some rows and columns (clamped to the grid).
    void markShown(qint32 row0, qint32 row1, qint32 col0, qint32 col1)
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
    void noteBlank()
    {
        const qint32 n = model.columns() * model.rows();
        shown.ground = backBg.rgb();
        shown.ink = backText.rgb();
        shown.font = fontSerial;
        shown.columns = model.columns();
        shown.rows = model.rows();
        shown.stamps.assign(size_t(n), nullptr);
        shown.marked.assign(size_t(n), 0);
        shown.cacheKey = backSurface().isNull() ? 0 : backSurface().cacheKey();
    }

    /// A back surface of the grid's size at ratio s, cleared and lettered.
    /// The surface is kept when its size and ratio fit; at a whole ratio each
    /// letter is copied in from its tile, and over a surface that holds a
    /// grid of this size only the cells that change are drawn again.
    void newBackSurface(qreal s)
    {
        QImage& surface = backSurface();
        const QRect grid = gridRect();
        const QSize size(std::max(1, int(std::ceil(grid.width() * s))),
                         std::max(1, int(std::ceil(grid.height() * s))));
        const bool kept = !surface.isNull() && surface.size() == size
            && surface.format() == QImage::Format_RGB32 && surface.devicePixelRatio() == s;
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
                copy = at.x() >= 0 && at.y() >= 0 && at.x() + tile.width() <= side
                    && at.y() + tile.height() <= side;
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

    /// After a move to a screen with another pixel ratio the back surface is
    /// drawn again at the new ratio, so letters and marks stay crisp.
    void followScale()
    {
        if (!model.gridCells() || backSurface().isNull())
            return;
        const qreal s = scale();
        if (qFuzzyCompare(s, backSurface().devicePixelRatio()))
            return;
        newBackSurface(s);
        drawMarks();
    }

    void clearFront()
    {
        frontBlank = true;
        frontBg = colorFromBgr(cellBack);
        overlay = Overlay();
        requestRepaint(gridRect());
    }

    /// The drawing of the selection the model holds now.
    Overlay selectionOverlay() const
    {
        Overlay o;
        if (circleMode != 0) {
            o.kind = Overlay::Fill;
            o.colour = colorFromBgr(selNew);
            o.textColour = colorFromBgr(fore);
            for (const CellPtr& sc : *model.selectedCells()) {
                const QRect r = cellRect(*sc);
                o.cells.emplace_back(r, sc->Caption);
                o.region += r;
            }
        } else {
            o.kind = Overlay::Outline;
            o.colour = colorFromBgr(selNew);
            o.circle = *model.newCircle();
            o.region = outlineRegion(o.circle, cellSize());
        }
        return o;
    }

    QRect visibleViewport() const
    {
        if (!cont)
            return {};
        const int vw = vbar ? vbar->width() : 0;
        const int hh = hbar ? hbar->height() : 0;
        return QRect(0, 0, std::max(0, cont->width() - vw), std::max(0, cont->height() - hh));
    }
};

GridSurface::GridSurface(QWidget* parent)
    : QWidget(parent)
{
    installGridAccessibility();
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
}

void GridSurface::paintEvent(QPaintEvent* event)
{
    if (m_grid)
        m_grid->d->followScale();
    QPainter p(this);
    if (m_grid)
        m_grid->paintFront(p, event->region());
    else
        p.fillRect(event->rect(), palette().base());
}

void GridSurface::mousePressEvent(QMouseEvent* event)
{
    if (m_grid)
        m_grid->surfaceMousePress(event);
}

void GridSurface::mouseMoveEvent(QMouseEvent* event)
{
    if (m_grid)
        m_grid->surfaceMouseMove(event);
}

void GridSurface::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_grid)
        m_grid->surfaceMouseRelease(event);
}

void GridSurface::keyPressEvent(QKeyEvent* event)
{
    if (m_grid && m_grid->surfaceKeyPress(event))
        event->accept();
    else
        QWidget::keyPressEvent(event);
}

void GridSurface::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    if (m_grid)
        m_grid->surfaceFocus(true, event->reason());
}

void GridSurface::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    if (m_grid)
        m_grid->surfaceFocus(false, event->reason());
}

void GridSurface::wheelEvent(QWheelEvent* event)
{
    if (m_grid && m_grid->viewportWheel(event))
        event->accept();
    else
        event->ignore();
}

WordGrid::WordGrid(QObject* parent)
    : QObject(parent)
    , d(std::make_unique<Impl>())
{
    d->autoScroll.setInterval(kAutoScrollMs);
    connect(&d->autoScroll, &QTimer::timeout, this, &WordGrid::autoScrollTick);
}

WordGrid::~WordGrid()
{
    if (d->front)
        d->front->m_grid = nullptr;
}

void WordGrid::SetControls(QWidget* PicCont, GridSurface* Pic1, QImage* Pic2, QScrollBar* VScroll,
                           QScrollBar* HScroll, QPushButton* Command1, QLineF* Ln1)
{
    if (d->cont)
        d->cont->removeEventFilter(this);
    if (d->front)
        d->front->m_grid = nullptr;
    if (d->vbar)
        disconnect(d->vbar, nullptr, this, nullptr);
    if (d->hbar)
        disconnect(d->hbar, nullptr, this, nullptr);

    d->cont = PicCont;
    d->front = Pic1;
    d->backImage = Pic2;
    d->vbar = VScroll;
    d->hbar = HScroll;
    d->corner = Command1;
    d->line = Ln1;

    if (d->cont)
        d->cont->installEventFilter(this);
    if (d->front)
        d->front->m_grid = this;
    for (QScrollBar* bar : {VScroll, HScroll}) {
        if (!bar)
            continue;
        bar->setRange(0, 0);
        bar->setSingleStep(kSmallChange);
        bar->setPageStep(kLargeChange);
    }
    // Change and Scroll do the same, so one signal serves both.
    if (d->vbar)
        connect(d->vbar, &QScrollBar::valueChanged, this, &WordGrid::vScrollChanged);
    if (d->hbar)
        connect(d->hbar, &QScrollBar::valueChanged, this, &WordGrid::hScrollChanged);
    if (d->corner)
        d->corner->setFocusPolicy(Qt::NoFocus);
}

void WordGrid::LoadGrid(const CGridData& data, bool bSavedGrid, qint32 X, qint32 Y)
{
    // The model refuses a bad snapshot before anything here changes.
    d->model.Load(data, bSavedGrid, X, Y);
    d->cleared = false;

    d->autoScroll.stop();
    d->dragging = false;
    d->gridWidthTwips = X * d->cellSize() * kTwipsPerPixel;
    d->gridHeightTwips = Y * d->cellSize() * kTwipsPerPixel;
    // The back surface is lettered anew below; only the front is cleared here.
    d->clearFront();

    d->syncLine();
    d->keyAnchored = false;
    d->cursorRow = 0;
    d->cursorColumn = 0;

    d->backText = colorFromBgr(d->fore);
    d->backBg = colorFromBgr(d->cellBack);
    // Sized to the new grid, cleared to its background and lettered.
    d->newBackSurface(d->scale());
    d->hints.clear();
    if (bSavedGrid)
        d->hintsOfSavedGrid();

    if (d->model.foundCircles()->Count() > 0)
        DrawCircles();
    ResizeControls();
    notifyAccessibility(true, true);
}

void WordGrid::ClearGrid()
{
    d->backSurface().fill(d->backBg);
    d->outlineDrawn.clear();
    d->fillDrawn.clear();
    d->hintDrawn.clear();
    d->noteBlank();
    d->clearFront();
    d->cleared = true;
}

void WordGrid::Refresh() { copyToFront(); }

void WordGrid::copyToFront()
{
    d->frontBlank = false;
    d->overlay = Overlay();
    d->requestRepaint(d->gridRect());
}

void WordGrid::ResizeControls()
{
    try {
        if (!d->cont)
            return;
        const int W = d->cont->width();
        const int H = d->cont->height();
        const int vw = d->vbar ? d->vbar->sizeHint().width() : 0;
        const int hh = d->hbar ? d->hbar->sizeHint().height() : 0;
        if (d->vbar)
            d->vbar->setGeometry(W - vw, 0, vw, std::max(0, H - hh));
        if (d->hbar)
            d->hbar->setGeometry(0, H - hh, std::max(0, W - vw), hh);
        if (d->corner)
            d->corner->setGeometry(W - vw, H - hh, vw, hh);
        if (d->vbar)
            d->vbar->setValue(0);
        if (d->hbar)
            d->hbar->setValue(0);

        const int frontW = TwipsToPixels(d->gridWidthTwips);
        const int frontH = TwipsToPixels(d->gridHeightTwips);
        if (d->front)
            d->front->setGeometry(0, 0, frontW, frontH);

        const int availH = H - hh;
        const bool vEnabled = availH < frontH;
        const qint32 vMax = vEnabled ? (frontH - availH) * kTwipsPerPixel : 0;
        const int availW = W - vw;
        const bool hEnabled = availW < frontW;
        const qint32 hMax = hEnabled ? (frontW - availW) * kTwipsPerPixel : 0;

        copyToFront();
        SetScrollBars(hEnabled, vEnabled, hMax, vMax);
        // Raising repaints a control even when it is on top already, so only out of order.
        std::vector<QObject*> onTop;
        for (QObject* w : {static_cast<QObject*>(d->vbar.data()), static_cast<QObject*>(d->hbar.data()),
                           static_cast<QObject*>(d->corner.data())})
            if (w)
                onTop.push_back(w);
        const QObjectList& stack = d->cont->children();
        if (stack.size() < qsizetype(onTop.size())
            || !std::equal(onTop.begin(), onTop.end(), stack.end() - qsizetype(onTop.size())))
            for (QObject* w : onTop)
                static_cast<QWidget*>(w)->raise();
    } catch (...) {
        const AppError e = AppError::fromCurrentException();
        MsgBox(QStringLiteral("Error!\n%1\n%2").arg(e.number()).arg(e.description()), Prompts::Buttons::Ok,
               Prompts::Icon::None, QStringLiteral("Kelmora"));
    }
}

void WordGrid::SetScrollBars(bool hEnabled, bool vEnabled, qint32 hMax, qint32 vMax)
{
    // 16-bit ranges for the normal cell; a zoomed grid's range grows with it.
    const qint32 limit = qint32(32767LL * std::max<qint32>(d->zoom, GridZoom::Actual) / GridZoom::Actual);
    auto clamp16 = [limit](qint32 v) { return std::clamp<qint32>(v, 0, limit); };
    if (d->vbar)
        d->vbar->setMaximum(clamp16(vMax));
    if (d->hbar)
        d->hbar->setMaximum(clamp16(hMax));
    if (d->vbar)
        d->vbar->setEnabled(vEnabled);
    if (d->hbar)
        d->hbar->setEnabled(hEnabled);
}

void WordGrid::hScrollChanged(int value)
{
    if (d->front)
        d->front->move(-TwipsToPixels(value), d->front->y());
    d->lastH = value;
}

void WordGrid::vScrollChanged(int value)
{
    if (d->front)
        d->front->move(d->front->x(), -TwipsToPixels(value));
    d->lastV = value;
}

qint32 WordGrid::ForeColor() const { return d->fore; }
void WordGrid::setForeColor(qint32 c) { d->fore = c; }
qint32 WordGrid::CellBackColor() const { return d->cellBack; }

void WordGrid::setCellBackColor(qint32 c)
{
    d->cellBack = c;
    // The front surface's background: setting it clears the front surface.
    d->frontBg = colorFromBgr(c);
    d->frontBlank = true;
    d->overlay = Overlay();
    d->requestRepaint(d->gridRect());
}

qint32 WordGrid::CellSelColorNew() const { return d->selNew; }
void WordGrid::setCellSelColorNew(qint32 c) { d->selNew = c; }
qint32 WordGrid::CellSelColorOld() const { return d->selOld; }
void WordGrid::setCellSelColorOld(qint32 c) { d->selOld = c; }
qint32 WordGrid::BackColor() const { return d->back; }

void WordGrid::setBackColor(qint32 c)
{
    d->back = c;
    if (d->cont)
        d->cont->update();
}

qint32 WordGrid::CircleMode() const { return d->circleMode; }
void WordGrid::setCircleMode(qint32 mode) { d->circleMode = mode; }

qint32 WordGrid::Top() const { return d->cont ? d->cont->y() * kTwipsPerPixel : 0; }
void WordGrid::setTop(qint32 twips)
{
    if (d->cont)
        d->cont->move(d->cont->x(), TwipsToPixels(twips));
}
qint32 WordGrid::Left() const { return d->cont ? d->cont->x() * kTwipsPerPixel : 0; }
void WordGrid::setLeft(qint32 twips)
{
    if (d->cont)
        d->cont->move(TwipsToPixels(twips), d->cont->y());
}
qint32 WordGrid::Height() const { return d->cont ? d->cont->height() * kTwipsPerPixel : 0; }
void WordGrid::setHeight(qint32 twips)
{
    if (!d->cont)
        return;
    d->cont->resize(d->cont->width(), std::max(0, TwipsToPixels(twips)));
    ResizeControls();
}
qint32 WordGrid::Width() const { return d->cont ? d->cont->width() * kTwipsPerPixel : 0; }
void WordGrid::setWidth(qint32 twips)
{
    if (!d->cont)
        return;
    d->cont->resize(std::max(0, TwipsToPixels(twips)), d->cont->height());
    ResizeControls();
}

// ---- marks ----

void WordGrid::DrawCircles()
{
    if (d->drawMarks())
        copyToFront();
}

// ---- selection ----

void WordGrid::MouseDown(qint32 /*Button*/, qint32 /*Shift*/, double X, double Y) { d->model.Anchor(X, Y); }

void WordGrid::MouseMove(qint32 Button, qint32 /*Shift*/, double X, double Y)
{
    if (Button != 1)
        return;
    if (!d->model.Extend(X, Y))
        return;
    d->syncLine();

    Overlay o = d->selectionOverlay();
    if (!d->frontBlank && o.sameDrawing(d->overlay))
        return;
    const QRegion changed = d->frontBlank ? QRegion(d->gridRect()) : d->overlay.region.united(o.region);
    d->frontBlank = false;
    d->overlay = std::move(o);
    d->requestRepaint(changed);
    notifyAccessibility(false, true);
}

bool WordGrid::LockSelection(const QString& strWord)
{
    if (!d->model.LockSelection(strWord))
        return false;
    d->keyAnchored = false;
    if (d->settleHints(strWord)) {
        d->redrawAll();
        copyToFront();
    } else {
        DrawCircles();
    }
    notifyAccessibility(false, true);
    return true;
}

// ---- finder and export ----

bool WordGrid::FindWord(const QString& strWord)
{
    if (!d->model.FindWord(strWord))
        return false;
    const CCircles* found = d->model.foundCircles();
    d->noteHint(found->Item(found->Count()));
    DrawCircles();
    return true;
}

bool WordGrid::FindAll(const QStringList& vntWords)
{
    const qint32 before = d->model.foundCircles() ? d->model.foundCircles()->Count() : 0;
    const bool all = d->model.FindAll(vntWords);
    if (const CCircles* found = d->model.foundCircles())
        for (qint32 i = before + 1; i <= found->Count(); ++i)
            d->noteHint(found->Item(i));
    // The marks are drawn in the order they were found, so once for all gives the same picture.
    if (d->model.foundCircles() && d->model.foundCircles()->Count() > before)
        DrawCircles();
    return all;
}

GridDataPtr WordGrid::GetGridValues() const { return d->model.GetGridValues(); }

// ---- front surface ----

void WordGrid::paintFront(QPainter& p, const QRegion& region) const
{
    const QImage& back = d->backSurface();
    const QRect grid = d->gridRect();
    const qreal s = back.isNull() ? 1.0 : back.devicePixelRatio();
    for (const QRect& r : region) {
        const QRect inside = r & grid;
        if (d->frontBlank || back.isNull() || inside.isEmpty()) {
            p.fillRect(r, d->frontBg);
            continue;
        }
        if (inside != r)
            p.fillRect(r, d->frontBg);
        p.drawImage(QRectF(inside), back,
                    QRectF(inside.x() * s, inside.y() * s, inside.width() * s, inside.height() * s));
    }
    if (d->frontBlank || d->overlay.kind == Overlay::None) {
        paintCursor(p, region);
        return;
    }
    p.save();
    p.setClipRegion(region, Qt::IntersectClip);
    const Overlay& o = d->overlay;
    if (o.kind == Overlay::Fill) {
        for (const auto& [rect, caption] : o.cells) {
            p.fillRect(rect, o.colour);
            cell c;
            c.Left = rect.left();
            c.Top = rect.top();
            c.Caption = caption;
            d->drawCaption(p, c, o.textColour, s);
        }
    } else {
        drawOutline(p, o.circle, o.colour, false);
    }
    p.restore();
    paintCursor(p, region);
}

QImage WordGrid::renderFront() const
{
    d->followScale();
    const QRect grid = d->gridRect();
    const qreal s = d->backSurface().isNull() ? 1.0 : d->backSurface().devicePixelRatio();
    QImage img(std::max(1, int(std::ceil(grid.width() * s))), std::max(1, int(std::ceil(grid.height() * s))),
               QImage::Format_ARGB32_Premultiplied);
    img.setDevicePixelRatio(s);
    img.fill(Qt::transparent);
    QPainter p(&img);
    paintFront(p, QRegion(grid));
    return img;
}

QRegion WordGrid::lastChangedRegion() const { return d->lastChanged; }
const QImage& WordGrid::backSurface() const { return d->backSurface(); }
void WordGrid::setSurfaceScale(qreal scale) { d->scaleOverride = scale; }

const cell* WordGrid::CellAt(double X, double Y) const { return d->model.cellAt(X, Y).get(); }

qint32 WordGrid::GridColumns() const { return d->model.columns(); }
qint32 WordGrid::GridRows() const { return d->model.rows(); }
const Cells* WordGrid::GridCells() const { return d->model.gridCells(); }
const Cells* WordGrid::SelectedCells() const { return d->model.selectedCells(); }
const Cells* WordGrid::LockedCells() const { return d->model.lockedCells(); }
const CCircles* WordGrid::FoundCircles() const { return d->model.foundCircles(); }
const cell* WordGrid::AnchorCell() const { return d->model.anchorCell(); }
const CCircle* WordGrid::NewCircle() const { return d->model.newCircle(); }
bool WordGrid::isHintMark(const CCircle* mark) const { return d->hints.contains(mark); }
qint32 WordGrid::hintMarkCount() const { return qint32(d->hints.size()); }
const GridModel& WordGrid::model() const { return d->model; }
qint32 WordGrid::cellSize() const { return d->model.cellSize(); }

QPoint WordGrid::cellCentreAt(qint32 row, qint32 column) const
{
    const qint32 s = d->model.cellSize();
    return {s * column + s / 2, s * row + s / 2};
}

// ---- zoom ----

qint32 WordGrid::zoom() const { return d->zoom; }
void WordGrid::setZoom(qint32 percent) { applyZoom(percent, d->visibleViewport().center()); }
void WordGrid::zoomIn() { setZoom(GridZoom::stepUp(d->zoom)); }
void WordGrid::zoomOut() { setZoom(GridZoom::stepDown(d->zoom)); }

qint32 WordGrid::fitZoom() const
{
    if (!d->cont || d->model.columns() <= 0 || d->model.rows() <= 0)
        return d->zoom;
    // The room ResizeControls leaves beside the scroll bars.
    const int vw = d->vbar ? d->vbar->sizeHint().width() : 0;
    const int hh = d->hbar ? d->hbar->sizeHint().height() : 0;
    return GridZoom::fitStep(d->model.columns(), d->model.rows(), d->cont->width() - vw,
                             d->cont->height() - hh);
}

void WordGrid::applyZoom(qint32 percent, QPoint viewportAnchor)
{
    if (!GridZoom::isStep(percent))
        percent = GridZoom::Actual;
    if (percent == d->zoom)
        return;
    const qint32 before = d->cellSize();
    const QPointF inCells = d->front ? QPointF(viewportAnchor - d->front->pos()) / before : QPointF();

    d->zoom = percent;
    const qint32 side = GridZoom::cellSizeAt(percent);
    d->model.setCellSize(side);
    QFont f = surfaceFont();
    f.setPixelSize(std::max(1, int(std::lround(f.pixelSize() * double(side) / GridModel::DefaultCellSize))));
    d->font = f;
    ++d->fontSerial;
    // Stamps of the old size are never asked for again.
    d->stamps.clear();

    if (d->model.gridCells()) {
        d->autoScroll.stop();
        d->gridWidthTwips = d->model.columns() * side * kTwipsPerPixel;
        d->gridHeightTwips = d->model.rows() * side * kTwipsPerPixel;
        d->syncLine();
        d->newBackSurface(d->scale());
        if (d->cleared)
            ClearGrid();
        else
            d->drawMarks();
        ResizeControls();
        const Cells* selected = d->model.selectedCells();
        if (d->model.newCircle() && selected && selected->Count() > 0) {
            d->overlay = d->selectionOverlay();
            d->requestRepaint(d->overlay.region);
        }
        // The same grid point under the anchor as before, as far as the bars reach.
        const QPointF now = inCells * side;
        if (d->hbar && d->hbar->isEnabled())
            d->hbar->setValue(int(std::lround((now.x() - viewportAnchor.x()) * kTwipsPerPixel)));
        if (d->vbar && d->vbar->isEnabled())
            d->vbar->setValue(int(std::lround((now.y() - viewportAnchor.y()) * kTwipsPerPixel)));
        if (isCursorShown())
            scrollCursorIntoView();
    }
    emit zoomChanged(percent);
}
GridSurface* WordGrid::surface() const { return d->front; }

// ---- Qt events of the controls ----

void WordGrid::surfaceMousePress(QMouseEvent* event)
{
    const qint32 button = buttonMask(event->button());
    const QPointF pos = event->position();
    // The mouse takes over from the keyboard: the cursor hides and follows the click.
    d->keyAnchored = false;
    if (d->keyboardUsed) {
        d->keyboardUsed = false;
        repaintCursor();
    }
    if (const CellPtr c = d->model.cellAt(pos.x(), pos.y())) {
        d->cursorRow = d->model.rowOf(*c);
        d->cursorColumn = d->model.columnOf(*c);
        notifyAccessibility(true, false);
    }
    if (event->button() == Qt::LeftButton) {
        d->dragging = true;
        d->dragViewportPos = d->front
            ? d->front->mapTo(d->cont ? d->cont.data() : d->front.data(), pos.toPoint())
            : pos.toPoint();
    }
    trap(QStringLiteral("WordGrid.Picture1_MouseDown"),
         [&] { MouseDown(button, shiftMask(event->modifiers()), pos.x(), pos.y()); });
}

void WordGrid::surfaceMouseMove(QMouseEvent* event)
{
    const qint32 buttons = buttonMask(event->buttons());
    QPointF pos = event->position();
    if (buttons == 1 && d->dragging && d->front && d->cont) {
        d->dragViewportPos = d->front->mapTo(d->cont.data(), pos.toPoint());
        updateAutoScroll();
        // While the view scrolls under the pointer, the selection follows the visible edge.
        if (d->scrollDirX != 0 || d->scrollDirY != 0)
            pos = edgePointOnSurface();
    } else {
        stopAutoScroll();
    }
    trap(QStringLiteral("WordGrid.Picture1_MouseMove"),
         [&] { MouseMove(buttons, shiftMask(event->modifiers()), pos.x(), pos.y()); });
}

void WordGrid::surfaceMouseRelease(QMouseEvent* event)
{
    const bool finished = event->button() == Qt::LeftButton && d->dragging;
    if (event->button() == Qt::LeftButton)
        d->dragging = false;
    stopAutoScroll();
    if (finished && d->model.newCircle())
        emit selectionFinished();
}

// ---- keyboard play ----

qint32 WordGrid::CursorRow() const { return d->cursorRow; }
qint32 WordGrid::CursorColumn() const { return d->cursorColumn; }
bool WordGrid::isKeyAnchored() const { return d->keyAnchored; }
bool WordGrid::isCursorShown() const
{
    return d->hasFocus && d->keyboardUsed && d->model.gridCells() && d->model.columns() > 0
        && d->model.rows() > 0;
}

void WordGrid::setCursorCell(qint32 row, qint32 column)
{
    if (d->model.columns() <= 0 || d->model.rows() <= 0)
        return;
    row = std::clamp(row, 0, d->model.rows() - 1);
    column = std::clamp(column, 0, d->model.columns() - 1);
    const bool moved = row != d->cursorRow || column != d->cursorColumn;
    if (moved) {
        repaintCursor();
        d->cursorRow = row;
        d->cursorColumn = column;
        repaintCursor();
    }
    scrollCursorIntoView();
    if (moved)
        notifyAccessibility(true, false);
    if (moved && d->keyAnchored)
        keyExtend();
}

bool WordGrid::surfaceKeyPress(QKeyEvent* event)
{
    if (!d->model.gridCells() || d->model.columns() <= 0 || d->model.rows() <= 0)
        return false;
    // Shortcuts with Ctrl or Alt belong to the window.
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    qint32 dr = 0, dc = 0;
    switch (event->key()) {
    case Qt::Key_Left:
        dc = -1;
        break;
    case Qt::Key_Right:
        dc = 1;
        break;
    case Qt::Key_Up:
        dr = -1;
        break;
    case Qt::Key_Down:
        dr = 1;
        break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Select:
        showCursor(true);
        if (d->keyAnchored) {
            d->keyAnchored = false; // the selection stays, as after releasing the mouse button
            notifyAccessibility(false, true);
            if (d->model.newCircle())
                emit selectionFinished();
            return true;
        }
        keyAnchor();
        notifyAccessibility(false, true);
        return true;
    case Qt::Key_Escape:
        if (!d->keyAnchored && !d->model.newCircle())
            return false;
        keyClear();
        return true;
    case Qt::Key_R:
        announce(rowReading());
        return true;
    case Qt::Key_C:
        announce(columnReading());
        return true;
    case Qt::Key_S:
        announce(selectionReading());
        return true;
    default:
        return false;
    }
    showCursor(true);
    setCursorCell(d->cursorRow + dr, d->cursorColumn + dc);
    return true;
}

void WordGrid::surfaceFocus(bool in, Qt::FocusReason reason)
{
    d->hasFocus = in;
    if (in)
        d->keyboardUsed = reason != Qt::MouseFocusReason;
    repaintCursor();
    if (in)
        scrollCursorIntoView();
}

void WordGrid::showCursor(bool shown)
{
    if (d->keyboardUsed == shown)
        return;
    d->keyboardUsed = shown;
    repaintCursor();
}

QRect WordGrid::cursorRect() const
{
    const qint32 s = d->cellSize();
    return QRect(d->cursorColumn * s, d->cursorRow * s, s, s);
}

void WordGrid::repaintCursor()
{
    // Only the cursor's own cell; the selection's repaint region is left alone.
    if (d->front)
        d->front->update(cursorRect());
}

void WordGrid::paintCursor(QPainter& p, const QRegion& region) const
{
    if (!isCursorShown() || !region.intersects(cursorRect()))
        return;
    p.save();
    p.setClipRegion(region, Qt::IntersectClip);
    p.setRenderHint(QPainter::Antialiasing, false);
    // The letters' colour shows on the cells' background; a dashed line in the
    // background's colour under it keeps it visible on a selection's fill too.
    const QRectF r = QRectF(cursorRect()).adjusted(1.5, 1.5, -1.5, -1.5);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(colorFromBgr(d->cellBack), 1));
    p.drawRect(r.adjusted(1, 1, -1, -1));
    p.setPen(QPen(colorFromBgr(d->fore), 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawRect(r);
    p.restore();
}

void WordGrid::scrollCursorIntoView()
{
    if (!d->front || !d->cont || d->model.columns() <= 0)
        return;
    const QRect vis = d->visibleViewport();
    const QRect r = cursorRect().translated(d->front->pos());
    auto bring = [](QScrollBar* bar, int lo, int hi, int visLo, int visHi) {
        if (!bar || !bar->isEnabled())
            return;
        if (lo < visLo)
            bar->setValue(bar->value() - (visLo - lo) * kTwipsPerPixel);
        else if (hi > visHi)
            bar->setValue(bar->value() + (hi - visHi) * kTwipsPerPixel);
    };
    bring(d->hbar, r.left(), r.right(), vis.left(), vis.right());
    bring(d->vbar, r.top(), r.bottom(), vis.top(), vis.bottom());
}

void WordGrid::keyAnchor()
{
    // The mouse's own path: a press at the cell's centre, then a move onto it,
    // so the one-letter selection shows at once.
    const QPoint p = cellCentreAt(d->cursorRow, d->cursorColumn);
    trap(QStringLiteral("WordGrid.Picture1_MouseDown"), [&] { MouseDown(1, 0, p.x(), p.y()); });
    d->keyAnchored = d->model.anchorCell() != nullptr && d->model.newCircle() != nullptr;
    keyExtend();
}

void WordGrid::keyExtend()
{
    const QPoint p = cellCentreAt(d->cursorRow, d->cursorColumn);
    trap(QStringLiteral("WordGrid.Picture1_MouseMove"), [&] { MouseMove(1, 0, p.x(), p.y()); });
}

void WordGrid::keyClear()
{
    // A selection given up cannot be locked: it goes with its mark.
    d->keyAnchored = false;
    d->model.ClearSelection();
    d->syncLine();
    const QRegion changed = d->overlay.region;
    d->overlay = Overlay();
    d->requestRepaint(changed);
    notifyAccessibility(false, true);
}

namespace {

QString letterName(const QString& caption) { return caption.isEmpty() ? WordGrid::tr("blank") : caption; }

} // namespace

QString WordGrid::accessibleName() const
{
    if (!d->model.gridCells() || d->model.columns() <= 0 || d->model.rows() <= 0)
        return tr("Letter grid, empty");
    const cell* c = d->model.cellAtRowColumn(d->cursorRow, d->cursorColumn);
    return tr("Letter grid, %1, row %2, column %3")
        .arg(letterName(c ? c->Caption : QString()))
        .arg(d->cursorRow + 1)
        .arg(d->cursorColumn + 1);
}

QString WordGrid::accessibleText() const
{
    const qint32 rows = d->model.rows(), columns = d->model.columns();
    if (!d->model.gridCells() || rows <= 0 || columns <= 0)
        return {};
    QString out;
    out.reserve(rows * (columns + 1));
    for (qint32 r = 0; r < rows; ++r) {
        if (r > 0)
            out += u'\n';
        for (qint32 col = 0; col < columns; ++col) {
            const cell* c = d->model.cellAtRowColumn(r, col);
            // One character a cell keeps every offset on its cell.
            out += c && !c->Caption.isEmpty() ? c->Caption.at(0) : QChar(u' ');
        }
    }
    return out;
}

qint32 WordGrid::accessibleCursorOffset() const
{
    return d->model.columns() > 0 ? d->cursorRow * (d->model.columns() + 1) + d->cursorColumn : 0;
}

namespace {

/// Letters spelled one by one, so a reader says each instead of guessing a word.
QString spelledCells(const GridModel& m, qint32 row, qint32 column, qint32 dr, qint32 dc)
{
    QStringList letters;
    for (; row >= 0 && column >= 0 && row < m.rows() && column < m.columns(); row += dr, column += dc) {
        const cell* c = m.cellAtRowColumn(row, column);
        letters << letterName(c ? c->Caption : QString());
    }
    return letters.join(u' ');
}

} // namespace

QString WordGrid::rowReading() const
{
    if (!d->model.gridCells() || d->model.columns() <= 0)
        return tr("Letter grid, empty");
    return tr("Row %1: %2")
        .arg(QString::number(d->cursorRow + 1), spelledCells(d->model, d->cursorRow, 0, 0, 1));
}

QString WordGrid::columnReading() const
{
    if (!d->model.gridCells() || d->model.rows() <= 0)
        return tr("Letter grid, empty");
    return tr("Column %1: %2")
        .arg(QString::number(d->cursorColumn + 1), spelledCells(d->model, 0, d->cursorColumn, 1, 0));
}

void WordGrid::announce(const QString& text)
{
    d->spoken = text;
    if (!d->front || !gridAccessibilityHeard())
        return;
    QAccessibleEvent e(d->front.data(), QAccessible::DescriptionChanged);
    sendGridAccessibilityEvent(&e);
}

QString WordGrid::accessibleDescription() const
{
    return d->spoken.isEmpty() ? selectionReading() : d->spoken;
}

QString WordGrid::selectionReading() const
{
    const Cells* selected = d->model.selectedCells();
    if (!selected || !d->model.newCircle() || selected->Count() == 0)
        return tr("No letters selected");
    const QString word = d->model.selectedLetters();
    QStringList spelled;
    for (const CellPtr& c : *selected)
        spelled << letterName(c->Caption);
    const cell& first = **selected->begin();
    const cell& last = **(selected->end() - 1);
    const GridModel& m = d->model;
    // One arg() call: a chained one would read a "%1" in the letters as a place for the next number.
    return tr("Selected %1: %2, from row %3, column %4 to row %5, column %6")
        .arg(word, spelled.join(u' '), QString::number(m.rowOf(first) + 1),
             QString::number(m.columnOf(first) + 1), QString::number(m.rowOf(last) + 1),
             QString::number(m.columnOf(last) + 1));
}

QString WordGrid::selectedLetters() const { return d->model.selectedLetters(); }

void WordGrid::notifyAccessibility(bool cursorChanged, bool selectionChanged)
{
    if (selectionChanged)
        d->spoken.clear();
    if (!d->front || !gridAccessibilityHeard())
        return;
    if (cursorChanged) {
        // The caret event carries its own offset, taken now: keys that come in
        // a burst each tell their own cell, whenever the reader asks.
        QAccessibleTextCursorEvent caret(d->front.data(), accessibleCursorOffset());
        sendGridAccessibilityEvent(&caret);
        QAccessibleEvent e(d->front.data(), QAccessible::NameChanged);
        sendGridAccessibilityEvent(&e);
    }
    if (selectionChanged) {
        QAccessibleEvent e(d->front.data(), QAccessible::DescriptionChanged);
        sendGridAccessibilityEvent(&e);
        QAccessibleValueChangeEvent v(d->front.data(), selectedLetters());
        sendGridAccessibilityEvent(&v);
    }
}

bool WordGrid::viewportWheel(QWheelEvent* event)
{
    QPoint delta = event->angleDelta();
    if (delta.isNull())
        return false;
    if (event->modifiers() & Qt::ControlModifier) {
        // One step a notch; finer wheels add up to one. The grid point under the pointer stays put.
        d->zoomWheel += delta.y() != 0 ? delta.y() : delta.x();
        const QPoint at = d->cont ? d->cont->mapFromGlobal(event->globalPosition()).toPoint()
                                  : d->visibleViewport().center();
        while (d->zoomWheel >= 120 || d->zoomWheel <= -120) {
            const bool in = d->zoomWheel > 0;
            d->zoomWheel += in ? -120 : 120;
            applyZoom(in ? GridZoom::stepUp(d->zoom) : GridZoom::stepDown(d->zoom), at);
        }
        return true;
    }
    if ((event->modifiers() & Qt::ShiftModifier) && delta.x() == 0)
        delta = QPoint(delta.y(), 0);
    const int lines = QApplication::wheelScrollLines();
    bool moved = false;
    auto scroll = [&](QScrollBar* bar, int amount) {
        if (!bar || !bar->isEnabled() || amount == 0)
            return;
        const int before = bar->value();
        bar->setValue(before - amount * lines * bar->singleStep() / 120);
        moved = moved || bar->value() != before;
    };
    scroll(d->hbar, delta.x());
    scroll(d->vbar, delta.y());
    if (moved && d->dragging)
        followPointer();
    return true;
}

bool WordGrid::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == d->cont) {
        if (event->type() == QEvent::Paint) {
            QPainter p(d->cont);
            p.fillRect(static_cast<QPaintEvent*>(event)->rect(), colorFromBgr(d->back));
        } else if (event->type() == QEvent::Wheel) {
            if (viewportWheel(static_cast<QWheelEvent*>(event)))
                return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void WordGrid::updateAutoScroll()
{
    const QRect vis = d->visibleViewport();
    const QPoint p = d->dragViewportPos;
    auto dir = [](QScrollBar* bar, int v, int lo, int hi) {
        if (!bar || !bar->isEnabled())
            return 0;
        if (v < lo && bar->value() > bar->minimum())
            return -1;
        if (v > hi && bar->value() < bar->maximum())
            return 1;
        return 0;
    };
    d->scrollDirX = dir(d->hbar, p.x(), vis.left(), vis.right());
    d->scrollDirY = dir(d->vbar, p.y(), vis.top(), vis.bottom());
    if (d->scrollDirX == 0 && d->scrollDirY == 0)
        d->autoScroll.stop();
    else if (!d->autoScroll.isActive())
        d->autoScroll.start();
}

void WordGrid::stopAutoScroll()
{
    d->autoScroll.stop();
    d->scrollDirX = d->scrollDirY = 0;
}

QPointF WordGrid::edgePointOnSurface() const
{
    const QRect vis = d->visibleViewport();
    QPoint p = d->dragViewportPos;
    if (d->scrollDirX != 0)
        p.setX(std::clamp(p.x(), vis.left() + 1, std::max(vis.left() + 1, vis.right() - 1)));
    if (d->scrollDirY != 0)
        p.setY(std::clamp(p.y(), vis.top() + 1, std::max(vis.top() + 1, vis.bottom() - 1)));
    QPoint s = d->front ? p - d->front->pos() : p;
    // A point on a grid line hits no cell: step one pixel back into the view.
    if (d->scrollDirX != 0 && s.x() % d->cellSize() == 0)
        s.rx() -= d->scrollDirX;
    if (d->scrollDirY != 0 && s.y() % d->cellSize() == 0)
        s.ry() -= d->scrollDirY;
    return QPointF(s);
}

void WordGrid::followPointer()
{
    if (!d->front || !d->cont)
        return;
    updateAutoScroll();
    const QPointF pos = (d->scrollDirX != 0 || d->scrollDirY != 0)
        ? edgePointOnSurface()
        : QPointF(d->dragViewportPos - d->front->pos());
    trap(QStringLiteral("WordGrid.Picture1_MouseMove"), [&] { MouseMove(1, 0, pos.x(), pos.y()); });
}

void WordGrid::autoScrollTick()
{
    if (!d->dragging || !d->model.newCircle()) {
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
    step(d->hbar, d->scrollDirX);
    step(d->vbar, d->scrollDirY);
    if (!moved) {
        stopAutoScroll();
        return;
    }
    followPointer();
}
