// SPDX-License-Identifier: GPL-3.0-or-later
// The grid view on screen: layout and scrolling in twips, the two surfaces,
// mark and selection drawing, and the real mouse and wheel events.
#include "WordGridFixture.h"
#include "support/TestEnv.h"
#include "widgets/QtDialogs.h"

#include <QtTest>
#include <QtWidgets>

namespace {
constexpr qint32 kWhite = 0xFFFFFF;
constexpr qint32 kSelNew = 0xFF00FF; // magenta
constexpr qint32 kSelOld = 0x00FF00; // green
constexpr qint32 kBack = 0x00C0C0; // olive viewport

QColor px(const QImage& img, int x, int y)
{
    const qreal s = img.devicePixelRatio();
    return img.pixelColor(int(x * s), int(y * s));
}

bool near(const QColor& a, qint32 bgr, int tolerance = 0)
{
    const QColor b = colorFromBgr(bgr);
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance
        && qAbs(a.blue() - b.blue()) <= tolerance;
}

QString describe(const QColor& c) { return c.name(); }

/// Pixels of one cell that differ from a colour: the letter's ink.
int inkIn(const QImage& img, int row, int column, qint32 bgr)
{
    int n = 0;
    const qreal s = img.devicePixelRatio();
    const QRgb bg = colorFromBgr(bgr).rgb();
    for (int y = int(22 * row * s); y < int(22 * (row + 1) * s); ++y)
        for (int x = int(22 * column * s); x < int(22 * (column + 1) * s); ++x)
            n += (img.pixel(x, y) | 0xFF000000) != (bg | 0xFF000000);
    return n;
}

/// Bounding box of a cell's ink, in logical pixels from the cell's corner; null when blank.
QRect inkBox(const QImage& img, int row, int column, qint32 bgr)
{
    const qreal s = img.devicePixelRatio();
    const QRgb bg = colorFromBgr(bgr).rgb() | 0xFF000000;
    QRect box;
    for (int y = int(22 * row * s); y < int(22 * (row + 1) * s); ++y)
        for (int x = int(22 * column * s); x < int(22 * (column + 1) * s); ++x)
            if ((img.pixel(x, y) | 0xFF000000) != bg)
                box |= QRect(int(x / s) - 22 * column, int(y / s) - 22 * row, 1, 1);
    return box;
}

void setColours(WordGrid& g)
{
    g.setForeColor(0);
    g.setCellBackColor(kWhite);
    g.setCellSelColorNew(kSelNew);
    g.setCellSelColorOld(kSelOld);
    g.setBackColor(kBack);
    g.Refresh();
}

void sendMouse(QWidget* w, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons,
               Qt::KeyboardModifiers mods = {})
{
    QMouseEvent e(type, QPointF(pos), w->mapToGlobal(QPointF(pos)), button, buttons, mods);
    QApplication::sendEvent(w, &e);
}

void sendWheel(QWidget* w, QPoint angle, Qt::KeyboardModifiers mods = {})
{
    QWheelEvent e(QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)), QPoint(), angle, Qt::NoButton, mods,
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &e);
}
}

