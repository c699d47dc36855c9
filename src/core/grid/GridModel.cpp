// SPDX-License-Identifier: GPL-3.0-or-later
#include "grid/GridModel.h"

#include "grid/SortedList.h"
#include "platform/AppError.h"
#include "platform/Rounding.h"
#include "puzzle/WordFinder.h"

#include <algorithm>
#include <cmath>

namespace {
// Holds the state of the letter grid: its cells, the selection being dragged, the locked cells and
// the marks around words. Load() builds the cells; Anchor() and Extend() then shape a selection
// and a provisional mark, which LockSelection() turns into a found word if the letters fit.
// FindWord() adds a hint's mark without tagging its cells, and wordsAt() relies on that
// difference. Coordinates follow the current cell side, while snapshots going in and out use the
// default one.
constexpr double kPi = 3.14159265;

/// A coordinate of a mark at one cell side taken to another: a cell's centre
/// goes to that cell's centre, any other point keeps its offset from the
/// centre, scaled.
double rescale(double v, qint32 from, qint32 to)
{
    // The halves are whole-number divisions, as in centreOf(), so centres map exactly. From side
    // 22 to 30, 33 is the centre of column 1 and becomes 45; 40 lies 7 past it and becomes about
    // 54.5.
    const double column = std::floor(v / from);
    const double offset = v - (column * from + from / 2);
    return column * to + to / 2 + offset * to / from;
}

void rescale(CCircle& m, qint32 from, qint32 to, float radius)
{
    m.Circle1X = float(rescale(m.Circle1X, from, to));
    m.Circle1Y = float(rescale(m.Circle1Y, from, to));
    m.Circle2X = float(rescale(m.Circle2X, from, to));
    m.Circle2Y = float(rescale(m.Circle2Y, from, to));
    m.Circle1Radius = m.Circle2Radius = radius;
    m.CalculateLinePositions();
}
} // namespace

GridModel::GridModel() = default;
GridModel::~GridModel() = default;

void GridModel::Load(const CGridData& data, bool bSavedGrid, qint32 X, qint32 Y)
{
    if (X < 0 || Y < 0)
        throw AppError(AppError::InvalidArgument, QStringLiteral("Invalid grid size %1 x %2").arg(X).arg(Y),
                       QStringLiteral("WordGrid.LoadGrid"));
    // Multiplied in 64 bits, so a huge width and height cannot overflow and slip past the check
    // below.
    const qint64 count = qint64(X) * Y;
    if (data.Cells().Count() < count)
        throw AppError(
            9,
            QStringLiteral("Subscript out of range: the grid needs %1 cells but the snapshot holds %2")
                .arg(count)
                .arg(data.Cells().Count()),
            QStringLiteral("WordGrid.LoadGrid"));

    // Everything is built before anything changes, so a bad snapshot leaves the grid alone.
    const qint32 s = m_cellSize;
    auto cells = std::make_unique<Cells>();
    auto locked = std::make_unique<Cells>();
    cells->reserve(count);
    for (qint32 r = 0; r < Y; ++r) {
        for (qint32 c = 0; c < X; ++c) {
            const qint32 n = r * X + c + 1;
            const CCellInfo& rec = data.Cells().Item(n);
            // A saved cell keeps its own number; a fresh grid is numbered row by row from 1.
            // Cells::Add throws on a repeated number, which ends the load before any member has
            // changed.
            const qint32 index = bSavedGrid ? rec.Index : n;
            const QString tag = bSavedGrid ? rec.Tag : QString();
            cells->Add(index, tag, s, s, s * r, s * c, rec.Caption);
            if (bSavedGrid && !tag.isEmpty())
                locked->Add(index, tag, s, s, s * r, s * c, rec.Caption);
        }
    }
    auto marks = std::make_unique<CCircles>();
    if (bSavedGrid) {
        for (const CCircleInfo& m : data.Circles()) {
            auto circle = std::make_shared<CCircle>();
            circle->Circle1X = float(m.BeginX);
            circle->Circle1Y = float(m.BeginY);
            circle->Circle2X = float(m.EndX);
            circle->Circle2Y = float(m.EndY);
            circle->Circle1Radius = circle->Circle2Radius = CCircles::DefaultRadius();
            // Snapshot marks are in pixels of the default cell side, so at another zoom they are
            // converted first. GetGridValues() does the reverse.
            if (s == DefaultCellSize)
                circle->CalculateLinePositions();
            else
                rescale(*circle, DefaultCellSize, s, markRadius());
            marks->AddObject(circle);
        }
    }

    m_columns = X;
    m_rows = Y;
    m_cells = std::move(cells);
    m_selected = std::make_unique<Cells>();
    m_locked = std::move(locked);
    m_found = std::move(marks);
    // A stale anchor could lie outside a smaller grid: start without one.
    m_anchor.reset();
    m_newCircle.reset();
    m_line = QLineF();
}

