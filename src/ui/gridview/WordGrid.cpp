// SPDX-License-Identifier: GPL-3.0-or-later
#include "gridview/WordGrid.h"

#include "game/GameSession.h"
#include "grid/GridZoom.h"
#include "gridview/GridAccessible.h"
#include "gridview/GridInput.h"
#include "gridview/GridRenderer.h"
#include "gridview/GridViewport.h"
#include "platform/ErrorHandler.h"
#include "platform/Logging.h"
#include "widgets/QtDialogs.h"

#include <QPaintEvent>
#include <QPainter>

#include <vector>

// Joins the grid's rules, drawing, scrolling, input and screen reader parts into one view. Events
// of the front surface reach the parts through the surface's back pointer m_grid, which
// SetControls sets. Calls from the main window enter through WordGrid; those that change the grid
// go to the model first and then bring the renderer, the viewport and the reader up to date. Marks
// can wait to be drawn, so calls that add marks or change their look draw the waiting ones first.
// Hint marks are bare pointers to the model's found marks, worked out again when the grid or the
// game changes.
struct WordGrid::Impl {
    // The grid's own `d` is not set yet while this runs, so a part must not call back into the
    // grid from its constructor.
    explicit Impl(WordGrid& grid)
        : renderer(widgets, look, model)
        , viewport(widgets, look, model, renderer)
        , reader(model, widgets, cursor)
        , input(grid, model, renderer, viewport, reader, widgets, look, cursor)
    {
    }

    // Members are built in this order, so the shared state has to stay above the parts, and the
    // input last, since it is handed the renderer, the viewport and the reader.
    GridWidgets widgets;
    GridLook look;
    GridModel model;
    GridCursor cursor;
    GridRenderer renderer;
    GridViewport viewport;
    GridAccessibility reader;
    GridInput input;

    // Not owned. The link to the session's destroyed signal sets it back to null.
    const GameSession* session = nullptr;
    // While true, LoadGrid and the setters of the viewport's size call fitNow.
    bool fit = false;
    // Kept so that setSession can cut the old session's links one by one.
    std::vector<QMetaObject::Connection> sessionLinks;
    /// The mark the last LockSelection made: the player's, for a tick to settle hints with.
    const CCircle* lastLock = nullptr;

    /// The selection line the main window's Line1 shows, taken from the model.
    void syncLine() { widgets.selectionLine() = model.selectionLine(); }

    /// True when a mark runs over one of `words` and is not the player's own
    /// locked run (all its cells tagged).
    bool marksOneOf(const CCircle& mark, const QStringList& words) const
    {
        if (words.isEmpty())
            return false;
        const Cells run = model.cellsUnder(mark);
        // One untagged cell is enough to go on to the words. A run without cells stays true and so
        // counts as no match.
        bool allTagged = true;
        for (const CellPtr& c : run)
            allTagged = allTagged && !c->Tag.isEmpty();
        if (allTagged)
            return false;
        for (const QString& word : words)
            if (GridModel::SpellsWord(run, word))
                return true;
        return false;
    }

    // Empty both without a session and when no entry has been revealed; the callers take either as
    // no hints.
    QStringList revealedWords() const
    {
        QStringList words;
        if (session)
            for (int i : session->revealedEntries())
                words.append(session->entry(i).word);
        return words;
    }

    /// Adds the found marks from number `first` (from 1) on that are hints to the hint marks.
    void noteHints(qint32 first)
    {
        const CCircles* found = model.foundCircles();
        const QStringList words = revealedWords();
        if (!found || words.isEmpty())
            return;
        // Starts from a copy of the present hints, because setHints takes the whole set and not an
        // addition to it.
        QSet<const CCircle*> marks = renderer.hints();
        // Item counts from 1, so Count() itself is the last mark. With 3 marks before and 5 now,
        // `first` is 4 and only marks 4 and 5 are looked at; an older mark that is no longer a
        // hint is not brought back.
        for (qint32 i = first; i <= found->Count(); ++i)
            if (marksOneOf(*found->Item(i), words))
                marks.insert(found->Item(i));
        renderer.setHints(std::move(marks));
    }
};

