#pragma once

#include "puzzle/CGridData.h"
#include "puzzle/WordTable.h"

#include <QDialog>
#include <array>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class rptSearch;

/// "Print Options": the heading and words-or-definitions choice, then the
/// report preview. Hidden after a preview (the choice is kept for the next
/// print); after Cancel it starts again with "Print Words".
class frmPrintOptions : public QDialog {
    Q_OBJECT
public:
    explicit frmPrintOptions(QWidget* parent = nullptr);

    /// Shows the dialog modally; on "Preview..." fills the shared report from
    /// the entries and the snapshot (CellsPerRow = grid width) and opens its
    /// preview. Failures pass to the caller.
    void ShowOptions(const QString& strCategory, const WordTable& vntWords, const CGridData& Grid);

    QLabel* Label1 = nullptr;
    QLineEdit* txtHeading = nullptr;
    QGroupBox* Frame1 = nullptr;
    std::array<QRadioButton*, 2> optPrintWords{};
    QPushButton* cmdPreview = nullptr;
    QPushButton* cmdCancel = nullptr;

private:
    void unload();
};

/// The one print options dialog, created on first use.
frmPrintOptions& PrintOptionsForm();

/// Fills the report from the print choices: data, heading, entry height
/// and every letter box's binding and visibility, all set afresh.
void FillReport(rptSearch& report, const QString& heading, const QStringList& entries,
                const CGridData& Grid);