void GridModel::setCellSize(qint32 side)
{
    // Refusing zero and negative sides matters beyond this call, since hit() and the rescaling
    // divide by the side.
    if (side <= 0 || side == m_cellSize)
        return;
    const qint32 from = m_cellSize;
    m_cellSize = side;
    // Selected and locked cells are the grid's own, so one pass moves them all.
    if (m_cells) {
        for (const CellPtr& c : *m_cells) {
            // Dividing first loses nothing, as Left is a whole multiple of the old side: 44 / 22 *
            // 30 = 60.
            c->Left = c->Left / from * side;
            c->Top = c->Top / from * side;
            c->Width = c->Height = side;
        }
    }
    // Must follow the change of m_cellSize, which markRadius() reads.
    const float radius = markRadius();
    if (m_found)
        for (const CirclePtr& m : *m_found)
            rescale(*m, from, side, radius);
    if (m_newCircle)
        rescale(*m_newCircle, from, side, radius);
    if (!m_line.isNull())
        m_line = QLineF(rescale(m_line.x1(), from, side), rescale(m_line.y1(), from, side),
                        rescale(m_line.x2(), from, side), rescale(m_line.y2(), from, side));
}

float GridModel::markRadius() const
{
    return float(CCircles::DefaultRadius() * double(m_cellSize) / DefaultCellSize);
}

// Halves are cut off, not rounded as in cell::CenterX(), so neighbouring centres are exactly one
// side apart. At side 25 they are 12, 37, 62; rounding half to even would give 12, 38, 62 and
// break the diagonal test in Extend().
QPoint GridModel::centreOf(const cell& c) const { return {c.Left + c.Width / 2, c.Top + c.Height / 2}; }

CellPtr GridModel::hit(qint32 X, qint32 Y) const
{
    // The cells lie row by row in squares, so the cell is found by
    // arithmetic; the strict bounds give the same cell as a scan of every
    // cell would.
    if (!m_cells || m_columns <= 0 || X <= 0 || Y <= 0)
        return nullptr;
    // At side 22 with 10 columns, (50, 30) is column 2, row 1, so position 13. X = 44 also gives
    // column 2 but fails the strict bounds below, because it lies on the border.
    const qint32 col = X / m_cellSize, row = Y / m_cellSize;
    if (col >= m_columns || row >= m_rows)
        return nullptr;
    CellPtr c = m_cells->ItemPtr(row * m_columns + col + 1);
    if (!c || !(c->Left < X && X < c->Right() && c->Top < Y && Y < c->Bottom()))
        return nullptr;
    return c;
}

CellPtr GridModel::cellAt(double X, double Y) const { return hit(roundHalfEven(X), roundHalfEven(Y)); }

const cell* GridModel::cellAtRowColumn(qint32 row, qint32 column) const
{
    if (!m_cells || row < 0 || column < 0 || row >= m_rows || column >= m_columns)
        return nullptr;
    return m_cells->Item(row * m_columns + column + 1);
}

bool GridModel::Anchor(double X, double Y)
{
    const CellPtr c = cellAt(X, Y);
    // A miss returns before anything is touched, so an earlier selection survives it.
    if (!c)
        return false;
    auto circle = std::make_shared<CCircle>();
    const QPoint centre = centreOf(*c);
    circle->Circle1X = float(centre.x());
    circle->Circle1Y = float(centre.y());
    // Half the cell less two pixels at the normal size, and in proportion at the others.
    circle->Circle1Radius = circle->Circle2Radius =
        m_cellSize == DefaultCellSize ? float(c->Width / 2.0 - 2) : markRadius();
    // The mark has only its first centre so far; Extend() supplies the second, and the selection
    // stays empty until then.
    m_newCircle = circle;
    m_selected = std::make_unique<Cells>();
    m_anchor = c;
    return true;
}

bool GridModel::Extend(double X, double Y)
{
    if (!m_anchor || !m_newCircle)
        return false;
    const CellPtr c = cellAt(X, Y);
    if (!c)
        return false;
    // Centres a whole number of sides apart, so a diagonal is one at every side.
    const QPoint to = centreOf(*c), from = centreOf(*m_anchor);
    const qint32 dx = to.x() - from.x();
    const qint32 dy = to.y() - from.y();
    // Only horizontal, vertical and true diagonal lines pass. On a refusal the mark and the
    // selection keep their last valid shape while the pointer wanders.
    if (!(dx == 0 || dy == 0 || std::abs(dx) == std::abs(dy)))
        return false;

    CCircle& circle = *m_newCircle;
    circle.Circle2X = float(to.x());
    circle.Circle2Y = float(to.y());
    // Has to be set before GetSelectedCells(), which takes both ends from it.
    m_line = QLineF(from, to);
    GetSelectedCells();
    circle.CalculateLinePositions();
    return true;
}

