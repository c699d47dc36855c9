// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "play/PlayHistory.h"

#include <QDialog>
#include <functional>

class QPushButton;
class QTableWidget;
class TimesChart;

/// "Statistics": every game and each category, size and mode; the chart
/// shows the last 30 finishing times of the chosen row.
class frmStatistics : public QDialog {
    Q_OBJECT
public:
    /// `connectionString` names the database to read.
    frmStatistics(std::function<QString()> connectionString, QWidget* parent = nullptr);
    /// Reads the rows again; an unreadable history shows as empty, with a note.
    void reload();

private:
    void rowChosen();
    void resetClicked();

    std::function<QString()> m_connectionString;
    QList<PlayHistory::Row> m_rows;
    QTableWidget* grdRows = nullptr;
    TimesChart* picChart = nullptr;
    QPushButton* cmdReset = nullptr;
    QPushButton* cmdClose = nullptr;
};
