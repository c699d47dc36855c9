// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "grid/CCircle.h"
#include "grid/Cells.h"
#include "grid/GridModel.h"
#include "gridview/GridSurface.h"
#include "puzzle/CGridData.h"

#include <QImage>
#include <QLineF>
#include <QObject>
#include <QPoint>
#include <QRegion>
#include <QSet>
#include <QStringList>
#include <QWidget>

#include <memory>

class GameSession;
class QPainter;
class QPushButton;
class QScrollBar;

/// The grid view. The rules (cells, selection, locking, the word finder and
/// the snapshot) are its GridModel's; drawing is its GridRenderer's,
/// scrolling and zoom its GridViewport's, the mouse and the keys its
/// GridInput's and what a screen reader hears its GridAccessibility's. The
/// routines below keep their names and hand them on. It owns no window; the
/// main window hands it its controls with SetControls.
class WordGrid : public QObject {
    Q_OBJECT
public:
    explicit WordGrid(QObject* parent = nullptr);
    ~WordGrid() override;

    void SetControls(QWidget* PicCont, GridSurface* Pic1, QImage* Pic2, QScrollBar* VScroll,
                     QScrollBar* HScroll, QPushButton* Command1, QLineF* Ln1);

    /// Builds the grid from a snapshot; X cells per row, Y rows. A snapshot
    /// with too few cells (or, when saved, a repeated Index) throws AppError
    /// and leaves the shown grid as it was.
    void LoadGrid(const CGridData& data, bool bSavedGrid, qint32 X, qint32 Y);
    void ClearGrid();
    void Refresh();
    /// The game whose hints the grid shows: a mark over the word of an entry a
    /// hint revealed is drawn dashed until the player ticks it. Null: no hints.
    void setSession(const GameSession* session);

    // Colours are 0x00BBGGRR.
    qint32 ForeColor() const;
    void setForeColor(qint32 c);
    qint32 CellBackColor() const;
    void setCellBackColor(qint32 c);
    qint32 CellSelColorNew() const;
    void setCellSelColorNew(qint32 c);
    qint32 CellSelColorOld() const;
    void setCellSelColorOld(qint32 c);
    qint32 BackColor() const;
    void setBackColor(qint32 c);
    qint32 CircleMode() const;
    void setCircleMode(qint32 mode);

    // The viewport's place and size in twips (15 per logical pixel).
    qint32 Top() const;
    void setTop(qint32 twips);
    qint32 Left() const;
    void setLeft(qint32 twips);
    qint32 Height() const;
    void setHeight(qint32 twips);
    qint32 Width() const;
    void setWidth(qint32 twips);

    /// True when the current selection spells the word; its cells are then locked and marked.
    /// A second call for a selection already locked (no new drag) is refused.
    bool LockSelection(const QString& strWord);
    /// A new snapshot of the grid (cells numbered from 1, marks as pixel centres).
    GridDataPtr GetGridValues() const;
    /// Finds, locks and marks a word; false when it is not in the grid.
    bool FindWord(const QString& strWord);
    /// FindWord for elements 0 to size - 2; the last element is the empty trailing slot.
    bool FindAll(const QStringList& vntWords);

    /// The front surface's mouse events; Button and Shift are masks (1 left,
    /// 2 right, 4 middle; 1 Shift, 2 Ctrl, 4 Alt), X and Y surface pixels.
    void MouseDown(qint32 Button, qint32 Shift, double X, double Y);
    void MouseMove(qint32 Button, qint32 Shift, double X, double Y);

    /// The cell under a surface point (rounded half to even), or null: a point
    /// on a grid line or outside the grid hits none.
    const cell* CellAt(double X, double Y) const;
    /// Pixel centre of a cell of the normal size on the surfaces: (22 * column + 11, 22 * row + 11).
    static QPoint CellCentre(qint32 row, qint32 column)
    {
        constexpr qint32 s = GridModel::DefaultCellSize;
        return {s * column + s / 2, s * row + s / 2};
    }
    /// The side of a cell on the surfaces, in logical pixels.
    qint32 cellSize() const;
    /// Pixel centre of a cell at the current zoom; CellCentre at 100 %.
    QPoint cellCentreAt(qint32 row, qint32 column) const;

