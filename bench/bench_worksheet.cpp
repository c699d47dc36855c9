// SPDX-License-Identifier: GPL-3.0-or-later
// Worksheets: BM_ClassSetPdf/30, thirty 15 x 15 puzzles with their keys as one PDF;
// BM_WorksheetPng/50, one 50 x 50 worksheet page as a PNG at 300 dpi.
#include "print/WorksheetMaker.h"
#include "print/WorksheetPainter.h"

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QGuiApplication>
#include <QPdfWriter>

namespace {

// Times the making of worksheets from start to finish: each pass builds its puzzles, lays them out
// on A4 pages and encodes the result into memory, so no disk speed enters the figures. Both
// benchmarks draw on the same fixed names and numbered clues, so their input is the same from pass
// to pass. main sets up Qt first, then hands over to the benchmark library.
WorksheetRequest request(int size, int words)
{
    static const QStringList names = QStringLiteral("BADGER BEAVER BISON CAMEL CHEETAH DONKEY ELEPHANT "
                                                    "FERRET GIRAFFE GORILLA HAMSTER HIPPO JAGUAR KOALA "
                                                    "LEOPARD LION LLAMA MOLE MONKEY MOOSE OTTER PANDA RABBIT "
                                                    "RACCOON SQUIRREL TIGER WALRUS ZEBRA WOMBAT YAK")
                                         .split(u' ');
    WorksheetRequest r;
    r.title = QStringLiteral("Animals");
    for (int i = 0; i < words; ++i) {
        // Wraps round after the thirty names, so word 31 would be BADGER again; the 20 and 30
        // words asked for here stay distinct.
        r.words.append(names.at(i % names.size()));
        r.definitions.append(QStringLiteral("Clue %1").arg(i + 1));
    }
    r.width = r.height = size;
    return r;
}

void BM_ClassSetPdf(benchmark::State& state)
{
    const int count = int(state.range(0));
    WorksheetOptions options;
    options.answerKey = true;
    for (auto _ : state) {
        const QList<WorksheetPuzzle> set = MakeClassSet(request(15, 20), 1, count);
        const WorksheetLayout layout = LayoutWorksheets(set, options, PageFrame::a4(), FontTextMeasure());
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        // Empty margins let the painter's area cover the whole sheet.
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        writer.setResolution(600);
        PaintWorksheetPages(writer, layout.pages);
        benchmark::DoNotOptimize(bytes.data());
        // Set afresh in each pass rather than added up, so it reports one set's page count.
        state.counters["pages"] = double(layout.pages.size());
    }
}

void BM_WorksheetPng(benchmark::State& state)
{
    const int size = int(state.range(0));
    for (auto _ : state) {
        const WorksheetPuzzle p = MakeWorksheetPuzzle(request(size, 30), 1);
        const WorksheetLayout layout = LayoutWorksheets({p}, {}, PageFrame::a4(), FontTextMeasure());
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        RenderWorksheetPage(layout.pages.first(), 300).save(&buffer, "PNG");
        benchmark::DoNotOptimize(bytes.data());
    }
}

} // namespace

BENCHMARK(BM_ClassSetPdf)->Arg(30)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WorksheetPng)->Arg(50)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // Must come before the QGuiApplication, which picks its platform plugin while it is
    // constructed; offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Takes the library's own flags out of argv, so whatever remains afterwards is reported as
    // unrecognised.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
