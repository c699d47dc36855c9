// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/rptSearch.h"

#include "platform/AppError.h"
#include "platform/ErrorHandler.h"

#include <QAction>
#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QStandardPaths>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

namespace {

// Lays out the puzzle report in twips, 1440 to the inch, and draws it to a printer, an image or a
// preview window. Paginate divides the data rows into pages by RowHeight, and PaintPage draws one
// such page with the same heights, so both depend on the same font and wrapping. Print and
// RenderPage supply the page size and the scale from twips to device dots. Show gives the report
// to the static hook returned here when one is set; otherwise its preview calls Print at each
// paint request, so data and bindings are read at that time and not when the window opens.
std::function<void(const rptSearch&)>& previewHook()
{
    static std::function<void(const rptSearch&)> hook;
    return hook;
}

QFont reportFont(int twips, bool bold)
{
    QFont f(QStringLiteral("Arial"));
    // Pixel size in the painter's unit, the twip; no hinting, so the width
    // measured for wrapping is the width on every page.
    f.setPixelSize(twips);
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setKerning(false);
    return f;
}

// Breaks the text into lines of the given width, stacked downwards from y = 0. It has to run
// before lineCount or lineAt is of use, and it returns the caller's own layout.
QTextLayout* layoutText(QTextLayout& layout, qreal width, bool wrap, Qt::Alignment align)
{
    QTextOption option(align);
    // A single word longer than the width is broken inside the word instead of running out of the
    // box.
    option.setWrapMode(wrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
    layout.beginLayout();
    qreal y = 0;
    for (;;) {
        QTextLine line = layout.createLine();
        // An invalid line means that the text is used up.
        if (!line.isValid())
            break;
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout.endLayout();
    return &layout;
}

// A text box: its text laid out in its width, top-aligned; only the lines
// that fit whole are drawn, as a box that does not grow shows them.
void drawBox(QPainter& p, const QRectF& box, const QString& text, const QFont& font, bool wrap,
             Qt::Alignment align)
{
    if (text.isEmpty())
        return;
    QTextLayout layout(text, font);
    layoutText(layout, box.width(), wrap, align);
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        // The first line is drawn even if it is taller than the box, so a tight box still shows
        // its text. With lines of 190 in a box of 400, the second ends at 380 and is drawn, the
        // third would end at 570 and is left out.
        if (i > 0 && line.y() + line.height() > box.height())
            break;
        line.draw(&p, box.topLeft());
        // Line separators in the text can make more lines even without wrapping; only the first is
        // shown.
        if (!wrap)
            break;
    }
}

} // namespace

// A point is 20 twips, so 18 pt is 360.
QFont rptSearch::HeadingFont() { return reportFont(18 * 20, true); }

QFont rptSearch::DetailFont() { return reportFont(165, false); } // 8.25 pt

qreal rptSearch::TextWidthTwips(const QString& text)
{
    QTextLayout layout(text, DetailFont());
    // The width is so large that the text stays on one line, whose natural width is then that of
    // the whole text. The font has to be the one PaintPage uses for entries.
    layoutText(layout, 1e9, false, Qt::AlignLeft);
    return layout.lineCount() > 0 ? layout.lineAt(0).naturalTextWidth() : 0.0;
}

QString rptSearch::fieldText(qint32 row, const QString& field) const { return m_data.Field(row, field); }

// Paginate and PaintPage both take their heights from here, so a page has room for the rows
// counted onto it. A row grows only when its entry wraps.
qint32 rptSearch::RowHeight(qint32 row) const
{
    const qint32 height = DetailHeight();
    if (txtWordHeight <= SingleLineHeight || txtWordDataField.isEmpty())
        return height; // entries do not wrap
    QTextLayout layout(fieldText(row, txtWordDataField), DetailFont());
    layoutText(layout, txtWordRect().width(), true, Qt::AlignLeft);
    if (layout.lineCount() < 2)
        return height;
    const QTextLine last = layout.lineAt(layout.lineCount() - 1);
    // Below its last line the entry keeps the space a one-line entry has below its own.
    const qreal lineHeight = layout.lineAt(0).height();
    // The same as last.y() plus SingleLineHeight. If lines were 190 high and SingleLineHeight 240,
    // three lines would need 380 + 190 + 50 = 620.
    const qreal needed = last.y() + lineHeight + (SingleLineHeight - lineHeight);
    return std::max(height, qint32(std::ceil(needed)));
}

QList<rptSearch::Page> rptSearch::Paginate(qreal bodyHeightTwips) const
{
    const qint32 rows = m_data.RowCount();
    QList<Page> pages;
    qint32 next = 0;
    // The body runs once even without rows, so an empty report still has a page with its heading.
    do {
        Page page;
        page.FirstRow = next;
        page.ReportHeader = pages.isEmpty();
        // The first page also carries the report header and so holds fewer rows than the others.
        qreal room = bodyHeightTwips - PageHeaderHeight - PageFooterHeight
            - (page.ReportHeader ? ReportHeaderHeight : 0);
        qint32 fit = 0;
        for (qint32 r = next; r < rows; ++r) {
            // With room for 1000 and rows of 300, what remains goes 700, 400, 100, -200, so three
            // rows fit.
            room -= RowHeight(r);
            if (room < 0)
                break;
            ++fit;
        }
        // A page always takes at least one line, so an odd paper size still ends.
        if (fit < 1 && next < rows)
            fit = 1;
        page.RowCount = std::min(fit, rows - next);
        next += page.RowCount;
        pages.append(page);
    } while (next < rows);
    if (m_answerKey) {
        const qsizetype puzzlePages = pages.size();
        // The count is taken before the loop because the loop appends to the same list. Three
        // puzzle pages become six, the fourth being the key to the first, with the same rows and
        // heading.
        for (qsizetype i = 0; i < puzzlePages; ++i) {
            Page key = pages.at(i);
            key.AnswerKey = true;
            pages.append(key);
        }
    }
    return pages;
}

// Draws in twips from the top left corner of the body; the caller has already set the scale and
// any margin offset.
void rptSearch::PaintPage(QPainter& p, const Page& page, qreal bodyHeightTwips) const
{
    p.save();
    p.setPen(Qt::black);
    qreal top = 0;
    if (page.ReportHeader) {
        const QFont heading = HeadingFont();
        const QRectF label = lblCategoryRect();
        // Shortened with an ellipsis, because a centred line wider than the label would run out at
        // both sides.
        const QString caption =
            QFontMetricsF(heading).elidedText(lblCategoryCaption, Qt::ElideRight, label.width());
        drawBox(p, label, caption, heading, false, Qt::AlignHCenter);
        p.fillRect(RuleRect(), Qt::black);
        top += ReportHeaderHeight;
    }
    const QFont detail = DetailFont();
    QFont bold = detail;
    bold.setBold(true);
    if (page.AnswerKey)
        drawBox(p, QRectF(lblCategoryRect().left(), top, lblCategoryRect().width(), PageHeaderHeight),
                AnswerKeyCaption(), bold, false, Qt::AlignHCenter);
    // Added on puzzle pages too, where the band stays blank, so the grid sits at the same height
    // on a page and on its key.
    top += PageHeaderHeight;

    // Null on puzzle pages, which makes every letter below an ordinary one.
    const ReportData* key = page.AnswerKey && m_answerKey ? &*m_answerKey : nullptr;
    // Light enough to read as the grid's background, dark enough to print.
    const QColor otherLetters(200, 200, 200);
    const bool wrapWord = txtWordHeight > SingleLineHeight;
    qreal y = top;
    for (qint32 r = 0; r < page.RowCount; ++r) {
        const qint32 row = page.FirstRow + r;
        const QPointF origin(0, y);
        const qint32 height = RowHeight(row);
        y += height;
        if (!txtWordDataField.isEmpty()) {
            QRectF box = txtWordRect().translated(origin);
            box.setHeight(std::max<qreal>(box.height(), height)); // every line of a wrapped entry
            drawBox(p, box, fieldText(row, txtWordDataField), detail, wrapWord, Qt::AlignLeft);
        }
        for (int k = 1; k <= LetterBoxes; ++k) {
            const TextBox& box = Text[size_t(k - 1)];
            if (!box.Visible || box.DataField.isEmpty())
                continue;
            const QRectF at = TextRect(k).translated(origin);
            // An empty key field marks a letter outside the key's words; the puzzle's own letter
            // is then drawn in grey.
            const QString keyLetter = key ? key->Field(row, box.DataField) : QString();
            if (!key) {
                drawBox(p, at, fieldText(row, box.DataField), detail, false, Qt::AlignHCenter);
            } else if (keyLetter.isEmpty()) {
                p.setPen(otherLetters);
                drawBox(p, at, fieldText(row, box.DataField), detail, false, Qt::AlignHCenter);
                // The next bold letter and the next row's entry draw with the current pen, so
                // black has to come back at once.
                p.setPen(Qt::black);
            } else {
                // Bold as well as dark, so the words stand out at a glance.
                drawBox(p, at, keyLetter, bold, false, Qt::AlignHCenter);
            }
        }
    }
    // The page footer (empty) takes the last 450 twips of the body.
    Q_UNUSED(bodyHeightTwips);
    p.restore();
}

void rptSearch::Print(QPrinter* printer) const
{
    if (!printer)
        throw AppError(AppError::InvalidArgument, QStringLiteral("There is no printer to print on"));
    // The printable height within the margins, turned from points into twips: A4 with one-inch
    // margins has 842 - 144 = 698 points, or 13960 twips.
    const qreal bodyHeight = printer->pageRect(QPrinter::Point).height() * 20.0;
    const QList<Page> pages = Paginate(bodyHeight);
    QPainter painter;
    if (!painter.begin(printer))
        throw AppError(
            AppError::FileAccess,
            QStringLiteral("The report could not be printed: the printer or file could not be opened"));
    // At 600 dpi an inch of 1440 twips becomes 600 dots.
    const qreal scale = qreal(printer->resolution()) / 1440.0;
    for (qsizetype i = 0; i < pages.size(); ++i) {
        // Asked for between pages only, so no blank sheet follows the last one.
        if (i > 0 && !printer->newPage())
            throw AppError(AppError::FileAccess, QStringLiteral("The printer refused a new page"));
        // Saved and restored for each page; otherwise the scale would multiply from page to page.
        painter.save();
        painter.scale(scale, scale);
        PaintPage(painter, pages.at(i), bodyHeight);
        painter.restore();
    }
    painter.end();
}

// Takes off an inch at the top and at the bottom, the margins that Show sets: Letter gives 11 *
// 1440 - 2880 = 12960.
qreal rptSearch::BodyHeight(const QPageSize& size)
{
    return size.size(QPageSize::Inch).height() * 1440.0 - 2 * 1440.0;
}

QImage rptSearch::RenderPage(int pageIndex, const QPageSize& size, int dpi) const
{
    const QList<Page> pages = Paginate(BodyHeight(size));
    // Pages count from 0 here, but from 1 in the message.
    if (pageIndex < 0 || pageIndex >= pages.size())
        throw AppError(AppError::InvalidArgument,
                       QStringLiteral("The report has no page %1").arg(pageIndex + 1));
    const QSizeF inches = size.size(QPageSize::Inch);
    QImage image(qRound(inches.width() * dpi), qRound(inches.height() * dpi), QImage::Format_RGB32);
    // An inch is 0.0254 m, so 96 dpi becomes 3780 dots per metre.
    image.setDotsPerMeterX(qRound(dpi / 0.0254));
    image.setDotsPerMeterY(qRound(dpi / 0.0254));
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const qreal scale = qreal(dpi) / 1440.0;
    painter.scale(scale, scale);
    // Comes after the scale, so 1440 means one inch of margin and not 1440 pixels.
    painter.translate(1440, 1440);
    PaintPage(painter, pages.at(pageIndex), BodyHeight(size));
    return image;
}

// While a hook is set, Show passes it the report and opens no window; an empty function ends that.
void rptSearch::setPreviewHook(std::function<void(const rptSearch&)> hook)
{
    previewHook() = std::move(hook);
}

void rptSearch::PrintOnKey(QPrintPreviewDialog* preview)
{
    // The button is found by its label, so the lookup uses the context of Qt's own dialog to get
    // the same translation. If no label matches, the preview stays as it is.
    const QString print = QCoreApplication::translate("QPrintPreviewDialog", "Print");
    for (QAction* action : preview->findChildren<QAction*>())
        if (action->text() == print) {
            action->setShortcut(QKeySequence::Print);
            action->setShortcutContext(Qt::WindowShortcut);
            // A shortcut works through the widgets its action belongs to, so the action is added
            // to the dialog itself.
            preview->addAction(action);
            return;
        }
}

QString rptSearch::SuggestedPdfPath(const QString& heading)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QDir::homePath();
    // Characters other systems refuse in a name, and control characters, become "_".
    QString name;
    // "Birds/Fish?" becomes "Birds_Fish_".
    for (const QChar c : heading)
        name += c.category() == QChar::Other_Control || QStringLiteral("/\\:*?\"<>|").contains(c) ? u'_' : c;
    name = name.simplified();
    // A leading dot hides a file on Unix, and Windows does not keep a trailing one. "..a." loses
    // one dot a turn until "a" is left; a name of dots alone ends empty and takes the fallback
    // below.
    while (name.startsWith(u'.') || name.endsWith(u'.'))
        name = name.startsWith(u'.') ? name.mid(1) : name.chopped(1);
    // The cut at 100 characters can leave a space at the end, hence the second trim.
    name = name.left(100).trimmed();
    if (name.isEmpty())
        name = QStringLiteral("Kelmora");
    return QDir(folder).filePath(name + QStringLiteral(".pdf"));
}

