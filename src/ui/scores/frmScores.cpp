// SPDX-License-Identifier: GPL-3.0-or-later
#include "scores/frmScores.h"

#include "platform/DatabaseLocation.h"
#include "platform/ErrorHandler.h"
#include "platform/Prompts.h"
#include "platform/Twips.h"
#include "scores/ScoreStore.h"
#include "scores/frmNewHigh.h"
#include "widgets/PlainLabel.h"
#include "widgets/SharedForm.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QToolTip>
#include <QVBoxLayout>
#include <QWindow>

#include <cmath>
#include <memory>

namespace {
// The window's size in the original layout.
constexpr int kWidth = TwipsToPixels(5295);
constexpr int kHeight = TwipsToPixels(5790);
// Places count from 1, so the loops run from 1 to kPlaces and index the label arrays by the place
// itself.
constexpr int kPlaces = ScoreTable::kPlaces;

// Name of the dynamic property in which a name label carries its winner's message, read and
// written by nameTag() and setNameTag().
const char* const kTagProperty = "tag";

// A name wider than its column ends in "..." and shows whole as a tool tip;
// text() stays the name as stored.
class NameLabel : public QLabel {
public:
    using QLabel::QLabel;

protected:
    // Replaces QLabel's painting, which would cut the text off without dots. The frame must be
    // drawn here as well, since the base version is not called.
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        drawFrame(&p);
        const QRect box = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
        p.setFont(font());
        p.setPen(palette().color(foregroundRole()));
        p.drawText(box, int(alignment()) | Qt::TextSingleLine, elided());
    }
    bool event(QEvent* e) override
    {
        // Uses the same elided() as the painting, so the tool tip appears exactly when the name is
        // shown shortened; otherwise QLabel handles the event. The cast holds because a ToolTip
        // event is a QHelpEvent.
        if (e->type() == QEvent::ToolTip && elided() != text()) {
            QToolTip::showText(static_cast<QHelpEvent*>(e)->globalPos(), text(), this);
            return true;
        }
        return QLabel::event(e);
    }

private:
    QString elided() const
    {
        // The margin counts on both sides: contents 120 wide with a margin of 4 leave 112 for the
        // text.
        const int room = contentsRect().width() - 2 * margin();
        return fontMetrics().elidedText(text(), Qt::ElideRight, room);
    }
};

QFrame* line(QWidget* parent)
{
    auto* f = new QFrame(parent);
    f->setFrameShape(QFrame::HLine);
    f->setFrameShadow(QFrame::Sunken);
    return f;
}

}

frmScores& ScoresForm() { return SharedForm<frmScores>::get(); }

void DestroyScoresForm() { SharedForm<frmScores>::destroy(); }

