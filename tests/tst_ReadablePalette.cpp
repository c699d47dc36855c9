// SPDX-License-Identifier: GPL-3.0-or-later
// The palette mender: each text and background pair of the desktop's palette
// reads at 4.5 : 1 after it, with the desktop's colours kept wherever they read.
#include "widgets/ReadablePalette.h"

#include <QApplication>
#include <QtTest>

namespace {

// Checks the palette mender from the bottom up: the contrast figure, the choice of black or white
// ink, a single pair, a whole palette and last the running application's palette. This helper
// moves a mended colour one HSL lightness level back towards the original, so 100 mended from 120
// becomes 101. The pair test uses it to show that the mender stopped at the first level that
// reads. The last test changes the palette of the whole process and lets the event loop run after
// each change before it looks.
QColor oneStepBack(const QColor& mended, const QColor& original)
{
    // A grey has no hue and reports -1, which fromHsl() accepts, so greys pass through here as
    // well.
    const QColor m = mended.toHsl();
    const int step = original.toHsl().lightness() > m.lightness() ? 1 : -1;
    return QColor::fromHsl(m.hslHue(), m.hslSaturation(), m.lightness() + step).toRgb();
}

} // namespace

class tst_ReadablePalette : public QObject {
    Q_OBJECT
private slots:
    void contrastMatchesTheWcagFigures()
    {
        // The ratio is (lighter + 0.05) / (darker + 0.05) in relative luminance: 1.05 / 0.05 = 21
        // for white and black. Swapping the arguments must not change it.
        QCOMPARE(contrastRatio(Qt::black, Qt::white), 21.0);
        QCOMPARE(contrastRatio(Qt::white, Qt::black), 21.0);
        QCOMPARE(contrastRatio(QColor(0x12, 0x34, 0x56), QColor(0x12, 0x34, 0x56)), 1.0);
        // #767676 is the lightest grey that reads on white, #777777 just fails.
        QVERIFY(std::abs(contrastRatio(QColor(0x76, 0x76, 0x76), Qt::white) - 4.54) < 0.01);
        // This grey comes to about 4.48, just under the limit.
        QVERIFY(contrastRatio(QColor(0x77, 0x77, 0x77), Qt::white) < kReadableContrast);
        // Fusion's light selection: white on #308cc6.
        QVERIFY(std::abs(contrastRatio(QColor(0x30, 0x8C, 0xC6), Qt::white) - 3.69) < 0.01);
    }

    // One of the two inks always suffices: they do equally badly at a luminance of about 0.179,
    // where both still give roughly 4.58 : 1.
    void blackOrWhiteReadsOnAnyColour()
    {
        // Steps of 17 run from 0 to 255 exactly, which gives 16 values a channel and 4096 colours.
        for (int r = 0; r <= 255; r += 17)
            for (int g = 0; g <= 255; g += 17)
                for (int b = 0; b <= 255; b += 17) {
                    const QColor c(r, g, b);
                    QVERIFY2(contrastRatio(c, inkFor(c)) >= kReadableContrast, qPrintable(c.name()));
                }
        QCOMPARE(inkFor(QColor(255, 255, 0)), QColor(Qt::black));
        QCOMPARE(inkFor(QColor(0, 0, 128)), QColor(Qt::white));
        // Magenta looks dark but has a luminance of about 0.285: black gives 6.7 : 1 on it and
        // white only 3.1 : 1.
        QCOMPARE(inkFor(QColor(Qt::magenta)), QColor(Qt::black));
        QCOMPARE(inkFor(QColor(Qt::green)), QColor(Qt::black));
    }

    // The column darker tells which way the background must move and is not looked at when changes
    // is false.
    void failingPairsAreMended_data()
    {
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QColor>("text");
        QTest::addColumn<bool>("changes");
        QTest::addColumn<bool>("darker");
        QTest::newRow("Fusion light selection")
            << QColor(0x30, 0x8C, 0xC6) << QColor(Qt::white) << true << true;
        QTest::newRow("gold under white") << QColor(0xFF, 0xD7, 0x00) << QColor(Qt::white) << true << true;
        // The text is nearly white, so even a white background would give only about 1.2 : 1;
        // darkening is the one way out.
        QTest::newRow("pale grey under white")
            << QColor(0xCC, 0xCC, 0xCC) << QColor(0xEE, 0xEE, 0xEE) << true << true;
        // The reverse case: on pure black this text would reach only about 1.3 : 1, so the
        // background has to become lighter.
        QTest::newRow("dark slate under charcoal")
            << QColor(0x44, 0x55, 0x66) << QColor(0x22, 0x22, 0x22) << true << false;
        QTest::newRow("dark red under black")
            << QColor(0x80, 0x10, 0x10) << QColor(Qt::black) << true << false;
        // #777777 falls just short on white but reads on black.
        QTest::newRow("mid grey under mid grey")
            << QColor(0x80, 0x80, 0x80) << QColor(0x77, 0x77, 0x77) << true << true;
        // Black on this blue is about 5.3 : 1 already, so the pair must come back untouched.
        QTest::newRow("dark Fusion selection reads")
            << QColor(0x2A, 0x82, 0xDA) << QColor(Qt::black) << false << false;
        QTest::newRow("black on white reads") << QColor(Qt::white) << QColor(Qt::black) << false << false;
        QTest::newRow("high contrast yellow reads")
            << QColor(Qt::yellow) << QColor(Qt::black) << false << false;
    }

