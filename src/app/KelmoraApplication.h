// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>

/// The application object: installs the real dialogs, the font substitutes,
/// and the last-resort guard that reports a failure escaping to the event loop.
class KelmoraApplication : public QApplication {
    Q_OBJECT
public:
    KelmoraApplication(int& argc, char** argv);
    /// Releases the main window and the grid view while the application still exists.
    ~KelmoraApplication() override;

    bool notify(QObject* receiver, QEvent* event) override;

    /// Maps the faces the windows name to faces Debian ships.
    static void installFontSubstitutes();

    /// Loads the game's texts and Qt's own (standard dialogs) in the
    /// locale's language; English, the source language, needs neither.
    /// False when the game has no translation for that language.
    static bool installTranslators(const QLocale& locale);
};
