// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/Worksheet.h"

#include <QCoreApplication>
#include <QLineF>
#include <algorithm>
#include <cmath>

namespace {

using namespace WorksheetMetrics;

// Room above the grid for the title and the name line, so the cell size
// does not depend on how a title wraps.
constexpr qreal HeaderRoom = 96.0;
// Space below a grid and below the header of a first page; continuation pages use half of it under
// their header.
constexpr qreal Gap = 14.0;
// Share of the page the grid may take when that leaves cells readable: the
// rest keeps the word bank beside it on the first page.
constexpr qreal GridShare = 0.72;

// Collects the pages while a position y, in points from the top of the paper, is passed from step
// to step: each drawing step puts its items at y and the next starts below them. The options,
// frame and measure are held by reference and must outlive the builder.
struct Builder {
    const WorksheetOptions& options;
    const PageFrame& frame;
    const TextMeasure& measure;
    int setSize;
    QList<WorksheetPage> pages;

    QRectF body() const { return frame.body(); }

    // The reference is good only until the next page is appended, since the list may then move its
    // pages. Code that can start further pages keeps an index instead.
    WorksheetPage& newPage(WorksheetPage::Kind kind, int puzzle)
    {
        WorksheetPage page;
        page.kind = kind;
        page.puzzle = puzzle;
        page.paper = frame.paper;
        pages.append(page);
        return pages.last();
    }

    qreal addText(WorksheetPage& page, qreal y, const QString& text, WorksheetFace face, qreal size,
                  Qt::Alignment align)
    {
        const QRectF b = body();
        // The height follows from the wrapped line count, so a long title pushes down whatever
        // comes after it. Text counts as at least one line.
        const int lines = std::max(1, measure.lineCount(text, face, size, b.width()));
        const qreal height = lines * measure.lineHeight(face, size);
        page.texts.append(
            {QRectF(b.left(), y, b.width(), height), text, face, size, align | Qt::AlignTop, true});
        return y + height;
    }

    /// Title, set number and (on a puzzle's first page) the name line; returns the y below.
    qreal header(WorksheetPage& page, const WorksheetPuzzle& puzzle, bool first, bool continued)
    {
        qreal y = body().top();
        QString title = puzzle.title;
        // The key title is chosen before the continued one, so every page of a key reads as an
        // answer key, even when its answers run over.
        if (page.kind == WorksheetPage::Kind::Key)
            title = title.isEmpty()
                ? QCoreApplication::translate("Worksheet", "Answer Key")
                : QCoreApplication::translate("Worksheet", "%1 – Answer Key").arg(puzzle.title);
        else if (continued)
            title = QCoreApplication::translate("Worksheet", "%1 (continued)").arg(puzzle.title);
        // A continued title is set at 14 points instead of 20, leaving more room for the entries.
        if (!title.isEmpty())
            y = addText(page, y, title, WorksheetFace::Title, continued ? BodySize + 3 : TitleSize,
                        Qt::AlignHCenter);
        if (setSize > 1)
            y = addText(
                page, y,
                QCoreApplication::translate("Worksheet", "Puzzle %1 of %2").arg(page.puzzle + 1).arg(setSize),
                WorksheetFace::Subtitle, BodySize - 1, Qt::AlignHCenter);
        if (first && options.nameLine && page.kind == WorksheetPage::Kind::Puzzle) {
            y += 8;
            const QRectF b = body();
            const qreal line = measure.lineHeight(WorksheetFace::Body, BodySize);
            const QString name = QCoreApplication::translate("Worksheet", "Name:");
            const QString date = QCoreApplication::translate("Worksheet", "Date:");
            const qreal nameWidth = measure.width(name, WorksheetFace::Body, BodySize) + 4;
            const qreal dateWidth = measure.width(date, WorksheetFace::Body, BodySize) + 4;
            // The date starts at about two thirds of the width, so the name gets the longer
            // writing line.
            const qreal dateLeft = b.left() + b.width() * 0.66;
            page.texts.append({QRectF(b.left(), y, nameWidth, line), name, WorksheetFace::Body, BodySize,
                               Qt::AlignLeft | Qt::AlignTop, false});
            page.texts.append({QRectF(dateLeft, y, dateWidth, line), date, WorksheetFace::Body, BodySize,
                               Qt::AlignLeft | Qt::AlignTop, false});
            // Puts the writing lines near the foot of the labels' letters rather than at the
            // bottom of the line box.
            const qreal base = y + line * 0.85;
            page.rules.append(QLineF(b.left() + nameWidth + 2, base, dateLeft - 18, base));
            page.rules.append(QLineF(dateLeft + dateWidth + 2, base, b.right(), base));
            y += line;
        }
        return y + (first ? Gap : Gap / 2);
    }

