// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

/// The about box: the program's name, our art, its version and licence.
class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* parent = nullptr);

    /// "Version " + major.minor.revision of the build.
    static QString versionText();

    QLabel* lblTitle = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lblLicence = nullptr;
    /// Where the word lists, saved games and fastest times are kept; the folder
    /// in a read-only box the player can copy it from.
    QLabel* lblDataFolder = nullptr;
    QLineEdit* txtDataFolder = nullptr;
    QPushButton* cmdClose = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;
};
