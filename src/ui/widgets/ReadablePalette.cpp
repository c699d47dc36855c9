// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/ReadablePalette.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

double channel(double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }

double luminance(const QColor& c)
{
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

/// The shade of the background nearest to it that the text reads on, going
/// darker or lighter; none when even black or white falls short.
std::optional<QColor> nearestReadable(const QColor& background, const QColor& text, bool darken)
{
    const QColor start = background.toHsl();
    const int hue = start.hslHue(), saturation = start.hslSaturation(), alpha = start.alpha();
    for (int l = start.lightness(); l >= 0 && l <= 255; l += darken ? -1 : 1) {
        const QColor c = QColor::fromHsl(hue, saturation, l, alpha).toRgb();
        if (contrastRatio(c, text) >= kReadableContrast)
            return c;
    }
    return std::nullopt;
}

/// Moves the background's lightness away from the text's, so it stays as
/// close to the desktop's colour as the text allows. A mid-grey text may
/// need the other way round (it reads on black but not quite on white).
void mend(QColor& background, QColor& text)
{
    if (contrastRatio(background, text) >= kReadableContrast)
        return;
    const bool darken = luminance(text) > luminance(background);
    if (auto c = nearestReadable(background, text, darken))
        background = *c;
    else if (auto other = nearestReadable(background, text, !darken))
        background = *other;
    else
        text = inkFor(background);
}

struct Pair {
    QPalette::ColorRole background, text;
};

constexpr Pair kPairs[] = {
    {QPalette::Window, QPalette::WindowText},         {QPalette::Base, QPalette::Text},
    {QPalette::AlternateBase, QPalette::Text},        {QPalette::Button, QPalette::ButtonText},
    {QPalette::Highlight, QPalette::HighlightedText}, {QPalette::ToolTipBase, QPalette::ToolTipText},
};

/// Watches the application for palette and theme changes. It mends each new
/// palette once and knows its own result again, so setting it causes no loop.
class PaletteKeeper : public QObject {
public:
    explicit PaletteKeeper(QApplication& app)
        : QObject(&app)
    {
        apply();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (m_busy)
            return false;
        if (event->type() == QEvent::ApplicationPaletteChange && watched == qApp) {
            if (QApplication::palette() != m_applied) {
                // Someone else's palette now (a platform theme that sets one,
                // or the program's): that is the one to mend from now on.
                m_fromTheme = false;
                apply();
            }
        } else if (event->type() == QEvent::ThemeChange && m_fromTheme && watched->isWidgetType()
                   && static_cast<QWidget*>(watched)->isWindow()) {
            // The mended palette we set hides the desktop's new one: drop it,
            // read the theme's and mend that.
            m_busy = true;
            QApplication::setPalette(QPalette());
            m_busy = false;
            apply();
        }
        return false;
    }

private:
    void apply()
    {
        m_busy = true;
        m_applied = readablePalette(QApplication::palette());
        if (m_applied != QApplication::palette())
            QApplication::setPalette(m_applied);
        m_applied = QApplication::palette();
        m_busy = false;
    }

    QPalette m_applied;
    bool m_fromTheme = true;
    bool m_busy = false;
};

} // namespace

double contrastRatio(const QColor& a, const QColor& b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor inkFor(const QColor& background)
{
    return contrastRatio(background, Qt::black) >= contrastRatio(background, Qt::white) ? QColor(Qt::black)
                                                                                        : QColor(Qt::white);
}

QPalette readablePalette(const QPalette& palette)
{
    QPalette out = palette;
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        for (const Pair& pair : kPairs) {
            QColor background = out.color(group, pair.background);
            QColor text = out.color(group, pair.text);
            mend(background, text);
            if (background != out.color(group, pair.background))
                out.setColor(group, pair.background, background);
            if (text != out.color(group, pair.text))
                out.setColor(group, pair.text, text);
        }
    }
    return out;
}

void keepPaletteReadable(QApplication& app)
{
    static QPointer<PaletteKeeper> keeper;
    if (keeper)
        return;
    keeper = new PaletteKeeper(app); // owned by the application
    app.installEventFilter(keeper);
}
