// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/frmGridSize.h"

#include "app/modGlobals.h"
#include "platform/Prompts.h"
#include "platform/Rounding.h"
#include "platform/Twips.h"
#include "puzzle/GridLimits.h"
#include "settings/Settings.h"
#include "widgets/Announcer.h"
#include "widgets/SharedForm.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include <algorithm>

namespace {
// Lets the player type or scroll a grid size and stores the accepted one in gDefaultX and
// gDefaultY. Each box and its bar follow one another, and two flags keep that from going in
// circles: m_settingBars mutes both directions while code moves a bar, and ScrollUpdating keeps
// text that came from a bar from moving it again. GetGridSize() fills the shared form, runs it and
// reports whether OK was accepted; only cmdOK_Click() checks the numbers and stores them.
double sizeOf(const QLineEdit* box) { return Settings::sizeFromText(box->text()); }
}

frmGridSize::frmGridSize(QWidget* parent)
    : QDialog(parent,
              Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                  | Qt::WindowCloseButtonHint)
{
    setWindowTitle(tr("Custom Grid Size"));
    setFixedSize(TwipsToPixels(4680), TwipsToPixels(2100));
    // The twip layout was made for this face and size.
    setFont(QFont(QStringLiteral("MS Sans Serif"), 8));

    Label1 = new QLabel(tr("Height:"), this);
    Label1->setGeometry(TwipsRect(315, 315, 630, 330));
    txtHeight = new QLineEdit(QStringLiteral("30"), this);
    txtHeight->setGeometry(TwipsRect(945, 315, 2955, 330));
    VScroll1 = new QScrollBar(Qt::Vertical, this);
    VScroll1->setGeometry(TwipsRect(3900, 300, 240, 315));

    Label2 = new QLabel(tr("Width:"), this);
    Label2->setGeometry(TwipsRect(315, 840, 630, 330));
    txtWidth = new QLineEdit(QStringLiteral("30"), this);
    txtWidth->setGeometry(TwipsRect(945, 840, 2955, 330));
    VScroll2 = new QScrollBar(Qt::Vertical, this);
    VScroll2->setGeometry(TwipsRect(3900, 825, 240, 315));

    for (QLineEdit* box : {txtHeight, txtWidth}) {
        readWholeText(box);
        box->setMaxLength(20);
        box->installEventFilter(this);
    }
    VScroll1->setAccessibleName(tr("Change the height"));
    VScroll2->setAccessibleName(tr("Change the width"));
    for (QScrollBar* bar : {VScroll1, VScroll2}) {
        // The bars run upside down, since a scroll bar's value grows downwards: size is 50 less
        // the value, so the up arrow enlarges the grid. The starting value 20 therefore matches
        // the 30 in the boxes. It is set before the signals are connected and so rewrites nothing.
        bar->setRange(0, kMaxGridSize);
        bar->setSingleStep(1);
        bar->setPageStep(1);
        bar->setValue(20);
    }
    // The labels share their box's line so the captions sit level with the text.
    for (QLabel* label : {Label1, Label2})
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Label1->setBuddy(txtHeight);
    Label2->setBuddy(txtWidth);

    cmdOK = new QPushButton(tr("OK"), this);
    cmdOK->setGeometry(TwipsRect(630, 1470, 1590, 435));
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(tr("Cancel"), this);
    cmdCancel->setGeometry(TwipsRect(2415, 1470, 1590, 435));

    connect(VScroll1, &QScrollBar::valueChanged, this, [this] { scrollChanged(VScroll1, txtHeight); });
    connect(VScroll2, &QScrollBar::valueChanged, this, [this] { scrollChanged(VScroll2, txtWidth); });
    connect(txtHeight, &QLineEdit::textChanged, this, [this] { textChanged(txtHeight, VScroll1); });
    connect(txtWidth, &QLineEdit::textChanged, this, [this] { textChanged(txtWidth, VScroll2); });
    connect(cmdOK, &QPushButton::clicked, this, &frmGridSize::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmGridSize::reject);
}