class tst_WordGridView : public QObject {
    Q_OBJECT
private slots:
    void largeGridNeedsBothBars()
    {
        TestEnv env;
        GridControls w;
        loadRows(w.grid, QStringList(50, QString(50, u'A')));
        QCOMPARE(w.Picture1->geometry(), QRect(0, 0, 1100, 1100));
        QCOMPARE(w.Picture1->width() * 15, 16500);
        const int vw = w.VScroll1->width() * 15, hh = w.HScroll1->height() * 15;
        QVERIFY(vw > 0 && hh > 0);
        QCOMPARE(w.HScroll1->maximum(), 16500 - (9015 - vw));
        QCOMPARE(w.VScroll1->maximum(), 16500 - (7965 - hh));
        QVERIFY(w.HScroll1->isEnabled() && w.VScroll1->isEnabled());
        QCOMPARE(w.HScroll1->singleStep(), 300);
        QCOMPARE(w.HScroll1->pageStep(), 600);
        QCOMPARE(w.VScroll1->singleStep(), 300);
        // The bars and the corner button frame the right and bottom edges.
        QCOMPARE(w.VScroll1->geometry(), QRect(601 - vw / 15, 0, vw / 15, 531 - hh / 15));
        QCOMPARE(w.HScroll1->geometry(), QRect(0, 531 - hh / 15, 601 - vw / 15, hh / 15));
        QCOMPARE(w.cmdCorner->geometry(), QRect(601 - vw / 15, 531 - hh / 15, vw / 15, hh / 15));

        // The surface's left edge is minus the bar's value.
        w.HScroll1->setValue(300);
        w.VScroll1->setValue(1200);
        QCOMPARE(w.Picture1->pos(), QPoint(-20, -80));
        w.HScroll1->setValue(0);
        QCOMPARE(w.Picture1->x(), 0);
        // Loading and resizing go back to the top-left corner.
        w.HScroll1->setValue(900);
        w.VScroll1->setValue(900);
        loadRows(w.grid, QStringList(50, QString(50, u'B')));
        QCOMPARE(w.HScroll1->value(), 0);
        QCOMPARE(w.Picture1->pos(), QPoint(0, 0));
        w.VScroll1->setValue(900);
        w.grid.setHeight(6000);
        QCOMPARE(w.VScroll1->value(), 0);
        QCOMPARE(w.Picture1->pos(), QPoint(0, 0));
        QCOMPARE(w.VScroll1->maximum(), 16500 - (6000 - hh));
    }

    void smallGridShowsTheViewportAround()
    {
        TestEnv env;
        GridControls w;
        setColours(w.grid);
        loadRows(w.grid, distinctRows(5, 5));
        QVERIFY(!w.HScroll1->isEnabled() && !w.VScroll1->isEnabled());
        QCOMPARE(w.HScroll1->maximum(), 0);
        QCOMPARE(w.VScroll1->maximum(), 0);
        // A grid smaller than its view sits in the middle of what the bars leave.
        const int availW = w.PicContainer->width() - w.VScroll1->width();
        const int availH = w.PicContainer->height() - w.HScroll1->height();
        QCOMPARE(w.Picture1->geometry(), QRect((availW - 5 * 22) / 2, (availH - 5 * 22) / 2, 5 * 22, 5 * 22));
        const QImage view = w.PicContainer->grab().toImage();
        const QPoint corner = w.Picture1->pos();
        QVERIFY2(near(px(view, 2, 2), kBack), qPrintable(describe(px(view, 2, 2))));
        QVERIFY(near(px(view, corner.x() - 3, corner.y() + 50), kBack));
        QVERIFY(near(px(view, corner.x() + 50, corner.y() + 5 * 22 + 3), kBack));
        QVERIFY(near(px(view, corner.x() + 2, corner.y() + 2), kWhite));
        // The bars move it from the middle, and back.
        loadRows(w.grid, QStringList(5, QString(50, u'B')));
        QVERIFY(w.HScroll1->isEnabled() && !w.VScroll1->isEnabled());
        const int middle = (availH - 5 * 22) / 2;
        QCOMPARE(w.Picture1->pos(), QPoint(0, middle));
        w.HScroll1->setValue(300);
        QCOMPARE(w.Picture1->pos(), QPoint(-20, middle));
    }

    void viewportInTwips()
    {
        TestEnv env;
        GridControls w;
        w.grid.setLeft(3150);
        w.grid.setTop(825);
        w.grid.setWidth(9016); // not a whole pixel: read back rounded
        w.grid.setHeight(7965);
        QCOMPARE(w.PicContainer->geometry(), QRect(210, 55, 601, 531));
        QCOMPARE(w.grid.Left(), 3150);
        QCOMPARE(w.grid.Top(), 825);
        QCOMPARE(w.grid.Width(), 9015);
        QCOMPARE(w.grid.Height(), 7965);
    }

