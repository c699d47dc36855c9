// SPDX-License-Identifier: GPL-3.0-or-later
#include "extras/ExtrasArt.h"
#include "extras/VideoBackend.h"
#include "extras/frmSplash.h"
#include "support/TestEnv.h"

#include <QFile>
#include <QLabel>
#include <QMediaPlayer>
#include <QPainter>
#include <QTemporaryDir>
#include <QTimer>
#include <QVideoFrame>
#include <QVideoFrameFormat>
#include <QVideoSink>
#include <QWindow>
#include <QtTest>

namespace {

const QString kIntro = QStringLiteral(KELMORA_SOURCE_DIR "/data/Intro.avi");

/// Sets an environment variable for one scope and puts the old value back.
class EnvOverride {
public:
    EnvOverride(const char* name, const QByteArray& value)
        : m_name(name)
        , m_had(qEnvironmentVariableIsSet(name))
        , m_old(qgetenv(name))
    {
        qputenv(name, value);
    }
    ~EnvOverride()
    {
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }

private:
    const char* m_name;
    bool m_had;
    QByteArray m_old;
};

void touch(const QString& path) { QFile(path).open(QIODevice::WriteOnly); }

quint32 le32(const QByteArray& b, qsizetype at)
{
    quint32 v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | quint8(b.at(at + i));
    return v;
}

} // namespace

// Order matters: Qt Multimedia picks its backend once, at the first player,
// so every test that must run without a backend comes before the real playback.
class tst_frmSplash : public QObject {
    Q_OBJECT
private slots:
    void gstreamerCheckNeedsEveryPlugin()
    {
        QTemporaryDir dir;
        QVERIFY(!VideoBackend::gstreamerPluginsPresent({dir.path()}));
        for (const char* p : {"coreelements", "playback", "typefindfunctions", "app", "avi", "jpeg"})
            touch(dir.filePath(QStringLiteral("libgst%1.so").arg(QLatin1String(p))));
        QVERIFY(!VideoBackend::gstreamerPluginsPresent({dir.path()}));
        touch(dir.filePath(QStringLiteral("libgstvideoconvertscale.so")));
        QVERIFY(VideoBackend::gstreamerPluginsPresent({dir.path()}));
        QVERIFY(QFile::remove(dir.filePath(QStringLiteral("libgstjpeg.so"))));
        QVERIFY(!VideoBackend::gstreamerPluginsPresent({dir.path()}));
    }

    void noUsableBackendMeansNoVideo_data()
    {
        QTest::addColumn<QByteArray>("backend");
        QTest::newRow("unknown backend") << QByteArray("no-such-backend");
        QTest::newRow("GStreamer without its plugins") << QByteArray("gstreamer");
    }
    void noUsableBackendMeansNoVideo()
    {
        QFETCH(QByteArray, backend);
        QTemporaryDir empty;
        EnvOverride b("QT_MEDIA_BACKEND", backend);
        EnvOverride s("GST_PLUGIN_SYSTEM_PATH_1_0", empty.path().toLocal8Bit());
        EnvOverride p("GST_PLUGIN_PATH_1_0", QByteArray());
        QVERIFY(!VideoBackend::gstreamerPluginsPresent(VideoBackend::gstreamerPluginFolders()));
        QVERIFY(!VideoBackend::prepare());

        // The splash never creates a player then, so the process survives.
        TestEnv env;
        QVERIFY(QFile::copy(kIntro, env.file(QStringLiteral("Intro.avi"))));
        frmSplash w;
        w.show();
        QVERIFY(!w.videoStarted());
        QVERIFY(!w.Label1->isVisible());
        w.MMControl1_Done(); // the notification a player would have sent
        QVERIFY(w.Label1->isVisible());
        QTest::mouseClick(w.Label1, Qt::LeftButton);
        QVERIFY(!w.isVisible());
        QCOMPARE(w.result(), int(QDialog::Accepted));
    }

    void missingVideoStillClosesOnClick_data()
    {
        QTest::addColumn<QString>("target");
        QTest::newRow("window") << "window";
        QTest::newRow("picture") << "picture";
    }
    void missingVideoStillClosesOnClick()
    {
        QFETCH(QString, target);
        TestEnv env;
        frmSplash w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(!w.videoStarted());
        QTest::qWait(200);
        QTRY_VERIFY(w.showsStill()); // the intro's last picture, no invitation
        QVERIFY(!w.Label1->isVisible());
        QVERIFY(w.isVisible()); // and never closes by itself
        if (target == QLatin1String("window"))
            QTest::mouseClick(&w, Qt::LeftButton, {}, QPoint(5, 5));
        else
            QTest::mouseClick(w.Picture1, Qt::LeftButton);
        QVERIFY(!w.isVisible());
    }

