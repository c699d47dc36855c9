// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "puzzle/PuzzleGenerator.h"

#include <QLineF>
#include <QList>
#include <QMarginsF>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

/// One puzzle as a worksheet prints it: the grid and the words it holds,
/// each with its clue and where it lies.
struct WorksheetPuzzle {
    QString title;
    int width = 0;
    int height = 0;
    std::vector<QChar> cells; ///< row by row
    QStringList words; ///< the placed words, in list order
    QStringList clues; ///< their definitions, in the same order
    std::vector<WordPlacement> placements; ///< where each of words lies

    QChar at(int column, int row) const { return cells[size_t(row * width + column)]; }
    /// The placed words of a generated puzzle (the others left out), with their definitions.
    static WorksheetPuzzle fromPuzzle(const QString& title, const Puzzle& puzzle, const QStringList& words,
                                      const QStringList& definitions);
};

/// Paper in points (1/72 inch) and the printable margins inside it.
struct PageFrame {
    QSizeF paper;
    QMarginsF margins;
    QRectF body() const { return QRectF(QPointF(0, 0), paper).marginsRemoved(margins); }
    static PageFrame a4();
    static PageFrame letter();
};

/// The faces a worksheet's text is set in; the painter maps them to fonts.
enum class WorksheetFace { Title, Subtitle, Body, Letter };

/// Measures text as the painter will set it (sizes and widths in points).
class TextMeasure {
public:
    virtual ~TextMeasure() = default;
    virtual qreal width(const QString& text, WorksheetFace face, qreal size) const = 0;
    virtual qreal lineHeight(WorksheetFace face, qreal size) const = 0;
    /// Lines the text takes when wrapped at word boundaries in this width.
    virtual int lineCount(const QString& text, WorksheetFace face, qreal size, qreal width) const = 0;
};

struct WorksheetText {
    QRectF rect;
    QString text;
    WorksheetFace face = WorksheetFace::Body;
    qreal size = 11;
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop;
    bool wrap = false;
};

struct WorksheetGrid {
    QRectF rect;
    int columns = 0;
    int rows = 0;
    qreal cell = 0;
    qreal letterSize = 0;
    std::vector<QChar> letters;
    QPointF centre(int column, int row) const
    {
        return rect.topLeft() + QPointF((column + 0.5) * cell, (row + 0.5) * cell);
    }
};

/// A rounded outline around one word of the key, from its first cell's centre to its last's.
struct WorksheetOutline {
    QPointF from;
    QPointF to;
    qreal width = 0; ///< across the word
};

struct WorksheetPage {
    enum class Kind { Puzzle, Key };
    Kind kind = Kind::Puzzle;
    int puzzle = 0; ///< which puzzle of the set, from 0
    QSizeF paper;
    std::optional<WorksheetGrid> grid;
    QList<WorksheetText> texts;
    QList<QLineF> rules; ///< lines to write on (name and date)
    QList<WorksheetOutline> outlines;
};

struct WorksheetOptions {
    bool definitions = false; ///< clues instead of the word bank
    bool nameLine = true;
    bool answerKey = false;
    bool keysAtEnd = false; ///< a set's keys after all its puzzles, not each after its own
};

struct WorksheetLayout {
    QList<WorksheetPage> pages;
    /// Why the puzzles cannot be printed readably on this paper; empty when they can.
    QString problem;
};

/// Worksheet measures, in points.
namespace WorksheetMetrics {
inline constexpr qreal MinCell = 10.0; ///< about 3.5 mm: smaller letters are hard to read
inline constexpr qreal MaxCell = 32.0;
inline constexpr qreal BodySize = 11.0;
inline constexpr qreal TitleSize = 20.0;
}

/// The side of a cell for a grid on this paper, or nothing when it would be
/// smaller than a readable cell.
std::optional<qreal> WorksheetCellSize(int columns, int rows, const PageFrame& frame);

/// Lays out the puzzles (one, or a class set) and, when asked, their answer keys.
WorksheetLayout LayoutWorksheets(const QList<WorksheetPuzzle>& puzzles, const WorksheetOptions& options,
                                 const PageFrame& frame, const TextMeasure& measure);
