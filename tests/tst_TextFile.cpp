// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/AppError.h"
#include "platform/TextFile.h"
#include "support/TestEnv.h"

#include <QFile>
#include <QtTest>

// Checks how text files become lists of lines and how lines become bytes again. The first tests
// work in memory: decode picks the encoding of raw bytes, splitLines cuts the text, and encode
// goes the other way. The later ones write real files in a TestEnv and read them back with
// readLines, with and without a length limit. A slot whose name ends in _data fills the rows that
// QtTest feeds one by one to the slot of the same name, so column names and types must match the
// QFETCH lines there.
class tst_TextFile : public QObject {
    Q_OBJECT
private slots:
    void lineEnds_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << QStringList{"a", "b"};
        QTest::newRow("LF") << QByteArray("a\nb\n") << QStringList{"a", "b"};
        QTest::newRow("CR") << QByteArray("a\rb") << QStringList{"a", "b"};
        // A line end closes a line and does not open another: this row and the first one both give
        // two lines, with no empty third.
        QTest::newRow("no final end") << QByteArray("a\r\nb") << QStringList{"a", "b"};
        QTest::newRow("empty lines kept") << QByteArray("a\r\n\r\nb\r\n") << QStringList{"a", "", "b"};
        // Empty input gives an empty list, not a list holding one empty line.
        QTest::newRow("empty file") << QByteArray() << QStringList{};
    }
    void lineEnds()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, lines);
        QCOMPARE(TextFile::splitLines(TextFile::decode(bytes)), lines);
    }

    void encodings_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("utf8") << QByteArray("caf\xC3\xA9") << QStringLiteral("café");
        QTest::newRow("utf8 bom") << QByteArray("\xEF\xBB\xBF\xC3\xB1") << QStringLiteral("ñ");
        // 0xE9 followed by a blank is not valid UTF-8, so the bytes are read as Windows-1252,
        // where 0x80 is the euro sign.
        QTest::newRow("cp1252") << QByteArray("caf\xE9 \xF1 \x80") << QStringLiteral("café ñ €");
        // Only the first mark is taken off; one after it is part of the text.
        QTest::newRow("second bom") << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBFx") << QStringLiteral("\uFEFFx");
        // The mark settles on UTF-8, so the lone 0xC3 turns into U+FFFD instead of sending the
        // whole text back to Windows-1252. The literal is in two pieces because "\xBFab" would be
        // read as one long hex escape.
        QTest::newRow("bom, cut off at the end") << QByteArray("\xEF\xBB\xBF"
                                                               "ab\xC3")
                                                 << QStringLiteral("ab\uFFFD");
    }
    void encodings()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(TextFile::decode(bytes), text);
    }

    void writeChoosesEncoding()
    {
        // Text that fits Windows-1252 is written in it without a mark; other text becomes UTF-8
        // with a mark in front.
        QCOMPARE(TextFile::encode(QStringLiteral("café")), QByteArray("caf\xE9"));
        QCOMPARE(TextFile::encode(QStringLiteral("日本")),
                 QByteArray("\xEF\xBB\xBF") + QStringLiteral("日本").toUtf8());
    }

    // Whatever the writer picks, the reader gets the same text back.
    void encodeDecodeRoundTrip_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("ascii") << QStringLiteral("CAT,a pet\r\n");
        QTest::newRow("cp1252") << QStringLiteral("café ñ €\r\n");
        // In Windows-1252 these two letters are the bytes C3 A9, which decode would read as "é".
        // The row passes only if encode notices this and writes another form.
        QTest::newRow("cp1252 that reads as utf8") << QStringLiteral("Ã©\r\n");
        QTest::newRow("utf8 only") << QStringLiteral("日本\r\n");
        QTest::newRow("starts with a bom") << QStringLiteral("\uFEFFx\r\n");
    }
    void encodeDecodeRoundTrip()
    {
        QFETCH(QString, text);
        QCOMPARE(TextFile::decode(TextFile::encode(text)), text);
    }

    void writeThenRead()
    {
        TestEnv env;
        const QString path = env.file(QStringLiteral("list.txt"));
        TextFile::writeLines(path, {QStringLiteral("ANIMALS"), QStringLiteral("CAT,a pet")});
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The raw bytes show that the last line gets its CR LF too, which readLines alone could
        // not tell.
        QCOMPARE(f.readAll(), QByteArray("ANIMALS\r\nCAT,a pet\r\n"));
        QCOMPARE(TextFile::readLines(path), (QStringList{"ANIMALS", "CAT,a pet"}));
    }

    // A line over the limit is left out and counted; the lines around it, their
    // ends (also across the reader's chunks) and the encoding stay as readLines has them.
    void longLinesAreSkippedAndCounted_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("skipped");
        // 200 KiB is more than three times the limit, so such a line cannot fit in a single 64 KiB
        // block.
        const QByteArray big(200 * 1024, 'x');
        const QByteArray edge(64 * 1024, 'y'); // exactly at the limit: kept
        QTest::newRow("none") << QByteArray("a\r\nb\r\n") << 0;
        QTest::newRow("in the middle") << "a\r\n" + big + "\r\nb\r\n" << 1;
        QTest::newRow("first, after a mark") << "\xEF\xBB\xBF" + big + "\ncaf\xC3\xA9\n" << 1;
        QTest::newRow("last, without an end") << "a\r\n" + big << 1;
        QTest::newRow("two, LF and CR") << big + "\n" + big + "\rb" << 2;
        QTest::newRow("at the limit") << edge + "\r\n" + edge << 0;
        // 65535 letters put the CR on the last byte of the first 64 KiB and the LF on the first
        // byte of the next. Taken apart, the pair would add an empty line.
        QTest::newRow("CR LF across a chunk") << QByteArray(64 * 1024 - 1, 'z') + "\r\nq\r\n" << 0;
        QTest::newRow("Windows-1252") << "caf\xE9\r\n" + big + "\r\n" << 1;
    }
    void longLinesAreSkippedAndCounted()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, skipped);
        TestEnv env;
        const QString path = env.file(QStringLiteral("lines.txt"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        // Closing flushes the buffered bytes, so that readLines finds the whole file on disk.
        f.close();
        QStringList expected;
        // The expected lines come from reading without a limit and dropping the long ones, so both
        // ways of reading must agree on encoding and line ends.
        for (const QString& line : TextFile::readLines(path))
            if (line.toUtf8().size() <= 64 * 1024)
                expected << line;
        // Starting at -1 makes the rows that expect 0 fail if the call leaves the count unset.
        qsizetype left = -1;
        QCOMPARE(TextFile::readLines(path, 64 * 1024, &left), expected);
        QCOMPARE(int(left), skipped);
    }

    void missingOrFolderThrows()
    {
        TestEnv env;
        QVERIFY_THROWS_EXCEPTION(AppError, TextFile::readLines(env.file(QStringLiteral("nope.txt"))));
        // The folder does exist, so testing for existence alone would not make this throw.
        QVERIFY_THROWS_EXCEPTION(AppError, TextFile::readLines(env.folder()));
    }
};

QTEST_GUILESS_MAIN(tst_TextFile)
#include "tst_TextFile.moc"
