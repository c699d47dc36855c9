// SPDX-License-Identifier: GPL-3.0-or-later
#include "extras/VideoBackend.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLoggingCategory>
#include <QPluginLoader>
#include <QVideoFrame>
#include <QVideoFrameFormat>

#include <dlfcn.h>
#include <link.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <future>

namespace {

// Finds a Qt Multimedia backend that really loads, names it in the environment, quiets its logs
// and turns decoded frames into pictures. The choice has two halves: choose() only tests plugins
// and may run on a worker, while adopt() changes the environment and the FFmpeg log level on the
// calling thread. prepare() runs both in a row; prepareInBackground() starts the first, and
// polling preparedInBackground() completes the second, with the state kept in background(). Either
// route must be finished before a player is created. frameImage() stands apart and works on one
// frame at a time.
QStringList splitPath(const QByteArray& value)
{
    QStringList out;
    for (const QString& part : QString::fromLocal8Bit(value).split(QLatin1Char(':'), Qt::SkipEmptyParts))
        out.append(part);
    return out;
}

/// A plugin that cannot be loaded (a missing library it needs) would make Qt abort later.
bool loads(const QString& file)
{
    if (file.isEmpty())
        return false;
    QPluginLoader loader(file);
    // Destroying the loader does not unload the plugin, so its libraries stay in the process;
    // quietFfmpeg() relies on finding them there.
    return loader.load();
}

// A plugin that loads is enough for other backends, but GStreamer finds its elements at run time,
// so their files are looked for too.
bool usable(const QString& backend)
{
    if (!loads(VideoBackend::qtPluginFile(backend)))
        return false;
    if (backend == QLatin1String("gstreamer"))
        return VideoBackend::gstreamerPluginsPresent(VideoBackend::gstreamerPluginFolders());
    return true;
}

/// Turns FFmpeg's own log down to fatal errors when the backend has loaded it.
/// Looked up in the running process, so the game needs no FFmpeg headers.
void quietFfmpeg()
{
    const char* loaded = nullptr;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* out) {
            const char* slash = std::strrchr(info->dlpi_name, '/');
            // Compares the first 12 characters of the file name without its folder, so
            // "libavutil.so" matches with a version suffix as well. Returning 1 ends the
            // iteration.
            if (std::strncmp(slash ? slash + 1 : info->dlpi_name, "libavutil.so", 12) != 0)
                return 0;
            *static_cast<const char**>(out) = info->dlpi_name;
            return 1;
        },
        &loaded);
    if (!loaded)
        return;
    // RTLD_NOLOAD gives a handle only for a library already in the process and loads nothing; the
    // dlclose() below gives back just this extra reference.
    void* lib = dlopen(loaded, RTLD_NOW | RTLD_NOLOAD);
    if (!lib)
        return;
    constexpr int kAvLogFatal = 8;
    if (auto* setLevel = reinterpret_cast<void (*)(int)>(dlsym(lib, "av_log_set_level")))
        setLevel(kAvLogFatal);
    dlclose(lib);
}

// The variable counts as set even when its value is empty.
bool quietWanted() { return !qEnvironmentVariableIsSet("QT_LOGGING_RULES"); }

/// The slow, thread-safe part of prepare(): loads the candidate plugins and
/// names the backend that works ("" for none, the explicit choice as given).
struct Choice {
    bool ok = false;
    QByteArray backend; // to set, when none was chosen explicitly
};

Choice choose()
{
    Choice c;
    const QString chosen = qEnvironmentVariable("QT_MEDIA_BACKEND");
    // An explicit choice is tested but not replaced when it fails. backend stays empty, so adopt()
    // leaves the variable as the user set it.
    if (!chosen.isEmpty()) {
        c.ok = usable(chosen);
        return c;
    }
    for (const char* backend : {"ffmpeg", "gstreamer"}) {
        if (usable(QLatin1String(backend))) {
            c.ok = true;
            c.backend = backend;
            break;
        }
    }
    return c;
}

/// The rest of prepare(), on the window's thread: the environment and the logs.
bool adopt(const Choice& c)
{
    // Done here and not in choose(), because changing the environment from a worker could collide
    // with another thread reading it.
    if (!c.backend.isEmpty())
        qputenv("QT_MEDIA_BACKEND", c.backend);
    if (c.ok && quietWanted())
        quietFfmpeg(); // its plugin, loaded above, brought FFmpeg in
    return c.ok;
}

// work is valid from the start of the worker until its result is taken; from then on outcome holds
// the answer.
struct Background {
    std::future<Choice> work;
    std::optional<bool> outcome;
};

Background& background()
{
    static Background b;
    return b;
}

