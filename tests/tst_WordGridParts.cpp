// SPDX-License-Identifier: GPL-3.0-or-later
// The grid view's small classes: cells and their hit test, the mark
// geometry and the sorted list that gathers a selection's letters.
#include "grid/CCircle.h"
#include "grid/Cells.h"
#include "grid/SortedList.h"
#include "platform/AppError.h"

#include <QtTest>

// Builds small objects in memory and compares their results with values worked out by hand, so no
// grid, window or event is involved. Each slot creates its own objects and shares no state with
// the others, which lets them run alone or in any order. Hit testing and side lines are
// table-driven: the slot ending in _data fills rows, and its namesake runs once per row, fetching
// columns by name. The collections are checked for what they refuse as well as what they hold,
// since lookups answer null for a missing entry while a clashing Add throws.
class tst_WordGridParts : public QObject {
    Q_OBJECT
private slots:
    void cellGeometry()
    {
        cell c;
        c.Left = 44;
        c.Top = 22;
        c.Width = c.Height = 22;
        QCOMPARE(c.Right(), 66);
        QCOMPARE(c.Bottom(), 44);
        QCOMPARE(c.CenterX(), 55);
        QCOMPARE(c.CenterY(), 33);
        c.Width = 5; // 2.5 + 44 rounds half to even
        QCOMPARE(c.CenterX(), 46);
        c.Width = 7; // 3.5 + 44
        // 46.5 went down to 46 and 47.5 goes up to 48, so neither plain truncation nor half-up
        // rounding would pass both checks.
        QCOMPARE(c.CenterX(), 48);
    }

    void keysAndPositions()
    {
        Cells cells;
        cells.Add(1, {}, 22, 22, 0, 0, QStringLiteral("A"));
        // The last argument replaces the default key, so this cell is found under "b" and not
        // under "2". The two numbers before the caption are Top, then Left.
        cells.Add(2, {}, 22, 22, 0, 22, QStringLiteral("B"), QStringLiteral("b"));
        // Keys ignore case: "B" clashes with the "b" above. The throw must leave the collection as
        // it was, which the count of 2 below confirms.
        QVERIFY_THROWS_EXCEPTION(AppError,
                                 cells.Add(3, {}, 22, 22, 0, 44, QStringLiteral("C"), QStringLiteral("B")));
        QVERIFY_THROWS_EXCEPTION(AppError, cells.Add(1, {}, 22, 22, 0, 44, QStringLiteral("C")));
        QCOMPARE(cells.Count(), 2);
        QCOMPARE(cells.Item(QStringLiteral("1"))->Caption, QStringLiteral("A"));
        QCOMPARE(cells.Item(QStringLiteral("B"))->Caption, QStringLiteral("B"));
        // An integer argument is a position counted from 1, not an Index or a key; 0 and Count() +
        // 1 give null.
        QCOMPARE(cells.Item(2)->Caption, QStringLiteral("B"));
        QVERIFY(cells.Item(0) == nullptr);
        QVERIFY(cells.Item(3) == nullptr);
        QVERIFY(cells.Item(QStringLiteral("2")) == nullptr);

        // AddObject keeps the first cell under a key.
        auto other = std::make_shared<cell>();
        other->Index = 1;
        other->Caption = QStringLiteral("Z");
        // Without a key of its own the object falls under its Index, "1", which is taken. Unlike
        // Add, this drops the newcomer silently instead of throwing.
        cells.AddObject(other);
        QCOMPARE(cells.Count(), 2);
        QCOMPARE(cells.Item(QStringLiteral("1"))->Caption, QStringLiteral("A"));

        // A key is text: an Index's key is its decimal text, and no other spelling of the number.
        cells.Add(12, {}, 22, 22, 0, 44, QStringLiteral("C"));
        // The clash also works across kinds: an explicit "12" meets the key derived from Index 12.
        QVERIFY_THROWS_EXCEPTION(AppError,
                                 cells.Add(5, {}, 22, 22, 0, 66, QStringLiteral("D"), QStringLiteral("12")));
        for (const char* other : {"012", "+12", "12 ", "１２", "-12", "-0", "99999999999"})
            QVERIFY2(!cells.Contains(QString::fromUtf8(other)), other);
        // "012" can stand beside "12" because the two are compared as text; a lookup that parsed
        // numbers would merge them.
        cells.Add(6, {}, 22, 22, 0, 66, QStringLiteral("E"), QStringLiteral("012"));
        cells.Add(7, {}, 22, 22, 0, 88, QStringLiteral("F"), QStringLiteral("-0"));
        cells.Add(-3, {}, 22, 22, 0, 110, QStringLiteral("G"));
        cells.Add(8, {}, 22, 22, 0, 132, QStringLiteral("H"), QStringLiteral("Ab"));
        QCOMPARE(cells.Item(QStringLiteral("12"))->Caption, QStringLiteral("C"));
        QCOMPARE(cells.Item(QStringLiteral("012"))->Caption, QStringLiteral("E"));
        QCOMPARE(cells.Item(QStringLiteral("-0"))->Caption, QStringLiteral("F"));
        QCOMPARE(cells.Item(QStringLiteral("-3"))->Caption, QStringLiteral("G"));
        QCOMPARE(cells.Item(QStringLiteral("aB"))->Caption, QStringLiteral("H"));
        // The cell stored under "-0" must not answer to "0".
        QVERIFY(!cells.Contains(QStringLiteral("0")));
        QCOMPARE(cells.Count(), 7);
        // Seven adds succeeded, so position 7 is the last one, whose Index is 8.
        QCOMPARE(cells.Item(7)->Caption, QStringLiteral("H"));
    }