void GridModel::GetSelectedCells()
{
    const CellPtr start = cellAt(m_line.x1(), m_line.y1());
    const CellPtr finish = cellAt(m_line.x2(), m_line.y2());
    m_selected = std::make_unique<Cells>();
    if (!start || !finish)
        return;
    // The step between cell numbers follows from the line's angle in whole degrees.
    const double dx = m_line.x2() - m_line.x1();
    const double dy = m_line.y2() - m_line.y1();
    // Truncation makes this sensitive to kPi: being slightly below pi, it turns a diagonal into
    // just over 45, which truncates to 45. A value slightly above pi would give 44 and the
    // diagonal would select nothing.
    const qint32 a = dx == 0 ? 0 : qint32(std::trunc(std::atan(dy / dx) * 180.0 / kPi));
    const qint32 C = m_columns;
    qint32 s = 0;
    if (a == 0) {
        if (dy == 0)
            s = dx > 0 ? 1 : dx < 0 ? -1 : 0;
        else
            s = dy < 0 ? -C : C;
    } else if (a == 45 || a == -45) {
        // One row is C numbers, one column is 1. With C = 10, down-right steps by 11 (1, 12, 23)
        // and up-right by -9 (21, 12, 3).
        if (dy > 0)
            s = dx > 0 ? C + 1 : C - 1;
        else
            s = dx > 0 ? 1 - C : -1 - C;
    }
    // No step means that both ends are in the same cell, which is then the whole selection.
    if (s == 0) {
        if (start->Index == finish->Index)
            m_selected->AddObject(start);
        return;
    }
    // Walks from the anchor to the pointer, counting down when the step is negative, so the cells
    // are stored in drag order. It looks cells up by Index and so needs them numbered row by row.
    for (qint32 i = start->Index; s > 0 ? i <= finish->Index : i >= finish->Index; i += s) {
        if (const CellPtr c = m_cells->ItemPtr(QString::number(i)))
            m_selected->AddObject(c);
    }
}

void GridModel::ClearSelection()
{
    m_anchor.reset();
    m_newCircle.reset();
    m_selected = std::make_unique<Cells>();
    m_line = QLineF();
}

bool GridModel::SpellsWord(const Cells& selection, const QString& strWord)
{
    QString copy = strWord;
    SortedList list;
    for (const CellPtr& c : selection)
        list.Add(c->Index, c->Caption);
    const auto letters = list.GetListArray();
    const qint32 n = selection.Count();
    // An empty selection never matches, and the lengths must agree before letters are compared.
    if (n == 0 || n != copy.size())
        return false;
    for (qint32 i = 0; i < n; ++i) {
        const QString& letter = letters[size_t(i)][2];
        const qsizetype at = letter.isEmpty() ? -1 : copy.indexOf(letter, 0, Qt::CaseSensitive);
        if (at < 0)
            return false;
        // Each letter used is struck out so that it cannot serve twice: for ANNA the copy goes
        // *NNA, **NA, ***A, ****. Order plays no part, so a word may be dragged from either end.
        copy.replace(at, letter.size(), QStringLiteral("*"));
    }
    return true;
}

bool GridModel::LockSelection(const QString& strWord)
{
    // Without a mark of its own a selection cannot be locked: each found word keeps one mark.
    if (!m_selected || !m_newCircle || !m_locked || !m_found)
        return false;
    // Checked before any cell is tagged, so a wrong selection changes nothing.
    if (!SpellsWord(*m_selected, strWord))
        return false;
    for (const CellPtr& c : *m_selected) {
        const QString key = QString::number(c->Index);
        // A cell a hint locked becomes the player's too: tagged, so it is saved as found.
        c->Tag = QStringLiteral("1");
        // Crossing words share cells, so a cell may already be locked.
        if (!m_locked->Contains(key))
            m_locked->AddObject(c, key);
    }
    // The provisional mark becomes the permanent one, under its word as key. Giving it up means
    // that a second call fails until Anchor() starts a new one.
    m_found->AddObject(m_newCircle, strWord);
    m_newCircle.reset();
    return true;
}

