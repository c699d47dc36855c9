// SPDX-License-Identifier: GPL-3.0-or-later
#include "extras/IntroVideo.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QtEndian>

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <mutex>
#include <numeric>

namespace {

/// The video's frame period must lie in this range (125 down to 1 frame a second).
constexpr qint64 kShortestFrameUs = 8000;
constexpr qint64 kLongestFrameUs = 1000000;
// Bounds both terms of the frame period so the products in startUs() and frameAt() fit in 64 bits:
// 100000 frames times 1000000 times 1000000 is 10^17, and a qint64 holds about 9 * 10^18.
constexpr qint64 kLargestTerm = 1000000;
// At four bytes a pixel this keeps one decoded frame to 2048 * 2048 * 4 bytes, or 16 MiB.
constexpr int kLargestSide = 2048;
/// How often the window's thread looks again for a frame the worker has not finished.
constexpr int kPollMs = 4;
/// Decoded frames kept waiting: the one due next and the one after it.
constexpr size_t kFramesAhead = 2;

// Does no bounds check: the caller must already know that four bytes lie at this place.
quint32 le32(const QByteArray& b, qsizetype at) { return qFromLittleEndian<quint32>(b.constData() + at); }

// Checks the bounds itself, so it may be asked about any offset; for fewer than four bytes the
// signed limit goes negative and the answer is false.
bool isId(const QByteArray& b, qsizetype at, const char* id)
{
    return at >= 0 && at <= b.size() - 4 && std::memcmp(b.constData() + at, id, 4) == 0;
}

bool isVideoChunk(const QByteArray& b, qsizetype at) { return isId(b, at, "00dc") || isId(b, at, "00db"); }

bool isMjpg(const QByteArray& b, qsizetype at)
{
    return at >= 0 && at <= b.size() - 4 && b.mid(at, 4).toUpper() == "MJPG";
}

// A RIFF chunk is a four-byte id, a four-byte size and then the body, so body is at + 8; size
// counts neither those eight bytes nor the padding.
struct Chunk {
    qsizetype at = 0; // its id
    qsizetype body = 0;
    qsizetype size = 0;
};

/// Visits the chunks laid one after another in [from, to); false when one runs past `to`.
template <typename Visit>
bool eachChunk(const QByteArray& b, qsizetype from, qsizetype to, Visit visit)
{
    qsizetype at = from;
    while (to - at >= 8) {
        const quint32 size = le32(b, at + 4);
        const qsizetype body = at + 8;
        // The loop condition keeps to - body from being negative, and comparing unsigned avoids
        // adding an untested size to an offset.
        if (quint64(size) > quint64(to - body))
            return false;
        // A visitor that returns false ends the walk early, which still counts as success.
        if (!visit(Chunk{at, body, qsizetype(size)}))
            return true;
        // Bodies are padded to an even length: a chunk at 100 of size 5 has its body at 108 and
        // the next chunk at 114, not 113.
        at = body + qsizetype(size) + (size & 1);
    }
    return true;
}

// A list's body opens with its four-byte type code, which is why callers walk its children from
// body + 4.
bool isList(const QByteArray& b, const Chunk& c, const char* type)
{
    return isId(b, c.at, "LIST") && c.size >= 4 && isId(b, c.body, type);
}

struct Header {
    bool avih = false;
    bool video = false;
    qint64 avihUs = 0;
    qint64 scale = 0;
    qint64 rate = 0;
    QSize avihSize;
    QSize strfSize;
};

// Takes the codec and rate from strh and the picture size from strf. Fails when a chunk overruns
// the list or there is no strh, since nothing else can set h.video.
bool readStreamList(const QByteArray& b, const Chunk& strl, Header& h)
{
    bool strh = false;
    const bool fits = eachChunk(b, strl.body + 4, strl.body + strl.size, [&](const Chunk& c) {
        if (isId(b, c.at, "strh") && c.size >= 48) {
            strh = true;
            h.video = isId(b, c.body, "vids") && isMjpg(b, c.body + 4);
            h.scale = le32(b, c.body + 20);
            h.rate = le32(b, c.body + 24);
        } else if (isId(b, c.at, "strf") && c.size >= 40 && isMjpg(b, c.body + 16)) {
            const qint32 w = qint32(le32(b, c.body + 4));
            // A negative height marks rows stored top-down, so only its magnitude counts.
            // INT32_MIN has no positive counterpart; it becomes 0, which leaves the size empty and
            // makes readAvi() use the main header's.
            const qint32 hgt = qint32(le32(b, c.body + 8));
            h.strfSize = QSize(w, hgt == INT32_MIN ? 0 : std::abs(hgt));
        }
        return true;
    });
    return fits && strh;
}

bool readHeader(const QByteArray& b, const Chunk& hdrl, Header& h)
{
    bool firstStream = true;
    return eachChunk(b, hdrl.body + 4, hdrl.body + hdrl.size, [&](const Chunk& c) {
        if (isId(b, c.at, "avih") && c.size >= 40) {
            h.avih = true;
            h.avihUs = le32(b, c.body);
            // Clamping before the cast keeps huge values from turning negative; sideOk() turns
            // them down later.
            h.avihSize = QSize(int(std::min<quint32>(le32(b, c.body + 32), INT32_MAX)),
                               int(std::min<quint32>(le32(b, c.body + 36), INT32_MAX)));
        } else if (isList(b, c, "strl") && firstStream) {
            // The intro has one stream; only the first is played.
            firstStream = false;
            // A damaged stream list does not stop the walk; clearing video is what makes readAvi()
            // refuse the file.
            if (!readStreamList(b, c, h))
                h.video = false;
        }
        return true;
    });
}

/// The frames the idx1 index names, found where it says; empty when it points anywhere else.
QList<IntroVideo::FrameSpan> indexedFrames(const QByteArray& b, const Chunk& idx1, const Chunk& movi)
{
    QList<IntroVideo::FrameSpan> frames;
    const qsizetype moviEnd = movi.body + movi.size;
    // Offsets count from the movi list's type code; some writers count from the file's start.
    std::optional<qsizetype> base;
    // Each index entry is 16 bytes: id, flags, offset and size, so the offset is at e + 8 and the
    // size at e + 12.
    for (qsizetype e = idx1.body; e + 16 <= idx1.body + idx1.size; e += 16) {
        if (!isVideoChunk(b, e))
            continue;
        const qint64 offset = le32(b, e + 8);
        const qint64 size = le32(b, e + 12);
        // An entry fits only if the chunk it points at lies inside movi and repeats the same id
        // and size. The sums are done in 64 bits because both values can be near 2^32.
        const auto fits = [&](qsizetype from) {
            const qint64 at = qint64(from) + offset;
            return at >= movi.body + 4 && at + 8 + size <= moviEnd
                && isId(b, qsizetype(at), b.constData() + e) && le32(b, qsizetype(at) + 4) == size;
        };
        // The first video entry settles the base for all later ones. With movi.body at 2000, an
        // offset of 4 finds the chunk at 2004; an offset of 2004 would land on 4004, so if that
        // does not match, base 0 is tried.
        if (!base) {
            if (fits(movi.body))
                base = movi.body;
            else if (fits(0))
                base = 0;
            else
                return {};
        } else if (!fits(*base)) {
            return {};
        }
        frames.append({qsizetype(*base + offset + 8), qsizetype(size)});
    }
    return frames;
}

/// The frames as the movi list holds them, for a file without an index.
bool listedFrames(const QByteArray& b, qsizetype from, qsizetype to, QList<IntroVideo::FrameSpan>& frames,
                  int depth = 0)
{
    // Frames may also be grouped in "rec " lists. Depth limits this to one level, so nested lists
    // cannot drive the recursion deeper.
    return eachChunk(b, from, to, [&](const Chunk& c) {
        if (isVideoChunk(b, c.at))
            frames.append({c.body, c.size});
        else if (isList(b, c, "rec ") && depth == 0)
            listedFrames(b, c.body + 4, c.body + c.size, frames, depth + 1);
        return true;
    });
}

bool sideOk(int side) { return side > 0 && side <= kLargestSide; }

/// Where the JPEG's end-of-image marker is, allowing for the padding writers add after it.
bool endsWhole(const char* d, qsizetype size)
{
    constexpr qsizetype kPadding = 16;
    // Steps back over zero and 0xff bytes only. For data ending ff d9 00, the first pass skips the
    // 00 and the second finds the marker; any other byte there means the picture was cut short.
    for (qsizetype end = size; end >= 4 && end >= size - kPadding; --end) {
        if (uchar(d[end - 2]) == 0xff && uchar(d[end - 1]) == 0xd9)
            return true;
        if (d[end - 1] != 0 && uchar(d[end - 1]) != 0xff)
            return false;
    }
    return false;
}

} // namespace

