// SPDX-License-Identifier: GPL-3.0-or-later
#include "extras/frmAbout.h"

#include "extras/ExtrasArt.h"
#include "platform/Folders.h"
#include "platform/Twips.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

namespace {
// Builds the about box from controls at fixed places given in twips and paints the game's badge
// straight onto the dialog. The constructor creates and fills the controls, and paintEvent() adds
// the picture in the corner they leave free. In twips the art covers 240 to 1320 across and 300 to
// 1380 down, so text beside it starts at 1560 across and the full-width text at 1560 down; moving
// one means checking the other.
constexpr int kArtSide = TwipsToPixels(1080);
const QPoint kArtAt(TwipsToPixels(240), TwipsToPixels(300));
}

QString frmAbout::versionText()
{
    return tr("Version %1.%2.%3")
        .arg(KELMORA_VERSION_MAJOR)
        .arg(KELMORA_VERSION_MINOR)
        .arg(KELMORA_VERSION_PATCH);
}

frmAbout::frmAbout(QWidget* parent)
    : QDialog(parent,
              Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setWindowTitle(tr("About Kelmora"));
    // There is no layout to move the controls, so the size is fixed to suit their coordinates.
    setFixedSize(TwipsToPixels(4740), TwipsToPixels(3660));

    lblTitle = new QLabel(tr("Kelmora"), this);
    // Plain text keeps a translation from being read as markup.
    lblTitle->setTextFormat(Qt::PlainText);
    QFont face(QStringLiteral("Elephant"));
    face.setPointSize(18);
    face.setBold(true);
    lblTitle->setFont(face);
    lblTitle->setGeometry(TwipsRect(1560, 240, 3000, 600));

    lblVersion = new QLabel(tr("Version"), this);
    lblVersion->setTextFormat(Qt::PlainText);
    lblVersion->setGeometry(TwipsRect(1590, 900, 3000, 300));

    auto* lblLine = new QLabel(tr("A word-search puzzle game."), this);
    lblLine->setTextFormat(Qt::PlainText);
    lblLine->setGeometry(TwipsRect(1590, 1200, 3000, 300));

    // Below the art, wrapping as the translation needs.
    lblLicence = new QLabel(tr("Licensed under the GNU General Public License, version 3 or later."), this);
    lblLicence->setTextFormat(Qt::PlainText);
    lblLicence->setWordWrap(true);
    lblLicence->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblLicence->setGeometry(TwipsRect(240, 1560, 4260, 480));

    lblDataFolder = new QLabel(tr("Your word lists, saved games and fastest times are kept in:"), this);
    lblDataFolder->setTextFormat(Qt::PlainText);
    lblDataFolder->setWordWrap(true);
    lblDataFolder->setGeometry(TwipsRect(240, 2100, 4260, 450));
    txtDataFolder = new QLineEdit(QDir::toNativeSeparators(DataFolder::path()), this);
    // Read-only still lets the player select and copy the path.
    txtDataFolder->setReadOnly(true);
    // Shows a long path from its beginning rather than its end.
    txtDataFolder->setCursorPosition(0);
    txtDataFolder->setGeometry(TwipsRect(240, 2550, 4260, 315));
    txtDataFolder->setAccessibleName(tr("Data folder"));
    lblDataFolder->setBuddy(txtDataFolder);

    cmdClose = new QPushButton(tr("Close"), this);
    cmdClose->setGeometry(TwipsRect(3300, 3060, 1215, 375));
    cmdClose->setDefault(true);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);

    lblVersion->setText(versionText());
}

void frmAbout::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    QPainter p(this);
    // The badge is made for the screen's pixel ratio at each paint, so it stays sharp when the
    // window moves to a screen with another scale.
    p.drawImage(kArtAt, ExtrasArt::puzzleBadge(kArtSide, devicePixelRatioF()));
}
