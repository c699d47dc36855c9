// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/frmMain.h"

#include "app/frmGridSize.h"
#include "app/modGlobals.h"
#include "app/modMain.h"
#include "data/DisplayOrder.h"
#include "data/WordCase.h"
#include "data/WordLibrary.h"
#include "grid/GridZoom.h"
#include "platform/Clock.h"
#include "platform/Connection.h"
#include "platform/ErrorHandler.h"
#include "platform/Logging.h"
#include "platform/Prompts.h"
#include "saved/SavedGames.h"
#include "saved/frmSave.h"
#include "scores/frmScores.h"
#include "settings/DirectionSettings.h"
#include "settings/Settings.h"
#include "settings/frmProperties.h"
#include "widgets/Announcer.h"
#include "widgets/DecorationBand.h"
#include "widgets/PlainLabel.h"
#include "widgets/ReadablePalette.h"
#include "widgets/TwipsLayout.h"
#include "widgets/WordListAccessible.h"

#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QStyleOption>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

namespace {

// Captions that change with the game's state, in the player's language.
QString unpauseCaption() { return frmMain::tr("Un&pause"); }
QString hideTimerCaption() { return frmMain::tr("Hide Timer"); }
QString showTimerCaption() { return frmMain::tr("Show Timer"); }

/// What a reader hears of an entry besides its text: that it is a tick box, and its state.
QString tickDescription(bool ticked)
{
    return ticked ? frmMain::tr("tick box, ticked") : frmMain::tr("tick box, not ticked");
}

// What an entry is beyond its text: a word the grid could not hold, or one the list's width cuts off.
constexpr int kNotFittedRole = Qt::UserRole + 1;
constexpr int kCutOffRole = Qt::UserRole + 2;

/// A reader's description of an entry: its tick, or that it did not fit, and
/// the whole text when the list shows only part of it.
QString entryDescription(const QListWidgetItem* item)
{
    const QString state = item->data(kNotFittedRole).toBool()
        ? frmMain::tr("did not fit")
        : tickDescription(item->checkState() == Qt::Checked);
    return item->data(kCutOffRole).toBool() ? QStringLiteral("%1. %2").arg(state, item->text()) : state;
}

/// Tells a reader that an entry's tick changed (Qt 6.4's list does not).
void tellTick(QListWidget* list, int row)
{
    if (QListWidgetItem* item = list->item(row))
        item->setData(Qt::AccessibleDescriptionRole, entryDescription(item));
    if (!accessibleEventsHeard())
        return;
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent e(list, changed);
    e.setChild(row);
    sendAccessibleEvent(&e);
}
// The layout rules were written for the outer size of a classic window. We
// measure the client area and add that window's frame (4-pixel borders, a
// caption and a menu bar), so the rules leave the same margins whether or not
// a window manager draws a frame.
constexpr qint32 kFrameWidthTwips = 120;
constexpr qint32 kFrameHeightTwips = 690;
// Small enough for any screen, large enough that no layout step goes negative
// and the overlay messages fit.
constexpr int kMinClientWidth = 720;
constexpr int kMinClientHeight = 480;

QFont faceFont(const QString& family, double points, bool bold)
{
    QFont f(family);
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

QFont sansSerif(double points, bool bold) { return faceFont(QStringLiteral("MS Sans Serif"), points, bold); }

QLabel* makeLabel(const QString& text, const QFont& font, QWidget* parent)
{
    QLabel* l = plainLabel(text, parent);
    l->setFont(font);
    return l;
}

// The word list: its width at first, its narrowest and the share of the window it may take.
constexpr int kListWidth = 211;
constexpr int kMinListWidth = 150;
constexpr int kMinGridWidth = 240;
constexpr double kListShare = 0.4;
constexpr int kEdgeWidth = 6;

/// The edge between the word list and the grid: dragging it widens or narrows the list.
class ListEdge : public QWidget {
public:
    explicit ListEdge(QWidget* parent)
        : QWidget(parent)
    {
        setCursor(Qt::SplitHCursor);
        setFocusPolicy(Qt::NoFocus);
        // Its own colour: the band's pictures lie behind its top.
        setAutoFillBackground(true);
    }
    /// The list's new width while dragged; done when the button comes up.
    std::function<void(int width, bool done)> dragged;
    std::function<int()> listWidth;

protected:
    void mousePressEvent(QMouseEvent* e) override
    {
        if (e->button() != Qt::LeftButton || !listWidth)
            return;
        m_pressX = e->globalPosition().x();
        m_startWidth = listWidth();
        m_pressed = true;
    }
    void mouseMoveEvent(QMouseEvent* e) override
    {
        if (m_pressed && dragged)
            dragged(m_startWidth + int(std::lround(e->globalPosition().x() - m_pressX)), false);
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        if (!m_pressed || e->button() != Qt::LeftButton)
            return;
        m_pressed = false;
        if (dragged)
            dragged(m_startWidth + int(std::lround(e->globalPosition().x() - m_pressX)), true);
    }
    void paintEvent(QPaintEvent*) override
    {
        // A grip of three dots in the middle, in the colour of frames.
        QPainter p(this);
        p.setPen(Qt::NoPen);
        p.setBrush(palette().color(QPalette::WindowText));
        const int x = width() / 2 - 1;
        for (int i = -1; i <= 1; ++i)
            p.drawRect(x, height() / 2 + i * 5 - 1, 2, 2);
    }

private:
    double m_pressX = 0;
    int m_startWidth = 0;
    bool m_pressed = false;
};

/// A ring round the grid's view while the grid has the keyboard; the mask
/// keeps it to the ring, so the grid under it takes the clicks and repaints alone.
class FocusRing : public QWidget {
public:
    explicit FocusRing(QWidget* parent)
        : QWidget(parent)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void resizeEvent(QResizeEvent*) override
    {
        const QRect outer = rect();
        setMask(QRegion(outer).subtracted(QRegion(outer.adjusted(kRing, kRing, -kRing, -kRing))));
    }
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), palette().color(QPalette::Highlight));
    }

private:
    static constexpr int kRing = 2;
};

/// Draws the list's tick boxes with a frame in the text colour, so an empty
/// box stands out from the list in every palette.
class TickBoxStyle : public QProxyStyle {
public:
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        if (element != PE_IndicatorItemViewItemCheck)
            return;
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, false);
        painter->setPen(QPen(option->palette.color(QPalette::Text), 1));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
        painter->restore();
    }
};

/// Greyed but still readable on the list's background.
QColor greyedInk(const QPalette& palette)
{
    const QColor base = palette.color(QPalette::Base);
    const QColor text = palette.color(QPalette::Text);
    QColor grey = palette.color(QPalette::Disabled, QPalette::Text);
    for (double t = 0; t <= 1.0 && contrastRatio(grey, base) < kReadableContrast; t += 0.05)
        grey = QColor::fromRgbF(grey.redF() + (text.redF() - grey.redF()) * t,
                                grey.greenF() + (text.greenF() - grey.greenF()) * t,
                                grey.blueF() + (text.blueF() - grey.blueF()) * t);
    return grey;
}

} // namespace

