// SPDX-License-Identifier: GPL-3.0-or-later
#include "extras/ExtrasArt.h"
#include "extras/IntroVideo.h"
#include "extras/frmSplash.h"
#include "support/TestEnv.h"

#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <QtTest>

namespace {

// Checks the splash window against intro videos that are sound, damaged, foreign or missing, and
// checks the drawing and timing helpers and the shipped AVI on their own. The window tests share a
// pattern: put an Intro.avi, or none, in the test environment's folder, show the window, let
// events run, then look at its state and click it shut. The data-driven tests take their rows from
// the slot of the same name ending in _data. Qt Test runs the slots in declaration order within
// one process, so what Qt has loaded for one test is still loaded for the next.
const QString kIntro = QStringLiteral(KELMORA_SOURCE_DIR "/data/Intro.avi");

/// Plugin folders for one scope (Qt's image readers are found there), then the old ones back.
class LibraryPathsOverride {
public:
    // The current paths are saved in the initialiser list, before the body replaces them; the
    // destructor depends on that order.
    explicit LibraryPathsOverride(const QStringList& paths)
        : m_old(QCoreApplication::libraryPaths())
    {
        QCoreApplication::setLibraryPaths(paths);
    }
    ~LibraryPathsOverride() { QCoreApplication::setLibraryPaths(m_old); }

private:
    QStringList m_old;
};

// A failed check here records the failure and returns from this helper only, so the calling test
// still goes on. The file is flushed and closed when f goes out of scope, before the caller shows
// a window.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

// Reads four bytes, least significant first, by starting at the highest one: 10 27 00 00 (hex)
// gives 0, 0, 0x27, then 0x2710, which is 10000. The cast to quint8 keeps bytes from 0x80 up from
// being sign-extended. at + 3 must lie inside b.
quint32 le32(const QByteArray& b, qsizetype at)
{
    quint32 v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | quint8(b.at(at + i));
    return v;
}

} // namespace

// Order matters: Qt loads its JPEG reader once, at the first frame, so the
// test without one comes before any frame is decoded.
class tst_frmSplash : public QObject {
    Q_OBJECT
private slots:
    void noJpegReaderMeansTheStill()
    {
        TestEnv env;
        QVERIFY(QFile::copy(kIntro, env.file(QStringLiteral("Intro.avi"))));
        {
            QTemporaryDir empty;
            const LibraryPathsOverride noPlugins({empty.path()});
            QVERIFY(!QImageReader::supportedImageFormats().contains("jpeg"));
            frmSplash w;
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            QTRY_VERIFY(w.showsStill()); // the process survives, the intro's last picture shows
            QVERIFY(!w.videoStarted());
            QVERIFY(!w.Label1->isVisible());
            w.MMControl1_Done(); // the notification the video would have sent
            QVERIFY(w.Label1->isVisible());
            QTest::mouseClick(w.Label1, Qt::LeftButton);
            QVERIFY(!w.isVisible());
            QCOMPARE(w.result(), int(QDialog::Accepted));
        }
        // The inner scope has ended, so the old plugin folders are back. Finding the reader now
        // shows that its absence above came from the override, and that later tests can decode
        // frames.
        QVERIFY(QImageReader::supportedImageFormats().contains("jpeg"));
    }

