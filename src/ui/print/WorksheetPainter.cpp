// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/WorksheetPainter.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QTextLayout>
#include <QXmlStreamWriter>
#include <cmath>

namespace {

// Text is set in twentieths of a point, so that fractional sizes survive a
// whole-pixel font size and widths match on every device.
constexpr qreal Unit = 20.0;

// Fixed colours shared by the painter and the SVG writer, so that both outputs look alike and
// neither follows the desktop's palette.
const QColor Ink(0x10, 0x10, 0x10);
const QColor GridLine(0x70, 0x70, 0x70);

// Tried in this order. WorksheetSvg() spells out the same list by hand, so a change here belongs
// there too, or its text is measured in one font and shown in another.
QStringList faceFamilies()
{
    return {QStringLiteral("Liberation Sans"), QStringLiteral("Arial"), QStringLiteral("DejaVu Sans")};
}

QPen pen(const QColor& colour, qreal width)
{
    QPen p(colour, width);
    p.setCapStyle(Qt::RoundCap);
    p.setJoinStyle(Qt::RoundJoin);
    return p;
}

QString svgNumber(qreal v) { return QString::number(v, 'f', 2); }

} // namespace

QFont FontTextMeasure::font(WorksheetFace face, qreal size)
{
    QFont f;
    f.setFamilies(faceFamilies());
    // Pixel sizes are whole numbers, so scaling by 20 keeps steps of 0.05 point: 10.5 becomes 210.
    // The lower bound of 1 is there because Qt rejects a pixel size of zero or less.
    f.setPixelSize(std::max(1, int(std::lround(size * Unit))));
    f.setBold(face == WorksheetFace::Title || face == WorksheetFace::Letter);
    // Hinting would fit glyphs to a device's pixels and so change their widths with the
    // resolution. Line breaks found while measuring must still hold when the text is painted.
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setKerning(false);
    return f;
}

qreal FontTextMeasure::width(const QString& text, WorksheetFace face, qreal size) const
{
    return QFontMetricsF(font(face, size)).horizontalAdvance(text) / Unit;
}

qreal FontTextMeasure::lineHeight(WorksheetFace face, qreal size) const
{
    return QFontMetricsF(font(face, size)).lineSpacing() / Unit;
}

// Lets QTextLayout break the text. lineCount(), the painter and the SVG writer all go through this
// method, so the lines counted for a layout are the lines drawn.
QStringList FontTextMeasure::wrap(const QString& text, WorksheetFace face, qreal size, qreal width)
{
    QTextLayout layout(text, font(face, size));
    QTextOption option;
    // Breaks between words where possible, and inside a word that is wider than the line by
    // itself.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    QStringList lines;
    for (;;) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        // Setting the width is what fills the line with text, so it has to come before textStart()
        // and textLength() are read. The width arrives in points and the font is in twentieths,
        // hence the factor.
        line.setLineWidth(width * Unit);
        // The space at a break belongs to the line before it; left in, it would shift centred and
        // right-aligned lines.
        lines.append(text.mid(line.textStart(), line.textLength()).trimmed());
    }
    layout.endLayout();
    return lines;
}

int FontTextMeasure::lineCount(const QString& text, WorksheetFace face, qreal size, qreal width) const
{
    return int(wrap(text, face, size, width).size());
}