    void outlineMarks()
    {
        TestEnv env;
        GridControls w;
        setColours(w.grid);
        const QStringList rows(15, QString(15, u'Q'));
        loadRows(w.grid, rows);
        GameSession session;
        playWords(session, w.grid, *snapshotOf(rows), 15, 15, {QStringLiteral("QQQQ"), QStringLiteral("Q")});
        const QImage empty = w.grid.backSurface().copy();
        QVERIFY(inkIn(empty, 5, 5, kWhite) > 5); // letters are drawn
        drag(w.grid, 1, 1, 1, 4);
        QVERIFY(tickWord(w.grid, session, QStringLiteral("QQQQ")));
        QVERIFY(showWord(w.grid, session, QStringLiteral("Q"))); // one letter: a full circle around (11, 11)
        QCOMPARE(w.grid.hintMarkCount(), 1);
        // Ticked by the player, the hint's dashed circle becomes a found one.
        drag(w.grid, 0, 0, 0, 0);
        QVERIFY(tickWord(w.grid, session, QStringLiteral("Q")));
        QCOMPARE(w.grid.hintMarkCount(), 0);
        QCOMPARE(w.grid.FoundCircles()->Count(), 2);
        for (const QImage& img : {w.grid.backSurface(), w.grid.renderFront()}) {
            // Side line 1 of a mark to the right runs 9 pixels above the centres.
            QVERIFY2(near(px(img, 60, 23), kSelOld), qPrintable(describe(px(img, 60, 23))));
            QVERIFY(near(px(img, 60, 24), kSelOld));
            QVERIFY(near(px(img, 60, 42), kSelOld)); // side line 2, 9 below
            QVERIFY(near(px(img, 60, 27), kWhite)); // inside the band, between the lines
            QVERIFY(near(px(img, 22 * 10 + 2, 22 * 10 + 2), kWhite));
            // Arc 1 faces away from the other end: left of the first centre.
            QVERIFY(near(px(img, 33 - 10, 33), kSelOld, 80));
            QVERIFY(near(px(img, 33 + 12, 33), kWhite));
            // The one-letter mark is a whole circle of radius 9.
            for (const QPoint p : {QPoint(1, 11), QPoint(20, 11), QPoint(11, 1), QPoint(11, 20)})
                QVERIFY2(near(px(img, p.x(), p.y()), kSelOld, 110),
                         qPrintable(describe(px(img, p.x(), p.y()))));
        }
        // A new mark colour redraws every outline at the next drawing.
        w.grid.setCellSelColorOld(0xFF0000);
        drag(w.grid, 5, 0, 5, 3);
        QVERIFY(w.grid.LockSelection(QStringLiteral("QQQQ")));
        QVERIFY(near(px(w.grid.backSurface(), 60, 23), 0xFF0000));
    }

    void highlightMarks()
    {
        TestEnv env;
        GridControls w;
        setColours(w.grid);
        w.grid.setCircleMode(1);
        loadRows(w.grid, QStringList(15, QString(15, u'W')));
        drag(w.grid, 2, 2, 5, 5);
        QVERIFY(w.grid.LockSelection(QStringLiteral("WWWW")));
        for (const QImage& img : {w.grid.backSurface(), w.grid.renderFront()}) {
            for (int k = 2; k <= 5; ++k) {
                QVERIFY(near(px(img, 22 * k + 1, 22 * k + 1), kSelOld));
                QVERIFY(near(px(img, 22 * k + 21, 22 * k + 21), kSelOld));
                QVERIFY(inkIn(img, k, k, kSelOld) > 5); // the letter stays readable
            }
            QVERIFY(near(px(img, 22 * 3 + 1, 22 * 2 + 1), kWhite)); // next to the run
            QVERIFY(near(px(img, 22 * 2 - 1, 22 * 2 + 5), kWhite)); // left of the first cell
        }
    }

