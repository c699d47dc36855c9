// SPDX-License-Identifier: GPL-3.0-or-later
// Data layer costs: reading a category's words as the main window does (a
// fresh Open/Close per read on a keyed file) and an import's find-or-add.
#include "app/modGlobals.h"
#include "data/Schema.h"
#include "data/WordLibrary.h"
#include "platform/Connection.h"
#include "puzzle/WordTable.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {
// Measures two database costs: reading a category's whole word table through a connection opened
// just for that read, and adding many words inside one transaction. Both benchmarks get their
// database from a helper that creates the schema in a temporary folder and returns only the
// connection string, so each of them opens its own connection. The words come from a numbered
// generator, which keeps every find-or-add call on the adding side. Idle handles are released
// before the temporary folder is destroyed.
const QString kPassword = QStringLiteral("bench1");

QString makeDatabase(const QTemporaryDir& dir)
{
    const QString cs = BuildConnectionString(dir.path(), kPassword);
    Connection cn;
    cn.Create(cs);
    Schema::create(cn);
    return cs;
}

QString wordNumber(qint64 i)
{
    // Distinct letter-only words in a scrambled order.
    QString w;
    // For i = 1 this gives 7936, whose base-26 digits, lowest first, are 6, 19 and 11, so the word
    // is "GTLAAA1". The number appended after the six letters keeps the words distinct whatever
    // the letters are.
    qint64 v = (i * 7919 + 17) % 1000003;
    for (int k = 0; k < 6; ++k, v /= 26)
        w += QChar(u'A' + char16_t(v % 26));
    return w + QString::number(i);
}

/// The main window's word read: open, read-only pass ordered by word, close.
WordTable LoadWordList(const QString& cs, qint32 categoryID)
{
    Connection cn;
    cn.Open(cs);
    WordTable table = WordLibrary::GameWords(cn, categoryID);
    cn.Close();
    return table;
}
}

static void BM_LoadWordList(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString cs = makeDatabase(dir);
    qint32 category = 0;
    {
        Connection cn;
        cn.Open(cs);
        // A single transaction covers the category and its words, so the fill costs one commit.
        Transaction t(cn);
        category = WordLibrary::FindOrAddCategory(cn, QStringLiteral("Bench"), QString(), false);
        for (qint64 i = 0; i < state.range(0); ++i)
            WordLibrary::FindOrAddWord(cn, category, wordNumber(i),
                                       QStringLiteral("a definition of the word"));
        t.commit();
    }
    LoadWordList(cs, category); // the first open derives the key
    for (auto _ : state) {
        WordTable t = LoadWordList(cs, category);
        benchmark::DoNotOptimize(t);
        // The table holds one row more than the words added: 600 words must give 601.
        if (t.size() != state.range(0) + 1)
            state.SkipWithError("wrong number of words");
    }
    Connection::releaseIdleHandles();
}
BENCHMARK(BM_LoadWordList)->Arg(600)->Unit(benchmark::kMillisecond);

static void BM_AddWords(benchmark::State& state)
{
    for (auto _ : state) {
        // Creating and opening the database and adding the category stay outside the timing.
        state.PauseTiming();
        QTemporaryDir dir;
        const QString cs = makeDatabase(dir);
        Connection cn;
        cn.Open(cs);
        const qint32 category =
            WordLibrary::FindOrAddCategory(cn, QStringLiteral("Import"), QString(), false);
        state.ResumeTiming();

        Transaction t(cn);
        for (qint64 i = 0; i < state.range(0); ++i)
            WordLibrary::FindOrAddWord(cn, category, wordNumber(i), QStringLiteral("imported definition"));
        t.commit();

        state.PauseTiming();
        cn.Close();
        Connection::releaseIdleHandles();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AddWords)->Arg(10000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
