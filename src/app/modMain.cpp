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
#include "settings/SettingsStore.h"

#include <QScreen>

#include <algorithm>
#include <limits>

WordGrid* gGrid = nullptr;

namespace {
std::unique_ptr<frmMain>& mainSlot()
{
    static std::unique_ptr<frmMain> w;
    return w;
}

constexpr qint32 kInt32Min = std::numeric_limits<qint32>::min();
constexpr qint32 kInt32Max = std::numeric_limits<qint32>::max();
constexpr qint32 kLastColour = 0xFFFFFF;

// A hand-edited or damaged file must not give a black, unplayable grid: a value
// that is not a whole number in its range counts as its default.
qint32 readSize(const QString& key)
{
    const qint32 v =
        SettingsStore::getWholeNumberIn(QStringLiteral("Properties"), key, 20, kInt32Min, kInt32Max);
    return std::clamp(v, kMinGridSize, kMaxGridSize);
}

qint32 readColour(const QString& key, qint32 defaultColour)
{
    return SettingsStore::getWholeNumberIn(QStringLiteral("Properties"), key, defaultColour, 0, kLastColour);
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

void LoadGridSettings()
{
    const QString p = QStringLiteral("Properties");
    gDefaultX = readSize(QStringLiteral("XValue"));
    gDefaultY = readSize(QStringLiteral("YValue"));
    if (gGrid) {
        gGrid->setCellBackColor(readColour(QStringLiteral("CellBackColor"), 16777215));
        gGrid->setBackColor(readColour(QStringLiteral("GridBackColor"), 16777215));
        gGrid->setCellSelColorNew(readColour(QStringLiteral("SelCellColor"), 16711935));
        gGrid->setCellSelColorOld(readColour(QStringLiteral("LockCellColor"), 65280));
        gGrid->setForeColor(readColour(QStringLiteral("CellFontColor"), 0));
        gGrid->setCircleMode(SettingsStore::getWholeNumberIn(p, QStringLiteral("CircleMode"), 0, 0, 1));
        gGrid->Refresh();
    }
    gWordMode = SettingsStore::getWholeNumberIn(p, QStringLiteral("Mode"), 0, kInt32Min, kInt32Max);
    if (MainFormExists())
        MainForm().setWordModeTicks(gWordMode);
}

void Main(const StartOptions& options)
{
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

    form.SetFrameMode(2);
    form.setShowTipOnActivation(options.showTip);
    if (options.showWindow) {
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
