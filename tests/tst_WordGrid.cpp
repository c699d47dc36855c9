// Selection, locking, the word finder and the snapshot export of the grid view.
#include "WordGridFixture.h"
#include "platform/AppError.h"
#include "support/TestEnv.h"

#include <QtTest>
#include <QtWidgets>

namespace {
struct Run {
    int r1, c1, r2, c2;
};
}
Q_DECLARE_METATYPE(Run)

class tst_WordGrid : public QObject {
    Q_OBJECT
private slots:
    void dragsInEightDirections_data()
    {
        QTest::addColumn<Run>("run");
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
        for (qint32 i : indices)
            QCOMPARE(snap->Cells().Item(i).Tag, QStringLiteral("1"));
    }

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
        TestEnv env;
        GridControls w;
        QStringList rows(50, QString(50, u'A'));
        loadRows(w.grid, rows);
        drag(w.grid, 0, 0, 5, 5);
        const QList<qint32> before = selectedIndices(w.grid);
        QCOMPARE(before.size(), 6);
        moveTo(w.grid, row, column);
        QCOMPARE(selectedIndices(w.grid), before);
        QCOMPARE(w.grid.NewCircle()->Circle2X, float(5 * 22 + 11));
        QCOMPARE(w.Line1.p2(), QPointF(5 * 22 + 11, 5 * 22 + 11));
        // A move back onto a line is accepted again.
        moveTo(w.grid, 0, 49);
        QCOMPARE(selectedIndices(w.grid).size(), 50);
    }

    void onlyTheLeftButtonDrags()
    {
        TestEnv env;
        GridControls w;
        loadRows(w.grid, distinctRows(5, 5));
        drag(w.grid, 0, 0, 0, 3);
        QCOMPARE(selectedText(w.grid), QStringLiteral("ABCD"));
        moveTo(w.grid, 0, 1, 2); // right button held
        moveTo(w.grid, 0, 1, 3); // left and right together
        QCOMPARE(selectedText(w.grid), QStringLiteral("ABCD"));
        // Any button anchors anew, which empties the selection.
        press(w.grid, 2, 2, 2);
        QCOMPARE(w.grid.AnchorCell()->Index, 13);
        QCOMPARE(w.grid.SelectedCells()->Count(), 0);
        QVERIFY(!w.grid.LockSelection(QStringLiteral("ABCD")));
        // A press off the grid changes nothing.
        w.grid.MouseDown(1, 0, 200, 200);
        w.grid.MouseDown(1, 0, 22, 30);
        QCOMPARE(w.grid.AnchorCell()->Index, 13);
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
        TestEnv env;
        GridControls w;
        loadRows(w.grid, {"CATSQ", "OQQQQ", "DQXQQ", "EQQQQ"});
        drag(w.grid, run.r1, run.c1, run.r2, run.c2);
        const QList<qint32> selection = selectedIndices(w.grid);
        QCOMPARE(w.grid.LockSelection(word), locked);
        QCOMPARE(w.grid.LockedCells()->Count(), locked ? selection.size() : 0);
        QCOMPARE(w.grid.FoundCircles()->Count(), locked ? 1 : 0);
        for (qint32 i : selection)
            QCOMPARE(w.grid.GridCells()->Item(i)->Tag, locked ? QStringLiteral("1") : QString());
        if (locked) {
            QVERIFY(!w.grid.NewCircle());
        } else {
            // Refused: the selection stays and can be ticked again for another word.
            QCOMPARE(selectedIndices(w.grid), selection);
            QVERIFY(w.grid.NewCircle());
        }
    }

    void refusedWordLeavesSelectionForTheNext()
    {
        TestEnv env;
        GridControls w;
        loadRows(w.grid, {"STOP", "QQQQ"});
        drag(w.grid, 0, 0, 0, 3);
        QVERIFY(!w.grid.LockSelection(QStringLiteral("SHOP")));
        QVERIFY(w.grid.LockSelection(QStringLiteral("POTS")));
        QCOMPARE(w.grid.FoundCircles()->Count(), 1);
    }

    void secondLockOfTheSameSelectionIsRefused()
    {
        TestEnv env;
        GridControls w;
        loadRows(w.grid, {"STOP", "QQQQ"});
        drag(w.grid, 0, 0, 0, 3);
        QVERIFY(w.grid.LockSelection(QStringLiteral("STOP")));
        // The same letters for another word, without a new drag.
        QVERIFY(!w.grid.LockSelection(QStringLiteral("POTS")));
        QCOMPARE(w.grid.FoundCircles()->Count(), 1);
        QVERIFY(w.grid.FoundCircles()->Item(1) != nullptr);
        // Moves with the button still held do nothing until the next press.
        moveTo(w.grid, 0, 2);
        QCOMPARE(selectedIndices(w.grid), (QList<qint32>{1, 2, 3, 4}));
        // A new drag over the same run locks it with its own mark.
        drag(w.grid, 0, 3, 0, 0);
        QVERIFY(w.grid.LockSelection(QStringLiteral("POTS")));
        QCOMPARE(w.grid.FoundCircles()->Count(), 2);
        QCOMPARE(w.grid.GetGridValues()->Circles().Count(), 2);
    }

    void emptySelectionIsRefused()
    {
        TestEnv env;
        GridControls w;
        loadRows(w.grid, {"AB", "CD"});
        QVERIFY(!w.grid.LockSelection(QStringLiteral("A"))); // right after loading
        press(w.grid, 0, 0);
        QVERIFY(!w.grid.LockSelection(QStringLiteral("A"))); // pressed, not moved
        QVERIFY(!w.grid.LockSelection(QString()));
        QCOMPARE(w.grid.FoundCircles()->Count(), 0);
    }

    void crossingWordsShareLockedCells()
    {
        TestEnv env;
        GridControls w;
        loadRows(w.grid, {"CAT", "QRQ", "QMQ"});
        drag(w.grid, 0, 0, 0, 2);
        QVERIFY(w.grid.LockSelection(QStringLiteral("CAT")));
        drag(w.grid, 0, 1, 2, 1);
        QVERIFY(w.grid.LockSelection(QStringLiteral("ARM")));
        QCOMPARE(w.grid.LockedCells()->Count(), 5);
        QCOMPARE(w.grid.FoundCircles()->Count(), 2);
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
        QTest::newRow("one letter, first in row order") << "Q" << true << QList<qint32>{6};
        QTest::newRow("first letter nowhere") << "WORD" << false << QList<qint32>{};
        QTest::newRow("no wrap onto the next row") << "SZQ" << false << QList<qint32>{};
        QTest::newRow("not past the bottom") << "ZZDZZ" << false << QList<qint32>{};
        QTest::newRow("letter case matters") << "keys" << false << QList<qint32>{};
        QTest::newRow("empty word") << "" << false << QList<qint32>{};
    }
    void findWord()
    {
        QFETCH(QString, word);
        QFETCH(bool, found);
        QFETCH(QList<qint32>, cells);
        TestEnv env;
        GridControls w;
        loadRows(w.grid, {"KEYSZ", "QQQEZ", "QQBQD", "QAQQZ"});
        const QImage before = w.grid.backSurface().copy();
        QCOMPARE(w.grid.FindWord(word), found);
        QList<qint32> locked;
        for (const CellPtr& c : *w.grid.LockedCells())
            locked << c->Index;
        QCOMPARE(locked, cells);
        QCOMPARE(w.grid.FoundCircles()->Count(), found ? 1 : 0);
        if (!found) {
            QCOMPARE(w.grid.backSurface(), before); // nothing drawn
            return;
        }
        const CCircle* m = w.grid.FoundCircles()->Item(1);
        const cell* first = w.grid.GridCells()->Item(cells.first());
        const cell* last = w.grid.GridCells()->Item(cells.last());
        QCOMPARE(m->Circle1X, float(first->CenterX()));
        QCOMPARE(m->Circle1Y, float(first->CenterY()));
        QCOMPARE(m->Circle2X, float(last->CenterX()));
        QCOMPARE(m->Circle2Y, float(last->CenterY()));
        QCOMPARE(m->Circle1Radius, 9.0f);
        QVERIFY(w.grid.backSurface() != before);
        // The finder leaves the cells' Tag alone.
        for (qint32 i : cells)
            QCOMPARE(w.grid.GridCells()->Item(i)->Tag, QString());
    }

    void findWordEmptyCaptionMatchesAnything()
    {
        TestEnv env;
        GridControls w;
        loadRows(w.grid, {"C.T", "QQQ"});
        QVERIFY(w.grid.FindWord(QStringLiteral("CAT")));
        QVERIFY(w.grid.FindWord(QStringLiteral("COT")));
        // Found again at the same place with a second, identical mark.
        QVERIFY(w.grid.FindWord(QStringLiteral("CAT")));
        QCOMPARE(w.grid.FoundCircles()->Count(), 3);
        QCOMPARE(w.grid.LockedCells()->Count(), 3);
    }

    void findAllTriesEveryWord()
    {
        TestEnv env;
        GridControls w;
        loadRows(w.grid, {"DOGQ", "QQQQ", "CATQ"});
        QVERIFY(!w.grid.FindAll({"DOG", "BIRD", "CAT", ""}));
        QCOMPARE(w.grid.FoundCircles()->Count(), 2);
        QCOMPARE(w.grid.LockedCells()->Count(), 6);
        // Only the trailing slot: nothing to search.
        QVERIFY(w.grid.FindAll({""}));
        QVERIFY(w.grid.FindAll({}));
        QVERIFY(w.grid.FindAll({"DOG", ""}));
        QCOMPARE(w.grid.FoundCircles()->Count(), 3);
    }

    void savedGridRoundTrip()
    {
        TestEnv env;
        GridControls w;
        loadRows(w.grid, distinctRows(6, 5));
        drag(w.grid, 4, 5, 1, 2); // up and left, dragged from its last letter
        QVERIFY(w.grid.LockSelection(selectedText(w.grid)));
        QVERIFY(w.grid.FindWord(QStringLiteral("ABC")));
        const GridDataPtr snap = w.grid.GetGridValues();
        QCOMPARE(snap->Cells().Count(), 30);
        QCOMPARE(snap->CellsPerRow(), 0);
        for (qint32 i = 1; i <= 30; ++i)
            QCOMPARE(snap->Cells().Item(i).Index, i);
        QStringList tagged;
        for (const CCellInfo& c : snap->Cells())
            if (!c.Tag.isEmpty())
                tagged << QString::number(c.Index);
        // The hint's cells are locked but not tagged.
        QCOMPARE(tagged, (QStringList{"9", "16", "23", "30"}));
        QCOMPARE(snap->Circles().Count(), 2);
        QCOMPARE(snap->Circles().Item(1).BeginX, 5 * 22 + 11);
        QCOMPARE(snap->Circles().Item(1).BeginY, 4 * 22 + 11);
        QCOMPARE(snap->Circles().Item(1).EndX, 2 * 22 + 11);
        QCOMPARE(snap->Circles().Item(1).EndY, 1 * 22 + 11);

        // The snapshot shares nothing with the live grid.
        drag(w.grid, 0, 5, 2, 5);
        QVERIFY(w.grid.LockSelection(selectedText(w.grid)));
        QCOMPARE(snap->Circles().Count(), 2);

        GridControls w2;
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

    void freshGridNumbersItsCells()
    {
        TestEnv env;
        GridControls w;
        auto data = snapshotOf({"ABC", "DEF"});
        data->Cells().Item(2).Tag = QStringLiteral("1"); // ignored for a new grid
        data->Circles().Add(11, 11, 11, 11);            // so are marks
        w.grid.LoadGrid(*data, false, 3, 2);
        const GridDataPtr snap = w.grid.GetGridValues();
        QCOMPARE(snap->Cells().Count(), 6);
        for (qint32 i = 1; i <= 6; ++i) {
            QCOMPARE(snap->Cells().Item(i).Index, i);
            QCOMPARE(snap->Cells().Item(i).Caption, QString(QChar(u'A' + i - 1)));
            QVERIFY(snap->Cells().Item(i).Tag.isEmpty());
        }
        QCOMPARE(snap->Circles().Count(), 0);
        QCOMPARE(w.grid.LockedCells()->Count(), 0);
    }

    void badSnapshotKeepsTheShownGrid()
    {
        TestEnv env;
        GridControls w;
        loadRows(w.grid, {"AB", "CD"});
        drag(w.grid, 0, 0, 0, 1);
        auto small = snapshotOf({"XYZ"});
        QVERIFY_THROWS_EXCEPTION(AppError, w.grid.LoadGrid(*small, false, 2, 2));
        auto twice = snapshotOf({"XY", "ZW"});
        for (qint32 i = 1; i <= 4; ++i)
            twice->Cells().Item(i).Index = i;
        twice->Cells().Item(4).Index = 3;
        QVERIFY_THROWS_EXCEPTION(AppError, w.grid.LoadGrid(*twice, true, 2, 2));
        QCOMPARE(w.grid.GridColumns(), 2);
        QCOMPARE(w.grid.GridCells()->Item(1)->Caption, QStringLiteral("A"));
        QVERIFY(w.grid.LockSelection(QStringLiteral("AB")));
    }

    void loadGridResetsTheAnchor()
    {
        TestEnv env;
        GridControls w;
        loadRows(w.grid, QStringList(10, QString(10, u'A')));
        press(w.grid, 9, 9);
        QVERIFY(w.grid.AnchorCell());
        loadRows(w.grid, {"AB", "CD"});
        QVERIFY(!w.grid.AnchorCell());
        QVERIFY(!w.grid.NewCircle());
        moveTo(w.grid, 1, 1);
        QCOMPARE(w.grid.SelectedCells()->Count(), 0);
        QVERIFY(!w.grid.LockSelection(QStringLiteral("ABCD")));
    }

    void nothingLoadedOrNothingThere()
    {
        TestEnv env;
        // No controls and no grid.
        WordGrid bare;
        bare.MouseDown(1, 0, 11, 11);
        bare.MouseMove(1, 0, 33, 11);
        QVERIFY(!bare.LockSelection(QStringLiteral("A")));
        QVERIFY(!bare.FindWord(QStringLiteral("A")));
        QVERIFY(!bare.FindAll({"A", ""}));
        QCOMPARE(bare.GetGridValues()->Cells().Count(), 0);
        bare.Refresh();
        bare.ClearGrid();
        bare.setWidth(3000);
        QCOMPARE(bare.Width(), 0);

        // A grid of zero columns.
        GridControls w;
        w.grid.LoadGrid(CGridData(), false, 0, 0);
        w.grid.MouseDown(1, 0, 11, 11);
        w.grid.MouseMove(1, 0, 11, 11);
        QVERIFY(!w.grid.FindWord(QStringLiteral("A")));
        QVERIFY(!w.grid.LockSelection(QStringLiteral("A")));
        QCOMPARE(w.grid.GetGridValues()->Cells().Count(), 0);
        QVERIFY_THROWS_EXCEPTION(AppError, w.grid.LoadGrid(CGridData(), false, -1, 3));

        // Outside the grid, past its edge, on its lines.
        loadRows(w.grid, {"AB", "CD"});
        for (const QPointF p : {QPointF(-5, 11), QPointF(11, -5), QPointF(45, 11), QPointF(11, 45),
                                QPointF(22, 11), QPointF(11, 44), QPointF(1e9, 1e9)}) {
            w.grid.MouseDown(1, 0, p.x(), p.y());
            QVERIFY(!w.grid.AnchorCell());
        }
        press(w.grid, 0, 0);
        for (const QPointF p : {QPointF(-5, 11), QPointF(55, 11), QPointF(55, 55), QPointF(33, 44)})
            w.grid.MouseMove(1, 0, p.x(), p.y());
        QCOMPARE(w.grid.SelectedCells()->Count(), 0);
        moveTo(w.grid, 1, 1);
        QCOMPARE(selectedText(w.grid), QStringLiteral("AD"));
        w.grid.MouseMove(1, 0, 66, 66); // past the corner: kept
        QCOMPARE(selectedText(w.grid), QStringLiteral("AD"));
    }

    void hitTestAgreesWithCellScan()
    {
        TestEnv env;
        GridControls w;
        loadRows(w.grid, distinctRows(4, 3));
        const Cells* cells = w.grid.GridCells();
        for (int y = -2; y <= 3 * 22 + 2; ++y) {
            for (int x = -2; x <= 4 * 22 + 2; ++x) {
                press(w.grid, 0, 0);
                w.grid.MouseDown(1, 0, x, y);
                const cell* expected = cells->GetCurrentCell(x, y);
                const cell* anchor = w.grid.AnchorCell();
                QVERIFY2(expected ? anchor == expected : anchor->Index == 1,
                         qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
            }
        }
        // Positions are rounded half to even before the test.
        w.grid.MouseDown(1, 0, 22.5, 11); // rounds to 22: a grid line
        QCOMPARE(w.grid.AnchorCell()->Index, 1);
        w.grid.MouseDown(1, 0, 23.5, 11); // rounds to 24
        QCOMPARE(w.grid.AnchorCell()->Index, 2);
    }
};

QTEST_MAIN(tst_WordGrid)
#include "tst_WordGrid.moc"