// One pixel's samples as stored, 0 to 255, with 128 as the neutral value of u and v.
struct Yuv {
    int y, u, v;
};

/// BT.601 or BT.709 YCbCr to RGB, in full (JPEG) or video range.
QRgb toRgb(Yuv p, bool fullRange, bool bt709)
{
    double y = p.y, u = p.u - 128.0, v = p.v - 128.0;
    if (!fullRange) {
        // Stretches video range to full range: white at y = 235 gives (235 - 16) * 255 / 219 =
        // 255, and black at 16 gives 0.
        y = (y - 16.0) * 255.0 / 219.0;
        u *= 255.0 / 224.0;
        v *= 255.0 / 224.0;
    }
    const double kr = bt709 ? 0.2126 : 0.299, kb = bt709 ? 0.0722 : 0.114, kg = 1.0 - kr - kb;
    const double r = y + 2.0 * (1.0 - kr) * v;
    const double b = y + 2.0 * (1.0 - kb) * u;
    // Solves y = kr * r + kg * g + kb * b for green, so red and blue have to be worked out first.
    const double g = (y - kr * r - kb * b) / kg;
    // Adding 0.5 rounds to the nearest value, and clamping comes before the cast because some
    // YCbCr values lie outside RGB.
    auto c = [](double x) { return int(std::clamp(x + 0.5, 0.0, 255.0)); };
    return qRgb(c(r), c(g), c(b));
}

/// Converts a mapped frame in one of the YUV layouts decoders give; false for another layout.
bool yuvImage(const QVideoFrame& f, QImage& out)
{
    const QVideoFrameFormat::PixelFormat fmt = f.pixelFormat();
    const int w = f.width(), h = f.height();
    const uchar* p0 = f.bits(0);
    const int s0 = f.bytesPerLine(0);
    // Each layout supplies its own way to read a pixel. The functions hold raw pointers into the
    // mapped planes, so they may be used only while the frame is mapped.
    std::function<Yuv(int, int)> at;
    switch (fmt) {
    case QVideoFrameFormat::Format_YUV420P:
    case QVideoFrameFormat::Format_YV12:
    case QVideoFrameFormat::Format_YUV422P: {
        // YV12 is YUV420P with the two colour planes in the opposite order.
        const bool swap = fmt == QVideoFrameFormat::Format_YV12;
        const uchar* pu = f.bits(swap ? 2 : 1);
        const uchar* pv = f.bits(swap ? 1 : 2);
        const int su = f.bytesPerLine(swap ? 2 : 1), sv = f.bytesPerLine(swap ? 1 : 2);
        // 4:2:0 halves the colour rows and 4:2:2 keeps them all: picture row 5 reads colour row 2
        // in the first and row 5 in the second.
        const int rowShift = fmt == QVideoFrameFormat::Format_YUV422P ? 0 : 1;
        if (!pu || !pv)
            return false;
        at = [=](int x, int y) {
            const int cy = y >> rowShift;
            return Yuv{p0[y * s0 + x], pu[cy * su + x / 2], pv[cy * sv + x / 2]};
        };
        break;
    }
    case QVideoFrameFormat::Format_NV12:
    case QVideoFrameFormat::Format_NV21: {
        const uchar* p1 = f.bits(1);
        const int s1 = f.bytesPerLine(1);
        const int uAt = fmt == QVideoFrameFormat::Format_NV12 ? 0 : 1;
        if (!p1)
            return false;
        // The second plane holds interleaved colour pairs, one for each 2 by 2 block: pixel (5, 3)
        // uses row 1, bytes 4 and 5.
        at = [=](int x, int y) {
            const uchar* c = p1 + (y / 2) * s1 + (x / 2) * 2;
            return Yuv{p0[y * s0 + x], c[uAt], c[1 - uAt]};
        };
        break;
    }
    case QVideoFrameFormat::Format_YUYV:
    case QVideoFrameFormat::Format_UYVY: {
        const bool yFirst = fmt == QVideoFrameFormat::Format_YUYV;
        // Four bytes carry two pixels that share one u and v. Pixel x = 5 is the second of the
        // group at byte 8, so its y is q[2] in YUYV and q[3] in UYVY.
        at = [=](int x, int y) {
            const uchar* q = p0 + y * s0 + (x / 2) * 4;
            return yFirst ? Yuv{q[(x & 1) * 2], q[1], q[3]} : Yuv{q[1 + (x & 1) * 2], q[0], q[2]};
        };
        break;
    }
    default:
        return false;
    }
    const QVideoFrameFormat sf = f.surfaceFormat();
    // A range or colour space that is not stated falls to video range and BT.601.
    const bool full = sf.colorRange() == QVideoFrameFormat::ColorRange_Full;
    const bool bt709 = sf.colorSpace() == QVideoFrameFormat::ColorSpace_BT709;
    out = QImage(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < w; ++x)
            line[x] = toRgb(at(x, y), full, bt709);
    }
    return true;
}

} // namespace

