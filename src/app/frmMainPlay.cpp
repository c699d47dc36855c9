// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's difficulty levels, puzzle of the day, puzzle codes and
// statistics: menu entries and the games they start.
#include "app/frmMain.h"

#include "app/modGlobals.h"
#include "app/modMain.h"
#include "platform/Connection.h"
#include "platform/ErrorHandler.h"
#include "platform/Logging.h"
#include "platform/Prompts.h"
#include "play/DailyPuzzle.h"
#include "play/PlayRecorder.h"
#include "play/TimesChart.h"
#include "play/frmDaily.h"
#include "play/frmStatistics.h"
#include "scores/ScoreStore.h"
#include "scores/frmNewHigh.h"
#include "settings/Difficulty.h"
#include "widgets/Announcer.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDateTime>
#include <QLabel>
#include <QMenu>
#include <QTimer>

namespace {
// Handed on as a function and not as text, so the recorder and the windows read gConnectionString
// when they need it and see a later change.
QString currentConnectionString() { return gConnectionString; }

// Chooses the word lists by the application's default locale, so the daily puzzle depends on the
// player's language as well as on the day.
ShippedWords::Library playerLibrary() { return ShippedWords::libraryFor(QLocale()); }
}

// Makes the play entries and slots them into the finished Game menu. It also links the session to
// the recorder and to the recipe, the data from which a puzzle code is made.
void frmMain::buildPlayMenus()
{
    m_recorder = new PlayRecorder(m_session, currentConnectionString, this);
    // Each started game passes through here. notePlainGame() and startPuzzle() set m_recipePending
    // beforehand to say that m_recipe belongs to the game about to start. Without that mark the
    // recipe is left over from an earlier game and is dropped, which also disables Copy Puzzle
    // Code. The mark is used up by one game.
    connect(&m_session, &GameSession::gameStarted, this, [this] {
        if (!m_recipePending) {
            m_recipe.reset();
            m_playGame = false;
            m_playDay = QDate();
        }
        m_recipePending = false;
        mnuGameCopyCode->setEnabled(m_recipe.has_value());
    });

    mnuGameDifficulty = new QMenu(tr("Diffic&ulty"), mnuGame);
    for (const Difficulty::Preset& p : Difficulty::presets()) {
        QAction* a = mnuGameDifficulty->addAction(
            QCoreApplication::translate("Difficulty", Difficulty::name(p.level)));
        a->setCheckable(true);
        // A copy of the number for the lambda, as p is only valid during this turn of the loop.
        const int level = int(p.level);
        connect(a, &QAction::triggered, this, [this, level] { mnuGameDifficulty_Click(level); });
        mnuDifficulty.append(a);
    }
    QAction* custom = mnuGameDifficulty->addAction(
        QCoreApplication::translate("Difficulty", Difficulty::name(Difficulty::Level::Custom)));
    custom->setCheckable(true);
    // Custom only tells that Properties holds other values; it is not chosen here.
    custom->setEnabled(false);
    mnuDifficulty.append(custom);
    // Ticks are refreshed at each opening, because Properties can change the values behind the
    // level without passing through this menu.
    connect(mnuGameDifficulty, &QMenu::aboutToShow, this, [this] {
        trapLogOnly(QStringLiteral("frmMain.showDifficultyTicks()"), [this] { showDifficultyTicks(); });
    });

    mnuGameDaily = new QAction(tr("&Today's Puzzle..."), mnuGame);
    mnuGameDaily->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    connect(mnuGameDaily, &QAction::triggered, this, &frmMain::mnuGameDaily_Click);
    mnuGameCopyCode = new QAction(tr("Cop&y Puzzle Code"), mnuGame);
    mnuGameCopyCode->setEnabled(false);
    connect(mnuGameCopyCode, &QAction::triggered, this, &frmMain::mnuGameCopyCode_Click);
    mnuGameOpenCode = new QAction(tr("Open Puzzle Co&de..."), mnuGame);
    connect(mnuGameOpenCode, &QAction::triggered, this, &frmMain::mnuGameOpenCode_Click);
    mnuGameStatistics = new QAction(tr("St&atistics..."), mnuGame);
    connect(mnuGameStatistics, &QAction::triggered, this, &frmMain::mnuGameStatistics_Click);

    // Beside the mode, the daily and code entries above the fastest times, statistics after them.
    const QList<QAction*> entries = mnuGame->actions();
    // The list is a copy taken before anything is inserted, so the neighbours found in it are
    // those of the menu as built. Difficulty goes before the entry that followed Mode, and
    // Statistics before the one that followed Fastest Times. value() gives null past the end, and
    // Qt then appends.
    const qsizetype mode = entries.indexOf(mnuFileMode->menuAction());
    mnuGame->insertMenu(entries.value(mode + 1), mnuGameDifficulty);
    mnuGame->insertAction(mnuFileTimes, mnuGameDaily);
    mnuGame->insertAction(mnuFileTimes, mnuGameCopyCode);
    mnuGame->insertAction(mnuFileTimes, mnuGameOpenCode);
    mnuGame->insertSeparator(mnuFileTimes);
    mnuGame->insertAction(entries.value(entries.indexOf(mnuFileTimes) + 1), mnuGameStatistics);
    showDifficultyTicks();

    Q_SET_OBJECT_NAME(mnuGameDifficulty);
    Q_SET_OBJECT_NAME(mnuGameDaily);
    Q_SET_OBJECT_NAME(mnuGameCopyCode);
    Q_SET_OBJECT_NAME(mnuGameOpenCode);
    Q_SET_OBJECT_NAME(mnuGameStatistics);
}

