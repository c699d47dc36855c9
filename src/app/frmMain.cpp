#include "app/frmMain.h"

#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>

frmMain::frmMain(QWidget* parent) : QMainWindow(parent)
{
    setWindowTitle(QStringLiteral("Kelmora"));
    auto* central = new QWidget(this);
    setCentralWidget(central);

    m_grid = new WordGrid(this);
    PicContainer = new QWidget(central);
    Picture1 = new GridSurface(PicContainer);
    VScroll1 = new QScrollBar(Qt::Vertical, PicContainer);
    HScroll1 = new QScrollBar(Qt::Horizontal, PicContainer);
    cmdCorner = new QPushButton(PicContainer);

    fraPaused = new QWidget(central);
    lblOpeningMessage =
        new QLabel(QStringLiteral("Select a Category from the Categories menu to begin!"), fraPaused);
    lblWaitMessage = new QLabel(QStringLiteral("Please Wait while grid loads..."), fraPaused);
    lblPauseMessage = new QLabel(
        QStringLiteral("Game is paused. Press F5 to continue, or select Unpause from the menu."),
        fraPaused);
    fraPaused->hide();

    QMenu* game = menuBar()->addMenu(QStringLiteral("&Game"));
    QMenu* mode = game->addMenu(QStringLiteral("Mode"));
    mnuFileModeWords = mode->addAction(QStringLiteral("Words"));
    mnuFileModeWords->setCheckable(true);
    mnuFileModeDefs = mode->addAction(QStringLiteral("Definitions"));
    mnuFileModeDefs->setCheckable(true);
}

frmMain::~frmMain() = default;

void frmMain::attachGrid()
{
    m_grid->SetControls(PicContainer, Picture1, &Picture2, VScroll1, HScroll1, cmdCorner, &Line1);
}

void frmMain::SetFrameMode(int intFrameMode)
{
    if (intFrameMode == 3) {
        fraPaused->hide();
        return;
    }
    lblPauseMessage->setVisible(intFrameMode == 0);
    lblWaitMessage->setVisible(intFrameMode == 1);
    lblOpeningMessage->setVisible(intFrameMode == 2);
    fraPaused->setGeometry(PicContainer->geometry());
    fraPaused->show();
    fraPaused->raise();
    fraPaused->repaint();
}

void frmMain::setWordModeTicks(int mode)
{
    mnuFileModeWords->setChecked(mode == 0);
    mnuFileModeDefs->setChecked(mode != 0);
}

void frmMain::showSplash() {}
