// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's menus: how they are built, the category entries, and the
// commands that open a dialog or hand on to the game.
#include "app/frmMain.h"

#include "app/modGlobals.h"
#include "app/modMain.h"
#include "data/WordLibrary.h"
#include "data/frmWords.h"
#include "extras/frmAbout.h"
#include "extras/frmHelp.h"
#include "extras/frmSplash.h"
#include "extras/frmTip.h"
#include "grid/GridZoom.h"
#include "platform/ErrorHandler.h"
#include "platform/Prompts.h"
#include "print/frmExportPuzzle.h"
#include "print/frmPrintOptions.h"
#include "print/rptSearch.h"
#include "scores/frmScores.h"
#include "settings/Settings.h"
#include "settings/frmProperties.h"

#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScopeGuard>

namespace {

/// Doubles "&" so that a category name shows as typed in a menu.
QString menuText(const QString& caption)
{
    // "Cats & Dogs" becomes "Cats && Dogs". Qt takes a single & in a menu text as the mark of a
    // mnemonic and would not draw it.
    QString t = caption;
    t.replace(u'&', QStringLiteral("&&"));
    return t;
}

} // namespace

// A function and not a stored string, so tr() looks the text up at each call and follows the
// translator installed by then.
QString frmMain::pauseCaption() { return tr("&Pause"); }
QString frmMain::noCategoriesCaption() { return tr("No Categories Available"); }