    void damagedOrForeignVideoShowsTheStill_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QFile f(kIntro);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray b = f.readAll();
        QTest::newRow("empty") << QByteArray();
        // The headers stay whole and still announce the full length, while the last third of the
        // data is gone.
        QTest::newRow("cut short") << b.left(b.size() * 2 / 3);
        QByteArray audio = b;
        // A chunk starts with a four-byte id and a four-byte length, so the stream type sits 8
        // bytes after the start of "strh". Four bytes replace four, which leaves the later offsets
        // valid. Writing to the copy detaches it, so b stays intact for the next rows.
        audio.replace(audio.indexOf("strh") + 8, 4, "auds");
        QTest::newRow("an audio stream") << audio;
        QByteArray noFrames = b;
        noFrames.replace(noFrames.indexOf("movi"), 4, "mova");
        QTest::newRow("no movie list") << noFrames;
        QByteArray badFrame = b;
        // Skips "movi", then the first chunk's id and length, four bytes each, to overwrite the
        // first two bytes of the frame itself, where a JPEG has its start marker.
        badFrame.replace(badFrame.indexOf("movi") + 12, 2, "PN");
        QTest::newRow("its first frame damaged") << badFrame;
        // The explicit length of 16 is needed because the literal holds zero bytes; without it the
        // array would end after five.
        QTest::newRow("a wave file") << QByteArray("RIFF\x24\0\0\0WAVEfmt ", 16) + QByteArray(40, '\1');
    }
    void damagedOrForeignVideoShowsTheStill()
    {
        QFETCH(QByteArray, bytes);
        TestEnv env;
        writeFile(env.file(QStringLiteral("Intro.avi")), bytes);
        frmSplash w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTRY_VERIFY(w.showsStill());
        QVERIFY(!w.videoStarted());
        QVERIFY(!w.Label1->isVisible());
        QVERIFY(w.isVisible()); // and never closes by itself
        QTest::mouseClick(w.Picture1, Qt::LeftButton);
        QVERIFY(!w.isVisible());
        // Falling back to the still must be silent: nothing logged and no prompt asked.
        QVERIFY(env.errorLog().isEmpty());
        QVERIFY(env.prompts.asked.isEmpty());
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
        // Gives the window time in which it could wrongly close, so that the visibility check
        // below means something.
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
        // 0.0 lies before the line appears and the other values after it, with 0.65 just past the
        // 0.62 limit that the test checks.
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
            // The painter lives in its own block so that painting has ended before the image is
            // compared.
            QPainter p(&painted);
            ExtrasArt::paintIntroLine(p, t, size, line);
        }
        const QImage drawn = ExtrasArt::introFrame(t, size, ExtrasArt::IntroLine::Drawn);
        QCOMPARE(painted, drawn);
        // The frame without the line is made afresh, as painted already carries it. This guards
        // against a comparison that passes only because neither way draws a line.
        const bool lineShows = ExtrasArt::introFrame(t, size, ExtrasArt::IntroLine::LeftOut) != drawn;
        QCOMPARE(lineShows, t > 0.62);
    }

    void videoTimeFollowsTheFrames_data()
    {
        QTest::addColumn<qint64>("us");
        QTest::addColumn<double>("t");
        // Where frame n starts, in microseconds.
        const auto frame = [](int n) { return qint64(n) * 1000000 / ExtrasArt::kIntroFps; };
        // Frames count from 0 and the last moving one has t = 1, so frame n has t = n / last. With
        // 5 moving frames, last is 4 and the one before it has t = 0.75.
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
        // ShowSplash() blocks until the window closes, so the click is scheduled beforehand and
        // runs inside its event loop. A failed check in the lambda leaves only the lambda; the
        // results go out through seen and stillOpen and are checked after the return.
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
        // The RIFF length leaves out its own id and length field, 8 bytes: a file of 1000 bytes
        // stores 992.
        QCOMPARE(le32(b, 4), quint32(b.size() - 8));
        QCOMPARE(b.count("strh"), 1);
        const qsizetype strh = b.indexOf("strh");
        QCOMPARE(b.mid(strh + 8, 4), QByteArray("vids"));
        QCOMPARE(b.mid(strh + 12, 4), QByteArray("MJPG"));
        QVERIFY(!b.contains("auds"));
        // The main header's fields begin 8 bytes after "avih": the first is the microseconds per
        // frame, and the frame count is 16 bytes further on. 100 frames of 40000 microseconds make
        // 4 seconds.
        const quint32 frames = le32(b, b.indexOf("avih") + 8 + 16);
        const quint32 microsPerFrame = le32(b, b.indexOf("avih") + 8);
        const double seconds = frames * microsPerFrame / 1e6;
        QVERIFY2(seconds >= 2 && seconds <= 10, qPrintable(QString::number(seconds)));
        QCOMPARE(b.count("00dc"), qsizetype(2 * frames)); // in the stream and in the index
        QVERIFY(b.contains("idx1"));
    }

    void unplayableVideoIsSwallowed()
    {
        TestEnv env;
        QFile bad(env.file(QStringLiteral("Intro.avi")));
        QVERIFY(bad.open(QIODevice::WriteOnly));
        // Starts with the right four letters, so a look at the signature alone would not reject
        // it.
        bad.write("RIFF not really a video at all");
        // Closing flushes the bytes to disk before the splash looks for the file.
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
        // Checked once without retrying, so the outcome of the start must be settled by the time
        // videoTried() turns true.
        QVERIFY(w.videoStarted());
        QVERIFY(!w.Label1->isVisible());
        // The frames reach the picture: the backdrop shows once it has faded in.
        QTRY_VERIFY_WITH_TIMEOUT(QColor(w.Picture1->grab().toImage().pixel(4, 4)) != QColor(Qt::black),
                                 10000);
        QTRY_VERIFY_WITH_TIMEOUT(w.Label1->isVisible(), 30000);
        QVERIFY(!w.showsStill());
        // It ends on the intro's last picture, with the line drawn over it.
        const QImage end = w.Picture1->grab().toImage();
        QImage drawn = ExtrasArt::introFrame(1.0, w.Picture1->size(), ExtrasArt::IntroLine::Drawn);
        // Must come before the loop, which uses the same coordinates in both images.
        QCOMPARE(end.size(), drawn.size());
        // Counts pixels whose grey differs by more than 40 of 255 either way. JPEG is lossy, so an
        // exact match can't be asked for; under 1% may be off, which for 320 x 240 means fewer
        // than 768 of 76800.
        int far = 0;
        for (int y = 0; y < end.height(); ++y)
            for (int x = 0; x < end.width(); ++x)
                far += qGray(end.pixel(x, y)) - qGray(drawn.pixel(x, y)) > 40
                    || qGray(drawn.pixel(x, y)) - qGray(end.pixel(x, y)) > 40;
        QVERIFY2(far < end.width() * end.height() / 100, qPrintable(QString::number(far)));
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
        QVERIFY(w.videoStarted());
        // Lets the video run for a moment; it lasts at least 2 seconds, so the click still lands
        // while it plays.
        QTest::qWait(200);
        // The frames are painted into the picture: no native window sits on top to take the click.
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
        // videoStarted() must be false again after closing, even if playback had begun.
        QVERIFY(!w.videoStarted()); // the player was closed
        // Runs events left over from the close while the window still exists.
        QTest::qWait(100);
    }

    void mediaStackOnlyWhileOnScreen()
    {
        TestEnv env;
        QVERIFY(QFile::copy(kIntro, env.file(QStringLiteral("Intro.avi"))));
        frmSplash w;
        // Nothing of the video before the window is on screen: it would delay it.
        QVERIFY(!w.videoTried());
        QVERIFY(w.findChildren<IntroPlayer*>().isEmpty());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTRY_VERIFY(w.videoTried());
        QVERIFY(w.videoStarted());
        // The player is found as a child object of the window, and showing the window must create
        // exactly one.
        QCOMPARE(w.findChildren<IntroPlayer*>().size(), 1);
        QTest::mouseClick(w.Picture1, Qt::LeftButton);
        QVERIFY(!w.isVisible());
        // The player is gone once the event loop is back, though the window lives on.
        QTRY_VERIFY(w.findChildren<IntroPlayer*>().isEmpty());
    }

    void closedBeforeOnScreenNeverLoadsTheVideo()
    {
        TestEnv env;
        QVERIFY(QFile::copy(kIntro, env.file(QStringLiteral("Intro.avi"))));
        frmSplash w;
        w.show();
        w.accept(); // a click already queued when the window appeared
        // No events run between show() and accept(), so a start queued by showing the window would
        // get its chance only here, after the close.
        QTest::qWait(200);
        QVERIFY(!w.videoTried());
        QVERIFY(w.findChildren<IntroPlayer*>().isEmpty());
    }
};

// Creates the application object the widgets need and runs the slots. The .moc include below is
// required because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(tst_frmSplash)
#include "tst_frmSplash.moc"
