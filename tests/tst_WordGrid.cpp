// SPDX-License-Identifier: GPL-3.0-or-later
// The grid view's face for selection, locking, the word finder and the
// snapshot: the routines hand the rules to the grid model (tst_GridModel
// checks those) and show what they change.
#include "WordGridFixture.h"
#include "platform/AppError.h"
#include "support/TestEnv.h"

#include <QtTest>
#include <QtWidgets>

namespace {
// Drives the grid view by simulated mouse calls and checks the selection, the marks, the snapshot
// and the drawn surfaces. A press sets the anchor, a move with the left button builds the
// selection from it, and LockSelection turns that into a lasting mark, so the calls have to come
// in this order. FindWord and FindAll add marks without a drag. GetGridValues takes the state out
// as a snapshot and LoadGrid puts one in. Run holds the start and end of a drag as zero-based rows
// and columns.
struct Run {
    int r1, c1, r2, c2;
};
}
// QtTest keeps column values in a QVariant, which needs the type declared; the macro has to stand
// outside any namespace.
Q_DECLARE_METATYPE(Run)

class tst_WordGrid : public QObject {
    Q_OBJECT
private slots:
    void dragsInEightDirections_data()
    {
        QTest::addColumn<Run>("run");
        // Cells count from 1 along the rows: index = row * 7 + column + 1, so row 3, column 3 is
        // 25. A step right adds 1, a step down 7, down right 8 and down left 6.
        QTest::addColumn<QList<qint32>>("indices");
        // 7 x 7 grid, anchor in the middle (row 3, column 3: index 25).
        QTest::newRow("right") << Run{3, 3, 3, 6} << QList<qint32>{25, 26, 27, 28};
        QTest::newRow("left") << Run{3, 3, 3, 0} << QList<qint32>{25, 24, 23, 22};
        QTest::newRow("down") << Run{3, 3, 6, 3} << QList<qint32>{25, 32, 39, 46};
        QTest::newRow("up") << Run{3, 3, 0, 3} << QList<qint32>{25, 18, 11, 4};
        QTest::newRow("down right") << Run{3, 3, 6, 6} << QList<qint32>{25, 33, 41, 49};
        QTest::newRow("down left") << Run{3, 3, 6, 0} << QList<qint32>{25, 31, 37, 43};
        QTest::newRow("up right") << Run{3, 3, 0, 6} << QList<qint32>{25, 19, 13, 7};
        QTest::newRow("up left") << Run{3, 3, 0, 0} << QList<qint32>{25, 17, 9, 1};
        QTest::newRow("anchor alone") << Run{3, 3, 3, 3} << QList<qint32>{25};
        // Row 6, column 0 is 6 * 7 + 0 + 1 = 43, and each step up right takes off 6 until 7.
        QTest::newRow("corner to corner") << Run{6, 0, 0, 6} << QList<qint32>{43, 37, 31, 25, 19, 13, 7};
    }
    void dragsInEightDirections()
    {
        QFETCH(Run, run);
        QFETCH(QList<qint32>, indices);
        TestEnv env;
        GridControls w;
        loadRows(w.grid, distinctRows(7, 7));
        drag(w.grid, run.r1, run.c1, run.r2, run.c2);
        QCOMPARE(selectedIndices(w.grid), indices);

        // The dragged mark runs from the anchor's centre to the current cell's.
        const CCircle* m = w.grid.NewCircle();
        QVERIFY(m);
        // Cells are 22 apart and a centre lies 11 in, so column 6 has its centre at 22 * 6 + 11 =
        // 143.
        QCOMPARE(m->Circle1X, float(22 * run.c1 + 11));
        QCOMPARE(m->Circle1Y, float(22 * run.r1 + 11));
        QCOMPARE(m->Circle2X, float(22 * run.c2 + 11));
        QCOMPARE(m->Circle2Y, float(22 * run.r2 + 11));
        QCOMPARE(m->Circle1Radius, 9.0f);
        QCOMPARE(w.Line1, QLineF(22 * run.c1 + 11, 22 * run.r1 + 11, 22 * run.c2 + 11, 22 * run.r2 + 11));

        // Locking it keeps that mark, begin at the anchor.
        QVERIFY(w.grid.LockSelection(selectedText(w.grid)));
        const GridDataPtr snap = w.grid.GetGridValues();
        QCOMPARE(snap->Circles().Count(), 1);
        const CCircleInfo& mark = snap->Circles().Item(1);
        QCOMPARE(mark.BeginX, 22 * run.c1 + 11);
        QCOMPARE(mark.BeginY, 22 * run.r1 + 11);
        QCOMPARE(mark.EndX, 22 * run.c2 + 11);
        QCOMPARE(mark.EndY, 22 * run.r2 + 11);
        // Locking by the player tags the cells with "1"; savedGridRoundTrip relies on this to tell
        // them from a hint's cells.
        for (qint32 i : indices)
            QCOMPARE(snap->Cells().Item(i).Tag, QStringLiteral("1"));
    }

