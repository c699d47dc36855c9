// SPDX-License-Identifier: GPL-3.0-or-later
#include "extras/ExtrasArt.h"
#include "extras/IntroVideo.h"

#include <QBuffer>
#include <QFile>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

namespace {

// Checks the AVI reader, the frame decoder and the player against the shipped intro and against
// copies of it changed in memory. The helpers find chunks by their four-letter ids and rewrite the
// little-endian numbers behind them, so a test can break one rule of the format at a time. A file
// first goes through readAvi(), which judges the structure and yields frame spans, and then
// through decodeFrame(), which judges a single picture. The player tests run the event loop and
// count the threads of the process to see its worker come and go.
const QString kIntro = QStringLiteral(KELMORA_SOURCE_DIR "/data/Intro.avi");

// Reads the file afresh on each call. If it cannot be opened the result is empty, which readAvi()
// refuses, so the tests fail rather than pass without data.
QByteArray shipped()
{
    QFile f(kIntro);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

quint32 get32(const QByteArray& b, qsizetype at) { return qFromLittleEndian<quint32>(b.constData() + at); }
// The quint32 decides that exactly four bytes are written. data() detaches first, so changing a
// copy leaves the shipped bytes it was made from alone. The caller sees to it that four bytes
// exist at the offset.
void set32(QByteArray& b, qsizetype at, quint32 v) { qToLittleEndian(v, b.data() + at); }

/// Where a chunk's id lies (the first with that id), and its body.
qsizetype idAt(const QByteArray& b, const char* id) { return b.indexOf(id); }
// A chunk is a four-byte id, a four-byte size and then the body: an id at 100 puts the size at 104
// and the body at 108. The id must be present.
qsizetype bodyOf(const QByteArray& b, const char* id) { return idAt(b, id) + 8; }
/// The movi list's type code, which idx1 offsets count from.
qsizetype moviType(const QByteArray& b) { return b.indexOf("movi"); }
// Searched from the end, since the index follows the movie and compressed frames might hold the
// same four bytes by chance.
qsizetype idx1(const QByteArray& b) { return b.lastIndexOf("idx1"); }

// Cuts the file where the index starts and corrects the RIFF size, which leaves out its own eight
// bytes of id and size. With the old size the file would claim more than it has and be refused for
// that instead.
QByteArray withoutIndex(QByteArray b)
{
    b.truncate(idx1(b));
    set32(b, 4, quint32(b.size() - 8));
    return b;
}

/// A change to the shipped file; every one keeps the other chunks where they were.
using Spoil = std::function<void(QByteArray&)>;

// Takes the number from the "Threads:" line Linux keeps for the process; -1 if it cannot be read.
// The player tests compare it before, during and after playing.
int threads()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("Threads:"))
            return line.mid(8).trimmed().toInt();
    return -1;
}

/// How far two pictures of one size differ: the mean over pixels and channels.
double meanDifference(const QImage& a, const QImage& b)
{
    // One common format makes the channels comparable whatever the two images came in. Both must
    // have the same size, as a's width and height steer the loops for b as well.
    const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int r = 0; r < x.height(); ++r)
        for (int c = 0; c < x.width(); ++c) {
            const QRgb p = x.pixel(c, r), q = y.pixel(c, r);
            sum +=
                std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    // Three channels a pixel: two pixels that differ by 30 in one channel alone give 30 / (3 * 2)
    // = 5. The scale runs from 0 to 255.
    return sum / (3.0 * x.width() * x.height());
}

} // namespace

class tst_IntroVideo : public QObject {
    Q_OBJECT
private slots:
    void shippedIntroReads()
    {
        const QByteArray b = shipped();
        const std::optional<IntroVideo::Movie> m = IntroVideo::readAvi(b);
        QVERIFY(m);
        QCOMPARE(m->size, QSize(320, 240));
        QCOMPARE(m->scale, qint64(1));
        QCOMPARE(m->rate, qint64(ExtrasArt::kIntroFps));
        QCOMPARE(m->frames.size(), qsizetype(ExtrasArt::kIntroMovingFrames + ExtrasArt::kIntroStillFrames));
        // Frames times scale over rate, in microseconds: 60 frames at 12 a second make five
        // seconds.
        QCOMPARE(m->durationUs(), qint64(5000000));
        // Each span is the body of its own frame chunk.
        for (const IntroVideo::FrameSpan& f : m->frames) {
            // A span points at the body, so the chunk's id lies eight bytes before it and its size
            // four bytes before it.
            QCOMPARE(b.mid(f.offset - 8, 4), QByteArray("00dc"));
            QCOMPARE(qsizetype(get32(b, f.offset - 4)), f.size);
        }
    }

