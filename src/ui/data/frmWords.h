// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Connection.h"

#include <QDialog>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QPushButton;

/// The word list editor: categories and their words, written to the
/// database at once, with import and export of word list files.
class frmWords : public QDialog {
    Q_OBJECT
public:
    /// loadCategories rebuilds the main window's Categories menu; it runs
    /// however the editor closes.
    frmWords(std::function<void()> loadCategories, QWidget* parent = nullptr);
    ~frmWords() override;

    void LoadCategoriesList(qint32 selectKey);
    void LoadWordsList(qint32 categoryKey);
    qint32 AddWord(qint32 lngCatID, const QString& strWord, const QString& strDefinition);
    qint32 UpdateWord(qint32 wordKey, qint32 categoryKey, const QString& word, const QString& definition);
    qint32 AddCategory(const QString& strName, const QString& strDescription, bool blnNumbers);
    qint32 UpdateCategory(qint32 lngCategoryID, const QString& strName, const QString& strDescription,
                          bool blnNumbers);
    /// False when the word could not be deleted (the player has been told).
    bool DeleteWord(qint32 wordKey);
    void DeleteCategory(qint32 categoryKey);

    /// The editor's connection, which the import window writes through.
    Connection& connection() { return m_cn; }

    // The button handlers, public so tests can drive them like clicks.
    void cmdAddWord_Click();
    void cmdUpdateWord_Click();
    void cmdDeleteWord_Click();
    void cmdAddCategory_Click();
    void cmdUpdateCategory_Click();
    void cmdChangeName_Click();
    void cmdDeleteCategory_Click();
    void cmdImport_Click();
    void cmdExport_Click();

    /// The key of the selected category entry, 0 when none is selected.
    qint32 selectedCategoryKey() const;

    QComboBox* cboCategories = nullptr;
    QCheckBox* chkNumbers = nullptr;
    QPlainTextEdit* txtDescription = nullptr;
    QPushButton* cmdChangeName = nullptr;
    QPushButton* cmdAddCategory = nullptr;
    QPushButton* cmdUpdateCategory = nullptr;
    QPushButton* cmdDeleteCategory = nullptr;
    QPushButton* cmdImport = nullptr;
    QPushButton* cmdExport = nullptr;
    QListWidget* lstWords = nullptr;
    QPushButton* cmdUpdateWord = nullptr;
    QPushButton* cmdDeleteWord = nullptr;
    QLineEdit* txtWord = nullptr;
    QPushButton* cmdAddWord = nullptr;
    QPlainTextEdit* txtDefinition = nullptr;
    QPlainTextEdit* txtInstructions = nullptr;
    QPushButton* cmdClose = nullptr;

    /// Item data roles of the word list entries: key, word, definition.
    static constexpr int KeyRole = Qt::UserRole;
    static constexpr int WordRole = Qt::UserRole + 1;
    static constexpr int DefinitionRole = Qt::UserRole + 2;

protected:
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void selectCategory(int index);
    void selectWord();
    void clearCategoryFields();
    void removeWordEntry(QListWidgetItem* item);
    void setWordEntry(QListWidgetItem* item, qint32 key, const QString& word, const QString& definition);

    std::function<void()> m_loadCategories;
    Connection m_cn;
    // Parallel to the box entries: description and numbers flag of each category.
    QStringList lstDescriptions;
    QStringList storedNames; // as the database holds them
    QList<bool> lstNumbers;
    bool m_deletePressed = false; // a Delete press began in the word list
};