    void onlyTheLeftButtonDrags()
    {
        TestEnv env;
        GridControls w;
        loadRows(w.grid, distinctRows(5, 5));
        drag(w.grid, 0, 0, 0, 3);
        QCOMPARE(selectedText(w.grid), QStringLiteral("ABCD"));
        // A move off the lines keeps the selection and its line.
        moveTo(w.grid, 1, 2);
        QCOMPARE(selectedText(w.grid), QStringLiteral("ABCD"));
        // The line still ends at column 3, at 3 * 22 + 11 = 77.
        QCOMPARE(w.Line1, QLineF(11, 11, 3 * 22 + 11, 11));
        // The button value must be exactly 1: neither 2 nor 3, which includes the left button,
        // shortens the selection to "AB".
        moveTo(w.grid, 0, 1, 2); // right button held
        moveTo(w.grid, 0, 1, 3); // left and right together
        QCOMPARE(selectedText(w.grid), QStringLiteral("ABCD"));
        // Any button anchors anew, which empties the selection.
        press(w.grid, 2, 2, 2);
        // Row 2, column 2 of five columns is 2 * 5 + 2 + 1 = 13.
        QCOMPARE(w.grid.AnchorCell()->Index, 13);
        QCOMPARE(w.grid.SelectedCells()->Count(), 0);
        // The right text is not enough; without selected cells there is nothing to lock.
        QVERIFY(!w.grid.LockSelection(QStringLiteral("ABCD")));
        // A press off the grid changes nothing.
        w.grid.MouseDown(1, 0, 200, 200);
        // x = 22 is the line between the first two columns and belongs to no cell. The press
        // before it lies beyond the grid's edge at 5 * 22 = 110.
        w.grid.MouseDown(1, 0, 22, 30);
        QCOMPARE(w.grid.AnchorCell()->Index, 13);
    }

