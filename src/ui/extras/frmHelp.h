// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QTextBrowser;
class QPushButton;

/// How to play, and the keys: the Help menu's Contents (F1).
class frmHelp : public QDialog {
    Q_OBJECT
public:
    explicit frmHelp(QWidget* parent = nullptr);

    /// The help as the window shows it (HTML built from translated texts).
    static QString helpHtml();

    QTextBrowser* txtHelp = nullptr;
    QPushButton* cmdClose = nullptr;
};
