// SPDX-License-Identifier: GPL-3.0-or-later
// Playing without a mouse: the grid's cursor, selections made with the keys
// (the same as the mouse's), and a whole game on the shipped library played
// with key presses only.
#include "WordGridFixture.h"
#include "app/frmMain.h"
#include "app/modGlobals.h"
#include "app/modMain.h"
#include "platform/Connection.h"
#include "scores/frmNewHigh.h"
#include "scores/frmScores.h"
#include "settings/SettingsStore.h"
#include "support/MainWindowPlay.h"
#include "support/TestEnv.h"
#include "support/frmMainProbe.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

namespace {

const QString kShipped = QStringLiteral(KELMORA_PROGRAM_DIR "/WordLists.shipped.sdb");

/// Keys to whatever has the keyboard now, as the player's keyboard does.
void key(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
{
    // The cast picks the QWidget overload, since a bare nullptr would fit the QWindow one too.
    // With no widget given, QTest sends the key to the keyboard grabber, an open popup or the
    // widget with the focus. A test that lets the focus slip therefore types into the wrong
    // control, which is why the games below check focusWidget() so often.
    QTest::keyClick(static_cast<QWidget*>(nullptr), k, m);
}

// Zero times sends nothing. The callers rely on this: they pass the distance to go, and the key
// chosen for a distance of zero does not matter.
void keys(Qt::Key k, int times)
{
    for (int i = 0; i < times; ++i)
        key(k);
}

/// The key sequences of the grid cases: R L U D for the arrows, S for Space,
/// E for Enter, X for Escape.
void play(const QString& script)
{
    // The keys go out one by one in script order, so "SRDR" is Space, Right, Down, Right.
    for (QChar ch : script) {
        switch (ch.unicode()) {
        case 'R':
            key(Qt::Key_Right);
            break;
        case 'L':
            key(Qt::Key_Left);
            break;
        case 'U':
            key(Qt::Key_Up);
            break;
        case 'D':
            key(Qt::Key_Down);
            break;
        case 'S':
            key(Qt::Key_Space);
            break;
        case 'E':
            key(Qt::Key_Return);
            break;
        case 'X':
            key(Qt::Key_Escape);
            break;
        default:
            // QFAIL returns from play() only. The calling test is marked as failed but runs on to
            // its own checks, so expect further failures after this one.
            QFAIL(qPrintable(QStringLiteral("unknown key %1").arg(ch)));
        }
    }
}

/// The grid fixture shown, with the keyboard on its surface.
struct FocusedGrid : GridControls {
    // The window is only asked to become active here, and that may happen after the constructor
    // has returned. Waiting for it is left to focus(), so a test can also take a picture of the
    // grid before it has the keyboard.
    explicit FocusedGrid(const QStringList& rows, qint32 widthTwips = 9015, qint32 heightTwips = 7965)
        : GridControls(widthTwips, heightTwips)
    {
        loadRows(grid, rows);
        window.show();
        window.activateWindow();
    }
    // A widget holds the focus only in the active window, hence the wait first. False means that
    // the window did not become active in time or that the surface refused the focus, so callers
    // wrap this in QVERIFY. The reason matters: the cursor shows after Tab and stays hidden after
    // a mouse reason.
    bool focus(Qt::FocusReason reason = Qt::TabFocusReason)
    {
        if (!QTest::qWaitForWindowActive(&window))
            return false;
        Picture1->setFocus(reason);
        return Picture1->hasFocus();
    }
};

// One common format without alpha lets two pictures be compared with == and pixel by pixel.
QImage renderOf(const WordGrid& grid) { return grid.renderFront().convertToFormat(QImage::Format_RGB32); }

/// Answers the windows at the end of a game with the keyboard: a name typed
/// for a new fastest time, Tab to OK and Space; Enter closes the fastest times.
class KeyboardModalAnswerer : public QObject {
public:
    // The end of a game opens modal windows, and the test's own code may be held up until they
    // close. A timer still fires in a modal window's event loop, so the answers are given from
    // there. Create this before the game starts and keep it alive until the last window is closed.
    KeyboardModalAnswerer()
    {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            QWidget* w = QApplication::activeModalWidget();
            // Keys go to the focus widget, so nothing is typed until the focus lies inside the
            // modal window. A window that is still opening is simply tried again at the next tick,
            // 5 ms later.
            if (!w || !w->isVisible() || QApplication::focusWidget() == nullptr
                || !w->isAncestorOf(QApplication::focusWidget()))
                return;
            if (auto* high = qobject_cast<frmNewHigh*>(w)) {
                ++newHighs;
                // The typing depends on the tab order: the name field has the focus first, Tab
                // leads to a second field and another Tab to OK.
                QTest::keyClicks(nullptr, name);
                key(Qt::Key_Tab);
                QTest::keyClicks(nullptr, QStringLiteral("by keys"));
                key(Qt::Key_Tab);
                // Recorded before Space is pressed, because that press can close the window and
                // move the focus. The test reads the flag after the game.
                focusOnOk = QApplication::focusWidget() == high->cmdOK;
                key(Qt::Key_Space);
            } else if (qobject_cast<frmScores*>(w)) {
                // This count is what the games wait for at their end, as the fastest times are the
                // last window to be answered.
                ++scoresClosed;
                key(Qt::Key_Return);
            }
        });
        m_timer.start(5);
    }
    QString name = QStringLiteral("Keys");
    int newHighs = 0;
    int scoresClosed = 0;
    bool focusOnOk = false;

private:
    QTimer m_timer;
};

