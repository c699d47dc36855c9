// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class frmWords;

/// The import window: previews a word list file and adds it as a category
/// through the editor underneath it.
class frmImport : public QDialog {
    Q_OBJECT
public:
    frmImport(frmWords& editor, QWidget* parent = nullptr);

    void cmdBrowse_Click();
    void cmdRefresh_Click();
    void chkFirstRow_Click();
    /// Returns the number of words imported, or -1 when nothing was imported.
    int cmdImport_Click();

    QLineEdit* txtFileName = nullptr;
    QPushButton* cmdBrowse = nullptr;
    QPushButton* cmdRefresh = nullptr;
    QPlainTextEdit* txtContents = nullptr;
    QCheckBox* chkFirstRow = nullptr;
    QLineEdit* txtCategoryName = nullptr;
    QComboBox* cboSeperator = nullptr;
    QPushButton* cmdImport = nullptr;
    QPushButton* cmdClose = nullptr;

    /// How long an import runs before its progress window (with Cancel) shows.
    int progressDelayMs = 500;

private:
    /// Fills the preview from the file; false (preview untouched) when it cannot be read.
    bool fillPreview(const QString& path, QString* error);
    /// Empty when the path names a regular readable file, otherwise why not.
    static QString checkFile(const QString& path);

    frmWords& m_editor;
};
