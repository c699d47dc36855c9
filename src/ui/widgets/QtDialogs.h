// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/FileDialogs.h"

#include <QColor>

/// The real file dialogs (QFileDialog over the active window).
class QtFileDialogs : public FileDialogs {
public:
    std::optional<QString> openFile(const QString& title, const QString& filter,
                                    const QString& folder) override;
    std::optional<QString> saveFile(const QString& title, const QString& filter,
                                    const QString& suggestedName) override;
};

/// The real colour chooser (QColorDialog), with no preset colour.
class QtColourChooser : public ColourChooser {
public:
    std::optional<qint32> choose() override;
};

/// 0x00BBGGRR (red in the low byte) to and from QColor.
QColor colorFromBgr(qint32 bgr);
qint32 bgrFromColor(const QColor& color);