    void frameTimes_data()
    {
        QTest::addColumn<qint64>("scale");
        QTest::addColumn<qint64>("rate");
        QTest::addColumn<qint64>("frame");
        QTest::addColumn<qint64>("startUs");
        QTest::newRow("12 a second, first") << qint64(1) << qint64(12) << qint64(0) << qint64(0);
        // 5 / 12 of a second is 416666.67 microseconds, so this row pins the rounding to the
        // nearest one.
        QTest::newRow("12 a second, fifth") << qint64(1) << qint64(12) << qint64(5) << qint64(416667);
        QTest::newRow("12 a second, the end") << qint64(1) << qint64(12) << qint64(60) << qint64(5000000);
        // A frame lasts scale / rate seconds: 3 * 1001 / 30000 is 0.1001 s, with nothing to round.
        QTest::newRow("NTSC") << qint64(1001) << qint64(30000) << qint64(3) << qint64(100100);
        // A frame length in microseconds fits the same formula with a rate of one million: 7 *
        // 40000 is 280000.
        QTest::newRow("main header microseconds")
            << qint64(40000) << qint64(1000000) << qint64(7) << qint64(280000);
    }
    void frameTimes()
    {
        // Exact starts: the intro's time of frame n is that of the picture drawn for it.
        QFETCH(qint64, scale);
        QFETCH(qint64, rate);
        QFETCH(qint64, frame);
        QFETCH(qint64, startUs);
        // Only scale and rate are filled in, so both functions have to work without looking at the
        // list of frames.
        IntroVideo::Movie m;
        m.scale = scale;
        m.rate = rate;
        QCOMPARE(m.startUs(frame), startUs);
        // frameAt() must undo the rounded start: 416667 belongs to frame 5, and 416666, one
        // microsecond earlier, still to frame 4. Before frame 0 the time is negative and the
        // answer stays 0.
        QCOMPARE(m.frameAt(startUs), frame);
        QCOMPARE(m.frameAt(startUs - 1), std::max<qint64>(frame - 1, 0));
    }

    void framesShowTheDrawnIntro_data()
    {
        QTest::addColumn<int>("frame");
        for (int frame : {0, 5, 12, 24, 36, 47, 59})
            QTest::newRow(qPrintable(QString::number(frame))) << frame;
    }
    void framesShowTheDrawnIntro()
    {
        // Decoded by Qt's reader, frame n is the picture drawn for its time,
        // but for the JPEG's small losses.
        QFETCH(int, frame);
        const QByteArray b = shipped();
        const std::optional<IntroVideo::Movie> m = IntroVideo::readAvi(b);
        QVERIFY(m);
        const QImage got = IntroVideo::decodeFrame(b, m->frames.at(frame), m->size);
        QCOMPARE(got.size(), QSize(320, 240));
        const double t = ExtrasArt::introTime(m->startUs(frame));
        const QImage drawn = ExtrasArt::introFrame(t, m->size, ExtrasArt::IntroLine::LeftOut);
        const double own = meanDifference(got, drawn);
        // Allows a mean error below 6 of 255 per channel, room for the JPEG losses.
        QVERIFY2(own < 6.0, qPrintable(QString::number(own)));
        if (frame > 0) {
            // And not the frame before, where the intro still moves.
            const QImage before = ExtrasArt::introFrame(ExtrasArt::introTime(m->startUs(frame - 1)), m->size,
                                                        ExtrasArt::IntroLine::LeftOut);
            // Where the intro stands still both drawings are equal and neither could be nearer, so
            // the comparison is left out. Elsewhere it catches spans shifted by one frame, which
            // the limit above might let through.
            if (before != drawn)
                QVERIFY(own < meanDifference(got, before));
        }
    }

