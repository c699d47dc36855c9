// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QImage>
#include <QList>
#include <QObject>
#include <QSize>
#include <QTimer>

#include <memory>
#include <optional>
#include <thread>

/// Our own intro, a Motion JPEG AVI, played without any media stack: its RIFF
/// chunks are read here and each frame is decoded with Qt's JPEG reader.
namespace IntroVideo {

/// Where one frame's JPEG data lies in the file.
struct FrameSpan {
    qsizetype offset = 0;
    qsizetype size = 0;
};

/// The frames of a Motion JPEG AVI, their picture size and how long each shows.
struct Movie {
    QSize size;
    /// Each frame lasts scale / rate seconds (both at most a million, in lowest terms).
    qint64 scale = 0;
    qint64 rate = 0;
    QList<FrameSpan> frames;

    /// Where frame n starts, in whole microseconds rounded up, so frameAt() gives n back.
    qint64 startUs(qint64 n) const { return (n * scale * 1000000 + rate - 1) / rate; }
    /// The frame showing at a time in microseconds.
    qint64 frameAt(qint64 us) const { return us * rate / (scale * 1000000); }
    qint64 durationUs() const { return startUs(frames.size()); }
};

/// The largest file read as a video, and the most frames; anything bigger is not our intro.
constexpr qint64 kMaxFileBytes = 16 * 1024 * 1024;
constexpr qsizetype kMaxFrames = 100000;

/// Reads a video-only Motion JPEG AVI (its header, first stream and idx1 index,
/// or the movi list when there is no index); nothing for a damaged or foreign file.
std::optional<Movie> readAvi(const QByteArray& bytes);

/// One frame as a picture; null when its data is not a whole JPEG of the movie's size.
QImage decodeFrame(const QByteArray& bytes, const FrameSpan& span, QSize size);

} // namespace IntroVideo

/// Plays an intro file at its own frame rate: a worker thread reads it and
/// decodes one frame ahead, so the window's thread never waits for a decoder.
/// Only the file and two frames are held, and the worker ends with the playing.
class IntroPlayer : public QObject {
    Q_OBJECT
public:
    explicit IntroPlayer(QObject* parent = nullptr);
    ~IntroPlayer() override;

    /// Starts reading and playing the file; the first frame shows once decoded.
    void play(const QString& file);
    /// Stops at once and lets the worker go; nothing is sent afterwards.
    void stop();
    bool isPlaying() const { return m_shared != nullptr; }

signals:
    /// A frame to show, with the time in the video at which it starts.
    void frameShown(const QImage& frame, qint64 startUs);
    /// The last frame has had its time: the video is over.
    void finished();
    /// The file cannot be played (missing, damaged, foreign).
    void failed();

private:
    struct Shared;
    static void decodeAhead(const std::shared_ptr<Shared>& shared, const QString& file);
    void tick();

    std::shared_ptr<Shared> m_shared;
    std::thread m_worker;
    QTimer m_timer;
    QElapsedTimer m_clock;
    int m_next = 0;
};
