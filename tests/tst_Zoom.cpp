// SPDX-License-Identifier: GPL-3.0-or-later
// The grid at every zoom step: hit test, drags, marks, keyboard play and what
// a screen reader hears; Fit to Window; the stored zoom; Ctrl with the wheel.
#include "WordGridFixture.h"
#include "app/frmMain.h"
#include "app/modMain.h"
#include "grid/GridZoom.h"
#include "settings/SettingsStore.h"
#include "support/TestEnv.h"
#include "support/frmMainProbe.h"
#include "widgets/QtDialogs.h"

#include <QSignalSpy>
#include <QtTest>
#include <QtWidgets>

namespace {

constexpr qint32 kSelOld = 0x00FF00; // green marks

// CAT across row 2 (columns 1 to 3), DOG down the diagonal from (3, 3) to (5, 5).
const QStringList kRows = {
    QStringLiteral("QWERTYUIOP"), QStringLiteral("ASDFGHJKLZ"), QStringLiteral("XCATVBNMQW"),
    QStringLiteral("ERTDYUIJPA"), QStringLiteral("SZFGOHJKLZ"), QStringLiteral("XCVBNGMQWE"),
    QStringLiteral("RTYUIJPASD"), QStringLiteral("FGHJKLZXCV"),
};

/// Rows of any size, letters A to Z over and over.
QStringList letterRows(int columns, int rows)
{
    QStringList out;
    for (int r = 0; r < rows; ++r) {
        QString row;
        for (int c = 0; c < columns; ++c)
            row += QChar(u'A' + (r * columns + c) % 26);
        out << row;
    }
    return out;
}

void sendMouse(QWidget* w, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent e(type, QPointF(pos), w->mapToGlobal(QPointF(pos)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

void sendWheel(QWidget* w, QPoint at, int angle, Qt::KeyboardModifiers mods)
{
    QWheelEvent e(QPointF(at), w->mapToGlobal(QPointF(at)), QPoint(), QPoint(0, angle), Qt::NoButton, mods,
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &e);
}

/// A drag with the real mouse events on the front surface, from one cell's centre to another's.
void mouseDrag(GridControls& g, int r1, int c1, int r2, int c2)
{
    const QPoint from = g.grid.cellCentreAt(r1, c1), to = g.grid.cellCentreAt(r2, c2);
    sendMouse(g.Picture1, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    sendMouse(g.Picture1, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    sendMouse(g.Picture1, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
}

/// Bounding box of the mark colour on the back surface, in logical pixels.
QRect markBox(const QImage& img)
{
    QRect box;
    const qreal s = img.devicePixelRatio();
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QColor c = img.pixelColor(x, y);
            if (c.green() > 160 && c.red() < 96 && c.blue() < 96)
                box |= QRect(int(x / s), int(y / s), 1, 1);
        }
    return box;
}

/// The cursor's cell where the viewport shows it.
QRect cursorOnViewport(const GridControls& g)
{
    const qint32 s = g.grid.cellSize();
    return QRect(g.grid.CursorColumn() * s, g.grid.CursorRow() * s, s, s).translated(g.Picture1->pos());
}

QRect visibleViewport(const GridControls& g)
{
    return QRect(0, 0, g.PicContainer->width() - g.VScroll1->width(),
                 g.PicContainer->height() - g.HScroll1->height());
}

/// Zooms and scrolls back to the top-left corner, where the drags below stay in view.
void zoomTo(GridControls& g, int zoom)
{
    g.grid.setZoom(zoom);
    g.HScroll1->setValue(0);
    g.VScroll1->setValue(0);
}

void zoomSteps()
{
    QTest::addColumn<int>("zoom");
    for (int z : {50, 67, 100, 200, 400})
        QTest::addRow("%d%%", z) << z;
}

} // namespace

class tst_Zoom : public QObject {
    Q_OBJECT
private slots:
    void stepsGiveWholePixelCells()
    {
        QCOMPARE(GridZoom::cellSizeAt(100), 22);
        QCOMPARE(GridZoom::cellSizeAt(50), 11);
        QCOMPARE(GridZoom::cellSizeAt(67), 15);
        QCOMPARE(GridZoom::cellSizeAt(200), 44);
        QCOMPARE(GridZoom::cellSizeAt(400), 88);
        QCOMPARE(GridZoom::steps().front(), 50);
        QCOMPARE(GridZoom::steps().back(), 400);
        // Each step a bigger cell than the one before, so no step looks like its neighbour.
        for (size_t i = 1; i < GridZoom::steps().size(); ++i)
            QVERIFY(GridZoom::cellSizeAt(GridZoom::steps()[i])
                    > GridZoom::cellSizeAt(GridZoom::steps()[i - 1]));
        QCOMPARE(GridZoom::stepUp(100), 110);
        QCOMPARE(GridZoom::stepDown(100), 90);
        QCOMPARE(GridZoom::stepUp(400), 400);
        QCOMPARE(GridZoom::stepDown(50), 50);
        QCOMPARE(GridZoom::stepUp(130), 150); // from between two steps
        QCOMPARE(GridZoom::stepDown(130), 125);
    }

    void hitTestFindsEveryCell_data() { zoomSteps(); }
    void hitTestFindsEveryCell()
    {
        QFETCH(int, zoom);
        GridControls g;
        loadRows(g.grid, kRows);
        g.grid.setZoom(zoom);
        const qint32 s = GridZoom::cellSizeAt(zoom);
        QCOMPARE(g.grid.zoom(), zoom);
        QCOMPARE(g.grid.cellSize(), s);
        QCOMPARE(g.Picture1->size(), QSize(10 * s, 8 * s));
        const GridModel& m = g.grid.model();
        for (int r = 0; r < 8; ++r)
            for (int c = 0; c < 10; ++c) {
                const QPoint centre = g.grid.cellCentreAt(r, c);
                for (const QPoint p :
                     {centre, QPoint(c * s + 1, r * s + 1), QPoint(c * s + s - 1, r * s + s - 1)}) {
                    const cell* hit = g.grid.CellAt(p.x(), p.y());
                    QVERIFY2(hit, qPrintable(QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y())));
                    QCOMPARE(m.rowOf(*hit), r);
                    QCOMPARE(m.columnOf(*hit), c);
                    QCOMPARE(hit->Caption, kRows.at(r).mid(c, 1));
                }
                // Grid lines belong to no cell.
                QVERIFY(!g.grid.CellAt(c * s, centre.y()));
                QVERIFY(!g.grid.CellAt(centre.x(), r * s));
            }
        QVERIFY(!g.grid.CellAt(10 * s + 1, 1));
    }

    void dragsSelectTheSameCells_data() { zoomSteps(); }
    void dragsSelectTheSameCells()
    {
        QFETCH(int, zoom);
        GridControls g;
        loadRows(g.grid, kRows);
        zoomTo(g, zoom);
        mouseDrag(g, 2, 1, 2, 3);
        QCOMPARE(selectedIndices(g.grid), (QList<qint32>{22, 23, 24}));
        QCOMPARE(selectedText(g.grid), QStringLiteral("CAT"));
        mouseDrag(g, 5, 5, 3, 3);
        QCOMPARE(selectedIndices(g.grid), (QList<qint32>{56, 45, 34}));
        // Off the anchor's lines the last good selection stays.
        sendMouse(g.Picture1, QEvent::MouseButtonPress, g.grid.cellCentreAt(0, 0), Qt::LeftButton,
                  Qt::LeftButton);
        sendMouse(g.Picture1, QEvent::MouseMove, g.grid.cellCentreAt(1, 3), Qt::NoButton, Qt::LeftButton);
        sendMouse(g.Picture1, QEvent::MouseMove, g.grid.cellCentreAt(3, 0), Qt::NoButton, Qt::LeftButton);
        sendMouse(g.Picture1, QEvent::MouseMove, g.grid.cellCentreAt(4, 1), Qt::NoButton, Qt::LeftButton);
        QCOMPARE(selectedIndices(g.grid), (QList<qint32>{1, 11, 21, 31}));
        mouseDrag(g, 3, 3, 5, 5);
        QVERIFY(g.grid.LockSelection(QStringLiteral("DOG")));
        QCOMPARE(g.grid.LockedCells()->Count(), 3);
    }

    // A found word's band lies over its cells and reaches their ends, drawn at the zoom's size.
    void markCoversItsCells_data() { zoomSteps(); }
    void markCoversItsCells()
    {
        QFETCH(int, zoom);
        GridControls g;
        g.grid.setCellSelColorOld(kSelOld);
        g.grid.setZoom(zoom);
        loadRows(g.grid, kRows); // a grid loaded after the zoom is drawn at it
        QVERIFY(g.grid.FindWord(QStringLiteral("CAT")));
        const qint32 s = g.grid.cellSize();
        QCOMPARE(s, GridZoom::cellSizeAt(zoom));
        const QRect run(1 * s, 2 * s, 3 * s, s);
        const QRect box = markBox(g.grid.backSurface());
        QVERIFY2(
            run.adjusted(-1, -1, 1, 1).contains(box),
            qPrintable(
                QStringLiteral("%1,%2 %3x%4").arg(box.x()).arg(box.y()).arg(box.width()).arg(box.height())));
        const int r = int(std::nearbyint(9.0 * s / 22));
        const QPoint first = g.grid.cellCentreAt(2, 1), last = g.grid.cellCentreAt(2, 3);
        QVERIFY(box.left() <= first.x() - r + 1);
        QVERIFY(box.right() >= last.x() + r - 1);
        QVERIFY(box.top() <= first.y() - r + 1);
        QVERIFY(box.bottom() >= first.y() + r - 1);
        // The same picture shows on the front surface.
        QCOMPARE(markBox(g.grid.renderFront()), box);
    }

    // Saved games keep the normal size's pixels: a snapshot does not depend on the zoom.
    void snapshotIsTheSameAtEveryStep_data() { zoomSteps(); }
    void snapshotIsTheSameAtEveryStep()
    {
        QFETCH(int, zoom);
        GridControls normal;
        loadRows(normal.grid, kRows);
        drag(normal.grid, 3, 3, 5, 5);
        QVERIFY(normal.grid.LockSelection(QStringLiteral("DOG")));
        QVERIFY(normal.grid.FindWord(QStringLiteral("CAT")));
        const GridDataPtr expected = normal.grid.GetGridValues();

        GridControls g;
        loadRows(g.grid, kRows);
        zoomTo(g, zoom);
        mouseDrag(g, 3, 3, 5, 5);
        QVERIFY(g.grid.LockSelection(QStringLiteral("DOG")));
        QVERIFY(g.grid.FindWord(QStringLiteral("CAT")));
        g.grid.setZoom(GridZoom::stepUp(zoom)); // and once more after the marks were made
        const GridDataPtr got = g.grid.GetGridValues();
        QCOMPARE(got->Circles().Count(), expected->Circles().Count());
        for (qint32 i = 1; i <= got->Circles().Count(); ++i) {
            const CCircleInfo &a = got->Circles().Item(i), &b = expected->Circles().Item(i);
            QCOMPARE(QList<int>({a.BeginX, a.BeginY, a.EndX, a.EndY}),
                     QList<int>({b.BeginX, b.BeginY, b.EndX, b.EndY}));
        }

        // Opening that snapshot at a zoom puts the marks on the same cells.
        GridControls opened;
        opened.grid.setZoom(zoom);
        opened.grid.LoadGrid(*got, true, 10, 8);
        QCOMPARE(opened.grid.FoundCircles()->Count(), 2);
        const CCircle* dog = opened.grid.FoundCircles()->Item(1);
        QCOMPARE(QPointF(dog->Circle1X, dog->Circle1Y), QPointF(opened.grid.cellCentreAt(3, 3)));
        QCOMPARE(QPointF(dog->Circle2X, dog->Circle2Y), QPointF(opened.grid.cellCentreAt(5, 5)));
    }

    // A selection being made survives a zoom and can still be locked.
    void selectionFollowsTheZoom()
    {
        GridControls g;
        g.grid.setCellSelColorNew(0xFF00FF);
        loadRows(g.grid, kRows);
        mouseDrag(g, 3, 3, 5, 5);
        g.grid.setZoom(200);
        QCOMPARE(selectedIndices(g.grid), (QList<qint32>{34, 45, 56}));
        QCOMPARE(g.Line1, QLineF(g.grid.cellCentreAt(3, 3), g.grid.cellCentreAt(5, 5)));
        const CCircle* c = g.grid.NewCircle();
        QVERIFY(c);
        QCOMPARE(c->Circle1Radius, 18.0f);
        // The band shows on the front surface at the new size.
        const QImage front = g.grid.renderFront();
        const QPoint mid = g.grid.cellCentreAt(4, 4);
        bool magenta = false;
        for (int dx = -30; dx <= 30 && !magenta; ++dx) {
            const QColor p = front.pixelColor(mid.x() + dx, mid.y() - dx);
            magenta = p.red() > 160 && p.blue() > 160 && p.green() < 96;
        }
        QVERIFY(magenta);
        QVERIFY(g.grid.LockSelection(QStringLiteral("DOG")));
    }

    // A grid cleared when a game is given up stays blank through a zoom.
    void clearedGridStaysBlank()
    {
        GridControls g;
        loadRows(g.grid, kRows);
        g.grid.ClearGrid();
        g.grid.setZoom(200);
        const QImage back = g.grid.backSurface();
        QCOMPARE(back.width(), 10 * 44);
        QImage blank(back.size(), back.format());
        blank.fill(back.pixel(0, 0));
        QCOMPARE(back, blank);
        loadRows(g.grid, kRows);
        QVERIFY(g.grid.backSurface() != blank); // a new grid is lettered at the zoom
    }

    // Zooming in and back to 100 % gives the picture that was never zoomed.
    void backToActualSizeIsPixelIdentical()
    {
        GridControls g;
        g.grid.setCellSelColorOld(kSelOld);
        loadRows(g.grid, kRows);
        QVERIFY(g.grid.FindWord(QStringLiteral("DOG")));
        QVERIFY(g.grid.FindWord(QStringLiteral("CAT")));
        const QImage back = g.grid.backSurface().copy();
        const QImage front = g.grid.renderFront();
        for (int z : {400, 67, 100}) {
            g.grid.setZoom(z);
            QCOMPARE(g.grid.zoom(), z);
        }
        QCOMPARE(g.grid.backSurface(), back);
        QCOMPARE(g.grid.renderFront(), front);
    }

    void keyboardCursorStaysInView_data() { zoomSteps(); }
    void keyboardCursorStaysInView()
    {
        QFETCH(int, zoom);
        GridControls g(3000, 3000); // 200 x 200 pixels
        loadRows(g.grid, letterRows(30, 30));
        g.grid.setZoom(zoom);
        const QRect vis = visibleViewport(g);
        for (int i = 0; i < 20; ++i) {
            QTest::keyClick(g.Picture1, Qt::Key_Right);
            QTest::keyClick(g.Picture1, Qt::Key_Down);
            QVERIFY2(vis.contains(cursorOnViewport(g)), qPrintable(QString::number(i)));
        }
        QCOMPARE(g.grid.CursorRow(), 20);
        QCOMPARE(g.grid.CursorColumn(), 20);
        QVERIFY(g.HScroll1->value() > 0);
        QVERIFY(g.grid.accessibleName().endsWith(QStringLiteral("row 21, column 21")));
        const QString letter = letterRows(30, 30).at(20).mid(20, 1);
        QCOMPARE(g.grid.accessibleName(), QStringLiteral("Letter grid, %1, row 21, column 21").arg(letter));
        // Anchored with Space, the cursor drags the selection along its cells.
        QTest::keyClick(g.Picture1, Qt::Key_Space);
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(g.Picture1, Qt::Key_Left);
        QTest::keyClick(g.Picture1, Qt::Key_Space);
        QCOMPARE(selectedIndices(g.grid),
                 (QList<qint32>{20 * 30 + 21, 20 * 30 + 20, 20 * 30 + 19, 20 * 30 + 18}));
        for (int i = 0; i < 20; ++i)
            QTest::keyClick(g.Picture1, Qt::Key_Up);
        QVERIFY(vis.contains(cursorOnViewport(g)));
        QCOMPARE(g.grid.CursorRow(), 0);
    }

    // A click moves the cursor to the clicked cell, and a screen reader hears that cell.
    void accessibleNameFollowsAClick_data() { zoomSteps(); }
    void accessibleNameFollowsAClick()
    {
        QFETCH(int, zoom);
        GridControls g;
        loadRows(g.grid, kRows);
        zoomTo(g, zoom);
        const QPoint p = g.grid.cellCentreAt(4, 2);
        sendMouse(g.Picture1, QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton);
        sendMouse(g.Picture1, QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton);
        QCOMPARE(g.grid.accessibleName(), QStringLiteral("Letter grid, F, row 5, column 3"));
    }

    void fitToWindow_data()
    {
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("side");
        // The view less its bars (their width) and a 3-pixel margin each side, over the cells.
        QTest::newRow("8 x 8, big window, largest cell") << 8 << 8 << 1000 << 800 << 88;
        QTest::newRow("50 x 50, big window") << 50 << 50 << 1000 << 800 << 15;
        QTest::newRow("50 x 50 at 1366 x 768") << 50 << 50 << 1100 << 680 << 13;
        QTest::newRow("20 x 20, middling") << 20 << 20 << 600 << 500 << 24;
        QTest::newRow("15 x 10, low and wide") << 15 << 10 << 500 << 300 << 28;
        QTest::newRow("60 x 60, nothing fits") << 60 << 60 << 200 << 200 << 11;
    }
    void fitToWindow()
    {
        QFETCH(int, columns);
        QFETCH(int, rows);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, side);
        GridControls g(width * 15, height * 15);
        loadRows(g.grid, letterRows(columns, rows));
        g.grid.setZoom(200);
        QSignalSpy fitting(&g.grid, &WordGrid::fitToWindowChanged);
        g.grid.setFitToWindow(true);
        QCOMPARE(fitting.count(), 1);
        QCOMPARE(g.grid.cellSize(), side);
        QCOMPARE(g.grid.zoom(), g.grid.fitZoom());
        QCOMPARE(GridZoom::cellSizeAt(g.grid.zoom()), side);
        const QRect vis = visibleViewport(g);
        if (side > 11) {
            // The whole grid shows, in the middle: nothing to scroll.
            QVERIFY(!g.HScroll1->isEnabled());
            QVERIFY(!g.VScroll1->isEnabled());
            QVERIFY(vis.contains(g.Picture1->geometry()));
            QVERIFY(qAbs(g.Picture1->geometry().center().x() - vis.center().x()) <= 1);
            QVERIFY(qAbs(g.Picture1->geometry().center().y() - vis.center().y()) <= 1);
        }
        if (side < 88 && side > 11) {
            // One pixel more would not leave the margin.
            QVERIFY(qint64(columns) * (side + 1) > vis.width() - 6
                    || qint64(rows) * (side + 1) > vis.height() - 6);
        }
        // Hits, drags and marks are exact at the fitted size.
        QCOMPARE(g.grid
                     .CellAt(g.grid.cellCentreAt(rows - 1, columns - 1).x(),
                             g.grid.cellCentreAt(rows - 1, columns - 1).y())
                     ->Index,
                 rows * columns);
        // A new grid and a new size fit again; a chosen zoom ends it.
        loadRows(g.grid, letterRows(8, 8));
        QCOMPARE(g.grid.zoom(), g.grid.fitZoom());
        g.grid.setHeight(height * 15 / 2);
        QCOMPARE(g.grid.zoom(), g.grid.fitZoom());
        g.grid.zoomIn();
        QVERIFY(!g.grid.fitToWindow());
        QCOMPARE(fitting.count(), 2);
        QVERIFY(GridZoom::isStep(g.grid.zoom()));
        g.grid.setHeight(height * 15);
        QVERIFY(GridZoom::isStep(g.grid.zoom()));
    }

    // Ctrl with the wheel ends fitting too.
    void wheelEndsFitting()
    {
        GridControls g;
        loadRows(g.grid, kRows);
        g.grid.setFitToWindow(true);
        sendWheel(g.Picture1, QPoint(5, 5), -120, Qt::ControlModifier);
        QVERIFY(!g.grid.fitToWindow());
        QVERIFY(GridZoom::isStep(g.grid.zoom()));
    }

    // Scroll bars reach the whole grid at the largest zoom, beyond the 16-bit twip range.
    void scrollBarsReachTheEnd()
    {
        GridControls g;
        loadRows(g.grid, letterRows(50, 50));
        g.grid.setZoom(400);
        g.HScroll1->setValue(g.HScroll1->maximum());
        g.VScroll1->setValue(g.VScroll1->maximum());
        const QRect vis = visibleViewport(g);
        const QRect grid = g.Picture1->geometry();
        QVERIFY(qAbs(grid.right() - vis.right()) <= 1);
        QVERIFY(qAbs(grid.bottom() - vis.bottom()) <= 1);
    }

    void ctrlWheelZooms()
    {
        GridControls g;
        loadRows(g.grid, kRows);
        QSignalSpy spy(&g.grid, &WordGrid::zoomChanged);
        sendWheel(g.Picture1, g.grid.cellCentreAt(1, 1), 120, Qt::ControlModifier);
        QCOMPARE(g.grid.zoom(), 110);
        sendWheel(g.PicContainer, QPoint(5, 5), -240,
                  Qt::ControlModifier); // two notches, over the background too
        QCOMPARE(g.grid.zoom(), 90);
        // A fine wheel adds up to one notch.
        sendWheel(g.Picture1, QPoint(5, 5), 60, Qt::ControlModifier);
        QCOMPARE(g.grid.zoom(), 90);
        sendWheel(g.Picture1, QPoint(5, 5), 60, Qt::ControlModifier);
        QCOMPARE(g.grid.zoom(), 100);
        QCOMPARE(spy.count(), 4);
        QCOMPARE(spy.last().at(0).toInt(), 100);
        // Without Ctrl the wheel scrolls and leaves the zoom alone.
        zoomTo(g, 400);
        const int before = g.VScroll1->value();
        sendWheel(g.Picture1, QPoint(5, 5), -120, Qt::NoModifier);
        QCOMPARE(g.grid.zoom(), 400);
        QVERIFY(g.VScroll1->value() > before);
        // The cell under the pointer stays under it while zooming.
        loadRows(g.grid, letterRows(30, 30));
        g.grid.setZoom(200);
        g.HScroll1->setValue(0);
        g.VScroll1->setValue(0);
        const QPoint at = g.grid.cellCentreAt(4, 4);
        const QPoint onViewport = g.Picture1->mapTo(g.PicContainer, at);
        sendWheel(g.Picture1, at, 120, Qt::ControlModifier);
        QCOMPARE(g.grid.zoom(), 250);
        const QPoint back = g.Picture1->mapFrom(g.PicContainer, onViewport);
        const cell* under = g.grid.CellAt(back.x(), back.y());
        QVERIFY(under);
        QCOMPARE(under->Index, 4 * 30 + 4 + 1);
    }

    void storedZoom_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("expected");
        QTest::newRow("a step") << "200" << 200;
        QTest::newRow("smallest") << "50" << 50;
        QTest::newRow("largest") << "400" << 400;
        QTest::newRow("blanks round it") << " 75 " << 75;
        QTest::newRow("not a step") << "130" << 100;
        QTest::newRow("beyond") << "800" << 100;
        QTest::newRow("negative") << "-50" << 100;
        QTest::newRow("fraction") << "150.5" << 100;
        QTest::newRow("with a unit") << "150 %" << 100;
        QTest::newRow("text") << "big" << 100;
        QTest::newRow("empty") << "" << 100;
    }
    void storedZoom()
    {
        QFETCH(QString, stored);
        QFETCH(int, expected);
        TestEnv env;
        QCOMPARE(GridZoom::load(), 100); // nothing stored
        SettingsStore::Save(QStringLiteral("Properties"), QStringLiteral("Zoom"), stored);
        QCOMPARE(GridZoom::load(), expected);
    }

    // The window starts at the stored zoom, stores each change, and a new game keeps it.
    void windowKeepsTheZoom()
    {
        TestEnv env;
        SettingsStore::Save(QStringLiteral("Properties"), QStringLiteral("Zoom"), QStringLiteral("200"));
        Main({false, false, false});
        frmMain& w = MainForm();
        QAction* const mnuViewZoomIn = control<QAction>(w, "mnuViewZoomIn");
        GridSurface* const Picture1 = control<GridSurface>(w, "Picture1");
        QAction* const mnuViewZoomOut = control<QAction>(w, "mnuViewZoomOut");
        QCOMPARE(w.grid()->zoom(), 200);
        QCOMPARE(w.grid()->cellSize(), 44);
        mnuViewZoomIn->trigger();
        QCOMPARE(w.grid()->zoom(), 250);
        QCOMPARE(SettingsStore::Get(QStringLiteral("Properties"), QStringLiteral("Zoom"), QString()),
                 QStringLiteral("250"));
        WordTable words = makeWordTable(3, 3);
        words[0][1] = QStringLiteral("CAT");
        words[1][1] = QStringLiteral("DOG");
        w.Generate(words, 8, 8, false);
        QCOMPARE(w.grid()->zoom(), 250);
        QCOMPARE(Picture1->width(), 8 * 55);
        control<QAction>(w, "mnuViewActualSize")->trigger();
        QCOMPARE(w.grid()->cellSize(), 22);
        QCOMPARE(SettingsStore::Get(QStringLiteral("Properties"), QStringLiteral("Zoom"), QString()),
                 QStringLiteral("100"));
        control<QAction>(w, "mnuViewFit")->trigger();
        QCOMPARE(w.grid()->zoom(), w.grid()->fitZoom());
        QVERIFY(w.grid()->zoom() > 100);
        QVERIFY(!control<QScrollBar>(w, "HScroll1")->isEnabled()
                && !control<QScrollBar>(w, "VScroll1")->isEnabled());
        for (int i = 0; i < 20; ++i)
            mnuViewZoomOut->trigger();
        QCOMPARE(w.grid()->zoom(), 50);
        QVERIFY(!mnuViewZoomOut->isEnabled());
        QVERIFY(mnuViewZoomIn->isEnabled());
        // Ctrl with the wheel is stored too.
        sendWheel(Picture1, QPoint(5, 5), 120, Qt::ControlModifier);
        QCOMPARE(SettingsStore::Get(QStringLiteral("Properties"), QStringLiteral("Zoom"), QString()),
                 QStringLiteral("67"));
        ShutDown();
    }
};

QTEST_MAIN(tst_Zoom)
#include "tst_Zoom.moc"