// Compares list positions with level numbers. This holds only while presets() is in the order of
// the enum and Custom, added last, has the number that follows.
void frmMain::showDifficultyTicks()
{
    const Difficulty::Level level = Difficulty::current();
    for (int i = 0; i < mnuDifficulty.size(); ++i)
        mnuDifficulty[i]->setChecked(i == int(level));
}

void frmMain::mnuGameDifficulty_Click(int level)
{
    trap(QStringLiteral("frmMain.mnuGameDifficulty_Click(%1)").arg(level), [&] {
        Difficulty::apply(Difficulty::Level(level));
        // Has to run after apply() and before the announcement, which reads the new size from
        // gDefaultX. The grid is announced as square, so 15 is told as "15 × 15".
        LoadGridSettings();
        showDifficultyTicks();
        announce(
            this,
            tr("Difficulty %1: the next game is %2 × %2.")
                .arg(QCoreApplication::translate("Difficulty", Difficulty::name(Difficulty::Level(level)))
                         .remove(u'&'))
                .arg(gDefaultX));
    });
}

// Gives the stored caption of the session's category, not the menu text with its doubled &. Empty
// if no entry has the number.
QString frmMain::sessionCategoryName() const
{
    for (int i = 0; i < mnuCategory.size(); ++i)
        if (!categoryTag(i).isEmpty() && categoryTag(i).toInt() == m_session.categoryID())
            return categoryCaption(i);
    return QString();
}

// Prepares the records for an ordinary game. It must be called before the generator draws anything
// for the new grid: the state saved here is where a puzzle code starts from, and a later one would
// rebuild a different grid.
void frmMain::notePlainGame(const DirectionSet& allowed, bool noSecondCopies)
{
    // After a daily or shared puzzle the label still reads "Today: ..." or "Shared puzzle", so the
    // plain category name is put back.
    if (m_playGame)
        lblCategory->setText(sessionCategoryName());
    m_recipe.reset();
    m_recipePending = true;
    m_playGame = false;
    m_playDay = QDate();
    // The recipe is made when the code is asked for; the generator's start is kept now.
    PuzzleRecipe r;
    r.directions = allowed;
    r.state = m_random.state();
    r.noSecondCopies = noSecondCopies;
    // Only directions, generator state and the rule on second copies are filled in.
    // currentPuzzleCode() takes words, size and mode from the session later.
    m_recipe = r;
    m_recorder->expectGame(
        {sessionCategoryName(), gDefaultX, gDefaultY, gWordMode, {}, QDateTime::currentDateTime()});
}