// Fills the menu bar from left to right and keeps each action in a member, through which other
// methods tick, enable or rename it. The order of the calls is the order on screen.
// buildPlayMenus() has to come last, as it finds its places in mnuGame by looking for the Mode and
// Fastest Times entries made here.
void frmMain::buildMenus()
{
    // Qt drops the checked flag that triggered() carries, because the slots take no argument. A
    // slot that needs the new tick has to read it from its action.
    auto add = [this](QMenu* menu, const QString& caption, void (frmMain::*slot)(),
                      const QKeySequence& key = {}) {
        QAction* a = menu->addAction(caption);
        if (!key.isEmpty())
            a->setShortcut(key);
        connect(a, &QAction::triggered, this, slot);
        return a;
    };

    mnuGame = menuBar()->addMenu(tr("&Game"));
    mnuFileNew = add(mnuGame, tr("&New"), &frmMain::mnuFileNew_Click, Qt::Key_F2);
    // setShortcuts() replaces the list that add() has just set, so F2 has to be named again here
    // or it would stop working.
    mnuFileNew->setShortcuts({QKeySequence(Qt::Key_F2), QKeySequence(Qt::CTRL | Qt::Key_N)});
    mnuFileCustom = add(mnuGame, tr("&Custom..."), &frmMain::mnuFileCustom_Click);
    // Stays off until setGridSizeChooser() hands over a callable, since the command has nothing to
    // ask the size with before that.
    mnuFileCustom->setEnabled(false);
    mnuFileOpen =
        add(mnuGame, tr("&Open..."), &frmMain::mnuFileOpen_Click, QKeySequence(Qt::CTRL | Qt::Key_O));
    mnuFileSave =
        add(mnuGame, tr("&Save..."), &frmMain::mnuFileSave_Click, QKeySequence(Qt::CTRL | Qt::Key_S));
    mnuGame->addSeparator();
    mnuGamePause = add(mnuGame, pauseCaption(), &frmMain::mnuGamePause_Click, Qt::Key_F5);
    mnuGamePause->setShortcuts({QKeySequence(Qt::Key_F5), QKeySequence(Qt::Key_P)});
    mnuGamePause->setEnabled(false);
    mnuGame->addSeparator();
    mnuFileMode = mnuGame->addMenu(tr("&Mode"));
    mnuFileModeWords = add(mnuFileMode, tr("&Words"), &frmMain::mnuFileModeWords_Click);
    mnuFileModeWords->setCheckable(true);
    // Matches word mode 0. Setting a tick from code emits toggled() but not triggered(), so this
    // does not run the mode command.
    mnuFileModeWords->setChecked(true);
    mnuFileModeDefs = add(mnuFileMode, tr("&Definitions"), &frmMain::mnuFileModeDefs_Click);
    mnuFileModeDefs->setCheckable(true);
    mnuGame->addSeparator();
    mnuProperties = add(mnuGame, tr("P&roperties..."), &frmMain::mnuProperties_Click,
                        QKeySequence(Qt::CTRL | Qt::Key_Comma));
    mnuGame->addSeparator();
    mnuFilePrint = add(mnuGame, tr("Pr&int..."), &frmMain::mnuFilePrint_Click);
    mnuGameExport = add(mnuGame, tr("&Export Puzzle..."), &frmMain::mnuGameExport_Click);
    mnuGame->addSeparator();
    mnuFileTimes = add(mnuGame, tr("&Fastest Times..."), &frmMain::mnuFileTimes_Click);
    mnuGame->addSeparator();
    mnuFileExit = add(mnuGame, tr("E&xit"), &frmMain::mnuFileExit_Click, QKeySequence(Qt::CTRL | Qt::Key_Q));

    mnuView = menuBar()->addMenu(tr("&View"));
    // Ctrl+= too: on many keyboards + is a shifted =.
    mnuViewZoomIn = add(mnuView, tr("Zoom &In"), &frmMain::mnuViewZoomIn_Click);
    mnuViewZoomIn->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    mnuViewZoomOut =
        add(mnuView, tr("Zoom &Out"), &frmMain::mnuViewZoomOut_Click, QKeySequence(Qt::CTRL | Qt::Key_Minus));
    mnuViewActualSize = add(mnuView, tr("&Actual Size"), &frmMain::mnuViewActualSize_Click,
                            QKeySequence(Qt::CTRL | Qt::Key_0));
    mnuView->addSeparator();
    mnuViewFit = add(mnuView, tr("&Fit to Window"), &frmMain::mnuViewFit_Click);
    // Checkable, so Qt flips the tick before it emits triggered(). mnuViewFit_Click() therefore
    // reads the state the player has just asked for.
    mnuViewFit->setCheckable(true);
    mnuView->addSeparator();
    mnuViewFullScreen = add(mnuView, tr("F&ull Screen"), &frmMain::mnuViewFullScreen_Click, Qt::Key_F11);
    mnuViewFullScreen->setCheckable(true);

    mnuCategories = menuBar()->addMenu(tr("&Categories"));
    mnuCategoriesUpdate =
        add(mnuCategories, tr("&Add/Edit Categories..."), &frmMain::mnuCategoriesUpdate_Click);
    mnuCategories->addSeparator();
    // Entry 0 is made here and shows the "no categories" text for now. Its tag is empty, and by
    // that mnuCategory_Click() knows that there is no category behind it.
    addCategoryEntry();
    setCategoryEntry(0, noCategoriesCaption(), QString(), QStringLiteral("False"), false);

    mnuHelp = menuBar()->addMenu(tr("&Help"));
    mnuHelpFindWord = add(mnuHelp, tr("Find &Word..."), &frmMain::mnuHelpFindWord_Click);
    mnuHelpFindAll = add(mnuHelp, tr("I &Give up! Find all."), &frmMain::mnuHelpFindAll_Click);
    mnuHelp->addSeparator();
    mnuHelpContents = add(mnuHelp, tr("&Contents..."), &frmMain::mnuHelpContents_Click, Qt::Key_F1);
    mnuHelp->addSeparator();
    // Whatever "Show Tips at Startup" says: the only way back once it is unticked.
    mnuHelpTip = add(mnuHelp, tr("&Tip of the Day..."), &frmMain::mnuHelpTip_Click);
    mnuAbout = add(mnuHelp, tr("&About"), &frmMain::mnuAbout_Click);

    // Named as in the code, so tests and tools find them.
    Q_SET_OBJECT_NAME(mnuGame);
    Q_SET_OBJECT_NAME(mnuFileNew);
    Q_SET_OBJECT_NAME(mnuFileCustom);
    Q_SET_OBJECT_NAME(mnuFileOpen);
    Q_SET_OBJECT_NAME(mnuFileSave);
    Q_SET_OBJECT_NAME(mnuGamePause);
    Q_SET_OBJECT_NAME(mnuFileMode);
    Q_SET_OBJECT_NAME(mnuFileModeWords);
    Q_SET_OBJECT_NAME(mnuFileModeDefs);
    Q_SET_OBJECT_NAME(mnuProperties);
    Q_SET_OBJECT_NAME(mnuFilePrint);
    Q_SET_OBJECT_NAME(mnuGameExport);
    Q_SET_OBJECT_NAME(mnuFileTimes);
    Q_SET_OBJECT_NAME(mnuFileExit);
    Q_SET_OBJECT_NAME(mnuView);
    Q_SET_OBJECT_NAME(mnuViewZoomIn);
    Q_SET_OBJECT_NAME(mnuViewZoomOut);
    Q_SET_OBJECT_NAME(mnuViewActualSize);
    Q_SET_OBJECT_NAME(mnuViewFit);
    Q_SET_OBJECT_NAME(mnuViewFullScreen);
    Q_SET_OBJECT_NAME(mnuCategories);
    Q_SET_OBJECT_NAME(mnuCategoriesUpdate);
    Q_SET_OBJECT_NAME(mnuHelp);
    Q_SET_OBJECT_NAME(mnuHelpFindWord);
    Q_SET_OBJECT_NAME(mnuHelpFindAll);
    Q_SET_OBJECT_NAME(mnuHelpContents);
    Q_SET_OBJECT_NAME(mnuHelpTip);
    Q_SET_OBJECT_NAME(mnuAbout);
    // Needs mnuGame, mnuFileMode and mnuFileTimes to exist, so it stays below the code that makes
    // them.
    buildPlayMenus();
}