/// Arrow keys from the cursor to (row, column): rows first, then columns.
void walkTo(const WordGrid& grid, int row, int column)
{
    // Both distances are taken before the first key, so the moves do not disturb them. From (2,5)
    // to (4,1) they are 2 and -4: two Downs, then four Lefts. Call this with no anchor set, or the
    // walk changes the selection. The target must lie inside the grid, as the cursor stops at the
    // edges.
    const int dr = row - grid.CursorRow(), dc = column - grid.CursorColumn();
    keys(dr > 0 ? Qt::Key_Down : Qt::Key_Up, std::abs(dr));
    keys(dc > 0 ? Qt::Key_Right : Qt::Key_Left, std::abs(dc));
}

/// Arrow keys along a direction, a diagonal step as its two halves.
void walkAlong(int direction, int steps)
{
    // Two diagonal steps down and right from an anchor at (0,0) visit (0,1), (1,1), (1,2) and
    // (2,2). The first half step selects along the row for a moment, and (1,2) lies on none of the
    // eight lines, so the selection waits there. After each whole step it is the diagonal again.
    // The half steps stay within the rectangle spanned by the two ends, so no edge gets in the
    // way.
    const int dr = kRowStep[direction], dc = kColumnStep[direction];
    for (int i = 0; i < steps; ++i) {
        if (dc != 0)
            key(dc > 0 ? Qt::Key_Right : Qt::Key_Left);
        if (dr != 0)
            key(dr > 0 ? Qt::Key_Down : Qt::Key_Up);
    }
}

// Returns how many scores are stored for the category, read through a connection of its own and
// not from the program's windows. The name is taken from the first row returned, and the query
// sets no order, so it is only definite when there is one row. With no rows, name is left as it
// was.
int scoreRows(qint32 categoryID, QString* name = nullptr)
{
    Connection cn;
    cn.Open(gConnectionString);
    Recordset rs;
    rs.Open(QStringLiteral("SELECT * FROM tblScores WHERE CategoryID = ?;"), cn, Recordset::Mode::Counted,
            {categoryID});
    if (name && !rs.IsEOF())
        *name = rs.Text(QStringLiteral("Name"));
    return rs.RecordCount();
}

} // namespace