frmMain::frmMain(QWidget* parent)
    : QMainWindow(parent)
{
    setWindowTitle(tr("Kelmora"));
    auto* central = new QWidget(this);
    paintPaper(central);
    central->setMinimumSize(kMinClientWidth, kMinClientHeight);
    setCentralWidget(central);

    m_grid = new WordGrid(this);
    m_grid->setSession(&m_session);
    connect(m_grid, &WordGrid::selectionFinished, this, &frmMain::gridSelectionFinished);
    buildControls(central);
    buildMenus();
    connectSession();
    m_grid->setZoom(GridZoom::load());
    m_grid->setFitToWindow(Settings::fitToWindow());
    mnuViewFit->setChecked(m_grid->fitToWindow());
    showZoomLimits();
    connect(m_grid, &WordGrid::zoomChanged, this, &frmMain::zoomChanged);
    connect(m_grid, &WordGrid::fitToWindowChanged, this, &frmMain::fitChanged);
    central->installEventFilter(this);
    setGridSizeChooser(GetGridSize);
    LoadCategories();
    selectLastCategory();
}

frmMain::~frmMain()
{
    m_closing = true;
    if (gGrid == m_grid)
        gGrid = nullptr;
}

void frmMain::buildControls(QWidget* central)
{
    const QPixmap art = DecorationBand::picture();
    for (int i = 0; i < 3; ++i) {
        auto* image = new DecorationBand(art, central);
        image->setEnabled(false);
        image->setAttribute(Qt::WA_TransparentForMouseEvents);
        placeTwips(image, i * 7140, 0, 7200, 5010);
        Image1.append(image);
    }

    Label1 = makeLabel(tr("Category:"), sansSerif(18, true), central);
    moveTwips(Label1, 1890, 105);
    Label1->adjustSize();
    inkOnBand(Label1, false);

    lblCategory = makeLabel(QString(), faceFont(QStringLiteral("Impact"), 20.25, true), central);
    placeTwips(lblCategory, 3675, 105, 6105, 540);
    // A longer caption in another language pushes the name along, never under it.
    if (const int gap = TwipsToPixels(120); lblCategory->x() < Label1->geometry().right() + gap)
        lblCategory->move(Label1->geometry().right() + gap, lblCategory->y());
    inkOnBand(lblCategory, false);

    Label2 = makeLabel(tr("Time:"), sansSerif(9.75, true), central);
    inkOnBand(Label2, true);
    placeTwips(Label2, 8505, 420, 645, 225);

    lblTime = makeLabel(QStringLiteral("0"), sansSerif(9.75, true), central);
    lblTime->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // A fixed name: the seconds are its text, read when asked, not a new name every second.
    nameLabelWithValue(lblTime, tr("Time"));
    inkOnBand(lblTime, true);
    placeTwips(lblTime, 9240, 420, 1275, 225);

    cmdHideTimer = new QPushButton(hideTimerCaption(), central);
    cmdHideTimer->setFont(sansSerif(8.25, false));
    placeTwips(cmdHideTimer, 10710, 315, 1380, 330);
    connect(cmdHideTimer, &QPushButton::clicked, this, &frmMain::cmdHideTimer_Click);

    // Under the clock, in its white box, so it reads on the band.
    lblProgress = makeLabel(QString(), sansSerif(8.25, true), central);
    lblProgress->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblProgress->setAccessibleName(tr("Words found"));
    inkOnBand(lblProgress, true);
    lblProgress->hide();

    Label3 = makeLabel(tr("Word List:"), sansSerif(9.75, true), central);
    placeTwips(Label3, 210, 630, 2115, 225);
    inkOnBand(Label3, false);

    lstWords = new QListWidget(central);
    lstWords->setFont(sansSerif(9.75, false));
    auto* tickStyle = new TickBoxStyle;
    tickStyle->setParent(this);
    lstWords->setStyle(tickStyle);
    lstWords->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    lstWords->setSelectionMode(QAbstractItemView::SingleSelection);
    placeTwips(lstWords, 0, 840, 3165, 6810);
    lstWords->viewport()->installEventFilter(this);
    // A word that did not fit shows a tick that is no player's: a reader hears only that it did not fit.
    useWordListAccessible(lstWords, kNotFittedRole);
    connect(lstWords->model(), &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles) {
                if (!roles.contains(Qt::CheckStateRole))
                    return;
                for (int row = topLeft.row(); row <= bottomRight.row(); ++row)
                    lstWords_ItemCheck(row);
            });

    lblNotFitted = makeLabel(QString(), sansSerif(8.25, false), central);
    lblNotFitted->setWordWrap(true);
    lblNotFitted->setAccessibleName(tr("Words that did not fit"));
    lblNotFitted->hide();

    lstDefinitions = new QListWidget(central);
    lstDefinitions->hide();
    lstDefinitions->setAccessibleName(tr("Definitions"));

    txtDefinition = new QPlainTextEdit(central);
    txtDefinition->setReadOnly(true);
    txtDefinition->setFont(sansSerif(9.75, false));
    placeTwips(txtDefinition, 0, 7665, 3165, 1170);

    PicContainer = new QWidget(central);
    moveTwips(PicContainer, 3150, 840);
    Picture1 = new GridSurface(PicContainer);
    VScroll1 = new QScrollBar(Qt::Vertical, PicContainer);
    HScroll1 = new QScrollBar(Qt::Horizontal, PicContainer);
    cmdCorner = new QPushButton(PicContainer);
    cmdCorner->setFocusPolicy(Qt::NoFocus);
    VScroll1->setAccessibleName(tr("Grid vertical scroll bar"));
    HScroll1->setAccessibleName(tr("Grid horizontal scroll bar"));
    cmdCorner->setAccessibleName(tr("Grid corner"));
    fraGridFocus = new FocusRing(PicContainer);
    fraGridFocus->hide();
    Picture1->installEventFilter(this);
    PicContainer->installEventFilter(this);

    auto* edge = new ListEdge(central);
    edge->setAccessibleName(tr("Word list width"));
    edge->setToolTip(tr("Drag to widen or narrow the word list"));
    edge->listWidth = [this] { return lstWords->width(); };
    edge->dragged = [this](int width, bool done) {
        trap(QStringLiteral("frmMain.splList_Drag()"), [&] { dragListEdge(width, done); });
    };
    splList = edge;

    fraPaused = new QFrame(central);
    fraPaused->setFrameShape(QFrame::Box);
    fraPaused->setAccessibleName(tr("Game message"));
    paintPaper(fraPaused);
    const QFont message = sansSerif(12, true);
    auto makeMessage = [&](const QString& text, qint32 w, qint32 h) {
        QLabel* l = makeLabel(text, message, fraPaused);
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignCenter);
        l->resize(TwipsToPixels(w), TwipsToPixels(h));
        return l;
    };
    lblOpeningMessage = makeMessage(tr("Select a Category from the Categories menu to begin!"), 6600, 375);
    lblWaitMessage = makeMessage(tr("Please Wait while grid loads..."), 3690, 435);
    lblWaitMessage->hide();
    lblPauseMessage =
        makeMessage(tr("Game is paused. Press F5 to continue, or select Unpause from the menu."), 5475, 750);
    fraPaused->hide();

    // Keyboard play: Tab goes from the grid to the list (Space ticks there),
    // Shift+Tab back; the scroll bars follow the cursor instead.
    VScroll1->setFocusPolicy(Qt::NoFocus);
    HScroll1->setFocusPolicy(Qt::NoFocus);
    Picture1->setFocusPolicy(Qt::NoFocus); // until a game is shown
    setTabOrder(Picture1, lstWords);
    setTabOrder(lstWords, txtDefinition);
    setTabOrder(txtDefinition, cmdHideTimer);
    Label3->setBuddy(lstWords);
    lstWords->setAccessibleName(tr("Word List"));
    lstWords->setAccessibleDescription(tr("Space ticks the word selected in the grid"));
    readCurrentEntryOnFocus(lstWords);
    txtDefinition->setAccessibleName(tr("Definition"));
    PicContainer->setAccessibleName(tr("Letter grid"));

    Timer1 = new QTimer(this);
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &frmMain::Timer1_Timer);

    // Named as in the code, so tests and tools find them.
    Q_SET_OBJECT_NAME(PicContainer);
    Q_SET_OBJECT_NAME(Picture1);
    Q_SET_OBJECT_NAME(VScroll1);
    Q_SET_OBJECT_NAME(HScroll1);
    Q_SET_OBJECT_NAME(cmdCorner);
    Q_SET_OBJECT_NAME(Label1);
    Q_SET_OBJECT_NAME(lblCategory);
    Q_SET_OBJECT_NAME(Label2);
    Q_SET_OBJECT_NAME(lblTime);
    Q_SET_OBJECT_NAME(cmdHideTimer);
    Q_SET_OBJECT_NAME(lblProgress);
    Q_SET_OBJECT_NAME(Label3);
    Q_SET_OBJECT_NAME(lstWords);
    Q_SET_OBJECT_NAME(lstDefinitions);
    Q_SET_OBJECT_NAME(txtDefinition);
    Q_SET_OBJECT_NAME(lblNotFitted);
    Q_SET_OBJECT_NAME(fraPaused);
    Q_SET_OBJECT_NAME(splList);
    Q_SET_OBJECT_NAME(fraGridFocus);
    Q_SET_OBJECT_NAME(lblOpeningMessage);
    Q_SET_OBJECT_NAME(lblWaitMessage);
    Q_SET_OBJECT_NAME(lblPauseMessage);
    Q_SET_OBJECT_NAME(Timer1);
}

