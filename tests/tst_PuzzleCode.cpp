// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/DailyPuzzle.h"
#include "play/ShippedWords.h"
#include "puzzle/PuzzleCode.h"

#include <QtTest>

namespace {
// Checks puzzle codes by a round trip: a PuzzleRecipe is encoded, decoded, resolved if it names a
// shipped list, and built, and the grid must equal the one built from the recipe it began with.
// Recipes come from customRecipe, which carries its own words, or from DailyPuzzle, whose codes
// return without words until resolve supplies them. Comparing built grids shows that words,
// directions and random state work together after the trip, not just one by one. Further tests
// feed in damaged, newer or unresolvable input and check which problem is reported.
WordTable customWords(int n)
{
    // One row more than there are words: the last row stays blank and does not count as a word
    // when the table is read.
    WordTable t = makeWordTable(n + 1, 3);
    for (int i = 0; i < n; ++i) {
        // The first words are WÖRDA, WÖRDBWÖRDB and WÖRDCWÖRDCWÖ, the third cut from 15 to 12
        // characters. Letters repeat after 26 words and lengths after 3, so from i = 78 on the
        // same words return and the table of 300 has duplicates.
        t[i][1] = QStringLiteral("WÖRD%1").arg(QChar(u'A' + i % 26)).repeated(1 + i % 3).left(12);
        t[i][2] = QStringLiteral("definition %1; with ü and a \"quote\"").arg(i);
    }
    return t;
}

PuzzleRecipe customRecipe(int words)
{
    PuzzleRecipe r;
    r.category = QStringLiteral("Our trip & more");
    r.words = customWords(words);
    r.width = 18;
    r.height = 14;
    r.mode = 1;
    r.directions = {true, false, true, false, true, false, true, false};
    r.state = RandomSource(99).state();
    return r;
}

QString gridText(const Puzzle& p) { return QString(p.cells.data(), qsizetype(p.cells.size())); }

/// Flips one character of a code into another of its alphabet.
QString flipped(QString code, qsizetype at)
{
    // A 7 becomes 8 and anything else becomes 7, so the character is sure to change and still
    // belongs to the digits and capitals of a code.
    code[at] = code[at] == u'7' ? u'8' : u'7';
    return code;
}
}

class tst_PuzzleCode : public QObject {
    Q_OBJECT
private slots:
    void customWordsTravelWhole_data()
    {
        QTest::addColumn<int>("words");
        QTest::newRow("one word") << 1;
        QTest::newRow("thirty words") << 30;
        QTest::newRow("three hundred words") << 300;
    }
    void customWordsTravelWhole()
    {
        QFETCH(int, words);
        const PuzzleRecipe r = customRecipe(words);
        const QString code = EncodePuzzleCode(r);
        QVERIFY(QRegularExpression(QStringLiteral("^[0-9A-Z]+$")).match(code).hasMatch());
        // The encoder writes capitals, but a code typed in lower case must decode to the same
        // recipe.
        const DecodedCode back = DecodePuzzleCode(code.toLower());
        QCOMPARE(back.problem, CodeProblem::None);
        QCOMPARE(back.recipe.words, r.words);
        QCOMPARE(back.recipe.category, r.category);
        QCOMPARE(back.recipe.width, 18);
        QCOMPARE(back.recipe.height, 14);
        QCOMPARE(back.recipe.mode, 1);
        QVERIFY(back.recipe.directions == r.directions);
        QVERIFY(back.recipe.state == r.state);
        QCOMPARE(gridText(BuildPuzzle(back.recipe)), gridText(BuildPuzzle(r)));
    }

    void shippedCodeNamesTheCategory()
    {
        const std::optional<PuzzleRecipe> daily =
            DailyPuzzle::recipe(QDate(2027, 1, 2), ShippedWords::English);
        QVERIFY(daily);
        const QString code = EncodePuzzleCode(*daily);
        // The limit holds only because the code names the category; carrying the word table would
        // make it grow with the list.
        QVERIFY2(code.size() < 200, qPrintable(code));
        DecodedCode back = DecodePuzzleCode(code);
        QCOMPARE(back.problem, CodeProblem::None);
        QVERIFY(back.recipe.words.isEmpty());
        QCOMPARE(DailyPuzzle::resolve(back.recipe), DailyPuzzle::Missing::None);
        QCOMPARE(gridText(BuildPuzzle(back.recipe)), gridText(BuildPuzzle(*daily)));
    }

    void gameOfAShippedListIsNamedOtherwiseCarried()
    {
        const ShippedWords::Category* birds =
            ShippedWords::find(ShippedWords::English, QStringLiteral("birds"));
        QVERIFY(birds);
        const DirectionSet all{true, true, true, true, true, true, true, true};
        const RandomSource::State state = RandomSource(5).state();
        PuzzleRecipe r =
            DailyPuzzle::recipeOf(QStringLiteral("Birds"), birds->words, false, 15, 15, 0, all, state);
        QCOMPARE(r.source, PuzzleRecipe::Source::Shipped);
        // One changed word is enough to lose the shipped name. Were the list still only named, the
        // receiver would build from the shipped words and get another grid.
        WordTable edited = birds->words;
        edited[0][1] = QStringLiteral("ROBINS");
        r = DailyPuzzle::recipeOf(QStringLiteral("Birds"), edited, false, 15, 15, 0, all, state);
        QCOMPARE(r.source, PuzzleRecipe::Source::Words);
        QCOMPARE(DecodePuzzleCode(EncodePuzzleCode(r)).recipe.words, edited);
    }

