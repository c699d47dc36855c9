// SPDX-License-Identifier: GPL-3.0-or-later
// The word finder shared by the grid view's "Find Word" and the printed
// answer key: where a word is found, and which cells a list of words covers.
#include "puzzle/CGridData.h"
#include "puzzle/WordFinder.h"

#include <QtTest>

namespace {

// A snapshot from rows of captions, one character a cell; "." is a cell
// with no caption. The first row's length is the width, so a shorter last
// row makes a part row.
CGridData gridOf(const QStringList& rows)
{
    CGridData g;
    qint32 index = 0;
    for (const QString& row : rows)
        for (QChar ch : row)
            g.Cells().Add(index++, {}, ch == u'.' ? QString() : QString(ch));
    g.setCellsPerRow(rows.isEmpty() ? 0 : qint32(rows.first().size()));
    return g;
}

// Every letter once, so each word below has only the one place.
//  A B C D E     1  2  3  4  5
//  F G H I J     6  7  8  9 10
//  K L M N O    11 12 13 14 15
//  P R S T U    16 17 18 19 20
//  V W X Y Z    21 22 23 24 25
const QStringList kLetters{"ABCDE", "FGHIJ", "KLMNO", "PRSTU", "VWXYZ"};

} // namespace

class tst_WordFinder : public QObject {
    Q_OBJECT
private slots:
    void findWordCells_data()
    {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QList<qint32>>("cells");
        QTest::newRow("right") << kLetters << "BCD" << QList<qint32>{2, 3, 4};
        QTest::newRow("left") << kLetters << "DCB" << QList<qint32>{4, 3, 2};
        QTest::newRow("up") << kLetters << "SMH" << QList<qint32>{18, 13, 8};
        QTest::newRow("down") << kLetters << "HMS" << QList<qint32>{8, 13, 18};
        QTest::newRow("down left, corner to corner")
            << kLetters << "EIMRV" << QList<qint32>{5, 9, 13, 17, 21};
        QTest::newRow("down right, corner to corner")
            << kLetters << "AGMTZ" << QList<qint32>{1, 7, 13, 19, 25};
        QTest::newRow("up left, corner to corner") << kLetters << "ZTMGA" << QList<qint32>{25, 19, 13, 7, 1};
        QTest::newRow("up right, corner to corner") << kLetters << "VRMIE" << QList<qint32>{21, 17, 13, 9, 5};
        QTest::newRow("bottom row, edge to edge") << kLetters << "VWXYZ" << QList<qint32>{21, 22, 23, 24, 25};
        QTest::newRow("right column upwards") << kLetters << "ZUOJE" << QList<qint32>{25, 20, 15, 10, 5};
        QTest::newRow("one letter") << kLetters << "M" << QList<qint32>{13};

        QTest::newRow("first letter nowhere") << kLetters << "QRS" << QList<qint32>{};
        QTest::newRow("rest does not follow") << kLetters << "BCX" << QList<qint32>{};
        QTest::newRow("no wrap onto the next row") << kLetters << "EF" << QList<qint32>{};
        QTest::newRow("no wrap back to the row above") << kLetters << "FE" << QList<qint32>{};
        QTest::newRow("not past the right edge") << kLetters << "VWXYZA" << QList<qint32>{};
        QTest::newRow("not past the top") << kLetters << "UOJEZ" << QList<qint32>{};
        QTest::newRow("empty word") << kLetters << "" << QList<qint32>{};
        QTest::newRow("no cells") << QStringList{} << "A" << QList<qint32>{};

        // Case and blanks count as stored: nothing is folded or skipped.
        QTest::newRow("other case") << kLetters << "bcd" << QList<qint32>{};
        QTest::newRow("mixed case as stored") << QStringList{"QaBcQ"} << "aBc" << QList<qint32>{2, 3, 4};
        QTest::newRow("blank inside the word")
            << QStringList{"ICE CREAM"} << "ICE CREAM" << QList<qint32>{1, 2, 3, 4, 5, 6, 7, 8, 9};
        QTest::newRow("blank cell is not skipped")
            << QStringList{"ICE CREAM"} << "ICECREAM" << QList<qint32>{};
        QTest::newRow("blank in the word needs a blank cell")
            << QStringList{"ICEXCREAM"} << "ICE CREAM" << QList<qint32>{};

        // A cell with no caption stands for any letter, but never the first.
        QTest::newRow("empty cell matches") << QStringList{"C.T", "QQQ"} << "CAT" << QList<qint32>{1, 2, 3};
        QTest::newRow("empty cell is no start") << QStringList{".AT", "QQQ"} << "CAT" << QList<qint32>{};

        // The first run wins: start cells in row order, then the directions in order.
        QTest::newRow("first start cell") << QStringList{"QQ", "QQ"} << "Q" << QList<qint32>{1};
        QTest::newRow("right before down") << QStringList{"AB", "BQ"} << "AB" << QList<qint32>{1, 2};
        QTest::newRow("down before down right") << QStringList{"AQ", "BB"} << "AB" << QList<qint32>{1, 3};
        QTest::newRow("later start cell") << QStringList{"QBA", "QQB"} << "AB" << QList<qint32>{3, 2};

        // Only whole rows are searched.
        QTest::newRow("part row holds no word") << QStringList{"ABC", "DE"} << "DE" << QList<qint32>{};
        QTest::newRow("part row is no start") << QStringList{"ABC", "DE"} << "DA" << QList<qint32>{};
        QTest::newRow("whole rows above a part row")
            << QStringList{"ABC", "DEF", "G"} << "AD" << QList<qint32>{1, 4};
    }
    void findWordCells()
    {
        QFETCH(QStringList, rows);
        QFETCH(QString, word);
        QFETCH(QList<qint32>, cells);
        QCOMPARE(FindWordCells(gridOf(rows), word), cells);
    }

    void noWidthFindsNothing()
    {
        CGridData g = gridOf(kLetters);
        g.setCellsPerRow(0);
        QVERIFY(FindWordCells(g, QStringLiteral("A")).isEmpty());
        g.setCellsPerRow(-5);
        QVERIFY(FindWordCells(g, QStringLiteral("A")).isEmpty());
    }

    void answerKeyCells()
    {
        const CGridData g = gridOf(kLetters);
        // Crossing words share a cell; a word not found adds nothing.
        const QSet<qint32> key = AnswerKeyCells(g,
                                                {QStringLiteral("BCD"), QStringLiteral("HMS"),
                                                 QStringLiteral("QRS"), QStringLiteral("AGMTZ"), QString()});
        QCOMPARE(key, (QSet<qint32>{2, 3, 4, 8, 13, 18, 1, 7, 19, 25}));
        QVERIFY(AnswerKeyCells(g, {}).isEmpty());
        QVERIFY(AnswerKeyCells(g, {QStringLiteral("bcd"), QStringLiteral("EF")}).isEmpty());
    }
};

QTEST_MAIN(tst_WordFinder)
#include "tst_WordFinder.moc"