void frmMain::connectSession()
{
    // The clock as last shown: paused and then running again is a resume, a
    // game started in between is not.
    auto shown = std::make_shared<GameSession::ClockState>(GameSession::ClockState::Stopped);
    connect(&m_session, &GameSession::gameStarted, this, [this, shown] {
        *shown = GameSession::ClockState::Stopped;
        trap(QStringLiteral("frmMain.fillWordLists()"), [this] { fillWordLists(); });
        trap(QStringLiteral("frmMain.announceNewGame()"), [this] { announceNewGame(); });
    });
    connect(&m_session, &GameSession::gameAbandoned, this, [this] {
        trap(QStringLiteral("frmMain.fillWordLists()"), [this] {
            fillWordLists();
            showProgress();
        });
    });
    connect(&m_session, &GameSession::clockChanged, this, [this, shown](GameSession::ClockState state) {
        const GameSession::ClockState before = std::exchange(*shown, state);
        trap(QStringLiteral("frmMain.showClock()"), [&] { showClock(state, before); });
    });
    connect(&m_session, &GameSession::progressChanged, this,
            [this] { trap(QStringLiteral("frmMain.showProgress()"), [this] { showProgress(); }); });
    connect(&m_session, &GameSession::entryTicked, this,
            [this](int i) { trap(QStringLiteral("frmMain.showTicked(%1)").arg(i), [&] { showTicked(i); }); });
    connect(&m_session, &GameSession::tickRefused, this,
            [this] { trap(QStringLiteral("frmMain.showRefused()"), [this] { showRefused(); }); });
    connect(&m_session, &GameSession::gameEnded, this,
            [this] { trap(QStringLiteral("frmMain.endGame()"), [this] { endGame(); }); });
}

void frmMain::attachGrid()
{
    m_grid->SetControls(PicContainer, Picture1, &Picture2, VScroll1, HScroll1, cmdCorner, &Line1);
}

// ---- Layout and overlay -------------------------------------------------------

bool frmMain::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == centralWidget() && event->type() == QEvent::Resize)
        trap(QStringLiteral("frmMain.Form_Resize()"), [this] { layoutControls(); });
    if ((watched == Picture1 && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        || (watched == PicContainer && event->type() == QEvent::Resize))
        trap(QStringLiteral("frmMain.placeFocusFrame()"), [this] { placeFocusFrame(); });
    // A press on an entry's check box is taken by the check box and leaves the
    // current entry alone; the tick handler ignores ticks without a current
    // entry, so the clicked entry becomes current first, as any click makes it.
    if (lstWords && watched == lstWords->viewport() && event->type() == QEvent::MouseButtonPress) {
        const auto* press = static_cast<QMouseEvent*>(event);
        if (press->button() == Qt::LeftButton)
            if (QListWidgetItem* item = lstWords->itemAt(press->position().toPoint()))
                lstWords->setCurrentItem(item);
    }
    return QMainWindow::eventFilter(watched, event);
}

