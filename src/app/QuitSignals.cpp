// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/QuitSignals.h"

#include "platform/Logging.h"

#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Carries a signal out of its handler and into the event loop. onQuitSignal() writes to g_wake[1],
// the notifier watches g_wake[0], and received() then calls m_quit as ordinary code. The pair is
// global because a handler is passed no object, so one QuitSignals at a time can use it.
int g_wake[2] = {-1, -1};
constexpr int kSignals[] = {SIGTERM, SIGHUP, SIGINT};

extern "C" void onQuitSignal(int)
{
    const char byte = 1;
    // Async-signal-safe; a full pipe already holds a wake-up.
    [[maybe_unused]] const ssize_t n = ::write(g_wake[1], &byte, 1);
}

} // namespace

QuitSignals::QuitSignals(std::function<void()> quit, QObject* parent)
    : QObject(parent)
    , m_quit(std::move(quit))
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, g_wake) != 0) {
        // Without the pair the signals keep their default action: the program ends as before.
        g_wake[0] = g_wake[1] = -1;
        return;
    }
    m_notifier = new QSocketNotifier(g_wake[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &QuitSignals::received);
    struct sigaction action = {};
    action.sa_handler = onQuitSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int s : kSignals)
        ::sigaction(s, &action, nullptr);
}

QuitSignals::~QuitSignals()
{
    if (g_wake[0] < 0)
        return;
    // The default actions return before the sockets close, or a late signal would write to a
    // closed descriptor.
    struct sigaction action = {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    for (int s : kSignals)
        ::sigaction(s, &action, nullptr);
    delete m_notifier;
    m_notifier = nullptr;
    ::close(g_wake[0]);
    ::close(g_wake[1]);
    g_wake[0] = g_wake[1] = -1;
}

void QuitSignals::received()
{
    char buffer[16];
    // Reads until the non-blocking socket is empty, so several waiting signals cause one call and
    // the notifier does not fire again for them.
    while (::read(g_wake[0], buffer, sizeof buffer) > 0) { }
    qCDebug(lcUi) << "quitting on a signal";
    if (m_quit)
        m_quit();
}
