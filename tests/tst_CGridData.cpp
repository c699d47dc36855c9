// SPDX-License-Identifier: GPL-3.0-or-later
#include "puzzle/CGridData.h"

#include <QtTest>

// Exercises the grid snapshot and its two collections, cells and circle marks, through their
// public calls. The tests build their own objects, so they share no state and can run in any
// order. Items are reached by a position that starts at 1 or by an optional text key, and a lookup
// that finds nothing must throw AppError rather than return a default.
class tst_CGridData : public QObject {
    Q_OBJECT
private slots:
    void freshSnapshotHasEmptyCollections()
    {
        CGridData g;
        QCOMPARE(g.Circles().Count(), 0);
        QCOMPARE(g.Cells().Count(), 0);
        QCOMPARE(g.CellsPerRow(), 0);
    }

    void positionsFromOne()
    {
        CCellsInfo cells;
        // The first argument becomes Index, so positions 1 to 6 carry Index 0 to 5.
        for (int i = 0; i < 6; ++i)
            cells.Add(i, QString(), QString(QChar(u'A' + i)));
        QCOMPARE(cells.Count(), 6);
        QCOMPARE(cells.Item(1).Caption, QStringLiteral("A"));
        QCOMPARE(cells.Item(6).Index, 5);
        QVERIFY_THROWS_EXCEPTION(AppError, cells.Item(0));
        QVERIFY_THROWS_EXCEPTION(AppError, cells.Item(7));
        // Removal closes the gap: B moves from position 2 to 1.
        cells.Remove(1);
        QCOMPARE(cells.Item(1).Caption, QStringLiteral("B"));
    }

    void keysIgnoreCase()
    {
        CCellsInfo cells;
        cells.Add(1, {}, QStringLiteral("X"));
        cells.Add(2, {}, QStringLiteral("Y")); // two empty keys are fine
        cells.Add(3, {}, QStringLiteral("Z"), QStringLiteral("A"));
        QVERIFY_THROWS_EXCEPTION(AppError, cells.Add(4, {}, QStringLiteral("W"), QStringLiteral("a")));
        QCOMPARE(cells.Count(), 3);
        QCOMPARE(cells.Item(QStringLiteral("a")).Index, 3);
        QVERIFY_THROWS_EXCEPTION(AppError, cells.Item(QStringLiteral("b")));
        cells.Remove(QStringLiteral("A"));
        QCOMPARE(cells.Count(), 2);
    }

    void circleArgumentOrder()
    {
        CCirclesInfo marks;
        // A word from column 2, row 0 down to column 2, row 4.
        const auto& m = marks.Add(99, 55, 11, 55);
        // The first argument, 99, comes back as EndY and the third, 11, as BeginY.
        QCOMPARE(m.BeginX, 55);
        QCOMPARE(m.BeginY, 11);
        QCOMPARE(m.EndX, 55);
        QCOMPARE(m.EndY, 99);
    }

    void copyIsIndependent()
    {
        auto original = std::make_shared<CGridData>();
        original->Cells().Add(1, {}, QStringLiteral("A"));
        // The copy is taken before the changes below, so it must keep caption A and no circles.
        CGridData copy = *original;
        original->Cells().Item(1).Caption = QStringLiteral("B");
        original->Circles().Add(1, 2, 3, 4);
        QCOMPARE(copy.Cells().Item(1).Caption, QStringLiteral("A"));
        QCOMPARE(copy.Circles().Count(), 0);
    }
};

QTEST_GUILESS_MAIN(tst_CGridData)
#include "tst_CGridData.moc"