    qreal grid(WorksheetPage& page, const WorksheetPuzzle& puzzle, qreal y, qreal cell)
    {
        WorksheetGrid g;
        g.columns = puzzle.width;
        g.rows = puzzle.height;
        g.cell = cell;
        g.letterSize = cell * 0.62;
        g.letters = puzzle.cells;
        const QRectF b = body();
        const qreal w = cell * puzzle.width;
        // Centred across the body. The side of a cell comes from WorksheetCellSize, which sets
        // HeaderRoom aside above the grid.
        g.rect = QRectF(b.left() + (b.width() - w) / 2, y, w, cell * puzzle.height);
        page.grid = g;
        return g.rect.bottom() + Gap;
    }

    /// Short entries in columns, filled down then across, flowing onto new pages.
    void columns(const WorksheetPuzzle& puzzle, WorksheetPage::Kind kind, const QStringList& entries, qreal y)
    {
        if (entries.isEmpty())
            return;
        const QRectF b = body();
        const qreal line = measure.lineHeight(WorksheetFace::Body, BodySize) * 1.2;
        qreal widest = 0;
        for (const QString& e : entries)
            widest = std::max(widest, measure.width(e, WorksheetFace::Body, BodySize));
        const qreal spacing = 18;
        // n columns need n widths and n - 1 spacings, hence the spacing added on both sides of the
        // division. On A4 the body is 523 points wide: entries up to 80 wide give 541 / 98, so 5
        // columns. The clamp keeps one column for entries wider than the page and stops at six for
        // very short ones.
        const int count = int(std::clamp(std::floor((b.width() + spacing) / (widest + spacing)), 1.0, 6.0));
        const qreal columnWidth = std::min(widest, b.width());
        const qreal blockWidth = count * columnWidth + (count - 1) * spacing;
        const qreal left = b.left() + (b.width() - blockWidth) / 2;
        qsizetype next = 0;
        int pageIndex = int(pages.size()) - 1;
        while (next < entries.size()) {
            // Whole lines that still fit below y. When there is not even one, a page is started
            // and the room is measured again under its header, before any entry is placed.
            int perColumn = int(std::floor((b.bottom() - y) / line));
            if (perColumn < 1) {
                WorksheetPage& page = newPage(kind, pages[pageIndex].puzzle);
                y = header(page, puzzle, false, kind == WorksheetPage::Kind::Puzzle);
                pageIndex = int(pages.size()) - 1;
                continue;
            }
            // An even spread on the last page rather than one full column and a short one.
            const qsizetype left_ = entries.size() - next;
            // When the rest fits on this page, the column height is the rest divided by the
            // columns, rounded up: 23 entries in 5 columns give 5 lines each and 3 in the last,
            // even if 10 lines would fit.
            if (left_ <= qsizetype(perColumn) * count)
                perColumn = int((left_ + count - 1) / count);
            WorksheetPage& page = pages[pageIndex];
            for (int c = 0; c < count && next < entries.size(); ++c)
                for (int r = 0; r < perColumn && next < entries.size(); ++r, ++next)
                    page.texts.append(
                        {QRectF(left + c * (columnWidth + spacing), y + r * line, columnWidth, line),
                         entries.at(next), WorksheetFace::Body, BodySize, Qt::AlignLeft | Qt::AlignTop,
                         false});
            // Marks the page as full, so that if entries remain, the next pass finds no line free
            // and starts a new page.
            y = b.bottom();
        }
    }