void frmGridSize::setSize(qint32 lngDefaultX, qint32 lngDefaultY)
{
    // The bars follow the boxes here without writing their clamped number back.
    m_settingBars = true;
    txtWidth->setText(QString::number(lngDefaultX));
    txtHeight->setText(QString::number(lngDefaultY));
    // Only the bar is clamped: a default of 60 stays in the box as 60 while its bar rests at 0,
    // the position for 50.
    VScroll1->setValue(kMaxGridSize - std::clamp(lngDefaultY, 0, kMaxGridSize));
    VScroll2->setValue(kMaxGridSize - std::clamp(lngDefaultX, 0, kMaxGridSize));
    m_settingBars = false;
    ScrollUpdating = false;
}

void frmGridSize::reject()
{
    // Escape and the window's close button end here as well, so they count as Cancel.
    CancelPressed = true;
    QDialog::reject();
}

bool frmGridSize::eventFilter(QObject* watched, QEvent* event)
{
    // Runs before the box handles the key, so the text change that follows is taken as typing and
    // moves the bar. The event is then passed on.
    if (event->type() == QEvent::KeyPress && (watched == txtHeight || watched == txtWidth))
        ScrollUpdating = false;
    return QDialog::eventFilter(watched, event);
}

void frmGridSize::scrollChanged(QScrollBar* bar, QLineEdit* box)
{
    if (m_settingBars)
        return;
    // Stays set after the text is written, until a key press in a box or setSize() clears it.
    ScrollUpdating = true;
    box->setText(QString::number(kMaxGridSize - bar->value()));
}

void frmGridSize::textChanged(QLineEdit* box, QScrollBar* bar)
{
    const double v = sizeOf(box);
    // Text outside the bar's span leaves the bar where it is. Typing 12.5 rounds to the even 12
    // and puts the bar at 38.
    if (v > 0 && v < kMaxGridSize + 1 && !ScrollUpdating && !m_settingBars) {
        // Moving the bar must not rewrite the text being typed (12.5 stays 12.5).
        m_settingBars = true;
        bar->setValue(kMaxGridSize - roundHalfEven(v));
        m_settingBars = false;
    }
}

void frmGridSize::cmdOK_Click()
{
    const double width = sizeOf(txtWidth);
    const double height = sizeOf(txtHeight);
    // The limits apply to the number before rounding, so 50.4 is refused although it would round
    // to 50. The box is set to 50 and the dialog stays open for another OK.
    if (width > kMaxGridSize || height > kMaxGridSize) {
        MsgBox(tr("The maximum height and width is 50."), Prompts::Buttons::Ok, Prompts::Icon::Information,
               tr("Kelmora"));
        if (width > kMaxGridSize)
            txtWidth->setText(QString::number(kMaxGridSize));
        if (height > kMaxGridSize)
            txtHeight->setText(QString::number(kMaxGridSize));
        return;
    }
    if (width < kMinGridSize || height < kMinGridSize) {
        MsgBox(tr("The width and height must be numbers from 1 to 50."), Prompts::Buttons::Ok,
               Prompts::Icon::Warning, tr("Kelmora"));
        // When both are too small the width is selected first, and the height gets its turn at the
        // next OK.
        QLineEdit* bad = width < kMinGridSize ? txtWidth : txtHeight;
        bad->setFocus();
        bad->selectAll();
        return;
    }
    CancelPressed = false;
    // Halves go to the even neighbour: 12.5 is stored as 12 and 13.5 as 14. Having passed the
    // checks, the result stays within 1 to 50.
    gDefaultX = roundHalfEven(width);
    gDefaultY = roundHalfEven(height);
    accept();
}

frmGridSize& GridSizeForm() { return SharedForm<frmGridSize>::get(); }

bool GetGridSize(qint32 lngDefaultX, qint32 lngDefaultY)
{
    frmGridSize& form = GridSizeForm();
    // The form is shared between calls, so its boxes are filled anew each time. CancelPressed
    // needs no reset, as OK and reject() each set it before the dialog ends.
    form.setSize(lngDefaultX, lngDefaultY);
    form.exec();
    return !form.CancelPressed;
}
