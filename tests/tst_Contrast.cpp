// SPDX-License-Identifier: GPL-3.0-or-later
// Every text a player reads stands out from what lies behind it, in the
// light palette, a dark one and a high-contrast one: each window is drawn
// offscreen and each label, list entry and text box is measured on its pixels
// against the WCAG AA ratio of 4.5 : 1.
#include "app/frmGridSize.h"
#include "app/frmMain.h"
#include "app/modMain.h"
#include "data/frmWords.h"
#include "extras/frmAbout.h"
#include "extras/frmHelp.h"
#include "extras/frmTip.h"
#include "platform/Connection.h"
#include "print/frmPrintOptions.h"
#include "saved/frmSave.h"
#include "scores/frmNewHigh.h"
#include "scores/frmScores.h"
#include "settings/frmProperties.h"
#include "support/MainWindowPlay.h"
#include "support/TestEnv.h"
#include "support/frmMainProbe.h"
#include "widgets/ReadablePalette.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QStyle>
#include <QStyleFactory>
#include <QTextEdit>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

namespace {

// Turns what is on screen into numbers and fails the row when one is too low. For each pair of
// palette and window name, everyTextReads sets the palette first, builds the window under it and
// hands it to measure, which takes one picture of the whole window and maps each text widget to a
// rectangle in that picture. inkContrast and boxContrast reduce a rectangle to a contrast ratio,
// where -1 means there was nothing to measure. Ratios under the limit are collected as Shortfall
// entries, so one failure message lists them together. The last test checks the meter itself on
// colours whose answer is known.
constexpr double kAA = 4.5;
/// WCAG's figure for the parts of a control, such as a tick box's frame.
constexpr double kControl = 3.0;

// Undoes the sRGB curve for one 8-bit channel, because luminance has to be added up in linear
// light. Near black the curve is a straight line, above that a power. For example 0x99 is 153, 153
// / 255 = 0.6, and ((0.6 + 0.055) / 1.055) ^ 2.4 gives about 0.32, much less than the 0.6 it
// started from.
double channel(int v)
{
    // The divisor must be a double: a whole-number division would give 0 for each value below 255.
    const double c = v / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The weights add up to 1, so black gives 0 and white gives 1; green counts for most and blue for
// least. The alpha byte is ignored.
double luminance(QRgb c)
{
    return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}

// Gives the same answer whichever colour comes first, from 1 for equal luminance up to 21 for
// black and white: (1 + 0.05) / (0 + 0.05). The 0.05 also keeps the division defined when the
// darker colour is black.
double ratio(QRgb a, QRgb b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

/// The contrast of the text in the rectangle: its most common colour is the
/// background, its ink the pixel that stands out most from it. Callers ask
/// only where there is text, so a rectangle of one colour is text drawn in
/// the background's colour (1 : 1); one outside the picture is not measured (-1).
double inkContrast(const QImage& image, const QRect& area)
{
    // A rectangle wholly outside the picture becomes empty here, so the loops below do not run and
    // the map stays empty. One that is partly outside is measured on the part that shows.
    const QRect r = area.intersected(image.rect());
    // Counts pixels per colour. The alpha byte is forced to opaque so that equal colours share one
    // key.
    std::map<QRgb, int> counts;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            ++counts[image.pixel(x, y) | 0xFF000000u];
    if (counts.empty())
        return -1;
    // Only a strictly larger count replaces the choice, so when two colours are equally common the
    // one with the lower value wins, that being the order of the map. The result is therefore the
    // same on each run.
    QRgb background = counts.begin()->first;
    int most = 0;
    for (const auto& [colour, n] : counts)
        if (n > most) {
            most = n;
            background = colour;
        }
    // Starts at the lowest ratio there is, which is also the answer when the rectangle holds a
    // single colour. Taking the maximum means that the paler blended pixels at the edges of
    // antialiased letters do not pull the figure down.
    double best = 1.0;
    for (const auto& [colour, n] : counts)
        best = std::max(best, ratio(colour, background));
    return best;
}

// setColor without a group writes the active, inactive and disabled colours at once. The three
// disabled texts must therefore be set last, or a later call for the same role would wipe them
// out.
QPalette darkPalette()
{
    QPalette p;
    // These three are shared between roles: the text colour reaches about 10.6 : 1 on the window
    // colour and about 13.2 : 1 on the darker base.
    const QColor window(0x35, 0x35, 0x35), base(0x25, 0x25, 0x25), text(0xEE, 0xEE, 0xEE);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, window);
    p.setColor(QPalette::ToolTipBase, base);
    p.setColor(QPalette::ToolTipText, text);
    // Dimmer than normal text, yet still about 5.9 : 1 on the base colour.
    p.setColor(QPalette::PlaceholderText, QColor(0xA0, 0xA0, 0xA0));
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, window);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::BrightText, Qt::red);
    p.setColor(QPalette::Link, QColor(0x6A, 0xB0, 0xFF));
    p.setColor(QPalette::Highlight, QColor(0x2A, 0x82, 0xDA));
    // Black, although the palette is dark: on this blue it reaches about 5.3 : 1, where white
    // would stop at about 4.0 : 1 and fail.
    p.setColor(QPalette::HighlightedText, Qt::black);
    p.setColor(QPalette::Light, QColor(0x50, 0x50, 0x50));
    p.setColor(QPalette::Midlight, QColor(0x45, 0x45, 0x45));
    p.setColor(QPalette::Mid, QColor(0x2A, 0x2A, 0x2A));
    p.setColor(QPalette::Dark, QColor(0x20, 0x20, 0x20));
    p.setColor(QPalette::Shadow, Qt::black);
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(0x90, 0x90, 0x90));
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x90, 0x90, 0x90));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x90, 0x90, 0x90));
    return p;
}

