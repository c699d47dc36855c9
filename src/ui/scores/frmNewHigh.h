// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

/// "High Score!": asks a player who has made the fastest times for a name and
/// a victory message. It has no close button and is left only through "OK".
class frmNewHigh : public QDialog {
    Q_OBJECT
public:
    explicit frmNewHigh(QWidget* parent = nullptr);
    ~frmNewHigh() override;

    /// Shows a fresh dialog modally for place intPlace (1 to 5); returns the name
    /// as typed ("Unknown" when blank) and the message as typed.
    static void GetNewScoreInfo(qint32 intPlace, QString& strName, QString& strMessage);

    /// Puts the place number into the gap of the sentence.
    void setPlace(qint32 intPlace);

    QLabel* lblHeading = nullptr;
    QLabel* lblSentence = nullptr;
    QLabel* lblPlace = nullptr;
    QLineEdit* txtName = nullptr;
    QPlainTextEdit* txtMessage = nullptr;
    QPushButton* cmdOK = nullptr;

public slots:
    /// Escape and the window frame cannot leave the dialog; only "OK" does.
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void placeOverGap();
};
