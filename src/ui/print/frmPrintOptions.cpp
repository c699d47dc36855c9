// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/frmPrintOptions.h"

#include "print/ReportData.h"
#include "print/rptSearch.h"
#include "widgets/SharedForm.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <cmath>

frmPrintOptions::frmPrintOptions(QWidget* parent)
    : QDialog(parent,
              Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                  | Qt::CustomizeWindowHint)
{
    setWindowTitle(tr("Print Options"));
    setModal(true);

    Label1 = new QLabel(tr("Report Heading:"), this);
    Label1->setTextFormat(Qt::PlainText);
    txtHeading = new QLineEdit(this);
    txtHeading->setMaxLength(255);
    Label1->setBuddy(txtHeading);

    Frame1 = new QGroupBox(this);
    optPrintWords[0] = new QRadioButton(tr("Print Words"), Frame1);
    optPrintWords[1] = new QRadioButton(tr("Print Definitions"), Frame1);
    optPrintWords[0]->setChecked(true);
    auto* options = new QVBoxLayout(Frame1);
    options->addWidget(optPrintWords[0]);
    options->addWidget(optPrintWords[1]);
    // Off unless asked for, so the printed puzzle is the puzzle alone.
    chkAnswerKey = new QCheckBox(tr("Print Answer Key"), this);

    cmdPreview = new QPushButton(tr("Preview..."), this);
    cmdCancel = new QPushButton(tr("Cancel"), this);
    cmdPreview->setDefault(true);
    cmdPreview->setAutoDefault(true);
    cmdCancel->setAutoDefault(false);
    connect(cmdPreview, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(cmdPreview);
    buttons->addWidget(cmdCancel);
    buttons->addStretch();

    auto* left = new QVBoxLayout;
    left->addWidget(Label1);
    left->addWidget(txtHeading);
    left->addWidget(Frame1);
    left->addWidget(chkAnswerKey);

    auto* main = new QHBoxLayout(this);
    main->addLayout(left, 1);
    main->addLayout(buttons);
    txtHeading->setMinimumWidth(fontMetrics().averageCharWidth() * 36);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void frmPrintOptions::unload()
{
    optPrintWords[0]->setChecked(true);
    chkAnswerKey->setChecked(false);
    txtHeading->clear();
}

void FillReport(rptSearch& report, const QString& heading, const QStringList& entries, const CGridData& Grid,
                const std::optional<QStringList>& answerKeyWords)
{
    ReportData data = BuildReportData(entries, Grid);
    const qint32 N = Grid.CellsPerRow();

    // Measured as printed (with its number) and in the report's own font, so
    // the two-line decision matches the page.
    qint32 widest = 0;
    for (qint32 i = 0; i < qint32(entries.size()); ++i)
        widest = std::max(
            widest, qint32(std::lround(rptSearch::TextWidthTwips(data.Field(i, QStringLiteral("Word"))))));

    report.lblCategoryCaption = heading;
    // The report is shared: every preview sets height and bindings anew.
    report.txtWordHeight = widest > qint32(report.txtWordRect().width()) ? rptSearch::TwoLineHeight
                                                                         : rptSearch::SingleLineHeight;
    report.setDataSource(std::move(data));
    report.setAnswerKey(answerKeyWords
                            ? std::optional<ReportData>(BuildAnswerKeyData(entries, Grid, *answerKeyWords))
                            : std::nullopt);
    report.txtWordDataField = QStringLiteral("Word");
    for (int k = 1; k <= rptSearch::LetterBoxes; ++k) {
        rptSearch::TextBox& box = report.Text[size_t(k - 1)];
        if (k <= N) {
            box.DataField = QStringLiteral("Column%1").arg(k);
            box.Visible = true;
        } else {
            box.DataField = QStringLiteral("Column1");
            box.Visible = false;
        }
    }
}

void frmPrintOptions::ShowOptions(const QString& strCategory, const WordTable& vntWords,
                                  const CGridData& Grid)
{
    txtHeading->setText(strCategory);
    txtHeading->selectAll();
    txtHeading->setFocus();
    if (exec() != QDialog::Accepted) {
        unload();
        return;
    }
    const bool definitions = optPrintWords[1]->isChecked();
    std::optional<QStringList> keyWords;
    if (chkAnswerKey->isChecked())
        keyWords = PrintEntries(vntWords, false);
    FillReport(Report(), txtHeading->text(), PrintEntries(vntWords, definitions), Grid, keyWords);
    Report().Show();
}

frmPrintOptions& PrintOptionsForm() { return SharedForm<frmPrintOptions>::get(); }
