// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

#include <optional>

class QVideoFrame;

/// Choosing a Qt Multimedia backend before any player exists. Qt 6.4 aborts
/// the process when no backend loads, and its GStreamer backend crashes when
/// GStreamer's base plugins are missing, so the program looks first and skips
/// the video when neither backend can work.
namespace VideoBackend {

/// The Qt media plugin file of a backend ("ffmpeg", "gstreamer"), or empty.
QString qtPluginFile(const QString& backend);
/// Folders GStreamer searches for its plugins, from its environment or the default.
QStringList gstreamerPluginFolders();
/// Whether the GStreamer elements our Motion JPEG AVI needs are all present.
bool gstreamerPluginsPresent(const QStringList& folders);

/// Keeps the media stack's chatter (Qt Multimedia's debug lines, FFmpeg's own
/// log) off the standard error output, unless QT_LOGGING_RULES asks for logs.
/// Call before the media stack loads; prepare() does.
void quietLogs();

/// Picks the backend for this process (FFmpeg first: it needs no GStreamer
/// plugins) and sets QT_MEDIA_BACKEND to it; an explicit QT_MEDIA_BACKEND is
/// honoured when it can work. Returns false when no video can be played.
bool prepare();

/// Starts prepare()'s slow part (loading the backend's libraries) on a worker
/// thread, once per process, so the window's thread stays free for clicks.
void prepareInBackground();
/// The outcome of prepare() once the worker started by prepareInBackground()
/// is done (it then finishes the choice on the calling thread); empty before.
std::optional<bool> preparedInBackground();

/// A decoded video frame as a picture, converted on the processor: Qt's own
/// conversion would make an OpenGL context for it. Null for a format it does not know.
QImage frameImage(const QVideoFrame& frame);

} // namespace VideoBackend