    void modeAndColourChangesShowAtTheNextDrawing()
    {
        TestEnv env;
        GridControls w;
        setColours(w.grid);
        loadRows(w.grid, QStringList(15, QString(15, u'Q')));
        w.grid.setCircleMode(1);
        drag(w.grid, 1, 1, 1, 4);
        QVERIFY(w.grid.LockSelection(QStringLiteral("QQQQ")));
        QVERIFY(near(px(w.grid.backSurface(), 60, 23), kSelOld));
        QVERIFY(near(px(w.grid.backSurface(), 60, 30), kSelOld));
        // Outlines now, in red: every mark is outlined over the old fill.
        w.grid.setCircleMode(0);
        w.grid.setCellSelColorOld(0x0000FF);
        drag(w.grid, 5, 1, 5, 4);
        QVERIFY(w.grid.LockSelection(QStringLiteral("QQQQ")));
        QVERIFY(near(px(w.grid.backSurface(), 60, 23), 0x0000FF));
        QVERIFY(near(px(w.grid.backSurface(), 60, 30), kSelOld)); // the old fill stays inside
        QVERIFY(near(px(w.grid.backSurface(), 60, 5 * 22 + 2), 0x0000FF));
        // Fills again, in blue: all locked cells, the outlines under them covered.
        w.grid.setCircleMode(1);
        w.grid.setCellSelColorOld(0xFF0000);
        drag(w.grid, 8, 1, 8, 4);
        QVERIFY(w.grid.LockSelection(QStringLiteral("QQQQ")));
        for (int row : {1, 5, 8})
            QVERIFY(near(px(w.grid.backSurface(), 60, 22 * row + 1), 0xFF0000));
    }

    void draggedSelectionOnlyOnTheFront()
    {
        TestEnv env;
        GridControls w;
        setColours(w.grid);
        loadRows(w.grid, QStringList(15, QString(15, u'Q')));
        drag(w.grid, 3, 1, 3, 4);
        const QImage front = w.grid.renderFront();
        QVERIFY(near(px(front, 60, 67), kSelNew));
        QVERIFY(near(px(w.grid.backSurface(), 60, 67), kWhite));
        // Releasing changes nothing; a refused word leaves the drawing.
        sendMouse(w.Picture1, QEvent::MouseButtonRelease, WordGrid::CellCentre(3, 4), Qt::LeftButton,
                  Qt::NoButton);
        QVERIFY(!w.grid.LockSelection(QStringLiteral("ABCD")));
        QCOMPARE(w.grid.renderFront(), front);
        // Locking replaces it by the mark on the back surface.
        QVERIFY(w.grid.LockSelection(QStringLiteral("QQQQ")));
        QVERIFY(near(px(w.grid.renderFront(), 60, 67), kSelOld));

        // Highlight mode fills the dragged cells in the selection colour.
        w.grid.setCircleMode(1);
        drag(w.grid, 8, 8, 8, 10);
        const QImage lit = w.grid.renderFront();
        QVERIFY(near(px(lit, 22 * 9 + 1, 22 * 8 + 1), kSelNew));
        QVERIFY(inkIn(lit, 8, 9, kSelNew) > 5);
        QVERIFY(near(px(w.grid.backSurface(), 22 * 9 + 1, 22 * 8 + 1), kWhite));
    }

    void movesRepaintOnlyWhatChanged()
    {
        TestEnv env;
        GridControls w;
        setColours(w.grid);
        loadRows(w.grid, QStringList(50, QString(50, u'Q')));
        drag(w.grid, 0, 0, 0, 3);
        moveTo(w.grid, 0, 4);
        const QRegion changed = w.grid.lastChangedRegion();
        QVERIFY(changed.contains(WordGrid::CellCentre(0, 0)));
        QVERIFY(changed.contains(WordGrid::CellCentre(0, 4)));
        QVERIFY(!changed.contains(WordGrid::CellCentre(2, 2)));
        QVERIFY(changed.boundingRect().height() < 50);
        // A diagonal run repaints a band, not its whole bounding box.
        drag(w.grid, 0, 0, 20, 20);
        moveTo(w.grid, 0, 0);
        QVERIFY(w.grid.lastChangedRegion().contains(WordGrid::CellCentre(10, 10)));
        QVERIFY(!w.grid.lastChangedRegion().contains(WordGrid::CellCentre(15, 5)));
        // Every repainted pixel is the back surface or the selection: render
        // only the changed region over a stale image and compare with a full render.
        drag(w.grid, 10, 10, 14, 14);
        QImage partial = w.grid.renderFront();
        moveTo(w.grid, 10, 14);
        {
            QPainter p(&partial);
            p.setClipRegion(w.grid.lastChangedRegion());
            w.grid.paintFront(p, w.grid.lastChangedRegion());
        }
        QCOMPARE(partial, w.grid.renderFront());
    }