// Builds the window around a category box and two hidden lists that run parallel to it, row for
// row. The scores are not read here: setVisible() or the first DisplayHighScores() does that.
frmScores::frmScores(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(tr("Fastest Times"));
    setFixedSize(kWidth, kHeight);

    cboCategories = new QComboBox(this);
    cboCategories->setEditable(false);
    // Keeps long entries from demanding more width than the fixed window has.
    cboCategories->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // Row i belongs to entry i of the category box: the text is the grid's x, the user data its y.
    // lstModes holds the mode of the same entry.
    lstXYs = new QListWidget(this);
    lstXYs->hide();
    lstXYs->setAccessibleName(tr("Grid sizes"));
    lstModes = new QListWidget(this);
    lstModes->hide();
    lstModes->setAccessibleName(tr("Word modes"));

    QFont bold12 = font();
    bold12.setPointSize(12);
    bold12.setBold(true);

    auto* table = new QGridLayout;
    table->setHorizontalSpacing(8);
    table->addWidget(plainLabel(tr("Place"), this), 0, 0);
    table->addWidget(plainLabel(tr("Name"), this), 0, 1);
    auto* timeHead = plainLabel(tr("Time"), this);
    timeHead->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    table->addWidget(timeHead, 0, 2);
    table->addWidget(line(this), 1, 0, 1, 3);
    // Grid row 0 holds the headings and row 1 the line, so place i sits in row i + 1: place 1 in
    // row 2. The closing line follows the last place in row kPlaces + 2.
    for (int i = 1; i <= kPlaces; ++i) {
        table->addWidget(plainLabel(QString::number(i) + QLatin1Char('.'), this), i + 1, 0);
        lblName[i] = new NameLabel(this);
        // Names are typed by players; plain text keeps one that looks like markup from being
        // interpreted.
        lblName[i]->setTextFormat(Qt::PlainText);
        lblName[i]->setFont(bold12);
        // Together with the Ignored policy this stops a long name from widening its column. The
        // label takes what the column stretch gives it, and NameLabel shortens the text to fit.
        lblName[i]->setMinimumWidth(1);
        lblName[i]->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        lblName[i]->setCursor(Qt::PointingHandCursor);
        // The labels have no click signal; eventFilter() watches them for presses and focus.
        lblName[i]->installEventFilter(this);
        // A name also shows its message when the keyboard reaches it; only
        // filled rows take the keyboard.
        lblName[i]->setFocusPolicy(Qt::NoFocus);
        lblName[i]->setStyleSheet(QStringLiteral("QLabel:focus { border: 1px dotted palette(text); }"));
        lblName[i]->setAccessibleDescription(tr("Place %1; shows the winner's message").arg(i));
        table->addWidget(lblName[i], i + 1, 1);
        lblTime[i] = plainLabel(QString(), this);
        lblTime[i]->setFont(bold12);
        lblTime[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Reserves room for five digits, so the column keeps its width while the times are empty
        // or short.
        lblTime[i]->setMinimumWidth(QFontMetrics(bold12).horizontalAdvance(QStringLiteral("00000")));
        table->addWidget(lblTime[i], i + 1, 2);
    }
    table->addWidget(line(this), kPlaces + 2, 0, 1, 3);
    table->setColumnStretch(1, 1);

    lblMessage = plainLabel(QString(), this);
    lblMessage->setWordWrap(true);
    lblMessage->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblMessage->setMargin(4);
    // A long message scrolls inside its border instead of being cut off.
    auto* messageBox = new QScrollArea(this);
    messageBox->setWidget(lblMessage);
    // The label takes the width of the view, so the text wraps there and grows downward only; that
    // is why no horizontal scroll bar is needed.
    messageBox->setWidgetResizable(true);
    messageBox->setFrameShape(QFrame::Box);
    messageBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    messageBox->setBackgroundRole(QPalette::Window);

    cmdClearScores = new QPushButton(tr("Clear Scores"), this);
    // Push buttons in a dialog are auto-default, so Enter would trigger this one while it has the
    // focus. Switched off, Enter goes to Close instead.
    cmdClearScores->setAutoDefault(false);
    cmdClose = new QPushButton(tr("Close"), this);
    QFont closeFont = cmdClose->font();
    closeFont.setBold(true);
    cmdClose->setFont(closeFont);
    cmdClose->setDefault(true);

    auto* top = new QHBoxLayout;
    QLabel* categoryLabel = plainLabel(tr("Category:"), this);
    categoryLabel->setBuddy(cboCategories);
    cboCategories->setAccessibleName(tr("Category"));
    // A reader says a combo box without its value: the shown choice is its description too.
    connect(cboCategories, &QComboBox::currentTextChanged, cboCategories,
            [this](const QString& shown) { cboCategories->setAccessibleDescription(shown); });
    top->addWidget(categoryLabel);
    top->addWidget(cboCategories, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdClearScores);
    buttons->addStretch(1);
    buttons->addWidget(cmdClose);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addSpacing(6);
    layout->addLayout(table);
    QLabel* messageLabel = plainLabel(tr("Winner's message:"), this);
    messageLabel->setBuddy(messageBox);
    messageBox->setAccessibleName(tr("Winner's message"));
    lblMessage->setAccessibleName(tr("Winner's message"));
    layout->addWidget(messageLabel);
    layout->addWidget(messageBox, 1);
    layout->addLayout(buttons);

    // activated comes from the user's choice and not from setCurrentIndex(), so filling the box
    // does not run this; LoadScoreCategories() calls the routine itself.
    connect(cboCategories, &QComboBox::activated, this, [this] {
        trap(QStringLiteral("frmScores.cboCategories_Click()"), [this] { cboCategories_Click(); });
    });
    connect(cmdClearScores, &QPushButton::clicked, this, [this] {
        trap(QStringLiteral("frmScores.cmdClearScores_Click()"), [this] { cmdClearScores_Click(); });
    });
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);

    // The routines open a connection again when none is held, and report there.
    trapLogOnly(QStringLiteral("frmScores.Form_Initialize()"), [this] { openConnectionIfNone(); });
}

frmScores::~frmScores() { m_cn.Close(); }

// For a category "Animals", 15 by 12 and mode 0 this gives "Animals  15x12    Words". Any mode
// other than 0 reads as definitions.
QString frmScores::combinationText(const QString& strCategory, qint32 lngX, qint32 lngY, qint32 intMode)
{
    return strCategory + QStringLiteral("  ") + QString::number(lngX) + QLatin1Char('x')
        + QString::number(lngY) + (intMode == 0 ? tr("    Words") : tr("    Definitions"));
}

