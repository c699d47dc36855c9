// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QLabel>
#include <array>
#include <functional>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QVBoxLayout;

/// A framed sample of one colour: the background, or the letter for the font sample.
class ColourSample : public QLabel {
    Q_OBJECT
public:
    enum class Part { Background, Letter };
    ColourSample(Part part, const QString& caption, QWidget* parent);

    /// 0x00BBGGRR.
    qint32 colour() const;
    void setColour(qint32 bgr);

private:
    Part m_part;
};

/// The drawn picture of a mark style; a click selects its option.
class MarkSample : public QLabel {
    Q_OBJECT
public:
    enum class Style { Circle, Highlight };
    MarkSample(Style style, const QString& caption, QWidget* parent);
    QSize sizeHint() const override;

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    Style m_style;
};

/// The preferences: colours, default size, mark style, directions, word mode.
/// Loads afresh from the settings store on construction; only OK stores.
class frmProperties : public QDialog {
    Q_OBJECT
public:
    /// applySettings runs after a successful OK (the main window passes LoadGridSettings).
    frmProperties(std::function<void()> applySettings, QWidget* parent = nullptr);

    /// Reads the seventeen stored values into the controls; a value that cannot be
    /// read shows its default, and the error question is asked once. False when one failed.
    bool LoadSettings();
    /// Writes the seventeen values in their fixed order; false when it failed.
    bool SaveSettings();

    /// "Tick a word as soon as it is selected", as stored (off when unset or unreadable).
    static bool autoTickSetting();
    /// "Play sounds", as stored (off when unset or unreadable).
    static bool playSoundsSetting();
    /// "No second copies of words", as stored (off when unset or unreadable).
    static bool noSecondCopiesSetting();

    ColourSample* lblGridBackColor = nullptr;
    ColourSample* lblCellBackColor = nullptr;
    ColourSample* lblSelCellColor = nullptr;
    ColourSample* lblLockCellColor = nullptr;
    ColourSample* lblFontColor = nullptr;
    QPushButton* cmdChangeGridBackColor = nullptr;
    QPushButton* cmdChangeCellBackColor = nullptr;
    QPushButton* cmdChangeSelCellColor = nullptr;
    QPushButton* cmdChangeLockCellColor = nullptr;
    QPushButton* cmdChangeCellFontColor = nullptr;
    QLineEdit* txtGridWidth = nullptr;
    QLineEdit* txtGridHeight = nullptr;
    std::array<QRadioButton*, 2> optCircleMode{};
    std::array<MarkSample*, 2> lbloptCircle{};
    std::array<QCheckBox*, 8> chkDirection{};
    std::array<QRadioButton*, 2> optWordMode{};
    /// Play options, each under a key of its own and off until ticked.
    QCheckBox* chkAutoTick = nullptr;
    QCheckBox* chkPlaySounds = nullptr;
    QCheckBox* chkNoSecondCopies = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

private:
    void cmdOK_Click();
    void changeColour(ColourSample* sample);
    void buildLeftColumn(QGroupBox* frame, QVBoxLayout* left);
    void buildRightColumn(QGroupBox* frame, QVBoxLayout* right);
    QWidget* buildPlayOptions();
    void savePlayOptions();
    QPushButton* colourRow(class QGridLayout* grid, int row, const QString& caption, ColourSample* sample);

    std::function<void()> m_applySettings;
    QButtonGroup* m_circleGroup = nullptr;
    QButtonGroup* m_wordModeGroup = nullptr;
};