    void cellBackColourClearsTheFront()
    {
        TestEnv env;
        GridControls w;
        setColours(w.grid);
        loadRows(w.grid, QStringList(15, QString(15, u'Q')));
        drag(w.grid, 1, 1, 1, 4);
        QVERIFY(w.grid.LockSelection(QStringLiteral("QQQQ")));
        w.grid.setCellBackColor(0x0000FF); // red
        const QImage cleared = w.grid.renderFront();
        QVERIFY(near(px(cleared, 60, 23), 0x0000FF));
        QCOMPARE(inkIn(cleared, 5, 5, 0x0000FF), 0);
        // Refresh shows the back surface in its old colours again.
        w.grid.Refresh();
        const QImage again = w.grid.renderFront();
        QVERIFY(near(px(again, 60, 23), kSelOld));
        QVERIFY(near(px(again, 22 * 10 + 2, 22 * 10 + 2), kWhite));
        // The next grid takes the new colour.
        loadRows(w.grid, QStringList(15, QString(15, u'Q')));
        QVERIFY(near(px(w.grid.renderFront(), 22 * 10 + 2, 22 * 10 + 2), 0x0000FF));
    }

    void hiDpiSurfaceKeepsCellCoordinates()
    {
        TestEnv env;
        GridControls w;
        setColours(w.grid);
        w.grid.setSurfaceScale(2);
        loadRows(w.grid, QStringList(15, QString(15, u'Q')));
        QCOMPARE(w.grid.backSurface().size(), QSize(660, 660));
        QCOMPARE(w.grid.backSurface().devicePixelRatio(), 2.0);
        QCOMPARE(w.Picture1->size(), QSize(330, 330)); // logical pixels, 22 a cell
        drag(w.grid, 1, 1, 1, 4);
        QVERIFY(w.grid.LockSelection(QStringLiteral("QQQQ")));
        const QImage& back = w.grid.backSurface();
        QVERIFY(near(back.pixelColor(120, 46), kSelOld));
        QVERIFY(near(back.pixelColor(120, 49), kSelOld));
        QVERIFY(near(back.pixelColor(120, 54), kWhite));
        QVERIFY(inkIn(back, 5, 5, kWhite) > 20);
        QCOMPARE(w.grid.GetGridValues()->Circles().Item(1).EndX, 4 * 22 + 11);
    }

    void newPixelRatioRedrawsTheBackSurface()
    {
        TestEnv env;
        GridControls w;
        setColours(w.grid);
        loadRows(w.grid, QStringList(15, QString(15, u'Q')));
        drag(w.grid, 1, 1, 1, 4);
        QVERIFY(w.grid.LockSelection(QStringLiteral("QQQQ")));
        QCOMPARE(w.grid.backSurface().devicePixelRatio(), 1.0);
        // As after a move to a screen with twice the pixels.
        w.grid.setSurfaceScale(2);
        const QImage front = w.grid.renderFront();
        QCOMPARE(w.grid.backSurface().size(), QSize(660, 660));
        QCOMPARE(front.size(), QSize(660, 660));
        QVERIFY(near(front.pixelColor(120, 46), kSelOld));
        QVERIFY(inkIn(front, 5, 5, kWhite) > 20);
        // The same picture as a grid loaded at that ratio.
        GridControls w2;
        setColours(w2.grid);
        w2.grid.setSurfaceScale(2);
        loadRows(w2.grid, QStringList(15, QString(15, u'Q')));
        drag(w2.grid, 1, 1, 1, 4);
        QVERIFY(w2.grid.LockSelection(QStringLiteral("QQQQ")));
        QCOMPARE(w2.grid.backSurface(), w.grid.backSurface());
    }

