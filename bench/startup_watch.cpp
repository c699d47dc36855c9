// SPDX-License-Identifier: GPL-3.0-or-later
// Starts a program and times, from exec, the X MapNotify of its first window
// and of its main window (the first one covering at least half the screen).
// With --click it clicks the first window away the moment it is mapped (the
// splash); --click-after MS clicks it that long after it is mapped. --settle
// MS after the first window closes (or, without a click, after the main window
// is mapped) it reads the program's resident memory and thread count, ends the
// program and prints one line:
//   first_ms=... main_ms=... rss_kb=... hwm_kb=... threads=... answer_ms=...
// answer_ms is the time from the click to the first window's unmapping.
// Events are watched, never polled: SubstructureNotify on the root window.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

namespace {

double nowMs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

long statusField(pid_t pid, const char* field)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    const std::string key = std::string(field) + ":";
    while (std::getline(in, line))
        if (line.rfind(key, 0) == 0)
            return std::strtol(line.c_str() + key.size(), nullptr, 10);
    return -1;
}

int usage()
{
    std::fprintf(stderr,
                 "usage: startup_watch [--click] [--click-after MS] [--settle MS] [--timeout MS] -- program "
                 "[args...]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    bool click = false;
    double clickAfter = 0;
    double settle = 3000;
    double timeout = 30000;
    int i = 1;
    for (; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--click"))
            click = true;
        else if (!std::strcmp(argv[i], "--click-after") && i + 1 < argc) {
            click = true;
            clickAfter = std::atof(argv[++i]);
        } else if (!std::strcmp(argv[i], "--settle") && i + 1 < argc)
            settle = std::atof(argv[++i]);
        else if (!std::strcmp(argv[i], "--timeout") && i + 1 < argc)
            timeout = std::atof(argv[++i]);
        else if (!std::strcmp(argv[i], "--")) {
            ++i;
            break;
        } else
            return usage();
    }
    if (i >= argc)
        return usage();

    Display* dpy = XOpenDisplay(nullptr);
    if (!dpy) {
        std::fprintf(stderr, "startup_watch: cannot open the display\n");
        return 2;
    }
    int evBase = 0, errBase = 0, major = 0, minor = 0;
    if (click && !XTestQueryExtension(dpy, &evBase, &errBase, &major, &minor)) {
        std::fprintf(stderr, "startup_watch: the X server has no XTest extension\n");
        return 2;
    }
    const Window root = DefaultRootWindow(dpy);
    const int screen = DefaultScreen(dpy);
    const long screenArea = long(DisplayWidth(dpy, screen)) * DisplayHeight(dpy, screen);
    XSelectInput(dpy, root, SubstructureNotifyMask);
    XSync(dpy, False);

    const double t0 = nowMs();
    const pid_t pid = fork();
    if (pid < 0)
        return 2;
    if (pid == 0) {
        close(ConnectionNumber(dpy));
        execvp(argv[i], argv + i);
        _exit(127);
    }

    Window first = 0;
    double firstMs = -1, mainMs = -1, settleFrom = -1;
    double clickAt = -1, clickedAt = -1, answerMs = -1; // clickAt and clickedAt: from t0
    int clickX = 0, clickY = 0;
    const auto sendClick = [&] {
        XTestFakeMotionEvent(dpy, screen, clickX, clickY, CurrentTime);
        XTestFakeButtonEvent(dpy, 1, True, CurrentTime);
        XTestFakeButtonEvent(dpy, 1, False, CurrentTime);
        XFlush(dpy);
        clickedAt = nowMs() - t0;
        clickAt = -1;
    };
    const int fd = ConnectionNumber(dpy);
    bool failed = false;
    for (;;) {
        double now = nowMs();
        if (clickAt >= 0 && now - t0 >= clickAt) {
            sendClick();
            now = nowMs();
        }
        if (settleFrom >= 0 && now - settleFrom >= settle)
            break;
        if (now - t0 > timeout) {
            std::fprintf(stderr, "startup_watch: timed out (first %s, main %s)\n",
                         firstMs < 0 ? "not mapped" : "mapped", mainMs < 0 ? "not mapped" : "mapped");
            failed = true;
            break;
        }
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            std::fprintf(stderr, "startup_watch: the program ended early\n");
            return 1;
        }
        if (!XPending(dpy)) {
            double until = settleFrom >= 0 ? settleFrom + settle : t0 + timeout;
            if (clickAt >= 0)
                until = std::min(until, t0 + clickAt);
            pollfd p{fd, POLLIN, 0};
            poll(&p, 1, int(std::max(1.0, std::min(until - now, 200.0))));
            continue;
        }
        XEvent ev;
        XNextEvent(dpy, &ev);
        const double at = nowMs() - t0;
        if (ev.type == MapNotify && ev.xmap.event == root) {
            XWindowAttributes wa{};
            XGetWindowAttributes(dpy, ev.xmap.window, &wa);
            const bool large = long(wa.width) * wa.height * 2 >= screenArea;
            if (!first) {
                first = ev.xmap.window;
                firstMs = at;
                if (click && !large) {
                    clickX = wa.x + wa.width / 2;
                    clickY = wa.y + wa.height / 2;
                    clickAt = at + clickAfter;
                    if (clickAfter <= 0)
                        sendClick();
                }
            }
            if (large && mainMs < 0) {
                mainMs = at;
                if (!click)
                    settleFrom = nowMs();
            }
        } else if (click && first && settleFrom < 0
                   && ((ev.type == UnmapNotify && ev.xunmap.window == first)
                       || (ev.type == DestroyNotify && ev.xdestroywindow.window == first))) {
            settleFrom = nowMs();
            if (clickedAt >= 0)
                answerMs = at - clickedAt;
        }
    }

    const long rss = statusField(pid, "VmRSS");
    const long hwm = statusField(pid, "VmHWM");
    const long threads = statusField(pid, "Threads");
    kill(pid, SIGTERM);
    int status = 0;
    for (int k = 0; k < 50 && waitpid(pid, &status, WNOHANG) == 0; ++k)
        usleep(20000);
    if (waitpid(pid, &status, WNOHANG) == 0) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
    }
    XCloseDisplay(dpy);
    if (failed)
        return 1;
    std::printf("first_ms=%.1f main_ms=%.1f rss_kb=%ld hwm_kb=%ld threads=%ld answer_ms=%.1f\n", firstMs,
                mainMs, rss, hwm, threads, answerMs);
    return 0;
}