    /// The zoom in whole percent, one of GridZoom's steps; 100 is the 22-pixel cell.
    qint32 zoom() const;
    /// Shows the grid at a step (any other value counts as 100): the cells,
    /// their letters, the marks and the selection are drawn at the new size and
    /// the grid point at the middle of the view stays there. A new grid keeps it.
    /// A chosen zoom ends fitting to the window.
    void setZoom(qint32 percent);
    void zoomIn();
    void zoomOut();
    /// The largest whole-pixel cell (as a percent, 50 and up) that shows the whole grid without scrolling.
    qint32 fitZoom() const;
    /// While on, every new grid and every change of the viewport's size fits the grid to it.
    bool fitToWindow() const;
    void setFitToWindow(bool on);

    // Read access to the state, for the main window's checks and for tests.
    qint32 GridColumns() const;
    qint32 GridRows() const;
    const Cells* GridCells() const;
    const Cells* SelectedCells() const;
    const Cells* LockedCells() const;
    const CCircles* FoundCircles() const;
    const cell* AnchorCell() const;
    const CCircle* NewCircle() const;
    /// A mark over the word of an entry the session says a hint revealed, not
    /// the player's own locked run (drawn dashed).
    bool isHintMark(const CCircle* mark) const;
    qint32 hintMarkCount() const;
    /// The rules under this view.
    const GridModel& model() const;
    GridSurface* surface() const;

    /// The back surface (letters and marks), at the surfaces' pixel ratio.
    const QImage& backSurface() const;
    /// What the front surface shows now, rendered to an image.
    QImage renderFront() const;
    /// The part of the front surface the last change asked to repaint.
    QRegion lastChangedRegion() const;
    /// Paints the given part of the front surface (its paint event uses this).
    void paintFront(QPainter& p, const QRegion& region) const;
    /// Pixel ratio of the surfaces; 0 (the default) follows the front surface's screen.
    void setSurfaceScale(qreal scale);

    // Keyboard play. The cursor is a cell (row and column from 0); it is drawn
    // on the front surface while the player uses the keyboard.
    qint32 CursorRow() const;
    qint32 CursorColumn() const;
    /// Moves the cursor (clamped to the grid) and scrolls it into view; while
    /// anchored the selection follows it.
    void setCursorCell(qint32 row, qint32 column);
    /// True while Space or Enter has anchored a selection that the cursor drags.
    bool isKeyAnchored() const;
    /// True while the cursor is drawn.
    bool isCursorShown() const;
    /// What a screen reader says about the grid: the cursor's cell, and the selection.
    QString accessibleName() const;
    QString accessibleDescription() const;
    /// The letters of the selection that can still be locked, in order.
    QString selectedLetters() const;
    /// The letters as a screen reader reads them: a row a line, joined by
    /// "\n", one character a cell (a blank cell is a space).
    QString accessibleText() const;
    /// The cursor's place in accessibleText(): row * (columns + 1) + column.
    qint32 accessibleCursorOffset() const;
    /// What a reader hears read out: the cursor's row, its column, or the
    /// selection with its ends, the cursor's place (keys R, C, S and P).
    QString rowReading() const;
    QString columnReading() const;
    QString selectionReading() const;
    /// Says a text through the grid's description, until the selection changes.
    void announce(const QString& text);

signals:
    /// The zoom changed (a menu command or Ctrl with the mouse wheel).
    void zoomChanged(qint32 percent);
    /// Fitting to the window was turned on or off (a chosen zoom turns it off).
    void fitToWindowChanged(bool on);
    /// The player let go of the mouse button, or pressed Space or Enter a second
    /// time, on a selection that can still be locked.
    void selectionFinished();

private:
    friend class GridSurface;
    void applyZoom(qint32 percent, QPoint viewportAnchor);
    void applyCellZoom(qint32 percent, QPoint viewportAnchor);
    void fitNow();
    void DrawCircles();
    QSet<const CCircle*> hintsOfSession() const;
    void sessionRevealed(int index);
    void sessionTicked(int index);

    struct Impl;
    std::unique_ptr<Impl> d;
};
