// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "print/Worksheet.h"

#include <QByteArray>
#include <QFont>
#include <QImage>
#include <QString>
#include <QStringList>

class QPainter;
class QPagedPaintDevice;

/// Measures worksheet text in the fonts the painter sets it in.
class FontTextMeasure : public TextMeasure {
public:
    qreal width(const QString& text, WorksheetFace face, qreal size) const override;
    qreal lineHeight(WorksheetFace face, qreal size) const override;
    int lineCount(const QString& text, WorksheetFace face, qreal size, qreal width) const override;

    /// The font of a face, sized in twentieths of a point (the painter's unit).
    static QFont font(WorksheetFace face, qreal size);
    /// The text broken into the lines it takes in this width.
    static QStringList wrap(const QString& text, WorksheetFace face, qreal size, qreal width);
};

/// Paints one page in black on white whatever the desktop's palette; the
/// painter's origin is the paper's top-left corner and its unit one point.
void PaintWorksheetPage(QPainter& painter, const WorksheetPage& page);

/// One page as an image at this resolution.
QImage RenderWorksheetPage(const WorksheetPage& page, int dpi);

/// Every page on a paged device (printer or PDF) of the layout's paper,
/// placed by the paper's corner; false when the device cannot be painted on.
bool PaintWorksheetPages(QPagedPaintDevice& device, const QList<WorksheetPage>& pages);

/// Writes the pages as a PDF; false when the file cannot be written.
bool WriteWorksheetPdf(const QString& path, const QList<WorksheetPage>& pages, const QString& title);

/// One page as an SVG document (sizes in points, text as text).
QByteArray WorksheetSvg(const WorksheetPage& page);