GridSurface::GridSurface(QWidget* parent)
    : QWidget(parent)
{
    // Runs for each surface made, so the call has to bear being repeated.
    installGridAccessibility();
    // Qt no longer clears the background before a paint event, so paintEvent has to cover the
    // whole exposed area itself, with or without a grid.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Lets the surface take the focus by Tab and by click; without the focus it would get no key
    // events.
    setFocusPolicy(Qt::StrongFocus);
}

void GridSurface::paintEvent(QPaintEvent* event)
{
    // Done before the painter opens, so that paintFront, which is const, finds the surfaces
    // already at the right scale.
    if (m_grid)
        m_grid->d->renderer.followScale();
    QPainter p(this);
    if (m_grid)
        m_grid->paintFront(p, event->region());
    else
        p.fillRect(event->rect(), palette().base());
}

// The base class is not called here or in the next two handlers, so a mouse event stays with the
// surface unless the input part ignores it.
void GridSurface::mousePressEvent(QMouseEvent* event)
{
    if (m_grid)
        m_grid->d->input.mousePress(event);
}

void GridSurface::mouseMoveEvent(QMouseEvent* event)
{
    if (m_grid)
        m_grid->d->input.mouseMove(event);
}

void GridSurface::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_grid)
        m_grid->d->input.mouseRelease(event);
}

void GridSurface::keyPressEvent(QKeyEvent* event)
{
    // A key the input has no use for goes to the base class, which leaves it to the parent widget,
    // so the window's own keys go on working.
    if (m_grid && m_grid->d->input.keyPress(event))
        event->accept();
    else
        QWidget::keyPressEvent(event);
}

void GridSurface::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    // The reason goes along so that the input can tell focus gained by Tab from focus gained by a
    // click.
    if (m_grid)
        m_grid->d->input.focus(true, event->reason());
}

void GridSurface::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    if (m_grid)
        m_grid->d->input.focus(false, event->reason());
}

void GridSurface::wheelEvent(QWheelEvent* event)
{
    // An ignored wheel event is passed on to the parent widget.
    if (m_grid && m_grid->d->viewport.wheel(event))
        event->accept();
    else
        event->ignore();
}

WordGrid::WordGrid(QObject* parent)
    : QObject(parent)
    , d(std::make_unique<Impl>(*this))
{
    // A zoom also changes the model, the renderer and the signals, so the viewport asks for it
    // here. Fitting ends first, as in setZoom, or the next change of size would undo the chosen
    // zoom. The point `at` stays in place instead of the view's centre.
    d->viewport.zoomTo = [this](qint32 percent, QPoint at) {
        setFitToWindow(false);
        applyZoom(percent, at);
    };
    // Stands in for a mouse move with the left button (1) held, so a drag the viewport carries on
    // extends the selection by the same path as a real move.
    d->viewport.dragTo = [this](QPointF pos) {
        trap(QStringLiteral("WordGrid.Picture1_MouseMove"), [&] { MouseMove(1, 0, pos.x(), pos.y()); });
    };
}

WordGrid::~WordGrid()
{
    // The surface can outlive the view, and its handlers test m_grid; if it went first, the
    // QPointer is already null.
    if (d->widgets.front)
        d->widgets.front->m_grid = nullptr;
}

void WordGrid::SetControls(QWidget* PicCont, GridSurface* Pic1, QImage* Pic2, QScrollBar* VScroll,
                           QScrollBar* HScroll, QPushButton* Command1, QLineF* Ln1)
{
    GridWidgets& w = d->widgets;
    // Detached while the old controls are still in `widgets`, and attached again below once all
    // the new ones are in place.
    d->viewport.detach();
    if (w.front)
        w.front->m_grid = nullptr;
    w.cont = PicCont;
    w.front = Pic1;
    // The image and the line are plain pointers, which do not clear themselves as the QPointers
    // do, so the caller must keep both alive while the view uses them. Null selects ownBack or
    // ownLine.
    w.backImage = Pic2;
    w.vbar = VScroll;
    w.hbar = HScroll;
    w.corner = Command1;
    w.line = Ln1;
    if (w.front)
        w.front->m_grid = this;
    d->viewport.attach();
}