    /// Numbered clues, one a line (wrapping under their text), flowing onto new pages.
    void clues(const WorksheetPuzzle& puzzle, qreal y)
    {
        const QRectF b = body();
        const qreal line = measure.lineHeight(WorksheetFace::Body, BodySize);
        // Measured on the last number, which has the most digits, so that all clues start at the
        // same left edge. The 6 points are the space between number and clue.
        const qreal numberWidth =
            measure.width(QStringLiteral("%1.").arg(puzzle.clues.size()), WorksheetFace::Body, BodySize) + 6;
        const qreal textWidth = b.width() - numberWidth;
        int pageIndex = int(pages.size()) - 1;
        for (qsizetype i = 0; i < puzzle.clues.size(); ++i) {
            const QString& clue = puzzle.clues.at(i);
            const int lines = std::max(1, measure.lineCount(clue, WorksheetFace::Body, BodySize, textWidth));
            const qreal height = lines * line;
            // A clue is not split across pages: if it would pass the bottom, it moves to a new
            // page whole. The second condition keeps it where it is when y is still within four
            // lines of the top, where a new page would gain hardly any room.
            if (y + height > b.bottom() && y > b.top() + line * 4) {
                WorksheetPage& page = newPage(WorksheetPage::Kind::Puzzle, pages[pageIndex].puzzle);
                y = header(page, puzzle, false, true);
                pageIndex = int(pages.size()) - 1;
            }
            WorksheetPage& page = pages[pageIndex];
            // The number's box is one line high, so it stands beside the first line of a wrapped
            // clue.
            page.texts.append({QRectF(b.left(), y, numberWidth - 6, line), QStringLiteral("%1.").arg(i + 1),
                               WorksheetFace::Body, BodySize, Qt::AlignRight | Qt::AlignTop, false});
            page.texts.append({QRectF(b.left() + numberWidth, y, textWidth, height), clue,
                               WorksheetFace::Body, BodySize, Qt::AlignLeft | Qt::AlignTop, true});
            y += height + line * 0.3;
        }
    }

    // The page reference may be used up to the grid because neither header nor grid adds a page.
    // The clues or word bank may add some, so they come last and find their starting page as the
    // last in the list.
    void puzzlePages(const WorksheetPuzzle& puzzle, int index, qreal cell)
    {
        WorksheetPage& page = newPage(WorksheetPage::Kind::Puzzle, index);
        qreal y = header(page, puzzle, true, false);
        y = grid(page, puzzle, y, cell);
        if (options.definitions)
            clues(puzzle, y);
        else
            columns(puzzle, WorksheetPage::Kind::Puzzle, puzzle.words, y);
    }

    void keyPages(const WorksheetPuzzle& puzzle, int index, qreal cell)
    {
        WorksheetPage& page = newPage(WorksheetPage::Kind::Key, index);
        qreal y = header(page, puzzle, true, false);
        y = grid(page, puzzle, y, cell);
        // The outlines go on the page holding the grid and need that grid to be set already. They
        // must also be added before the answers, which may append pages and so invalidate this
        // reference.
        WorksheetPage& keyPage = pages.last();
        for (size_t i = 0; i < puzzle.placements.size(); ++i) {
            const WordPlacement& at = puzzle.placements[i];
            // Placements and words are paired by index, so a placement without a word is passed
            // over.
            if (!at.placed || qsizetype(i) >= puzzle.words.size())
                continue;
            // A word of n letters ends n - 1 steps from its first cell. With 5 letters from column
            // 2, row 3 and steps of 1 across and 0 down, the outline runs to column 6, row 3.
            const int reach = int(puzzle.words.at(qsizetype(i)).size()) - 1;
            const int d = at.direction;
            keyPage.outlines.append(
                {keyPage.grid->centre(at.column, at.row),
                 keyPage.grid->centre(at.column + reach * kColumnStep[d], at.row + reach * kRowStep[d]),
                 cell * 0.78});
        }
        // With clues, the puzzle page does not show the words, so the key lists them under the
        // clues' numbers. With a word bank, the outlines are enough.
        if (options.definitions) {
            QStringList answers;
            for (qsizetype i = 0; i < puzzle.words.size(); ++i)
                answers.append(QStringLiteral("%1. %2").arg(i + 1).arg(puzzle.words.at(i)));
            columns(puzzle, WorksheetPage::Kind::Key, answers, y);
        }
    }
};

} // namespace

