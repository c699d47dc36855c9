// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "print/Worksheet.h"
#include "puzzle/CGridData.h"
#include "puzzle/WordTable.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;

/// The files one image per page goes to: the file itself, then <name>-2.<suffix> and so on.
QString WorksheetImagePath(const QString& file, int index);

/// Writes the pages as SVG, or as PNG at dpi, one file a page; all or none.
/// Returns the file that could not be written, empty when every one was.
QString WriteWorksheetImages(const QList<WorksheetPage>& pages, bool svg, int dpi, const QString& file);

/// "Export Puzzle": the current game as worksheet images (PNG or SVG), with
/// its answer key when asked for; the file is chosen through FileDialogs.
class frmExportPuzzle : public QDialog {
    Q_OBJECT
public:
    explicit frmExportPuzzle(QWidget* parent = nullptr);

    /// Asks the choices, then the file, and writes it; false when cancelled
    /// or when it failed (the player has been told why).
    bool ShowExport(const QString& heading, const WordTable& words, const CGridData& grid, bool definitions);

    std::array<QRadioButton*, 2> optFormat{}; ///< 0 PNG, 1 SVG
    QLabel* lblResolution = nullptr;
    QSpinBox* spnResolution = nullptr;
    std::array<QRadioButton*, 2> optList{}; ///< 0 the words, 1 the definitions
    QCheckBox* chkNameLine = nullptr;
    QCheckBox* chkAnswerKey = nullptr;
    QPushButton* cmdExport = nullptr;
    QPushButton* cmdCancel = nullptr;

private:
    bool write(const QString& heading, const WordTable& words, const CGridData& grid);
};