// Appends a blank entry. mnuCategory and mnuCategoryNumbers are parallel lists, where index i
// means the same category in both, so they must grow together. The caller fills the entry through
// setCategoryEntry().
QAction* frmMain::addCategoryEntry()
{
    QAction* a = mnuCategories->addAction(QString());
    a->setCheckable(true);
    connect(a, &QAction::triggered, this, [this, a] {
        // The position is looked up at the click and not captured when the entry is made, so it
        // stays right if the list changes in between. An action that has left the list gives -1
        // and does nothing.
        const int i = int(mnuCategory.indexOf(a));
        if (i >= 0)
            mnuCategory_Click(i);
    });
    mnuCategory.append(a);
    mnuCategoryNumbers.append(QStringLiteral("False"));
    return a;
}

// Rewrites an existing entry in place; i must be a valid index, as at() does not grow the list.
// The tag is the category number as text, or empty for an entry that cannot be played. The entry
// is made visible again in case it was hidden before.
void frmMain::setCategoryEntry(int i, const QString& caption, const QString& tag, const QString& numbers,
                               bool ticked)
{
    QAction* a = mnuCategory.at(i);
    a->setText(menuText(WordLibrary::shownCategoryName(caption)));
    // The menu text has passed through shownCategoryName() and has its & doubled, so the caption
    // as given is kept beside it. categoryCaption() reads this property and never the menu text.
    a->setProperty("caption", caption);
    a->setData(tag);
    a->setChecked(ticked);
    a->setVisible(true);
    mnuCategoryNumbers[i] = numbers;
}

QString frmMain::categoryCaption(int i) const { return mnuCategory.at(i)->property("caption").toString(); }

QString frmMain::categoryTag(int i) const { return mnuCategory.at(i)->data().toString(); }

// Makes a category the current one without starting a game: ticks, label and session are set
// together. Returns false when no entry carries the number, and then nothing has been changed. If
// two entries had the same number, the later one would supply the name and the numbers flag.
bool frmMain::selectCategoryEntry(qint32 lngCategoryID)
{
    int match = -1;
    // Entries without a tag are passed over first, because toInt() turns an empty text into 0 and
    // would make them match the number 0.
    for (int i = 0; i < mnuCategory.size(); ++i)
        if (!categoryTag(i).isEmpty() && categoryTag(i).toInt() == lngCategoryID)
            match = i;
    if (match < 0)
        return false;
    showCategoryTicks(lngCategoryID);
    lblCategory->setText(WordLibrary::shownCategoryName(categoryCaption(match)));
    m_session.setCategory(lngCategoryID, Settings::truthFromText(mnuCategoryNumbers.at(match)));
    return true;
}

