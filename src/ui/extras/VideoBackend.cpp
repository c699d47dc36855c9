// SPDX-License-Identifier: GPL-3.0-or-later
#include "extras/VideoBackend.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLoggingCategory>
#include <QPluginLoader>

#include <dlfcn.h>
#include <link.h>

#include <cstring>

namespace {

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
    return loader.load();
}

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
            if (std::strncmp(slash ? slash + 1 : info->dlpi_name, "libavutil.so", 12) != 0)
                return 0;
            *static_cast<const char**>(out) = info->dlpi_name;
            return 1;
        },
        &loaded);
    if (!loaded)
        return;
    void* lib = dlopen(loaded, RTLD_NOW | RTLD_NOLOAD);
    if (!lib)
        return;
    constexpr int kAvLogFatal = 8;
    if (auto* setLevel = reinterpret_cast<void (*)(int)>(dlsym(lib, "av_log_set_level")))
        setLevel(kAvLogFatal);
    dlclose(lib);
}

bool quietWanted() { return !qEnvironmentVariableIsSet("QT_LOGGING_RULES"); }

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
    const QByteArray system = qEnvironmentVariableIsSet("GST_PLUGIN_SYSTEM_PATH_1_0")
        ? qgetenv("GST_PLUGIN_SYSTEM_PATH_1_0")
        : qgetenv("GST_PLUGIN_SYSTEM_PATH");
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
    // Qt's video widget draws with OpenGL; where that is Mesa's software
    // renderer, its default of a thread per core (kept for the whole run once
    // started) buys nothing for one small picture.
    if (!qEnvironmentVariableIsSet("LP_NUM_THREADS"))
        qputenv("LP_NUM_THREADS", "1");
    bool ok = false;
    const QString chosen = qEnvironmentVariable("QT_MEDIA_BACKEND");
    if (!chosen.isEmpty()) {
        ok = usable(chosen);
    } else {
        for (const char* backend : {"ffmpeg", "gstreamer"}) {
            if (usable(QLatin1String(backend))) {
                qputenv("QT_MEDIA_BACKEND", backend);
                ok = true;
                break;
            }
        }
    }
    if (ok && quietWanted())
        quietFfmpeg(); // its plugin, loaded above, brought FFmpeg in
    return ok;
}

} // namespace VideoBackend