namespace IntroVideo {

// Gathers the chunks first and judges them afterwards, because idx1 follows movi and can only be
// checked once both are known. Each refusal returns nothing, so a Movie that comes back has passed
// every limit here.
std::optional<Movie> readAvi(const QByteArray& b)
{
    if (b.size() < 12 || !isId(b, 0, "RIFF") || !isId(b, 8, "AVI "))
        return std::nullopt;
    // The RIFF size leaves out its own first eight bytes: a stored 1000 means the data ends at
    // 1008. Bytes after that are ignored.
    const quint64 riffEnd = quint64(le32(b, 4)) + 8;
    if (riffEnd > quint64(b.size()))
        return std::nullopt; // cut short
    Header h;
    bool header = false;
    std::optional<Chunk> movi;
    std::optional<Chunk> idx1;
    const bool fits = eachChunk(b, 12, qsizetype(riffEnd), [&](const Chunk& c) {
        if (isList(b, c, "hdrl") && !header)
            header = readHeader(b, c, h);
        else if (isList(b, c, "movi") && !movi)
            movi = c;
        else if (isId(b, c.at, "idx1") && !idx1)
            idx1 = c;
        return true;
    });
    if (!fits || !header || !h.avih || !h.video || !movi)
        return std::nullopt;

    Movie m;
    // The stream's own rate, exact; the main header's microseconds when it has none.
    m.scale = h.scale > 0 && h.rate > 0 ? h.scale : h.avihUs;
    m.rate = h.scale > 0 && h.rate > 0 ? h.rate : 1000000;
    if (m.scale <= 0)
        return std::nullopt;
    // Reduced before the limits are tested, so 1000000 / 12000000 becomes 1 / 12 and passes the
    // limit on terms.
    const qint64 common = std::gcd(m.scale, m.rate);
    m.scale /= common;
    m.rate /= common;
    // Compares the period by cross-multiplying, without rounding: for 1 / 12, 1000000 lies between
    // 8000 * 12 = 96000 and 1000000 * 12. The terms are tested first, which keeps these products
    // small.
    if (m.scale > kLargestTerm || m.rate > kLargestTerm || m.scale * 1000000 < kShortestFrameUs * m.rate
        || m.scale * 1000000 > kLongestFrameUs * m.rate)
        return std::nullopt;
    m.size = h.strfSize.isEmpty() ? h.avihSize : h.strfSize;
    if (!sideOk(m.size.width()) || !sideOk(m.size.height()))
        return std::nullopt;
    // An index that is present but wrong gives no frames and so refuses the file; the movi list is
    // not tried in its place.
    if (idx1)
        m.frames = indexedFrames(b, *idx1, *movi);
    else if (!listedFrames(b, movi->body + 4, movi->body + movi->size, m.frames))
        return std::nullopt;
    if (m.frames.isEmpty() || m.frames.size() > IntroVideo::kMaxFrames)
        return std::nullopt;
    return m;
}

QImage decodeFrame(const QByteArray& bytes, const FrameSpan& span, QSize size)
{
    // Subtracting the size from the length, rather than adding it to the offset, cannot overflow.
    if (span.offset < 0 || span.size < 4 || span.offset > bytes.size() - span.size)
        return {};
    const char* d = bytes.constData() + span.offset;
    // A JPEG cut short still decodes, grey at its foot: only whole ones are shown.
    if (uchar(d[0]) != 0xff || uchar(d[1]) != 0xd8 || !endsWhole(d, span.size))
        return {};
    // Wraps the bytes without copying them, so they must outlive the buffer and the reader, as
    // they do within this call.
    QByteArray data = QByteArray::fromRawData(d, span.size);
    QBuffer device(&data);
    device.open(QIODevice::ReadOnly);
    QImageReader reader(&device, "jpeg");
    // The size comes from the JPEG's header, so a picture of another size is turned away before
    // its pixels are decoded.
    if (reader.size() != size)
        return {};
    QImage image;
    if (!reader.read(&image) || image.size() != size)
        return {};
    return image.convertToFormat(QImage::Format_RGB32);
}

} // namespace IntroVideo

