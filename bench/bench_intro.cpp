// SPDX-License-Identifier: GPL-3.0-or-later
// The intro as the splash plays it: its AVI read, and one frame decoded by
// Qt's JPEG reader (done one frame ahead on a worker). Target: a frame in
// well under its own time on screen (83 ms at 12 frames a second), <= 8 ms.
#include "extras/IntroVideo.h"

#include <QFile>
#include <QGuiApplication>

#include <benchmark/benchmark.h>

namespace {

QByteArray shippedIntro()
{
    QFile f(QStringLiteral(KELMORA_PROGRAM_DIR "/Intro.avi"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void BM_IntroRead(benchmark::State& state)
{
    const QByteArray bytes = shippedIntro();
    for (auto _ : state) {
        std::optional<IntroVideo::Movie> movie = IntroVideo::readAvi(bytes);
        if (!movie)
            state.SkipWithError("the shipped intro does not read");
        benchmark::DoNotOptimize(movie);
    }
}
BENCHMARK(BM_IntroRead)->Unit(benchmark::kMicrosecond);

void BM_IntroFrame(benchmark::State& state)
{
    const QByteArray bytes = shippedIntro();
    const std::optional<IntroVideo::Movie> movie = IntroVideo::readAvi(bytes);
    if (!movie) {
        state.SkipWithError("the shipped intro does not read");
        return;
    }
    qsizetype n = 0;
    for (auto _ : state) {
        QImage frame =
            IntroVideo::decodeFrame(bytes, movie->frames.at(n++ % movie->frames.size()), movie->size);
        if (frame.isNull())
            state.SkipWithError("a frame does not decode");
        benchmark::DoNotOptimize(frame);
    }
}
BENCHMARK(BM_IntroFrame)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