void WordGrid::setSession(const GameSession* session)
{
    // Without this the former game would go on changing the hints of the new one.
    for (const QMetaObject::Connection& link : d->sessionLinks)
        disconnect(link);
    d->sessionLinks.clear();
    d->session = session;
    if (session) {
        // A game begun or abandoned changes the whole set of revealed entries, so the hints are
        // built afresh instead of added to.
        const auto rebuild = [this] {
            trap(QStringLiteral("WordGrid.sessionStarted"),
                 [this] { d->renderer.setHints(hintsOfSession()); });
        };
        d->sessionLinks = {
            connect(session, &GameSession::gameStarted, this, rebuild),
            connect(session, &GameSession::gameAbandoned, this, rebuild),
            connect(session, &GameSession::entryRevealed, this, &WordGrid::sessionRevealed),
            connect(session, &GameSession::entryTicked, this, &WordGrid::sessionTicked),
            // The surfaces may be going with it: the hints are forgotten, not drawn out.
            connect(session, &QObject::destroyed, this,
                    [this] {
                        trap(QStringLiteral("WordGrid.sessionDestroyed"), [this] {
                            // By the time destroyed is sent only the QObject part of the session
                            // is left, so its entries must not be read any more.
                            d->session = nullptr;
                            // Clearing the list only drops the handles; Qt itself removes the
                            // links of a destroyed sender.
                            d->sessionLinks.clear();
                            d->renderer.forgetHints();
                        });
                    }),
        };
    }
    // Runs for a null session too: the set is then empty, which takes away the hints of the game
    // before.
    d->renderer.setHints(hintsOfSession());
}

QSet<const CCircle*> WordGrid::hintsOfSession() const
{
    // The set holds addresses and owns nothing, so it is good only while the model keeps these
    // marks.
    QSet<const CCircle*> marks;
    const CCircles* found = d->model.foundCircles();
    const QStringList words = d->revealedWords();
    if (!found || words.isEmpty())
        return marks;
    for (const CirclePtr& m : *found)
        if (d->marksOneOf(*m, words))
            marks.insert(m.get());
    return marks;
}

void WordGrid::sessionRevealed(int index)
{
    trap(QStringLiteral("WordGrid.sessionRevealed"), [&] {
        const CCircles* found = d->model.foundCircles();
        // The index comes with the signal and is checked against the session before entry() is
        // asked for it.
        if (!d->session || !found || index < 0 || index >= d->session->count())
            return;
        // Only this entry's word is matched and the result added to the present hints. A full
        // rebuild could turn marks that were already settled back into hints.
        const QStringList word{d->session->entry(index).word};
        QSet<const CCircle*> marks = d->renderer.hints();
        for (const CirclePtr& m : *found)
            if (d->marksOneOf(*m, word))
                marks.insert(m.get());
        d->renderer.setHints(std::move(marks));
    });
}

void WordGrid::sessionTicked(int index)
{
    trap(QStringLiteral("WordGrid.sessionTicked"), [&] {
        const CCircles* found = d->model.foundCircles();
        // The count is tested because Item counts from 1: with no marks there is no last one to
        // compare with lastLock.
        if (!d->session || !found || found->Count() == 0 || index < 0 || index >= d->session->count())
            return;
        // Only the mark the player has just locked takes a hint's place.
        const CCircle* mine = found->Item(found->Count()) == d->lastLock ? d->lastLock : nullptr;
        // `mine` is null when the newest mark is not the one the player locked, for example when
        // FindWord has added a mark since the lock.
        d->renderer.settleHints(d->session->entry(index).word, mine);
    });
}

void WordGrid::LoadGrid(const CGridData& data, bool bSavedGrid, qint32 X, qint32 Y)
{
    // The model refuses a bad snapshot before anything here changes.
    d->model.Load(data, bSavedGrid, X, Y);
    d->viewport.newGrid(X, Y);
    // The back surface is lettered anew below; only the front is cleared here.
    d->renderer.clearFront();
    d->syncLine();
    d->input.reset();
    // It points to a mark of the former grid and must not be compared with the marks of the new
    // one.
    d->lastLock = nullptr;
    // Sized to the new grid, cleared to its background and lettered.
    d->renderer.letterNewGrid();
    // Worked out after Load, from the new grid's marks, and before those are queued, so the
    // renderer knows the hints when it draws them.
    d->renderer.setHints(hintsOfSession());
    const qint32 marks = d->model.foundCircles()->Count();
    if (marks > 0)
        d->renderer.drawMarksLater();
    // Laid out at the present zoom first; fitNow then changes the size only if the fitting zoom is
    // a different one.
    d->viewport.layOut();
    if (d->fit)
        fitNow();
    // The first flag is true here, for a new grid; the calls after a change of selection or a lock
    // pass false.
    d->reader.notify(true, true);
    qCDebug(lcUi) << "grid loaded:" << X << "x" << Y << (bSavedGrid ? "saved" : "new") << "at"
                  << d->viewport.zoom() << "%," << marks << "marks," << d->renderer.hints().size() << "hints";
}