    void lettersSitAtTheirOffsets()
    {
        // The text's top-left corner, not its baseline, lies 7.5 pixels right of
        // and 4 below the cell's corner, at every pixel ratio.
        for (qreal scale : {1.0, 2.0}) {
            TestEnv env;
            GridControls w;
            setColours(w.grid);
            w.grid.setSurfaceScale(scale);
            loadRows(w.grid, {"...", ".L.", "..."});
            const QImage& back = w.grid.backSurface();
            const QRect ink = inkBox(back, 1, 1, kWhite);
            QVERIFY2(!ink.isNull(), "the letter is drawn");
            const QString where = QStringLiteral("scale %1: ink at %2,%3 to %4,%5")
                                      .arg(scale)
                                      .arg(ink.left())
                                      .arg(ink.top())
                                      .arg(ink.right())
                                      .arg(ink.bottom());
            // An upright letter starts just right of x = 7.5 and below y = 4,
            // and ends inside its own cell.
            QVERIFY2(ink.left() >= 7 && ink.left() <= 10, qPrintable(where));
            QVERIFY2(ink.top() >= 4 && ink.top() <= 8, qPrintable(where));
            QVERIFY2(ink.bottom() <= 18 && ink.right() <= 18, qPrintable(where));
            for (int r = 0; r < 3; ++r)
                for (int c = 0; c < 3; ++c)
                    if (r != 1 || c != 1)
                        QCOMPARE(inkIn(back, r, c, kWhite), 0);
        }
    }

    void savedLockedCellsWithoutMarksStayUnfilled()
    {
        // Highlight mode fills the locked cells when marks are drawn; a saved
        // game with locked cells but no mark records shows them unfilled
        // until its first mark.
        TestEnv env;
        GridControls w;
        setColours(w.grid);
        w.grid.setCircleMode(1);
        auto saved = snapshotOf(QStringList(5, QStringLiteral("QQQQQ")));
        for (qint32 i = 1; i <= 25; ++i)
            saved->Cells().Item(i).Index = i;
        for (qint32 i : {1, 2, 3})
            saved->Cells().Item(i).Tag = QStringLiteral("1");
        w.grid.LoadGrid(*saved, true, 5, 5);
        QCOMPARE(w.grid.LockedCells()->Count(), 3);
        QVERIFY(near(px(w.grid.renderFront(), 22 + 1, 1), kWhite));
        drag(w.grid, 4, 0, 4, 1);
        QVERIFY(w.grid.LockSelection(QStringLiteral("QQ")));
        const QImage front = w.grid.renderFront();
        QVERIFY(near(px(front, 22 + 1, 1), kSelOld));
        QVERIFY(near(px(front, 22 + 1, 22 * 4 + 1), kSelOld));
        QVERIFY(near(px(front, 22 * 3 + 1, 1), kWhite));
    }

    void realMouseDrag()
    {
        TestEnv env;
        GridControls w;
        w.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        loadRows(w.grid, distinctRows(6, 6));
        QTest::mousePress(w.Picture1, Qt::LeftButton, {}, WordGrid::CellCentre(0, 0));
        sendMouse(w.Picture1, QEvent::MouseMove, WordGrid::CellCentre(2, 2), Qt::NoButton, Qt::LeftButton);
        sendMouse(w.Picture1, QEvent::MouseMove, WordGrid::CellCentre(3, 2), Qt::NoButton, Qt::LeftButton);
        QCOMPARE(selectedText(w.grid), QStringLiteral("AHO"));
        QTest::mouseRelease(w.Picture1, Qt::LeftButton, {}, WordGrid::CellCentre(3, 2));
        QCOMPARE(selectedText(w.grid), QStringLiteral("AHO"));
        // Moving without a button does nothing.
        sendMouse(w.Picture1, QEvent::MouseMove, WordGrid::CellCentre(0, 5), Qt::NoButton, Qt::NoButton);
        QCOMPARE(selectedText(w.grid), QStringLiteral("AHO"));
        QVERIFY(w.grid.LockSelection(QStringLiteral("AHO")));
        // The right button anchors but does not drag.
        QTest::mousePress(w.Picture1, Qt::RightButton, {}, WordGrid::CellCentre(5, 0));
        sendMouse(w.Picture1, QEvent::MouseMove, WordGrid::CellCentre(5, 3), Qt::NoButton, Qt::RightButton);
        QCOMPARE(w.grid.AnchorCell()->Index, 31);
        QCOMPARE(w.grid.SelectedCells()->Count(), 0);
    }