// Plays a ready recipe, either from a code or as the puzzle of a day; an invalid day means it came
// from a code. The puzzle is built before any member changes, so a failure there leaves the game
// in progress as it was.
void frmMain::startPuzzle(const PuzzleRecipe& recipe, const QDate& day)
{
    Puzzle puzzle = BuildPuzzle(recipe);
    // Has to be taken before the puzzle is moved into the session further down, after which the
    // local one must not be read.
    const GridDataPtr snapshot = PuzzleSnapshot(puzzle);
    m_recipe = recipe;
    // Set ahead of startNew(), so that the gameStarted handler keeps the recipe. The recorder is
    // told what to expect before the start for the same reason.
    m_recipePending = true;
    m_recorder->expectGame(
        {recipe.category, recipe.width, recipe.height, recipe.mode, day, QDateTime::currentDateTime()});
    qCDebug(lcGame) << "puzzle" << (day.isValid() ? day.toString(Qt::ISODate) : QStringLiteral("from a code"))
                    << recipe.category << recipe.width << "x" << recipe.height;
    m_session.startNew(recipe.words, std::move(puzzle), recipe.width, recipe.height, recipe.mode);
    // Marks the game for endPlayGame(), which otherwise leaves the ending to its caller.
    m_playGame = true;
    m_playDay = day;
    m_grid->LoadGrid(*snapshot, false, recipe.width, recipe.height);
    lblCategory->setText(day.isValid()                   ? tr("Today: %1").arg(recipe.category)
                             : recipe.category.isEmpty() ? tr("Shared puzzle")
                                                         : recipe.category);
    SetFrameMode(FrameMode::Playing);
    if (isVisible())
        Picture1->setFocus(Qt::OtherFocusReason);
}

// Gives nothing without a recipe or a game. A daily or shared puzzle encodes the recipe it was
// started from; for a plain game the missing parts are gathered from the session.
std::optional<QString> frmMain::currentPuzzleCode() const
{
    if (!m_recipe || !m_session.hasGame())
        return std::nullopt;
    if (m_playGame)
        return EncodePuzzleCode(*m_recipe);
    // The table has one row more than there are words: 20 words give 21 rows, filled from 0 to 19.
    // Column 1 holds the word and column 2 the definition.
    WordTable words = makeWordTable(m_session.count() + 1, 3);
    for (int i = 0; i < m_session.count(); ++i) {
        words[i][1] = m_session.entry(i).word;
        words[i][2] = m_session.entry(i).definition;
    }
    PuzzleRecipe recipe =
        DailyPuzzle::recipeOf(sessionCategoryName(), words, m_session.categoryNumbers(), m_session.width(),
                              m_session.height(), m_session.mode(), m_recipe->directions, m_recipe->state);
    recipe.noSecondCopies = m_recipe->noSecondCopies;
    return EncodePuzzleCode(recipe);
}

// Checks a code in stages and starts its puzzle only if no stage found a problem. The word list is
// looked up only for a code that decoded well, as the recipe of a damaged one means nothing.
// Returns false after telling the player why.
bool frmMain::openPuzzleCode(const QString& code)
{
    DecodedCode decoded = DecodePuzzleCode(code);
    QString problem;
    if (decoded.problem == CodeProblem::Damaged)
        problem = tr(
            "This is not a puzzle code, or it was changed or cut short.\nPlease copy the whole code again.");
    else if (decoded.problem == CodeProblem::Newer)
        problem =
            tr("This puzzle code was made by a newer version of Kelmora.\nPlease update Kelmora to open it.");
    else if (const DailyPuzzle::Missing missing = DailyPuzzle::resolve(decoded.recipe);
             missing == DailyPuzzle::Missing::Category)
        problem = tr("The word list \"%1\" of this puzzle code is not part of this version of Kelmora.")
                      .arg(decoded.recipe.category);
    else if (missing == DailyPuzzle::Missing::OtherWords)
        problem = tr("This puzzle code was made with another version of the word list \"%1\".")
                      .arg(decoded.recipe.category);
    if (!problem.isEmpty()) {
        MsgBox(problem, Prompts::Buttons::Ok, Prompts::Icon::Warning, tr("Open Puzzle Code"));
        return false;
    }
    startPuzzle(decoded.recipe);
    return true;
}