void WordGrid::ClearGrid() { d->renderer.clearGrid(); }
void WordGrid::Refresh() { d->renderer.copyToFront(); }

qint32 WordGrid::ForeColor() const { return d->look.fore; }
// Only stores the colour. Nothing already drawn changes until it is drawn again.
void WordGrid::setForeColor(qint32 c) { d->look.fore = c; }
qint32 WordGrid::CellBackColor() const { return d->look.cellBack; }

void WordGrid::setCellBackColor(qint32 c)
{
    d->look.cellBack = c;
    // The front surface's background: setting it clears the front surface.
    d->renderer.blankFront(colorFromBgr(c));
}

qint32 WordGrid::CellSelColorNew() const { return d->look.selNew; }
void WordGrid::setCellSelColorNew(qint32 c) { d->look.selNew = c; }
qint32 WordGrid::CellSelColorOld() const { return d->look.selOld; }

void WordGrid::setCellSelColorOld(qint32 c)
{
    // Marks waiting to be drawn take the colour they were found in.
    d->renderer.drawDueMarks();
    d->look.selOld = c;
}

qint32 WordGrid::BackColor() const { return d->look.back; }

void WordGrid::setBackColor(qint32 c)
{
    d->look.back = c;
    if (d->widgets.cont)
        d->widgets.cont->update();
}

qint32 WordGrid::CircleMode() const { return d->look.circleMode; }

void WordGrid::setCircleMode(qint32 mode)
{
    // As with the colour of found marks, those still waiting are drawn in the mode they were found
    // in.
    d->renderer.drawDueMarks();
    d->look.circleMode = mode;
}

qint32 WordGrid::Top() const { return d->viewport.top(); }
void WordGrid::setTop(qint32 twips) { d->viewport.setTop(twips); }
qint32 WordGrid::Left() const { return d->viewport.left(); }
void WordGrid::setLeft(qint32 twips) { d->viewport.setLeft(twips); }
qint32 WordGrid::Height() const { return d->viewport.height(); }
void WordGrid::setHeight(qint32 twips)
{
    d->viewport.setHeight(twips);
    // The fit depends on height and width, so each setter fits again; setting both in turn can
    // change the zoom twice.
    if (d->fit)
        fitNow();
}
qint32 WordGrid::Width() const { return d->viewport.width(); }
void WordGrid::setWidth(qint32 twips)
{
    d->viewport.setWidth(twips);
    if (d->fit)
        fitNow();
}

void WordGrid::DrawCircles()
{
    // The front is repainted only when drawMarks reports true.
    if (d->renderer.drawMarks())
        d->renderer.copyToFront();
}

// ---- selection ----

void WordGrid::MouseDown(qint32 /*Button*/, qint32 /*Shift*/, double X, double Y) { d->model.Anchor(X, Y); }

void WordGrid::MouseMove(qint32 Button, qint32 /*Shift*/, double X, double Y)
{
    // Button is compared as a whole and not as a mask: left and right held together give 3, and
    // the selection does not move.
    if (Button != 1)
        return;
    // When the model reports no change, the line, the picture and the reader are all left alone.
    if (!d->model.Extend(X, Y))
        return;
    // The line is brought up to date before the selection is shown, and the reader is told only if
    // showing it had an effect.
    d->syncLine();
    if (d->renderer.showSelection())
        d->reader.notify(false, true);
}

bool WordGrid::LockSelection(const QString& strWord)
{
    // Marks found before are drawn first, under the player's.
    d->renderer.drawDueMarks();
    // A refusal leaves the key anchor and lastLock as they were, so the player can go on with the
    // same selection.
    if (!d->model.LockSelection(strWord))
        return false;
    // The selection is finished, so the keyboard cursor must stop dragging it.
    d->input.unanchor();
    const CCircles* found = d->model.foundCircles();
    // The mark just made is the last one, and Item counts from 1. sessionTicked compares with this
    // pointer to tell the player's mark from a found one.
    d->lastLock = found->Item(found->Count());
    DrawCircles();
    d->reader.notify(false, true);
    return true;
}