void frmMain::layoutControls()
{
    if (isMinimized())
        return;
    const qint32 W = PixelsToTwips(centralWidget()->width()) + kFrameWidthTwips;
    const qint32 H = PixelsToTwips(centralWidget()->height()) + kFrameHeightTwips;
    const int listPixels = listWidthFor();
    const qint32 listWidth = PixelsToTwips(listPixels);
    const qint32 defHeight = PixelsToTwips(txtDefinition->height());

    // The grid begins beyond the list's edge and reaches the window's right side.
    const int gridLeft = listPixels + kEdgeWidth;
    m_grid->setLeft(PixelsToTwips(gridLeft));
    m_grid->setHeight(std::max(0, H - 1550));
    m_grid->setWidth(PixelsToTwips(std::max(0, centralWidget()->width() - gridLeft)));
    // Read back: the grid view keeps whole pixels.
    const qint32 gridHeight = m_grid->Height();
    const qint32 listTop = PixelsToTwips(lstWords->y());
    const qint32 listHeight = std::max(0, gridHeight - defHeight);
    // The line about words that did not fit takes its room from the list.
    const qint32 noteHeight =
        lblNotFitted->isHidden() ? 0 : PixelsToTwips(lblNotFitted->heightForWidth(lstWords->width()));
    placeTwips(lstWords, 0, listTop, listWidth, std::max(0, listHeight - noteHeight));
    if (noteHeight > 0)
        placeTwips(lblNotFitted, 0, listTop + listHeight - noteHeight, listWidth, noteHeight);
    placeTwips(txtDefinition, 0, listTop + listHeight, listWidth, defHeight);
    splList->setGeometry(listPixels, lstWords->y(), kEdgeWidth, TwipsToPixels(gridHeight));
    describeCutOffEntries();
    moveTwips(cmdHideTimer, W - 1650, PixelsToTwips(cmdHideTimer->y()));
    moveTwips(lblTime, W - 3120, PixelsToTwips(lblTime->y()));
    moveTwips(Label2, W - 3855, PixelsToTwips(Label2->y()));
    placeProgress();
    fraPaused->setGeometry(TwipsToPixels(m_grid->Left()), TwipsToPixels(m_grid->Top()),
                           TwipsToPixels(m_grid->Width()), TwipsToPixels(m_grid->Height()));
    // The three pictures end about 1430 pixels in; on wider screens the band goes on.
    if (QWidget* last = Image1.isEmpty() ? nullptr : Image1.last())
        last->resize(std::max(TwipsToPixels(7200), centralWidget()->width() - last->x()), last->height());
    // The message stays centred when the window is maximised or resized after it was shown.
    centreMessage();
}

void frmMain::placeProgress()
{
    // Right-aligned under the clock, between it and the grid, never wider than Time and clock.
    const int right = lblTime->geometry().right();
    const int width = std::min(lblProgress->sizeHint().width(), right - Label2->x() + 1);
    const int top = lblTime->geometry().bottom() + 1;
    const int height = std::max(0, std::min(lblProgress->sizeHint().height(), PicContainer->y() - top));
    lblProgress->setGeometry(right - width + 1, top, width, height);
}

void frmMain::showProgress()
{
    const int placed = m_session.placedCount();
    lblProgress->setText(tr("Found %1 of %2").arg(m_session.foundCount()).arg(placed));
    // Hidden with the timer, and when there is nothing to find.
    lblProgress->setVisible(m_session.hasGame() && placed > 0 && !lblTime->isHidden());
    placeProgress();
}

void frmMain::centreMessage()
{
    for (QLabel* l : {lblPauseMessage, lblWaitMessage, lblOpeningMessage})
        if (!l->isHidden())
            l->move((fraPaused->width() - l->width()) / 2, (fraPaused->height() - l->height()) / 2);
}

void frmMain::SetFrameMode(FrameMode mode)
{
    if (m_frameMode != int(mode))
        qCDebug(lcUi) << "frame mode" << mode;
    m_frameMode = int(mode);
    // The covered grid takes no keys, as it takes no clicks.
    Picture1->setFocusPolicy(mode == FrameMode::Playing ? Qt::StrongFocus : Qt::NoFocus);
    if (mode == FrameMode::Playing) {
        fraPaused->hide();
        QWidget* focused = focusWidget();
        if (!focused || focused == Picture1 || !focused->isVisible() || focused->focusPolicy() == Qt::NoFocus)
            Picture1->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (Picture1->hasFocus())
        lstWords->setFocus(Qt::OtherFocusReason);
    QLabel* shown = mode == FrameMode::Paused ? lblPauseMessage
        : mode == FrameMode::Loading          ? lblWaitMessage
                                              : lblOpeningMessage;
    for (QLabel* l : {lblPauseMessage, lblWaitMessage, lblOpeningMessage})
        l->setVisible(l == shown);
    fraPaused->setGeometry(TwipsToPixels(m_grid->Left()), TwipsToPixels(m_grid->Top()),
                           TwipsToPixels(m_grid->Width()), TwipsToPixels(m_grid->Height()));
    centreMessage();
    fraPaused->show();
    fraPaused->raise();
    fraPaused->repaint();
}

bool frmMain::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate && !TipShown && m_showTip) {
        TipShown = true;
        // Shown after the activation is processed: a modal loop inside it would stall the window.
        QTimer::singleShot(0, this, [this] { showTipOfTheDay(); });
    }
    // F11, the menu entry and the window manager all end in the same state.
    if (event->type() == QEvent::WindowStateChange && mnuViewFullScreen)
        mnuViewFullScreen->setChecked(isFullScreen());
    return QMainWindow::event(event);
}

void frmMain::closeWithoutQuestions()
{
    m_noQuestions = true;
    close();
    // Dialogs open over the window have event loops of their own: end them all.
    QCoreApplication::exit(0);
}

std::shared_ptr<void> frmMain::pauseWhileOpen()
{
    const bool pausedHere = m_session.running();
    if (pausedHere)
        m_session.pause();
    return std::shared_ptr<void>(nullptr, [this, pausedHere](void*) {
        trap(QStringLiteral("frmMain.resumeAfterWindow()"), [&] {
            // A game the player paused, ended or replaced meanwhile is left as it is.
            if (m_closing)
                return;
            if (pausedHere && m_session.paused())
                m_session.resume();
            focusGrid();
        });
    });
}

void frmMain::focusGrid()
{
    if (m_frameMode == int(FrameMode::Playing) && isVisible())
        Picture1->setFocus(Qt::OtherFocusReason);
}

bool frmMain::mayClose() { return m_noQuestions || mayLoseGame(); }

bool frmMain::mayLoseGame()
{
    // A finished game, or one unchanged since it was saved or opened, is not lost.
    if (!m_session.hasGame() || m_session.ended() || !(m_session.running() || m_session.paused())
        || !m_session.changedSinceSave())
        return true;
    switch (MsgBox(tr("Save the game in progress?"), Prompts::Buttons::YesNoCancel, Prompts::Icon::Question,
                   tr("Kelmora"))) {
    case Prompts::Answer::No:
        return true;
    case Prompts::Answer::Yes:
        return saveCommand();
    default:
        return false;
    }
}

void frmMain::closeEvent(QCloseEvent* event)
{
    if (!mayClose()) {
        event->ignore();
        return;
    }
    Timer1->stop();
    if (gGrid == m_grid)
        gGrid = nullptr;
    trapLogOnly(QStringLiteral("frmMain.Form_Unload()"),
                [this] { Settings::setWindowGeometry(saveGeometry()); });
    event->accept();
    // Hidden windows of the program must not keep it alive.
    QCoreApplication::quit();
}

