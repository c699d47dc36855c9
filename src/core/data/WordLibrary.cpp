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
    // Read between Update and Close: a row started with AddNew has its key only once it is saved,
    // and the recordset must still stand on that row.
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

NameFault checkCategoryName(const QString& trimmedName)
{
    // The caller trims first; a name of blanks alone would pass as None here. Length counts UTF-16
    // units, so 100 units pass and 101 are TooLong.
    if (trimmedName.isEmpty())
        return NameFault::Empty;
    return trimmedName.size() > MaxCategoryName ? NameFault::TooLong : NameFault::None;
}

QString shownCategoryName(const QString& name)
{
    if (name.size() <= MaxCategoryName)
        return name;
    // One unit is kept free for the ellipsis: a name of 101 units becomes 99 units plus the
    // ellipsis, 100 in all. If unit 99 is the first half of a surrogate pair it goes too, which
    // leaves 98 plus the ellipsis.
    QString shown = name.left(MaxCategoryName - 1);
    // A cut between the halves of a surrogate pair would leave half a character.
    if (shown.back().isHighSurrogate())
        shown.chop(1);
    return shown + QChar(0x2026);
}

QList<Category> Categories(Connection& cn)
{
    QList<Category> out;
    Recordset rs;
    rs.Open(Statements::SelectCategories(), cn, Recordset::Mode::ReadOnlyPass);
    for (; !rs.IsEOF(); rs.MoveNext())
        out.append({rs.Field(QStringLiteral("CategoryID")).toInt(), rs.Text(QStringLiteral("Name")),
                    rs.Text(QStringLiteral("Description")), rs.Field(QStringLiteral("Numbers")).toBool()});
    return out;
}

WordTable GameWords(Connection& cn, qint32 categoryID)
{
    QList<QPair<QString, QString>> rows;
    Recordset rs;
    rs.Open(Statements::SelectWords(categoryID), cn, Recordset::Mode::ReadOnlyPass);
    for (; !rs.IsEOF(); rs.MoveNext())
        rows.append({rs.Text(QStringLiteral("Word")), rs.Text(QStringLiteral("Definition"))});
    rs.Close();
    // The rows are gathered first because the table's size depends on their count. Two words give
    // three rows: rows 0 and 1 are filled in columns 1 and 2, while row 2 and the whole of column
    // 0 stay as makeWordTable left them.
    WordTable table = makeWordTable(rows.size() + 1, 3);
    for (int i = 0; i < rows.size(); ++i) {
        table[i][1] = rows.at(i).first;
        table[i][2] = rows.at(i).second;
    }
    return table;
}

QList<Word> EditorWords(Connection& cn, qint32 categoryID)
{
    QList<Word> out;
    Recordset rs;
    rs.Open(Statements::SelectEditorWords(categoryID), cn, Recordset::Mode::ReadOnlyPass);
    for (; !rs.IsEOF(); rs.MoveNext())
        out.append({rs.Field(QStringLiteral("WordID")).toInt(), rs.Text(QStringLiteral("Word")),
                    rs.Text(QStringLiteral("Definition"))});
    return out;
}

std::optional<QString> CategoryName(Connection& cn, qint32 categoryID)
{
    Recordset rs;
    rs.Open(Statements::SelectCategory(categoryID), cn, Recordset::Mode::ReadOnlyPass);
    if (rs.IsEOF())
        return std::nullopt;
    return rs.Text(QStringLiteral("Name"));
}

std::optional<qint32> FindCategory(Connection& cn, const QString& name)
{
    Recordset rs;
    // The name travels as a bound parameter, so a quote in it cannot change the statement.
    rs.Open(Statements::FindCategoryByName(), cn, Recordset::Mode::ReadOnlyPass, {name});
    if (rs.IsEOF())
        return std::nullopt;
    return rs.Field(QStringLiteral("CategoryID")).toInt();
}

void DeleteWord(Connection& cn, qint32 wordID) { cn.Execute(Statements::DeleteWord(wordID)); }

void DeleteCategory(Connection& cn, qint32 categoryID) { cn.Execute(Statements::DeleteCategory(categoryID)); }

qint32 FindOrAddCategory(Connection& cn, const QString& name, const QString& description, bool numbers)
{
    Recordset rs;
    rs.Open(Statements::FindCategoryByName(), cn, Recordset::Mode::Updatable, {name});
    // At BOF straight after opening, the set is empty and a new row is started; otherwise the
    // recordset stands on the match. Either way saveCategory writes all three fields, so finding
    // "animals" by "Animals" also changes the stored spelling and replaces the old description and
    // flag.
    if (rs.IsBOF())
        rs.AddNew();
    return saveCategory(rs, name, description, numbers);
}

// The search is limited to one category, so the same word may stand in several. On a match the new
// definition replaces the stored one, even when the new one is empty.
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
    // A word whose row has gone is added anew without setting its key, so the returned key may
    // differ from wordID and callers should go on with the returned one. Since the category key is
    // written too, passing another categoryID moves an existing word there.
    if (rs.IsBOF())
        rs.AddNew();
    return saveWord(rs, categoryID, word, definition);
}

qint32 UpdateCategory(Connection& cn, qint32 categoryID, const QString& name, const QString& description,
                      bool numbers)
{
    Recordset rs;
    rs.Open(Statements::SelectCategory(categoryID), cn, Recordset::Mode::Updatable);
    // Unlike UpdateWord, a missing row is not added again; the 0 tells the caller that nothing was
    // saved.
    if (rs.IsBOF())
        return 0;
    return saveCategory(rs, name, description, numbers);
}

qint32 ImportWordList(Connection& cn, const WordListFile& file, bool numbers)
{
    // The commit is reached only when every write has succeeded, since a failing one throws past
    // it. Words already in the category but not in the file stay. Repeated words share a row and
    // the last one wins: "cat;x" followed by "CAT;y" leaves CAT with definition y.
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