// ---- finder and export ----

bool WordGrid::FindWord(const QString& strWord)
{
    // Draws the marks of earlier calls before a new one joins them, which keeps them in the order
    // they were found.
    d->renderer.drawDueMarks();
    if (!d->model.FindWord(strWord))
        return false;
    const CCircles* found = d->model.foundCircles();
    // Looks at the last mark alone, the one this search added: with 5 marks found it starts and
    // ends at number 5.
    d->noteHints(found->Count());
    d->renderer.drawMarksLater();
    d->renderer.copyToFront();
    return true;
}

bool WordGrid::FindAll(const QStringList& vntWords)
{
    d->renderer.drawDueMarks();
    // There may be no list of marks yet, which counts as 0.
    const qint32 before = d->model.foundCircles() ? d->model.foundCircles()->Count() : 0;
    // The result does not decide whether to draw: some words may be found and marked even when
    // others are missing, so the count is compared instead.
    const bool all = d->model.FindAll(vntWords);
    // The marks are drawn in the order they were found, so once for all gives the same picture.
    if (d->model.foundCircles() && d->model.foundCircles()->Count() > before) {
        d->noteHints(before + 1);
        d->renderer.drawMarksLater();
        d->renderer.copyToFront();
    }
    return all;
}

GridDataPtr WordGrid::GetGridValues() const { return d->model.GetGridValues(); }

// ---- front surface ----

void WordGrid::paintFront(QPainter& p, const QRegion& region) const
{
    d->renderer.paintFront(p, region);
    // Painted last, so the cursor lies on top of the letters and marks.
    d->input.paintCursor(p, region);
}

QImage WordGrid::renderFront() const
{
    // Goes through the same paintFront as the widget's paint event, for the whole grid, so the
    // image matches the screen, cursor included.
    QImage img = d->renderer.frontCanvas();
    QPainter p(&img);
    paintFront(p, QRegion(d->renderer.gridRect()));
    return img;
}

QRegion WordGrid::lastChangedRegion() const { return d->renderer.lastChangedRegion(); }
const QImage& WordGrid::backSurface() const { return d->renderer.backSurface(); }
void WordGrid::setSurfaceScale(qreal scale) { d->renderer.setScaleOverride(scale); }

const cell* WordGrid::CellAt(double X, double Y) const { return d->model.cellAt(X, Y).get(); }

qint32 WordGrid::GridColumns() const { return d->model.columns(); }
qint32 WordGrid::GridRows() const { return d->model.rows(); }
const Cells* WordGrid::GridCells() const { return d->model.gridCells(); }
const Cells* WordGrid::SelectedCells() const { return d->model.selectedCells(); }
const Cells* WordGrid::LockedCells() const { return d->model.lockedCells(); }
const CCircles* WordGrid::FoundCircles() const { return d->model.foundCircles(); }
const cell* WordGrid::AnchorCell() const { return d->model.anchorCell(); }
const CCircle* WordGrid::NewCircle() const { return d->model.newCircle(); }
// Compares addresses, so an equal copy of a hint mark is not one.
bool WordGrid::isHintMark(const CCircle* mark) const { return d->renderer.hints().contains(mark); }
qint32 WordGrid::hintMarkCount() const { return qint32(d->renderer.hints().size()); }
const GridModel& WordGrid::model() const { return d->model; }
GridSurface* WordGrid::surface() const { return d->widgets.front; }
qint32 WordGrid::cellSize() const { return d->model.cellSize(); }

QPoint WordGrid::cellCentreAt(qint32 row, qint32 column) const
{
    const qint32 s = d->model.cellSize();
    // The column gives x and the row gives y. With cells of 22, row 2 and column 3 give (66 + 11,
    // 44 + 11) = (77, 55); an odd side rounds its half down.
    return {s * column + s / 2, s * row + s / 2};
}

// ---- zoom ----