// White on black for normal text, with bright colours for selection and links. Disabled text comes
// last here too, since the calls before it write to all colour groups.
QPalette highContrastPalette()
{
    // Lets Qt derive a full palette from a black button, so roles that are not named below still
    // hold a value.
    QPalette p(Qt::black);
    for (auto role :
         {QPalette::Window, QPalette::Base, QPalette::Button, QPalette::AlternateBase, QPalette::ToolTipBase})
        p.setColor(role, Qt::black);
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::ToolTipText,
                      QPalette::BrightText})
        p.setColor(role, Qt::white);
    // Black text on this yellow is about 19.6 : 1. The selection is thus told apart by its
    // background while its text stays readable.
    p.setColor(QPalette::Highlight, QColor(0xFF, 0xFF, 0x00));
    p.setColor(QPalette::HighlightedText, Qt::black);
    p.setColor(QPalette::Link, QColor(0x00, 0xFF, 0xFF));
    p.setColor(QPalette::PlaceholderText, QColor(0xC0, 0xC0, 0xC0));
    // The shading roles are white as well, so that edges drawn with them show up against the black
    // surfaces.
    p.setColor(QPalette::Light, Qt::white);
    p.setColor(QPalette::Dark, Qt::white);
    p.setColor(QPalette::Mid, Qt::white);
    p.setColor(QPalette::Shadow, Qt::white);
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(0xC0, 0xC0, 0xC0));
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0xC0, 0xC0, 0xC0));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0xC0, 0xC0, 0xC0));
    return p;
}

/// How far the most outstanding pixel of `box` stands out from the most common colour of `row`.
double boxContrast(const QImage& image, const QRect& row, const QRect& box)
{
    // Two rectangles are needed because a filled tick box could be most of its own small area and
    // would then be taken for the background. The row decides the background, and only the box is
    // searched for the pixel that stands out.
    const QRect r = row.intersected(image.rect()), b = box.intersected(image.rect());
    std::map<QRgb, int> counts;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            ++counts[image.pixel(x, y) | 0xFF000000u];
    // Nothing to measure if either rectangle lies outside the picture; the caller skips negative
    // results.
    if (counts.empty() || b.isEmpty())
        return -1;
    // max_element keeps the first of equal counts, so ties go to the lower colour value, as in
    // inkContrast.
    const QRgb background = std::max_element(counts.begin(), counts.end(), [](auto& a, auto& c) {
                                return a.second < c.second;
                            })->first;
    double best = 1.0;
    for (int y = b.top(); y <= b.bottom(); ++y)
        for (int x = b.left(); x <= b.right(); ++x)
            best = std::max(best, ratio(image.pixel(x, y) | 0xFF000000u, background));
    return best;
}