QString frmScores::formatTime(double dblTime)
{
    // llround() has no usable result for infinity or NaN, so such a time shows as blank. Others go
    // to the nearest whole number, halves away from zero: 74.5 becomes "75".
    if (!std::isfinite(dblTime))
        return QString();
    return QString::number(static_cast<qint64>(std::llround(dblTime)));
}

void frmScores::openConnectionIfNone()
{
    if (!m_cn.IsOpen())
        m_cn.Open(CurrentConnectionString());
}

QString frmScores::nameTag(int intPlace) const
{
    return lblName[intPlace]->property(kTagProperty).toString();
}

void frmScores::setNameTag(int intPlace, const QString& strNote)
{
    lblName[intPlace]->setProperty(kTagProperty, strNote);
}

// Empties the rows but not lblMessage; Form_Unload() and cmdClearScores_Click() clear that
// themselves.
void frmScores::ClearScoreLabels()
{
    for (int i = 1; i <= kPlaces; ++i) {
        lblName[i]->clear();
        lblName[i]->setFocusPolicy(Qt::NoFocus);
        setNameTag(i, QString());
        lblTime[i]->clear();
    }
}

// Shows the scores of one combination and, when given a new time, enters it first. With a new time
// it runs twice: LoadScoreCategories() selects the combination and comes back here through
// cboCategories_Click() with a time of 0, which ends the round.
void frmScores::DisplayHighScores(qint32 lngCategoryID, qint32 lngX, qint32 lngY, qint32 intMode,
                                  double dblNewTime)
{
    const bool newTime = ScoreTable::isNewTime(dblNewTime);
    // A second end of game while the name is being asked never enters a time twice.
    if (newTime && m_entering)
        return;
    if (!m_loaded) {
        // The first access loads the window; a failure there must not cost the new time.
        m_loaded = true;
        // The key with category -1 is there to match no entry, so the list is filled without
        // selecting or showing a combination.
        trapLogOnly(QStringLiteral("frmScores.Form_Load()"), [this] { LoadScoreCategories(-1, 0, 0, 0); });
    }
    // Needed although the load above opens the connection too: its failure was only logged. A
    // failure here goes to the caller.
    openConnectionIfNone();
    const ScoreKey key{lngCategoryID, lngX, lngY, intMode};

    ClearScoreLabels();
    if (newTime) {
        m_entering = true;
        // Clears the flag on leaving this block, also when an exception does so; otherwise later
        // new times would be turned away.
        const auto reset = qScopeGuard([this] { m_entering = false; });
        ScoreTable table = ScoreStore::Read(m_cn, key);
        // A place of 0 or less means the time did not make the table, and no name is asked for.
        if (const int place = table.placeOf(dblNewTime); place > 0) {
            ScoreRow row;
            row.time = dblNewTime;
            // Runs its own event loop until OK is pressed, which is how a second call can arrive
            // here while m_entering is set.
            frmNewHigh::GetNewScoreInfo(place, row.name, row.note);
            ScoreStore::Enter(m_cn, key, table, row);
        }
    }

    // Read again instead of reusing the table above, so the window shows what is actually stored.
    const ScoreTable shown = ScoreStore::Read(m_cn, key);
    // Places count from 1 and rows from 0: place 1 is rows()[0]. With fewer rows than places, the
    // remaining labels stay cleared.
    for (int j = 1; j <= ScoreTable::kPlaces && j <= shown.size(); ++j) {
        const ScoreRow& row = shown.rows()[j - 1];
        lblName[j]->setText(row.name);
        lblName[j]->setFocusPolicy(row.name.isEmpty() ? Qt::NoFocus : Qt::StrongFocus);
        setNameTag(j, row.note);
        lblTime[j]->setText(formatTime(row.time));
        // The best time's message is shown until another name is clicked or focused.
        if (j == 1)
            lblMessage->setText(row.note);
    }

    // The new time may have created a combination that the list does not hold yet, so the list is
    // rebuilt and this entry selected.
    if (newTime)
        LoadScoreCategories(lngCategoryID, lngX, lngY, intMode);
}

void frmScores::LoadScoreCategories(qint32 lngCategoryID, qint32 lngX, qint32 lngY, qint32 intMode)
{
    // Emptied first, so a failing read never leaves entries of a stale list behind.
    cboCategories->clear();
    lstXYs->clear();
    lstModes->clear();

    openConnectionIfNone();
    const QList<ScoreCombination> rows = ScoreStore::Combinations(m_cn);

    int found = -1;
    // Each pass adds one entry to the box and to both hidden lists. They must stay in step, since
    // selectedCombination() reads all three with one index.
    for (const ScoreCombination& c : rows) {
        const ScoreKey& k = c.key;
        cboCategories->addItem(combinationText(c.name, k.x, k.y, k.mode), k.categoryID);
        auto* xy = new QListWidgetItem(QString::number(k.x), lstXYs);
        xy->setData(Qt::UserRole, k.y);
        lstModes->addItem(QString::number(k.mode));
        // The entry was just appended, so its index is the count less one.
        if (k.categoryID == lngCategoryID && k.x == lngX && k.y == lngY && k.mode == intMode)
            found = cboCategories->count() - 1;
    }

    // The box selects its first entry by itself; only a match is selected.
    cboCategories->setCurrentIndex(found);
    // Without a match nothing is displayed, and the labels keep what they show.
    if (found >= 0)
        cboCategories_Click();
}

