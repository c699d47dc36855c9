// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/frmDaily.h"

#include "platform/Connection.h"
#include "platform/ErrorHandler.h"
#include "play/DailyPuzzle.h"
#include "play/TimesChart.h"
#include "scores/ScoreStore.h"

#include <QApplication>
#include <QClipboard>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

// Shows one day's puzzle with the player's result, the run of days, the day's fastest times and
// the days played. The constructor only builds the widgets and links the buttons; showDay reads
// the database and fills them, so it has to run before the dialog is of use. The result line is
// kept in m_result, which both the label and the copy button use. Starting the game is left to
// whoever listens to playRequested.
frmDaily::frmDaily(std::function<QString()> connectionString, QWidget* parent)
    : QDialog(parent)
    , m_connectionString(std::move(connectionString))
{
    setWindowTitle(tr("Today's Puzzle"));
    auto* layout = new QVBoxLayout(this);
    lblDay = new QLabel(this);
    QFont big = lblDay->font();
    big.setPointSizeF(big.pointSizeF() * 1.4);
    big.setBold(true);
    lblDay->setFont(big);
    lblPuzzle = new QLabel(this);
    lblResult = new QLabel(this);
    lblStreak = new QLabel(this);
    // The labels take text such as the category's name; as plain text, characters that look like
    // markup are shown as they are.
    for (QLabel* l : {lblPuzzle, lblResult, lblStreak})
        l->setTextFormat(Qt::PlainText);
    layout->addWidget(lblDay);
    layout->addWidget(lblPuzzle);
    layout->addWidget(lblResult);
    layout->addWidget(lblStreak);
    auto* lists = new QHBoxLayout;
    auto* timesBox = new QVBoxLayout;
    auto* timesCaption = new QLabel(tr("Fastest times of the day:"), this);
    lstTimes = new QListWidget(this);
    timesCaption->setBuddy(lstTimes);
    timesBox->addWidget(timesCaption);
    timesBox->addWidget(lstTimes);
    auto* daysBox = new QVBoxLayout;
    auto* daysCaption = new QLabel(tr("Days played:"), this);
    lstDays = new QListWidget(this);
    daysCaption->setBuddy(lstDays);
    daysBox->addWidget(daysCaption);
    daysBox->addWidget(lstDays);
    lists->addLayout(timesBox);
    lists->addLayout(daysBox);
    layout->addLayout(lists);
    auto* buttons = new QHBoxLayout;
    cmdPlay = new QPushButton(this);
    cmdCopyResult = new QPushButton(tr("&Copy Result"), this);
    cmdClose = new QPushButton(tr("Close"), this);
    buttons->addWidget(cmdPlay);
    buttons->addWidget(cmdCopyResult);
    buttons->addStretch();
    buttons->addWidget(cmdClose);
    layout->addLayout(buttons);
    // The names equal the member names, so the widgets can be found with findChild.
    lblDay->setObjectName(QStringLiteral("lblDay"));
    lblPuzzle->setObjectName(QStringLiteral("lblPuzzle"));
    lblResult->setObjectName(QStringLiteral("lblResult"));
    lblStreak->setObjectName(QStringLiteral("lblStreak"));
    lstTimes->setObjectName(QStringLiteral("lstTimes"));
    lstDays->setObjectName(QStringLiteral("lstDays"));
    cmdPlay->setObjectName(QStringLiteral("cmdPlay"));
    cmdCopyResult->setObjectName(QStringLiteral("cmdCopyResult"));
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    resize(520, 420);

    connect(cmdPlay, &QPushButton::clicked, this, [this] {
        trap(QStringLiteral("frmDaily.cmdPlay_Click()"), [this] {
            // The dialog is closed before the signal goes out, so the game does not start behind
            // it.
            accept();
            emit playRequested();
        });
    });
    // m_result is read at the click, so the text copied belongs to the day shown last.
    connect(cmdCopyResult, &QPushButton::clicked, this, [this] {
        trap(QStringLiteral("frmDaily.cmdCopyResult_Click()"),
             [this] { QApplication::clipboard()->setText(m_result); });
    });
    // Close ends with the same result code as Play; only playRequested tells the two apart.
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);
}