bool GridModel::FindWord(const QString& strWord)
{
    if (!m_cells || m_columns <= 0 || strWord.isEmpty())
        return false;
    const Cells& grid = *m_cells;
    const QList<qint32> run = FindWordCells(strWord, m_columns, grid.Count(), [&grid](qint32 p) {
        const cell* c = grid.Item(p);
        return c ? c->Caption : QString();
    });
    if (run.isEmpty())
        return false;
    // Locked but left untagged, which marks the word as shown, not found. Without a key the cell
    // goes in under its Index, the same key LockSelection() uses, and cells already locked are
    // skipped.
    for (qint32 position : run)
        m_locked->AddObject(grid.ItemPtr(position));
    const CellPtr firstCell = grid.ItemPtr(run.front());
    const CellPtr lastCell = grid.ItemPtr(run.back());
    auto mark = std::make_shared<CCircle>();
    const QPoint first = centreOf(*firstCell), last = centreOf(*lastCell);
    mark->Circle1X = float(first.x());
    mark->Circle1Y = float(first.y());
    mark->Circle2X = float(last.x());
    mark->Circle2Y = float(last.y());
    mark->Circle1Radius = mark->Circle2Radius = markRadius();
    mark->CalculateLinePositions();
    m_found->AddObject(mark, strWord);
    return true;
}

bool GridModel::FindAll(const QStringList& vntWords)
{
    // A word that is missing does not stop the search; it only turns the result false.
    bool all = true;
    for (qsizetype i = 0; i + 1 < vntWords.size(); ++i)
        if (!FindWord(vntWords.at(i)))
            all = false;
    return all;
}

Cells GridModel::cellsUnder(const CCircle& mark) const
{
    Cells run;
    if (!m_cells || m_cellSize <= 0)
        return run;
    const double dx = double(mark.Circle2X) - mark.Circle1X, dy = double(mark.Circle2Y) - mark.Circle1Y;
    // The longer axis gives the number of steps, as a diagonal's true length would overcount. From
    // (11, 11) to (77, 77) at side 22 it is 66 / 22 = 3 steps, so four cells.
    const int steps = int(std::lround(std::max(std::abs(dx), std::abs(dy)) / m_cellSize));
    for (int i = 0; i <= steps; ++i) {
        // A mark within one cell has no steps; this avoids dividing by zero and still yields that
        // cell.
        const double t = steps == 0 ? 0.0 : double(i) / steps;
        if (const CellPtr c = cellAt(std::round(mark.Circle1X + dx * t), std::round(mark.Circle1Y + dy * t)))
            run.AddObject(c, QString::number(c->Index));
    }
    return run;
}

QList<GridModel::MarkedWord> GridModel::wordsAt(const cell& c) const
{
    QList<MarkedWord> out;
    if (!m_found)
        return out;
    for (qint32 i = 1; i <= m_found->Count(); ++i) {
        const Cells run = cellsUnder(*m_found->Item(i));
        if (!run.Contains(QString::number(c.Index)))
            continue;
        // Starts as found, and a single untagged cell in the run below takes that back.
        MarkedWord marked{m_found->Key(i), true};
        QString letters;
        for (const CellPtr& under : run) {
            letters += under->Caption;
            // A hint locks without tagging; the player's own tick tags every cell.
            marked.found = marked.found && under->Tag == QLatin1String("1");
        }
        // Marks restored by Load() have no key, so the letters under them stand in for the word.
        if (marked.word.isEmpty())
            marked.word = letters;
        // A hint's mark under the player's own is one word, found.
        const auto same = std::find_if(out.begin(), out.end(), [&marked](const MarkedWord& w) {
            return w.word.compare(marked.word, Qt::CaseInsensitive) == 0;
        });
        if (same != out.end())
            same->found = same->found || marked.found;
        else
            out.append(marked);
    }
    return out;
}

// Only the mark goes; the cells under it keep their tags and stay locked.
bool GridModel::DropMark(const CCircle* mark) { return m_found && m_found->Remove(mark); }

GridDataPtr GridModel::GetGridValues() const
{
    auto data = std::make_shared<CGridData>();
    if (m_cells) {
        data->Cells().reserve(m_cells->Count());
        for (const CellPtr& c : *m_cells)
            data->Cells().Add(c->Index, c->Tag, c->Caption);
    }
    if (m_found) {
        // Saved games keep the normal size's pixels, whatever the zoom.
        const qint32 from = m_cellSize, to = DefaultCellSize;
        auto at = [from, to](float v) {
            // Takes a centre back to the default side: 45 at side 30 becomes 33 at side 22.
            return roundHalfEven(from == to ? double(v) : rescale(v, from, to));
        };
        for (const CirclePtr& m : *m_found)
            data->Circles().Add(at(m->Circle2Y), at(m->Circle2X), at(m->Circle1Y), at(m->Circle1X));
    }
    return data;
}

QString GridModel::selectedLetters() const
{
    QString word;
    // LockSelection() leaves the selected cells in place but gives up the mark, so testing the
    // mark makes this empty once the word is locked.
    if (m_selected && m_newCircle)
        for (const CellPtr& c : *m_selected)
            word += c->Caption;
    return word;
}