    void failingPairsAreMended()
    {
        QFETCH(QColor, background);
        QFETCH(QColor, text);
        QFETCH(bool, changes);
        QFETCH(bool, darker);
        QPalette in(Qt::white);
        // Without a group, setColor() fills Active, Inactive and Disabled alike.
        in.setColor(QPalette::Highlight, background);
        in.setColor(QPalette::HighlightedText, text);
        in.setColor(QPalette::Disabled, QPalette::Highlight, background);
        in.setColor(QPalette::Disabled, QPalette::HighlightedText, text);
        const QPalette out = readablePalette(in);

        // Windows without the focus draw from the Inactive group, so mending Active alone would
        // not be enough.
        for (const auto group : {QPalette::Active, QPalette::Inactive}) {
            const QColor bg = out.color(group, QPalette::Highlight);
            const QColor fg = out.color(group, QPalette::HighlightedText);
            QVERIFY2(contrastRatio(bg, fg) >= kReadableContrast,
                     qPrintable(QStringLiteral("%1 on %2").arg(fg.name(), bg.name())));
            if (!changes) {
                QCOMPARE(bg, background);
                QCOMPARE(fg, text);
                continue;
            }
            QCOMPARE(fg, text); // the text keeps its colour; the background moves
            // lightness() is the HSL lightness from 0 to 255, the same scale oneStepBack() moves
            // on.
            QCOMPARE(bg.lightness() < background.lightness(), darker);
            // Hue means little in a near-grey, so those rows skip the check; #445566, with a
            // saturation of about 51, is still held to it. The three degrees leave room for
            // rounding.
            if (background.hslSaturation() > 40) // the desktop's hue stays
                QVERIFY2(std::abs(bg.hslHue() - background.hslHue()) <= 3, qPrintable(bg.name()));
            // No further from the desktop's colour than the text needs.
            QVERIFY2(contrastRatio(oneStepBack(bg, background), fg) < kReadableContrast,
                     qPrintable(bg.name()));
        }
        // Disabled text is dimmed on purpose and is left as it is.
        QCOMPARE(out.color(QPalette::Disabled, QPalette::Highlight), background);
        QCOMPARE(out.color(QPalette::Disabled, QPalette::HighlightedText), text);
    }

    void everyPairOfAPaletteIsMended()
    {
        // A washed-out theme: every text is a shade too close to its background.
        QPalette in;
        // This ink on this paper gives about 2.2 : 1, so every pair below starts out failing.
        const QColor paper(0xD8, 0xD8, 0xD8), ink(0x90, 0x90, 0x90);
        for (auto role : {QPalette::Window, QPalette::Base, QPalette::AlternateBase, QPalette::Button,
                          QPalette::Highlight, QPalette::ToolTipBase})
            in.setColor(role, paper);
        for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText,
                          QPalette::HighlightedText, QPalette::ToolTipText})
            in.setColor(role, ink);
        const QPalette out = readablePalette(in);
        // Text stands on both Base and AlternateBase, so changing it for one background would
        // affect the other; both pairs are checked on the finished palette.
        const std::pair<QPalette::ColorRole, QPalette::ColorRole> pairs[] = {
            {QPalette::Window, QPalette::WindowText},         {QPalette::Base, QPalette::Text},
            {QPalette::AlternateBase, QPalette::Text},        {QPalette::Button, QPalette::ButtonText},
            {QPalette::Highlight, QPalette::HighlightedText}, {QPalette::ToolTipBase, QPalette::ToolTipText}};
        for (const auto& [bg, fg] : pairs)
            QVERIFY2(contrastRatio(out.color(bg), out.color(fg)) >= kReadableContrast,
                     qPrintable(QStringLiteral("%1 on %2").arg(out.color(fg).name(), out.color(bg).name())));
    }

    // Works on the palette shared by the whole application, so each step builds on what the one
    // before has set.
    void theApplicationKeepsItsPaletteReadable()
    {
        keepPaletteReadable(*qApp);
        keepPaletteReadable(*qApp); // a second call adds no second keeper
        QPalette light = QApplication::palette();
        light.setColor(QPalette::Highlight, QColor(0x30, 0x8C, 0xC6));
        light.setColor(QPalette::HighlightedText, Qt::white);
        QApplication::setPalette(light);
        // Gives the keeper a pass of the event loop, so the checks below see the palette after its
        // work.
        QCoreApplication::processEvents();
        QVERIFY(contrastRatio(QApplication::palette().color(QPalette::Highlight),
                              QApplication::palette().color(QPalette::HighlightedText))
                >= kReadableContrast);
        // White text has to survive, which means the background was the one to move.
        QCOMPARE(QApplication::palette().color(QPalette::HighlightedText), QColor(Qt::white));

        // A later palette is mended too, and one that reads is kept exactly.
        QPalette fine = light;
        // White on this blue is about 12.6 : 1, so there is nothing to mend and the colour must
        // stay exact.
        fine.setColor(QPalette::Highlight, QColor(0x00, 0x33, 0x66));
        QApplication::setPalette(fine);
        QCoreApplication::processEvents();
        QCOMPARE(QApplication::palette().color(QPalette::Highlight), QColor(0x00, 0x33, 0x66));
        // This time the window pair fails, at about 2.7 : 1, while the selection still reads.
        QPalette washed = fine;
        washed.setColor(QPalette::Window, QColor(0x70, 0x70, 0x70));
        washed.setColor(QPalette::WindowText, QColor(0x30, 0x30, 0x30));
        QApplication::setPalette(washed);
        QCoreApplication::processEvents();
        QVERIFY(contrastRatio(QApplication::palette().color(QPalette::Window),
                              QApplication::palette().color(QPalette::WindowText))
                >= kReadableContrast);
        // A widget sees the mended colours.
        QWidget w;
        QVERIFY(contrastRatio(w.palette().color(QPalette::Window), w.palette().color(QPalette::WindowText))
                >= kReadableContrast);
    }
};

// Widgets and the application palette need a full QApplication, which this macro creates.
QTEST_MAIN(tst_ReadablePalette)
#include "tst_ReadablePalette.moc"
