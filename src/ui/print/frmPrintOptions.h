// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "print/Worksheet.h"
#include "puzzle/CGridData.h"
#include "puzzle/WordTable.h"

#include <QDialog>
#include <array>
#include <functional>
#include <optional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class rptSearch;
struct WorksheetRequest;

/// "Print Options": the heading, the words-or-definitions choice and the
/// answer key, then the report preview. Hidden after a preview (the choices
/// are kept for the next print); after Cancel it starts again with "Print
/// Words" and no answer key.
class frmPrintOptions : public QDialog {
    Q_OBJECT
public:
    explicit frmPrintOptions(QWidget* parent = nullptr);

    /// Shows the dialog modally; on "Preview..." fills the shared report from
    /// the entries and the snapshot (CellsPerRow = grid width) and opens its
    /// preview. Failures pass to the caller.
    void ShowOptions(const QString& strCategory, const WordTable& vntWords, const CGridData& Grid);
    /// As above; with "Report" chosen, reportAllowed is asked first and a
    /// false answer ends the command (it has told the player why).
    void ShowOptions(const QString& strCategory, const WordTable& vntWords, const CGridData& Grid,
                     const std::function<bool()>& reportAllowed);

    /// Tests replace opening the worksheet's preview with this hook.
    using WorksheetHook = std::function<void(const QList<WorksheetPuzzle>&, const WorksheetOptions&)>;
    static void setWorksheetHook(WorksheetHook hook);

    QLabel* Label1 = nullptr;
    QLineEdit* txtHeading = nullptr;
    QGroupBox* Frame1 = nullptr;
    std::array<QRadioButton*, 2> optPrintWords{};
    QCheckBox* chkAnswerKey = nullptr;
    QGroupBox* fraLayout = nullptr;
    std::array<QRadioButton*, 2> optLayout{}; ///< 0 the report, 1 the worksheet
    QCheckBox* chkNameLine = nullptr;
    QLabel* lblCopies = nullptr;
    QSpinBox* spnCopies = nullptr;
    QCheckBox* chkKeysAtEnd = nullptr;
    QPushButton* cmdPreview = nullptr;
    QPushButton* cmdCancel = nullptr;

private:
    void unload();
    void showWorksheet(const QString& heading, const WordTable& vntWords, const CGridData& Grid);
};

/// The game's own grid as a worksheet puzzle, its second copies repaired; the
/// request it stands for (title, words, size, rules) goes to made when given.
WorksheetPuzzle GameWorksheetPuzzle(const QString& heading, const WordTable& vntWords, const CGridData& Grid,
                                    WorksheetRequest* made = nullptr);

/// The one print options dialog, created on first use.
frmPrintOptions& PrintOptionsForm();

/// Fills the report from the print choices: data, heading, entry height,
/// every letter box's binding and visibility, and the answer key (of these
/// words, or none), all set afresh.
void FillReport(rptSearch& report, const QString& heading, const QStringList& entries, const CGridData& Grid,
                const std::optional<QStringList>& answerKeyWords = std::nullopt);
