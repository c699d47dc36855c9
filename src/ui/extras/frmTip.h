// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/RandomSource.h"

#include <QDialog>
#include <QStringList>

class QCheckBox;
class QLabel;
class QPushButton;

/// The tip of the day: one line of TIPOFDAY.TXT at a time.
class frmTip : public QDialog {
    Q_OBJECT
public:
    /// Loads the window. Unless ignoreShowTips, a stored ShowTips of 0 leaves
    /// it unloaded (wantsShowing() is false) and it must not be shown.
    explicit frmTip(QWidget* parent = nullptr, bool ignoreShowTips = false);
    ~frmTip() override;

    /// False when the ShowTips setting suppressed the window.
    bool wantsShowing() const { return m_wanted; }

    /// Reads the tips from the file; false when the name is empty or the file
    /// cannot be read.
    bool LoadTips(const QString& sFile);
    void ShowRandomTip();
    void ShowNextTip();
    void DisplayCurrentTip();

    const QStringList& tips() const { return m_tips; }
    /// The current tip, counted from 1.
    int currentTip() const { return m_currentTip; }

    QWidget* Picture1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* lblTipText = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdNextTip = nullptr;
    QCheckBox* chkLoadTipsAtStartup = nullptr;

private:
    void Form_Load(bool ignoreShowTips);

    QStringList m_tips;
    int m_currentTip = 0;
    bool m_wanted = true;
    RandomSource m_random;
};

/// Reads ShowTips as a whole number; a text that is not a number counts as 1.
bool ShowTipsSetting();

/// Shows the tip window modally; unless ignoreShowTips it respects ShowTips.
void ShowTipOfTheDay(QWidget* parent, bool ignoreShowTips);
