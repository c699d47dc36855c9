// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader learns: the grid's cursor and selection and their
// change events, and a name for every control a keyboard can reach in the
// main window and in each dialog, all reachable with Tab.
#include "WordGridFixture.h"
#include "app/frmGridSize.h"
#include "app/frmMain.h"
#include "app/modGlobals.h"
#include "app/modMain.h"
#include "data/frmImport.h"
#include "data/frmWords.h"
#include "extras/frmAbout.h"
#include "extras/frmSplash.h"
#include "extras/frmTip.h"
#include "gridview/GridAccessible.h"
#include "platform/Connection.h"
#include "print/frmPrintOptions.h"
#include "print/rptSearch.h"
#include "saved/frmSave.h"
#include "scores/frmNewHigh.h"
#include "scores/frmScores.h"
#include "settings/frmProperties.h"
#include "support/MainWindowPlay.h"
#include "support/TestEnv.h"
#include "support/frmMainProbe.h"
#include "widgets/Announcer.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>

namespace {

// One accessibility event as listen() copied it. The meaning of value depends on the type: the new
// value for ValueChanged, but the entry's name for StateChanged and for a Focus event on a child.
// The object pointer serves only to tell senders apart.
struct Heard {
    QAccessible::Event type;
    QObject* object;
    QString value;
    /// What the event tells, read as it is sent: the description, the caret, or a child's check state.
    QString description;
    // -1 means that the event told no caret, and likewise no child below.
    int caret = -1;
    int child = -1;
    bool checked = false;
};

// The record shared by all tests. It is reached through a function because listen() is a plain
// callback without a test object; init() empties it before each test function and data row.
QList<Heard>& heard()
{
    static QList<Heard> events;
    return events;
}

// Copies what a reader could learn at the moment of sending. The interface is asked here and not
// later, because by the time a test looks, the caret, description or tick may have changed again.
void listen(QAccessibleEvent* event)
{
    QString value;
    // The cast relies on Qt sending ValueChanged with this event class; for other types it would
    // be invalid.
    if (event->type() == QAccessible::ValueChanged)
        value = static_cast<QAccessibleValueChangeEvent*>(event)->value().toString();
    Heard h{event->type(), event->object(), value, {}, -1, -1, false};
    QAccessibleInterface* i = event->accessibleInterface();
    if (event->type() == QAccessible::DescriptionChanged && i)
        h.description = i->text(QAccessible::Description);
    // A notification shown is told for its window.
    if (event->type() == QAccessible::ObjectShow && i && i->role() == QAccessible::Notification) {
        // The notification is a child object of the window it speaks for. Storing the parent lets
        // a test ask for descriptions(&window) without knowing that child, and the spoken text is
        // the notification's name.
        h.object = event->object()->parent();
        h.description = i->text(QAccessible::Name);
    }
    if (event->type() == QAccessible::TextCaretMoved && i && i->textInterface())
        h.caret = i->textInterface()->cursorPosition();
    // A focus event for the widget itself has child -1 and is left without a name. Only a focus on
    // an entry inside it, such as a list row, is read here.
    if (event->type() == QAccessible::Focus && i && event->child() >= 0) {
        h.child = event->child();
        h.value = i->text(QAccessible::Name);
    }
    if (event->type() == QAccessible::StateChanged && i) {
        h.child = event->child();
        h.checked = i->state().checked;
        h.value = i->text(QAccessible::Name);
    }
    heard().append(h);
}

// Lists what was told for this object in order, mixing changed descriptions and shown
// notifications. Repeated texts stay in the list, so its size also proves how often something was
// said.
QStringList descriptions(QObject* object)
{
    QStringList out;
    for (const Heard& h : heard())
        if ((h.type == QAccessible::DescriptionChanged || h.type == QAccessible::ObjectShow)
            && h.object == object)
            out << h.description;
    return out;
}

int count(QAccessible::Event type, QObject* object)
{
    int n = 0;
    // The comparison is a bool and adds 0 or 1.
    for (const Heard& h : heard())
        n += h.type == type && h.object == object;
    return n;
}

// Reads the text as it is now, while heard() holds what was told earlier. A missing interface
// gives a visible marker in place of a null dereference.
QString text(QObject* o, QAccessible::Text t)
{
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(o);
    return i ? i->text(t) : QStringLiteral("<no interface>");
}

// With a null widget QTest sends the key to whatever has the keyboard focus, as a real keyboard
// would. The window must therefore be active before the first call.
void key(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
{
    QTest::keyClick(static_cast<QWidget*>(nullptr), k, m);
}

QString describe(const QWidget* w)
{
    // Gives class, object name and accessible name for failure messages. The const_cast is needed
    // because Qt's query takes a non-const object; nothing is changed.
    return QStringLiteral("%1 %2 (%3)")
        .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName(),
             text(const_cast<QWidget*>(w), QAccessible::Name));
}

/// The controls of a window that take the keyboard.
QList<QWidget*> controls(QWidget* window)
{
    QList<QWidget*> out;
    // The focus policy is compared with the whole TabFocus mask, not just tested for nonzero.
    // isVisibleTo() ignores whether the window itself is shown. Widgets in a window of their own
    // are left out, as are those that pass their focus on to a proxy.
    for (QWidget* w : window->findChildren<QWidget*>())
        if ((w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && w->isVisibleTo(window) && w->isEnabled()
            && w->window() == window && !w->focusProxy())
            out << w;
    return out;
}

/// Those Tab stops at: of a set of option buttons only the chosen one (the
/// arrow keys choose among them).
QList<QWidget*> tabStops(QWidget* window)
{
    QList<QWidget*> out;
    for (QWidget* w : controls(window)) {
        auto* option = qobject_cast<QRadioButton*>(w);
        // An unchecked option button is dropped, so a group in which none is chosen adds no stop
        // at all.
        if (!option || option->isChecked())
            out << w;
    }
    return out;
}

/// Ends what a test started through Main: the main window, the fastest
/// times and the database handles they held.
void closeGameWindows()
{
    // The handles are released last, after the windows that used them are gone.
    ShutDown();
    DestroyScoresForm();
    Connection::releaseIdleHandles();
}

} // namespace

class tst_Accessibility : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Qt passes events on only to a screen reader, and offscreen there is none.
        setGridAccessibilityListener(listen);
        // The naming is installed once, before the first test builds a window.
        installAccessibleNaming();
    }
    void init() { heard().clear(); }

    // Follows the cursor and the selection by keyboard and then by mouse. The name carries the
    // cursor's letter and place, the description carries the selection, and the value holds its
    // bare letters. Counting the events shows that each change is told and that nothing is told
    // without a change.
    void gridTellsItsCursorAndSelection()
    {
        GridControls g;
        // The dot loads a blank cell, read below as "blank" at row 1, column 4.
        loadRows(g.grid, {QStringLiteral("CAT."), QStringLiteral("OXEN"), QStringLiteral("WREN")});
        g.window.show();
        QVERIFY(QTest::qWaitForWindowActive(&g.window));
        g.Picture1->setFocus(Qt::TabFocusReason);
        QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(g.Picture1);
        QVERIFY(grid);
        QCOMPARE(grid->role(), QAccessible::Canvas);
        QVERIFY(grid->state().focusable);
        QVERIFY(grid->state().focused);
        QCOMPARE(grid->text(QAccessible::Name), QStringLiteral("Letter grid, C, row 1, column 1"));
        QCOMPARE(grid->text(QAccessible::Description), QStringLiteral("No letters selected"));

        // Showing the window and taking the focus may have sent events of their own, so the count
        // starts here.
        heard().clear();
        key(Qt::Key_Right);
        key(Qt::Key_Right);
        key(Qt::Key_Right);
        QCOMPARE(grid->text(QAccessible::Name), QStringLiteral("Letter grid, blank, row 1, column 4"));
        QCOMPARE(count(QAccessible::NameChanged, g.Picture1), 3);
        // Nothing is selected yet, so moving the cursor must leave the description alone.
        QCOMPARE(count(QAccessible::DescriptionChanged, g.Picture1), 0);
        key(Qt::Key_Right); // at the edge: nothing changes, nothing is said
        QCOMPARE(count(QAccessible::NameChanged, g.Picture1), 3);

        // From row 1, column 4 two steps down reach the N of WREN, and Space starts the selection
        // on that cell.
        key(Qt::Key_Down);
        key(Qt::Key_Down);
        key(Qt::Key_Space);
        QCOMPARE(grid->text(QAccessible::Description),
                 QStringLiteral("Selected N: N, from row 3, column 4 to row 3, column 4"));
        // Three steps left stretch the selection from column 4 to column 1. It reads from its
        // start, so WREN comes out as NERW.
        key(Qt::Key_Left);
        key(Qt::Key_Left);
        key(Qt::Key_Left);
        QCOMPARE(grid->text(QAccessible::Name), QStringLiteral("Letter grid, W, row 3, column 1"));
        QCOMPARE(grid->text(QAccessible::Description),
                 QStringLiteral("Selected NERW: N E R W, from row 3, column 4 to row 3, column 1"));
        QCOMPARE(grid->text(QAccessible::Value), QStringLiteral("NERW"));
        // One change for Space and one for each of the three steps make at least four.
        QVERIFY(count(QAccessible::DescriptionChanged, g.Picture1) >= 4);
        QCOMPARE(heard().last().type, QAccessible::ValueChanged);
        QCOMPARE(heard().last().value, QStringLiteral("NERW"));

        // A knight's move leaves the selection, so only the cursor is news.
        heard().clear();
        // The cursor goes to row 2, column 1, which is one row and three columns from the start
        // cell. No straight line joins them, so NERW stays selected.
        key(Qt::Key_Up);
        QCOMPARE(count(QAccessible::NameChanged, g.Picture1), 1);
        QCOMPARE(count(QAccessible::DescriptionChanged, g.Picture1), 0);
        // The path runs over row 2, column 3 and row 1, column 3 to row 1, column 2. That is two
        // up and two left from the start cell, a diagonal again, and it reads N, E, A.
        key(Qt::Key_Right);
        key(Qt::Key_Right);
        key(Qt::Key_Up);
        key(Qt::Key_Left);
        QCOMPARE(grid->text(QAccessible::Value), QStringLiteral("NEA"));
        key(Qt::Key_Return);

        // Locking the word ends the selection; giving one up is said too.
        heard().clear();
        QVERIFY(g.grid.LockSelection(QStringLiteral("NEA")));
        QCOMPARE(grid->text(QAccessible::Description), QStringLiteral("No letters selected"));
        QCOMPARE(count(QAccessible::DescriptionChanged, g.Picture1), 1);
        // Starts a new selection and stretches it one cell, so that Escape has something to give
        // up. The record is cleared in between to count only what Escape tells.
        key(Qt::Key_Space);
        key(Qt::Key_Down);
        heard().clear();
        key(Qt::Key_Escape);
        QCOMPARE(grid->text(QAccessible::Description), QStringLiteral("No letters selected"));
        QCOMPARE(count(QAccessible::DescriptionChanged, g.Picture1), 1);

        // A mouse drag is told the same way.
        heard().clear();
        // The arguments are row and column pairs from 0. The drag from 0, 0 to 2, 0 runs down the
        // first column: C, O, W.
        drag(g.grid, 0, 0, 2, 0);
        QCOMPARE(grid->text(QAccessible::Value), QStringLiteral("COW"));
        QCOMPARE(count(QAccessible::DescriptionChanged, g.Picture1), 1);
    }

    // Checks the grid as a text with one line per row. A row of four letters plus its line break
    // takes five offsets, so row r, column c, counted from 0, stands at 5 * r + c. The last row
    // has no line break.
    void gridReadsAsTextRowByRow()
    {
        GridControls g;
        loadRows(g.grid, {QStringLiteral("CAT."), QStringLiteral("OXEN"), QStringLiteral("WREN")});
        g.window.show();
        QVERIFY(QTest::qWaitForWindowActive(&g.window));
        g.Picture1->setFocus(Qt::TabFocusReason);
        QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(g.Picture1);
        QAccessibleTextInterface* text = grid->textInterface();
        QVERIFY(text);
        // A blank cell is a space, so every offset stays on its cell.
        QCOMPARE(text->characterCount(), 14);
        // Three rows of four letters and two line breaks make the 14 characters; an end of -1
        // means up to the end of the text.
        QCOMPARE(text->text(0, -1), QStringLiteral("CAT \nOXEN\nWREN"));
        // Letters without attributes are one run over the whole text, wherever
        // asked: an empty run makes a reader drop a row's last letter.
        for (int offset : {0, 3, 9, 13}) {
            // -2 is not a result that the test expects, so an output left unwritten shows up in
            // the comparison.
            int start = -2, end = -2;
            QCOMPARE(text->attributes(offset, &start, &end), QString());
            QCOMPARE(start, 0);
            QCOMPARE(end, 14);
        }
        struct Line {
            int offset;
            QString text;
            int start, end;
        };
        // Any offset within a row gives the whole row with its line break: 7 lies in 5 to 10 and
        // gives OXEN. Offset 14, just behind the last letter, still belongs to the last row,
        // because a caret can stand there.
        for (const Line& l :
             {Line{0, QStringLiteral("CAT \n"), 0, 5}, Line{7, QStringLiteral("OXEN\n"), 5, 10},
              Line{13, QStringLiteral("WREN"), 10, 14}, Line{14, QStringLiteral("WREN"), 10, 14}}) {
            int start = -2, end = -2;
            QCOMPARE(text->textAtOffset(l.offset, QAccessible::LineBoundary, &start, &end), l.text);
            QCOMPARE(start, l.start);
            QCOMPARE(end, l.end);
        }
        int start = 0, end = 0;
        // Offset 6 is 5 * 1 + 1, the X in the second row.
        QCOMPARE(text->textAtOffset(6, QAccessible::CharBoundary, &start, &end), QStringLiteral("X"));
        // Before and after mean the neighbouring line, not the rest of the current one. Offset 12
        // lies in WREN, so the line before it is OXEN, and the first row has none before it.
        QCOMPARE(text->textAfterOffset(2, QAccessible::LineBoundary, &start, &end), QStringLiteral("OXEN\n"));
        QCOMPARE(text->textBeforeOffset(12, QAccessible::LineBoundary, &start, &end),
                 QStringLiteral("OXEN\n"));
        QCOMPARE(text->textBeforeOffset(2, QAccessible::LineBoundary, &start, &end), QString());

        // The caret is the cursor; each move tells its own offset as it is sent.
        QCOMPARE(text->cursorPosition(), 0);
        heard().clear();
        key(Qt::Key_Right);
        key(Qt::Key_Down);
        key(Qt::Key_Down);
        QList<int> carets;
        for (const Heard& h : heard())
            if (h.type == QAccessible::TextCaretMoved)
                carets << h.caret;
        // One step right adds 1 and each step down adds 5: 0, 1, 6, 11. Every event must carry its
        // own offset, which listen() read as it was sent.
        QCOMPARE(carets, (QList<int>{1, 6, 11}));
        QCOMPARE(text->cursorPosition(), 11);
        // Offset 8 is 5 * 1 + 3, so the reader's caret call moves the real cursor to row 1, column
        // 3, counted from 0.
        text->setCursorPosition(8);
        QCOMPARE(g.grid.CursorRow(), 1);
        QCOMPARE(g.grid.CursorColumn(), 3);
        QCOMPARE(text->characterRect(8).size(), QSize(g.grid.cellSize(), g.grid.cellSize()));
        // The centre of a letter's rectangle must lead back to the same offset, so the two
        // conversions agree.
        QCOMPARE(text->offsetAtPoint(text->characterRect(8).center()), 8);

        // R, C and S read the row, the column and the selection, told as the description.
        heard().clear();
        // The cursor still stands at row 2, column 4 as a player counts, so the column reads
        // downward as blank, N, N.
        key(Qt::Key_R);
        key(Qt::Key_C);
        key(Qt::Key_S);
        QCOMPARE(descriptions(g.Picture1),
                 (QStringList{QStringLiteral("Row 2: O X E N"), QStringLiteral("Column 4: blank N N"),
                              QStringLiteral("No letters selected")}));
        // Selects from the N at the end of OXEN two cells to the left, which reads N, E, X.
        key(Qt::Key_Space);
        key(Qt::Key_Left);
        key(Qt::Key_Left);
        heard().clear();
        key(Qt::Key_S);
        QCOMPARE(descriptions(g.Picture1),
                 QStringList{QStringLiteral("Selected NEX: N E X, from row 2, column 4 to row 2, column 2")});
        // A reading lasts until the selection changes.
        key(Qt::Key_R);
        QCOMPARE(grid->text(QAccessible::Description), QStringLiteral("Row 2: O X E N"));
        // Stretching the selection by one more cell replaces the row reading with the new
        // selection.
        key(Qt::Key_Left);
        QCOMPARE(grid->text(QAccessible::Description),
                 QStringLiteral("Selected NEXO: N E X O, from row 2, column 4 to row 2, column 1"));
    }

    // Letters of a marked word name that word when the cursor reaches them, with "found" for a
    // locked selection and "shown" for a word revealed by FindWord. Unmarked letters are left to
    // the caret event alone.
    void lettersOfMarkedWordsSaySoAndPTellsThePlace()
    {
        GridControls g;
        loadRows(g.grid, {QStringLiteral("CAT."), QStringLiteral("OXEN"), QStringLiteral("WREN")});
        // Selects from T back to C, and the lock below still accepts it as CAT: a word may be
        // marked from either end.
        drag(g.grid, 0, 2, 0, 0);
        QVERIFY(g.grid.LockSelection(QStringLiteral("CAT")));
        QVERIFY(g.grid.FindWord(QStringLiteral("OXEN")));
        g.window.show();
        QVERIFY(QTest::qWaitForWindowActive(&g.window));
        g.Picture1->setFocus(Qt::TabFocusReason);
        g.grid.setCursorCell(2, 0);
        QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(g.Picture1);
        struct Move {
            Qt::Key key;
            QString told; // empty: the caret's letter alone
        };
        // The path starts on the W of WREN and goes over O, C, A and X to R and E. WREN is not
        // marked, so the last two moves tell nothing extra.
        const QList<Move> moves{{Qt::Key_Up, QStringLiteral("O, in OXEN, shown")},
                                {Qt::Key_Up, QStringLiteral("C, in CAT, found")},
                                {Qt::Key_Right, QStringLiteral("A, in CAT, found")},
                                {Qt::Key_Down, QStringLiteral("X, in OXEN, shown")},
                                {Qt::Key_Down, QString()},
                                {Qt::Key_Right, QString()}};
        for (const Move& m : moves) {
            // Ends the current turn first. Announcements made in one turn are joined into one
            // notification, and each move must be judged alone.
            QCoreApplication::processEvents();
            heard().clear();
            key(m.key);
            QCOMPARE(count(QAccessible::TextCaretMoved, g.Picture1), 1);
            // The word is told through a notification of the window and not as the grid's
            // description, so the window is the object to ask.
            QCOMPARE(descriptions(&g.window), m.told.isEmpty() ? QStringList() : QStringList{m.told});
        }
        // L: the place, the letter and its words, told as the description like R, C and S.
        key(Qt::Key_Up);
        key(Qt::Key_L);
        // The cursor was at row 3, column 3; one step up puts it on the E of OXEN.
        QCOMPARE(grid->text(QAccessible::Description), QStringLiteral("Row 2, column 3: E, in OXEN, shown"));
        key(Qt::Key_Down);
        key(Qt::Key_L);
        QCOMPARE(grid->text(QAccessible::Description), QStringLiteral("Row 3, column 3: E"));
    }

    void selectedLettersAreToldAsTheyStand()
    {
        // Letters that look like a placeholder must not take the row and column numbers.
        GridControls g;
        // Filled in by chained arg() calls, the selected text "%1" would itself be taken as the
        // next marker and replaced by a row number.
        loadRows(g.grid, {QStringLiteral("%1A"), QStringLiteral("BCD")});
        drag(g.grid, 0, 0, 0, 1);
        QCOMPARE(text(g.Picture1, QAccessible::Description),
                 QStringLiteral("Selected %1: % 1, from row 1, column 1 to row 1, column 2"));
    }

    // No rows are loaded, so there is no cursor cell to name, and the texts must say so without a
    // place.
    void emptyGridSaysSo()
    {
        GridControls g;
        QCOMPARE(text(g.Picture1, QAccessible::Name), QStringLiteral("Letter grid, empty"));
        QCOMPARE(text(g.Picture1, QAccessible::Description), QStringLiteral("No letters selected"));
    }

    void mainWindowControlsHaveNames()
    {
        TestEnv env;
        QVERIFY(env.useShippedLibrary());
        // Declared after env, so it runs before env is destroyed, and also when a failed check
        // leaves the test early. The windows thus close while the temporary folder still exists.
        const auto shutDown = qScopeGuard(closeGameWindows);
        Main({false, false, true});
        frmMain& w = MainForm();
        QListWidget* const lstWords = control<QListWidget>(w, "lstWords");
        GridSurface* const Picture1 = control<GridSurface>(w, "Picture1");
        const QList<QAction*>& mnuCategory = frmMainProbe::mnuCategory(w);
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        control<QAction>(w, "mnuFileNew")->trigger(); // no category yet: asked, nothing starts
        // The entry is looked up by its caption, so the test does not depend on its position in
        // the menu.
        for (int i = 0; i < mnuCategory.size(); ++i)
            if (w.categoryCaption(i) == QStringLiteral("Birds"))
                mnuCategory[i]->trigger();
        QCOMPARE(w.frameMode(), 3);
        QCOMPARE(text(lstWords, QAccessible::Name), QStringLiteral("Word List"));
        QCOMPARE(text(control<QPlainTextEdit>(w, "txtDefinition"), QAccessible::Name),
                 QStringLiteral("Definition"));
        QVERIFY(text(Picture1, QAccessible::Name).startsWith(QStringLiteral("Letter grid, ")));
        const QList<QWidget*> stops = tabStops(&w);
        // Only the controls that Tab stops at are checked here; names of hidden or skipped ones
        // are the concern of everyControlHasItsOwnName().
        for (QWidget* c : stops)
            QVERIFY2(!text(c, QAccessible::Name).trimmed().isEmpty(), qPrintable(describe(c)));
        QVERIFY(stops.contains(Picture1));
        QVERIFY(stops.contains(lstWords));
        // A screen reader user moves by cell, so the scroll bar must not cost a Tab stop.
        QVERIFY(!stops.contains(control<QScrollBar>(w, "VScroll1")));
    }

    // Plays a whole game of the Animals category and checks what is told at each step: ticks
    // refused and accepted, pause and resume, a hint, the last word and the new time. Later steps
    // build on the words marked by earlier ones, so the order matters.
    void ticksAndTheGameAreTold()
    {
        TestEnv env;
        QVERIFY(env.useShippedLibrary());
        const auto shutDown = qScopeGuard(closeGameWindows);
        // The windows at the end of a game: a name for the new time, then the times are closed.
        QTimer closer;
        QStringList newHighTold;
        // A modal dialog blocks the calling code in its own event loop, but timers still fire
        // there. This one polls for such a dialog and finishes it; without it the test would hang
        // at the end of the game.
        connect(&closer, &QTimer::timeout, [&] {
            QWidget* m = QApplication::activeModalWidget();
            if (auto* high = qobject_cast<frmNewHigh*>(m)) {
                // Read before the click, while the dialog still exists and its announcement is in
                // the record.
                newHighTold << descriptions(high);
                high->txtName->setText(QStringLiteral("Tester"));
                high->cmdOK->click();
            } else if (m) {
                m->close();
            }
        });
        closer.start(5);
        Main({false, false, true});
        frmMain& w = MainForm();
        QListWidget* const lstWords = control<QListWidget>(w, "lstWords");
        QAction* const mnuGamePause = control<QAction>(w, "mnuGamePause");
        QLabel* const lblTime = control<QLabel>(w, "lblTime");
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        frmMainProbe::mnuCategory(w)[entryOf(w, QStringLiteral("Animals"))]->trigger();
        QCOMPARE(w.frameMode(), 3);
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(lstWords);
        QCOMPARE(list->childCount(), lstWords->count());
        for (int i = 0; i < list->childCount(); ++i) {
            QAccessibleInterface* entry = list->child(i);
            QVERIFY2(entry->state().checkable, qPrintable(entry->text(QAccessible::Name)));
            // child(i) is a row of the list while ticked() takes an entry number. The test uses
            // both as one number, which holds while the list shows the entries in their original
            // order.
            QCOMPARE(entry->state().checked, ticked(w, i));
            QCOMPARE(entry->text(QAccessible::Description),
                     ticked(w, i) ? QStringLiteral("tick box, ticked")
                                  : QStringLiteral("tick box, not ticked"));
        }

        // A refused tick is said by its message only: no state change.
        const QList<int> open = openEntries(w);
        // One word is found by dragging, one is given as a hint, and at least one more must remain
        // to end the game.
        QVERIFY(open.size() >= 3);
        heard().clear();
        // Drags the first open word but ticks the second, so the selected letters do not fit the
        // entry and the tick is refused.
        dragPlacedWord(w, w.lastPuzzle().placements.at(size_t(open[0])), open[0]);
        lstWords->setCurrentRow(open[1]);
        QTest::keyClick(lstWords, Qt::Key_Space);
        QCOMPARE(env.prompts.texts(), QStringList{"Sorry that word is not found."});
        QCOMPARE(count(QAccessible::StateChanged, lstWords), 0);

        // An accepted one: the entry's state change, and the grid says what was found.
        heard().clear();
        // No new drag is needed: the refused tick left the first word selected in the grid, and
        // this entry fits it.
        lstWords->setCurrentRow(open[0]);
        QTest::keyClick(lstWords, Qt::Key_Space);
        QVERIFY(ticked(w, open[0]));
        QCOMPARE(count(QAccessible::StateChanged, lstWords), 1);
        // Dereferencing is sound because the count above has just proved that there is one such
        // event.
        const Heard change = *std::find_if(heard().begin(), heard().end(), [](const Heard& h) {
            return h.type == QAccessible::StateChanged;
        });
        QCOMPARE(change.child, open[0]);
        QVERIFY(change.checked);
        QCOMPARE(change.value, lstWords->item(open[0])->text());
        QCOMPARE(list->child(open[0])->text(QAccessible::Description), QStringLiteral("tick box, ticked"));
        QCOMPARE(
            descriptions(control<GridSurface>(w, "Picture1")).last(),
            QStringLiteral("Found %1, 1 of %2").arg(w.wordOfEntry(open[0])).arg(w.session().placedCount()));

        // Pause and resume, a hint's penalty.
        heard().clear();
        // The manual clock stands still unless moved, so the pause and the resume both tell
        // exactly 12 seconds.
        env.clock.advance(12);
        QCoreApplication::processEvents(); // each key of a player comes in a turn of its own
        mnuGamePause->trigger();
        QCoreApplication::processEvents();
        mnuGamePause->trigger();
        QCOMPARE(descriptions(&w),
                 (QStringList{QStringLiteral("Game paused at 12 seconds. Press F5 to go on."),
                              QStringLiteral("Game resumed at 12 seconds.")}));
        // The same words again are told again.
        QCoreApplication::processEvents();
        mnuGamePause->trigger();
        QCoreApplication::processEvents();
        mnuGamePause->trigger();
        // Two pauses and two resumes. The texts of the second pair equal the first, so a reader
        // that skipped unchanged text would hear only two.
        QCOMPARE(descriptions(&w).size(), 4);
        heard().clear();
        QCoreApplication::processEvents();
        // The hint asks for the word in an input box. The answer must be queued first, as an empty
        // queue would cancel the box.
        env.prompts.queueInput(w.wordOfEntry(open[1]));
        control<QAction>(w, "mnuHelpFindWord")->trigger();
        QCOMPARE(descriptions(&w),
                 QStringList{QStringLiteral("%1 is shown in the grid; 50 seconds are added to your time.")
                                 .arg(w.wordOfEntry(open[1]))});

        // The end of the game with its time, and the new fastest time.
        heard().clear();
        // Noted before the loop, because the list of open entries shrinks with every tick.
        const int lastTicked = openEntries(w).last();
        // The range is evaluated once, so the loop walks a fixed copy although its body ticks
        // entries.
        for (int i : openEntries(w)) {
            QCoreApplication::processEvents();
            // Keeps only the events of the final word, which makes the counts after the loop
            // exact.
            if (i == lastTicked)
                heard().clear();
            dragPlacedWord(w, w.lastPuzzle().placements.at(size_t(i)), i);
            lstWords->setCurrentRow(i);
            QTest::keyClick(lstWords, Qt::Key_Space);
        }
        // The last tick ends the game. The new-time dialog and the fastest times have by then been
        // handled by the timer above.
        QVERIFY(w.session().ended());
        QCOMPARE(count(QAccessible::StateChanged, lstWords), 1);
        // The last word and the end in one turn are one notification, shown once.
        QCOMPARE(notified(&w),
                 QStringLiteral("Found %1, %2 of %2. All words found in %3 seconds. The game is over.")
                     .arg(w.wordOfEntry(lastTicked))
                     .arg(w.session().placedCount())
                     .arg(frmMain::formatSeconds(w.session().fastestTime()->time)));
        // The found word, the total time and the end came in one turn and were joined, so one text
        // was told and not three.
        QCOMPARE(descriptions(&w).size(), 1);
        // One text from one dialog: the new time is announced a single time before the name is
        // confirmed.
        QCOMPARE(newHighTold.size(), 1);
        QVERIFY2(newHighTold.first().startsWith(QStringLiteral("A new fastest time, place 1.")),
                 qPrintable(newHighTold.first()));

        // The clock keeps its name; its seconds are its text and value.
        QAccessibleInterface* clock = QAccessible::queryAccessibleInterface(lblTime);
        // The name must not contain the seconds, or every tick of the clock would count as a new
        // name.
        QCOMPARE(clock->text(QAccessible::Name), QStringLiteral("Time"));
        QVERIFY(clock->textInterface());
        QCOMPARE(clock->textInterface()->text(0, -1), lblTime->text());
        QVERIFY(clock->valueInterface());
        QCOMPARE(clock->valueInterface()->currentValue().toDouble(), lblTime->text().toDouble());
        int start = -2, end = -2;
        // As in the grid, text without attributes is one run from 0 to the full length.
        clock->textInterface()->attributes(0, &start, &end);
        QCOMPARE(start, 0);
        QCOMPARE(end, int(lblTime->text().size()));
    }

    void newGameIsToldWithItsSizeAndWords_data()
    {
        QTest::addColumn<int>("notFitted");
        QTest::addColumn<QString>("told");
        QTest::newRow("some did not fit")
            << 15 << QStringLiteral("Birds, 10 by 10, 17 words, 15 did not fit");
        // With nothing left out, the clause about words that did not fit disappears entirely.
        QTest::newRow("all fitted") << 0 << QStringLiteral("Birds, 10 by 10, 17 words");
    }
    void newGameIsToldWithItsSizeAndWords()
    {
        QFETCH(int, notFitted);
        QFETCH(QString, told);
        // The sentence comes from a static function, so the test needs no window and no random
        // puzzle to reach both cases.
        QCOMPARE(frmMain::newGameReading(QStringLiteral("Birds"), 10, 10, 17, notFitted), told);
    }

    // Announcements from separate turns are separate notifications, even with equal words, and
    // those from one turn are joined. Each processEvents() call here marks the end of a turn.
    void announcementsAreNotificationsShownAnew()
    {
        QWidget window;
        window.show();
        heard().clear();
        announce(&window, QStringLiteral("Game resumed at 3 seconds."));
        QCoreApplication::processEvents();
        announce(&window, QStringLiteral("Game resumed at 3 seconds."));
        // Each announcement is a notification shown again, even with the same words.
        QCOMPARE(descriptions(&window),
                 (QStringList{QStringLiteral("Game resumed at 3 seconds."),
                              QStringLiteral("Game resumed at 3 seconds.")}));
        // Unlike the record in heard(), this gives only the text of the newest notification.
        QCOMPARE(notified(&window), QStringLiteral("Game resumed at 3 seconds."));
        // Told in one turn, texts are one notification: a reader reads it after the turn, once.
        QCoreApplication::processEvents();
        heard().clear();
        announce(&window, QStringLiteral("Found OX, 3 of 3"));
        announce(&window, QStringLiteral("All words found in 9 seconds."));
        announce(&window, QStringLiteral("The game is over."));
        QCOMPARE(count(QAccessible::ObjectShow, &window), 1);
        // The first text has no full stop, so one is added when the next follows; the others end
        // with their own and need only a space.
        QCOMPARE(notified(&window),
                 QStringLiteral("Found OX, 3 of 3. All words found in 9 seconds. The game is over."));
        QCoreApplication::processEvents();
        announce(&window, QStringLiteral("Game paused at 9 seconds."));
        // The record was not cleared in between: one event for the joined text and one for the new
        // turn.
        QCOMPARE(count(QAccessible::ObjectShow, &window), 2);
        QCOMPARE(notified(&window), QStringLiteral("Game paused at 9 seconds."));
        // Nothing a sighted player sees: the window's description is untouched, the notice has no size.
        QCOMPARE(window.accessibleDescription(), QString());
        // The notice exists as a child widget so that a reader can find it, but with no size it
        // neither covers the window nor takes room.
        for (QWidget* child : window.findChildren<QWidget*>())
            QCOMPARE(child->size(), QSize(0, 0));
    }

    // A size box must look to a reader like an ordinary text field holding one number. The test
    // reads it, then edits, selects and moves the caret through the accessible interfaces and
    // checks that the real box follows.
    void sizeBoxesAreReadAsWholeNumbers()
    {
        frmGridSize d;
        // Width comes first, then height, so the height box shows 125 and the width box 20.
        d.setSize(20, 125);
        d.show();
        QAccessibleInterface* box = QAccessible::queryAccessibleInterface(d.txtHeight);
        QVERIFY(box && box->textInterface() && box->editableTextInterface());
        // Named by its label, its number the text and the value, one run over all of it.
        QCOMPARE(box->text(QAccessible::Name), QStringLiteral("Height:"));
        QCOMPARE(box->role(), QAccessible::EditableText);
        QVERIFY(box->state().editable);
        QAccessibleTextInterface* text = box->textInterface();
        QCOMPARE(text->text(0, -1), QStringLiteral("125"));
        QCOMPARE(box->text(QAccessible::Value), QStringLiteral("125"));
        // Offset 3 lies behind the last digit and must still answer with the whole run from 0 to
        // 3.
        for (int offset : {0, 2, 3}) {
            int start = -1, end = -1;
            text->attributes(offset, &start, &end);
            QCOMPARE(start, 0);
            QCOMPARE(end, 3);
        }
        int start = -1, end = -1;
        QCOMPARE(text->textAtOffset(0, QAccessible::LineBoundary, &start, &end), QStringLiteral("125"));
        // Edits through the reader are the box's own: the bar follows the typed number.
        box->editableTextInterface()->replaceText(0, 3, QStringLiteral("12"));
        // Replacing the characters from 0 to 3, which is all of "125", leaves just the new text.
        QCOMPARE(d.txtHeight->text(), QStringLiteral("12"));
        // Selects from offset 0 to 1 in the first selection, that is the digit 1 of "12".
        text->setSelection(0, 0, 1);
        QCOMPARE(text->selectionCount(), 1);
        text->selection(0, &start, &end);
        QCOMPARE(QPair(start, end), QPair(0, 1));
        text->setCursorPosition(2);
        QCOMPARE(d.txtHeight->cursorPosition(), 2);
        QCOMPARE(QAccessible::queryAccessibleInterface(d.txtWidth)->textInterface()->text(0, -1),
                 QStringLiteral("20"));
    }

    void enteringAListReadsItsCurrentEntry()
    {
        QWidget window;
        // Another control takes the focus first, so that entering the list is a real change of
        // focus.
        auto* before = new QPushButton(QStringLiteral("Before"), &window);
        auto* list = new QListWidget(&window);
        list->addItems({QStringLiteral("BADGER"), QStringLiteral("BEAVER"), QStringLiteral("BISON")});
        list->move(0, 40);
        readCurrentEntryOnFocus(list);
        // Were the second call to install a second reader, the entry would be told twice and the
        // size check below would fail.
        readCurrentEntryOnFocus(list); // once is enough
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        before->setFocus();
        list->setCurrentRow(1);
        // Lets everything still pending from the setup arrive before the record is cleared.
        QCoreApplication::processEvents();
        heard().clear();
        list->setFocus(Qt::TabFocusReason);
        // Gives a reading that is put off to the next turn the time to arrive.
        QCoreApplication::processEvents();
        QList<Heard> entries;
        // The list also reports its own focus, with no child. Only the event that names an entry
        // counts here.
        for (const Heard& h : heard())
            if (h.type == QAccessible::Focus && h.object == list && h.child >= 0)
                entries << h;
        QCOMPARE(entries.size(), 1);
        QCOMPARE(entries.first().child, 1);
        QCOMPARE(entries.first().value, QStringLiteral("BEAVER"));
        // Leaving and coming back reads the entry current then.
        before->setFocus();
        QCoreApplication::processEvents();
        // The current row changes while the list has no focus, so a remembered entry would be
        // wrong; BISON proves that it is looked up on entering.
        list->setCurrentRow(2);
        heard().clear();
        // Enters backward this time, so both directions of Tab are covered.
        list->setFocus(Qt::BacktabFocusReason);
        QCoreApplication::processEvents();
        entries.clear();
        for (const Heard& h : heard())
            if (h.type == QAccessible::Focus && h.object == list && h.child >= 0)
                entries << h;
        QCOMPARE(entries.size(), 1);
        QCOMPARE(entries.first().value, QStringLiteral("BISON"));
    }

    void everyControlHasItsOwnName()
    {
        TestEnv env;
        QVERIFY(env.useShippedLibrary());
        const auto shutDown = qScopeGuard(closeGameWindows);
        Main({false, false, true});
        frmMain& w = MainForm();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Hidden or not reached by Tab, each still has a name.
        QCOMPARE(text(control<QListWidget>(w, "lstDefinitions"), QAccessible::Name),
                 QStringLiteral("Definitions"));
        QCOMPARE(text(control<QScrollBar>(w, "VScroll1"), QAccessible::Name),
                 QStringLiteral("Grid vertical scroll bar"));
        QCOMPARE(text(control<QScrollBar>(w, "HScroll1"), QAccessible::Name),
                 QStringLiteral("Grid horizontal scroll bar"));
        QCOMPARE(text(control<QPushButton>(w, "cmdCorner"), QAccessible::Name),
                 QStringLiteral("Grid corner"));
        QCOMPARE(text(control<QFrame>(w, "fraPaused"), QAccessible::Name), QStringLiteral("Game message"));
        // The list's own scroll bars are named as they are first shown.
        for (QScrollBar* bar : control<QListWidget>(w, "lstWords")->findChildren<QScrollBar*>()) {
            // A bar that was never shown has not been polished yet. Polishing is forced here,
            // since that is when it gets its name.
            bar->ensurePolished();
            QVERIFY(!text(bar, QAccessible::Name).isEmpty());
        }

        frmProperties properties([] {});
        QStringList groups;
        for (QGroupBox* box : properties.findChildren<QGroupBox*>())
            groups << text(box, QAccessible::Name);
        // findChildren() follows the object tree and not the alphabet, so the names are sorted
        // before the comparison.
        groups.sort();
        // The whole list is compared: a group box that is added or renamed in the dialog must be
        // entered here too.
        QCOMPARE(groups,
                 (QStringList{QStringLiteral("Circle Mode"), QStringLiteral("Grid Properties"),
                              QStringLiteral("Play"), QStringLiteral("Word Directions"),
                              QStringLiteral("Word Mode")}));

        frmScores scores;
        QStringList lists;
        for (QListWidget* l : scores.findChildren<QListWidget*>())
            lists << text(l, QAccessible::Name);
        QVERIFY2(!lists.contains(QString()), qPrintable(lists.join(u',')));
        // Labels and lists are QFrames as well, so the shape picks out the drawn lines. They
        // should be read as separators and not as unnamed controls.
        for (QFrame* line : scores.findChildren<QFrame*>())
            if (line->frameShape() == QFrame::HLine)
                QCOMPARE(QAccessible::queryAccessibleInterface(line)->role(), QAccessible::Separator);

        frmSplash splash;
        QCOMPARE(text(&splash, QAccessible::Name), QStringLiteral("Introduction"));
    }

    // Checks texts that a sighted user gets from the layout or from drawing, and that a reader
    // would miss unless the dialog also put them into a name or description.
    void dialogsTellWhatTheyShow()
    {
        TestEnv env;
        QVERIFY(env.useShippedLibrary());
        const auto release = qScopeGuard([] { Connection::releaseIdleHandles(); });
        // The place drawn over the sentence's gap is in the sentence a reader reads.
        frmNewHigh high;
        high.setPlace(3);
        QCOMPARE(
            text(high.lblSentence, QAccessible::Name),
            QStringLiteral("Congrats! You came in place 3! Please Enter a name, and a victory message in "
                           "the boxes below:"));
        // The fastest times' choice is read with the combination it shows.
        frmScores scores;
        // The choices are put in by the test, so it needs no stored times.
        scores.cboCategories->addItem(QStringLiteral("Animals 10 x 10"));
        scores.cboCategories->addItem(QStringLiteral("Birds 12 x 12"));
        scores.cboCategories->setCurrentIndex(1);
        QCOMPARE(text(scores.cboCategories, QAccessible::Description), QStringLiteral("Birds 12 x 12"));
        // The field that takes the separator box's typing carries its label.
        frmWords editor([] {});
        frmImport import(editor);
        // (On Linux Qt names a combo box by its value; its typing field has the focus.)
        QCOMPARE(text(import.cboSeperator->lineEdit(), QAccessible::Name),
                 QStringLiteral("Definition Seperator"));
        frmPrintOptions print;
        QCOMPARE(text(print.Frame1, QAccessible::Name), QStringLiteral("Words or definitions"));
        // The preview prints on Ctrl+P.
        QPrintPreviewDialog preview;
        rptSearch::PrintOnKey(&preview);
        QList<QAction*> onKey;
        for (QAction* a : preview.findChildren<QAction*>())
            if (a->shortcut() == QKeySequence(QKeySequence::Print))
                onKey << a;
        // Exactly one: two actions on the same key would make the shortcut ambiguous, and Qt would
        // then trigger neither.
        QCOMPARE(onKey.size(), 1);
        QCOMPARE(onKey.first()->text(), QStringLiteral("Print"));
        // Being a child object is not enough. A shortcut works only when its action has been added
        // to a widget.
        QVERIFY(preview.actions().contains(onKey.first()));
    }

    // The known warnings must be swallowed by the message filter, while any other still gets
    // through.
    void lateKeysOfAReaderAreNoWarning()
    {
        QCoreApplication::processEvents(); // the filter comes after the start
        // From here a warning with this pattern that reaches the test log fails the test.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("QSpiApplication")));
        qWarning() << "QSpiApplication::keyEventError "
                   << "org.freedesktop.DBus.Error.NoReply";
        qWarning() << "QSpiApplication::notifyKeyboardListenerCallback with no queued key called";
        // This works as a check too: an expected message that never comes fails the test, so a
        // filter that drops everything is noticed.
        QTest::ignoreMessage(QtWarningMsg, "any other warning");
        qWarning("any other warning");
    }

    void everyDialogIsNamedAndReachable_data()
    {
        QTest::addColumn<QString>("dialog");
        // The rows hold only names; the test builds the matching dialog itself, once its
        // environment stands.
        for (const char* name : {"frmProperties", "frmGridSize", "frmSave", "frmPrintOptions", "frmWords",
                                 "frmImport", "frmNewHigh", "frmScores", "frmTip", "frmAbout"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    // Opens one dialog per data row and uses it by keyboard alone: every control has a distinct
    // name, Tab and Shift+Tab go round, a default button exists, label letters lead to their
    // fields, and Escape closes it.
    void everyDialogIsNamedAndReachable()
    {
        QFETCH(QString, dialog);
        TestEnv env;
        QVERIFY(env.useShippedLibrary());
        const auto release = qScopeGuard([] { Connection::releaseIdleHandles(); });

        // Declared before d and therefore destroyed after it, because frmImport keeps working on
        // this editor.
        std::unique_ptr<frmWords> editor;
        std::unique_ptr<QDialog> d;
        if (dialog == QStringLiteral("frmProperties"))
            d = std::make_unique<frmProperties>([] {});
        else if (dialog == QStringLiteral("frmGridSize"))
            d = std::make_unique<frmGridSize>();
        else if (dialog == QStringLiteral("frmSave"))
            d = std::make_unique<frmSave>();
        else if (dialog == QStringLiteral("frmPrintOptions"))
            d = std::make_unique<frmPrintOptions>();
        else if (dialog == QStringLiteral("frmWords"))
            d = std::make_unique<frmWords>([] {});
        else if (dialog == QStringLiteral("frmImport")) {
            editor = std::make_unique<frmWords>([] {});
            d = std::make_unique<frmImport>(*editor);
        } else if (dialog == QStringLiteral("frmNewHigh"))
            d = std::make_unique<frmNewHigh>();
        else if (dialog == QStringLiteral("frmScores"))
            d = std::make_unique<frmScores>();
        else if (dialog == QStringLiteral("frmTip"))
            d = std::make_unique<frmTip>(nullptr, true);
        else if (dialog == QStringLiteral("frmAbout"))
            d = std::make_unique<frmAbout>();
        // A name in the data that no branch above knows leaves d empty and fails here.
        QVERIFY(d);
        d->show();
        QVERIFY(QTest::qWaitForWindowActive(d.get()));
        // A dialog that sets no first focus gets it with one Tab, as the round below must start on
        // a control.
        if (!d->focusWidget())
            key(Qt::Key_Tab);

        // Every control that takes the keyboard has a name of its own.
        const QList<QWidget*> stops = tabStops(d.get());
        QVERIFY(!stops.isEmpty());
        // Maps each name to its control, so a duplicate can be reported with both controls.
        // Unchosen option buttons are included, although Tab passes them by.
        QHash<QString, QWidget*> names;
        for (QWidget* c : controls(d.get())) {
            const QString name = text(c, QAccessible::Name).trimmed();
            QVERIFY2(!name.isEmpty(), qPrintable(describe(c)));
            if (names.contains(name))
                QFAIL(qPrintable(describe(c) + QStringLiteral(" and ") + describe(names.value(name))));
            names.insert(name, c);
        }

        // Tab goes round them all and comes back; no box keeps the Tab key.
        QSet<QWidget*> visited;
        QWidget* first = QApplication::focusWidget();
        // The second check is skipped when nothing has the focus, and so is describe(), which
        // needs a widget.
        QVERIFY2(first && stops.contains(first), first ? qPrintable(describe(first)) : "no focus");
        // Each control is noted before the key is pressed. With stops A, B, C and a start on B,
        // the loop notes B, C, A and ends on B again, so as many presses as stops make one full
        // round.
        for (int i = 0; i < stops.size(); ++i) {
            visited << QApplication::focusWidget();
            key(Qt::Key_Tab);
        }
        QCOMPARE(QApplication::focusWidget(), first);
        for (QWidget* c : stops)
            QVERIFY2(visited.contains(c), qPrintable(QStringLiteral("Tab never reaches ") + describe(c)));
        // The same number of steps backward must also end at the start.
        for (int i = 0; i < stops.size(); ++i)
            key(Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), first);

        // Enter has a button to press in every dialog.
        bool hasDefault = false;
        // A hidden default button does not count, since Enter would then have nothing that the
        // user can see.
        for (QPushButton* b : d->findChildren<QPushButton*>())
            hasDefault = hasDefault || (b->isDefault() && b->isVisibleTo(d.get()));
        QVERIFY(hasDefault);

        // A label's letter takes the keyboard to the control it names.
        int lettersTried = 0;
        for (QLabel* l : d->findChildren<QLabel*>()) {
            // The letter after the ampersand becomes the key: "&Name" gives Alt+N. A label without
            // one gives an empty sequence and is skipped.
            const QKeySequence mnemonic = QKeySequence::mnemonic(l->text());
            if (!l->buddy() || mnemonic.isEmpty() || !l->isVisibleTo(d.get()) || !l->buddy()->isEnabled())
                continue;
            // Sent to the window, since shortcuts are resolved there and not in one control. The
            // handle exists because the dialog has been shown.
            QTest::keySequence(d->windowHandle(), mnemonic);
            // An editable combo box passes the focus to the field inside it, so a focus within the
            // buddy counts as well.
            QVERIFY2(QApplication::focusWidget() == l->buddy()
                         || l->buddy()->isAncestorOf(QApplication::focusWidget()),
                     qPrintable(l->text()));
            ++lettersTried;
        }
        // These dialogs must have at least two such labels; otherwise the loop could pass without
        // having tried a letter.
        if (dialog == QStringLiteral("frmSave") || dialog == QStringLiteral("frmWords")
            || dialog == QStringLiteral("frmImport"))
            QVERIFY(lettersTried >= 2);

        // Escape leaves as Cancel does; only the new-time dialog must be left by OK.
        d->activateWindow();
        // A label letter may have changed the active window, and Escape has to reach the dialog
        // itself.
        QVERIFY(QTest::qWaitForWindowActive(d.get()));
        key(Qt::Key_Escape);
        // Both sides are false for an ordinary dialog, which has closed, and both true for
        // frmNewHigh, which ignores Escape.
        QCOMPARE(d->isVisible(), dialog == QStringLiteral("frmNewHigh"));
    }
};

// The class is declared in a .cpp file, so the moc output has to be included below for its slots
// to be found.
QTEST_MAIN(tst_Accessibility)
#include "tst_Accessibility.moc"
