// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QLabel;
class QMediaPlayer;
class QVideoWidget;
class QWindow;

/// The splash window: plays Intro.avi from the program folder and waits for
/// a click. Every media failure is swallowed: the picture stays black.
class frmSplash : public QDialog {
    Q_OBJECT
public:
    explicit frmSplash(QWidget* parent = nullptr);
    ~frmSplash() override;

    /// True while a player was opened on the video and told to play.
    bool videoStarted() const { return m_player != nullptr; }
    /// True once the window, first on screen, has tried to start the video
    /// (the media stack is loaded only then, so the window shows at once).
    bool videoTried() const { return m_videoTried; }
    /// Native windows the video output placed inside this window (clicks on them close it too).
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
    void watchVideoWindows();

    QMediaPlayer* m_player = nullptr;
    QVideoWidget* m_video = nullptr;
    bool m_videoQueued = false;
    bool m_videoTried = false;
};

/// Shows the splash window modally until the player clicks it.
void ShowSplash();