// What the window's thread and the worker share for one playing. The mutex guards the fields, and
// wake tells the worker that stop, wanted, skipTo or the room in ready may have changed.
struct IntroPlayer::Shared {
    std::mutex mutex;
    std::condition_variable wake;
    bool stop = false;
    bool failed = false;
    bool opened = false;
    IntroVideo::Movie movie; // its frame spans too, once opened
    int count = 0;
    /// The worker decodes frames up to this one, and none before skipTo.
    int wanted = 0;
    int skipTo = 0;
    // Frame numbers with their pictures, in rising order: the worker adds at the back and tick()
    // takes from the front.
    std::deque<std::pair<int, QImage>> ready;
};

// Runs on the worker thread and is static, so it reaches the player only through Shared. The
// file's bytes stay local and alive for as long as frames are decoded from them.
void IntroPlayer::decodeAhead(const std::shared_ptr<Shared>& s, const QString& file)
{
    QFile f(file);
    QByteArray bytes;
    // A file that cannot be opened or is too large leaves bytes empty, which readAvi() refuses, so
    // both end as failed.
    if (f.open(QIODevice::ReadOnly) && f.size() <= IntroVideo::kMaxFileBytes)
        bytes = f.read(IntroVideo::kMaxFileBytes);
    const std::optional<IntroVideo::Movie> movie = IntroVideo::readAvi(bytes);
    std::unique_lock lock(s->mutex);
    if (!movie) {
        s->failed = true;
        return;
    }
    s->opened = true;
    s->movie = *movie;
    s->count = int(movie->frames.size());
    for (int i = 0; i < s->count; ++i) {
        // Sleeps until frame i is wanted and there is room. At first wanted is 0, so only frame 0
        // is decoded; the first tick() after opening raises it to 1.
        s->wake.wait(lock, [&] { return s->stop || (i <= s->wanted && s->ready.size() < kFramesAhead); });
        if (s->stop)
            return;
        // Jumps over frames whose time has passed: at i = 5 with skipTo = 9, frame 9 is decoded
        // next. skipTo never exceeds count - 1, so the index stays valid.
        i = std::max(i, s->skipTo);
        // Decoding is the slow step and runs unlocked, so tick() does not wait for it.
        lock.unlock();
        QImage frame = IntroVideo::decodeFrame(bytes, movie->frames.at(i), movie->size);
        lock.lock();
        if (frame.isNull()) {
            s->failed = true;
            return;
        }
        s->ready.emplace_back(i, std::move(frame));
    }
}