    void refusals_data()
    {
        const QString good = EncodePuzzleCode(customRecipe(5));
        PuzzleRecipe newer = customRecipe(5);
        newer.generatorVersion = kGeneratorVersion + 1;
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("problem");
        QTest::newRow("empty") << QString() << int(CodeProblem::Damaged);
        QTest::newRow("foreign text")
            << QStringLiteral("https://example.org/?p=1") << int(CodeProblem::Damaged);
        QTest::newRow("cut short") << good.left(good.size() - 6) << int(CodeProblem::Damaged);
        QTest::newRow("one letter off at the start") << flipped(good, 3) << int(CodeProblem::Damaged);
        QTest::newRow("one letter off in the words")
            << flipped(good, good.size() / 2) << int(CodeProblem::Damaged);
        QTest::newRow("one letter more") << good + u'A' << int(CodeProblem::Damaged);
        QTest::newRow("newer generator") << EncodePuzzleCode(newer) << int(CodeProblem::Newer);
        QTest::newRow("blanks and breaks are fine")
            << good.left(10) + QStringLiteral(" \n") + good.mid(10) << int(CodeProblem::None);
    }
    void refusals()
    {
        QFETCH(QString, code);
        QFETCH(int, problem);
        QCOMPARE(int(DecodePuzzleCode(code).problem), problem);
    }

    void sizesNoGridHasAreDamage_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::newRow("zero") << 0 << 10;
        QTest::newRow("too high") << 10 << 51;
    }
    void sizesNoGridHasAreDamage()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        // Recipes from customRecipe decode without a problem at 18 x 14 in the other tests, so a
        // refusal here must come from the size.
        PuzzleRecipe r = customRecipe(3);
        r.width = width;
        r.height = height;
        QCOMPARE(DecodePuzzleCode(EncodePuzzleCode(r)).problem, CodeProblem::Damaged);
    }

    void missingWordsAreTold()
    {
        PuzzleRecipe r = *DailyPuzzle::recipe(QDate(2027, 3, 4), ShippedWords::English);
        PuzzleRecipe gone = r;
        gone.category = QStringLiteral("No such category");
        QCOMPARE(DailyPuzzle::resolve(gone), DailyPuzzle::Missing::Category);
        PuzzleRecipe other = r;
        // Flipping the lowest bit is sure to give a different hash. The category is still found by
        // name, so the answer is OtherWords, not Category.
        other.listHash ^= 1;
        QCOMPARE(DailyPuzzle::resolve(other), DailyPuzzle::Missing::OtherWords);
    }

    // A repaired fill travels as a flag in format 2 (a code without it stays format 1, which
    // older versions read), and rebuilds as the game made it: the generator, then the
    // repair with the random state the fill left.
    void noSecondCopiesTravels()
    {
        int repairedDiffer = 0;
        for (int day = 1; day <= 6; ++day) {
            PuzzleRecipe plain = *DailyPuzzle::recipe(QDate(2027, 2, day), ShippedWords::English);
            plain.width = plain.height = 40; // room for copies by chance
            PuzzleRecipe repaired = plain;
            repaired.noSecondCopies = true;
            const QString plainCode = EncodePuzzleCode(plain), repairedCode = EncodePuzzleCode(repaired);
            QVERIFY(plainCode.startsWith(QStringLiteral("04"))); // format 1, generator 1
            QVERIFY(repairedCode.startsWith(QStringLiteral("08"))); // format 2, generator 1
            QVERIFY(!DecodePuzzleCode(plainCode).recipe.noSecondCopies);
            DecodedCode back = DecodePuzzleCode(repairedCode);
            QCOMPARE(back.problem, CodeProblem::None);
            QVERIFY(back.recipe.noSecondCopies);
            QCOMPARE(DailyPuzzle::resolve(back.recipe), DailyPuzzle::Missing::None);

            // The seed 0 has no effect, since setState replaces it. One source must serve both
            // steps: the repair goes on drawing where the generator stopped, and a fresh source
            // would repair the copies with other letters.
            RandomSource random(0);
            random.setState(plain.state);
            const std::vector<QString> words = WordsOfTable(plain.words);
            Puzzle expected =
                GeneratePuzzle(words, plain.width, plain.height, plain.numbers, plain.directions, random);
            RepairSecondCopies(expected, words, plain.numbers, random);
            QCOMPARE(gridText(BuildPuzzle(back.recipe)), gridText(expected));
            // Adds 1 when the repair changed the grid. Without such a day the comparison above
            // would pass even if the flag did nothing.
            repairedDiffer += gridText(expected) != gridText(BuildPuzzle(plain));
        }
        QVERIFY(repairedDiffer > 0); // some of the grids had a copy to repair
    }

    // The grid of fixed inputs, as every build must make it: the 128-bit and
    // the 32-bit draw of the generator give the same numbers.
    void fixedInputsGiveTheReferenceGrid()
    {
        // The hash depends on the words, size, directions and state set in customRecipe as well as
        // on the generator, so changing that helper changes this number too.
        QCOMPARE(GridHash(BuildPuzzle(customRecipe(12))), Q_UINT64_C(6385006543471108337));
        PuzzleRecipe daily = *DailyPuzzle::recipe(QDate(2027, 1, 2), ShippedWords::English);
        // Checks the day's category and width first, joined into one string, so a different choice
        // of puzzle is told apart from a different grid.
        QCOMPARE(daily.category + QString::number(daily.width), QStringLiteral("Ocean Life18"));
        QCOMPARE(GridHash(BuildPuzzle(daily)), Q_UINT64_C(12318789733758318845));
    }
};

QTEST_GUILESS_MAIN(tst_PuzzleCode)
#include "tst_PuzzleCode.moc"
