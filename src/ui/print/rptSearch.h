// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "print/ReportData.h"

#include <QCoreApplication>
#include <QFont>
#include <QImage>
#include <QPageSize>
#include <QPointer>
#include <QPrintPreviewDialog>
#include <QRectF>
#include <QString>
#include <array>
#include <functional>
#include <optional>

class QPainter;
class QPrinter;

/// The printed puzzle: a heading with its rule, then one detail line per row
/// of its data (numbered entry on the left, grid letters on the right).
/// Measures are twips from the left of the report body and the top of a
/// section. One painting routine serves the preview, the printer and PDF.
class rptSearch {
public:
    static constexpr qint32 BodyWidth = 9360;
    static constexpr qint32 ReportHeaderHeight = 540;
    static constexpr qint32 PageHeaderHeight = 213;
    static constexpr qint32 PageFooterHeight = 450;
    static constexpr qint32 ReportFooterHeight = 0;
    static constexpr qint32 SingleLineHeight = 288;
    static constexpr qint32 TwoLineHeight = 432;
    static constexpr int LetterBoxes = 21;

    static QRectF lblCategoryRect() { return {72, 0, 9216, 435}; }
    static QRectF RuleRect() { return {2592, 432, 4176, 20}; }
    QRectF txtWordRect() const { return {144, 0, 2736, qreal(txtWordHeight)}; }
    /// Letter box Text<k>, k from 1.
    static QRectF TextRect(int k) { return {3168.0 + 288.0 * (k - 1), 0, 285, 285}; }

    /// Arial 18 pt bold and Arial 8.25 pt, sized in twips (20 per point).
    static QFont HeadingFont();
    static QFont DetailFont();
    /// Width of a text in the detail font, in twips, as the page lays it out.
    static qreal TextWidthTwips(const QString& text);

    /// One letter box of the detail section.
    struct TextBox {
        QString DataField;
        bool Visible = false;
    };

    QString lblCategoryCaption = QStringLiteral("CATEGORY");
    QString txtWordDataField;
    qint32 txtWordHeight = SingleLineHeight;
    std::array<TextBox, LetterBoxes> Text{};

    void setDataSource(ReportData data) { m_data = std::move(data); }
    const ReportData& DataSource() const { return m_data; }

    /// Marks every page of the answer key, under the heading's rule.
    static QString AnswerKeyCaption() { return QCoreApplication::translate("rptSearch", "Answer Key"); }
    /// The answer key printed after the puzzle: the same lines again, with
    /// the letters of this data (the hidden words' cells, the others empty)
    /// dark and bold, every other letter light. None: no answer key.
    void setAnswerKey(std::optional<ReportData> key) { m_answerKey = std::move(key); }
    const std::optional<ReportData>& AnswerKey() const { return m_answerKey; }

    /// The detail section grows to hold its tallest box.
    qint32 DetailHeight() const { return std::max(SingleLineHeight, txtWordHeight); }
    /// The height of one detail line: DetailHeight, or more for an entry that
    /// wraps onto more lines than that holds, so it keeps the room a one-line
    /// entry has below it instead of crowding the next.
    qint32 RowHeight(qint32 row) const;

    /// Rows of the data on one page.
    struct Page {
        qint32 FirstRow = 0;
        qint32 RowCount = 0;
        bool ReportHeader = false;
        bool AnswerKey = false;
    };
    /// Splits the data into pages of a body this many twips high; the
    /// answer key's pages, when there is one, repeat the puzzle's.
    QList<Page> Paginate(qreal bodyHeightTwips) const;

    /// Paints one page; the painter's unit is one twip and its origin the
    /// top-left corner of the body.
    void PaintPage(QPainter& painter, const Page& page, qreal bodyHeightTwips) const;
    /// Prints every page on a printer (or a PDF), inside its margins.
    void Print(QPrinter* printer) const;
    /// One page as an image at the given resolution, with one-inch margins.
    QImage RenderPage(int pageIndex, const QPageSize& size, int dpi) const;
    /// Body height in twips of a page of that size with one-inch margins.
    static qreal BodyHeight(const QPageSize& size);

    /// Where the print dialog suggests writing a PDF: the player's documents
    /// folder (home when there is none) and the heading, made fit for a file name.
    static QString SuggestedPdfPath(const QString& heading);
    /// Puts a preview's print action on Ctrl+P: its tool bar takes no focus.
    static void PrintOnKey(QPrintPreviewDialog* preview);

    /// Opens the preview window titled "Kelmora" (not modal), replacing an
    /// earlier one, so only one view of the shared report is ever open.
    void Show();
    QPrintPreviewDialog* Preview() const { return m_preview; }

    /// Tests replace opening the preview window with this hook.
    static void setPreviewHook(std::function<void(const rptSearch&)> hook);

private:
    QString fieldText(qint32 row, const QString& field) const;

    ReportData m_data;
    std::optional<ReportData> m_answerKey;
    QPointer<QPrintPreviewDialog> m_preview;
};

/// The one report, shared by every preview.
rptSearch& Report();
