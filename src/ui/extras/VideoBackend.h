// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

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

} // namespace VideoBackend