// ---- Categories and word lists ------------------------------------------------

void frmMain::LoadCategories()
{
    trap(QStringLiteral("frmMain.LoadCategories()"), [this] {
        Connection cn;
        cn.Open(gConnectionString);
        QList<WordLibrary::Category> rows = WordLibrary::Categories(cn);
        cn.Close();
        DisplayOrder::sort(rows, [](const WordLibrary::Category& c) { return c.name; });

        // The menu changes only after the whole table was read, so a failure leaves it as it was.
        while (mnuCategory.size() > 1) {
            QAction* a = mnuCategory.takeLast();
            mnuCategoryNumbers.removeLast();
            mnuCategories->removeAction(a);
            a->deleteLater();
        }
        if (rows.isEmpty()) {
            // The stale first entry would start a game on a category that is gone.
            setCategoryEntry(0, noCategoriesCaption(), QString(), QStringLiteral("False"), false);
            return;
        }
        for (int i = 0; i < rows.size(); ++i) {
            if (i > 0)
                addCategoryEntry();
            const WordLibrary::Category& row = rows.at(i);
            setCategoryEntry(i, row.name, QString::number(row.id),
                             row.numbers ? QStringLiteral("True") : QStringLiteral("False"),
                             row.id == m_session.categoryID());
        }
    });
}

std::optional<WordTable> frmMain::LoadWordList(qint32 lngCategoryID)
{
    std::optional<WordTable> result;
    trap(QStringLiteral("frmMain.LoadWordList()"), [&] {
        Connection cn;
        cn.Open(gConnectionString);
        WordTable table = WordLibrary::GameWords(cn, lngCategoryID);
        cn.Close();
        result = std::move(table);
    });
    return result;
}

frmMain::CategoryCheck frmMain::checkCategory(qint32 lngCategoryID, QString& name)
{
    CategoryCheck result = CategoryCheck::Unreadable;
    trap(QStringLiteral("frmMain.LoadWordList()"), [&] {
        Connection cn;
        cn.Open(gConnectionString);
        const std::optional<QString> found = WordLibrary::CategoryName(cn, lngCategoryID);
        cn.Close();
        if (found)
            name = *found;
        result = found ? CategoryCheck::Present : CategoryCheck::Missing;
    });
    return result;
}

// ---- New game and the generator -----------------------------------------------

bool frmMain::NewGame() { return NewGame(m_session.categoryID(), m_session.categoryNumbers()); }

bool frmMain::NewGame(qint32 lngCategoryID, bool blnNumbers)
{
    return NewGame(lngCategoryID, blnNumbers, true);
}

bool frmMain::NewGame(qint32 lngCategoryID, bool blnNumbers, bool askFirst)
{
    qCDebug(lcUi) << "new game requested: category" << lngCategoryID << "size" << gDefaultX << "x"
                  << gDefaultY;
    if (lngCategoryID == 0) {
        MsgBox(tr("Please select a category first!"), Prompts::Buttons::Ok, Prompts::Icon::Warning,
               tr("Start New Game"));
        return false;
    }
    // Read first: when the list cannot be read, the game in progress stays as it was.
    QString name;
    const CategoryCheck category = checkCategory(lngCategoryID, name);
    if (category == CategoryCheck::Unreadable)
        return false;
    if (category == CategoryCheck::Missing) {
        MsgBox(tr("This category no longer exists.\nPlease choose another one from the Categories menu."),
               Prompts::Buttons::Ok, Prompts::Icon::Warning, tr("Start New Game"));
        return false;
    }
    std::optional<WordTable> words = LoadWordList(lngCategoryID);
    if (!words)
        return false;
    if (words->size() <= 1) {
        MsgBox(tr("The category \"%1\" has no words.\nPlease add words to it, or choose another category.")
                   .arg(name),
               Prompts::Buttons::Ok, Prompts::Icon::Warning, tr("Start New Game"));
        return false;
    }
    if (askFirst && !mayLoseGame())
        return false;
    m_session.setCategory(lngCategoryID, blnNumbers);
    try {
        Generate(*words, gDefaultX, gDefaultY, blnNumbers);
    } catch (...) {
        abandonGame();
        throw;
    }
    trapLogOnly(QStringLiteral("frmMain.NewGame()"),
                [lngCategoryID] { Settings::setLastCategory(lngCategoryID); });
    return true;
}

void frmMain::restoreGrid(const GridDataPtr& previous, FrameMode frameMode)
{
    if (!previous) {
        abandonGame();
        return;
    }
    try {
        m_grid->LoadGrid(*previous, true, m_session.width(), m_session.height());
    } catch (...) {
        ErrorHandler::logCurrent(QStringLiteral("frmMain.restoreGrid()"));
        abandonGame();
        return;
    }
    SetFrameMode(frameMode);
}

void frmMain::abandonGame()
{
    m_session.abandon();
    try {
        m_grid->ClearGrid();
    } catch (...) {
        ErrorHandler::logCurrent(QStringLiteral("frmMain.ClearGrid()"));
    }
    SetFrameMode(FrameMode::NoGame);
}

void frmMain::Generate(const WordTable& Words, qint32 lngXMax, qint32 lngYMax, bool blnNumbers)
{
    const DirectionSet allowed = ReadAllowedDirections();
    const bool noSecondCopies = frmProperties::noSecondCopiesSetting();
    notePlainGame(allowed, noSecondCopies);
    const std::vector<QString> words = WordsOfTable(Words);
    Puzzle puzzle = GeneratePuzzle(words, lngXMax, lngYMax, blnNumbers, allowed, m_random);
    // After the fill, with the random state it left, as a puzzle code's grid is rebuilt.
    if (noSecondCopies) {
        const CopyRepair repair = RepairSecondCopies(puzzle, words, blnNumbers, m_random);
        qCDebug(lcGenerator) << "second copies repaired:" << repair.redrawn << "cells drawn again,"
                             << repair.unrepairable << "copies left";
    }
    const GridDataPtr snapshot = PuzzleSnapshot(puzzle);
    // The game keeps the mode and size it is built with, whatever the defaults become.
    m_session.startNew(Words, std::move(puzzle), lngXMax, lngYMax, gWordMode);
    // A size no grid can have is the grid view's to refuse, with its own message.
    m_grid->LoadGrid(*snapshot, false, lngXMax, lngYMax);

    SetFrameMode(FrameMode::Playing);
    // A new game starts on the grid for keyboard players too.
    if (isVisible())
        Picture1->setFocus(Qt::OtherFocusReason);
    if (m_session.puzzle().noDirections && m_session.count() > 0)
        MsgBox(tr("No direction is allowed for hiding words, so no word could be hidden.\n"
                  "Please allow at least one direction in Properties."),
               Prompts::Buttons::Ok, Prompts::Icon::Warning, tr("Kelmora"));
    else if (m_session.nothingToFind() && m_session.count() > 0)
        // Nothing to find: the clock has not started, and no time can be filed.
        MsgBox(tr("None of the words fit in a grid of this size (%1 × %2).\n"
                  "Please choose a larger grid.")
                   .arg(lngXMax)
                   .arg(lngYMax),
               Prompts::Buttons::Ok, Prompts::Icon::Warning, tr("Kelmora"));
}