    void wheelScrolls()
    {
        TestEnv env;
        GridControls w;
        loadRows(w.grid, QStringList(50, QString(50, u'A')));
        const int lines = QApplication::wheelScrollLines();
        sendWheel(w.Picture1, QPoint(0, -120));
        QCOMPARE(w.VScroll1->value(), lines * 300);
        QCOMPARE(w.Picture1->y(), -lines * 20);
        sendWheel(w.Picture1, QPoint(0, -120), Qt::ShiftModifier);
        QCOMPARE(w.HScroll1->value(), lines * 300);
        sendWheel(w.PicContainer, QPoint(0, 120)); // over the viewport's background
        QCOMPARE(w.VScroll1->value(), 0);
        sendWheel(w.Picture1, QPoint(0, 12000)); // never past the ends
        QCOMPARE(w.VScroll1->value(), 0);
    }

    void dragToTheEdgeScrolls()
    {
        TestEnv env;
        GridControls w;
        w.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        loadRows(w.grid, QStringList(50, QString(50, u'A')));
        sendMouse(w.Picture1, QEvent::MouseButtonPress, WordGrid::CellCentre(5, 5), Qt::LeftButton,
                  Qt::LeftButton);
        const int visibleRight = w.VScroll1->x();
        // Past the viewport's right edge, over the vertical bar.
        const QPoint beyond(visibleRight + 5, WordGrid::CellCentre(5, 5).y());
        sendMouse(w.Picture1, QEvent::MouseMove, beyond, Qt::NoButton, Qt::LeftButton);
        QTRY_VERIFY(w.HScroll1->value() >= 900);
        QVERIFY(w.Picture1->x() < 0);
        // The run follows the visible edge along row 5.
        QTRY_VERIFY(w.grid.SelectedCells()->Count() > visibleRight / 22 - 5);
        for (const CellPtr& c : *w.grid.SelectedCells())
            QCOMPARE(c->Top, 5 * 22);
        const cell* last = w.grid.SelectedCells()->Item(w.grid.SelectedCells()->Count());
        QVERIFY(last->Right() + w.Picture1->x() <= visibleRight + 22);
        // Releasing stops the scrolling.
        sendMouse(w.Picture1, QEvent::MouseButtonRelease, beyond - w.Picture1->pos(), Qt::LeftButton,
                  Qt::NoButton);
        const int stopped = w.HScroll1->value();
        QTest::qWait(150);
        QCOMPARE(w.HScroll1->value(), stopped);
        QVERIFY(w.grid.LockSelection(selectedText(w.grid)));
    }