WorksheetPuzzle WorksheetPuzzle::fromPuzzle(const QString& title, const Puzzle& puzzle,
                                            const QStringList& words, const QStringList& definitions)
{
    WorksheetPuzzle w;
    w.title = title;
    w.width = puzzle.width;
    w.height = puzzle.height;
    w.cells = puzzle.cells;
    // Words, clues and placements are filled together, so one index fits all three. Leaving out
    // unplaced words also closes the numbering: if the second of three was not placed, the third
    // becomes number 2.
    for (size_t i = 0; i < puzzle.placements.size() && qsizetype(i) < words.size(); ++i) {
        if (!puzzle.placements[i].placed)
            continue;
        w.words.append(words.at(qsizetype(i)));
        // A word without a definition gets an empty clue, which keeps the lists the same length.
        w.clues.append(qsizetype(i) < definitions.size() ? definitions.at(qsizetype(i)) : QString());
        w.placements.push_back(puzzle.placements[i]);
    }
    return w;
}

// 210 by 297 mm in points, with margins of half an inch.
PageFrame PageFrame::a4() { return {QSizeF(595.276, 841.89), QMarginsF(36, 36, 36, 36)}; }

// 8.5 by 11 inches in points, with the same margins.
PageFrame PageFrame::letter() { return {QSizeF(612, 792), QMarginsF(36, 36, 36, 36)}; }

std::optional<qreal> WorksheetCellSize(int columns, int rows, const PageFrame& frame)
{
    if (columns < 1 || rows < 1)
        return std::nullopt;
    const QRectF b = frame.body();
    const qreal room = b.height() - HeaderRoom;
    // The largest cell that fits the width and the height left under the header, capped at
    // MaxCell.
    qreal cell = std::min({b.width() / columns, MaxCell, room / rows});
    // Shrinks the cell so that the grid takes at most GridShare of the height, but this step never
    // pushes it below MinCell. On A4, a 20 by 20 grid could have cells of 26.2 points by width and
    // gets 24.3. At 40 by 60 the share would give 8.1, so the cell becomes 10.
    cell = std::min(cell, std::max(MinCell, GridShare * room / rows));
    // Reached only when the whole room cannot hold cells of MinCell, on A4 with more than 52
    // columns or 67 rows.
    if (cell < MinCell)
        return std::nullopt;
    return cell;
}

WorksheetLayout LayoutWorksheets(const QList<WorksheetPuzzle>& puzzles, const WorksheetOptions& options,
                                 const PageFrame& frame, const TextMeasure& measure)
{
    WorksheetLayout layout;
    Builder builder{options, frame, measure, int(puzzles.size()), {}};
    for (int i = 0; i < puzzles.size(); ++i) {
        const WorksheetPuzzle& p = puzzles.at(i);
        const std::optional<qreal> cell = WorksheetCellSize(p.width, p.height, frame);
        // One grid that does not fit stops the whole set. The pages built so far stay in the
        // builder, so the caller gets the problem text and no pages.
        if (!cell) {
            layout.problem =
                QCoreApplication::translate(
                    "Worksheet",
                    "A grid of %1 × %2 cannot be printed readably on this paper: its cells would be smaller "
                    "than %3 mm. Please choose a smaller grid or larger paper.")
                    .arg(p.width)
                    .arg(p.height)
                    .arg(QString::number(MinCell * 25.4 / 72, 'f', 1));
            return layout;
        }
        // The index goes along with each page, so a key printed at the end still carries its own
        // puzzle's number.
        builder.puzzlePages(p, i, *cell);
        if (options.answerKey && !options.keysAtEnd)
            builder.keyPages(p, i, *cell);
    }
    // Every size was checked in the loop above, which returns if one has no value, so the result
    // can be dereferenced here.
    if (options.answerKey && options.keysAtEnd)
        for (int i = 0; i < puzzles.size(); ++i)
            builder.keyPages(puzzles.at(i), i,
                             *WorksheetCellSize(puzzles.at(i).width, puzzles.at(i).height, frame));
    layout.pages = std::move(builder.pages);
    return layout;
}