void frmMain::fillWordLists()
{
    LoadingLists = true;
    const auto loaded = qScopeGuard([this] { LoadingLists = false; });
    lstDefinitions->clear();
    lstWords->clear();
    // The last game's definition is no clue to this one.
    txtDefinition->clear();
    // The list shows what the game's mode asks for; its twin holds the other text.
    const bool wordsMode = m_session.mode() == 0;
    const QColor greyed = greyedInk(lstWords->palette());
    // By word in both modes, as the database ordered them, but in the player's language.
    QStringList words;
    for (const SessionEntry& e : m_session.entries())
        words << e.word;
    m_listEntries = DisplayOrder::of(words);
    for (int index : std::as_const(m_listEntries)) {
        const SessionEntry& e = m_session.entry(index);
        auto* item = new QListWidgetItem(wordsMode ? e.word : e.definition);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(e.ticked() ? Qt::Checked : Qt::Unchecked);
        if (!e.placed) {
            // Not to be found, and not found either: greyed, struck through, its tick not the player's.
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            item->setData(kNotFittedRole, true);
            QFont struck = lstWords->font();
            struck.setStrikeOut(true);
            item->setFont(struck);
            item->setForeground(greyed);
            // Read with its name: a screen reader speaks no description of a list entry.
            item->setData(Qt::AccessibleTextRole,
                          QStringLiteral("%1, %2").arg(item->text(), tr("did not fit")));
        }
        item->setData(Qt::AccessibleDescriptionRole, entryDescription(item));
        lstWords->addItem(item);
        lstDefinitions->addItem(wordsMode ? e.definition : e.word);
    }
    lstDefinitions->setAccessibleName(wordsMode ? tr("Definitions") : tr("Words"));
    setWordListExtent();
    // The list's first width follows its longest entry, within limits.
    int natural = 0;
    if (lstWords->count() > 0) {
        const QFontMetrics fm(lstWords->font());
        const int indicator = lstWords->style()->pixelMetric(QStyle::PM_IndicatorWidth) + 12;
        for (int i = 0; i < lstWords->count(); ++i)
            natural = std::max(natural, fm.horizontalAdvance(lstWords->item(i)->text()) + indicator);
        natural += lstWords->verticalScrollBar()->sizeHint().width() + 2 * lstWords->frameWidth();
    }
    m_listWidth = natural;
    showNotFitted();
    layoutControls();
}

void frmMain::showNotFitted()
{
    const int missing = m_session.notPlacedCount();
    const bool show = missing > 0 && !m_session.puzzle().noDirections;
    if (show)
        lblNotFitted->setText(tr("%1 of %2 words did not fit in %3 × %4")
                                  .arg(missing)
                                  .arg(m_session.count())
                                  .arg(m_session.width())
                                  .arg(m_session.height()));
    else
        lblNotFitted->clear();
    if (show == lblNotFitted->isHidden()) {
        lblNotFitted->setVisible(show);
        layoutControls();
    }
}

void frmMain::setWordListExtent()
{
    // The widest entry followed by seven blanks, as the list's own font measures it.
    const QFontMetrics fm(lstWords->font());
    qint32 widestTwips = 0;
    for (int i = 0; i < lstWords->count(); ++i)
        widestTwips = std::max(
            widestTwips, PixelsToTwips(fm.horizontalAdvance(lstWords->item(i)->text() + QString(7, u' '))));
    m_wordListExtent = qint32(std::nearbyint(widestTwips / double(kTwipsPerPixel)));
    // Each row as wide as the extent, so the list scrolls sideways that far (and
    // never less than an entry needs with its tick box).
    const int natural = lstWords->count() > 0 ? lstWords->sizeHintForColumn(0) : 0;
    const int rowHeight = lstWords->count() > 0 ? lstWords->sizeHintForRow(0) : 0;
    const int width = std::max(m_wordListExtent, natural);
    for (int i = 0; i < lstWords->count(); ++i)
        lstWords->item(i)->setSizeHint(QSize(width, rowHeight));
}

int frmMain::listWidthFor() const
{
    const int client = centralWidget()->width();
    const int widest = std::max(kMinListWidth, client - kMinGridWidth);
    const int dragged = Settings::listWidth();
    if (dragged > 0)
        return std::clamp(dragged, kMinListWidth, widest);
    const int share = std::max(kListWidth, int(client * kListShare));
    return std::min(std::clamp(m_listWidth, kListWidth, share), widest);
}

void frmMain::dragListEdge(int listWidth, bool done)
{
    const int widest = std::max(kMinListWidth, centralWidget()->width() - kMinGridWidth);
    const int width = std::clamp(listWidth, kMinListWidth, widest);
    if (width == lstWords->width() && !done)
        return;
    // Kept as it is dragged, so the layout reads it back; a store that cannot be written is logged.
    trapLogOnly(QStringLiteral("frmMain.splList_Drag()"), [width] { Settings::setListWidth(width); });
    layoutControls();
}

void frmMain::describeCutOffEntries()
{
    const QFontMetrics fm(lstWords->font());
    const int indicator = lstWords->style()->pixelMetric(QStyle::PM_IndicatorWidth) + 12;
    const int room = lstWords->viewport()->width();
    for (int i = 0; i < lstWords->count(); ++i) {
        QListWidgetItem* item = lstWords->item(i);
        const bool cut = fm.horizontalAdvance(item->text()) + indicator > room;
        if (cut == item->data(kCutOffRole).toBool())
            continue;
        item->setData(kCutOffRole, cut);
        item->setData(Qt::ToolTipRole, cut ? item->text() : QVariant());
        item->setData(Qt::AccessibleDescriptionRole, entryDescription(item));
    }
}

void frmMain::placeFocusFrame()
{
    // Round the part of the view the scroll bars leave, while the grid has the keyboard.
    const int w = PicContainer->width() - (VScroll1->isHidden() ? 0 : VScroll1->width());
    const int h = PicContainer->height() - (HScroll1->isHidden() ? 0 : HScroll1->height());
    fraGridFocus->setGeometry(0, 0, std::max(0, w), std::max(0, h));
    fraGridFocus->setVisible(Picture1->hasFocus());
    if (fraGridFocus->isVisible())
        fraGridFocus->raise();
}

// ---- Clock and pause ----------------------------------------------------------

QString frmMain::formatSeconds(double seconds) { return QString::number(qint64(std::round(seconds))); }

