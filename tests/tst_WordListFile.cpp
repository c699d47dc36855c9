// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/WordListFile.h"
#include "platform/AppError.h"
#include "support/TestEnv.h"

#include <QFile>
#include <QtTest>

// Tests how a word list becomes entries, from the single line up to the file on disk. The
// data-driven tests cover splitting a line and finding control characters. The later ones parse
// lists of lines, with and without a category line, and the last one reads a real file and turns
// it back into lines. No state is shared between the tests; the one that needs a folder makes its
// own TestEnv.
class tst_WordListFile : public QObject {
    Q_OBJECT
private slots:
    void splitsWordLines_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("definition");
        QTest::newRow("word and definition") << "WREN;small bird"
                                             << ";"
                                             << "WREN"
                                             << "small bird";
        QTest::newRow("no separator") << "EMU"
                                      << ";"
                                      << "EMU"
                                      << "";
        // Gives the same two texts as "EMU" without a separator. What tells them apart is the
        // separated flag that parse() sets, see marksLinesTheSeparatorDoesNotSplit().
        QTest::newRow("trailing separator") << "EMU;"
                                            << ";"
                                            << "EMU"
                                            << "";
        // The definition ends at the second separator and the rest, "brown", is dropped.
        QTest::newRow("second separator cuts") << "WREN;small;brown"
                                               << ";"
                                               << "WREN"
                                               << "small";
        // Splitting doesn't trim: the blank before the separator stays with the word, the one
        // after it with the definition.
        QTest::newRow("blanks kept") << "WREN ; small"
                                     << ";"
                                     << "WREN "
                                     << " small";
        QTest::newRow("lower case kept") << "wren;x"
                                         << ";"
                                         << "wren"
                                         << "x";
        QTest::newRow("other separator") << "A,B;C,D"
                                         << ","
                                         << "A"
                                         << "B;C";
        QTest::newRow("blank line") << ""
                                    << ";"
                                    << ""
                                    << "";
        QTest::newRow("leading separator") << ";def"
                                           << ";"
                                           << ""
                                           << "def";
        // A longer separator splits as a whole: none of it starts the definition.
        QTest::newRow("two-character separator") << "WREN::small::brown"
                                                 << "::"
                                                 << "WREN"
                                                 << "small";
        // A single colon is not a separator here. Only the "::" in the middle splits, so both
        // sides keep their own colon.
        QTest::newRow("half a two-character separator") << "A:B::C:D"
                                                        << "::"
                                                        << "A:B"
                                                        << "C:D";
        QTest::newRow("two-character separator at the end") << "EMU::"
                                                            << "::"
                                                            << "EMU"
                                                            << "";
    }
    // splitLine() returns its result through the last two arguments, the word first and then the
    // definition.
    void splitsWordLines()
    {
        QFETCH(QString, line);
        QFETCH(QString, separator);
        QFETCH(QString, word);
        QFETCH(QString, definition);
        QString a, b;
        WordListFile::splitLine(line, separator, a, b);
        QCOMPARE(a, word);
        QCOMPARE(b, definition);
    }

    // Text that would be stored as an entry no one can see.
    void findsControlCharacters_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("control");
        QTest::newRow("plain") << "WREN" << false;
        QTest::newRow("blanks and accents") << "CAF\u00c9 AU LAIT" << false;
        // Windows-1252 stores the ellipsis as byte 0x85, which decodes to U+2026, a printable
        // character. U+0085 in the last row is a control character, so the check depends on the
        // text having been decoded properly.
        QTest::newRow("ellipsis from Windows-1252") << "WAIT\u2026" << false;
        // Can't be seen either, but Unicode classes it as a format character, not a control
        // character, so it passes.
        QTest::newRow("zero-width space") << "A\u200bB" << false;
        QTest::newRow("empty") << "" << false;
        // Put together from a QChar because a plain string literal would end at the NUL, leaving
        // an empty text.
        QTest::newRow("NUL") << QString(QChar(0)) + QStringLiteral("OWL") << true;
        QTest::newRow("tab") << "A\tB" << true;
        QTest::newRow("escape") << "\x1b[31mRED" << true;
        QTest::newRow("DEL") << "DEL\x7f" << true;
        QTest::newRow("C1 next line") << "A\u0085B" << true;
    }
    void findsControlCharacters()
    {
        QFETCH(QString, text);
        QFETCH(bool, control);
        QCOMPARE(WordListFile::holdsControlCharacter(text), control);
    }

    // The same lines are read both ways. With a category line, "Birds;Common;Garden" gives the
    // name and description, "Garden" is dropped, and two words remain. Without one, that line is a
    // word like the others, which makes three.
    void categoryLineIsOptional()
    {
        const QStringList lines{"Birds;Common;Garden", "EMU;", "WREN;small bird"};
        const auto with = WordListFile::parse(lines, QStringLiteral(";"), true);
        QVERIFY(with.hasCategoryLine);
        QCOMPARE(with.categoryName, QStringLiteral("Birds"));
        QCOMPARE(with.categoryDescription, QStringLiteral("Common"));
        QCOMPARE(with.words.size(), 2);
        QCOMPARE(with.words.at(1).definition, QStringLiteral("small bird"));

        const auto without = WordListFile::parse(lines, QStringLiteral(";"), false);
        QVERIFY(!without.hasCategoryLine);
        QCOMPARE(without.words.size(), 3);
        QCOMPARE(without.words.first().word, QStringLiteral("Birds"));
    }

    // The first of the six lines is the category, so five entries remain. "WREN;small" and "KIWI;"
    // contain the separator. "EMU", the blank line and "CAT,a pet" do not, yet they stay in the
    // list as entries marked false.
    void marksLinesTheSeparatorDoesNotSplit()
    {
        const auto file = WordListFile::parse({"Birds;x", "WREN;small", "EMU", "", "KIWI;", "CAT,a pet"},
                                              QStringLiteral(";"), true);
        QList<bool> separated;
        for (const WordListEntry& e : file.words)
            separated << e.separated;
        QCOMPARE(separated, (QList<bool>{true, false, false, true, false}));
    }

    void readsFilesAndRoundTrips()
    {
        TestEnv env;
        const QString path = env.file(QStringLiteral("birds.txt"));
        {
            // The inner block closes the file at its end, so the bytes are written out before
            // read() opens it.
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // Windows-1252 bytes, CR LF and a last line without a line end.
            f.write("Caf\xE9s;Places\r\nCR\xC8ME;dessert\r\nTEA;hot drink");
        }
        // The bytes E9 and C8 have to come out as é and È. The last line has no line end but must
        // still count as a word, hence two words after the category line.
        const auto file = WordListFile::read(path, QStringLiteral(";"), true);
        QCOMPARE(file.categoryName, QStringLiteral("Cafés"));
        QCOMPARE(file.words.size(), 2);
        QCOMPARE(file.words.first().word, QStringLiteral("CRÈME"));
        QCOMPARE(file.words.last().definition, QStringLiteral("hot drink"));
        // The category line comes first again, followed by the words in file order, so the lines
        // match those in the file.
        QCOMPARE(file.toLines(), (QStringList{"Cafés;Places", "CRÈME;dessert", "TEA;hot drink"}));
        // A file that doesn't exist throws; it must not look like an empty list.
        QVERIFY_THROWS_EXCEPTION(
            AppError, WordListFile::read(env.file(QStringLiteral("none.txt")), QStringLiteral(";"), true));
    }
};

QTEST_GUILESS_MAIN(tst_WordListFile)
#include "tst_WordListFile.moc"
