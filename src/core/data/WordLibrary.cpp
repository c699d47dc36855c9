// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/WordLibrary.h"

#include "data/Statements.h"
#include "data/WordListFile.h"
#include "platform/Connection.h"

namespace WordLibrary {

namespace {

// Writes the fields into the recordset's current row, new or found, and
// returns the row's key once it is saved.
qint32 saveCategory(Recordset& rs, const QString& name, const QString& description, bool numbers)
{
    rs.SetField(QStringLiteral("Name"), name);
    rs.SetField(QStringLiteral("Description"), description);
    rs.SetField(QStringLiteral("Numbers"), numbers);
    rs.Update();
    const qint32 key = rs.Field(QStringLiteral("CategoryID")).toInt();
    rs.Close();
    return key;
}

qint32 saveWord(Recordset& rs, qint32 categoryID, const QString& word, const QString& definition)
{
    rs.SetField(QStringLiteral("CategoryID"), categoryID);
    rs.SetField(QStringLiteral("Word"), word);
    rs.SetField(QStringLiteral("Definition"), definition);
    rs.Update();
    const qint32 key = rs.Field(QStringLiteral("WordID")).toInt();
    rs.Close();
    return key;
}

} // namespace

qint32 FindOrAddCategory(Connection& cn, const QString& name, const QString& description, bool numbers)
{
    Recordset rs;
    rs.Open(Statements::FindCategoryByName(), cn, Recordset::Mode::Updatable, {name});
    if (rs.IsBOF())
        rs.AddNew();
    return saveCategory(rs, name, description, numbers);
}

qint32 FindOrAddWord(Connection& cn, qint32 categoryID, const QString& word, const QString& definition)
{
    Recordset rs;
    rs.Open(Statements::FindWordInCategory(), cn, Recordset::Mode::Updatable, {categoryID, word});
    if (rs.IsBOF())
        rs.AddNew();
    return saveWord(rs, categoryID, word, definition);
}

qint32 UpdateWord(Connection& cn, qint32 wordID, qint32 categoryID, const QString& word,
                  const QString& definition)
{
    Recordset rs;
    rs.Open(Statements::SelectWord(wordID), cn, Recordset::Mode::Updatable);
    if (rs.IsBOF())
        rs.AddNew();
    return saveWord(rs, categoryID, word, definition);
}

qint32 UpdateCategory(Connection& cn, qint32 categoryID, const QString& name, const QString& description,
                      bool numbers)
{
    Recordset rs;
    rs.Open(Statements::SelectCategory(categoryID), cn, Recordset::Mode::Updatable);
    if (rs.IsBOF())
        return 0;
    return saveCategory(rs, name, description, numbers);
}

qint32 ImportWordList(Connection& cn, const WordListFile& file, bool numbers)
{
    Transaction t(cn);
    const qint32 category = FindOrAddCategory(cn, file.categoryName, file.categoryDescription, numbers);
    for (const WordListEntry& e : file.words) {
        if (!e.word.isEmpty())
            FindOrAddWord(cn, category, e.word, e.definition);
    }
    t.commit();
    return category;
}

} // namespace WordLibrary
