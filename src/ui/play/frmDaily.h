// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "play/PlayHistory.h"

#include <QDate>
#include <QDialog>
#include <functional>

class QLabel;
class QListWidget;
class QPushButton;

/// "Today's Puzzle": the day's category and size, the player's result and
/// streak, the day's fastest times and the days played before.
class frmDaily : public QDialog {
    Q_OBJECT
public:
    frmDaily(std::function<QString()> connectionString, QWidget* parent = nullptr);
    /// Shows the day; `category` and `side` describe its puzzle.
    void showDay(const QDate& day, const QDate& today, const QString& category, qint32 side);
    /// The line "Copy Result" puts on the clipboard (empty before the day is finished).
    QString resultLine() const { return m_result; }
    /// "Kelmora 2027-01-02 · 18/18 · 2:31 · no hints · streak 4".
    static QString resultText(const PlayHistory::DayResult& result, int streak);

signals:
    void playRequested();

private:
    std::function<QString()> m_connectionString;
    QString m_result;
    QLabel* lblDay = nullptr;
    QLabel* lblPuzzle = nullptr;
    QLabel* lblResult = nullptr;
    QLabel* lblStreak = nullptr;
    QListWidget* lstTimes = nullptr;
    QListWidget* lstDays = nullptr;
    QPushButton* cmdPlay = nullptr;
    QPushButton* cmdCopyResult = nullptr;
    QPushButton* cmdClose = nullptr;
};