// Ticks the entry with this number and clears the others. 0 stands for no category and clears them
// all, which is what a player sees who has not chosen one yet.
void frmMain::showCategoryTicks(qint32 lngCategoryID)
{
    for (int i = 0; i < mnuCategory.size(); ++i)
        mnuCategory.at(i)->setChecked(lngCategoryID != 0 && categoryTag(i) == QString::number(lngCategoryID));
}

// Starts a game in the clicked category. Ticks and label change before NewGame() runs and are put
// back if it returns false, so menu and label do not name a category that is not being played.
void frmMain::mnuCategory_Click(int index)
{
    trap(QStringLiteral("frmMain.mnuCategory_Click(%1)").arg(index), [&] {
        if (index < 0 || index >= mnuCategory.size())
            return;
        if (categoryTag(index).isEmpty()) {
            mnuCategory.at(index)->setChecked(false); // the trigger's own toggle
            return;
        }
        // Taken before the label is overwritten. The old text is restored as it stood, since it
        // may be one that startPuzzle() wrote, such as "Today: ...", which cannot be rebuilt from
        // the category number.
        const QString previousCaption = lblCategory->text();
        // Clears the former tick and also sets the clicked one again: Qt has toggled it, so a
        // click on the category in play would otherwise leave it unticked.
        for (int i = 0; i < mnuCategory.size(); ++i)
            mnuCategory.at(i)->setChecked(i == index);
        lblCategory->setText(WordLibrary::shownCategoryName(categoryCaption(index)));
        if (!NewGame(categoryTag(index).toInt(), Settings::truthFromText(mnuCategoryNumbers.at(index)))) {
            // No new game: the game in progress keeps its own category.
            showCategoryTicks(m_session.categoryID());
            lblCategory->setText(previousCaption);
        }
    });
}

// Brings back the category stored in the settings, but only while none is chosen, so a choice
// already made wins. A stored number that is no longer in the menu changes nothing.
void frmMain::selectLastCategory()
{
    trap(QStringLiteral("frmMain.selectLastCategory()"), [this] {
        if (m_session.categoryID() == 0 && Settings::lastCategory() > 0)
            selectCategoryEntry(Settings::lastCategory());
    });
}

void frmMain::mnuCategoriesUpdate_Click()
{
    trap(QStringLiteral("frmMain.mnuCategoriesUpdate_Click()"), [this] {
        // The pause lasts as long as this object. It needs a name, because an unnamed result would
        // be destroyed at the end of the statement, before the dialog opens.
        const auto paused = pauseWhileOpen();
        // The editor receives LoadCategories() as a callback, so it can have the menu reloaded
        // while it is still open.
        frmWords editor([this] { LoadCategories(); }, this);
        editor.exec();
    });
}

// ---- Game menu --------------------------------------------------------------

void frmMain::mnuFileNew_Click()
{
    trap(QStringLiteral("frmMain.mnuFileNew_Click()"), [this] { NewGame(); });
}

// Takes over the function that asks for a grid size and enables Custom to match. An empty function
// turns the command off again.
void frmMain::setGridSizeChooser(std::function<bool(qint32, qint32)> chooser)
{
    m_gridSizeChooser = std::move(chooser);
    mnuFileCustom->setEnabled(bool(m_gridSizeChooser));
}