    void newGridOnTheOldSurfaceLooksFresh_data()
    {
        QTest::addColumn<qreal>("scale");
        QTest::addColumn<int>("circleMode");
        QTest::newRow("outlines") << 1.0 << 0;
        QTest::newRow("highlight") << 1.0 << 1;
        QTest::newRow("outlines, ratio 2") << 2.0 << 0;
        QTest::newRow("highlight, ratio 2") << 2.0 << 1;
        QTest::newRow("ratio 1.5") << 1.5 << 0;
    }
    void newGridOnTheOldSurfaceLooksFresh()
    {
        QFETCH(qreal, scale);
        QFETCH(int, circleMode);
        TestEnv env;
        // Two grids of one size sharing some letters at the same places.
        const QStringList first = {"CATSQWERTY", "OXLMNBVCXZ", "DQXQQPOIUY", "EQQQQASDFG", "KLMNOPQRST"};
        const QStringList second = {"CARSQWERTY", "OXLMNBVCXA", "DQYQQPOIUY", "EQQQQASDFG", "éàüñßWWWgj"};
        auto fresh = [&](const QStringList& rows, qint32 fore) {
            GridControls f;
            f.grid.setSurfaceScale(scale);
            f.grid.setCircleMode(circleMode);
            f.grid.setForeColor(fore);
            loadRows(f.grid, rows);
            return f.grid.backSurface().copy();
        };
        GridControls w;
        w.grid.setSurfaceScale(scale);
        w.grid.setCircleMode(circleMode);
        loadRows(w.grid, first);
        drag(w.grid, 0, 0, 3, 0);
        QVERIFY(w.grid.LockSelection(QStringLiteral("CODE")));
        QVERIFY(w.grid.FindWord(QStringLiteral("CATS")));
        QVERIFY(w.grid.FindWord(QStringLiteral("QWERTY")));
        const uchar* memory = w.grid.backSurface().constBits();

        // Letters and marks of the old grid leave nothing behind, in the same memory.
        loadRows(w.grid, second);
        QCOMPARE(w.grid.backSurface(), fresh(second, 0));
        QCOMPARE(w.grid.backSurface().constBits(), memory);

        // A copy someone holds keeps the old picture.
        const QImage held = w.grid.backSurface();
        const QImage heldCopy = held.copy();
        loadRows(w.grid, first);
        QCOMPARE(held, heldCopy);
        QCOMPARE(w.grid.backSurface(), fresh(first, 0));

        // Drawing on the surface from outside is not taken for letters.
        QPainter(&w.Picture2).fillRect(QRect(3, 3, 100, 40), Qt::red);
        loadRows(w.grid, first);
        QCOMPARE(w.grid.backSurface(), fresh(first, 0));

        // Nor is a cleared surface, nor one lettered in another colour.
        w.grid.ClearGrid();
        loadRows(w.grid, second);
        QCOMPARE(w.grid.backSurface(), fresh(second, 0));
        w.grid.setForeColor(0x0000FF);
        loadRows(w.grid, second);
        QCOMPARE(w.grid.backSurface(), fresh(second, 0x0000FF));
        QVERIFY(w.grid.backSurface() != fresh(second, 0));
    }

    void repaintsLeaveTheScrollBarsAlone()
    {
        TestEnv env;
        GridControls w;
        w.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        loadRows(w.grid, QStringList(50, QString(50, u'A')));
        QCoreApplication::processEvents();
        struct Counter : QObject {
            int paints = 0;
            bool eventFilter(QObject*, QEvent* e) override
            {
                paints += e->type() == QEvent::Paint;
                return false;
            }
        } bars, surface;
        for (QWidget* c : {static_cast<QWidget*>(w.VScroll1), static_cast<QWidget*>(w.HScroll1),
                           static_cast<QWidget*>(w.cmdCorner)})
            c->installEventFilter(&bars);
        w.Picture1->installEventFilter(&surface);
        // A new grid of the same size and a drag repaint the grid only.
        loadRows(w.grid, QStringList(50, QString(50, u'B')));
        drag(w.grid, 0, 0, 0, 40);
        QCoreApplication::processEvents();
        QVERIFY(surface.paints > 0);
        QCOMPARE(bars.paints, 0);

        // The window shows the grid's picture, before a scroll and after it.
        auto checkShown = [&] {
            const QImage shown = w.window.screen()->grabWindow(w.window.winId()).toImage();
            const QImage grid = w.grid.renderFront();
            const QPoint origin = w.Picture1->mapTo(&w.window, QPoint(0, 0));
            const QRect view(w.PicContainer->pos(), QSize(w.VScroll1->x(), w.HScroll1->y()));
            const qreal s = shown.devicePixelRatio();
            int compared = 0;
            for (int y = view.top(); y <= view.bottom(); y += 3) {
                for (int x = view.left(); x <= view.right(); x += 3) {
                    const QPoint g = QPoint(x, y) - origin;
                    if (!QRect(QPoint(0, 0), QSize(50 * 22, 50 * 22)).contains(g))
                        continue;
                    if (shown.pixelColor(int(x * s), int(y * s)) != px(grid, g.x(), g.y()))
                        return false;
                    ++compared;
                }
            }
            return compared > 10000;
        };
        QVERIFY(checkShown());
        w.VScroll1->setValue(w.VScroll1->maximum());
        w.HScroll1->setValue(w.HScroll1->maximum());
        QCoreApplication::processEvents();
        QVERIFY(checkShown());
    }
};

QTEST_MAIN(tst_WordGridView)
#include "tst_WordGridView.moc"