double frmMain::gameSeconds() const { return m_session.elapsed(); }
bool frmMain::isRunning() const { return m_session.running(); }
bool frmMain::isPaused() const { return m_session.paused(); }

void frmMain::showClock(GameSession::ClockState state, GameSession::ClockState before)
{
    using State = GameSession::ClockState;
    if (state == State::Running)
        Timer1->start();
    else
        Timer1->stop();
    mnuGamePause->setEnabled(state == State::Running || state == State::Paused);
    // A game ended while paused stays covered, and says so, until a new one replaces it.
    const bool paused = state == State::Paused || (state == State::Ended && before == State::Paused);
    mnuGamePause->setText(paused ? unpauseCaption() : pauseCaption());
    // The last timer tick may be most of a second old. Without a game the last time stays.
    if (state != State::Stopped)
        lblTime->setText(formatSeconds(m_session.elapsed()));
    if (state == State::Paused) {
        SetFrameMode(FrameMode::Paused);
        announce(this,
                 tr("Game paused at %1 seconds. Press F5 to go on.").arg(formatSeconds(m_session.elapsed())));
    } else if (state == State::Running && before == State::Paused) {
        SetFrameMode(FrameMode::Playing);
        announce(this, tr("Game resumed at %1 seconds.").arg(formatSeconds(m_session.elapsed())));
    }
}

void frmMain::startClock(double dblElapsed) { m_session.startClock(dblElapsed); }

void frmMain::pauseCommand()
{
    if (m_session.paused())
        m_session.resume();
    else
        m_session.pause();
}

void frmMain::Timer1_Timer() { lblTime->setText(formatSeconds(m_session.elapsed())); }

void frmMain::cmdHideTimer_Click()
{
    if (cmdHideTimer->text() == hideTimerCaption()) {
        lblTime->hide();
        cmdHideTimer->setText(showTimerCaption());
    } else {
        lblTime->show();
        cmdHideTimer->setText(hideTimerCaption());
    }
    showProgress();
}

// ---- Word mode, save and open -------------------------------------------------

void frmMain::chooseWordMode(int mode)
{
    Settings::setWordMode(mode);
    gWordMode = mode;
    setWordModeTicks(mode);
    // A game kept after No goes on in the mode it was built with.
    if (MsgBox(tr("Start new game?"), Prompts::Buttons::YesNo, Prompts::Icon::Question, tr("Kelmora"))
        == Prompts::Answer::Yes)
        NewGame();
}

bool frmMain::saveCommand()
{
    bool saved = false;
    trap(QStringLiteral("frmMain.mnuFileSave_Click()"), [this, &saved] {
        if (m_session.categoryID() == 0) {
            MsgBox(tr("Please select a category first!"), Prompts::Buttons::Ok, Prompts::Icon::Warning,
                   tr("Save Grid"));
            return;
        }
        m_session.pause();
        frmSave& form = SaveForm();
        form.CategoryID = m_session.categoryID();
        form.Time = m_session.elapsed();
        form.Words = m_session.savedWords();
        form.Grid = m_grid->GetGridValues();
        form.Mode = 0;
        // The game's own size: the defaults may have changed since it began.
        form.XValue = m_session.width();
        form.YValue = m_session.height();
        form.ShowModal(this);
        focusGrid();
        saved = !form.Canceled;
        if (saved)
            m_session.markSaved();
    });
    return saved;
}

void frmMain::mnuFileOpen_Click()
{
    trap(QStringLiteral("frmMain.mnuFileOpen_Click()"), [this] {
        const auto refocus = qScopeGuard([this] { focusGrid(); });
        frmSave& form = SaveForm();
        form.Mode = 1;
        form.ShowModal(this);
        if (form.Canceled)
            return;
        // Taken before the question: saving the game in progress uses the same window.
        const double time = form.Time;
        const WordTable words = form.Words;
        const GridDataPtr grid = form.Grid;
        const qint32 categoryID = form.CategoryID;
        const qint32 x = form.XValue;
        const qint32 y = form.YValue;
        if (!mayLoseGame())
            return;
        // Kept so that a load that fails part-way puts the game in progress back.
        const auto previousFrameMode = FrameMode(m_frameMode);
        const GridDataPtr previousGrid = m_session.hasGame() ? m_grid->GetGridValues() : GridDataPtr();
        SetFrameMode(FrameMode::Loading);
        try {
            m_grid->LoadGrid(*grid, true, x, y);
        } catch (...) {
            restoreGrid(previousGrid, previousFrameMode);
            throw;
        }
        m_session.startOpened(words, *grid, x, y, gWordMode, time);
        if (!selectCategoryEntry(categoryID)) {
            // Its category has been deleted since: the game keeps its own key.
            showCategoryTicks(0);
            m_session.setCategory(categoryID, m_session.categoryNumbers());
            lblCategory->setText(tr("(deleted category)"));
        }
        gDefaultX = x;
        gDefaultY = y;
        SetFrameMode(FrameMode::Playing);
        qCDebug(lcUi) << "saved game opened: category" << categoryID << "size" << x << "x" << y << "at"
                      << time << "s";
    });
}

// ---- Zoom ----------------------------------------------------------------------

void frmMain::zoomChanged(qint32 percent)
{
    showZoomLimits();
    // A fitted size follows the window; the zoom kept is the last one chosen.
    if (m_grid->fitToWindow())
        return;
    // A store that cannot be written is told as every other setting's is, but
    // only the first time: each later step is just logged, so zooming on
    // brings no box per step.
    const QString label = QStringLiteral("frmMain.zoomChanged()");
    const auto save = [percent] { GridZoom::save(percent); };
    if (m_zoomFailureTold)
        trapLogOnly(label, save);
    else
        m_zoomFailureTold = !trap(label, save);
}

void frmMain::fitChanged(bool on)
{
    mnuViewFit->setChecked(on);
    trapLogOnly(QStringLiteral("frmMain.fitChanged()"), [on] { Settings::setFitToWindow(on); });
}

// ---- Ticking words off, hints, end of game -------------------------------------

QString frmMain::wordOfEntry(int i) const
{
    return i >= 0 && i < m_session.count() ? m_session.entry(i).word : QString();
}

int frmMain::listRowOfEntry(int i) const { return int(m_listEntries.indexOf(i)); }

int frmMain::entryOfListRow(int row) const { return m_listEntries.value(row, -1); }

void frmMain::setTickInCode(int i, bool ticked)
{
    const int row = listRowOfEntry(i);
    QListWidgetItem* item = lstWords->item(row);
    if (!item)
        return;
    const bool before = UntickingInCode;
    UntickingInCode = true;
    const auto restore = qScopeGuard([&] { UntickingInCode = before; });
    const Qt::CheckState state = ticked ? Qt::Checked : Qt::Unchecked;
    const bool changed = item->checkState() != state;
    item->setCheckState(state);
    // Putting back a tick the player was refused is no news: the refusal says it.
    if (changed && !m_quietTicks)
        tellTick(lstWords, row);
}