void frmMain::mnuGameCopyCode_Click()
{
    trap(QStringLiteral("frmMain.mnuGameCopyCode_Click()"), [this] {
        const std::optional<QString> code = currentPuzzleCode();
        if (!code)
            return;
        QApplication::clipboard()->setText(*code);
        announce(this, tr("The puzzle code is on the clipboard."));
    });
}

void frmMain::mnuGameOpenCode_Click()
{
    trap(QStringLiteral("frmMain.mnuGameOpenCode_Click()"), [this] {
        const std::optional<QString> code = Prompts::instance().input(
            tr("Please paste the puzzle code here:"), tr("Open Puzzle Code"), QString());
        if (!code || code->trimmed().isEmpty())
            return;
        // Asked before the code is opened, so a refusal leaves the game in progress untouched.
        // openPuzzleCode() itself does not ask.
        if (m_session.hasGame() && !mayClose())
            return;
        openPuzzleCode(*code);
    });
}

// Shows the window of one day and starts that day's puzzle if the player asks for it. Also called
// by endPlayGame() after a daily game, to show the results.
void frmMain::showDaily(const QDate& day)
{
    const std::optional<PuzzleRecipe> recipe = DailyPuzzle::recipe(day, playerLibrary());
    if (!recipe) {
        MsgBox(tr("There is no puzzle for this day."), Prompts::Buttons::Ok, Prompts::Icon::Warning,
               tr("Today's Puzzle"));
        return;
    }
    frmDaily window(currentConnectionString, this);
    window.setObjectName(QStringLiteral("frmDaily"));
    window.showDay(day, QDate::currentDate(), recipe->category, recipe->width);
    bool play = false;
    connect(&window, &frmDaily::playRequested, this, [&play] { play = true; });
    window.exec();
    if (!play)
        return;
    // Not inside the handler of the tick that ended the last game: once it has returned.
    QTimer::singleShot(0, this, [this, r = *recipe, day] {
        // Runs from the event loop after showDaily() has returned, so recipe and day are held as
        // copies. It needs its own trap, since the one around the menu command has ended by then.
        trap(QStringLiteral("frmMain.mnuGameDaily_Click()"), [&] {
            // The player is asked only about a game that is still running; with no game, or one
            // that has ended, the puzzle starts straight away.
            if (!m_session.hasGame() || m_session.ended() || mayClose())
                startPuzzle(r, day);
        });
    });
}

void frmMain::mnuGameDaily_Click()
{
    trap(QStringLiteral("frmMain.mnuGameDaily_Click()"), [this] { showDaily(QDate::currentDate()); });
}

void frmMain::mnuGameStatistics_Click()
{
    trap(QStringLiteral("frmMain.mnuGameStatistics_Click()"), [this] {
        frmStatistics window(currentConnectionString, this);
        window.setObjectName(QStringLiteral("frmStatistics"));
        window.reload();
        window.exec();
    });
}

// Ends a daily or shared puzzle and returns true. False means a plain game, and nothing has been
// done.
bool frmMain::endPlayGame()
{
    if (!m_playGame)
        return false;
    const double seconds = m_session.elapsed();
    announce(this, tr("All words found in %1 seconds. The game is over.").arg(formatSeconds(seconds)));
    // A puzzle from a code has no day and so no score table: the time is shown and not stored.
    if (!m_playDay.isValid()) {
        MsgBox(tr("You found every word in %1.").arg(clockText(seconds)), Prompts::Buttons::Ok,
               Prompts::Icon::Information, tr("Kelmora"));
        return true;
    }
    // Each day has a score category of its own. The last part is fixed at 0, so results do not
    // split by the session's mode.
    const ScoreKey key{DailyPuzzle::scoreCategory(m_playDay), m_session.width(), m_session.height(), 0};
    Connection cn;
    cn.Open(gConnectionString);
    ScoreTable table = ScoreStore::Read(cn, key);
    // A place above 0 means the time belongs in the table; only then is the player asked for a
    // name.
    if (table.placeOf(seconds) > 0) {
        QString name, note;
        frmNewHigh::GetNewScoreInfo(table.placeOf(seconds), name, note);
        ScoreStore::Enter(cn, key, table, {name, note, seconds});
    }
    cn.Close();
    showDaily(m_playDay);
    return true;
}