/// One text that failed, for the message.
struct Shortfall {
    // Widget class and name from describe, with the entry number added for list rows.
    QString where;
    // The measured ratio, at least 1 and below the limit that applied to it.
    double contrast;
};

// Makes a widget recognisable in a failure message. The accessible name is preferred, then the
// object name; a label with neither is known by the first 30 characters of its text. Other widgets
// may end up with an empty name between the quotes.
QString describe(const QWidget* w)
{
    QString name = w->accessibleName();
    if (name.isEmpty())
        name = w->objectName();
    if (const auto* label = qobject_cast<const QLabel*>(w); label && name.isEmpty())
        name = label->text().left(30);
    return QStringLiteral("%1 '%2'").arg(QString::fromLatin1(w->metaObject()->className()), name);
}

/// Measures every visible label, list entry and text box of the window.
QList<Shortfall> measure(QWidget* window)
{
    // The window has to be shown and its waiting events handled before the picture is taken, so
    // that layout and palette changes have reached the child widgets.
    window->show();
    QCoreApplication::processEvents();
    const QImage image = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Widgets measure in logical pixels, the picture in device pixels. At a ratio of 2, a
    // rectangle at (10, 20) of 100 x 30 becomes one at (20, 40) of 200 x 60; without the factor
    // the wrong pixels would be read.
    const qreal dpr = image.devicePixelRatio();
    auto inImage = [&](const QWidget* w, QRect r) {
        // mapTo needs the window to be an ancestor of the widget, which holds because the widgets
        // come from findChildren of that window.
        const QPoint at = w->mapTo(window, r.topLeft());
        return QRect(QPointF(at * dpr).toPoint(), QSizeF(r.size() * dpr).toSize());
    };
    QList<Shortfall> out;
    // Drops the -1 of an unmeasured rectangle and accepts a ratio of exactly 4.5.
    auto check = [&](const QString& where, double c) {
        if (c >= 0 && c < kAA)
            out.append({where, c});
    };
    // The search is recursive, so widgets nested in group boxes and tabs are found too.
    for (QWidget* w : window->findChildren<QWidget*>()) {
        // Hidden widgets, such as those on a tab that is not in front, are not in the picture.
        // Disabled ones are left out because WCAG sets no contrast minimum for inactive controls.
        if (!w->isVisibleTo(window) || !w->isEnabled())
            continue;
        if (auto* label = qobject_cast<QLabel*>(w)) {
            // A blank label has no ink and would come out as 1 : 1, a false failure. contentsRect
            // leaves out the label's frame, which is not text.
            if (!label->text().trimmed().isEmpty())
                check(describe(label), inkContrast(image, inImage(label, label->contentsRect())));
        } else if (auto* list = qobject_cast<QListWidget*>(w)) {
            // Width of the strip at the left of a checkable row that is treated as tick box; the
            // rest of the row is treated as text.
            const int indicator = list->style()->pixelMetric(QStyle::PM_IndicatorWidth) + 8;
            for (int i = 0; i < list->count(); ++i) {
                const QRect item = list->visualItemRect(list->item(i));
                // Rows scrolled out of view have no pixels in the picture. A row that is partly
                // visible is still measured, clipped to the viewport.
                if (item.isEmpty() || !list->viewport()->rect().intersects(item))
                    continue;
                const bool checkable = list->item(i)->flags() & Qt::ItemIsUserCheckable;
                // The tick box is cut off, or its frame could pass for well-contrasted ink. With a
                // strip of 22 pixels, a row of 200 pixels is measured on the right-hand 178.
                const QRect text =
                    item.adjusted(checkable ? indicator : 0, 0, 0, 0).intersected(list->viewport()->rect());
                check(QStringLiteral("%1 entry %2").arg(describe(list)).arg(i),
                      inkContrast(image, inImage(list->viewport(), text)));
                if (checkable) {
                    // The box against the row it sits in: the row's own colour is the most common one.
                    const QRect row = inImage(list->viewport(), item.intersected(list->viewport()->rect()));
                    const QRect box = inImage(list->viewport(),
                                              QRect(item.left(), item.top(), indicator, item.height())
                                                  .intersected(list->viewport()->rect()));
                    // Compared directly with the limit of 3 for control parts, since check applies
                    // the stricter limit for text.
                    const double c = boxContrast(image, row, box);
                    if (c >= 0 && c < kControl)
                        out.append({QStringLiteral("%1 tick box %2").arg(describe(list)).arg(i), c});
                }
            }
        } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            // An empty box has no text to judge. Three pixels are taken off each side to keep the
            // frame out, so a box of 120 x 24 is measured on 114 x 18.
            if (!edit->text().isEmpty())
                check(describe(edit), inkContrast(image, inImage(edit, edit->rect().adjusted(3, 3, -3, -3))));
        } else if (auto* plain = qobject_cast<QPlainTextEdit*>(w)) {
            // The viewport is used because the widget's own rectangle also covers its frame and
            // scroll bars.
            if (!plain->toPlainText().isEmpty())
                check(describe(plain),
                      inkContrast(image, inImage(plain->viewport(), plain->viewport()->rect())));
        } else if (auto* rich = qobject_cast<QTextEdit*>(w)) {
            // Also covers classes derived from QTextEdit, such as QTextBrowser. QPlainTextEdit is
            // not one of them, hence its own branch above.
            if (!rich->toPlainText().isEmpty())
                check(describe(rich),
                      inkContrast(image, inImage(rich->viewport(), rich->viewport()->rect())));
        }
    }
    return out;
}