bool frmMain::AllWordsTicked() const { return m_session.count() > 0 && m_session.allTicked(); }

void frmMain::lstWords_ItemCheck(int row)
{
    // Tick changes the program makes itself (loading the lists, refusing or
    // restoring a tick) are never the player's.
    if (LoadingLists || UntickingInCode)
        return;
    const int item = entryOfListRow(row);
    trap(QStringLiteral("frmMain.lstWords_ItemCheck(%1)").arg(item), [&] {
        QListWidgetItem* entry = lstWords->item(row);
        if (!entry || item < 0 || item >= m_session.count() || lstWords->currentRow() < 0)
            return;
        // Whatever happens, the list shows the session's tick (also on a failure).
        const auto showSessionTick = qScopeGuard([&] {
            const bool before = m_quietTicks;
            m_quietTicks = true;
            setTickInCode(item, m_session.entry(item).ticked());
            m_quietTicks = before;
        });
        if (entry->checkState() != Qt::Checked || m_session.entry(item).ticked() || m_session.ended())
            return; // a tick, once given, cannot be taken back by the player
        // The session tells the verdict: showTicked, showRefused and endGame answer it.
        m_session.playerTicks(item, m_grid->LockSelection(m_session.entry(item).word));
    });
}

void frmMain::showTicked(int i)
{
    playSound(m_session.allTicked() ? GameSounds::Sound::Finished : GameSounds::Sound::Found);
    // The player's own tick stays, and the list tells it; a tick made elsewhere is put in.
    const int row = listRowOfEntry(i);
    const QListWidgetItem* entry = lstWords->item(row);
    const bool tickedInList = entry && entry->checkState() == Qt::Checked;
    setTickInCode(i, true);
    if (tickedInList)
        tellTick(lstWords, row);
    const QListWidgetItem* other = lstDefinitions->item(row);
    txtDefinition->setPlainText(other ? other->text() : QString());
    // The grid says what was found.
    m_grid->announce(tr("Found %1, %2 of %3")
                         .arg(m_session.entry(i).word, QString::number(m_session.foundCount()),
                              QString::number(m_session.placedCount())));
}

QString frmMain::newGameReading(const QString& category, int width, int height, int words, int notFitted)
{
    if (notFitted > 0)
        return tr("%1, %2 by %3, %4 words, %5 did not fit")
            .arg(category, QString::number(width), QString::number(height), QString::number(words),
                 QString::number(notFitted));
    return tr("%1, %2 by %3, %4 words")
        .arg(category, QString::number(width), QString::number(height), QString::number(words));
}

void frmMain::announceNewGame()
{
    if (m_session.hasGame())
        announce(this,
                 newGameReading(lblCategory->text(), m_session.width(), m_session.height(), m_session.count(),
                                m_session.notPlacedCount()));
}

void frmMain::showRefused()
{
    playSound(GameSounds::Sound::Refused);
    MsgBox(tr("Sorry that word is not found."), Prompts::Buttons::Ok, Prompts::Icon::Warning, tr("Kelmora"));
}

void frmMain::playSound(GameSounds::Sound sound)
{
    // Read each time: the player may turn sounds on or off mid-game.
    m_sounds.setEnabled(frmProperties::playSoundsSetting());
    m_sounds.play(sound);
}

void frmMain::gridSelectionFinished()
{
    if (!m_session.running() || !frmProperties::autoTickSetting())
        return;
    trap(QStringLiteral("frmMain.gridSelectionFinished()"), [this] {
        const Cells* selected = m_grid->SelectedCells();
        if (!selected || !m_grid->NewCircle())
            return;
        for (int i = 0; i < m_session.count(); ++i) {
            const SessionEntry& e = m_session.entry(i);
            if (!e.placed || e.ticked() || !GridModel::SpellsWord(*selected, e.word))
                continue;
            const int row = listRowOfEntry(i);
            if (QListWidgetItem* entry = lstWords->item(row)) {
                // The player's tick: lstWords_ItemCheck locks, shows the definition and ends the game.
                lstWords->setCurrentRow(row);
                entry->setCheckState(Qt::Checked);
            }
            return;
        }
        // A run that spells no open word stays selected, without a word.
    });
}

void frmMain::endGame()
{
    if (endPlayGame())
        return;
    const FastestTimeEntry filed = *m_session.fastestTime();
    // The final count shows before the windows of the fastest times cover it.
    showProgress();
    lblProgress->repaint();
    announce(this, tr("All words found in %1 seconds. The game is over.").arg(formatSeconds(filed.time)));
    frmScores& scores = ScoresForm();
    scores.DisplayHighScores(filed.categoryID, filed.width, filed.height, filed.mode, filed.time);
    scores.ShowModal(this); // hides it first when it is open from the menu
    focusGrid();
}

void frmMain::mnuHelpFindWord_Click()
{
    trap(QStringLiteral("frmMain.mnuHelpFindWord_Click()"), [this] {
        const std::optional<QString> answer = Prompts::instance().input(
            tr("Please type the word here.\nNote: You will recieve a 50 second penalty."), tr("Cheater!"),
            QString());
        if (!answer || answer->trimmed().isEmpty())
            return;
        const QString word = upperKeepSharpS(*answer);
        if (m_grid->FindWord(word)) {
            m_session.wordShown(word);
            announce(this,
                     tr("%1 is shown in the grid; %2 seconds are added to your time.")
                         .arg(word, formatSeconds(GameSession::kPenaltySeconds)));
        } else
            MsgBox(tr("Could not find the word!"), Prompts::Buttons::Ok, Prompts::Icon::Warning,
                   tr("Cheater!"));
    });
}

void frmMain::mnuHelpFindAll_Click()
{
    trap(QStringLiteral("frmMain.mnuHelpFindAll_Click()"), [this] {
        if (MsgBox(tr("Are you sure you want to give up?\n"
                      "Note: You will recieve a 50 second penalty for each word."),
                   Prompts::Buttons::YesNo, Prompts::Icon::Question, tr("Cheater!"))
            != Prompts::Answer::Yes)
            return;
        QStringList words = m_session.openWords();
        words.append(QString()); // the empty trailing element FindAll skips
        bool allFound = false;
        {
            QApplication::setOverrideCursor(Qt::WaitCursor);
            const auto restore = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
            allFound = m_grid->FindAll(words);
        }
        if (allFound) {
            m_session.allShown();
            announce(this,
                     tr("Every word is shown in the grid; %1 seconds are added to your time.")
                         .arg(formatSeconds(GameSession::kPenaltySeconds * (words.size() - 1))));
        } else
            MsgBox(tr("All words could not be found."), Prompts::Buttons::Ok, Prompts::Icon::Information,
                   tr("Cheater!"));
    });
}