    void savedGridRoundTrip()
    {
        TestEnv env;
        GridControls w;
        loadRows(w.grid, distinctRows(6, 5));
        // With six columns the drag covers 30, 23, 16 and 9, going back by 7 each time.
        drag(w.grid, 4, 5, 1, 2); // up and left, dragged from its last letter
        QVERIFY(w.grid.LockSelection(selectedText(w.grid)));
        QVERIFY(w.grid.FindWord(QStringLiteral("ABC")));
        const GridDataPtr snap = w.grid.GetGridValues();
        QCOMPARE(snap->Cells().Count(), 30);
        // The snapshot does not carry the width, so whoever loads it must pass columns and rows
        // along, as the LoadGrid call below does.
        QCOMPARE(snap->CellsPerRow(), 0);
        for (qint32 i = 1; i <= 30; ++i)
            QCOMPARE(snap->Cells().Item(i).Index, i);
        QStringList tagged;
        for (const CCellInfo& c : snap->Cells())
            if (!c.Tag.isEmpty())
                tagged << QString::number(c.Index);
        // The hint's cells are locked but not tagged.
        QCOMPARE(tagged, (QStringList{"9", "16", "23", "30"}));
        // Marks keep the order in which they were made: the player's is 1 and the hint's is 2. The
        // player's begins at the anchor, row 4 and column 5, and not at the cell with the lowest
        // index.
        QCOMPARE(snap->Circles().Count(), 2);
        QCOMPARE(snap->Circles().Item(1).BeginX, 5 * 22 + 11);
        QCOMPARE(snap->Circles().Item(1).BeginY, 4 * 22 + 11);
        QCOMPARE(snap->Circles().Item(1).EndX, 2 * 22 + 11);
        QCOMPARE(snap->Circles().Item(1).EndY, 1 * 22 + 11);

        // The snapshot shares nothing with the live grid.
        drag(w.grid, 0, 5, 2, 5);
        // A third mark goes into the live grid, and the snapshot must still count two.
        QVERIFY(w.grid.LockSelection(selectedText(w.grid)));
        QCOMPARE(snap->Circles().Count(), 2);

        GridControls w2;
        // Loading with true has to bring back tags and marks besides the captions, as the
        // comparisons below check one by one.
        w2.grid.LoadGrid(*snap, true, 6, 5);
        const GridDataPtr again = w2.grid.GetGridValues();
        QCOMPARE(again->Cells().Count(), snap->Cells().Count());
        for (qint32 i = 1; i <= 30; ++i) {
            QCOMPARE(again->Cells().Item(i).Caption, snap->Cells().Item(i).Caption);
            QCOMPARE(again->Cells().Item(i).Tag, snap->Cells().Item(i).Tag);
            QCOMPARE(again->Cells().Item(i).Index, i);
        }
        QCOMPARE(again->Circles().Count(), 2);
        for (qint32 i = 1; i <= 2; ++i) {
            QCOMPARE(again->Circles().Item(i).BeginX, snap->Circles().Item(i).BeginX);
            QCOMPARE(again->Circles().Item(i).BeginY, snap->Circles().Item(i).BeginY);
            QCOMPARE(again->Circles().Item(i).EndX, snap->Circles().Item(i).EndX);
            QCOMPARE(again->Circles().Item(i).EndY, snap->Circles().Item(i).EndY);
        }
        // Locked set from the tags only: the hint's cells are free again.
        QCOMPARE(w2.grid.LockedCells()->Count(), 4);
        // Locked cells are looked up by their index written as text, not by a number.
        QVERIFY(w2.grid.LockedCells()->Contains(QStringLiteral("30")));
        QVERIFY(!w2.grid.LockedCells()->Contains(QStringLiteral("1")));
        // Back in the same state as the first grid: the marks look the same.
        QCOMPARE(w2.grid.backSurface(), [&] {
            GridControls w3;
            loadRows(w3.grid, distinctRows(6, 5));
            drag(w3.grid, 4, 5, 1, 2);
            w3.grid.LockSelection(selectedText(w3.grid));
            w3.grid.FindWord(QStringLiteral("ABC"));
            return w3.grid.backSurface().copy();
        }());
    }

    void badSnapshotKeepsTheShownGrid()
    {
        TestEnv env;
        GridControls w;
        loadRows(w.grid, {"AB", "CD"});
        // This selection is the witness for the end of the test: locking "AB" there works only if
        // both failed loads left it alone.
        drag(w.grid, 0, 0, 0, 1);
        auto small = snapshotOf({"XYZ"});
        // Three cells cannot fill a grid of 2 x 2.
        QVERIFY_THROWS_EXCEPTION(AppError, w.grid.LoadGrid(*small, false, 2, 2));
        auto twice = snapshotOf({"XY", "ZW"});
        for (qint32 i = 1; i <= 4; ++i)
            twice->Cells().Item(i).Index = i;
        // The indices are now 1, 2, 3, 3: the number of cells is right, but 3 comes twice and 4 is
        // absent.
        twice->Cells().Item(4).Index = 3;
        QVERIFY_THROWS_EXCEPTION(AppError, w.grid.LoadGrid(*twice, true, 2, 2));
        // LoadGrid must check a snapshot before it changes anything, since width, captions and
        // selection are all expected as they were.
        QCOMPARE(w.grid.GridColumns(), 2);
        QCOMPARE(w.grid.GridCells()->Item(1)->Caption, QStringLiteral("A"));
        QVERIFY(w.grid.LockSelection(QStringLiteral("AB")));
    }

