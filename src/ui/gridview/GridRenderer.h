// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "grid/CCircle.h"
#include "grid/Cells.h"
#include "grid/GridModel.h"
#include "gridview/GridWidgets.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QRegion>
#include <QSet>

#include <unordered_map>
#include <utility>
#include <vector>

class QPainter;

/// What the grid looks like: the back surface (letters and the marks of
/// found words, drawn once), the cache of drawn letters, and the front
/// surface's picture (a copy of the back surface with the dragged selection
/// over it). Hint marks are drawn dashed; which marks are hints is told.
class GridRenderer {
public:
    GridRenderer(GridWidgets& widgets, const GridLook& look, GridModel& model);

    qint32 cellSize() const { return model.cellSize(); }
    QRect gridRect() const { return QRect(0, 0, model.columns() * cellSize(), model.rows() * cellSize()); }
    QRect cellRect(const cell& c) const { return QRect(c.Left, c.Top, c.Width, c.Height); }

    /// Pixel ratio of the surfaces; an override of 0 follows the front surface's screen.
    qreal scale() const;
    void setScaleOverride(qreal s) { scaleOverride = s; }
    /// The letters' font for a cell side (22 is the normal size).
    void setCellSide(qint32 side);

    /// A new grid: the back surface sized to it, cleared to the cells'
    /// colour and lettered in the letters' colour, both as they are now.
    void letterNewGrid();
    /// Blanks the back and the front surface; a zoom keeps them blank until the next grid.
    void clearGrid();
    bool isCleared() const { return cleared; }
    /// The grid again at a new size (a zoom): letters and marks, or blank after clearGrid.
    void redrawForZoom();

    /// Draws marks not yet on the back surface; false when there is none.
    bool drawMarks();
    /// Marks found by the finder are drawn when the surfaces are next shown or
    /// read, so that a hint told just after them is drawn dashed, not solid first.
    void drawMarksLater() { marksDue = true; }
    void drawDueMarks();
    /// Letters and marks drawn again from a clear surface: a dashed hint cannot be painted out.
    void redrawAll();
    /// After a move to a screen with another pixel ratio the back surface is
    /// drawn again at the new ratio, so letters and marks stay crisp.
    void followScale();

    /// Marks a hint made that the player has not ticked since (drawn dashed).
    const QSet<const CCircle*>& hints() const { return hintMarks; }
    /// New hint marks: the back surface is drawn anew when a mark already
    /// drawn changes kind.
    void setHints(QSet<const CCircle*> marks);
    /// The player has just locked `word` with the mark `mine`: hints that spell
    /// it become found marks, and one on the very same run gives way to the
    /// player's; the back surface is then drawn anew.
    void settleHints(const QString& word, const CCircle* mine);
    /// No hints, without drawing: the surfaces may be going away.
    void forgetHints() { hintMarks.clear(); }

    /// The front surface shows the back surface again, without a selection.
    void copyToFront();
    /// The front surface cleared to the cells' colour.
    void clearFront();
    /// The front surface's background is `colour`; it is cleared to it.
    void blankFront(const QColor& colour);
    /// Shows the model's selection; false when the picture stays as it was.
    bool showSelection();
    /// Shows the model's selection again at a new size, when there is one.
    void reshowSelection();
    /// Takes the selection off the front surface.
    void dropSelection();

    /// Paints part of the front surface, without the cursor.
    void paintFront(QPainter& p, const QRegion& region);
    /// A clear image the size of the front surface at the surfaces' ratio.
    QImage frontCanvas();
    QRegion lastChangedRegion() const { return lastChanged; }
    /// The back surface, with every mark found so far on it.
    const QImage& backSurface();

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

private:
    Stamp& stamp(const QString& text, const QColor& colour, qreal s);
    static const QImage& tileOf(Stamp& st, const QColor& ground);
    void drawCaption(QPainter& p, const cell& c, const QColor& colour, qreal s);
    void requestRepaint(const QRegion& region);
    void noteOutline(const CCircle& m);
    bool letteringIsCurrent() const;
    void markShown(qint32 row0, qint32 row1, qint32 col0, qint32 col1);
    void noteBlank();
    void newBackSurface(qreal s);
    Overlay selectionOverlay() const;

    GridWidgets& w;
    const GridLook& look;
    GridModel& model;

    // The back surface's own colours, taken for each new grid.
    QColor backText = Qt::black;
    QColor backBg = Qt::white;
    // The front surface shows a copy of the back surface, or is cleared to frontBg.
    bool frontBlank = false;
    QColor frontBg = Qt::white;
    Overlay overlay;
    QRegion lastChanged;
    qreal scaleOverride = 0;
    bool cleared = false; ///< clearGrid blanked the grid: a zoom must not letter it again
    bool marksDue = false; ///< found marks wait to be drawn

    QFont font;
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
    QSet<const CCircle*> hintMarks;
    QHash<const CCircle*, QRgb> hintDrawn;
};
