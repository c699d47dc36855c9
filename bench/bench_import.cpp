// SPDX-License-Identifier: GPL-3.0-or-later
// A 10,000-line word list file: importing it into a new category as the
// import window does (read, parse, one transaction of find-or-add calls), and
// exporting such a category (read its words, write the file).
#include "app/modGlobals.h"
#include "data/Schema.h"
#include "data/Statements.h"
#include "data/WordLibrary.h"
#include "data/WordListFile.h"
#include "platform/Connection.h"
#include "platform/TextFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Times the round trip of a 10,000-word list between a text file and the database. A fixture
// creates a temporary database and writes the list file once; its import method reads, parses and
// stores that file under whatever category name the caller gives. The import benchmark calls it
// with a new name each round, while the export benchmark calls it once and then repeatedly reads
// the words back and writes them out.
QString wordNumber(int i)
{
    QString w;
    // For i = 1 this starts at 7932 and gives "CTLAAA1"; the number at the end keeps the words
    // distinct. The largest i used, 9999, gives about 79 million, well within an int.
    for (int v = i * 7919 + 13, k = 0; k < 6; ++k, v /= 26)
        w += QChar(u'A' + char16_t(v % 26));
    return w + QString::number(i);
}

struct Fixture {
    // Declared before the connection so that the folder is removed after the connection is gone.
    QTemporaryDir dir;
    Connection cn;
    QString file;
    Fixture()
    {
        cn.Create(BuildConnectionString(dir.path(), QStringLiteral("bench1")));
        Schema::create(cn);
        // The first line describes the category, so the file has 10,001 lines.
        QStringList lines{QStringLiteral("Big list;ten thousand words")};
        for (int i = 0; i < 10000; ++i)
            lines << wordNumber(i) + QStringLiteral(";definition number ") + QString::number(i);
        file = QDir(dir.path()).filePath(QStringLiteral("big.txt"));
        TextFile::writeLines(file, lines);
    }
    qint32 import(const QString& name)
    {
        const WordListFile parsed = WordListFile::parse(TextFile::readLines(file), QStringLiteral(";"), true);
        Transaction tx(cn);
        // The name comes from the caller and only the description from the file, so one file can
        // fill many categories.
        const qint32 category = WordLibrary::FindOrAddCategory(cn, name, parsed.categoryDescription, false);
        for (const WordListEntry& w : parsed.words)
            WordLibrary::FindOrAddWord(cn, category, w.word, w.definition);
        tx.commit();
        return category;
    }
};

void BM_ImportFile(benchmark::State& state)
{
    Fixture f;
    int round = 0;
    // A repeated name would find the words of the round before instead of adding them. The
    // database therefore grows with each round.
    for (auto _ : state)
        benchmark::DoNotOptimize(f.import(QStringLiteral("Category %1").arg(++round)));
}
BENCHMARK(BM_ImportFile)->Name("BM_ImportFile/10000")->Unit(benchmark::kMillisecond);

void BM_ExportCategory(benchmark::State& state)
{
    Fixture f;
    // Filled once outside the loop, so only reading and writing are timed.
    const qint32 category = f.import(QStringLiteral("Exported"));
    const QString out = QDir(f.dir.path()).filePath(QStringLiteral("out.txt"));
    for (auto _ : state) {
        WordListFile file;
        file.categoryName = QStringLiteral("Exported");
        file.hasCategoryLine = true;
        Recordset rs;
        rs.Open(Statements::SelectEditorWords(category), f.cn, Recordset::Mode::ReadOnlyPass);
        for (; !rs.IsEOF(); rs.MoveNext())
            file.words.append({rs.Text(QStringLiteral("Word")), rs.Text(QStringLiteral("Definition"))});
        rs.Close();
        TextFile::writeLines(out, file.toLines());
    }
}
BENCHMARK(BM_ExportCategory)->Name("BM_ExportCategory/10000")->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
