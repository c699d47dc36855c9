#pragma once

#include <QDialog>

class QLabel;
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
    QPushButton* cmdClose = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;
};
