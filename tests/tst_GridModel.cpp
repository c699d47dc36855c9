// SPDX-License-Identifier: GPL-3.0-or-later
// The grid's rules without a window: the anchor, the exact-line selection,
// the letter comparison that locks a word, the word finder and the snapshot.
#include "GridRows.h"
#include "grid/GridModel.h"
#include "platform/AppError.h"

#include <QtTest>

namespace {
// A drag from (r1, c1) to (r2, c2), rows before columns, both counted from 0. The first cell is
// where the button goes down, so the two ends aren't interchangeable.
struct Run {
    int r1, c1, r2, c2;
};

// x comes from the column and y from the row. With cells of 22 pixels, row 1, column 2 has its
// centre at (55, 33), well off the grid lines, so rounding can't move it to another cell.
QPointF centre(int row, int column)
{
    const int s = GridModel::DefaultCellSize;
    return QPointF(s * column + s / 2, s * row + s / 2);
}

// Loads the rows as a new grid, not as a saved one. The first row gives the width, so there has to
// be at least one row, and all of them need the same length.
void load(GridModel& m, const QStringList& rows)
{
    m.Load(*snapshotOf(rows), false, qint32(rows.first().size()), qint32(rows.size()));
}

bool anchor(GridModel& m, int row, int column)
{
    const QPointF p = centre(row, column);
    return m.Anchor(p.x(), p.y());
}

bool extend(GridModel& m, int row, int column)
{
    const QPointF p = centre(row, column);
    return m.Extend(p.x(), p.y());
}

void drag(GridModel& m, const Run& run)
{
    anchor(m, run.r1, run.c1);
    extend(m, run.r2, run.c2);
}

// Keeps the order of the collection, which for a selection is the order of the drag, so a run to
// the left shows falling numbers. A null collection counts as an empty one.
QList<qint32> indicesOf(const Cells* cells)
{
    QList<qint32> out;
    if (cells)
        for (const CellPtr& c : *cells)
            out << c->Index;
    return out;
}

/// A selection of loose cells, numbered and lettered as given.
Cells selectionOf(const QList<qint32>& indices, const QString& letters)
{
    Cells cells;
    // mid past the end gives an empty string, so fewer letters than indices leave the last cells
    // without a caption. The positions of the cells are made up; SpellsWord gets this collection
    // and no grid.
    for (qsizetype i = 0; i < indices.size(); ++i)
        cells.Add(indices.at(i), {}, 22, 22, 0, 22 * qint32(i), letters.mid(i, 1));
    return cells;
}
} // namespace
Q_DECLARE_METATYPE(Run)

