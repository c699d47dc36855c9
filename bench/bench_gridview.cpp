// SPDX-License-Identifier: GPL-3.0-or-later
// Grid view speed: loading a 50 x 50 grid (letters stamped once on the back
// surface; the same grid again, and new letters each time), one selection-changing mouse move with the front surface's
// repaint of what changed, and the hit test; at 100 % and zoomed to 200 %.
#include "gridview/WordGrid.h"

#include <QApplication>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>

#include <benchmark/benchmark.h>
#include <random>

namespace {

// Measures the word grid control without a window on screen: loading a full grid, repainting after
// a mouse move, and finding the cell under a point. A fixture wires a grid to its own widgets,
// back image and line, at a chosen surface scale and zoom. Each benchmark builds its fixture and
// random letters before the timed loop, so the loop holds only the control's work and the
// painting. The registrations at the end vary scale, zoom, drag direction and circle mode over the
// same few functions.
struct Controls {
    QWidget cont;
    // The surface, scroll bars and button are children of cont, which deletes them.
    GridSurface* pic1 = new GridSurface(&cont);
    QImage pic2;
    QScrollBar* v = new QScrollBar(Qt::Vertical, &cont);
    QScrollBar* h = new QScrollBar(Qt::Horizontal, &cont);
    QPushButton* corner = new QPushButton(&cont);
    QLineF line;
    // Declared last so that it is destroyed first, while the widgets, image and line it was given
    // still exist.
    WordGrid grid;

    explicit Controls(qreal scale, qint32 zoom = 100)
    {
        grid.SetControls(&cont, pic1, &pic2, v, h, corner, &line);
        grid.setSurfaceScale(scale);
        grid.setZoom(zoom);
        grid.setWidth(9015);
        grid.setHeight(7965);
    }
};

// A fixed seed makes the letters repeat from run to run. For n = 50 the keys run from 0 to 2499.
CGridData letters(int n, unsigned seed = 12345)
{
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> letter(0, 25);
    CGridData data;
    for (int i = 0; i < n * n; ++i)
        data.Cells().Add(i, {}, QString(QChar(u'A' + letter(rng))));
    return data;
}

void BM_LoadGrid(benchmark::State& state, qreal scale, qint32 zoom = 100)
{
    const int n = int(state.range(0));
    Controls c(scale, zoom);
    const CGridData data = letters(n);
    for (auto _ : state) {
        c.grid.LoadGrid(data, false, n, n);
        benchmark::DoNotOptimize(c.grid.backSurface().constBits());
    }
}

/// New games of one size: every load brings other letters, so each cell is drawn again.
void BM_LoadGridNewLetters(benchmark::State& state, qreal scale)
{
    const int n = int(state.range(0));
    Controls c(scale);
    // The lowest bit of k swaps between the two grids, seed 1 first, then seed 2. Both are made
    // ahead, so drawing random letters isn't timed.
    const CGridData data[2] = {letters(n, 1), letters(n, 2)};
    int k = 0;
    for (auto _ : state) {
        c.grid.LoadGrid(data[k++ & 1], false, n, n);
        benchmark::DoNotOptimize(c.grid.backSurface().constBits());
    }
}

/// A long diagonal drag that grows and shrinks by one cell, each move
/// repainted into an image the way the surface's paint event does.
void BM_MouseMoveRedraw(benchmark::State& state, qreal scale, qint32 circleMode, bool diagonal = true,
                        qint32 zoom = 100)
{
    const int n = int(state.range(0));
    Controls c(scale, zoom);
    c.grid.setCircleMode(circleMode);
    c.grid.LoadGrid(letters(n), false, n, n);
    // Starts as a full picture; the loop then paints just the changed region over it.
    QImage screen = c.grid.renderFront();
    const QPoint a = c.grid.cellCentreAt(0, 0);
    // The button goes down once, before the loop, so all the moves belong to one drag from the
    // first cell.
    c.grid.MouseDown(1, 0, a.x(), a.y());
    int k = 0;
    for (auto _ : state) {
        // For n = 50 the end cell alternates between 49 and 48, so every move changes the
        // selection by one cell.
        const int far = n - 1 - (k & 1);
        const QPoint p = c.grid.cellCentreAt(diagonal ? far : 0, far);
        ++k;
        c.grid.MouseMove(1, 0, p.x(), p.y());
        const QRegion changed = c.grid.lastChangedRegion();
        QPainter painter(&screen);
        // Without the clip, painting could reach pixels outside the changed region.
        painter.setClipRegion(changed);
        c.grid.paintFront(painter, changed);
        painter.end();
        benchmark::DoNotOptimize(screen.constBits());
    }
    // The last move ends on cell n - 1 or n - 2, depending on the iteration count, so 50 or 49
    // selected cells are both right for n = 50.
    if (c.grid.SelectedCells()->Count() < n - 1)
        state.SkipWithError("the drag did not select the diagonal");
}

void BM_HitTest(benchmark::State& state)
{
    const int n = int(state.range(0));
    Controls c(1);
    c.grid.LoadGrid(letters(n), false, n, n);
    std::mt19937 rng(7);
    // Cells are 22 pixels at this zoom, so for n = 50 the points range from -5 to 1105 and some
    // fall just outside the grid.
    std::uniform_real_distribution<double> coord(-5, 22.0 * n + 5);
    std::vector<QPointF> points(4096);
    for (auto& p : points)
        p = QPointF(coord(rng), coord(rng));
    size_t i = 0;
    for (auto _ : state) {
        // The mask wraps the index and works because the number of points, 4096, is a power of
        // two.
        const QPointF& p = points[i++ & 4095];
        benchmark::DoNotOptimize(c.grid.CellAt(p.x(), p.y()));
    }
}

} // namespace

