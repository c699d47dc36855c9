// SPDX-License-Identifier: GPL-3.0-or-later
// The least a Qt 6 widgets program does before its first window is on screen:
// one maximised main window with one label. bench/startup-ratio.sh measures
// the game's start-up against it.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QScreen>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow w;
    auto* label = new QLabel(QStringLiteral("Kelmora"), &w);
    label->setAlignment(Qt::AlignCenter);
    w.setCentralWidget(label);
    // As the game does: without a window manager a maximised window keeps its
    // small default size, so it starts at the working area.
    if (const QScreen* screen = w.screen())
        w.setGeometry(screen->availableGeometry());
    w.showMaximized();
    return app.exec();
}