// Paints from back to front: paper, grid lines, frame, outlines, letters, then rules and texts.
// Everything sits between one save() and restore(), so the caller's pen, brush and transform come
// back unchanged.
void PaintWorksheetPage(QPainter& painter, const WorksheetPage& page)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.fillRect(QRectF(QPointF(0, 0), page.paper), Qt::white);
    painter.setBrush(Qt::NoBrush);

    if (page.grid) {
        const WorksheetGrid& g = *page.grid;
        // Line widths follow the cell size down to a floor that stays visible: a cell of 20 points
        // gives 0.6, while one of 10 would give 0.3 and is raised to 0.35.
        painter.setPen(pen(GridLine, std::max(0.35, g.cell * 0.03)));
        for (int c = 0; c <= g.columns; ++c)
            painter.drawLine(QPointF(g.rect.left() + c * g.cell, g.rect.top()),
                             QPointF(g.rect.left() + c * g.cell, g.rect.bottom()));
        for (int r = 0; r <= g.rows; ++r)
            painter.drawLine(QPointF(g.rect.left(), g.rect.top() + r * g.cell),
                             QPointF(g.rect.right(), g.rect.top() + r * g.cell));
        painter.setPen(pen(Ink, std::max(0.6, g.cell * 0.05)));
        painter.drawRect(g.rect);

        painter.setPen(pen(Ink, 1));
        for (const WorksheetOutline& o : page.outlines) {
            // A capsule: the word's run with a half-width's rounding at each end.
            painter.setPen(pen(Ink, std::max(0.7, g.cell * 0.07)));
            // The capsule is built along the x axis from the origin and then moved and turned into
            // place. A run of 100 with width 16 has r = 8, so the rectangle starts at (-8, -8) and
            // measures 116 by 16.
            QPainterPath path;
            const QLineF run(o.from, o.to);
            const qreal r = o.width / 2;
            painter.save();
            painter.translate(o.from);
            // QLineF counts angles anticlockwise while the painter turns clockwise, hence the
            // minus. A word running straight down has angle 270, and turning by -270 points the x
            // axis down the page.
            painter.rotate(-run.angle());
            path.addRoundedRect(QRectF(-r, -r, run.length() + 2 * r, 2 * r), r, r);
            painter.drawPath(path);
            painter.restore();
        }

        painter.save();
        // From here one unit is a twentieth of a point, the unit the fonts are sized in, so
        // positions in points must be multiplied by Unit.
        painter.scale(1 / Unit, 1 / Unit);
        painter.setFont(FontTextMeasure::font(WorksheetFace::Letter, g.letterSize));
        painter.setPen(Ink);
        for (int r = 0; r < g.rows; ++r)
            for (int c = 0; c < g.columns; ++c) {
                const QPointF centre = g.centre(c, r) * Unit;
                const qreal half = g.cell * Unit / 2;
                // Letters are stored row by row: in a grid of 10 columns, row 2 and column 3 is
                // index 23. The box is the whole cell, so the letter is centred in it.
                painter.drawText(QRectF(centre.x() - half, centre.y() - half, 2 * half, 2 * half),
                                 Qt::AlignCenter, QString(g.letters[size_t(r * g.columns + c)]));
            }
        painter.restore();
    }

    painter.setPen(pen(Ink, 0.6));
    for (const QLineF& rule : page.rules)
        painter.drawLine(rule);

    painter.save();
    painter.scale(1 / Unit, 1 / Unit);
    painter.setPen(Ink);
    for (const WorksheetText& t : page.texts) {
        const QFont font = FontTextMeasure::font(t.face, t.size);
        painter.setFont(font);
        const QRectF box(t.rect.topLeft() * Unit, t.rect.size() * Unit);
        if (!t.wrap) {
            painter.drawText(box, int(t.align) | Qt::TextSingleLine, t.text);
            continue;
        }
        // Kept in twentieths because the painter is scaled, whereas wrap() below takes its width
        // in points and does its own scaling.
        const qreal line = QFontMetricsF(font).lineSpacing();
        qreal y = box.top();
        for (const QString& text : FontTextMeasure::wrap(t.text, t.face, t.size, t.rect.width())) {
            // Wrapped lines stack down from the top of the box, so just the horizontal part of the
            // alignment is used.
            painter.drawText(QRectF(box.left(), y, box.width(), line),
                             int(t.align & Qt::AlignHorizontal_Mask) | Qt::AlignTop | Qt::TextSingleLine,
                             text);
            y += line;
        }
    }
    painter.restore();
    painter.restore();
}

// A point is 1/72 inch, so 595.276 by 841.89 points at 300 dpi gives 2480 by 3508 pixels.
QImage RenderWorksheetPage(const WorksheetPage& page, int dpi)
{
    const qreal scale = dpi / 72.0;
    QImage image(int(std::lround(page.paper.width() * scale)), int(std::lround(page.paper.height() * scale)),
                 QImage::Format_RGB32);
    // Records the resolution in the image, so that programs that honour it show the paper's real
    // size: 300 dpi is 11811 dots per metre. Text is sized in pixels and does not change with it.
    image.setDotsPerMeterX(int(std::lround(dpi / 0.0254)));
    image.setDotsPerMeterY(int(std::lround(dpi / 0.0254)));
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(scale, scale);
    PaintWorksheetPage(painter, page);
    return image;
}

bool PaintWorksheetPages(QPagedPaintDevice& device, const QList<WorksheetPage>& pages)
{
    // No pages counts as success, and the device is not touched.
    if (pages.isEmpty())
        return true;
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    // The layout places everything from the paper's corner; the device may start at its margin.
    const QRectF paper = device.pageLayout().fullRectPoints();
    const QRectF paint = device.pageLayout().paintRectPoints();
    // Turns points into device units: a device of 1200 dpi gives about 16.67 units to the point.
    const qreal scale = device.logicalDpiX() / 72.0;
    for (int i = 0; i < pages.size(); ++i) {
        // begin() has already opened the first page, so a new one is started just between pages;
        // otherwise the output would begin with a blank sheet.
        if (i > 0)
            device.newPage();
        painter.save();
        painter.scale(scale, scale);
        // Applied after the scaling, so the shift is in points. With margins of 18 points it is
        // (-18, -18), which moves the origin from the margin back to the paper's corner.
        painter.translate(paper.topLeft() - paint.topLeft());
        PaintWorksheetPage(painter, pages.at(i));
        painter.restore();
    }
    return painter.end();
}