    void damagedAndForeignFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("readable");
        QTest::addColumn<bool>("decodes");
        const QByteArray b = shipped();
        // The changes below look for chunk ids in these bytes and write at the places found, so
        // they need the real file.
        QVERIFY(!b.isEmpty());
        // Adds a row holding a changed copy and leaves b as it is for the next. readable is the
        // answer expected from readAvi(), decodes whether the first and last frame both give a
        // picture; the test never gets to decodes when readable is false.
        const auto spoilt = [&](const char* name, bool readable, bool decodes, const Spoil& spoil) {
            QByteArray copy = b;
            spoil(copy);
            QTest::newRow(name) << copy << readable << decodes;
        };
        QByteArray png;
        {
            QBuffer buf(&png);
            buf.open(QIODevice::WriteOnly);
            QImage(8, 8, QImage::Format_RGB32).save(&buf, "PNG");
        }
        // The length is given because the text contains zero bytes, at which it would otherwise
        // end. The stated size 0x24 is right, 44 bytes less 8, so this is a well-formed RIFF file
        // of another kind.
        QByteArray wave("RIFF\x24\0\0\0WAVEfmt \x10\0\0\0", 20);
        wave += QByteArray(16, '\1');
        wave += QByteArray("data\0\0\0\0", 8);

        QTest::newRow("empty") << QByteArray() << false << false;
        QTest::newRow("RIFF alone") << QByteArray("RIFF") << false << false;
        QTest::newRow("header alone") << QByteArray("RIFF\4\0\0\0AVI ", 12) << false << false;
        QTest::newRow("a wave file") << wave << false << false;
        QTest::newRow("a picture") << png << false << false;
        QTest::newRow("zeros") << QByteArray(4096, '\0') << false << false;
        QTest::newRow("cut in half") << b.left(b.size() / 2) << false << false;
        QTest::newRow("cut by a byte") << b.chopped(1) << false << false;
        spoilt("RIFF size past the end", false, false, [](QByteArray& c) { set32(c, 4, get32(c, 4) + 100); });
        spoilt("no main header", false, false, [](QByteArray& c) { c.replace(idAt(c, "avih"), 4, "xxxx"); });
        spoilt("main header too short", false, false,
               [](QByteArray& c) { set32(c, idAt(c, "avih") + 4, 8); });
        spoilt("an audio stream", false, false,
               [](QByteArray& c) { c.replace(bodyOf(c, "strh"), 4, "auds"); });
        // The codec is named in the stream header and again in the picture format. Both change, so
        // that neither can still vouch for Motion JPEG.
        spoilt("not Motion JPEG", false, false, [](QByteArray& c) {
            c.replace(bodyOf(c, "strh") + 4, 4, "H264");
            c.replace(bodyOf(c, "strf") + 16, 4, "H264");
        });
        // Clears the stream's scale and rate and also the main header's microseconds per frame, so
        // no source for the speed is left.
        spoilt("no frame rate", false, false, [](QByteArray& c) {
            set32(c, bodyOf(c, "strh") + 20, 0);
            set32(c, bodyOf(c, "strh") + 24, 0);
            set32(c, bodyOf(c, "avih"), 0);
        });
        spoilt("a thousand frames a second", false, false, [](QByteArray& c) {
            set32(c, bodyOf(c, "strh") + 20, 1);
            set32(c, bodyOf(c, "strh") + 24, 1000);
        });
        // Scale 60 over rate 1 is 60 seconds a frame. With the row before, it shows that speeds
        // are limited at both ends.
        spoilt("a frame a minute", false, false, [](QByteArray& c) {
            set32(c, bodyOf(c, "strh") + 20, 60);
            set32(c, bodyOf(c, "strh") + 24, 1);
        });
        // The width stands in the picture format and in the main header; both go to 0 so that one
        // cannot replace the other.
        spoilt("no width", false, false, [](QByteArray& c) {
            set32(c, bodyOf(c, "strf") + 4, 0);
            set32(c, bodyOf(c, "avih") + 32, 0);
        });
        spoilt("a huge picture", false, false,
               [](QByteArray& c) { set32(c, bodyOf(c, "strf") + 4, 100000); });
        // A list has its size just before its type code, hence the 4. The value is the largest 32
        // bits hold, so adding an offset to it in 32 bits would wrap round.
        spoilt("header list past the end", false, false,
               [](QByteArray& c) { set32(c, c.indexOf("hdrl") - 4, 0xffffffffu); });
        spoilt("stream header past its list", false, false,
               [](QByteArray& c) { set32(c, idAt(c, "strh") + 4, 0x7ffffff0u); });
        // Index entries start 8 bytes after the id and take 16 each: id, flags, offset, size. The
        // first offset is therefore at 16 and the first size at 20.
        spoilt("index past the movie", false, false,
               [](QByteArray& c) { set32(c, idx1(c) + 16, 0xfffffff0u); });
        spoilt("index beside its frame", false, false, [](QByteArray& c) {
            // The fourth entry's offset, at 8 + 48 + 8 = 64, moves by two bytes: still inside the
            // file, but no longer on a frame's chunk.
            set32(c, idx1(c) + 8 + 16 * 3 + 8, get32(c, idx1(c) + 8 + 16 * 3 + 8) + 2);
        });
        // One byte more than the frame's own chunk header says, so index and chunk contradict each
        // other.
        spoilt("index with a wrong size", false, false,
               [](QByteArray& c) { set32(c, idx1(c) + 20, get32(c, idx1(c) + 20) + 1); });
        // Turns every entry into one for audio data, which leaves an index in good order that
        // lists no video frame.
        spoilt("index without video", false, false, [](QByteArray& c) {
            for (qsizetype e = idx1(c) + 8; e + 16 <= c.size(); e += 16)
                c.replace(e, 4, "01wb");
        });
        spoilt("index size past the end", false, false,
               [](QByteArray& c) { set32(c, idx1(c) + 4, 0x10000000u); });
        spoilt("no movie list", false, false, [](QByteArray& c) { c.replace(moviType(c), 4, "mova"); });
        // With no index the frames must be found by walking the movie list. The first chunk's size
        // lies at 8, behind the type code and the chunk id, and now reaches far past the end.
        spoilt("no index, a frame past the end", false, false, [](QByteArray& c) {
            c = withoutIndex(c);
            set32(c, moviType(c) + 8, 0x00ffffffu);
        });

