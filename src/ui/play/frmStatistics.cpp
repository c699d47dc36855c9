// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/frmStatistics.h"

#include "platform/Connection.h"
#include "platform/ErrorHandler.h"
#include "platform/Prompts.h"
#include "play/TimesChart.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

// Shows the play history as a nine-column table, with a chart of finishing times for the selected
// row below it. The constructor just builds widgets and connects signals, so the table stays empty
// until reload() runs. reload() fills m_rows and the table in the same order and then selects a
// row, whose selection signal runs rowChosen() and feeds the chart. A table row's number is also
// its index in m_rows, so sorting the table alone would chart the wrong games. resetClicked() ends
// in reload() too.
frmStatistics::frmStatistics(std::function<QString()> connectionString, QWidget* parent)
    : QDialog(parent)
    , m_connectionString(std::move(connectionString))
{
    setWindowTitle(tr("Statistics"));
    auto* layout = new QVBoxLayout(this);
    grdRows = new QTableWidget(0, 8, this);
    grdRows->setObjectName(QStringLiteral("grdRows"));
    grdRows->setHorizontalHeaderLabels({tr("Category"), tr("Size"), tr("Mode"), tr("Started"), tr("Finished"),
                                        tr("Best"), tr("Median"), tr("Last")});
    // The table starts with eight columns to match the eight labels; the count must reach nine
    // before the header item at index 8 has a column to sit in.
    grdRows->setColumnCount(9);
    grdRows->setHorizontalHeaderItem(8, new QTableWidgetItem(tr("Hints")));
    grdRows->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdRows->setSelectionMode(QAbstractItemView::SingleSelection);
    grdRows->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdRows->verticalHeader()->hide();
    grdRows->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    layout->addWidget(grdRows, 3);
    auto* caption = new QLabel(tr("Finishing times of the last 30 games of the chosen row:"), this);
    layout->addWidget(caption);
    picChart = new TimesChart(this);
    picChart->setObjectName(QStringLiteral("picChart"));
    caption->setBuddy(picChart);
    layout->addWidget(picChart, 2);
    auto* buttons = new QHBoxLayout;
    cmdReset = new QPushButton(tr("&Reset Statistics..."), this);
    cmdReset->setObjectName(QStringLiteral("cmdReset"));
    cmdClose = new QPushButton(tr("Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmdClose->setDefault(true);
    buttons->addWidget(cmdReset);
    buttons->addStretch();
    buttons->addWidget(cmdClose);
    layout->addLayout(buttons);
    resize(760, 520);

    // This signal also fires when reload() selects a row in code, so rowChosen() runs without a
    // click as well.
    connect(grdRows, &QTableWidget::itemSelectionChanged, this,
            [this] { trap(QStringLiteral("frmStatistics.grdRows_Click()"), [this] { rowChosen(); }); });
    connect(cmdReset, &QPushButton::clicked, this,
            [this] { trap(QStringLiteral("frmStatistics.cmdReset_Click()"), [this] { resetClicked(); }); });
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);
}

void frmStatistics::reload()
{
    // Emptied before reading, so a failed read leaves an empty list and a blank table instead of
    // the rows of the last read.
    m_rows.clear();
    try {
        Connection cn;
        cn.Open(m_connectionString());
        m_rows = PlayHistory::statistics(cn);
        cn.Close();
    } catch (const AppError&) {
        ErrorHandler::logCurrent(QStringLiteral("frmStatistics.reload()"));
        MsgBox(tr("Your statistics could not be read, so none are shown.\nYour games and word lists are not "
                  "affected."),
               Prompts::Buttons::Ok, Prompts::Icon::Warning, tr("Statistics"));
    }
    grdRows->setRowCount(int(m_rows.size()));
    const auto cell = [this](int r, int c, const QString& text, bool number) {
        auto* item = new QTableWidgetItem(text);
        if (number)
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grdRows->setItem(r, c, item);
    };
    for (int r = 0; r < m_rows.size(); ++r) {
        const PlayHistory::Row& row = m_rows[r];
        // With no finished game there is no time to show: a row with 5 started and 0 finished gets
        // dashes in the three time columns.
        const bool any = row.finished > 0;
        cell(r, 0,
             row.key.overall()                ? tr("All games")
                 : row.key.category.isEmpty() ? tr("Shared puzzle")
                                              : row.key.category,
             false);
        cell(r, 1,
             row.key.overall() ? QString() : QStringLiteral("%1 × %2").arg(row.key.width).arg(row.key.height),
             false);
        cell(r, 2,
             row.key.overall()       ? QString()
                 : row.key.mode == 0 ? tr("Words")
                                     : tr("Definitions"),
             false);
        cell(r, 3, QString::number(row.started), true);
        cell(r, 4, QString::number(row.finished), true);
        cell(r, 5, any ? clockText(row.best) : QStringLiteral("–"), true);
        cell(r, 6, any ? clockText(row.median) : QStringLiteral("–"), true);
        cell(r, 7, any ? clockText(row.last) : QStringLiteral("–"), true);
        cell(r, 8, QString::number(row.hints), true);
    }
    grdRows->resizeColumnsToContents();
    grdRows->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    // A single row with nothing started leaves nothing to reset; a second row, or a first with a
    // started game, enables the button.
    cmdReset->setEnabled(m_rows.size() > 1 || (!m_rows.isEmpty() && m_rows[0].started > 0));
    // Row 1 is preferred, and row 0 is the fallback when it stands alone. With no rows there is no
    // selection to trigger rowChosen(), so the chart is cleared here.
    if (!m_rows.isEmpty())
        grdRows->selectRow(m_rows.size() > 1 ? 1 : 0);
    else
        picChart->setTimes({});
}

void frmStatistics::rowChosen()
{
    // currentRow() is -1 when nothing is current, and the upper bound guards m_rows, which
    // reload() changes before the table.
    const int r = grdRows->currentRow();
    if (r < 0 || r >= m_rows.size())
        return;
    Connection cn;
    cn.Open(m_connectionString());
    picChart->setTimes(PlayHistory::lastTimes(cn, m_rows[r].key));
    cn.Close();
}

void frmStatistics::resetClicked()
{
    // An answer other than Yes leaves before a connection is opened.
    if (MsgBox(
            tr("Are you sure you want to forget every game and every day played?\nFastest times are kept."),
            Prompts::Buttons::YesNo, Prompts::Icon::Question, tr("Reset Statistics"))
        != Prompts::Answer::Yes)
        return;
    Connection cn;
    cn.Open(m_connectionString());
    PlayHistory::reset(cn);
    cn.Close();
    reload();
}