BENCHMARK_CAPTURE(BM_LoadGrid, , 1.0)->Name("BM_LoadGrid")->Arg(50)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadGrid, , 2.0)->Name("BM_LoadGrid_Scale2")->Arg(50)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadGridNewLetters, , 1.0)
    ->Name("BM_LoadGridNewLetters")
    ->Arg(50)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadGridNewLetters, , 2.0)
    ->Name("BM_LoadGridNewLetters_Scale2")
    ->Arg(50)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MouseMoveRedraw, , 1.0, 0)
    ->Name("BM_MouseMoveRedraw")
    ->Arg(50)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_MouseMoveRedraw, , 2.0, 0)
    ->Name("BM_MouseMoveRedraw_Scale2")
    ->Arg(50)
    ->Unit(benchmark::kMicrosecond);
// With false the first cell coordinate stays 0, so the drag runs straight along one edge.
BENCHMARK_CAPTURE(BM_MouseMoveRedraw, , 1.0, 0, false)
    ->Name("BM_MouseMoveRedraw_Row")
    ->Arg(50)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_MouseMoveRedraw, , 2.0, 0, false)
    ->Name("BM_MouseMoveRedraw_Row_Scale2")
    ->Arg(50)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_MouseMoveRedraw, , 1.0, 1)
    ->Name("BM_MouseMoveRedraw_Highlight")
    ->Arg(50)
    ->Unit(benchmark::kMicrosecond);
// Zoomed to 200 %: cells of 44 pixels, the letters drawn at twice the size.
BENCHMARK_CAPTURE(BM_LoadGrid, , 1.0, 200)
    ->Name("BM_LoadGrid_Zoom200")
    ->Arg(50)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MouseMoveRedraw, , 1.0, 0, true, 200)
    ->Name("BM_MouseMoveRedraw_Zoom200")
    ->Arg(50)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HitTest)->Arg(50);

int main(int argc, char** argv)
{
    // Must be set before QApplication is made, which picks its platform then. A value already in
    // the environment wins, so the benchmarks can also run on a real screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
