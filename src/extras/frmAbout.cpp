/*
 * Shows the fixed-size About dialog with title, version, a short description and a Close button.
 * The constructor places the child widgets by measurements in twips, and the badge is no widget
 * but is painted on the dialog itself at each repaint.
 */
#include "extras/frmAbout.h"

#include "extras/ExtrasArt.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace {
// 15 twips make one pixel, and the division drops any remainder: 4740 gives 316.
constexpr int twips(int t) { return t / 15; }
constexpr int kArtSide = twips(1080);
// The badge covers x from 16 to 88 and the labels start at 104 or later, so the two do not
// overlap.
const QPoint kArtAt(twips(240), twips(300));
}

QString frmAbout::versionText()
{
    return QStringLiteral("Version %1.%2.%3")
        .arg(KELMORA_VERSION_MAJOR)
        .arg(KELMORA_VERSION_MINOR)
        .arg(KELMORA_VERSION_PATCH);
}

frmAbout::frmAbout(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setWindowTitle(QStringLiteral("About Kelmora"));
    // The children have absolute positions and no layout, so a resized dialog would not rearrange
    // them.
    setFixedSize(twips(4740), twips(2640));

    lblTitle = new QLabel(QStringLiteral("Kelmora"), this);
    lblTitle->setTextFormat(Qt::PlainText);
    QFont face(QStringLiteral("Elephant"));
    face.setPointSize(18);
    face.setBold(true);
    lblTitle->setFont(face);
    lblTitle->setGeometry(twips(1560), twips(240), twips(3000), twips(600));

    lblVersion = new QLabel(QStringLiteral("Version"), this);
    lblVersion->setTextFormat(Qt::PlainText);
    lblVersion->setGeometry(twips(1590), twips(900), twips(3000), twips(300));

    auto* lblLine = new QLabel(QStringLiteral("A word-search puzzle game."), this);
    lblLine->setTextFormat(Qt::PlainText);
    lblLine->setGeometry(twips(1590), twips(1200), twips(3000), twips(300));

    cmdClose = new QPushButton(QStringLiteral("Close"), this);
    cmdClose->setGeometry(twips(3300), twips(1980), twips(1215), twips(375));
    // Lets Enter close the dialog.
    cmdClose->setDefault(true);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);

    lblVersion->setText(versionText());
}

void frmAbout::paintEvent(QPaintEvent* event)
{
    // The base class paints first, so the badge ends up on top.
    QDialog::paintEvent(event);
    QPainter p(this);
    p.drawImage(kArtAt, ExtrasArt::puzzleBadge(kArtSide, devicePixelRatioF()));
}