    void lineOverTheVideoMatchesTheDrawnOne_data()
    {
        QTest::addColumn<double>("t");
        for (double t : {0.0, 0.65, 0.72, 0.9, 1.0})
            QTest::newRow(qPrintable(QString::number(t))) << t;
    }
    void lineOverTheVideoMatchesTheDrawnOne()
    {
        // The video leaves the line out and the splash paints it: together
        // they must give the picture the intro always had.
        QFETCH(double, t);
        const QSize size(320, 240);
        const QString line = QStringLiteral("find every hidden word");
        QImage painted = ExtrasArt::introFrame(t, size, ExtrasArt::IntroLine::LeftOut);
        {
            QPainter p(&painted);
            ExtrasArt::paintIntroLine(p, t, size, line);
        }
        const QImage drawn = ExtrasArt::introFrame(t, size, ExtrasArt::IntroLine::Drawn);
        QCOMPARE(painted, drawn);
        const bool lineShows = ExtrasArt::introFrame(t, size, ExtrasArt::IntroLine::LeftOut) != drawn;
        QCOMPARE(lineShows, t > 0.62);
    }

    void videoTimeFollowsTheFrames_data()
    {
        QTest::addColumn<qint64>("us");
        QTest::addColumn<double>("t");
        // Where frame n starts, in microseconds.
        const auto frame = [](int n) { return qint64(n) * 1000000 / ExtrasArt::kIntroFps; };
        const int last = ExtrasArt::kIntroMovingFrames - 1;
        QTest::newRow("start") << qint64(0) << 0.0;
        QTest::newRow("inside the first frame") << frame(1) - 1 << 0.0;
        QTest::newRow("second frame") << frame(1) + 1 << 1.0 / last;
        QTest::newRow("before the last moving frame") << frame(last) - 1 << (last - 1.0) / last;
        QTest::newRow("last moving frame") << frame(last) + 1 << 1.0;
        QTest::newRow("the still end") << frame(last + 5) << 1.0;
    }
    void videoTimeFollowsTheFrames()
    {
        QFETCH(qint64, us);
        QFETCH(double, t);
        QCOMPARE(ExtrasArt::introTime(us), t);
    }