void frmMain::mnuFileCustom_Click()
{
    trap(QStringLiteral("frmMain.mnuFileCustom_Click()"), [this] {
        if (!m_gridSizeChooser)
            return;
        // Set up before the chooser opens, so the grid gets the focus back on every way out below,
        // cancelling included.
        const auto refocus = qScopeGuard([this] { focusGrid(); });
        // The sizes as they were before the chooser ran. With defaults of 15 by 15 and a choice of
        // 20 by 20, a refusal in mayLoseGame() puts 15 by 15 back, so the defaults do not drift
        // away from the game on screen.
        const qint32 x = gDefaultX, y = gDefaultY;
        // With no category chosen the new size only waits in gDefaultX/gDefaultY.
        if (!m_gridSizeChooser(gDefaultX, gDefaultY) || m_session.categoryID() == 0)
            return;
        // Cancel keeps the game and the size it was made at.
        if (!mayLoseGame()) {
            gDefaultX = x;
            gDefaultY = y;
            return;
        }
        NewGame(m_session.categoryID(), m_session.categoryNumbers(), false);
    });
}

void frmMain::mnuFileSave_Click() { saveCommand(); }

void frmMain::mnuGamePause_Click()
{
    trap(QStringLiteral("frmMain.mnuGamePause_Click()"), [this] { pauseCommand(); });
}

// Mode 0 is words, and any other value shows as definitions, so exactly one of the two is ticked.
// The actions share no exclusive group: a click on the ticked one unticks it until this method
// sets both again.
void frmMain::setWordModeTicks(int mode)
{
    mnuFileModeWords->setChecked(mode == 0);
    mnuFileModeDefs->setChecked(mode != 0);
}

void frmMain::mnuFileModeWords_Click()
{
    trap(QStringLiteral("frmMain.mnuFileModeWords_Click()"), [this] { chooseWordMode(0); });
}

void frmMain::mnuFileModeDefs_Click()
{
    trap(QStringLiteral("frmMain.mnuFileModeDefs_Click()"), [this] { chooseWordMode(1); });
}

void frmMain::mnuProperties_Click()
{
    trap(QStringLiteral("frmMain.mnuProperties_Click()"), [this] {
        const auto paused = pauseWhileOpen();
        // LoadGridSettings is passed as a function for the dialog to call, and is not run here.
        frmProperties dialog(LoadGridSettings, this);
        dialog.exec();
    });
}

void frmMain::mnuFilePrint_Click()
{
    // A failed print is only logged: the print simply does not happen.
    trapLogOnly(QStringLiteral("frmMain.mnuFilePrint()"), [this] {
        // The game's own width, not a default changed since it began; no
        // grid at all counts as no category chosen.
        const qint32 width = m_session.width();
        if (m_session.categoryID() == 0 || width < 1) {
            MsgBox(tr("Please select a category first!"), Prompts::Buttons::Ok, Prompts::Icon::Warning,
                   tr("Print Grid"));
            return;
        }
        // The report's width rule, asked once the report is chosen: the worksheet prints any grid.
        const auto reportAllowed = [this, width] {
            // Runs later than the checks above, when the player has picked the report. The message
            // spells out the limit as a number, so it has to be changed together with LetterBoxes.
            if (width <= rptSearch::LetterBoxes)
                return true;
            MsgBox(tr("The maximum is 21 columns wide. Please change the grid size."), Prompts::Buttons::Ok,
                   Prompts::Icon::Warning, tr("Print Grid"));
            return false;
        };
        const auto paused = pauseWhileOpen();
        // The named pointer keeps the snapshot alive while the dialog works on a reference to it.
        // The row width is set before the hand-over, because the dialog receives the finished
        // grid.
        const GridDataPtr snapshot = m_grid->GetGridValues();
        snapshot->setCellsPerRow(width);
        // Only what the grid holds is printed, numbered without gaps, and the key uses the same list.
        PrintOptionsForm().ShowOptions(lblCategory->text(), m_session.printTable(), *snapshot, reportAllowed);
    });
}

void frmMain::mnuGameExport_Click()
{
    trap(QStringLiteral("frmMain.mnuGameExport_Click()"), [this] {
        const qint32 width = m_session.width();
        // Asks for a game and not for a category number, so having a category ticked is not enough
        // to export.
        if (!m_session.hasGame() || width < 1) {
            MsgBox(tr("Please select a category first!"), Prompts::Buttons::Ok, Prompts::Icon::Warning,
                   tr("Export Puzzle"));
            return;
        }
        const auto paused = pauseWhileOpen();
        const GridDataPtr snapshot = m_grid->GetGridValues();
        snapshot->setCellsPerRow(width);
        frmExportPuzzle dialog(this);
        dialog.setObjectName(QStringLiteral("frmExportPuzzle"));
        // The last argument tells whether the game is in definitions mode, which is mode 1 as set
        // by mnuFileModeDefs_Click().
        dialog.ShowExport(lblCategory->text(), m_session.printTable(), *snapshot, m_session.mode() == 1);
    });
}

