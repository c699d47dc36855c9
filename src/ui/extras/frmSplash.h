// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QImage>

class IntroPlayer;
class QLabel;
class QWindow;

/// The splash window: plays Intro.avi from the program folder and waits for
/// a click. Its frames are decoded by Qt's own JPEG reader and painted by a
/// plain widget, so no media stack and no OpenGL is ever loaded; when the
/// video cannot play, a still of its last picture shows.
class frmSplash : public QDialog {
    Q_OBJECT
public:
    explicit frmSplash(QWidget* parent = nullptr);
    ~frmSplash() override;

    /// True while a player was opened on the video and told to play.
    bool videoStarted() const { return m_player != nullptr; }
    /// True once the window, first on screen, has tried to start the video
    /// (the file is read only then, so the window shows at once).
    bool videoTried() const { return m_videoTried; }
    /// True when the picture shows the intro's still instead of the video.
    bool showsStill() const { return m_still; }
    /// Native windows placed inside this window (none: the video is painted, not embedded).
    QList<QWindow*> videoWindows() const;
    /// The player's one notification (the video has finished): reveals Label1.
    void MMControl1_Done();

    QWidget* Picture1 = nullptr;
    QLabel* Label1 = nullptr;

public slots:
    void done(int result) override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void Form_Load();
    void Form_Unload();
    void stopVideo();
    void showStill();
    void showFrame(const QImage& frame, qint64 startUs);

    IntroPlayer* m_player = nullptr;
    bool m_videoQueued = false;
    bool m_videoTried = false;
    bool m_still = false;
    bool m_framed = false;
};

/// Shows the splash window modally until the player clicks it.
void ShowSplash();
