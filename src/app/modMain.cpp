// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/modMain.h"

#include "app/DatabaseNotices.h"
#include "app/frmMain.h"
#include "app/modGlobals.h"
#include "data/DatabaseFile.h"
#include "gridview/WordGrid.h"
#include "platform/Connection.h"
#include "platform/ErrorHandler.h"
#include "platform/Folders.h"
#include "saved/frmSave.h"
#include "settings/Settings.h"

#include <QCoreApplication>
#include <QScreen>

WordGrid* gGrid = nullptr;

namespace {
std::unique_ptr<frmMain>& mainSlot()
{
    static std::unique_ptr<frmMain> w;
    return w;
}
}

frmMain& MainForm()
{
    auto& w = mainSlot();
    if (!w)
        w = std::make_unique<frmMain>();
    return *w;
}

bool MainFormExists() { return mainSlot() != nullptr; }

void ShutDown()
{
    DestroySaveForm(); // it holds a connection to this folder's database
    mainSlot().reset();
    gGrid = nullptr; // owned by the main window
}

void QuitWithoutQuestions()
{
    if (MainFormExists())
        MainForm().closeWithoutQuestions();
    else
        QCoreApplication::exit(0);
}

void LoadGridSettings()
{
    // A hand-edited or damaged file must not give a black, unplayable grid: a
    // value that is not a whole number in its range counts as its default.
    using Settings::Colour;
    gDefaultX = Settings::gridWidth();
    gDefaultY = Settings::gridHeight();
    if (gGrid) {
        gGrid->setCellBackColor(Settings::colour(Colour::CellBack));
        gGrid->setBackColor(Settings::colour(Colour::GridBack));
        gGrid->setCellSelColorNew(Settings::colour(Colour::SelectedCell));
        gGrid->setCellSelColorOld(Settings::colour(Colour::LockedCell));
        gGrid->setForeColor(Settings::colour(Colour::CellFont));
        gGrid->setCircleMode(Settings::circleMode());
        gGrid->Refresh();
    }
    gWordMode = Settings::wordMode();
    if (MainFormExists())
        MainForm().setWordModeTicks(gWordMode);
}

void Main(const StartOptions& options)
{
    Connection::setKeyCacheFile(DerivedKeyFile());
    gConnectionString = BuildConnectionString(DataFolder::path(), DatabasePassword());
    // A new player starts from the shipped word lists.
    DatabaseNotices::tellSetup(DatabaseFile::EnsureDatabase());
    // Keying the file takes tens of milliseconds: the main window is built meanwhile.
    Connection::keyInBackground(gConnectionString);
    DatabaseNotices::warnIfReadOnly();

    frmMain& form = MainForm();
    gGrid = form.grid();
    form.attachGrid();

    LoadGridSettings();

    if (options.showSplash)
        form.showSplash();

    gGrid->setLeft(3150);
    gGrid->setTop(825);
    gGrid->setHeight(7965);
    gGrid->setWidth(9015);

    form.SetFrameMode(frmMain::FrameMode::NoGame);
    form.setShowTipOnActivation(options.showTip);
    if (options.showWindow) {
        // Where the player left it, on a screen it fits; maximised again if it was.
        if (form.restoreGeometry(Settings::windowGeometry())) {
            form.show();
            return;
        }
        // Without a window manager (or with one that ignores the request) a
        // maximised window would keep its small default size: start it at the
        // screen's working area, which maximising then keeps.
        if (const QScreen* screen = form.screen())
            form.setGeometry(screen->availableGeometry());
        form.showMaximized();
    }
}

bool StartUp(const StartOptions& options)
{
    if (trap(QStringLiteral("modGlobals.Main()"), [&] { Main(options); }))
        return true;
    // Yes: the program goes on only with a main window to go on with; without
    // one it would run on invisibly.
    return MainFormExists() && MainForm().isVisible();
}
