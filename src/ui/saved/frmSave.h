// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Connection.h"
#include "puzzle/CGridData.h"
#include "puzzle/WordTable.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

/// The save and open window: lists saved games by name, saves the game it is
/// handed (mode 0) or opens the chosen one (mode 1), and deletes games.
class frmSave : public QDialog {
    Q_OBJECT
public:
    explicit frmSave(QWidget* parent = nullptr);
    ~frmSave() override;

    // What the main window hands in and takes back out.
    qint32 Mode = 0; ///< 0 save, 1 open
    /// True until a game was saved (mode 0) or opened (mode 1) in this showing.
    bool Canceled = true;
    qint32 CategoryID = 0;
    qint32 XValue = 0;
    qint32 YValue = 0;
    double Time = 0;
    GridDataPtr Grid;
    WordTable Words;
    QString SavedName;
    QString AllWords;
    QString FoundWords;

    /// Shows the window modally in the current mode.
    int exec() override;
    /// exec() owned by owner's window, so it stays over it and out of the task bar.
    int ShowModal(QWidget* owner);

    void LoadSavedList();
    /// Writes the handed game; true when it was saved.
    bool SaveGrid();
    /// Reads the selected game into the properties; true when it was opened.
    bool OpenGrid();
    void DeleteGame();

    QLabel* Label1 = nullptr;
    QLineEdit* txtSaveName = nullptr;
    QLabel* Label2 = nullptr;
    QListWidget* lstSaved = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdDelete = nullptr;
    QPushButton* cmdClose = nullptr;

private:
    void FormLoad();
    void openConnection(const QString& label);
    void reopenIfClosed();
    qint32 selectedId() const;

    Connection m_cn;
};

/// The one save window, created on first use and kept, with its connection,
/// until the program ends.
frmSave& SaveForm();
/// Releases it (at the end of the program, and between tests).
void DestroySaveForm();