        QTest::newRow("the shipped file") << b << true << true;
        QTest::newRow("no index") << withoutIndex(b) << true << true;
        // Index offsets may count from the movie's type code or from the start of the file. Adding
        // the type code's position turns the first kind into the second, and the frames found must
        // stay the same.
        spoilt("index counted from the file's start", true, true, [](QByteArray& c) {
            for (qsizetype e = idx1(c) + 8; e + 16 <= c.size(); e += 16)
                set32(c, e + 8, get32(c, e + 8) + quint32(moviType(c)));
        });
        spoilt("bytes after the end", true, true, [](QByteArray& c) { c.append(QByteArray(100, '\x55')); });
        spoilt("handler in lower case", true, true,
               [](QByteArray& c) { c.replace(bodyOf(c, "strh") + 4, 4, "mjpg"); });
        // The container says 321 pixels where the JPEGs have 320. The structure is sound, so the
        // file reads, but decoding refuses a picture of another size.
        spoilt("frames not of the stated size", true, false, [](QByteArray& c) {
            set32(c, bodyOf(c, "strf") + 4, 321);
            set32(c, bodyOf(c, "avih") + 32, 321);
        });
        // The first frame's body begins 12 bytes after the type code's start: 4 for the code, 4
        // for the id, 4 for the size. Its first two bytes are the JPEG start marker, which
        // readAvi() does not look at.
        spoilt("first frame not a JPEG", true, false,
               [](QByteArray& c) { c.replace(moviType(c) + 12, 2, "PN"); });
        // Overwrites the last 16 bytes of the first frame, the JPEG end marker with them, while
        // the chunk keeps its length and the index still fits.
        spoilt("first frame without its end", true, false, [](QByteArray& c) {
            const qsizetype body = moviType(c) + 12;
            const qsizetype size = get32(c, body - 4);
            for (qsizetype i = body + size - 16; i < body + size; ++i)
                c[i] = '\x11';
        });
    }
    void damagedAndForeignFiles()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, readable);
        QFETCH(bool, decodes);
        const std::optional<IntroVideo::Movie> m = IntroVideo::readAvi(bytes);
        QCOMPARE(bool(m), readable);
        if (!m)
            return;
        const std::optional<IntroVideo::Movie> original = IntroVideo::readAvi(shipped());
        // Whatever damage the reader puts up with, it must not lose or invent frames.
        QCOMPARE(m->frames.size(), original->frames.size());
        bool all = true;
        // Both ends are tried and one null image makes the result false, so a spoilt first frame
        // counts although the last still decodes.
        for (const IntroVideo::FrameSpan& f : {m->frames.first(), m->frames.last()})
            all = all && !IntroVideo::decodeFrame(bytes, f, m->size).isNull();
        QCOMPARE(all, decodes);
    }

    void spansOutsideTheFileDecodeToNothing_data()
    {
        QTest::addColumn<qsizetype>("offset");
        QTest::addColumn<qsizetype>("size");
        const qsizetype n = shipped().size();
        QTest::newRow("before the start") << qsizetype(-8) << qsizetype(100);
        QTest::newRow("past the end") << n - 10 << qsizetype(100);
        // Offset plus size would overflow here, so the range has to be tested without forming that
        // sum.
        QTest::newRow("beyond every size") << qsizetype(20) << std::numeric_limits<qsizetype>::max();
        QTest::newRow("empty") << qsizetype(20) << qsizetype(0);
        // This span lies inside the file; it must fail because the bytes are no JPEG.
        QTest::newRow("a header's bytes") << qsizetype(0) << qsizetype(200);
    }
    void spansOutsideTheFileDecodeToNothing()
    {
        QFETCH(qsizetype, offset);
        QFETCH(qsizetype, size);
        QVERIFY(IntroVideo::decodeFrame(shipped(), {offset, size}, QSize(320, 240)).isNull());
    }

    void randomDamageNeverCrashesOrStraysOutside()
    {
        // Bytes changed at random, most where the structure is (headers and index),
        // and files cut at every length of their header: a movie read from
        // them only ever points inside the file, and its frames decode or not.
        const QByteArray b = shipped();
        const qsizetype headerEnd = moviType(b) + 64;
        // A fixed seed gives the same damage on every run, so a failure can be repeated.
        QRandomGenerator random(20240611);
        int read = 0;
        for (int round = 0; round < 600; ++round) {
            QByteArray c = b;
            const int changes = 1 + int(random.bounded(8));
            for (int i = 0; i < changes; ++i) {
                // Of four equal chances one strikes anywhere, one in the index and two in the
                // headers. The places come from the unchanged b, so they hold even after an id in
                // c has been damaged.
                const quint32 where = random.bounded(4u);
                qsizetype at = where == 0 ? random.bounded(c.size())
                    : where == 1          ? idx1(b) + random.bounded(c.size() - idx1(b))
                                          : random.bounded(headerEnd);
                c[at] = char(random.bounded(256));
            }
            // Every fifth round also cuts the file, and every second of those corrects the RIFF
            // size, so that the cut gets past the size check and reaches the code behind it.
            if (round % 5 == 0) {
                c.truncate(random.bounded(c.size()));
                if (c.size() >= 8 && round % 10 == 0)
                    set32(c, 4, quint32(c.size() - 8)); // cut, with the size made to fit
            }
            const std::optional<IntroVideo::Movie> m = IntroVideo::readAvi(c);
            if (!m)
                continue;
            ++read;
            QVERIFY(!m->frames.isEmpty());
            QVERIFY(m->size.width() > 0 && m->size.height() > 0);
            for (const IntroVideo::FrameSpan& f : m->frames)
                QVERIFY(f.offset >= 0 && f.size >= 0 && f.offset + f.size <= c.size());
            const IntroVideo::FrameSpan pick = m->frames.at(random.bounded(int(m->frames.size())));
            const QImage img = IntroVideo::decodeFrame(c, pick, m->size);
            QVERIFY(img.isNull() || img.size() == m->size);
        }
        QVERIFY(read > 0); // some changes leave the file playable (a pixel, a flag)
        // headerEnd is only 64 bytes into the movie list, so every one of these beginnings has to
        // be refused, the empty one included.
        for (qsizetype n = 0; n <= headerEnd; ++n)
            QVERIFY2(!IntroVideo::readAvi(b.left(n)), qPrintable(QString::number(n)));
    }

    void playsEveryFrameInOrderThenEnds()
    {
        const std::optional<IntroVideo::Movie> m = IntroVideo::readAvi(shipped());
        QVERIFY(m);
        // Taken before the player exists, so that a thread it starts shows up as a difference.
        const int before = threads();
        IntroPlayer player;
        QList<qint64> starts;
        // A check that fails in here leaves only the lambda, but the test is still marked as
        // failed.
        connect(&player, &IntroPlayer::frameShown, this, [&](const QImage& frame, qint64 us) {
            QCOMPARE(frame.size(), m->size);
            starts.append(us);
        });
        // Both spies are connected before play(), so no early signal is missed.
        QSignalSpy finished(&player, &IntroPlayer::finished);
        QSignalSpy failed(&player, &IntroPlayer::failed);
        player.play(kIntro);
        QVERIFY(player.isPlaying());
        QCOMPARE(threads(), before + 1); // one worker reads and decodes
        QVERIFY(finished.wait(30000));
        QVERIFY(failed.isEmpty());
        QVERIFY(!player.isPlaying());
        // The signal may arrive shortly before the thread has ended, so the count is polled
        // instead of read once.
        QTRY_COMPARE(threads(), before); // and it is gone with the end
        QVERIFY(!starts.isEmpty());
        // Frames late on a busy machine may be passed over, never shown out of order,
        // and the last picture is always shown.
        for (qsizetype i = 0; i < starts.size(); ++i) {
            // Going to the frame and back changes any time that is not a start: at 12 a second
            // 416000 falls in frame 4 and would come back as 333333.
            QCOMPARE(m->startUs(m->frameAt(starts[i])), starts[i]); // a frame's own start
            if (i > 0)
                QVERIFY(starts[i] > starts[i - 1]);
        }
        QCOMPARE(starts.first(), qint64(0));
        QCOMPARE(starts.last(), m->startUs(m->frames.size() - 1));
        QCOMPARE(finished.size(), 1);
    }

    void unplayableFilesFail_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("framesBefore");
        const QByteArray b = shipped();
        QTest::newRow("not a video") << QByteArray("RIFF not really a video at all") << 0;
        QByteArray lastSpoilt = b;
        const std::optional<IntroVideo::Movie> m = IntroVideo::readAvi(b);
        const IntroVideo::FrameSpan last = m->frames.last();
        // Only the JPEG start marker of the last frame changes, with the length kept. The file
        // still reads as a movie, so the failure can come only when the player gets to that frame.
        lastSpoilt.replace(last.offset, 2, "PN");
        QTest::newRow("the last frame damaged") << lastSpoilt << int(m->frames.size()) - 1;
    }
    void unplayableFilesFail()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, framesBefore);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("Intro.avi"));
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size());
        // Closing writes out what is buffered before the player opens the same file.
        f.close();
        IntroPlayer player;
        QSignalSpy shown(&player, &IntroPlayer::frameShown);
        QSignalSpy failed(&player, &IntroPlayer::failed);
        QSignalSpy finished(&player, &IntroPlayer::finished);
        player.play(file);
        QVERIFY(failed.wait(30000));
        QVERIFY(!player.isPlaying());
        QVERIFY(finished.isEmpty());
        // An upper bound, not an exact count, because late frames may be skipped; the damaged
        // frame itself is never shown.
        QVERIFY(shown.size() <= framesBefore);
        if (framesBefore == 0)
            QCOMPARE(shown.size(), 0);
    }

    void stopsAtOnceWhilePlaying()
    {
        const int before = threads();
        IntroPlayer player;
        QSignalSpy shown(&player, &IntroPlayer::frameShown);
        QSignalSpy finished(&player, &IntroPlayer::finished);
        player.play(kIntro);
        // Waits for the first picture, so that stop() meets a worker that is really running.
        QVERIFY(shown.wait(10000));
        player.stop();
        QVERIFY(!player.isPlaying());
        QTRY_COMPARE(threads(), before);
        // Counted only once the worker is gone. The 300 ms that follow run the event loop, so a
        // picture still queued from before the stop would be delivered and raise the count.
        const qsizetype seen = shown.size();
        QTest::qWait(300);
        QCOMPARE(shown.size(), seen); // nothing comes after the stop
        // Being stopped is not reaching the end, so finished must stay silent.
        QVERIFY(finished.isEmpty());
    }
};

QTEST_MAIN(tst_IntroVideo)
#include "tst_IntroVideo.moc"