void frmMain::mnuFileTimes_Click()
{
    trap(QStringLiteral("frmMain.mnuFileTimes_Click()"), [this] {
        // A reference to a shared window, not a local dialog. show() returns at once, so the pause
        // has to live in a member and not in a local variable.
        frmScores& scores = ScoresForm();
        // Open beside the game, so the game waits until the window closes.
        if (!m_timesPause)
            m_timesPause = pauseWhileOpen();
        // Single shot, because the window outlives this call and each opening connects anew.
        // Choosing the command twice while it is open leaves two connections, which is harmless:
        // the second reset() finds the pause already released.
        connect(
            &scores, &QDialog::finished, this, [this] { m_timesPause.reset(); }, Qt::SingleShotConnection);
        scores.show();
    });
}

// Goes through close() and not a direct quit, so it takes the same way as the window's own close
// button, closeEvent() included.
void frmMain::mnuFileExit_Click() { close(); }

// ---- View menu --------------------------------------------------------------

void frmMain::mnuViewZoomIn_Click()
{
    trap(QStringLiteral("frmMain.mnuViewZoomIn_Click()"), [this] { m_grid->zoomIn(); });
}

void frmMain::mnuViewZoomOut_Click()
{
    trap(QStringLiteral("frmMain.mnuViewZoomOut_Click()"), [this] { m_grid->zoomOut(); });
}

void frmMain::mnuViewActualSize_Click()
{
    trap(QStringLiteral("frmMain.mnuViewActualSize_Click()"), [this] { m_grid->setZoom(GridZoom::Actual); });
}

void frmMain::mnuViewFit_Click()
{
    trap(QStringLiteral("frmMain.mnuViewFit_Click()"),
         [this] { m_grid->setFitToWindow(mnuViewFit->isChecked()); });
}

void frmMain::mnuViewFullScreen_Click()
{
    trap(QStringLiteral("frmMain.mnuViewFullScreen_Click()"), [this] {
        // The tick has already changed when this runs: ticked means enter full screen, unticked
        // means leave it.
        if (mnuViewFullScreen->isChecked()) {
            // Has to be read before showFullScreen() changes the window state. It decides whether
            // leaving returns to a maximized or a normal window.
            m_wasMaximized = isMaximized();
            showFullScreen();
        } else if (m_wasMaximized)
            showMaximized();
        else
            showNormal();
    });
}

// Greys out the zoom command that has no step left in its direction. This relies on steps() being
// in rising order, with the smallest zoom in front and the largest at the back.
void frmMain::showZoomLimits()
{
    const auto steps = GridZoom::steps();
    mnuViewZoomIn->setEnabled(m_grid->zoom() < steps.back());
    mnuViewZoomOut->setEnabled(m_grid->zoom() > steps.front());
}

// ---- Help menu --------------------------------------------------------------

void frmMain::mnuHelpContents_Click()
{
    trap(QStringLiteral("frmMain.mnuHelpContents_Click()"), [this] {
        const auto paused = pauseWhileOpen();
        frmHelp help(this);
        help.exec();
    });
}

void frmMain::showSplash() { ShowSplash(); }

void frmMain::showTipOfTheDay() { ShowTipOfTheDay(this, false); }

void frmMain::mnuHelpTip_Click()
{
    // Passes true where showTipOfTheDay() passes false: a tip asked for from the menu does not
    // depend on the startup setting.
    ShowTipOfTheDay(this, true);
    focusGrid();
}

void frmMain::mnuAbout_Click()
{
    trap(QStringLiteral("frmMain.mnuAbout_Click()"), [this] {
        frmAbout about(this);
        about.exec();
        focusGrid();
    });
}
