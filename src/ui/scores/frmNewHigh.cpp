// SPDX-License-Identifier: GPL-3.0-or-later
#include "scores/frmNewHigh.h"

#include "platform/ErrorHandler.h"
#include "platform/Twips.h"
#include "scores/ScoreTable.h"
#include "settings/Settings.h"
#include "widgets/Announcer.h"
#include "widgets/PlainLabel.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// The window's size in the original layout.
constexpr int kWidth = TwipsToPixels(4680);
constexpr int kHeight = TwipsToPixels(4995);

// A function rather than a constant, so the text is translated when it is needed and not during
// static initialization. The sentence and placeOverGap() must use the same text, or the number
// would miss the gap.
QString beforeGap() { return frmNewHigh::tr("Congrats! You came in"); }
// Its width in the sentence's font is the room for the place number; longer numbers need more
// spaces.
const QString kGap = QStringLiteral("      ");
}

frmNewHigh::frmNewHigh(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setWindowTitle(tr("High Score!"));
    setFixedSize(kWidth, kHeight);

    lblHeading = plainLabel(tr("You got a Fast Time!"), this);
    QFont headingFont = lblHeading->font();
    headingFont.setPointSize(18);
    headingFont.setBold(true);
    lblHeading->setFont(headingFont);
    lblHeading->setAlignment(Qt::AlignCenter);
    // Yellow on the light dialog face cannot be read: the heading gets a dark band.
    lblHeading->setAutoFillBackground(true);
    QPalette hp = lblHeading->palette();
    hp.setColor(QPalette::Window, QColor(0, 0, 128));
    hp.setColor(QPalette::WindowText, QColor(255, 255, 0));
    lblHeading->setPalette(hp);
    // The band is 12 pixels taller than the text: a font height of 28 gives 40, with the text
    // centered in it.
    lblHeading->setMinimumHeight(QFontMetrics(headingFont).height() + 12);

    // The gap follows the opening words directly, so the width of those words is exactly where the
    // gap starts.
    lblSentence = plainLabel(beforeGap() + kGap
                                 + tr("place! Please Enter a name, and a victory "
                                      "message in the boxes below:"),
                             this);
    lblSentence->setWordWrap(true);
    lblSentence->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // A child of the sentence, so its position is relative to that label and follows it when the
    // layout moves it.
    lblPlace = plainLabel(QString(), lblSentence);
    QFont placeFont = lblPlace->font();
    placeFont.setBold(true);
    lblPlace->setFont(placeFont);
    lblPlace->setAlignment(Qt::AlignCenter);
    lblPlace->setAttribute(Qt::WA_TranslucentBackground);

    txtName = new QLineEdit(this);
    txtMessage = new QPlainTextEdit(this);
    // Tab would otherwise be typed into the message, and the keyboard could not move on to OK.
    txtMessage->setTabChangesFocus(true);

    cmdOK = new QPushButton(tr("OK"), this);
    QFont okFont = cmdOK->font();
    okFont.setBold(true);
    cmdOK->setFont(okFont);
    // Enter in the name box files the time; in the message box it starts a new line.
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblHeading);
    layout->addWidget(lblSentence);
    layout->addSpacing(4);
    QLabel* nameLabel = plainLabel(tr("Name:"), this);
    nameLabel->setBuddy(txtName);
    txtName->setAccessibleName(tr("Name"));
    QLabel* messageLabel = plainLabel(tr("Victory Message:"), this);
    messageLabel->setBuddy(txtMessage);
    txtMessage->setAccessibleName(tr("Victory Message"));
    layout->addWidget(nameLabel);
    layout->addWidget(txtName);
    layout->addWidget(messageLabel);
    // The stretch gives the message box the height left over in the fixed window.
    layout->addWidget(txtMessage, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdOK);
    buttons->addStretch(1);
    layout->addLayout(buttons);

    txtName->setFocus();
}

frmNewHigh::~frmNewHigh() = default;

// Call this before showing the dialog: the constructor leaves the place empty, and showEvent()
// reads the number back from the label for its announcement.
void frmNewHigh::setPlace(qint32 intPlace)
{
    lblPlace->setText(QString::number(intPlace));
    // The place is drawn over a gap in the sentence; a reader reads the sentence with it.
    lblSentence->setAccessibleName(tr("Congrats! You came in place %1! Please Enter a name, and a victory "
                                      "message in the boxes below:")
                                       .arg(intPlace));
    placeOverGap();
}

void frmNewHigh::GetNewScoreInfo(qint32 intPlace, QString& strName, QString& strMessage)
{
    // Lives for this one call. Without an active window the parent is null and the dialog stands
    // alone.
    frmNewHigh dialog(QApplication::activeWindow());
    dialog.setPlace(intPlace);
    // The last name given, selected so that typing replaces it.
    dialog.txtName->setText(Settings::playerName());
    dialog.txtName->selectAll();
    // The result is not looked at, since reject() does nothing and OK is the way out.
    dialog.exec();
    // A blank name is not remembered, so the previous one is offered again next time. A failure to
    // store the setting is just logged and does not cost the player the entry.
    if (const QString typed = dialog.txtName->text(); !typed.trimmed().isEmpty())
        trapLogOnly(QStringLiteral("frmNewHigh.cmdOK_Click()"), [&] { Settings::setPlayerName(typed); });
    strName = ScoreTable::playerName(dialog.txtName->text());
    strMessage = dialog.txtMessage->toPlainText();
}

// QDialog calls reject() on Escape, and its own version would end exec(); the empty body keeps the
// dialog running.
void frmNewHigh::reject() { }

// An ignored close event leaves the window open, also when the request comes from the system, such
// as Alt+F4.
void frmNewHigh::closeEvent(QCloseEvent* event) { event->ignore(); }

void frmNewHigh::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Measured again here, because the style can still change the label's font between
    // construction and showing.
    placeOverGap();
    announce(this,
             tr("A new fastest time, place %1. Type your name and a message, then choose OK.")
                 .arg(lblPlace->text()));
}

// Lays the number over the blank part of the sentence. If the opening words measure 140 pixels and
// the gap 24, the label covers x 140 to 164 and centers the number there. This needs the
// sentence's left and top alignment, no margin, and opening words that fit on the first line.
void frmNewHigh::placeOverGap()
{
    // The sentence is left-aligned from the top, so its gap lies on the first line.
    const QFontMetrics fm(lblSentence->font());
    const int x = fm.horizontalAdvance(beforeGap());
    const int w = fm.horizontalAdvance(kGap);
    lblPlace->setGeometry(x, 0, w, fm.height());
    lblPlace->raise();
}
