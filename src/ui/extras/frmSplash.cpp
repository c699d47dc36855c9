// SPDX-License-Identifier: GPL-3.0-or-later
#include "extras/frmSplash.h"

#include "extras/ExtrasArt.h"
#include "extras/IntroVideo.h"
#include "platform/Folders.h"
#include "platform/Twips.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWindow>

namespace {
constexpr int kVideoDelayMs = 50;
/// A video that has drawn nothing by then cannot draw here: the still shows instead.
constexpr int kFirstFrameMs = 2500;

/// The intro's picture: the video's frames, or its still, with the line under
/// the title drawn over them in the player's language.
class IntroPicture : public QWidget {
public:
    using QWidget::QWidget;

    void setFrame(const QImage& frame, double t)
    {
        m_frame = frame;
        m_t = t;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        if (m_frame.isNull()) {
            p.fillRect(rect(), Qt::black);
            return;
        }
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(rect(), m_frame);
        ExtrasArt::paintIntroLine(p, m_t, size(),
                                  QCoreApplication::translate("ExtrasArt", "find every hidden word"));
    }

private:
    QImage m_frame;
    double m_t = 0;
};
} // namespace

frmSplash::frmSplash(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setFixedSize(TwipsToPixels(6510), TwipsToPixels(4635));
    setAccessibleName(tr("Introduction"));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);
    setAutoFillBackground(true);

    Picture1 = new IntroPicture(this);
    Picture1->setGeometry((width() - TwipsToPixels(4800)) / 2, TwipsToPixels(240), TwipsToPixels(4800),
                          TwipsToPixels(3600));
    Picture1->setPalette(pal);
    Picture1->setAutoFillBackground(true);
    Picture1->installEventFilter(this);

    Label1 = new QLabel(tr("Click to continue..."), this);
    Label1->setTextFormat(Qt::PlainText);
    Label1->setAlignment(Qt::AlignCenter);
    QFont f = Label1->font();
    f.setPointSizeF(9.75);
    f.setBold(true);
    Label1->setFont(f);
    Label1->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    Label1->setGeometry(0, Picture1->geometry().bottom() + TwipsToPixels(150), width(), TwipsToPixels(360));
    Label1->installEventFilter(this);
    Label1->hide();
    // The video starts once the window is on screen (eventFilter): reading and
    // decoding it first would keep the window off the screen for that time.
}

frmSplash::~frmSplash() { stopVideo(); }

void frmSplash::Form_Load()
{
    m_videoTried = true;
    const QString file = ProgramFolder::file(QStringLiteral("Intro.avi"));
    // A missing file shows the still, quietly.
    if (!QFileInfo(file).isFile()) {
        showStill();
        return;
    }
    // The file is read and decoded on the player's worker: this thread stays free for a click.
    m_player = new IntroPlayer(this);
    connect(m_player, &IntroPlayer::frameShown, this, &frmSplash::showFrame);
    connect(m_player, &IntroPlayer::finished, this, &frmSplash::MMControl1_Done);
    connect(m_player, &IntroPlayer::failed, this, [this] { showStill(); });
    m_player->play(file);
    QTimer::singleShot(kFirstFrameMs, this, [this] {
        if (m_player && !m_framed)
            showStill();
    });
}

void frmSplash::showFrame(const QImage& frame, qint64 startUs)
{
    if (!m_player || m_still)
        return;
    m_framed = true;
    static_cast<IntroPicture*>(Picture1)->setFrame(frame, ExtrasArt::introTime(startUs));
}

void frmSplash::showStill()
{
    stopVideo();
    if (m_still)
        return;
    m_still = true;
    static_cast<IntroPicture*>(Picture1)->setFrame(
        ExtrasArt::introFrame(1.0, Picture1->size(), ExtrasArt::IntroLine::LeftOut), 1.0);
}

QList<QWindow*> frmSplash::videoWindows() const
{
    QList<QWindow*> out;
    const QWindow* top = windowHandle();
    if (!top)
        return out;
    for (QWindow* w : QGuiApplication::allWindows()) {
        for (const QWindow* up = w->parent(); up; up = up->parent()) {
            if (up == top) {
                out.append(w);
                break;
            }
        }
    }
    return out;
}

void frmSplash::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (QWindow* top = windowHandle()) {
        top->removeEventFilter(this);
        top->installEventFilter(this);
    }
}

void frmSplash::MMControl1_Done() { Label1->show(); }

void frmSplash::stopVideo()
{
    // The player and its worker go as soon as the event loop is back, so
    // nothing of the intro stays for the session.
    if (m_player) {
        IntroPlayer* player = m_player;
        m_player = nullptr;
        player->disconnect(this);
        player->stop();
        player->deleteLater(); // never inside its own signal
    }
}

void frmSplash::Form_Unload() { stopVideo(); }

void frmSplash::done(int result)
{
    Form_Unload();
    QDialog::done(result);
}

void frmSplash::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    accept();
}

void frmSplash::keyPressEvent(QKeyEvent* event)
{
    // Keyboard players close it too; other keys are ignored rather than letting Esc reject.
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        accept();
        break;
    default:
        event->ignore();
    }
}

bool frmSplash::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Expose && watched == windowHandle() && !m_videoQueued
        && windowHandle()->isExposed()) {
        // Mapped: the video starts just after this first picture is drawn,
        // late enough that a click already on its way closes the window
        // without reading the video at all.
        m_videoQueued = true;
        QTimer::singleShot(kVideoDelayMs, this, [this] {
            if (isVisible() && !m_videoTried)
                Form_Load();
        });
    }
    if (event->type() == QEvent::MouseButtonPress
        && (watched == Picture1 || watched == Label1 || watched->isWindowType())) {
        accept();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void frmSplash::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    QPainter p(this);
    p.setPen(QColor(96, 96, 96));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void ShowSplash()
{
    frmSplash w;
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        w.move(area.center() - QPoint(w.width() / 2, w.height() / 2));
    }
    w.exec();
}