class tst_GridModel : public QObject {
    Q_OBJECT
private slots:
    // Cells are numbered row * 7 + column + 1. One step right adds 1, one down 7, down right 8 and
    // down left 6; the opposite directions subtract the same. The anchor comes first in each list.
    void selectionGeometry_data()
    {
        QTest::addColumn<Run>("run");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<QList<qint32>>("indices");
        // 7 x 7 grid, anchor in the middle (row 3, column 3: index 25).
        QTest::newRow("right") << Run{3, 3, 3, 6} << true << QList<qint32>{25, 26, 27, 28};
        QTest::newRow("left") << Run{3, 3, 3, 0} << true << QList<qint32>{25, 24, 23, 22};
        QTest::newRow("down") << Run{3, 3, 6, 3} << true << QList<qint32>{25, 32, 39, 46};
        QTest::newRow("up") << Run{3, 3, 0, 3} << true << QList<qint32>{25, 18, 11, 4};
        QTest::newRow("down right") << Run{3, 3, 6, 6} << true << QList<qint32>{25, 33, 41, 49};
        QTest::newRow("down left") << Run{3, 3, 6, 0} << true << QList<qint32>{25, 31, 37, 43};
        QTest::newRow("up right") << Run{3, 3, 0, 6} << true << QList<qint32>{25, 19, 13, 7};
        QTest::newRow("up left") << Run{3, 3, 0, 0} << true << QList<qint32>{25, 17, 9, 1};
        // A run of length zero counts as a line too, which is how a word of one letter gets
        // selected.
        QTest::newRow("anchor alone") << Run{3, 3, 3, 3} << true << QList<qint32>{25};
        QTest::newRow("corner to corner")
            << Run{6, 0, 0, 6} << true << QList<qint32>{43, 37, 31, 25, 19, 13, 7};
        // One row and two columns away: neither straight nor a true diagonal, so the move is
        // refused. As nothing was selected before it, the selection stays empty.
        QTest::newRow("knight's move") << Run{3, 3, 4, 5} << false << QList<qint32>{};
        QTest::newRow("steep") << Run{3, 3, 6, 4} << false << QList<qint32>{};
        QTest::newRow("shallow") << Run{0, 0, 1, 6} << false << QList<qint32>{};
    }
    void selectionGeometry()
    {
        QFETCH(Run, run);
        QFETCH(bool, taken);
        QFETCH(QList<qint32>, indices);
        GridModel m;
        load(m, distinctRows(7, 7));
        QVERIFY(anchor(m, run.r1, run.c1));
        QCOMPARE(extend(m, run.r2, run.c2), taken);
        QCOMPARE(indicesOf(m.selectedCells()), indices);
        const CCircle* mark = m.newCircle();
        QVERIFY(mark);
        QCOMPARE(mark->Circle1X, float(centre(run.r1, run.c1).x()));
        QCOMPARE(mark->Circle1Y, float(centre(run.r1, run.c1).y()));
        QCOMPARE(mark->Circle1Radius, 9.0f);
        if (!taken) {
            QCOMPARE(m.selectionLine(), QLineF());
            return;
        }
        QCOMPARE(mark->Circle2X, float(centre(run.r2, run.c2).x()));
        QCOMPARE(mark->Circle2Y, float(centre(run.r2, run.c2).y()));
        QCOMPARE(m.selectionLine(), QLineF(centre(run.r1, run.c1), centre(run.r2, run.c2)));
        // The selected cells spell what lies along the run, in drag order.
        QString letters;
        for (qint32 i : indices)
            letters += m.gridCells()->Item(i)->Caption;
        QCOMPARE(m.selectedLetters(), letters);
    }

