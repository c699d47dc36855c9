// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/BusyWait.h"

#include "platform/Connection.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <utility>

namespace {

/// Holds back what could start other work on the database during the wait:
/// the player's input and the closing of a window.
class HoldBack : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Close:
            event->ignore();
            return true;
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
            return true;
        default:
            return QObject::eventFilter(watched, event);
        }
    }
};

QTimer* g_pointerBack = nullptr; // puts the pointer back once no step has run for a while
bool g_pointerShown = false;

void step()
{
    if (!g_pointerShown) {
        QApplication::setOverrideCursor(Qt::BusyCursor);
        g_pointerShown = true;
    }
    HoldBack holdBack;
    qApp->installEventFilter(&holdBack);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers);
    qApp->removeEventFilter(&holdBack);
    if (g_pointerBack)
        g_pointerBack->start();
}

} // namespace

namespace BusyWait {

void install()
{
    if (!g_pointerBack) {
        g_pointerBack = new QTimer(qApp);
        g_pointerBack->setSingleShot(true);
        g_pointerBack->setInterval(200); // several tries apart: the wait is over
        QObject::connect(g_pointerBack, &QTimer::timeout, qApp, [] {
            if (std::exchange(g_pointerShown, false))
                QApplication::restoreOverrideCursor();
        });
        QObject::connect(g_pointerBack, &QObject::destroyed, [] { g_pointerBack = nullptr; });
    }
    Connection::setBusyStep(step);
}

void uninstall()
{
    Connection::setBusyStep({});
    if (std::exchange(g_pointerShown, false))
        QApplication::restoreOverrideCursor();
    delete g_pointerBack;
}

} // namespace BusyWait
