// SPDX-License-Identifier: GPL-3.0-or-later
#include "extras/VideoBackend.h"
#include "extras/frmSplash.h"
#include "support/TestEnv.h"

#include <QFile>
#include <QLabel>
#include <QMediaPlayer>
#include <QTemporaryDir>
#include <QTimer>
#include <QVideoWidget>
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
        QVERIFY(!w.Label1->isVisible()); // stays black, no invitation
        QVERIFY(w.isVisible()); // and never closes by itself
        if (target == QLatin1String("window"))
            QTest::mouseClick(&w, Qt::LeftButton, {}, QPoint(5, 5));
        else
            QTest::mouseClick(w.Picture1, Qt::LeftButton);
        QVERIFY(!w.isVisible());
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
            QTRY_VERIFY_WITH_TIMEOUT(w.Label1->isVisible(), 30000);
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
        const QList<QWindow*> video = w.videoWindows();
        if (video.isEmpty())
            QSKIP("this backend draws the video without a window of its own");
        QVERIFY(video.first()->flags() & Qt::WindowTransparentForInput);
        QTest::mouseClick(video.first(), Qt::LeftButton, {}, QPoint(10, 10));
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
        QVERIFY(w.findChildren<QVideoWidget*>().isEmpty());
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
        QTRY_VERIFY(w.findChildren<QVideoWidget*>().isEmpty());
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