// Joins the entries into one line for QVERIFY2, with two decimals, in the form: QLabel 'name':
// 3.20 : 1.
QString report(const QList<Shortfall>& list)
{
    QStringList lines;
    for (const auto& s : list)
        lines << QStringLiteral("%1: %2 : 1").arg(s.where).arg(s.contrast, 0, 'f', 2);
    return lines.join(QStringLiteral("; "));
}

} // namespace

// Runs 36 rows, three palettes by twelve windows, and then the check of the meter. Style and
// palette belong to the whole application, so each row has to leave them as it found them.
class tst_Contrast : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Fusion paints from the palette on each platform, where a native style may take its
        // colours from the desktop and ignore the ones set here.
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        // As the game does: every palette set below is mended as it comes.
        keepPaletteReadable(*qApp);
    }

    void init()
    {
        // Each row gets its own environment, made before a window is built.
        m_env = std::make_unique<TestEnv>();
        QVERIFY(m_env->useShippedLibrary());
    }
    void cleanup()
    {
        // Runs after a failed row as well. The game, the scores window and the idle database
        // handles go before the environment they were used in, and the standard palette returns so
        // that the next row does not inherit this one's colours.
        ShutDown();
        DestroyScoresForm();
        Connection::releaseIdleHandles();
        m_env.reset();
        QApplication::setPalette(QApplication::style()->standardPalette());
    }

    void everyTextReads_data()
    {
        QTest::addColumn<QString>("palette");
        QTest::addColumn<QString>("window");
        const QStringList windows = {"main",   "game",       "tip",   "about", "help",         "newHigh",
                                     "scores", "properties", "words", "save",  "printOptions", "gridSize"};
        // Row names read like "dark help", which shows the palette and window of a failure and
        // lets one row be run alone.
        for (const QString palette : {"light", "dark", "high contrast"})
            for (const QString& window : windows)
                QTest::newRow(qPrintable(palette + u' ' + window)) << palette << window;
    }

    void everyTextReads()
    {
        QFETCH(QString, palette);
        QFETCH(QString, window);
        // A name that is neither of the two special ones gives the style's standard palette, which
        // serves as the light one.
        const QPalette p = palette == QLatin1String("dark") ? darkPalette()
            : palette == QLatin1String("high contrast")     ? highContrastPalette()
                                                            : QApplication::style()->standardPalette();
        // Set before the window exists, so that colours a constructor takes from the palette are
        // the ones under test.
        QApplication::setPalette(p);

        // Holds the windows built here and deletes them when the function ends. The main window is
        // only borrowed through the reference from MainForm, so for it this stays empty.
        std::unique_ptr<QWidget> owned;
        QWidget* shown = nullptr;
        if (window == QLatin1String("main") || window == QLatin1String("game")) {
            Main({false, false, true});
            frmMain& w = MainForm();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            if (window == QLatin1String("game")) {
                // The menu is indexed with this number, so a missing category has to stop the row
                // first.
                const int i = entryOf(w, QStringLiteral("Animals"));
                QVERIFY(i >= 0);
                frmMainProbe::mnuCategory(w)[i]->trigger();
                // Selects a row so that the highlight colours are measured along with the normal
                // ones.
                control<QListWidget>(w, "lstWords")->setCurrentRow(1);
            }
            shown = &w;
        } else {
            if (window == QLatin1String("tip"))
                owned = std::make_unique<frmTip>(nullptr, true);
            else if (window == QLatin1String("about"))
                owned = std::make_unique<frmAbout>();
            else if (window == QLatin1String("help"))
                owned = std::make_unique<frmHelp>();
            else if (window == QLatin1String("newHigh"))
                owned = std::make_unique<frmNewHigh>();
            else if (window == QLatin1String("scores"))
                owned = std::make_unique<frmScores>();
            else if (window == QLatin1String("properties"))
                owned = std::make_unique<frmProperties>([] {});
            else if (window == QLatin1String("words"))
                owned = std::make_unique<frmWords>([] {});
            else if (window == QLatin1String("save"))
                owned = std::make_unique<frmSave>();
            else if (window == QLatin1String("printOptions"))
                owned = std::make_unique<frmPrintOptions>();
            else if (window == QLatin1String("gridSize"))
                owned = std::make_unique<frmGridSize>();
            shown = owned.get();
        }
        // Catches a window name in the data that no branch above knows: it would leave the pointer
        // null.
        QVERIFY(shown);
        const QList<Shortfall> low = measure(shown);
        QVERIFY2(low.isEmpty(), qPrintable(report(low)));
    }

    // Guards against a meter that passes everything or nothing. White on white is the
    // single-colour case and gives 1, the two greys give about 1.5, and black on white gives 21.
    void theMeasureTellsReadableFromUnreadable()
    {
        // White on white and grey on grey fail; black on white passes.
        for (const auto& [ink, paper, reads] :
             {std::tuple{QColor(Qt::white), QColor(Qt::white), false},
              std::tuple{QColor(0x99, 0x99, 0x99), QColor(0xBB, 0xBB, 0xBB), false},
              std::tuple{QColor(Qt::black), QColor(Qt::white), true}}) {
            QLabel label(QStringLiteral("Did you know..."));
            QPalette p = label.palette();
            p.setColor(QPalette::Window, paper);
            p.setColor(QPalette::WindowText, ink);
            label.setPalette(p);
            // Makes the label paint its own paper colour, so the picture does not depend on what
            // would lie behind it.
            label.setAutoFillBackground(true);
            label.resize(160, 30);
            const QImage image = label.grab().toImage().convertToFormat(QImage::Format_RGB32);
            const double c = inkContrast(image, image.rect());
            QCOMPARE(c >= kAA, reads);
        }
    }

private:
    // Replaced in init and released in cleanup, so it is set only while a test function runs.
    std::unique_ptr<TestEnv> m_env;
};

QTEST_MAIN(tst_Contrast)
#include "tst_Contrast.moc"
