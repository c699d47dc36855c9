// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Connection.h"

#include <QDialog>
#include <array>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

/// "Fastest Times": the five fastest games of each category, grid size and word
/// mode. The window object lives to the end of the program with its own
/// connection; "Close" unloads the window and the next showing loads it again.
class frmScores : public QDialog {
    Q_OBJECT
public:
    explicit frmScores(QWidget* parent = nullptr);
    ~frmScores() override;

    /// Shows the times of one combination; a new time above 0 first enters the
    /// top five (asking the player's name) and then lists and selects the
    /// combination. Failures pass to the caller.
    void DisplayHighScores(qint32 lngCategoryID, qint32 lngX, qint32 lngY, qint32 intMode, double dblNewTime);

    /// Empties the names, their messages and the times (not the shown message).
    void ClearScoreLabels();
    /// Fills the combination box; selects the entry that matches the arguments (-1 selects none).
    void LoadScoreCategories(qint32 lngCategoryID, qint32 lngX, qint32 lngY, qint32 intMode);
    /// Deletes the times of one combination only.
    void DeleteScores(qint32 lngCategoryID, qint32 lngX, qint32 lngY, qint32 intMode);

    /// The end of a game: hides the window if it is open as a normal window,
    /// then shows it modally over owner.
    int ShowModal(QWidget* owner);

    /// The entry text of a combination: "Birds  15x20    Definitions".
    static QString combinationText(const QString& strCategory, qint32 lngX, qint32 lngY, qint32 intMode);
    /// A time to the nearest whole second, halves rounded up ("#0").
    static QString formatTime(double dblTime);

    bool isLoaded() const { return m_loaded; }

    QComboBox* cboCategories = nullptr;
    QListWidget* lstXYs = nullptr;
    QListWidget* lstModes = nullptr;
    std::array<QLabel*, 6> lblName{}; ///< elements 1 to 5
    std::array<QLabel*, 6> lblTime{}; ///< elements 1 to 5
    QLabel* lblMessage = nullptr;
    QPushButton* cmdClearScores = nullptr;
    QPushButton* cmdClose = nullptr;

    /// The victory message kept with the name label of place intPlace.
    QString nameTag(int intPlace) const;

    void setVisible(bool visible) override;

public slots:
    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();
    void Form_Unload();
    void cboCategories_Click();
    void cmdClearScores_Click();
    void openConnectionIfNone();
    /// The selected combination; false when nothing is selected.
    bool selectedCombination(qint32& lngCategoryID, qint32& lngX, qint32& lngY, qint32& intMode) const;
    void setNameTag(int intPlace, const QString& strNote);

    Connection m_cn;
    bool m_loaded = false;
    bool m_entering = false;
};

/// The one fastest-times window, created on first use.
frmScores& ScoresForm();
/// Destroys the window (tests start again with a fresh one; the program end does it too).
void DestroyScoresForm();
