// SPDX-License-Identifier: GPL-3.0-or-later
#include "extras/frmTip.h"

#include "data/ShippedLibrary.h"
#include "extras/ExtrasArt.h"
#include "platform/AppError.h"
#include "platform/Clock.h"
#include "platform/TextFile.h"
#include "platform/Twips.h"
#include "settings/Settings.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include <cmath>
#include <cstring>

namespace {

/// The tip area with our picture at its left: white in a light palette, the
/// palette's paper colour in any other, and its labels take the paper's text.
class TipPanel : public QWidget {
public:
    explicit TipPanel(QWidget* parent)
        : QWidget(parent)
    {
        // The labels placed on the panel inherit this role, and Qt picks their text colour to go
        // with it: Text for Base, where a plain window would give WindowText.
        setBackgroundRole(QPalette::Base);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), palette().color(QPalette::Base));
        p.setPen(palette().color(QPalette::Mid));
        // A one-pixel outline reaches one pixel beyond the rectangle's width and height, so
        // without the shrinking its right and bottom edges would fall outside the panel.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
        // The badge spans 120 to 660 twips from the left, which is why the constructor starts the
        // labels at 840.
        const int side = TwipsToPixels(540);
        p.drawImage(QPoint(TwipsToPixels(120), TwipsToPixels(120)),
                    ExtrasArt::puzzleBadge(side, devicePixelRatioF()));
    }
};

std::uint64_t clockSeed()
{
    const double now = ClockNow();
    std::uint64_t bits = 0;
    static_assert(sizeof bits == sizeof now);
    // Copies the raw bits of the time instead of converting it, so the fraction counts too and two
    // close readings still give different seeds.
    std::memcpy(&bits, &now, sizeof bits);
    return bits;
}

} // namespace

bool ShowTipsSetting() { return Settings::showTips(); }

frmTip::frmTip(QWidget* parent, bool ignoreShowTips)
    : QDialog(parent,
              Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
    , m_random(0)
{
    setWindowTitle(tr("Tip of the Day"));
    setFixedSize(TwipsToPixels(5415), TwipsToPixels(3285));

    Picture1 = new TipPanel(this);
    Picture1->setGeometry(TwipsRect(120, 120, 3855, 2520));

    Label1 = new QLabel(tr("Did you know..."), Picture1);
    Label1->setTextFormat(Qt::PlainText);
    QFont bold = Label1->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.15);
    Label1->setFont(bold);
    Label1->setGeometry(TwipsRect(840, 150, 2900, 360));

    lblTipText = new QLabel(Picture1);
    // Tips come from a file; as plain text, any markup in a line shows literally.
    lblTipText->setTextFormat(Qt::PlainText);
    lblTipText->setWordWrap(true);
    lblTipText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblTipText->setGeometry(TwipsRect(840, 600, 2900, 1800));

    cmdOK = new QPushButton(tr("OK"), this);
    cmdOK->setGeometry(TwipsRect(4095, 120, 1215, 375));
    cmdOK->setDefault(true);
    cmdOK->setAutoDefault(true);
    cmdNextTip = new QPushButton(tr("&Next Tip"), this);
    cmdNextTip->setGeometry(TwipsRect(4095, 600, 1215, 375));
    // Buttons in a dialog are auto-default unless told otherwise; with this off, Enter still means
    // OK while Next Tip has the focus.
    cmdNextTip->setAutoDefault(false);

    chkLoadTipsAtStartup = new QCheckBox(tr("&Show Tips at Startup"), this);
    chkLoadTipsAtStartup->setGeometry(TwipsRect(120, 2760, 3855, 375));

    // QDialog's Esc already rejects; Enter goes to the default OK.
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdNextTip, &QPushButton::clicked, this, &frmTip::ShowNextTip);
    // clicked, not toggled: only the player's clicks are stored.
    connect(chkLoadTipsAtStartup, &QCheckBox::clicked, this,
            [](bool ticked) { Settings::setShowTips(ticked); });

    // Has to come last: it ticks the checkbox and fills the tip label, which must exist by then.
    Form_Load(ignoreShowTips);
}

frmTip::~frmTip() = default;

void frmTip::Form_Load(bool ignoreShowTips)
{
    const bool show = ShowTipsSetting();
    // A suppressed window is left without a tip and with its checkbox unset; callers must check
    // wantsShowing() before showing it.
    if (!show && !ignoreShowTips) {
        m_wanted = false;
        return;
    }
    chkLoadTipsAtStartup->setChecked(show);
    // Seeded before loading, because LoadTips() draws its first random tip at once.
    m_random.seed(clockSeed());
    // A file with no lines reads as successfully as a full one, but has nothing to show.
    if (!LoadTips(TipsFile(QLocale())) || m_tips.isEmpty())
        lblTipText->setText(tr("There are no tips."));
}

// Also shows a random tip when the read succeeds, so a caller needs no separate call for the first
// one.
bool frmTip::LoadTips(const QString& sFile)
{
    if (sFile.isEmpty() || !QFileInfo(sFile).isFile())
        return false;
    QStringList lines;
    try {
        lines = TextFile::readLines(sFile);
    } catch (const AppError&) {
        return false; // unreadable: the caller says there are no tips
    }
    // Appends, so a second file adds to the tips already held and the draw covers them all.
    m_tips += lines;
    ShowRandomTip();
    return true;
}

void frmTip::ShowRandomTip()
{
    // Scales the draw to a number from 1 to the count, given that next() is at least 0 and below
    // 1: with 10 tips, 0.5 gives floor(6) = 6. An empty list gives 1, which DisplayCurrentTip()
    // ignores.
    m_currentTip = static_cast<int>(std::floor(m_random.next() * m_tips.size() + 1));
    DisplayCurrentTip();
}

void frmTip::ShowNextTip()
{
    ++m_currentTip;
    // Wraps round: with 3 tips, 3 becomes 4 and then 1.
    if (m_currentTip > m_tips.size())
        m_currentTip = 1;
    DisplayCurrentTip();
}

void frmTip::DisplayCurrentTip()
{
    if (m_tips.isEmpty())
        return;
    // The counter starts at 1 and the list at 0, so tip 6 is entry 5.
    lblTipText->setText(m_tips.at(m_currentTip - 1));
}

void ShowTipOfTheDay(QWidget* parent, bool ignoreShowTips)
{
    // The constructor already reads the setting and the tips, so the answer is known before
    // anything is on screen.
    frmTip w(parent, ignoreShowTips);
    if (w.wantsShowing())
        w.exec();
}
