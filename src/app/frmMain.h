// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/GameSession.h"
#include "gridview/WordGrid.h"
#include "platform/Twips.h"
#include "puzzle/PuzzleCode.h"
#include "puzzle/PuzzleGenerator.h"
#include "puzzle/WordTable.h"
#include "widgets/GameSounds.h"

#include <QDate>
#include <QMainWindow>
#include <functional>
#include <memory>
#include <optional>

class PlayRecorder;
class QAction;
class QFrame;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QScrollBar;
class QTimer;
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

    /// What covers the grid: the pause message, the wait message, the opening
    /// message, or nothing while the game is played.
    enum class FrameMode {
        Paused = 0,
        Loading = 1, ///< a saved game is being opened
        NoGame = 2,
        Playing = 3,
    };
    Q_ENUM(FrameMode)
    void SetFrameMode(FrameMode mode);
    /// 0 paused, 1 loading a saved game, 2 no game yet, 3 playing.
    void SetFrameMode(int intFrameMode) { SetFrameMode(FrameMode(intFrameMode)); }
    int frameMode() const { return m_frameMode; }
    /// Ticks "Words" for mode 0 and "Definitions" otherwise.
    void setWordModeTicks(int mode);
    void showSplash();
    void setShowTipOnActivation(bool show) { m_showTip = show; }

    /// Rebuilds the Categories menu from the database.
    void LoadCategories();
    /// The words of one category in the generator's layout; nothing when reading failed.
    std::optional<WordTable> LoadWordList(qint32 lngCategoryID);
    /// Builds and shows a new puzzle from the word table (see PuzzleGenerator)
    /// as a new game of the session's category; its clock starts.
    void Generate(const WordTable& Words, qint32 lngXMax, qint32 lngYMax, bool blnNumbers);
    /// The game in progress this window shows.
    GameSession& session() { return m_session; }
    const GameSession& session() const { return m_session; }
    /// The game's sounds (silent unless "Play sounds" is ticked in Properties).
    GameSounds& sounds() { return m_sounds; }
    /// True when lstWords has entries and all are ticked.
    bool AllWordsTicked() const;

    // Game clock and pause command, for the save and open commands.
    /// Seconds of the game so far, the running stretch and penalties included.
    double gameSeconds() const;
    /// The game clock runs (not paused, not ended, a game exists).
    bool isRunning() const;
    bool isPaused() const;
    /// Pause (when running) or resume (when paused), as F5 does.
    void pauseCommand();
    /// Starts the game clock at dblElapsed seconds with the pause command
    /// enabled (New game; opening a saved game).
    void startClock(double dblElapsed);
    /// The random source of the generator (tests seed it).
    RandomSource& random() { return m_random; }
    /// Size and word mode of the game in progress (the defaults may change mid-game).
    qint32 currentGameWidth() const { return m_session.width(); }
    qint32 currentGameHeight() const { return m_session.height(); }
    qint32 currentGameMode() const { return m_session.mode(); }
    /// The word of entry i in the game's mode (lstWords or lstDefinitions).
    QString wordOfEntry(int i) const;
    /// Sets the sideways scroll extent of lstWords from its widest entry.
    void setWordListExtent();
    qint32 wordListExtent() const { return m_wordListExtent; }
    /// Ticks or unticks an entry without the tick handler taking it as the player's.
    void setTickInCode(int i, bool ticked);
    /// The row of lstWords that shows entry i (the list reads in the player's
    /// language's order), or -1.
    int listRowOfEntry(int i) const;
    /// The entry that row of lstWords shows, or -1.
    int entryOfListRow(int row) const;
    /// Ticks the category entry whose tag is lngCategoryID, shows it and makes it
    /// the session's category; false when none matches.
    bool selectCategoryEntry(qint32 lngCategoryID);
    /// Where each word of the last generated game went.
    const Puzzle& lastPuzzle() const { return m_session.puzzle(); }
    /// Formats seconds as "#0": whole seconds, halves away from zero.
    static QString formatSeconds(double seconds);

    /// The custom size dialog: returns true when a size was chosen (it then
    /// sets gDefaultX/gDefaultY). Setting it enables "Custom...".
    void setGridSizeChooser(std::function<bool(qint32, qint32)> chooser);
    /// Closes the window and ends the program without asking to save: the
    /// desktop or a terminal told it to end.
    void closeWithoutQuestions();

    /// Starts a game on a puzzle whose words are at hand; `day` is valid for
    /// the puzzle of the day. The chosen category stays for the next new game.
    void startPuzzle(const PuzzleRecipe& recipe, const QDate& day = {});
    /// Opens a code as a new game; false (and a message) when it cannot be played.
    bool openPuzzleCode(const QString& code);
    /// The code of the game in progress; nothing for an opened saved game.
    std::optional<QString> currentPuzzleCode() const;

    /// The category name of entry i, as shown (without the doubled "&").
    QString categoryCaption(int i) const;
    /// The CategoryID of entry i as decimal text; empty for the placeholder.
    QString categoryTag(int i) const;

