// SPDX-License-Identifier: GPL-3.0-or-later
// Renders the introduction with our own drawing code and writes it as a
// video-only Motion JPEG AVI (RIFF, one stream, idx1 index), which the splash
// reads itself (extras/IntroVideo) and common players play too.
// The line under the title is left out: the splash draws it in the player's language.
#include "extras/ExtrasArt.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QSaveFile>

#include <cstdio>
#include <vector>

namespace {

// Draws the frames one by one, compresses each to JPEG in memory and wraps them all in an AVI
// container. The container is built from the inside out: the little-endian writers fill a byte
// array, chunk() puts an id and a size in front, and list() adds a type code. The frames are
// collected before writeAvi() runs, because the headers that precede them need their number and
// the largest size.
void put32(QByteArray& b, quint32 v)
{
    for (int i = 0; i < 4; ++i)
        b.append(char((v >> (8 * i)) & 0xff));
}
void put16(QByteArray& b, quint16 v)
{
    b.append(char(v & 0xff));
    b.append(char(v >> 8));
}
void fourcc(QByteArray& b, const char* cc) { b.append(cc, 4); }

// The size leaves out the padding byte that keeps the next chunk on an even offset: 5 bytes of
// data give a size of 5 but take up 4 + 4 + 5 + 1 = 14 bytes.
QByteArray chunk(const char* id, const QByteArray& data)
{
    QByteArray b;
    fourcc(b, id);
    put32(b, quint32(data.size()));
    b.append(data);
    if (data.size() % 2)
        b.append('\0');
    return b;
}
// The type code belongs to the body, so the stored size is 4 more than that of the data.
QByteArray list(const char* type, const QByteArray& data)
{
    QByteArray body;
    fourcc(body, type);
    body.append(data);
    return chunk("LIST", body);
}

QByteArray writeAvi(const std::vector<QByteArray>& frames, int width, int height, int fps)
{
    quint32 largest = 0;
    for (const QByteArray& f : frames)
        largest = std::max<quint32>(largest, quint32(f.size()));
    const quint32 count = quint32(frames.size());

    QByteArray avih;
    // Whole-number division drops the remainder (15 frames a second would give 66666); the scale
    // and rate in strh keep the exact speed.
    put32(avih, 1000000 / fps); // microseconds per frame
    // An upper bound, as if every frame were as big as the largest.
    put32(avih, largest * fps); // max bytes per second
    put32(avih, 0); // padding granularity
    put32(avih, 0x10); // AVIF_HASINDEX
    put32(avih, count);
    put32(avih, 0); // initial frames
    put32(avih, 1); // streams
    put32(avih, largest);
    put32(avih, quint32(width));
    put32(avih, quint32(height));
    for (int i = 0; i < 4; ++i)
        put32(avih, 0);

    QByteArray strh;
    fourcc(strh, "vids");
    fourcc(strh, "MJPG");
    put32(strh, 0); // flags
    put16(strh, 0); // priority
    put16(strh, 0); // language
    put32(strh, 0); // initial frames
    put32(strh, 1); // scale
    put32(strh, quint32(fps)); // rate
    put32(strh, 0); // start
    put32(strh, count); // length
    put32(strh, largest);
    put32(strh, 0xffffffff); // quality: default
    put32(strh, 0); // sample size
    // The frame rectangle as left, top, right and bottom, in 16 bits each.
    put16(strh, 0);
    put16(strh, 0);
    put16(strh, quint16(width));
    put16(strh, quint16(height));

    QByteArray strf; // BITMAPINFOHEADER
    put32(strf, 40);
    put32(strf, quint32(width));
    put32(strf, quint32(height));
    put16(strf, 1);
    put16(strf, 24);
    fourcc(strf, "MJPG");
    // The size of one uncompressed picture: 320 x 240 x 3 = 230400 bytes.
    put32(strf, quint32(width * height * 3));
    for (int i = 0; i < 4; ++i)
        put32(strf, 0);

    const QByteArray hdrl =
        list("hdrl", chunk("avih", avih) + list("strl", chunk("strh", strh) + chunk("strf", strf)));

    QByteArray movi;
    QByteArray idx1;
    for (const QByteArray& f : frames) {
        fourcc(idx1, "00dc");
        put32(idx1, 0x10); // AVIIF_KEYFRAME
        // Must be taken before the frame is appended. The first frame is at 4; if it holds 101
        // bytes, the next is at 4 + 8 + 101 + 1 = 114.
        put32(idx1, quint32(movi.size() + 4)); // from the 'movi' type code
        put32(idx1, quint32(f.size()));
        movi.append(chunk("00dc", f));
    }

    QByteArray riff;
    fourcc(riff, "AVI ");
    riff.append(hdrl);
    riff.append(list("movi", movi));
    riff.append(chunk("idx1", idx1));
    return chunk("RIFF", riff);
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: make_intro OUTPUT.avi [PREVIEW-FOLDER]\n");
        return 2;
    }
    constexpr int width = 320, height = 240, fps = ExtrasArt::kIntroFps;
    constexpr int moving = ExtrasArt::kIntroMovingFrames, still = ExtrasArt::kIntroStillFrames;
    std::vector<QByteArray> frames;
    for (int i = 0; i < moving + still; ++i) {
        // Reaches 1.0 at frame moving - 1 and is capped there, so the still frames repeat the
        // final picture.
        const double t = std::min(1.0, double(i) / (moving - 1));
        const QImage img = ExtrasArt::introFrame(t, QSize(width, height), ExtrasArt::IntroLine::LeftOut)
                               .convertToFormat(QImage::Format_RGB888);
        QByteArray jpeg;
        QBuffer buf(&jpeg);
        buf.open(QIODevice::WriteOnly);
        if (!img.save(&buf, "JPG", 72)) {
            std::fprintf(stderr, "make_intro: no JPEG writer (Qt's imageformats plugin missing)\n");
            return 1;
        }
        frames.push_back(jpeg);
        // Frames 0, 6, 12 and so on; three-digit numbers keep the previews in order when sorted by
        // name.
        if (argc == 3 && i % 6 == 0)
            img.save(QStringLiteral("%1/intro-%2.png")
                         .arg(QString::fromLocal8Bit(argv[2]))
                         .arg(i, 3, 10, QLatin1Char('0')));
    }
    // QSaveFile writes to a temporary file and replaces the output only in commit(), so a failed
    // write leaves an earlier video as it was.
    QSaveFile out(QString::fromLocal8Bit(argv[1]));
    if (!out.open(QIODevice::WriteOnly) || out.write(writeAvi(frames, width, height, fps)) < 0
        || !out.commit()) {
        std::fprintf(stderr, "make_intro: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