    void hitTestIsStrict_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("index"); // 0: none
        QTest::newRow("inside first") << 1 << 1 << 1;
        QTest::newRow("inside last") << 43 << 21 << 2;
        QTest::newRow("left edge") << 0 << 5 << 0;
        // x = 22 is the right edge of the first cell and the left edge of the second. Both
        // comparisons are strict, so the point belongs to neither.
        QTest::newRow("shared line") << 22 << 5 << 0;
        QTest::newRow("top edge") << 5 << 0 << 0;
        QTest::newRow("bottom edge") << 5 << 22 << 0;
        QTest::newRow("right of grid") << 45 << 5 << 0;
        QTest::newRow("negative") << -3 << 5 << 0;
    }
    void hitTestIsStrict()
    {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(int, index);
        Cells cells;
        cells.Add(1, {}, 22, 22, 0, 0, QStringLiteral("A"));
        cells.Add(2, {}, 22, 22, 0, 22, QStringLiteral("B"));
        const cell* c = cells.GetCurrentCell(x, y);
        // Index 0 can stand for a null result because the cells here are numbered 1 and 2.
        QCOMPARE(c ? c->Index : 0, index);
    }

    void angleTruncatesLater()
    {
        QCOMPARE(CCircle::Angle(11, 11, 11, 99), 0.0f); // vertical: dx = 0 gives 0
        QCOMPARE(CCircle::Angle(0, 0, 10, 0), 0.0f);
        QVERIFY(qAbs(CCircle::Angle(0, 0, 22, 22) - 45.0f) < 1e-4f);
        QVERIFY(qAbs(CCircle::Angle(0, 0, -22, 22) + 45.0f) < 1e-4f);
        // Both directions of a line give the same value.
        QCOMPARE(CCircle::Angle(0, 0, 22, 44), CCircle::Angle(22, 44, 0, 0));
        // 29 columns and 30 rows is just over 45 degrees.
        QCOMPARE(int(CCircle::Angle(0, 0, 29, 30)), 45);
    }

    void sideLines_data()
    {
        QTest::addColumn<float>("dx");
        QTest::addColumn<float>("dy");
        QTest::addColumn<float>("p1x");
        QTest::addColumn<float>("p1y");
        QTest::addColumn<float>("p2x");
        QTest::addColumn<float>("p2y");
        // 9 divided by the square root of 2: the x and y share of a radius of 9 on a diagonal.
        const float k = 6.363961f;
        // Points are offsets from the first centre, with y growing downwards. P1 is 9 times (uy,
        // -ux) for the unit direction u, so right, (1, 0), gives (0, -9). Reversing the direction
        // swaps P1 and P2.
        QTest::newRow("right") << 66.f << 0.f << 0.f << -9.f << 0.f << 9.f;
        QTest::newRow("left") << -66.f << 0.f << 0.f << 9.f << 0.f << -9.f;
        QTest::newRow("down") << 0.f << 66.f << 9.f << 0.f << -9.f << 0.f;
        QTest::newRow("up") << 0.f << -66.f << -9.f << 0.f << 9.f << 0.f;
        QTest::newRow("down right") << 66.f << 66.f << k << -k << -k << k;
        QTest::newRow("up left") << -66.f << -66.f << -k << k << k << -k;
        QTest::newRow("down left") << -66.f << 66.f << k << k << -k << -k;
        QTest::newRow("up right") << 66.f << -66.f << -k << -k << k << k;
        // With no distance there is no direction to divide out; the offsets expected are those of
        // a mark to the right.
        QTest::newRow("same cell") << 0.f << 0.f << 0.f << -9.f << 0.f << 9.f;
    }
    void sideLines()
    {
        QFETCH(float, dx);
        QFETCH(float, dy);
        QFETCH(float, p1x);
        QFETCH(float, p1y);
        QFETCH(float, p2x);
        QFETCH(float, p2y);
        CCircle m;
        // A centre away from the origin, at 3 * 22 + 11 and 4 * 22 + 11, shows up any formula that
        // forgets to add it.
        m.Circle1X = 77;
        m.Circle1Y = 99;
        m.Circle2X = 77 + dx;
        m.Circle2Y = 99 + dy;
        m.Circle1Radius = m.Circle2Radius = 9;
        m.CalculateLinePositions();
        auto near = [](float a, float b) { return qAbs(a - b) < 1e-3f; };
        QVERIFY2(near(m.Line1X1 - 77, p1x) && near(m.Line1Y1 - 99, p1y),
                 qPrintable(QStringLiteral("P1 %1,%2").arg(m.Line1X1 - 77).arg(m.Line1Y1 - 99)));
        QVERIFY2(near(m.Line2X1 - 77, p2x) && near(m.Line2Y1 - 99, p2y),
                 qPrintable(QStringLiteral("P2 %1,%2").arg(m.Line2X1 - 77).arg(m.Line2Y1 - 99)));
        // The side lines run parallel to the centres' line, as long as it.
        QVERIFY(near(m.Line1X2 - m.Line1X1, dx) && near(m.Line1Y2 - m.Line1Y1, dy));
        QVERIFY(near(m.Line2X2 - m.Line2X1, dx) && near(m.Line2Y2 - m.Line2Y1, dy));
    }

    void circlesCollection()
    {
        CCircles marks;
        QCOMPARE(CCircles::DefaultRadius(), qint16(9));
        // A null object is ignored, so it takes up no position.
        marks.AddObject(nullptr);
        QCOMPARE(marks.Count(), 0);
        auto m = std::make_shared<CCircle>();
        marks.AddObject(m);
        marks.AddObject(std::make_shared<CCircle>(), QStringLiteral("k"));
        QCOMPARE(marks.Count(), 2);
        // Comparing pointers shows that the collection holds the object itself, not a copy.
        QCOMPARE(marks.Item(1), m.get());
        QVERIFY(marks.Item(3) == nullptr);
    }

    void sortedListOrdersByText()
    {
        SortedList list;
        list.Add(9, QStringLiteral("a"));
        list.Add(10, QStringLiteral("b"));
        list.Add(100, QStringLiteral("c"));
        list.Add(9, QStringLiteral("d")); // equal values: the newer goes first
        const auto items = list.GetListArray();
        // Four entries plus one blank entry at the end, which even an empty list returns.
        QCOMPARE(items.size(), size_t(5));
        QStringList values, tags;
        // Writing i + 1 < size() stops before the blank entry and avoids subtracting from an
        // unsigned size.
        for (size_t i = 0; i + 1 < items.size(); ++i) {
            values << items[i][1];
            tags << items[i][2];
            QVERIFY(items[i][0].isEmpty());
        }
        // Compared as text, "10" comes before "100" and both before "9"; numeric order would put
        // the nines first.
        QCOMPARE(values, (QStringList{"10", "100", "9", "9"}));
        QCOMPARE(tags, (QStringList{"b", "c", "d", "a"}));
        QVERIFY(items.back()[1].isEmpty() && items.back()[2].isEmpty());

        SortedList empty;
        QCOMPARE(empty.GetListArray().size(), size_t(1));
    }
};

// Runs under a QCoreApplication, so no display is needed; a slot that creates a widget would need
// QTEST_MAIN.
QTEST_GUILESS_MAIN(tst_WordGridParts)
#include "tst_WordGridParts.moc"
