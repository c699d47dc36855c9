// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/KelmoraApplication.h"

#include "InstallLayout.h"
#include "app/modMain.h"
#include "platform/ErrorHandler.h"
#include "widgets/Announcer.h"
#include "widgets/BusyWait.h"
#include "widgets/DialogPrompts.h"
#include "widgets/QtDialogs.h"
#include "widgets/ReadablePalette.h"

#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

KelmoraApplication::KelmoraApplication(int& argc, char** argv)
    : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Kelmora"));
    setOrganizationName(QStringLiteral("Kelmora"));
    // Wayland names the window by this, so the desktop ties it to the menu entry and its icon.
    setDesktopFileName(QStringLiteral(KELMORA_APP_ID));
    setApplicationVersion(QStringLiteral("%1.%2.%3")
                              .arg(KELMORA_VERSION_MAJOR)
                              .arg(KELMORA_VERSION_MINOR)
                              .arg(KELMORA_VERSION_PATCH));
    Prompts::install(std::make_unique<DialogPrompts>());
    installAccessibleNaming();
    FileDialogs::install(std::make_unique<QtFileDialogs>());
    ColourChooser::install(std::make_unique<QtColourChooser>());
    installFontSubstitutes();
    // Some desktop palettes pair colours that fall short of 4.5 : 1 (Fusion's
    // light selection is one); they are mended here, once for every window.
    keepPaletteReadable(*this);
    installTranslators(QLocale());
    BusyWait::install();
}

KelmoraApplication::~KelmoraApplication()
{
    ShutDown();
    BusyWait::uninstall();
}

bool KelmoraApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ErrorHandler::handleCurrent(QStringLiteral("Kelmora.EventLoop()"));
        return false;
    }
}

void KelmoraApplication::installFontSubstitutes()
{
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Arial"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Impact"),
                               {QStringLiteral("Bebas Neue"), QStringLiteral("DejaVu Sans Condensed")});
    QFont::insertSubstitutions(QStringLiteral("Elephant"),
                               {QStringLiteral("DejaVu Serif"), QStringLiteral("Liberation Serif")});
}

bool KelmoraApplication::installTranslators(const QLocale& locale)
{
    static QTranslator qtTexts;
    static QTranslator gameTexts;
    removeTranslator(&qtTexts);
    removeTranslator(&gameTexts);
    // An English desktop reads the source texts; only another language loads
    // files. The first of the player's languages decides (LANGUAGE before LANG).
    const QStringList languages = locale.uiLanguages();
    if (locale.language() == QLocale::C || languages.isEmpty()
        || languages.first().startsWith(QLatin1String("en")))
        return false;
    if (qtTexts.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(&qtTexts);
    if (!gameTexts.load(locale, QStringLiteral("kelmora"), QStringLiteral("_"), QStringLiteral(":/i18n")))
        return false;
    installTranslator(&gameTexts);
    return true;
}