void frmScores::DeleteScores(qint32 lngCategoryID, qint32 lngX, qint32 lngY, qint32 intMode)
{
    openConnectionIfNone();
    ScoreStore::Delete(m_cn, {lngCategoryID, lngX, lngY, intMode});
}

// Collects the key of the chosen entry from the box and the hidden lists. When nothing is chosen
// it returns false and leaves the arguments untouched.
bool frmScores::selectedCombination(qint32& lngCategoryID, qint32& lngX, qint32& lngY, qint32& intMode) const
{
    const int i = cboCategories->currentIndex();
    if (i < 0 || i >= lstXYs->count() || i >= lstModes->count())
        return false;
    lngCategoryID = cboCategories->itemData(i).toInt();
    lngX = lstXYs->item(i)->text().toInt();
    lngY = lstXYs->item(i)->data(Qt::UserRole).toInt();
    intMode = lstModes->item(i)->text().toInt();
    return true;
}

void frmScores::cboCategories_Click()
{
    qint32 category = 0, x = 0, y = 0, mode = 0;
    if (!selectedCombination(category, x, y, mode))
        return;
    // A time of 0 asks for display only, with no name prompt and no reload.
    DisplayHighScores(category, x, y, mode, 0);
}

void frmScores::cmdClearScores_Click()
{
    const QString title = tr("Clear Scores");
    qint32 category = 0, x = 0, y = 0, mode = 0;
    if (!selectedCombination(category, x, y, mode)) {
        MsgBox(tr("Please select a category from the list first!"), Prompts::Buttons::Ok,
               Prompts::Icon::Warning, title);
        return;
    }
    if (MsgBox(tr("Are you sure you want to delete the scores for the selected "
                  "category?"),
               Prompts::Buttons::YesNo, Prompts::Icon::Question, title)
        != Prompts::Answer::Yes)
        return;
    // The deletion comes first: if it fails, the labels and the list still show the scores. The
    // reload then rebuilds the list from what is stored and leaves nothing selected.
    DeleteScores(category, x, y, mode);
    ClearScoreLabels();
    lblMessage->clear();
    LoadScoreCategories(-1, 0, 0, 0);
}

void frmScores::Form_Load()
{
    // Set before loading, so a failed load is not repeated until Form_Unload() clears the flag.
    m_loaded = true;
    LoadScoreCategories(-1, 0, 0, 0);
}

// Empties the window and marks it as not loaded, so the next showing reads the database afresh.
void frmScores::Form_Unload()
{
    m_loaded = false;
    cboCategories->clear();
    lstXYs->clear();
    lstModes->clear();
    ClearScoreLabels();
    lblMessage->clear();
}

void frmScores::setVisible(bool visible)
{
    // Loads before the window appears. When DisplayHighScores() has already filled it, m_loaded is
    // set and this is skipped, so the scores just shown are not lost.
    if (visible && !m_loaded)
        trap(QStringLiteral("frmScores.Form_Load()"), [this] { Form_Load(); });
    QDialog::setVisible(visible);
}

// Accepting and rejecting both end here, so the window is unloaded however the player closes it.
void frmScores::done(int result)
{
    Form_Unload();
    QDialog::done(result);
}

int frmScores::ShowModal(QWidget* owner)
{
    // A visible window cannot become modal.
    if (isVisible())
        hide();
    // winId() creates the native window, without which windowHandle() is null. The hide() above
    // does not pass through done(), so the scores already filled in stay for the modal showing.
    if (owner) {
        winId();
        if (QWindow* own = owner->window()->windowHandle())
            windowHandle()->setTransientParent(own);
    }
    return exec();
}

bool frmScores::eventFilter(QObject* watched, QEvent* event)
{
    // A press or the arrival of keyboard focus on a name shows that winner's message; for an empty
    // row the tag is empty and so the message is cleared.
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::FocusIn) {
        for (int i = 1; i <= kPlaces; ++i) {
            if (watched == lblName[i]) {
                lblMessage->setText(nameTag(i));
                break;
            }
        }
    }
    // The event is passed on rather than consumed, so the label still gets its press or focus.
    return QDialog::eventFilter(watched, event);
}
