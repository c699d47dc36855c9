#include "extras/VideoBackend.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QPluginLoader>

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

} // namespace

namespace VideoBackend {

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
    if (qEnvironmentVariableIsSet("GST_PLUGIN_SYSTEM_PATH_1_0") || qEnvironmentVariableIsSet("GST_PLUGIN_SYSTEM_PATH"))
        dirs = splitPath(system);
    else
        dirs.append(QDir(QLibraryInfo::path(QLibraryInfo::LibrariesPath)).filePath(QStringLiteral("gstreamer-1.0")));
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
    const QString chosen = qEnvironmentVariable("QT_MEDIA_BACKEND");
    if (!chosen.isEmpty())
        return usable(chosen);
    for (const char* backend : {"ffmpeg", "gstreamer"}) {
        if (usable(QLatin1String(backend))) {
            qputenv("QT_MEDIA_BACKEND", backend);
            return true;
        }
    }
    return false;
}

} // namespace VideoBackend
