// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Fixtures shared by the printing tests (header only).

#include "print/rptSearch.h"
#include "puzzle/CGridData.h"
#include "puzzle/WordTable.h"

#include <QList>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <optional>

namespace PrintFixtures {

/// One word of a PDF page as poppler reads it back, in points.
struct PdfWord {
    int page = 0; // from 1
    QString text;
    QRectF box;
};
/// Captions "A", "B", ... by position from 1, wrapping after Z.
inline QString caption(int position) { return QString(QChar(u'A' + (position - 1) % 26)); }

// Builds a grid of w by h cells with keys from 1, row by row. For example grid(3, 2) reads ABC
// over DEF.
inline CGridData grid(int w, int h)
{
    CGridData g;
    for (int k = 1; k <= w * h; ++k)
        g.Cells().Add(k, {}, caption(k));
    g.setCellsPerRow(w);
    return g;
}

/// A grid of these rows of captions, one character a cell.
inline CGridData gridOfRows(const QStringList& rows)
{
    CGridData g;
    // The key runs on across rows. The width comes from the first row alone, so rows of unequal
    // length would shift the cells after them.
    int k = 0;
    for (const QString& row : rows)
        for (QChar ch : row)
            g.Cells().Add(++k, {}, QString(ch));
    g.setCellsPerRow(rows.isEmpty() ? 0 : int(rows.first().size()));
    return g;
}

inline WordTable words(const QStringList& list, const QStringList& definitions = {})
{
    // Word i goes to row i, counted from 0, with the word in column 1 and its definition in column
    // 2. One row more than there are words is requested, and column 0 is not written here.
    WordTable t = makeWordTable(list.size() + 1, 3);
    for (qsizetype i = 0; i < list.size(); ++i) {
        t[i][1] = list.at(i);
        t[i][2] = i < definitions.size() ? definitions.at(i) : QString();
    }
    return t;
}

// Returns the tool's standard output, or an empty string if it does not start, crashes, exits with
// a nonzero code or runs longer than a minute. A run without output looks the same as a failure.
inline QString runTool(const QString& tool, const QStringList& args)
{
    QProcess p;
    p.start(tool, args);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Writes to error only when nothing could be read, so the caller must pass a valid pointer. A
// readable PDF without words gives an empty list and leaves error alone.
inline QList<PdfWord> pdfWords(const QString& pdfPath, QString* error)
{
    const QString html =
        runTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdfPath, QStringLiteral("-")});
    if (html.isEmpty()) {
        *error = QStringLiteral("pdftotext (poppler-utils) could not read ") + pdfPath;
        return {};
    }
    static const QRegularExpression pageRe(
        QStringLiteral("<page |<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" "
                       "yMax=\"([\\d.]+)\">([^<]*)</word>"));
    QList<PdfWord> result;
    int page = 0;
    // Matches come in document order, so each word belongs to the page tag counted last before it.
    for (auto it = pageRe.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        if (m.captured(0).startsWith(QStringLiteral("<page"))) {
            ++page;
            continue;
        }
        PdfWord w;
        w.page = page;
        w.box = QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                       QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()));
        // The ampersand is decoded last. Done first, it would turn the escaped text "&amp;lt;"
        // into "&lt;" and then wrongly into "<".
        w.text = m.captured(5)
                     .replace(QStringLiteral("&lt;"), QStringLiteral("<"))
                     .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
                     .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
                     .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        result.append(w);
    }
    return result;
}

inline int pdfPageCount(const QString& pdfPath)
{
    const QString info = runTool(QStringLiteral("pdfinfo"), {pdfPath});
    static const QRegularExpression re(QStringLiteral("Pages:\\s+(\\d+)"));
    const auto m = re.match(info);
    // Zero also stands for a PDF that pdfinfo could not read.
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

/// Catches the report each preview would show, instead of opening the preview.
struct PreviewRecorder {
    int calls = 0;
    QString heading;
    ReportData data;
    qint32 height = 0;
    std::optional<ReportData> key;
    PreviewRecorder()
    {
        // The hook keeps a pointer to this recorder, so the recorder must stay where it is until
        // its destructor removes the hook. Each further preview overwrites the fields, and only
        // calls adds up.
        rptSearch::setPreviewHook([this](const rptSearch& r) {
            ++calls;
            heading = r.lblCategoryCaption;
            data = r.DataSource();
            height = r.txtWordHeight;
            key = r.AnswerKey();
        });
    }
    ~PreviewRecorder() { rptSearch::setPreviewHook({}); }
};

} // namespace PrintFixtures
