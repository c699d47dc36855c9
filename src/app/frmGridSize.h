// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

/// The custom size of the next grid. Hidden, not destroyed, between uses.
class frmGridSize : public QDialog {
    Q_OBJECT
public:
    explicit frmGridSize(QWidget* parent = nullptr);

    /// Shows the given size in the boxes; the bars clamp it into 0 to kMaxGridSize.
    void setSize(qint32 lngDefaultX, qint32 lngDefaultY);

    QLabel* Label1 = nullptr;
    QLineEdit* txtHeight = nullptr;
    QScrollBar* VScroll1 = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* txtWidth = nullptr;
    QScrollBar* VScroll2 = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

    /// Set by Cancel (and closing by the frame), cleared by a successful OK.
    bool CancelPressed = false;
    /// Set when a bar wrote its number into a box; cleared by a key press in a box.
    bool ScrollUpdating = false;

public slots:
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void cmdOK_Click();
    void scrollChanged(QScrollBar* bar, QLineEdit* box);
    void textChanged(QLineEdit* box, QScrollBar* bar);

    bool m_settingBars = false;
};

/// The one dialog, created on first use and kept hidden to the end of the program.
frmGridSize& GridSizeForm();

/// Shows the dialog modally with the given size; true only after OK, and
/// then the chosen size is in gDefaultX and gDefaultY.
bool GetGridSize(qint32 lngDefaultX, qint32 lngDefaultY);