    void nothingLoadedOrNothingThere()
    {
        TestEnv env;
        // No controls and no grid.
        WordGrid bare;
        // Each of these calls must do without a grid and without controls; the finders and
        // LockSelection report false, and the snapshot is empty.
        bare.MouseDown(1, 0, 11, 11);
        bare.MouseMove(1, 0, 33, 11);
        QVERIFY(!bare.LockSelection(QStringLiteral("A")));
        QVERIFY(!bare.FindWord(QStringLiteral("A")));
        QVERIFY(!bare.FindAll({"A", ""}));
        QCOMPARE(bare.GetGridValues()->Cells().Count(), 0);
        bare.Refresh();
        bare.ClearGrid();
        bare.setWidth(3000);
        // Without controls to size, the width that was set is not kept.
        QCOMPARE(bare.Width(), 0);

        // A grid of zero columns.
        GridControls w;
        // Zero columns and rows are a valid, empty grid, whereas a negative count throws.
        w.grid.LoadGrid(CGridData(), false, 0, 0);
        w.grid.MouseDown(1, 0, 11, 11);
        w.grid.MouseMove(1, 0, 11, 11);
        QVERIFY(!w.grid.FindWord(QStringLiteral("A")));
        QVERIFY(!w.grid.LockSelection(QStringLiteral("A")));
        QCOMPARE(w.grid.GetGridValues()->Cells().Count(), 0);
        QVERIFY_THROWS_EXCEPTION(AppError, w.grid.LoadGrid(CGridData(), false, -1, 3));

        // Outside the grid, past its edge, on its lines.
        loadRows(w.grid, {"AB", "CD"});
        // Two cells of 22 end at 44, so 45 is past the edge, while 22 and 44 are lines. A press at
        // any of these points must leave the anchor null.
        for (const QPointF p : {QPointF(-5, 11), QPointF(11, -5), QPointF(45, 11), QPointF(11, 45),
                                QPointF(22, 11), QPointF(11, 44), QPointF(1e9, 1e9)}) {
            w.grid.MouseDown(1, 0, p.x(), p.y());
            QVERIFY(!w.grid.AnchorCell());
        }
        press(w.grid, 0, 0);
        for (const QPointF p : {QPointF(-5, 11), QPointF(55, 11), QPointF(55, 55), QPointF(33, 44)})
            w.grid.MouseMove(1, 0, p.x(), p.y());
        // The press alone selects nothing; it takes a move onto a cell, and none of the moves
        // above reached one.
        QCOMPARE(w.grid.SelectedCells()->Count(), 0);
        moveTo(w.grid, 1, 1);
        QCOMPARE(selectedText(w.grid), QStringLiteral("AD"));
        w.grid.MouseMove(1, 0, 66, 66); // past the corner: kept
        QCOMPARE(selectedText(w.grid), QStringLiteral("AD"));
    }

    void findDrawsOnlyWhatItFinds()
    {
        TestEnv env;
        GridControls w;
        loadRows(w.grid, {"KEYSZ", "QQQEZ", "QQBQD", "QAQQZ"});
        QCOMPARE(w.grid.GridCells(), w.grid.model().gridCells());
        // A deep copy is needed, as later drawing must not change the picture that is compared
        // against.
        const QImage before = w.grid.backSurface().copy();
        QVERIFY(!w.grid.FindWord(QStringLiteral("WORD")));
        QVERIFY(!w.grid.FindWord(QString()));
        QCOMPARE(w.grid.backSurface(), before); // nothing drawn
        // The word runs down left from the top right corner, through cells 5, 9, 13 and 17.
        QVERIFY(w.grid.FindWord(QStringLiteral("ZEBA")));
        QCOMPARE(w.grid.FoundCircles()->Count(), 1);
        QCOMPARE(w.grid.LockedCells()->Count(), 4);
        QVERIFY(w.grid.backSurface() != before);
    }

    void findAllDrawsAsFindWordDoes_data()
    {
        QTest::addColumn<int>("circleMode");
        QTest::newRow("outlines") << 0;
        QTest::newRow("highlight") << 1;
    }
    void findAllDrawsAsFindWordDoes()
    {
        QFETCH(int, circleMode);
        TestEnv env;
        const QStringList rows = {"DOGQ", "QAQQ", "CATQ"};
        GridControls all, one;
        for (GridControls* w : {&all, &one}) {
            w->grid.setCircleMode(circleMode);
            loadRows(w->grid, rows);
        }
        // The result is false because "BIRD" is nowhere in the rows, yet the words after it are
        // still searched and marked.
        QVERIFY(!all.grid.FindAll({"DOG", "BIRD", "CAT", "OAA", ""}));
        // The same words in the same order, since marks drawn over each other could otherwise give
        // different pixels.
        for (const char* word : {"DOG", "CAT", "OAA"})
            QVERIFY(one.grid.FindWord(QString::fromLatin1(word)));
        QCOMPARE(all.grid.FoundCircles()->Count(), 3);
        // Three words of three letters would be nine cells, but "OAA" runs down through the O of
        // "DOG" and the A of "CAT", and a shared cell is locked once.
        QCOMPARE(all.grid.LockedCells()->Count(), 7);
        QCOMPARE(all.grid.backSurface(), one.grid.backSurface());
        QCOMPARE(all.grid.renderFront(), one.grid.renderFront());
    }
};

QTEST_MAIN(tst_WordGrid)
#include "tst_WordGrid.moc"