public slots:
    void mnuFileNew_Click();
    void mnuFileCustom_Click();
    void mnuFileOpen_Click();
    void mnuFileSave_Click();
    void mnuGamePause_Click();
    void mnuFileModeWords_Click();
    void mnuFileModeDefs_Click();
    void mnuProperties_Click();
    void mnuFilePrint_Click();
    void mnuGameExport_Click();
    void mnuFileTimes_Click();
    void mnuFileExit_Click();
    void mnuViewZoomIn_Click();
    void mnuViewZoomOut_Click();
    void mnuViewActualSize_Click();
    void mnuViewFit_Click();
    void mnuViewFullScreen_Click();
    void mnuCategoriesUpdate_Click();
    void mnuCategory_Click(int index);
    void mnuHelpFindWord_Click();
    void mnuHelpFindAll_Click();
    void mnuHelpContents_Click();
    void mnuHelpTip_Click();
    void mnuAbout_Click();
    void cmdHideTimer_Click();
    void Timer1_Timer();
    void lstWords_ItemCheck(int row);
    void mnuGameDifficulty_Click(int level);
    void mnuGameDaily_Click();
    void mnuGameCopyCode_Click();
    void mnuGameOpenCode_Click();
    void mnuGameStatistics_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls(QWidget* central);
    void buildMenus();
    void layoutControls();
    void centreMessage();
    // Menu captions the game's state changes back to.
    static QString pauseCaption();
    static QString noCategoriesCaption();
    /// Follows the session's signals, once, for the window's life.
    void connectSession();
    /// Updates lblProgress from the session and the timer's visibility.
    void showProgress();
    void placeProgress();
    void chooseWordMode(int mode);
    /// New game of the session's category; false when it did not start.
    bool NewGame();
    /// New game of a category; false when it did not start (none chosen, list
    /// unreadable), and the game in progress stays as it was.
    bool NewGame(qint32 lngCategoryID, bool blnNumbers);
    /// Fills lstWords and lstDefinitions from the session, by the game's mode.
    void fillWordLists();
    void showNotFitted();
    enum class CategoryCheck { Unreadable, Missing, Present };
    /// Whether the category is still in the database, and its name.
    CategoryCheck checkCategory(qint32 lngCategoryID, QString& name);
    /// The timer, the clock, the pause command and the pause cover follow the
    /// session's clock; `before` is the state shown until now.
    void showClock(GameSession::ClockState state, GameSession::ClockState before);
    /// The player's accepted tick of entry i: its sound, tick, definition and announcement.
    void showTicked(int i);
    void showRefused();
    void showCategoryTicks(qint32 lngCategoryID);
    void endGame();
    /// With "Tick a word as soon as it is selected": ticks the open word the
    /// finished selection spells, as the player's tick in the list would.
    void gridSelectionFinished();
    void playSound(GameSounds::Sound sound);
    /// Tells a screen reader the new game's category, size and words.
    void announceNewGame();

public:
    /// What a new game says: "Birds, 10 by 10, 17 words, 15 did not fit".
    static QString newGameReading(const QString& category, int width, int height, int words, int notFitted);