bool WriteWorksheetPdf(const QString& path, const QList<WorksheetPage>& pages, const QString& title)
{
    QPdfWriter writer(path);
    // The first page sets the paper for the whole document; an empty list falls back to A4.
    const QSizeF paper = pages.isEmpty() ? QSizeF(595.276, 841.89) : pages.first().paper;
    // Zero margins make the paper and the paintable area coincide, so PaintWorksheetPages() has no
    // offset to undo.
    writer.setPageLayout(QPageLayout(QPageSize(paper, QPageSize::Point, QString(), QPageSize::FuzzyMatch),
                                     QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    writer.setResolution(1200);
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("Kelmora"));
    return PaintWorksheetPages(writer, pages);
}

// Repeats the geometry and drawing order of PaintWorksheetPage() in SVG elements, so a change to
// one usually belongs in the other. The viewBox has the same numbers as the size in points, which
// makes one SVG unit one point.
QByteArray WorksheetSvg(const WorksheetPage& page)
{
    QByteArray out;
    QXmlStreamWriter x(&out);
    x.setAutoFormatting(true);
    x.writeStartDocument();
    x.writeStartElement(QStringLiteral("svg"));
    x.writeDefaultNamespace(QStringLiteral("http://www.w3.org/2000/svg"));
    x.writeAttribute(QStringLiteral("width"), svgNumber(page.paper.width()) + QStringLiteral("pt"));
    x.writeAttribute(QStringLiteral("height"), svgNumber(page.paper.height()) + QStringLiteral("pt"));
    x.writeAttribute(
        QStringLiteral("viewBox"),
        QStringLiteral("0 0 %1 %2").arg(svgNumber(page.paper.width()), svgNumber(page.paper.height())));
    const QString families = QStringLiteral("'Liberation Sans', Arial, 'DejaVu Sans', sans-serif");
    const auto line = [&](const QLineF& l, const QString& colour, qreal width) {
        x.writeEmptyElement(QStringLiteral("line"));
        x.writeAttribute(QStringLiteral("x1"), svgNumber(l.x1()));
        x.writeAttribute(QStringLiteral("y1"), svgNumber(l.y1()));
        x.writeAttribute(QStringLiteral("x2"), svgNumber(l.x2()));
        x.writeAttribute(QStringLiteral("y2"), svgNumber(l.y2()));
        x.writeAttribute(QStringLiteral("stroke"), colour);
        x.writeAttribute(QStringLiteral("stroke-width"), svgNumber(width));
        x.writeAttribute(QStringLiteral("stroke-linecap"), QStringLiteral("round"));
    };
    const auto text = [&](qreal left, qreal top, qreal width, qreal height, const QString& s,
                          WorksheetFace face, qreal size, Qt::Alignment align) {
        const QFontMetricsF fm(FontTextMeasure::font(face, size));
        qreal ax = left;
        QString anchor = QStringLiteral("start");
        // The anchor leaves the alignment to the viewer, so centred text stays centred even in a
        // substitute font. A box at 100 with width 40 is anchored at 120.
        if (align & Qt::AlignHCenter) {
            ax = left + width / 2;
            anchor = QStringLiteral("middle");
        } else if (align & Qt::AlignRight) {
            ax = left + width;
            anchor = QStringLiteral("end");
        }
        const qreal ascent = fm.ascent() / Unit;
        const qreal lineHeight = fm.lineSpacing() / Unit;
        // SVG places text by its baseline, not its top. With top 100, height 20, line height 14
        // and ascent 11, centred text gets 100 + 3 + 11 = 114, and other text gets 111.
        const qreal baseline =
            (align & Qt::AlignVCenter) ? top + (height - lineHeight) / 2 + ascent : top + ascent;
        x.writeStartElement(QStringLiteral("text"));
        x.writeAttribute(QStringLiteral("x"), svgNumber(ax));
        x.writeAttribute(QStringLiteral("y"), svgNumber(baseline));
        x.writeAttribute(QStringLiteral("text-anchor"), anchor);
        x.writeAttribute(QStringLiteral("font-size"), svgNumber(size));
        // The same two faces are bold in FontTextMeasure::font(); they must agree, or the measured
        // widths no longer fit.
        if (face == WorksheetFace::Title || face == WorksheetFace::Letter)
            x.writeAttribute(QStringLiteral("font-weight"), QStringLiteral("bold"));
        x.writeCharacters(s);
        x.writeEndElement();
    };

    x.writeEmptyElement(QStringLiteral("rect"));
    x.writeAttribute(QStringLiteral("width"), QStringLiteral("100%"));
    x.writeAttribute(QStringLiteral("height"), QStringLiteral("100%"));
    x.writeAttribute(QStringLiteral("fill"), QStringLiteral("#ffffff"));
    x.writeStartElement(QStringLiteral("g"));
    x.writeAttribute(QStringLiteral("font-family"), families);
    // Text inherits this fill from the group. Shapes inside it do too, which is why the frame and
    // the capsules set theirs to "none".
    x.writeAttribute(QStringLiteral("fill"), Ink.name());

    if (page.grid) {
        const WorksheetGrid& g = *page.grid;
        const qreal thin = std::max(0.35, g.cell * 0.03);
        // Inner lines alone, 9 for 10 columns; the frame below draws the outer edges.
        for (int c = 1; c < g.columns; ++c)
            line(
                QLineF(g.rect.left() + c * g.cell, g.rect.top(), g.rect.left() + c * g.cell, g.rect.bottom()),
                GridLine.name(), thin);
        for (int r = 1; r < g.rows; ++r)
            line(QLineF(g.rect.left(), g.rect.top() + r * g.cell, g.rect.right(), g.rect.top() + r * g.cell),
                 GridLine.name(), thin);
        x.writeEmptyElement(QStringLiteral("rect"));
        x.writeAttribute(QStringLiteral("x"), svgNumber(g.rect.left()));
        x.writeAttribute(QStringLiteral("y"), svgNumber(g.rect.top()));
        x.writeAttribute(QStringLiteral("width"), svgNumber(g.rect.width()));
        x.writeAttribute(QStringLiteral("height"), svgNumber(g.rect.height()));
        x.writeAttribute(QStringLiteral("fill"), QStringLiteral("none"));
        x.writeAttribute(QStringLiteral("stroke"), Ink.name());
        x.writeAttribute(QStringLiteral("stroke-width"), svgNumber(std::max(0.6, g.cell * 0.05)));
        for (const WorksheetOutline& o : page.outlines) {
            const QLineF run(o.from, o.to);
            const qreal r = o.width / 2;
            x.writeEmptyElement(QStringLiteral("rect"));
            x.writeAttribute(QStringLiteral("x"), svgNumber(-r));
            x.writeAttribute(QStringLiteral("y"), svgNumber(-r));
            x.writeAttribute(QStringLiteral("width"), svgNumber(run.length() + 2 * r));
            x.writeAttribute(QStringLiteral("height"), svgNumber(2 * r));
            x.writeAttribute(QStringLiteral("rx"), svgNumber(r));
            x.writeAttribute(QStringLiteral("fill"), QStringLiteral("none"));
            x.writeAttribute(QStringLiteral("stroke"), Ink.name());
            x.writeAttribute(QStringLiteral("stroke-width"), svgNumber(std::max(0.7, g.cell * 0.07)));
            // The rotation applies first and the move second, so the capsule turns about the start
            // of its word. SVG also turns clockwise, so the angle is negated as in the painter.
            x.writeAttribute(QStringLiteral("transform"),
                             QStringLiteral("translate(%1 %2) rotate(%3)")
                                 .arg(svgNumber(o.from.x()), svgNumber(o.from.y()), svgNumber(-run.angle())));
        }
        for (int r = 0; r < g.rows; ++r)
            for (int c = 0; c < g.columns; ++c) {
                const QPointF centre = g.centre(c, r);
                text(centre.x() - g.cell / 2, centre.y() - g.cell / 2, g.cell, g.cell,
                     QString(g.letters[size_t(r * g.columns + c)]), WorksheetFace::Letter, g.letterSize,
                     Qt::AlignCenter);
            }
    }
    for (const QLineF& rule : page.rules)
        line(rule, Ink.name(), 0.6);
    for (const WorksheetText& t : page.texts) {
        // Each line becomes its own text element, since a plain SVG text element does not wrap.
        const QStringList lines =
            t.wrap ? FontTextMeasure::wrap(t.text, t.face, t.size, t.rect.width()) : QStringList{t.text};
        const qreal lineHeight = QFontMetricsF(FontTextMeasure::font(t.face, t.size)).lineSpacing() / Unit;
        for (int i = 0; i < lines.size(); ++i)
            text(t.rect.left(), t.rect.top() + i * lineHeight, t.rect.width(), lineHeight, lines.at(i),
                 t.face, t.size, t.align & Qt::AlignHorizontal_Mask);
    }
    x.writeEndElement();
    x.writeEndElement();
    x.writeEndDocument();
    return out;
}