IntroPlayer::IntroPlayer(QObject* parent)
    : QObject(parent)
{
    // Each tick() works out its own next wait and restarts the timer.
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &IntroPlayer::tick);
}

// Joining here is required: destroying a std::thread that is still joinable ends the program.
IntroPlayer::~IntroPlayer() { stop(); }

void IntroPlayer::play(const QString& file)
{
    stop();
    // Each playing gets a new Shared, so no flags or frames carry over from the last one.
    m_shared = std::make_shared<Shared>();
    m_next = 0;
    // An invalid clock means that no picture has been shown yet; tick() starts it with the first.
    m_clock.invalidate();
    m_worker = std::thread(&IntroPlayer::decodeAhead, m_shared, file);
    m_timer.start(kPollMs);
}

void IntroPlayer::stop()
{
    m_timer.stop();
    if (m_shared) {
        {
            // Setting the flag under the mutex keeps the worker from missing it between testing
            // its condition and falling asleep.
            const std::lock_guard lock(m_shared->mutex);
            m_shared->stop = true;
        }
        m_shared->wake.notify_all();
    }
    // The worker's longest step is one frame of bounded size.
    if (m_worker.joinable())
        m_worker.join();
    m_shared.reset();
}

// One step of playing on the window's thread: takes the newest due picture, tells the worker how
// far to go, then ends or sets the next wait. Signals are sent after the lock is released.
void IntroPlayer::tick()
{
    if (!m_shared)
        return;
    Shared& s = *m_shared;
    std::optional<std::pair<int, QImage>> show;
    bool over = false;
    int waitMs = kPollMs;
    {
        const std::lock_guard lock(s.mutex);
        if (s.failed) {
            over = true;
        } else if (s.opened) {
            const qint64 elapsedUs = m_clock.isValid() ? m_clock.nsecsElapsed() / 1000 : 0;
            // Late frames are passed over, but the last one always shows before the end.
            const int due = int(std::min<qint64>(s.movie.frameAt(elapsedUs), s.count - 1));
            // Keeps only the last due picture. At 12 frames a second, 260000 us gives frame 3, so
            // if 2 and 3 are both ready, 2 is dropped and 3 is shown.
            while (!s.ready.empty() && s.ready.front().first <= due) {
                show = std::move(s.ready.front());
                s.ready.pop_front();
            }
            if (show)
                m_next = show->first + 1;
            s.skipTo = std::max(s.skipTo, due);
            s.wanted = due + 1;
            // Waits out the last frame's own time, so the end is not announced as soon as that
            // frame appears.
            if (m_next >= s.count && m_clock.isValid() && elapsedUs >= s.movie.durationUs()) {
                over = true;
            } else if (m_next > due && (m_clock.isValid() || show)) {
                // Once the due frame is out, sleeps until the next one starts, rounding up so the
                // timer does not aim too early: frame 1 at 12 a second starts at 83334 us, giving
                // 84 ms. After the last frame, this start equals the duration.
                const qint64 nextUs = s.movie.startUs(m_next);
                waitMs =
                    int(std::max<qint64>(0, (nextUs - (m_clock.isValid() ? elapsedUs : 0) + 999) / 1000));
            }
        }
    }
    s.wake.notify_all();
    if (over) {
        // Must be read before stop(), which lets go of the Shared that s refers to.
        const bool failedToPlay = s.failed;
        // Stopping before the signal means a slot sees isPlaying() as false and may call play()
        // again.
        stop();
        if (failedToPlay)
            emit failed();
        else
            emit finished();
        return;
    }
    if (show) {
        if (!m_clock.isValid())
            m_clock.start(); // the video's time starts with its first picture
        emit frameShown(show->second, s.movie.startUs(show->first));
    }
    // A slot of frameShown may have called stop(), so the timer restarts only if a playing is
    // still there.
    if (m_shared)
        m_timer.start(waitMs);
}