qint32 WordGrid::zoom() const { return d->viewport.zoom(); }
void WordGrid::setZoom(qint32 percent)
{
    // Must come before the zoom is applied, so that those who hear zoomChanged already find
    // fitting turned off.
    setFitToWindow(false);
    applyZoom(percent, d->viewport.centre());
}
void WordGrid::zoomIn() { setZoom(GridZoom::stepUp(zoom())); }
void WordGrid::zoomOut() { setZoom(GridZoom::stepDown(zoom())); }
qint32 WordGrid::fitZoom() const { return d->viewport.fitZoom(); }
bool WordGrid::fitToWindow() const { return d->fit; }

void WordGrid::setFitToWindow(bool on)
{
    // No signal without a change, so a menu item that sets the value back when told of it does not
    // go round in circles.
    if (on == d->fit)
        return;
    // Set before the signal, so listeners that ask fitToWindow() get the new value. Turning it off
    // keeps the zoom as it is.
    d->fit = on;
    emit fitToWindowChanged(on);
    if (on)
        fitNow();
}

void WordGrid::fitNow()
{
    // Without a grid there is nothing to fit; LoadGrid calls this again when one arrives. It goes
    // past applyZoom because a fitting percent need not be one of the steps and would be replaced
    // by 100.
    if (d->model.gridCells() && d->model.columns() > 0)
        applyCellZoom(d->viewport.fitZoom(), d->viewport.centre());
}

void WordGrid::applyZoom(qint32 percent, QPoint viewportAnchor)
{
    if (!GridZoom::isStep(percent))
        percent = GridZoom::Actual;
    applyCellZoom(percent, viewportAnchor);
}

void WordGrid::applyCellZoom(qint32 percent, QPoint viewportAnchor)
{
    // The same percent brings no redraw and no zoomChanged.
    if (percent == d->viewport.zoom())
        return;
    // Must be read before the sizes change. A point 110 pixels into the grid is 5 cells in at a
    // side of 22; at a side of 44 the same spot lies at 220, and keepAt scrolls to make up for it.
    const QPointF inCells = d->viewport.cellsAt(viewportAnchor);

    d->viewport.setZoomPercent(percent);
    const qint32 side = GridZoom::cellSizeAt(percent);
    // The model finds cells from pixels and the renderer draws them, so both must be given the
    // same side or clicks would miss the letters.
    d->model.setCellSize(side);
    d->renderer.setCellSide(side);
    qCDebug(lcUi) << "grid zoom:" << percent << "%, cells of" << side << "px";

    // Without a grid only the new size is kept, and the next grid is built at it.
    if (d->model.gridCells()) {
        d->viewport.setGridSize(d->model.columns(), d->model.rows());
        d->syncLine();
        // The order matters: the surface is redrawn at the new size, the bars are laid out for it,
        // the selection is shown on the new picture, and only then can the bars move to the
        // anchor.
        d->renderer.redrawForZoom();
        d->viewport.layOut();
        d->renderer.reshowSelection();
        // The same grid point under the anchor as before, as far as the bars reach.
        d->viewport.keepAt(inCells, side, viewportAnchor);
        // Comes after keepAt, which may have scrolled the cursor out of view; a shown cursor takes
        // precedence over the anchor.
        if (d->input.isCursorShown())
            d->input.scrollCursorIntoView();
    }
    // Sent last, when size, picture and bars agree, and also when there is no grid.
    emit zoomChanged(percent);
}

// ---- keyboard play ----

qint32 WordGrid::CursorRow() const { return d->cursor.row; }
qint32 WordGrid::CursorColumn() const { return d->cursor.column; }
bool WordGrid::isKeyAnchored() const { return d->input.isKeyAnchored(); }
bool WordGrid::isCursorShown() const { return d->input.isCursorShown(); }
void WordGrid::setCursorCell(qint32 row, qint32 column) { d->input.setCursorCell(row, column); }

// ---- what a screen reader hears ----

QString WordGrid::accessibleName() const { return d->reader.name(); }
QString WordGrid::accessibleDescription() const { return d->reader.description(); }
QString WordGrid::selectedLetters() const { return d->reader.selectedLetters(); }
QString WordGrid::accessibleText() const { return d->reader.text(); }
qint32 WordGrid::accessibleCursorOffset() const { return d->reader.cursorOffset(); }
QString WordGrid::rowReading() const { return d->reader.rowReading(); }
QString WordGrid::columnReading() const { return d->reader.columnReading(); }
QString WordGrid::selectionReading() const { return d->reader.selectionReading(); }
void WordGrid::announce(const QString& text) { d->reader.announce(text); }