void rptSearch::Show()
{
    if (previewHook()) {
        previewHook()(*this);
        return;
    }
    // An older preview paints from this same report, so it would show the new data under its old
    // title; it goes before the new one opens.
    if (m_preview)
        delete m_preview.data();
    auto* preview = new QPrintPreviewDialog();
    preview->setAttribute(Qt::WA_DeleteOnClose);
    preview->setWindowTitle(QCoreApplication::translate("rptSearch", "Kelmora"));
    // The player can go on with the game while the preview is open.
    preview->setModal(false);
    preview->printer()->setPageMargins(QMarginsF(1, 1, 1, 1), QPageLayout::Inch);
    // Without a name of ours the dialog offers print.pdf in the working folder.
    preview->printer()->setDocName(lblCategoryCaption);
    preview->printer()->setOutputFileName(SuggestedPdfPath(lblCategoryCaption));
    // Captures this, so the report has to outlive its preview. Print divides the pages anew at
    // each request and so follows a change of paper.
    QObject::connect(preview, &QPrintPreviewDialog::paintRequested, preview, [this](QPrinter* printer) {
        trap(QStringLiteral("rptSearch.Print()"), [&] { Print(printer); });
    });
    PrintOnKey(preview);
    m_preview = preview;
    preview->show();
}

rptSearch& Report()
{
    static rptSearch report;
    // Initialising a static runs the lambda once, so the routine is registered a single time
    // however often Report() is called.
    static const bool cleanup = [] {
        // The preview window goes before the application does.
        qAddPostRoutine([] { delete report.Preview(); });
        return true;
    }();
    Q_UNUSED(cleanup);
    return report;
}