private:
    // Puts back a grid taken before a load that failed; no grid means no game.
    void restoreGrid(const GridDataPtr& previous, FrameMode frameMode);
    void abandonGame();
    void showTipOfTheDay();
    /// Keeps the zoom in the settings store and the View menu's entries in step with it.
    void zoomChanged(qint32 percent);
    void showZoomLimits();
    /// The Save command; true when the game was saved.
    bool saveCommand();
    /// Asks to save a game in progress changed since its last save; false to stay.
    bool mayClose();
    /// The same question before another game replaces this one; false keeps it.
    bool mayLoseGame();
    /// New game of a category; askFirst false when the question was asked already.
    bool NewGame(qint32 lngCategoryID, bool blnNumbers, bool askFirst);
    /// Pauses a running game while a window hides it: the game goes on when the
    /// last copy of the result goes, unless the player paused it meanwhile, and
    /// the grid takes the keyboard again.
    std::shared_ptr<void> pauseWhileOpen();
    /// Gives the keyboard back to the grid when a game is played.
    void focusGrid();
    /// The word list's width: as dragged, or the longest entry's within limits.
    int listWidthFor() const;
    void dragListEdge(int listWidth, bool done);
    /// Tooltips and descriptions of entries the list's width cuts off.
    void describeCutOffEntries();
    void placeFocusFrame();
    void fitChanged(bool on);
    /// Ticks the stored last category and makes it the one the next game is made from.
    void selectLastCategory();
    QAction* addCategoryEntry();
    void setCategoryEntry(int i, const QString& caption, const QString& tag, const QString& numbers,
                          bool ticked);
    // Difficulty, the puzzle of the day, puzzle codes and statistics (frmMainPlay.cpp).
    void buildPlayMenus();
    void showDifficultyTicks();
    /// Before a game from the chosen category: what its code and history need.
    void notePlainGame(const DirectionSet& allowed, bool noSecondCopies);
    /// The end of a puzzle-of-the-day or code game; false for any other game.
    bool endPlayGame();
    void showDaily(const QDate& day);
    QString sessionCategoryName() const;

    // Tests find the controls by name; the probe reads what is no single control.
    friend class frmMainProbe;

    // The controls handed to the grid view.
    QWidget* PicContainer = nullptr;
    GridSurface* Picture1 = nullptr;
    QImage Picture2;
    QScrollBar* VScroll1 = nullptr;
    QScrollBar* HScroll1 = nullptr;
    QPushButton* cmdCorner = nullptr;
    QLineF Line1;

    QLabel* Label1 = nullptr;
    QLabel* lblCategory = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* lblTime = nullptr;
    QPushButton* cmdHideTimer = nullptr;
    /// "Found 3 of 10": the placed words the player has ticked, beside the clock.
    QLabel* lblProgress = nullptr;
    QLabel* Label3 = nullptr;
    QListWidget* lstWords = nullptr;
    QListWidget* lstDefinitions = nullptr;
    QPlainTextEdit* txtDefinition = nullptr;
    /// Under the word list: how many words did not fit in the grid (hidden when all fit).
    QLabel* lblNotFitted = nullptr;
    QFrame* fraPaused = nullptr;
    /// The edge between the word list and the grid, dragged to widen the list.
    QWidget* splList = nullptr;
    /// Drawn round the grid while it has the keyboard.
    QWidget* fraGridFocus = nullptr;
    QLabel* lblOpeningMessage = nullptr;
    QLabel* lblWaitMessage = nullptr;
    QLabel* lblPauseMessage = nullptr;
    QTimer* Timer1 = nullptr;
    QList<QWidget*> Image1;

    QMenu* mnuGame = nullptr;
    QAction* mnuFileNew = nullptr;
    QAction* mnuFileCustom = nullptr;
    QAction* mnuFileOpen = nullptr;
    QAction* mnuFileSave = nullptr;
    QAction* mnuGamePause = nullptr;
    QMenu* mnuFileMode = nullptr;
    QAction* mnuFileModeWords = nullptr;
    QAction* mnuFileModeDefs = nullptr;
    QAction* mnuProperties = nullptr;
    QAction* mnuFilePrint = nullptr;
    QAction* mnuGameExport = nullptr;
    QAction* mnuFileTimes = nullptr;
    QAction* mnuFileExit = nullptr;
    QMenu* mnuView = nullptr;
    QAction* mnuViewZoomIn = nullptr;
    QAction* mnuViewZoomOut = nullptr;
    QAction* mnuViewActualSize = nullptr;
    QAction* mnuViewFit = nullptr;
    QAction* mnuViewFullScreen = nullptr;
    QMenu* mnuCategories = nullptr;
    QAction* mnuCategoriesUpdate = nullptr;
    /// One entry per category (entry 0 is the placeholder until categories exist).
    QList<QAction*> mnuCategory;
    /// The twin of each category entry: its Numbers flag as "True" or "False".
    QStringList mnuCategoryNumbers;
    QMenu* mnuHelp = nullptr;
    QAction* mnuHelpFindWord = nullptr;
    QAction* mnuHelpFindAll = nullptr;
    QAction* mnuHelpContents = nullptr;
    QAction* mnuHelpTip = nullptr;
    QAction* mnuAbout = nullptr;

    // Guards of the word list: tick changes made by the program, not the player.
    bool LoadingLists = false;
    bool UntickingInCode = false;
    /// Set while a tick is put back without telling a screen reader.
    bool m_quietTicks = false;
    /// The session entry of each row of lstWords and lstDefinitions.
    QList<int> m_listEntries;
    bool TipShown = false;

    WordGrid* m_grid = nullptr;
    bool m_showTip = true;
    bool m_noQuestions = false;
    bool m_zoomFailureTold = false; // a zoom the store refused was told this session
    int m_frameMode = -1;
    qint32 m_wordListExtent = 0;
    GameSession m_session;
    RandomSource m_random;
    GameSounds m_sounds;
    std::function<bool(qint32, qint32)> m_gridSizeChooser;

    QMenu* mnuGameDifficulty = nullptr;
    QList<QAction*> mnuDifficulty;
    QAction* mnuGameDaily = nullptr;
    QAction* mnuGameCopyCode = nullptr;
    QAction* mnuGameOpenCode = nullptr;
    QAction* mnuGameStatistics = nullptr;
    PlayRecorder* m_recorder = nullptr;
    /// What rebuilds the game in progress, and whether it is a day's or a code's game.
    std::optional<PuzzleRecipe> m_recipe;
    bool m_recipePending = false;
    bool m_playGame = false;
    QDate m_playDay;
    /// Held while the fastest times are open from the menu.
    std::shared_ptr<void> m_timesPause;
    /// The list's width before the player drags it; 0 until a list is shown.
    int m_listWidth = 0;
    bool m_wasMaximized = false;
    bool m_closing = false;
};