namespace VideoBackend {

void quietLogs()
{
    if (!quietWanted())
        return;
    // Qt 6.4's FFmpeg backend writes its codec and hardware probes as plain
    // debug lines; nothing of ours writes any.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.multimedia*=false\n"
                                                    "default.debug=false"));
}

QString qtPluginFile(const QString& backend)
{
    const QString name = QStringLiteral("lib%1mediaplugin.so").arg(backend);
    // The program's own library paths are searched before Qt's plugin folder, and the first file
    // found wins.
    QStringList dirs = QCoreApplication::libraryPaths();
    dirs.append(QLibraryInfo::path(QLibraryInfo::PluginsPath));
    for (const QString& dir : dirs) {
        const QFileInfo f(QDir(dir).filePath(QStringLiteral("multimedia/") + name));
        if (f.isFile())
            return f.absoluteFilePath();
    }
    return {};
}

QStringList gstreamerPluginFolders()
{
    QStringList dirs;
    // The variable with the version suffix takes precedence over the plain one, even when it is
    // empty.
    const QByteArray system = qEnvironmentVariableIsSet("GST_PLUGIN_SYSTEM_PATH_1_0")
        ? qgetenv("GST_PLUGIN_SYSTEM_PATH_1_0")
        : qgetenv("GST_PLUGIN_SYSTEM_PATH");
    // Setting either variable replaces the default folder, so an empty value leaves no system
    // folder at all.
    if (qEnvironmentVariableIsSet("GST_PLUGIN_SYSTEM_PATH_1_0")
        || qEnvironmentVariableIsSet("GST_PLUGIN_SYSTEM_PATH"))
        dirs = splitPath(system);
    else
        dirs.append(
            QDir(QLibraryInfo::path(QLibraryInfo::LibrariesPath)).filePath(QStringLiteral("gstreamer-1.0")));
    dirs += splitPath(qEnvironmentVariableIsSet("GST_PLUGIN_PATH_1_0") ? qgetenv("GST_PLUGIN_PATH_1_0")
                                                                       : qgetenv("GST_PLUGIN_PATH"));
    return dirs;
}

bool gstreamerPluginsPresent(const QStringList& folders)
{
    // The plugins need not share a folder; each may be found in a different one.
    auto present = [&](const QString& plugin) {
        for (const QString& dir : folders)
            if (QFileInfo(QDir(dir).filePath(QStringLiteral("libgst%1.so").arg(plugin))).isFile())
                return true;
        return false;
    };
    // Core elements and the pipeline (base), AVI and JPEG (good); GStreamer 1.22
    // merged videoconvert and videoscale into one plugin.
    for (const char* plugin : {"coreelements", "playback", "typefindfunctions", "app", "avi", "jpeg"})
        if (!present(QLatin1String(plugin)))
            return false;
    return present(QStringLiteral("videoconvertscale"))
        || (present(QStringLiteral("videoconvert")) && present(QStringLiteral("videoscale")));
}

bool prepare()
{
    quietLogs();
    return adopt(choose());
}

void prepareInBackground()
{
    Background& b = background();
    // work stops being valid once its result is taken, so outcome must be tested too or a later
    // call would start a second worker.
    if (b.work.valid() || b.outcome)
        return;
    quietLogs();
    // Without std::launch::async the task might be deferred, and the poll in
    // preparedInBackground() would never see it ready.
    b.work = std::async(std::launch::async, choose);
}

std::optional<bool> preparedInBackground()
{
    Background& b = background();
    // A zero wait only asks whether the worker is done. get() can be called once, so the result is
    // stored and later calls return it.
    if (!b.outcome && b.work.valid() && b.work.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
        b.outcome = adopt(b.work.get());
    return b.outcome;
}

QImage frameImage(const QVideoFrame& frame)
{
    QVideoFrame f = frame;
    if (!f.isValid() || !f.map(QVideoFrame::ReadOnly))
        return {};
    QImage out;
    // Layouts that QImage can describe itself skip the per-pixel YUV path.
    const QImage::Format direct = QVideoFrameFormat::imageFormatFromPixelFormat(f.pixelFormat());
    if (direct != QImage::Format_Invalid && f.bits(0)) {
        out = QImage(f.bits(0), f.width(), f.height(), f.bytesPerLine(0), direct)
                  .convertToFormat(QImage::Format_RGB32);
    } else if (!yuvImage(f, out)) {
        out = QImage();
    }
    f.unmap();
    return out;
}

} // namespace VideoBackend
