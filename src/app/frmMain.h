#pragma once

#include "gridview/WordGrid.h"

#include <QMainWindow>

class QAction;
class QLabel;
class QPushButton;
class QScrollBar;
class QWidget;

/// The main window: where the game is played.
class frmMain : public QMainWindow {
    Q_OBJECT
public:
    explicit frmMain(QWidget* parent = nullptr);
    ~frmMain() override;

    /// The grid view, owned by this window.
    WordGrid* grid() const { return m_grid; }
    /// Hands the seven controls to the grid view.
    void attachGrid();

    /// 0 paused, 1 loading a saved game, 2 no game yet, 3 playing.
    void SetFrameMode(int intFrameMode);
    /// Ticks "Words" for mode 0 and "Definitions" otherwise.
    void setWordModeTicks(int mode);
    void showSplash();
    void setShowTipOnActivation(bool show) { m_showTip = show; }

    // The controls handed to the grid view.
    QWidget* PicContainer = nullptr;
    GridSurface* Picture1 = nullptr;
    QImage Picture2;
    QScrollBar* VScroll1 = nullptr;
    QScrollBar* HScroll1 = nullptr;
    QPushButton* cmdCorner = nullptr;
    QLineF Line1;

    QWidget* fraPaused = nullptr;
    QLabel* lblOpeningMessage = nullptr;
    QLabel* lblWaitMessage = nullptr;
    QLabel* lblPauseMessage = nullptr;

    QAction* mnuFileModeWords = nullptr;
    QAction* mnuFileModeDefs = nullptr;

private:
    WordGrid* m_grid = nullptr;
    bool m_showTip = true;
};