    // Targets just off a line. At 30 rows by 29 columns the slope is so close to 1 that a test by
    // angle with some tolerance would take it, so the row and column distances have to match
    // exactly.
    void movesOffTheLinesKeepLastSelection_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::newRow("knight's move") << 1 << 2;
        QTest::newRow("steep") << 3 << 1;
        QTest::newRow("near diagonal 29 x 30") << 30 << 29;
        QTest::newRow("near diagonal 30 x 29") << 29 << 30;
        QTest::newRow("shallow 49 x 1") << 1 << 49;
    }
    void movesOffTheLinesKeepLastSelection()
    {
        QFETCH(int, row);
        QFETCH(int, column);
        GridModel m;
        load(m, QStringList(50, QString(50, u'A')));
        drag(m, Run{0, 0, 5, 5});
        const QList<qint32> before = indicesOf(m.selectedCells());
        QCOMPARE(before.size(), 6);
        QVERIFY(!extend(m, row, column));
        QCOMPARE(indicesOf(m.selectedCells()), before);
        QCOMPARE(m.newCircle()->Circle2X, float(5 * 22 + 11));
        QCOMPARE(m.selectionLine().p2(), QPointF(5 * 22 + 11, 5 * 22 + 11));
        // A move back onto a line is taken again.
        QVERIFY(extend(m, 0, 49));
        // The target was measured from the same anchor at (0, 0), so the earlier refusal didn't
        // end the drag. The new run replaces the old one: 50 cells and not 56.
        QCOMPARE(m.selectedCells()->Count(), 50);
    }

    void anchorRule()
    {
        GridModel m;
        load(m, {"AB", "CD"});
        QVERIFY(!m.anchorCell());
        // Without an anchor a move has nothing to measure from, even when the point lies on a
        // cell, here row 0, column 1.
        QVERIFY(!m.Extend(33, 11)); // nothing anchored yet

        // A press on a cell anchors there with an empty selection and a mark of its own.
        drag(m, Run{0, 0, 0, 1});
        QCOMPARE(m.selectedLetters(), QStringLiteral("AB"));
        QVERIFY(anchor(m, 1, 1));
        QCOMPARE(m.anchorCell()->Index, 4);
        QCOMPARE(m.selectedCells()->Count(), 0);
        QVERIFY(m.newCircle());
        QCOMPARE(m.newCircle()->Circle1X, 33.0f);

        // A press on no cell (outside, past the edge, on a grid line) changes nothing.
        for (const QPointF p : {QPointF(-5, 11), QPointF(11, -5), QPointF(45, 11), QPointF(11, 45),
                                QPointF(22, 11), QPointF(11, 44), QPointF(1e9, 1e9), QPointF(22.5, 11)}) {
            // The grid is 44 pixels wide and high. Coordinates 22 and 44 are lines that belong to
            // no cell, and 22.5 rounds to 22, so it misses as well. The old anchor has to survive
            // each of these presses.
            QVERIFY2(!m.Anchor(p.x(), p.y()), qPrintable(QStringLiteral("%1,%2").arg(p.x()).arg(p.y())));
            QCOMPARE(m.anchorCell()->Index, 4);
        }
        // Points are rounded half to even: 23.5 is in the second column.
        QVERIFY(m.Anchor(23.5, 11));
        QCOMPARE(m.anchorCell()->Index, 2);

        // Moves off the grid keep the selection.
        anchor(m, 0, 0);
        for (const QPointF p : {QPointF(-5, 11), QPointF(55, 11), QPointF(55, 55), QPointF(33, 44)})
            QVERIFY(!m.Extend(p.x(), p.y()));
        QCOMPARE(m.selectedCells()->Count(), 0);
        QVERIFY(extend(m, 1, 1));
        QCOMPARE(m.selectedLetters(), QStringLiteral("AD"));
        QVERIFY(!m.Extend(66, 66));
        QCOMPARE(m.selectedLetters(), QStringLiteral("AD"));

        // Given up, the selection goes with its anchor and mark.
        m.ClearSelection();
        QVERIFY(!m.anchorCell());
        QVERIFY(!m.newCircle());
        QCOMPARE(m.selectedCells()->Count(), 0);
        QCOMPARE(m.selectionLine(), QLineF());
        QVERIFY(!extend(m, 1, 1));
    }

    // The old anchor sits at row 9, column 9, which the second grid of two by two doesn't have.
    // Kept over the load, it would point to a cell that is gone.
    void loadResetsTheAnchor()
    {
        GridModel m;
        load(m, QStringList(10, QString(10, u'A')));
        anchor(m, 9, 9);
        QVERIFY(m.anchorCell());
        load(m, {"AB", "CD"});
        QVERIFY(!m.anchorCell());
        QVERIFY(!m.newCircle());
        QVERIFY(!extend(m, 1, 1));
        QCOMPARE(m.selectedCells()->Count(), 0);
        QVERIFY(!m.LockSelection(QStringLiteral("ABCD")));
    }

    // Checks hit against GetCurrentCell of the cell collection at every whole pixel from 2 before
    // the edges to 2 past them, 71 * 93 = 6603 points, so the two agree on lines, corners and the
    // outside as well.
    void hitTestAgreesWithCellScan()
    {
        GridModel m;
        load(m, distinctRows(4, 3));
        for (int y = -2; y <= 3 * 22 + 2; ++y)
            for (int x = -2; x <= 4 * 22 + 2; ++x)
                QVERIFY2(m.hit(x, y).get() == m.gridCells()->GetCurrentCell(x, y),
                         qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
        QCOMPARE(m.cellAt(22.5, 11).get(), nullptr); // rounds to 22: a grid line
        QCOMPARE(m.cellAt(23.5, 11)->Index, 2); // rounds to 24
        // 2 * 4 + 3 + 1 = 12, the last cell of four columns and three rows. Row 3 is one too far
        // and gives null, not an error.
        QCOMPARE(m.cellAtRowColumn(2, 3)->Index, 12);
        QCOMPARE(m.cellAtRowColumn(3, 0), nullptr);
        QCOMPARE(m.rowOf(*m.cellAtRowColumn(2, 3)), 2);
        QCOMPARE(m.columnOf(*m.cellAtRowColumn(2, 3)), 3);
    }

    // SpellsWord compares the letters as a bag: their order plays no part, but their number and
    // case do. So the same cells answer for CATS and for ACTS, in either direction.
    void spellsWord_data()
    {
        QTest::addColumn<QList<qint32>>("indices");
        QTest::addColumn<QString>("letters");
        QTest::addColumn<QString>("word");
        QTest::addColumn<bool>("spells");
        QTest::newRow("forward") << QList<qint32>{1, 2, 3, 4} << "CATS"
                                 << "CATS" << true;
        QTest::newRow("backward") << QList<qint32>{4, 3, 2, 1} << "STAC"
                                  << "CATS" << true;
        QTest::newRow("same letters shuffled") << QList<qint32>{1, 2, 3, 4} << "CATS"
                                               << "ACTS" << true;
        QTest::newRow("repeated letter used once each") << QList<qint32>{1, 2, 3} << "AAB"
                                                        << "ABA" << true;
        // Both sides hold three letters out of A and B, yet the cells have one B and the word
        // wants two. A cell can be used up once.
        QTest::newRow("a letter short of its repeats") << QList<qint32>{1, 2, 3} << "AAB"
                                                       << "ABB" << false;
        QTest::newRow("one cell too many") << QList<qint32>{1, 2, 3, 4, 5} << "CATSQ"
                                           << "CATS" << false;
        QTest::newRow("one cell too few") << QList<qint32>{1, 2, 3} << "CAT"
                                          << "CATS" << false;
        QTest::newRow("other letters") << QList<qint32>{6, 7, 8, 9} << "OQQQ"
                                       << "CATS" << false;
        QTest::newRow("letter case counts") << QList<qint32>{1, 2, 3, 4} << "CATS"
                                            << "cats" << false;
        QTest::newRow("one letter") << QList<qint32>{13} << "X"
                                    << "X" << true;
        QTest::newRow("a space counts") << QList<qint32>{1, 2, 3, 4} << "CATS"
                                        << "CAT S" << false;
        // The second cell has no caption, and here that matches no letter. The word finder does
        // the opposite and lets an empty cell stand for anything.
        QTest::newRow("empty cell spells nothing") << QList<qint32>{1, 2} << "C"
                                                   << "CA" << false;
        // No cells and no word agree in length and letters, and still the answer is false, so an
        // empty word can't lock an empty selection.
        QTest::newRow("no cells") << QList<qint32>{} << ""
                                  << "" << false;
        // The cell numbers run from one digit to two, so anything that sorted them as text would
        // put 10 before 9.
        QTest::newRow("numbers past 9") << QList<qint32>{9, 10, 11} << "DOG"
                                        << "GOD" << true;
    }
    void spellsWord()
    {
        QFETCH(QList<qint32>, indices);
        QFETCH(QString, letters);
        QFETCH(QString, word);
        QFETCH(bool, spells);
        QCOMPARE(GridModel::SpellsWord(selectionOf(indices, letters), word), spells);
    }

    void lockSelection_data()
    {
        QTest::addColumn<Run>("run");
        QTest::addColumn<QString>("word");
        QTest::addColumn<bool>("locked");
        // Row 0 reads CATS, column 0 reads CODE.
        QTest::newRow("forward") << Run{0, 0, 0, 3} << "CATS" << true;
        QTest::newRow("backward") << Run{0, 3, 0, 0} << "CATS" << true;
        QTest::newRow("same letters in another order") << Run{0, 0, 0, 3} << "ACTS" << true;
        QTest::newRow("one cell too many") << Run{0, 0, 0, 4} << "CATS" << false;
        QTest::newRow("one cell too few") << Run{0, 0, 0, 2} << "CATS" << false;
        QTest::newRow("other letters") << Run{1, 0, 1, 3} << "CATS" << false;
        QTest::newRow("letter case matters") << Run{0, 0, 0, 3} << "cats" << false;
        QTest::newRow("one letter") << Run{2, 2, 2, 2} << "X" << true;
        QTest::newRow("space counts") << Run{0, 0, 0, 3} << "CAT S" << false;
        QTest::newRow("column") << Run{0, 0, 3, 0} << "CODE" << true;
    }
    void lockSelection()
    {
        QFETCH(Run, run);
        QFETCH(QString, word);
        QFETCH(bool, locked);
        GridModel m;
        load(m, {"CATSQ", "OQQQQ", "DQXQQ", "EQQQQ"});
        drag(m, run);
        const QList<qint32> selection = indicesOf(m.selectedCells());
        const QLineF line = m.selectionLine();
        QCOMPARE(m.LockSelection(word), locked);
        QCOMPARE(m.lockedCells()->Count(), locked ? selection.size() : 0);
        QCOMPARE(m.foundCircles()->Count(), locked ? 1 : 0);
        // Tag is 1 on a cell locked through the player's selection and empty otherwise. It is what
        // the load of a saved grid goes by to lock cells again.
        for (qint32 i : selection)
            QCOMPARE(m.gridCells()->Item(i)->Tag, locked ? QStringLiteral("1") : QString());
        if (locked) {
            QVERIFY(!m.newCircle());
            QCOMPARE(m.selectedLetters(), QString()); // nothing left to lock
            // The found mark runs from the anchor to where the drag ended.
            const CCircle* mark = m.foundCircles()->Item(1);
            QCOMPARE(QLineF(mark->Circle1X, mark->Circle1Y, mark->Circle2X, mark->Circle2Y), line);
        } else {
            // Refused: the selection stays and can be ticked again for another word.
            QCOMPARE(indicesOf(m.selectedCells()), selection);
            QVERIFY(m.newCircle());
        }
    }

    void refusedWordLeavesSelectionForTheNext()
    {
        GridModel m;
        load(m, {"STOP", "QQQQ"});
        drag(m, Run{0, 0, 0, 3});
        QVERIFY(!m.LockSelection(QStringLiteral("SHOP")));
        QVERIFY(m.LockSelection(QStringLiteral("POTS")));
        QCOMPARE(m.foundCircles()->Count(), 1);
    }

    // One drag pays for one word. Otherwise a single run could tick several words made of the same
    // letters.
    void secondLockOfTheSameSelectionIsRefused()
    {
        GridModel m;
        load(m, {"STOP", "QQQQ"});
        drag(m, Run{0, 0, 0, 3});
        QVERIFY(m.LockSelection(QStringLiteral("STOP")));
        // The same letters for another word, without a new drag.
        QVERIFY(!m.LockSelection(QStringLiteral("POTS")));
        QCOMPARE(m.foundCircles()->Count(), 1);
        // Moves do nothing until the next press.
        QVERIFY(!extend(m, 0, 2));
        // selectedCells keeps its cells after a lock, while selectedLetters reads empty. A filled
        // selectedCells is therefore no proof that there is something to lock; newCircle, which is
        // null after a lock, tells the two states apart.
        QCOMPARE(indicesOf(m.selectedCells()), (QList<qint32>{1, 2, 3, 4}));
        // A new drag over the same run locks it with its own mark.
        drag(m, Run{0, 3, 0, 0});
        QVERIFY(m.LockSelection(QStringLiteral("POTS")));
        QCOMPARE(m.foundCircles()->Count(), 2);
        QCOMPARE(m.GetGridValues()->Circles().Count(), 2);
        // Two marks over the same four cells: a cell that is locked already isn't added again, so
        // the count is 4 and not 8.
        QCOMPARE(m.lockedCells()->Count(), 4);
    }

    // Three states with nothing to lock: no grid, no press, and a press without a move.
    // LockSelection returns false in each of them instead of failing on a missing anchor or
    // collection.
    void emptySelectionIsRefused()
    {
        GridModel m;
        QVERIFY(!m.LockSelection(QStringLiteral("A"))); // nothing loaded
        load(m, {"AB", "CD"});
        QVERIFY(!m.LockSelection(QStringLiteral("A"))); // right after loading
        anchor(m, 0, 0);
        QVERIFY(!m.LockSelection(QStringLiteral("A"))); // pressed, not moved
        QVERIFY(!m.LockSelection(QString()));
        QCOMPARE(m.foundCircles()->Count(), 0);
    }

    void crossingWordsShareLockedCells()
    {
        GridModel m;
        load(m, {"CAT", "QRQ", "QMQ"});
        drag(m, Run{0, 0, 0, 2});
        QVERIFY(m.LockSelection(QStringLiteral("CAT")));
        drag(m, Run{0, 1, 2, 1});
        QVERIFY(m.LockSelection(QStringLiteral("ARM")));
        // The A is in both words and counts once: 3 + 3 - 1 = 5.
        QCOMPARE(m.lockedCells()->Count(), 5);
        QCOMPARE(m.foundCircles()->Count(), 2);
    }

    void findWord_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QList<qint32>>("cells");
        // 5 x 4 grid:
        //  K E Y S Z
        //  Q Q Q E Z
        //  Q Q B Q D
        //  Q A Q Q Z
        QTest::newRow("right") << "KEYS" << true << QList<qint32>{1, 2, 3, 4};
        QTest::newRow("left") << "SYEK" << true << QList<qint32>{4, 3, 2, 1};
        QTest::newRow("down") << "ZZDZ" << true << QList<qint32>{5, 10, 15, 20};
        QTest::newRow("up") << "ZDZZ" << true << QList<qint32>{20, 15, 10, 5};
        QTest::newRow("down left") << "ZEBA" << true << QList<qint32>{5, 9, 13, 17};
        QTest::newRow("up right") << "ABEZ" << true << QList<qint32>{17, 13, 9, 5};
        // Q lies in many places. The search goes row by row from the top left, so cell 6, the
        // first cell of the second row, wins.
        QTest::newRow("one letter, first in row order") << "Q" << true << QList<qint32>{6};
        QTest::newRow("first letter nowhere") << "WORD" << false << QList<qint32>{};
        // S and Z are cells 4 and 5, and cell 6 is a Q. By numbers alone the word would fit, so
        // the search has to stop at the end of the row.
        QTest::newRow("no wrap onto the next row") << "SZQ" << false << QList<qint32>{};
        // The last column reads ZZDZ. The fifth letter would fall below the grid, so the word
        // fails even though the four before it match.
        QTest::newRow("not past the bottom") << "ZZDZZ" << false << QList<qint32>{};
        QTest::newRow("letter case matters") << "keys" << false << QList<qint32>{};
        QTest::newRow("empty word") << "" << false << QList<qint32>{};
    }
    void findWord()
    {
        QFETCH(QString, word);
        QFETCH(bool, found);
        QFETCH(QList<qint32>, cells);
        GridModel m;
        load(m, {"KEYSZ", "QQQEZ", "QQBQD", "QAQQZ"});
        QCOMPARE(m.FindWord(word), found);
        QCOMPARE(indicesOf(m.lockedCells()), cells);
        QCOMPARE(m.foundCircles()->Count(), found ? 1 : 0);
        if (!found)
            return;
        const CCircle* mark = m.foundCircles()->Item(1);
        const cell* first = m.gridCells()->Item(cells.first());
        const cell* last = m.gridCells()->Item(cells.last());
        QCOMPARE(mark->Circle1X, float(first->CenterX()));
        QCOMPARE(mark->Circle1Y, float(first->CenterY()));
        QCOMPARE(mark->Circle2X, float(last->CenterX()));
        QCOMPARE(mark->Circle2Y, float(last->CenterY()));
        QCOMPARE(mark->Circle1Radius, 9.0f);
        // The finder leaves the cells' Tag alone.
        for (qint32 i : cells)
            QCOMPARE(m.gridCells()->Item(i)->Tag, QString());
    }

    // The dot cell fits whatever letter the word has there, so CAT and COT are both found in the
    // same three cells. SpellsWord, which judges the player's own selection, gives no such
    // freedom.
    void findWordEmptyCaptionMatchesAnything()
    {
        GridModel m;
        load(m, {"C.T", "QQQ"});
        QVERIFY(m.FindWord(QStringLiteral("CAT")));
        QVERIFY(m.FindWord(QStringLiteral("COT")));
        // Found again at the same place with a second, identical mark.
        QVERIFY(m.FindWord(QStringLiteral("CAT")));
        QCOMPARE(m.foundCircles()->Count(), 3);
        QCOMPARE(m.lockedCells()->Count(), 3);
    }

    void findAllTriesEveryWord()
    {
        GridModel m;
        QVERIFY(!m.FindWord(QStringLiteral("A"))); // nothing loaded
        load(m, {"DOGQ", "QQQQ", "CATQ"});
        // BIRD is missing, which makes the result false but doesn't stop the search: CAT after it
        // is still marked. Two words of three letters lock six cells.
        QVERIFY(!m.FindAll({"DOG", "BIRD", "CAT", ""}));
        QCOMPARE(m.foundCircles()->Count(), 2);
        QCOMPARE(m.lockedCells()->Count(), 6);
        // Only the trailing slot: nothing to search.
        QVERIFY(m.FindAll({""}));
        QVERIFY(m.FindAll({}));
        QVERIFY(m.FindAll({"DOG", ""}));
        QCOMPARE(m.foundCircles()->Count(), 3);
        // The last element is never searched.
        QVERIFY(m.FindAll({"DOG", "BIRD"}));
    }

    // A mark remembers its word and whether the player found it or the finder showed it, and a
    // cell answers with the words of the marks that run through it.
    void cellsTellTheirMarkedWords()
    {
        GridModel m;
        load(m, {"CAT", "QRQ", "QMQ"});
        drag(m, Run{0, 2, 0, 0}); // dragged from its last letter
        QVERIFY(m.LockSelection(QStringLiteral("CAT")));
        QVERIFY(m.FindWord(QStringLiteral("ARM")));
        const auto words = [&m](int row, int column) {
            QStringList out;
            for (const GridModel::MarkedWord& w : m.wordsAt(*m.cellAtRowColumn(row, column)))
                out << w.word + (w.found ? QStringLiteral(" found") : QStringLiteral(" shown"));
            return out;
        };
        QCOMPARE(words(0, 0), QStringList{"CAT found"});
        // The A belongs to both words, and they come in the order in which they were marked.
        QCOMPARE(words(0, 1), (QStringList{"CAT found", "ARM shown"}));
        QCOMPARE(words(2, 1), QStringList{"ARM shown"});
        QCOMPARE(words(1, 0), QStringList{});
        // The player's own tick of a shown word makes it found.
        drag(m, Run{0, 1, 2, 1});
        QVERIFY(m.LockSelection(QStringLiteral("ARM")));
        // One answer and not two: the lock takes over the word that was shown before.
        QCOMPARE(words(2, 1), QStringList{"ARM found"});
        // A saved game's marks have no words: their letters name them, as marked.
        GridModel again;
        again.Load(*m.GetGridValues(), true, 3, 3);
        // CAT was dragged from its T, so reading along the mark from its beginning to its end
        // gives TAC.
        QCOMPARE(again.wordsAt(*again.cellAtRowColumn(0, 0)).first().word, QStringLiteral("TAC"));
        QVERIFY(again.wordsAt(*again.cellAtRowColumn(0, 0)).first().found);
    }

    void snapshotRoundTrip()
    {
        GridModel m;
        load(m, distinctRows(6, 5));
        // Cell 30 to cell 9 in steps of -7, as one row up is -6 and one column left is -1: 30, 23,
        // 16, 9.
        drag(m, Run{4, 5, 1, 2}); // up and left, dragged from its last letter
        QVERIFY(m.LockSelection(m.selectedLetters()));
        QVERIFY(m.FindWord(QStringLiteral("ABC")));
        const GridDataPtr snap = m.GetGridValues();
        QCOMPARE(snap->Cells().Count(), 30);
        // The model leaves the row length at 0. A caller that needs it has to set it on the
        // snapshot.
        QCOMPARE(snap->CellsPerRow(), 0);
        QStringList tagged;
        for (const CCellInfo& c : snap->Cells()) {
            QCOMPARE(c.Caption, m.gridCells()->Item(c.Index)->Caption);
            if (!c.Tag.isEmpty())
                tagged << QString::number(c.Index);
        }
        // The hint's cells are locked but not tagged.
        QCOMPARE(tagged, (QStringList{"9", "16", "23", "30"}));
        QCOMPARE(snap->Circles().Count(), 2);
        const CCircleInfo& first = snap->Circles().Item(1);
        // Marks are stored in pixels, x before y, from the press to the end of the drag: (121, 99)
        // to (55, 33).
        QCOMPARE(QList<qint32>({first.BeginX, first.BeginY, first.EndX, first.EndY}),
                 QList<qint32>({5 * 22 + 11, 4 * 22 + 11, 2 * 22 + 11, 1 * 22 + 11}));

        // The snapshot shares nothing with the live grid.
        drag(m, Run{0, 5, 2, 5});
        QVERIFY(m.LockSelection(m.selectedLetters()));
        QCOMPARE(snap->Circles().Count(), 2);

        // Loaded as a saved grid: cells, tags and marks come back; only the
        // tagged cells are locked, so the hint's cells are free again.
        GridModel again;
        again.Load(*snap, true, 6, 5);
        const GridDataPtr back = again.GetGridValues();
        QCOMPARE(back->Cells().Count(), 30);
        for (qint32 i = 1; i <= 30; ++i) {
            QCOMPARE(back->Cells().Item(i).Index, i);
            QCOMPARE(back->Cells().Item(i).Caption, snap->Cells().Item(i).Caption);
            QCOMPARE(back->Cells().Item(i).Tag, snap->Cells().Item(i).Tag);
        }
        QCOMPARE(back->Circles().Count(), 2);
        for (qint32 i = 1; i <= 2; ++i) {
            const CCircleInfo& a = back->Circles().Item(i);
            const CCircleInfo& b = snap->Circles().Item(i);
            QCOMPARE(QList<qint32>({a.BeginX, a.BeginY, a.EndX, a.EndY}),
                     QList<qint32>({b.BeginX, b.BeginY, b.EndX, b.EndY}));
        }
        QCOMPARE(again.lockedCells()->Count(), 4);
        QVERIFY(again.lockedCells()->Contains(QStringLiteral("30")));
        QVERIFY(!again.lockedCells()->Contains(QStringLiteral("1")));
        QCOMPARE(again.foundCircles()->Item(1)->Circle1Radius, 9.0f);
    }

    void freshGridNumbersItsCells()
    {
        GridModel m;
        auto data = snapshotOf({"ABC", "DEF"});
        data->Cells().Item(2).Tag = QStringLiteral("1"); // ignored for a new grid
        data->Circles().Add(11, 11, 11, 11); // so are marks
        m.Load(*data, false, 3, 2);
        const GridDataPtr snap = m.GetGridValues();
        QCOMPARE(snap->Cells().Count(), 6);
        for (qint32 i = 1; i <= 6; ++i) {
            QCOMPARE(snap->Cells().Item(i).Index, i);
            QCOMPARE(snap->Cells().Item(i).Caption, QString(QChar(u'A' + i - 1)));
            QVERIFY(snap->Cells().Item(i).Tag.isEmpty());
        }
        QCOMPARE(snap->Circles().Count(), 0);
        QCOMPARE(m.lockedCells()->Count(), 0);
        // Cells lie row by row, one cell size apart.
        const cell* f = m.gridCells()->Item(6);
        QCOMPARE(QList<qint32>({f->Left, f->Top, f->Width, f->Height}), QList<qint32>({44, 22, 22, 22}));
    }

    // Load has to check its input before it changes anything. Each bad snapshot throws, and
    // afterwards the old grid is still there, down to a selection that can be locked.
    void badSnapshotKeepsTheGrid()
    {
        GridModel m;
        load(m, {"AB", "CD"});
        drag(m, Run{0, 0, 0, 1});
        auto small = snapshotOf({"XYZ"});
        QVERIFY_THROWS_EXCEPTION(AppError, m.Load(*small, false, 2, 2));
        auto twice = snapshotOf({"XY", "ZW"});
        // Numbers the cells 1 to 4 and then gives the last one a 3 again. The count is right this
        // time, so the check has to look at the numbers themselves: 3 comes twice and 4 is
        // missing.
        for (qint32 i = 1; i <= 4; ++i)
            twice->Cells().Item(i).Index = i;
        twice->Cells().Item(4).Index = 3;
        QVERIFY_THROWS_EXCEPTION(AppError, m.Load(*twice, true, 2, 2));
        QVERIFY_THROWS_EXCEPTION(AppError, m.Load(CGridData(), false, -1, 3));
        QCOMPARE(m.columns(), 2);
        QCOMPARE(m.gridCells()->Item(1)->Caption, QStringLiteral("A"));
        QVERIFY(m.LockSelection(QStringLiteral("AB")));
    }

    // The calls have to work on a model that was never loaded and on one loaded with no rows and
    // no columns. That load is valid and doesn't throw, unlike the one with a negative width.
    void emptyGrid()
    {
        GridModel m;
        QVERIFY(!m.Anchor(11, 11));
        QCOMPARE(m.GetGridValues()->Cells().Count(), 0);
        QCOMPARE(m.selectedLetters(), QString());
        m.Load(CGridData(), false, 0, 0);
        QVERIFY(!m.Anchor(11, 11));
        QVERIFY(!m.Extend(11, 11));
        QVERIFY(!m.FindWord(QStringLiteral("A")));
        QVERIFY(!m.LockSelection(QStringLiteral("A")));
        QCOMPARE(m.GetGridValues()->Cells().Count(), 0);
    }
};

// Makes a QCoreApplication without a window system, which is enough because these tests use the
// model without any widget.
QTEST_GUILESS_MAIN(tst_GridModel)
#include "tst_GridModel.moc"