// The first tests drive a bare grid from the fixture, with short key scripts and expected cells.
// The last two start the program itself on a copy of the shipped library and play a game to its
// end. Those depend on a fixed random seed, a clock that the test moves, and KeyboardModalAnswerer
// for the closing windows.
class tst_KeyboardPlay : public QObject {
    Q_OBJECT
private slots:
    void cursorMovesAndStopsAtTheEdges_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::newRow("nothing") << "" << 0 << 0;
        QTest::newRow("up and left stay in the corner") << "UULL" << 0 << 0;
        QTest::newRow("right and down") << "RRD" << 1 << 2;
        QTest::newRow("right edge") << "RRRRRRRR" << 0 << 4;
        QTest::newRow("bottom edge") << "DDDDDD" << 2 << 0;
        // On 5 columns by 3 rows, six Rights stop at column 4 and five Downs at row 2. Up and Left
        // then give (1,3). Had the surplus presses been remembered or wrapped round, the result
        // would differ.
        QTest::newRow("far corner and back one") << "RRRRRRDDDDDUL" << 1 << 3;
    }
    void cursorMovesAndStopsAtTheEdges()
    {
        QFETCH(QString, script);
        QFETCH(int, row);
        QFETCH(int, column);
        FocusedGrid g(distinctRows(5, 3));
        QVERIFY(g.focus());
        QVERIFY(g.grid.isCursorShown());
        play(script);
        QCOMPARE(g.grid.CursorRow(), row);
        QCOMPARE(g.grid.CursorColumn(), column);
        // Moving alone selects nothing.
        QVERIFY(!g.grid.isKeyAnchored());
        QCOMPARE(selectedIndices(g.grid), QList<qint32>{});
    }

    // Each script starts at (0,0). The expected text is read from the anchor outwards, so a
    // selection made to the left spells backwards, such as "DCB".
    void keySelectionFollowsTheEightLines_data()
    {
        // The grid is 5 x 4: ABCDE / FGHIJ / KLMNO / PQRST.
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<bool>("anchored");
        QTest::newRow("anchor only") << "RS"
                                     << "B" << true;
        QTest::newRow("Enter anchors too") << "RE"
                                           << "B" << true;
        QTest::newRow("right") << "SRRR"
                               << "ABCD" << true;
        QTest::newRow("left") << "RRRSLL"
                              << "DCB" << true;
        QTest::newRow("down") << "RSDDD"
                              << "BGLQ" << true;
        QTest::newRow("up") << "DDDSUU"
                            << "PKF" << true;
        QTest::newRow("diagonal down right") << "SRDRDRD"
                                             << "AGMS" << true;
        QTest::newRow("diagonal up left") << "RRRRDDDSLULU"
                                          << "TNH" << true;
        QTest::newRow("diagonal down left") << "RRRSLDLD"
                                            << "DHL" << true;
        QTest::newRow("diagonal up right") << "DDDSRURU"
                                           << "PLH" << true;
        // Off the eight lines the last selection stays, as with the mouse.
        QTest::newRow("knight's move keeps the row") << "SRRD"
                                                     << "ABC" << true;
        // From A, Right and Down reach G on the diagonal. The last Right leads to (1,2), one row
        // and two columns from the anchor, so "AG" stays.
        QTest::newRow("half a diagonal step") << "SRDR"
                                              << "AG" << true;
        // The anchor is C at column 2. Two Rights go to column 4, then four Lefts to column 0. The
        // selection turns round at the anchor, which remains its first letter.
        QTest::newRow("back through the anchor") << "RRSRRLLLL"
                                                 << "CBA" << true;
        // After the second Space the cursor moves on without changing the selection. The text
        // stays while the anchor is gone.
        QTest::newRow("second Space lets go") << "SRRSDDL"
                                              << "ABC" << false;
        QTest::newRow("Escape gives it up") << "SRRX"
                                            << "" << false;
        QTest::newRow("Escape, then anchor again") << "SRRXDS"
                                                   << "H" << true;
        QTest::newRow("Space after letting go anchors anew") << "SRSDS"
                                                             << "G" << true;
    }
    void keySelectionFollowsTheEightLines()
    {
        QFETCH(QString, script);
        QFETCH(QString, selected);
        QFETCH(bool, anchored);
        FocusedGrid g(distinctRows(5, 4));
        QVERIFY(g.focus());
        play(script);
        QCOMPARE(selectedText(g.grid), selected);
        QCOMPARE(g.grid.isKeyAnchored(), anchored);
        // Locking comes last because it acts on the grid. It must succeed for whatever is
        // selected, even a single letter or a selection already let go, and fail when nothing is.
        QCOMPARE(g.grid.LockSelection(selected), !selected.isEmpty());
    }

    void keySelectionIsTheMouseSelection_data()
    {
        QTest::addColumn<int>("circleMode");
        QTest::newRow("outline") << 0;
        QTest::newRow("fill") << 1;
    }
    void keySelectionIsTheMouseSelection()
    {
        // The same selection made with keys and with a drag leaves the same
        // cells, line, mark and picture.
        QFETCH(int, circleMode);
        const QStringList rows = distinctRows(6, 6);
        // This local hides the helper keys() for the rest of the test, so the key presses here go
        // through play().
        FocusedGrid keys(rows);
        keys.grid.setCircleMode(circleMode);
        GridControls mouse;
        mouse.grid.setCircleMode(circleMode);
        loadRows(mouse.grid, rows);
        QVERIFY(keys.focus());
        // The anchor is (1,1), and the next four keys reach (3,3). Left and Down then go to (3,2)
        // and (4,2), both off the eight lines, so the selection must still be the one dragged
        // below.
        play(QStringLiteral("RDSRDRDLD")); // (1,1) down-right to (3,3), via an off-line cell
        drag(mouse.grid, 1, 1, 3, 3);
        QCOMPARE(selectedIndices(keys.grid), selectedIndices(mouse.grid));
        QCOMPARE(keys.Line1, mouse.Line1);
        QVERIFY(keys.grid.AnchorCell() && mouse.grid.AnchorCell());
        QCOMPARE(keys.grid.AnchorCell()->Index, mouse.grid.AnchorCell()->Index);
        QCOMPARE(keys.grid.NewCircle()->Circle2X, mouse.grid.NewCircle()->Circle2X);
        QCOMPARE(keys.grid.NewCircle()->Circle2Y, mouse.grid.NewCircle()->Circle2Y);
        // Without the keyboard the cursor is not drawn and both pictures are one.
        keys.Picture1->clearFocus();
        QVERIFY(!keys.grid.isCursorShown());
        QCOMPARE(renderOf(keys.grid), renderOf(mouse.grid));
        // The pictures are compared before and after locking, so both the mark being drawn and the
        // locked one must match. The diagonal from (1,1) to (3,3) reads H, O, V.
        QVERIFY(keys.grid.LockSelection(QStringLiteral("HOV")));
        QVERIFY(mouse.grid.LockSelection(QStringLiteral("HOV")));
        QCOMPARE(renderOf(keys.grid), renderOf(mouse.grid));
    }

    void cursorIsDrawnOnlyWithTheKeyboard()
    {
        FocusedGrid g(distinctRows(6, 6));
        // Taken before focus(), so it shows the grid without its cursor and serves as the
        // reference for both comparisons below.
        const QImage plain = renderOf(g.grid);
        QVERIFY(g.focus());
        play(QStringLiteral("RRDD"));
        const QImage focused = renderOf(g.grid);
        QVERIFY(focused != plain);
        // Only the cursor's cell changes.
        const QRect cursorCell(2 * 22, 2 * 22, 22, 22);
        // The cursor is at (2,2) with cells of 22 pixels, so x and y from 44 to 65 may differ and
        // nothing else may.
        for (int y = 0; y < plain.height(); ++y)
            for (int x = 0; x < plain.width(); ++x)
                if (!cursorCell.contains(x, y) && focused.pixel(x, y) != plain.pixel(x, y))
                    QFAIL(qPrintable(
                        QStringLiteral("pixel (%1, %2) changed outside the cursor").arg(x).arg(y)));
        g.Picture1->clearFocus();
        QCOMPARE(renderOf(g.grid), plain);

        // A click moves the cursor to the cell and hides it until a key is used.
        g.Picture1->setFocus(Qt::TabFocusReason);
        // An anchor is set here so that the click below can be seen to drop it as well as move the
        // cursor.
        key(Qt::Key_Space);
        QVERIFY(g.grid.isKeyAnchored());
        QTest::mouseClick(g.Picture1, Qt::LeftButton, {}, WordGrid::CellCentre(4, 1));
        QCOMPARE(g.grid.CursorRow(), 4);
        QCOMPARE(g.grid.CursorColumn(), 1);
        QVERIFY(!g.grid.isCursorShown());
        QVERIFY(!g.grid.isKeyAnchored());
        key(Qt::Key_Right);
        QVERIFY(g.grid.isCursorShown());
        QCOMPARE(g.grid.CursorColumn(), 2);
        // Likewise focus that came from a click.
        g.Picture1->clearFocus();
        g.Picture1->setFocus(Qt::MouseFocusReason);
        QVERIFY(!g.grid.isCursorShown());
    }

    void cursorIsKeptInView()
    {
        // A 30 x 30 grid in a viewport of about 8 x 6 cells.
        QStringList rows;
        for (int r = 0; r < 30; ++r)
            rows << QString(30, QChar(u'A' + r % 26));
        FocusedGrid g(rows, 3000, 2400);
        QVERIFY(g.focus());
        QVERIFY(g.HScroll1->isEnabled() && g.VScroll1->isEnabled());
        auto visible = [&] {
            // The scroll bars cover part of the container, so their thickness is taken off first.
            // The cell's rectangle is in surface coordinates, and the surface's position, negative
            // once scrolled, shifts it into the container's.
            const QRect vis(0, 0, g.PicContainer->width() - g.VScroll1->width(),
                            g.PicContainer->height() - g.HScroll1->height());
            const QRect cellRect(g.grid.CursorColumn() * 22, g.grid.CursorRow() * 22, 22, 22);
            return vis.contains(cellRect.translated(g.Picture1->pos()));
        };
        // From (0,0), 29 steps reach the last cell, (29,29). Checking after each step finds a
        // cursor that leaves the view for a while even if the end position is right.
        for (int i = 0; i < 29; ++i) {
            key(Qt::Key_Right);
            key(Qt::Key_Down);
            QVERIFY2(visible(), qPrintable(QStringLiteral("step %1").arg(i)));
        }
        QCOMPARE(g.HScroll1->value(), g.HScroll1->maximum());
        QCOMPARE(g.VScroll1->value(), g.VScroll1->maximum());
        keys(Qt::Key_Left, 29);
        QVERIFY(visible());
        QCOMPARE(g.HScroll1->value(), 0);
        keys(Qt::Key_Up, 29);
        QCOMPARE(g.VScroll1->value(), 0);
    }

    void keysOfTheWindowPassThrough()
    {
        FocusedGrid g(distinctRows(4, 4));
        QVERIFY(g.focus());
        // The events are built by hand because QTest's key functions do not hand back the accepted
        // flag. A key event starts out accepted, so finding it ignored afterwards means that
        // neither the surface nor a parent it was passed on to took it.
        QKeyEvent ctrlRight(QEvent::KeyPress, Qt::Key_Right, Qt::ControlModifier);
        QApplication::sendEvent(g.Picture1, &ctrlRight);
        QVERIFY(!ctrlRight.isAccepted());
        QKeyEvent letter(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QApplication::sendEvent(g.Picture1, &letter);
        QVERIFY(!letter.isAccepted());
        // Escape without a selection is left to the window (a dialog's Cancel).
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(g.Picture1, &escape);
        QVERIFY(!escape.isAccepted());
        // Being ignored is not enough: Ctrl+Right must also leave the cursor where it was.
        QCOMPARE(g.grid.CursorColumn(), 0);
    }

    void wholeGameByKeyboard_data()
    {
        QTest::addColumn<QString>("category");
        QTest::newRow("Fruit") << "Fruit";
        QTest::newRow("Animals") << "Animals";
    }
    void wholeGameByKeyboard()
    {
        QFETCH(QString, category);
        QVERIFY2(QFile::exists(kShipped), "build the kelmora target first: it makes the shipped library");
        TestEnv env;
        QVERIFY(env.useShippedLibrary());
        KeyboardModalAnswerer answerer;
        // A failed check returns from the test at once, so the cleanup hangs on the scope. The
        // guard is declared after env and answerer and therefore runs while both still exist.
        const auto shutDown = qScopeGuard([] {
            ShutDown();
            DestroyScoresForm();
            Connection::releaseIdleHandles();
        });
        Main({false, false, true});
        frmMain& w = MainForm();
        GridSurface* const Picture1 = control<GridSurface>(w, "Picture1");
        QPushButton* const cmdHideTimer = control<QPushButton>(w, "cmdHideTimer");
        QListWidget* const lstWords = control<QListWidget>(w, "lstWords");
        QPlainTextEdit* const txtDefinition = control<QPlainTextEdit>(w, "txtDefinition");
        const QList<QAction*>& mnuCategory = frmMainProbe::mnuCategory(w);
        // Seeded before the game is started, so the puzzle is the same on each run. The checks on
        // directions and word count below rely on that.
        w.random().seed(20261231);
        QVERIFY(QTest::qWaitForWindowActive(&w));

        // Alt+C opens the Categories menu; the arrows reach the category, Enter starts it.
        const int entry = entryOf(w, category);
        QVERIFY(entry >= 0);
        key(Qt::Key_C, Qt::AltModifier);
        QMenu* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QCOMPARE(popup, control<QMenu>(w, "mnuCategories"));
        // The limit of 100 ends the loop if the entry is not reached, and the comparison that
        // follows then reports it.
        for (int i = 0; i < 100 && popup->activeAction() != mnuCategory[entry]; ++i)
            key(Qt::Key_Down);
        QCOMPARE(popup->activeAction(), mnuCategory[entry]);
        key(Qt::Key_Return);
        QTRY_COMPARE(control<QLabel>(w, "lblCategory")->text(), category);
        QCOMPARE(w.frameMode(), 3);
        QCOMPARE(QApplication::focusWidget(), Picture1);

        WordGrid& grid = *w.grid();
        // F5 pauses: the covered grid gives the keyboard up and takes it back by Shift+Tab.
        key(Qt::Key_F5);
        QCOMPARE(w.frameMode(), 0);
        QVERIFY(QApplication::focusWidget() != Picture1);
        key(Qt::Key_Tab, Qt::ShiftModifier);
        QVERIFY(QApplication::focusWidget() != Picture1);
        QCOMPARE(QApplication::focusWidget(), cmdHideTimer);
        key(Qt::Key_F5);
        QCOMPARE(w.frameMode(), 3);
        QCOMPARE(QApplication::focusWidget(), cmdHideTimer);
        // The round: grid, list, definition, timer button, grid.
        key(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Picture1);
        key(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), lstWords);
        key(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), txtDefinition);
        key(Qt::Key_Tab, Qt::ShiftModifier);
        key(Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), Picture1);

        // Created once the game is running, so it counts only the end of this one.
        QSignalSpy ended(&w.session(), &GameSession::gameEnded);
        // A snapshot of list rows that are not yet ticked. It is not updated as words are ticked,
        // so the loop has a fixed order. The same number serves as the row in lstWords and
        // lstDefinitions and as the index into the placements.
        const QList<int> open = openEntries(w);
        QVERIFY(open.size() > 5);
        // Straight, backward and diagonal words are all played.
        QSet<int> directions;
        for (int i : open)
            directions << w.lastPuzzle().placements.at(size_t(i)).direction;
        // This guards the test itself: a puzzle with few directions would pass without trying much
        // of walkAlong(). If the seed or the library changes and this fails, choose another seed.
        QVERIFY2(directions.size() >= 5, qPrintable(QString::number(directions.size())));
        QVERIFY(directions.contains(4) || directions.contains(5) || directions.contains(6)
                || directions.contains(7));
        for (int n = 0; n < open.size(); ++n) {
            const int i = open[n];
            const WordPlacement& p = w.lastPuzzle().placements.at(size_t(i));
            const int length = int(w.wordOfEntry(i).size());
            walkTo(grid, p.row, p.column);
            key(Qt::Key_Space);
            // The anchor is already the first letter, so a word of 5 letters takes 4 steps.
            walkAlong(p.direction, length - 1);
            key(Qt::Key_Return); // lets go; the selection stays
            QCOMPARE(grid.SelectedCells()->Count(), length);
            // Time passes only here, once per word, which makes the final time predictable.
            env.clock.advance(2.5);

            // Tab to the list, the arrows to the word, Space ticks it; Shift+Tab back.
            key(Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), lstWords);
            // currentRow() is -1 while no row is current, which counts as the first row here.
            const int from = std::max(0, lstWords->currentRow());
            keys(i > from ? Qt::Key_Down : Qt::Key_Up, std::abs(i - from));
            QCOMPARE(lstWords->currentRow(), i);
            key(Qt::Key_Space);
            QVERIFY2(ticked(w, i), qPrintable(w.wordOfEntry(i)));
            QCOMPARE(txtDefinition->toPlainText(),
                     control<QListWidget>(w, "lstDefinitions")->item(i)->text());
            // The last tick ends the game, and the closing windows may then take the keyboard, so
            // the way back to the grid is only checked before that.
            if (n + 1 < open.size()) {
                QCOMPARE(ended.count(), 0);
                key(Qt::Key_Tab, Qt::ShiftModifier);
                QCOMPARE(QApplication::focusWidget(), Picture1);
            }
            // Done once, after the first word, when another word is surely left to tick wrongly:
            // more than five were open at the start.
            if (n == 0) {
                // A wrong tick from the keyboard is refused like a wrong click.
                const int wrong = open[1];
                // The cursor still stands on the last letter of the word just found. This anchors
                // there and moves one step, and the selection is still held when the list is used.
                key(Qt::Key_Space);
                walkAlong(0, 1);
                key(Qt::Key_Tab);
                keys(wrong > i ? Qt::Key_Down : Qt::Key_Up, std::abs(wrong - i));
                key(Qt::Key_Space);
                QCOMPARE(env.prompts.texts(), QStringList{"Sorry that word is not found."});
                QVERIFY(!ticked(w, wrong));
                // Emptied so that the check after the game proves that no other message appeared.
                env.prompts.clear();
                // Puts the list back on row i and the grid back to no selection, so the next round
                // starts as if the wrong tick had not happened.
                keys(wrong > i ? Qt::Key_Up : Qt::Key_Down, std::abs(wrong - i));
                key(Qt::Key_Tab, Qt::ShiftModifier);
                key(Qt::Key_Escape);
                QCOMPARE(grid.SelectedCells()->Count(), 0);
            }
        }
        QTRY_COMPARE(answerer.scoresClosed, 1);
        QVERIFY(env.prompts.asked.isEmpty());
        QCOMPARE(ended.count(), 1);
        QVERIFY(w.session().ended());
        // With 10 words this would be 25. The time of the refused tick adds nothing, since the
        // clock was not moved for it.
        QCOMPARE(ended[0][0].toDouble(), 2.5 * open.size());
        QCOMPARE(answerer.newHighs, 1);
        QVERIFY(answerer.focusOnOk);
        QString name;
        QCOMPARE(scoreRows(w.session().categoryID(), &name), 1);
        QCOMPARE(name, QStringLiteral("Keys"));
        QVERIFY(QApplication::activeModalWidget() == nullptr);
    }

    // With "Tick a word as soon as it is selected" the second Space or Enter
    // ticks the word it spells; without it the selection waits for the list.
    void wholeGameByKeyboardWithAutoTick_data()
    {
        QTest::addColumn<bool>("autoTick");
        QTest::newRow("auto-tick") << true;
        QTest::newRow("list ticks") << false;
    }
    void wholeGameByKeyboardWithAutoTick()
    {
        QFETCH(bool, autoTick);
        QVERIFY2(QFile::exists(kShipped), "build the kelmora target first: it makes the shipped library");
        TestEnv env;
        QVERIFY(env.useShippedLibrary());
        // Stored before Main runs, so the program starts with the setting in place.
        SettingsStore::Save(QStringLiteral("Properties"), QStringLiteral("AutoTick"),
                            autoTick ? QStringLiteral("1") : QStringLiteral("0"));
        KeyboardModalAnswerer answerer;
        const auto shutDown = qScopeGuard([] {
            ShutDown();
            DestroyScoresForm();
            Connection::releaseIdleHandles();
        });
        Main({false, false, true});
        frmMain& w = MainForm();
        GridSurface* const Picture1 = control<GridSurface>(w, "Picture1");
        w.random().seed(424242);
        QVERIFY(QTest::qWaitForWindowActive(&w));
        // The action is triggered directly, as the way through the menu by keys is covered by the
        // other whole game.
        frmMainProbe::mnuCategory(w)[entryOf(w, QStringLiteral("Animals"))]->trigger();
        QCOMPARE(QApplication::focusWidget(), Picture1);
        WordGrid& grid = *w.grid();
        QSignalSpy ended(&w.session(), &GameSession::gameEnded);
        QSignalSpy finished(&grid, &WordGrid::selectionFinished);
        const QList<int> open = openEntries(w);
        QVERIFY(open.size() > 5);
        env.prompts.clear();

        // A run that spells no word: it stays selected, nothing is ticked, nothing asked.
        walkTo(grid, 0, 0);
        // Space anchors at (0,0), two Rights select three cells and Enter lets go. The signal must
        // come once, for the letting go and not for the anchoring.
        play(QStringLiteral("SRRE"));
        QCOMPARE(finished.count(), 1);
        QCOMPARE(grid.SelectedCells()->Count(), 3);
        QCOMPARE(openEntries(w), open);
        key(Qt::Key_Escape);

        for (int n = 0; n < open.size(); ++n) {
            const int i = open[n];
            const WordPlacement& p = w.lastPuzzle().placements.at(size_t(i));
            walkTo(grid, p.row, p.column);
            // Even rounds anchor with Space and let go with Enter, odd rounds the other way round,
            // so each key is tried in both roles.
            key(n % 2 == 0 ? Qt::Key_Space : Qt::Key_Return);
            walkAlong(p.direction, int(w.wordOfEntry(i).size()) - 1);
            QVERIFY(!ticked(w, i)); // still being dragged
            env.clock.advance(1.5);
            key(n % 2 == 0 ? Qt::Key_Return : Qt::Key_Space);
            // The same key press leads to both outcomes: ticked at once with the setting on, still
            // open with it off.
            QCOMPARE(ticked(w, i), autoTick);
            if (!autoTick) {
                key(Qt::Key_Tab);
                const int from = std::max(0, control<QListWidget>(w, "lstWords")->currentRow());
                keys(i > from ? Qt::Key_Down : Qt::Key_Up, std::abs(i - from));
                key(Qt::Key_Space);
                QVERIFY(ticked(w, i));
                if (n + 1 < open.size())
                    key(Qt::Key_Tab, Qt::ShiftModifier);
            } else if (n + 1 < open.size()) {
                // Skipped for the last word, because the end of the game may move the focus to its
                // own windows.
                QCOMPARE(QApplication::focusWidget(),
                         Picture1); // the keyboard stays on the grid
                QCOMPARE(control<QPlainTextEdit>(w, "txtDefinition")->toPlainText(),
                         control<QListWidget>(w, "lstDefinitions")->item(i)->text());
            }
        }
        // Waits with the event loop running, so the answerer's timer can still deal with a window
        // that opens late.
        QTRY_COMPARE(answerer.scoresClosed, 1);
        QVERIFY(env.prompts.asked.isEmpty());
        QCOMPARE(ended.count(), 1);
        QCOMPARE(ended[0][0].toDouble(), 1.5 * open.size());
        QCOMPARE(answerer.newHighs, 1);
    }
};

QTEST_MAIN(tst_KeyboardPlay)
#include "tst_KeyboardPlay.moc"