QString frmDaily::resultText(const PlayHistory::DayResult& r, int streak)
{
    const QString hints = r.hints == 0 ? tr("no hints")
        : r.hints == 1                 ? tr("1 hint")
                                       : tr("%1 hints").arg(r.hints);
    // With 12 found of 15 placed in 185 seconds, the middle reads 12/15 · 3:05. The last three
    // texts are put in by one call, so a percent sign in one of them is not taken for a place to
    // fill.
    return QStringLiteral("Kelmora %1 · %2/%3 · %4 · %5 · %6")
        .arg(r.day.toString(Qt::ISODate))
        .arg(r.found)
        .arg(r.placed)
        .arg(clockText(r.time), hints, tr("streak %1").arg(streak));
}

void frmDaily::showDay(const QDate& day, const QDate& today, const QString& category, qint32 side)
{
    lblDay->setText(QLocale().toString(day, QLocale::LongFormat));
    lblPuzzle->setText(tr("%1, %2 × %3").arg(category).arg(side).arg(side));
    // Declared outside the try block, so that the page can still be filled after a failed read,
    // with whatever was read before the failure and empty values for the rest.
    std::optional<PlayHistory::DayResult> result;
    QList<PlayHistory::DayResult> days;
    ScoreTable times;
    try {
        Connection cn;
        // The function is called at each showing, so a connection string that has changed
        // meanwhile is used.
        cn.Open(m_connectionString());
        result = PlayHistory::dayResult(cn, day);
        days = PlayHistory::days(cn);
        times = ScoreStore::Read(cn, {DailyPuzzle::scoreCategory(day), side, side, 0});
        cn.Close();
    } catch (const AppError&) {
        // Only AppError stops here; other exceptions go on to the caller.
        ErrorHandler::logCurrent(QStringLiteral("frmDaily.showDay()"));
        lblStreak->setText(tr("Your history could not be read."));
    }
    QList<QDate> finished;
    for (const PlayHistory::DayResult& d : days)
        finished.append(d.day);
    // This run of days is counted up to today and is for the label below.
    const int streak = DailyPuzzle::streak(finished, today);
    if (result) {
        // Here the run is counted up to the day of the result, so the text for an older day tells
        // the streak as it stood then.
        m_result = resultText(*result, DailyPuzzle::streak(finished, result->day));
        lblResult->setText(m_result);
    } else {
        // Drops the text of a day shown before, which also turns the copy button off below.
        m_result.clear();
        lblResult->setText(tr("Not finished yet."));
    }
    lblStreak->setText(tr("Days in a row: %1").arg(streak));
    cmdCopyResult->setEnabled(!m_result.isEmpty());
    cmdPlay->setText(result ? tr("&Play Again") : tr("&Play"));
    lstTimes->clear();
    int place = 0;
    // Places are numbered in the order the rows come, so equal times still get different places.
    for (const ScoreRow& row : times.rows())
        lstTimes->addItem(QStringLiteral("%1.  %2  %3").arg(++place).arg(clockText(row.time), row.name));
    // The placeholder is an ordinary item, so the count must be tested before it is added.
    if (lstTimes->count() == 0)
        lstTimes->addItem(tr("No times yet"));
    lstDays->clear();
    // At most the first 60 days are listed, in the order they were read; the streaks above use all
    // of them.
    for (const PlayHistory::DayResult& d : days.mid(0, 60))
        lstDays->addItem(tr("%1  %2  %3/%4")
                             .arg(QLocale().toString(d.day, QLocale::ShortFormat), clockText(d.time))
                             .arg(d.found)
                             .arg(d.placed));
    if (lstDays->count() == 0)
        lstDays->addItem(tr("No days played yet"));
}