    void framesConvertWithoutOpenGl_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<bool>("full");
        QTest::addColumn<QList<int>>("yuv");
        QTest::addColumn<QColor>("rgb");
        using F = QVideoFrameFormat;
        for (int f : {F::Format_YUV420P, F::Format_YV12, F::Format_YUV422P, F::Format_NV12, F::Format_NV21,
                      F::Format_YUYV, F::Format_UYVY}) {
            const QByteArray name = QByteArray::number(f);
            QTest::newRow(name + " white, full range")
                << f << true << QList<int>{255, 128, 128} << QColor(255, 255, 255);
            QTest::newRow(name + " black, video range")
                << f << false << QList<int>{16, 128, 128} << QColor(0, 0, 0);
            QTest::newRow(name + " red, full range")
                << f << true << QList<int>{76, 85, 255} << QColor(254, 0, 0);
            QTest::newRow(name + " blue, video range")
                << f << false << QList<int>{41, 240, 110} << QColor(0, 0, 255);
        }
    }
    void framesConvertWithoutOpenGl()
    {
        QFETCH(int, format);
        QFETCH(bool, full);
        QFETCH(QList<int>, yuv);
        QFETCH(QColor, rgb);
        QVideoFrameFormat ff(QSize(6, 4), QVideoFrameFormat::PixelFormat(format));
        ff.setColorRange(full ? QVideoFrameFormat::ColorRange_Full : QVideoFrameFormat::ColorRange_Video);
        QVideoFrame frame(ff);
        QVERIFY(frame.map(QVideoFrame::WriteOnly));
        // Every plane filled with its component: Y in the first, U and V where the layout keeps them.
        using F = QVideoFrameFormat;
        const auto fill = [&](int plane, int height, auto value) {
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < frame.bytesPerLine(plane); ++x)
                    frame.bits(plane)[y * frame.bytesPerLine(plane) + x] = uchar(value(x));
        };
        switch (format) {
        case F::Format_YUYV:
            fill(0, 4, [&](int x) { return x % 2 == 0 ? yuv[0] : (x % 4 == 1 ? yuv[1] : yuv[2]); });
            break;
        case F::Format_UYVY:
            fill(0, 4, [&](int x) { return x % 2 == 1 ? yuv[0] : (x % 4 == 0 ? yuv[1] : yuv[2]); });
            break;
        case F::Format_NV12:
        case F::Format_NV21:
            fill(0, 4, [&](int) { return yuv[0]; });
            fill(1, 2, [&](int x) { return (x % 2 == 0) == (format == F::Format_NV12) ? yuv[1] : yuv[2]; });
            break;
        default: {
            const int chromaRows = format == F::Format_YUV422P ? 4 : 2;
            const bool swap = format == F::Format_YV12;
            fill(0, 4, [&](int) { return yuv[0]; });
            fill(1, chromaRows, [&](int) { return swap ? yuv[2] : yuv[1]; });
            fill(2, chromaRows, [&](int) { return swap ? yuv[1] : yuv[2]; });
        }
        }
        frame.unmap();
        const QImage img = VideoBackend::frameImage(frame);
        QCOMPARE(img.size(), QSize(6, 4));
        for (const QPoint at : {QPoint(0, 0), QPoint(5, 3), QPoint(3, 1)}) {
            const QColor got = img.pixelColor(at);
            QVERIFY2(std::abs(got.red() - rgb.red()) <= 2 && std::abs(got.green() - rgb.green()) <= 2
                         && std::abs(got.blue() - rgb.blue()) <= 2,
                     qPrintable(got.name()));
        }
    }

    void rgbFramesAndUnknownFormats()
    {
        QVideoFrame rgb(QVideoFrameFormat(QSize(2, 2), QVideoFrameFormat::Format_BGRX8888));
        QVERIFY(rgb.map(QVideoFrame::WriteOnly));
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 2; ++x)
                reinterpret_cast<quint32*>(rgb.bits(0) + y * rgb.bytesPerLine(0))[x] = 0xff102030u;
        rgb.unmap();
        QCOMPARE(VideoBackend::frameImage(rgb).pixelColor(1, 1), QColor(0x10, 0x20, 0x30));
        QVERIFY(VideoBackend::frameImage(QVideoFrame()).isNull());
        QVERIFY(VideoBackend::frameImage(
                    QVideoFrame(QVideoFrameFormat(QSize(2, 2), QVideoFrameFormat::Format_Jpeg)))
                    .isNull());
    }

    void looksLikeTheSplash()
    {
        TestEnv env;
        frmSplash w;
        QVERIFY(w.windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(w.size(), QSize(434, 309));
        QCOMPARE(w.Picture1->size(), QSize(320, 240));
        QCOMPARE(w.Label1->text(), QStringLiteral("Click to continue..."));
        QVERIFY(w.geometry().contains(w.Picture1->geometry()));
        QVERIFY(!w.Picture1->geometry().intersects(w.Label1->geometry()));
        const QImage shot = w.grab().toImage();
        QCOMPARE(QColor(shot.pixel(w.width() / 2, w.height() / 2)), QColor(Qt::black));
    }

    void showSplashWaitsForAClick()
    {
        TestEnv env;
        QString seen;
        bool stillOpen = false;
        QTimer::singleShot(300, [&] {
            auto* splash = qobject_cast<frmSplash*>(QApplication::activeModalWidget());
            QVERIFY(splash);
            seen = QStringLiteral("splash");
            stillOpen = splash->isVisible();
            QTest::mouseClick(splash->Picture1, Qt::LeftButton);
        });
        ShowSplash();
        QCOMPARE(seen, QStringLiteral("splash"));
        QVERIFY(stillOpen);
        QVERIFY(!QApplication::activeModalWidget());
    }

    void shippedIntroIsSmallVideoOnlyMotionJpeg()
    {
        QFile f(kIntro);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray b = f.readAll();
        QVERIFY(b.size() < 1024 * 1024);
        QVERIFY(b.startsWith("RIFF"));
        QCOMPARE(b.mid(8, 4), QByteArray("AVI "));
        QCOMPARE(le32(b, 4), quint32(b.size() - 8));
        QCOMPARE(b.count("strh"), 1);
        const qsizetype strh = b.indexOf("strh");
        QCOMPARE(b.mid(strh + 8, 4), QByteArray("vids"));
        QCOMPARE(b.mid(strh + 12, 4), QByteArray("MJPG"));
        QVERIFY(!b.contains("auds"));
        const quint32 frames = le32(b, b.indexOf("avih") + 8 + 16);
        const quint32 microsPerFrame = le32(b, b.indexOf("avih") + 8);
        const double seconds = frames * microsPerFrame / 1e6;
        QVERIFY2(seconds >= 2 && seconds <= 10, qPrintable(QString::number(seconds)));
        QCOMPARE(b.count("00dc"), qsizetype(2 * frames)); // in the stream and in the index
        QVERIFY(b.contains("idx1"));
    }

    void unplayableVideoIsSwallowed()
    {
        if (!VideoBackend::prepare())
            QSKIP("no multimedia backend here; covered by noUsableBackendMeansNoVideo");
        TestEnv env;
        QFile bad(env.file(QStringLiteral("Intro.avi")));
        QVERIFY(bad.open(QIODevice::WriteOnly));
        bad.write("RIFF not really a video at all");
        bad.close();
        frmSplash w;
        w.show();
        QTest::qWait(1000);
        QTRY_VERIFY(w.showsStill());
        QVERIFY(!w.videoStarted());
        QVERIFY(!w.Label1->isVisible());
        QVERIFY(w.isVisible());
        QTest::mouseClick(w.Picture1, Qt::LeftButton);
        QVERIFY(!w.isVisible());
        QVERIFY(env.errorLog().isEmpty());
        QVERIFY(env.prompts.asked.isEmpty());
    }

    void realVideoRevealsTheInvitationWhenDone()
    {
        TestEnv env;
        QVERIFY(QFile::copy(kIntro, env.file(QStringLiteral("Intro.avi"))));
        frmSplash w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTRY_VERIFY(w.videoTried());
        if (w.videoStarted()) {
            QVERIFY(!w.Label1->isVisible());
            // The frames reach the picture: the backdrop shows once it has faded in.
            QTRY_VERIFY_WITH_TIMEOUT(QColor(w.Picture1->grab().toImage().pixel(4, 4)) != QColor(Qt::black),
                                     10000);
            QTRY_VERIFY_WITH_TIMEOUT(w.Label1->isVisible(), 30000);
            QVERIFY(!w.showsStill());
        } else {
            w.MMControl1_Done(); // no backend on this machine: simulate the end of the video
            QVERIFY(w.Label1->isVisible());
        }
        QTest::mouseClick(w.Picture1, Qt::LeftButton);
        QVERIFY(!w.isVisible());
    }

    void clickOnTheVideoItselfCloses()
    {
        TestEnv env;
        QVERIFY(QFile::copy(kIntro, env.file(QStringLiteral("Intro.avi"))));
        frmSplash w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTRY_VERIFY(w.videoTried());
        if (!w.videoStarted())
            QSKIP("no multimedia backend here: there is no video window to click");
        QTest::qWait(200);
        // The frames are painted into the picture: no native window of the
        // media stack sits on top to take the click.
        QVERIFY(w.videoWindows().isEmpty());
        QTest::mouseClick(w.Picture1, Qt::LeftButton, {}, QPoint(10, 10));
        QTRY_VERIFY(!w.isVisible());
    }

    void clickBeforeTheEndCloses()
    {
        TestEnv env;
        QVERIFY(QFile::copy(kIntro, env.file(QStringLiteral("Intro.avi"))));
        frmSplash w;
        w.show();
        QTest::qWait(300);
        QTest::mouseClick(&w, Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(!w.isVisible());
        QVERIFY(!w.videoStarted()); // the player was closed
        QTest::qWait(100);
    }

    void mediaStackOnlyWhileOnScreen()
    {
        TestEnv env;
        QVERIFY(QFile::copy(kIntro, env.file(QStringLiteral("Intro.avi"))));
        frmSplash w;
        // Nothing of the media stack before the window is on screen: it would delay it.
        QVERIFY(!w.videoTried());
        QVERIFY(w.findChildren<QMediaPlayer*>().isEmpty());
        QVERIFY(w.findChildren<QVideoSink*>().isEmpty());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTRY_VERIFY(w.videoTried());
        if (!w.videoStarted())
            QSKIP("no multimedia backend here: there is no player to take down");
        QCOMPARE(w.findChildren<QMediaPlayer*>().size(), 1);
        QTest::mouseClick(w.Picture1, Qt::LeftButton);
        QVERIFY(!w.isVisible());
        // Player and video output are gone once the event loop is back, though the window lives on.
        QTRY_VERIFY(w.findChildren<QMediaPlayer*>().isEmpty());
        QTRY_VERIFY(w.findChildren<QVideoSink*>().isEmpty());
    }

    void closedBeforeOnScreenNeverLoadsTheVideo()
    {
        TestEnv env;
        QVERIFY(QFile::copy(kIntro, env.file(QStringLiteral("Intro.avi"))));
        frmSplash w;
        w.show();
        w.accept(); // a click already queued when the window appeared
        QTest::qWait(200);
        QVERIFY(!w.videoTried());
        QVERIFY(w.findChildren<QMediaPlayer*>().isEmpty());
    }
};

QTEST_MAIN(tst_frmSplash)
#include "tst_frmSplash.moc"
