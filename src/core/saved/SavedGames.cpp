// SPDX-License-Identifier: GPL-3.0-or-later
#include "saved/SavedGames.h"

#include "data/Statements.h"
#include "game/FoundFlag.h"
#include "platform/AppError.h"
#include "platform/Connection.h"
#include "puzzle/GridLimits.h"

#include <QCoreApplication>

namespace {
// Texts the player reads, translated under this file's name.
struct Texts {
    // The macro gives Texts a static tr() that looks texts up under the context "SavedGames";
    // another name here would miss the translations stored under this one.
    Q_DECLARE_TR_FUNCTIONS(SavedGames)
};
}

namespace {

/// Replaces the owner's rows of a child table: clear, then add in the open set.
template <class Fill>
void replaceChildren(Connection& cn, const QString& deletion, const QString& selection, Fill&& fill)
{
    // The old rows must go before the new ones are added, or a second save under the same key
    // would keep both. Save calls this inside its transaction, so the deletion and the additions
    // are committed together.
    cn.Execute(deletion);
    Recordset rs;
    rs.Open(selection, cn, Recordset::Mode::Updatable);
    fill(rs);
    rs.Close();
}

// Holds the one hook that setStageHookForTests sets and stage calls. Being a local static, it is
// built on first use and starts empty.
std::function<void(const char*)>& stageHook()
{
    static std::function<void(const char*)> hook;
    return hook;
}

// Tells the hook which step of Save comes next; with no hook set it does nothing. An exception
// from the hook leaves Save before that step runs.
void stage(const char* name)
{
    if (stageHook())
        stageHook()(name);
}

} // namespace

namespace SavedGames {

// Replaces any earlier hook; passing an empty function turns the calls off again.
void setStageHookForTests(std::function<void(const char*)> hook) { stageHook() = std::move(hook); }

QList<SavedGameEntry> List(Connection& cn)
{
    QList<SavedGameEntry> out;
    Recordset rs;
    rs.Open(Statements::SelectSavedGames(), cn, Recordset::Mode::ReadOnlyPass);
    while (!rs.IsEOF()) {
        out.append({rs.Field(QStringLiteral("SavedID")).toInt(), rs.Text(QStringLiteral("Name"))});
        rs.MoveNext();
    }
    rs.Close();
    return out;
}

// Writes the game row first, because the words, cells and marks all carry its key, then replaces
// those three sets. Everything happens in one transaction, and any exception on the way leaves
// before commit is called. Returns the key the game is stored under, which callers must use from
// then on: it can differ from overwriteId when that row no longer exists.
qint32 Save(Connection& cn, qint32 overwriteId, const SavedGame& game)
{
    Transaction tx(cn);
    stage("game");
    Recordset rs;
    // Zero or a negative id asks for a new game.
    if (overwriteId > 0) {
        rs.Open(Statements::SelectSavedGame(overwriteId), cn, Recordset::Mode::Updatable);
        if (rs.IsBOF()) // deleted meanwhile: save it as a new game
            rs.AddNew();
    } else {
        rs.Open(Statements::SelectNoSavedGame(), cn, Recordset::Mode::Updatable);
        rs.AddNew();
    }
    rs.SetField(QStringLiteral("CategoryID"), game.CategoryID);
    rs.SetField(QStringLiteral("FoundWords"), game.FoundWords);
    rs.SetField(QStringLiteral("Time"), game.Time);
    rs.SetField(QStringLiteral("Name"), game.Name);
    rs.SetField(QStringLiteral("X"), game.X);
    rs.SetField(QStringLiteral("Y"), game.Y);
    rs.SetField(QStringLiteral("AllWords"), game.AllWords);
    rs.Update();
    // The key is read after Update, when a new row has been stored, and before Close, while the
    // row can still be reached.
    const qint32 id = rs.Field(QStringLiteral("SavedID")).toInt();
    rs.Close();
    if (id <= 0)
        throw AppError(AppError::Database, QStringLiteral("The saved game received no key."));

    stage("words");
    replaceChildren(cn, Statements::DeleteSavedWords(id), Statements::SelectSavedWordsForUpdate(id),
                    [&](Recordset& words) {
                        // The last row of the table is the empty one and is not stored: a table of
                        // 4 rows writes rows 0 to 2. An empty table writes nothing, since 0 + 1 <
                        // 0 is false.
                        for (qsizetype i = 0; i + 1 < game.Words.size(); ++i) {
                            const QStringList& row = game.Words.at(i);
                            words.AddNew();
                            words.SetField(QStringLiteral("SavedID"), id);
                            words.SetField(QStringLiteral("Word"), row.value(0));
                            words.SetField(QStringLiteral("Definition"), row.value(1));
                            // value() gives an empty text for a missing column, so a short row
                            // does not fail here. The text flag is stored as a boolean, and Open
                            // turns it back into "True" or "False".
                            words.SetField(QStringLiteral("Found"), FlagCountsAsFound(row.value(2)));
                            words.Update();
                        }
                    });

    // Stands in for a null Grid, so that the two steps below still delete the old cells and marks
    // but add none.
    static const CGridData empty;
    const CGridData& grid = game.Grid ? *game.Grid : empty;
    stage("cells");
    replaceChildren(cn, Statements::DeleteSavedCells(id), Statements::SelectSavedCellsForUpdate(id),
                    [&](Recordset& cells) {
                        // Cells and circles are counted from 1, unlike the word rows above.
                        for (qint32 i = 1; i <= grid.Cells().Count(); ++i) {
                            const CCellInfo& c = grid.Cells().Item(i);
                            cells.AddNew();
                            cells.SetField(QStringLiteral("SavedID"), id);
                            cells.SetField(QStringLiteral("Caption"), c.Caption);
                            cells.SetField(QStringLiteral("Tag"), c.Tag);
                            cells.SetField(QStringLiteral("Index"), c.Index);
                            cells.Update();
                        }
                    });
    stage("marks");
    replaceChildren(cn, Statements::DeleteSavedCircles(id), Statements::SelectSavedCirclesForUpdate(id),
                    [&](Recordset& marks) {
                        for (qint32 i = 1; i <= grid.Circles().Count(); ++i) {
                            const CCircleInfo& m = grid.Circles().Item(i);
                            marks.AddNew();
                            marks.SetField(QStringLiteral("SavedID"), id);
                            marks.SetField(QStringLiteral("BeginX"), m.BeginX);
                            marks.SetField(QStringLiteral("BeginY"), m.BeginY);
                            marks.SetField(QStringLiteral("EndX"), m.EndX);
                            marks.SetField(QStringLiteral("EndY"), m.EndY);
                            marks.Update();
                        }
                    });
    stage("commit");
    tx.commit();
    return id;
}

// Fills game from the row and its three child sets. Returns false, with game untouched, when no
// row has this key.
bool Open(Connection& cn, qint32 savedId, SavedGame& game)
{
    Recordset rs;
    rs.Open(Statements::SelectSavedGame(savedId), cn, Recordset::Mode::ReadOnlyPass);
    if (rs.IsEOF())
        return false;
    // A null column leaves the target as the caller had it. The target's type picks the
    // conversion; decay_t strips the reference from it, which value() could not return.
    const auto take = [&](const char* column, auto& target) {
        const QVariant v = rs.Field(QString::fromLatin1(column));
        if (!v.isNull() && v.isValid())
            target = v.value<std::decay_t<decltype(target)>>();
    };
    take("CategoryID", game.CategoryID);
    take("Time", game.Time);
    take("X", game.X);
    take("Y", game.Y);
    game.Name = rs.Text(QStringLiteral("Name"));
    game.FoundWords = rs.Text(QStringLiteral("FoundWords"));
    game.AllWords = rs.Text(QStringLiteral("AllWords"));
    rs.Close();

    Recordset words;
    words.Open(Statements::SelectSavedWords(savedId), cn, Recordset::Mode::Counted);
    const qint32 n = words.RecordCount();
    // One row more than there are words, so row n stays empty as Save expects when it skips the
    // last row. With no words the table is a single empty row.
    game.Words = makeWordTable(n + 1, 3);
    for (qint32 i = 0; i < n && !words.IsEOF(); ++i) {
        QStringList& row = game.Words[i];
        row[0] = words.Text(QStringLiteral("Word"));
        row[1] = words.Text(QStringLiteral("Definition"));
        row[2] =
            words.Field(QStringLiteral("Found")).toBool() ? QStringLiteral("True") : QStringLiteral("False");
        words.MoveNext();
    }
    words.Close();

    // The grid is built apart and handed to game only after all cells and marks are read, so
    // game.Grid never points to a half-filled one.
    auto grid = std::make_shared<CGridData>();
    Recordset cells;
    cells.Open(Statements::SelectSavedCells(savedId), cn, Recordset::Mode::Counted);
    grid->Cells().reserve(cells.RecordCount());
    while (!cells.IsEOF()) {
        grid->Cells().Add(cells.Field(QStringLiteral("Index")).toInt(), cells.Text(QStringLiteral("Tag")),
                          cells.Text(QStringLiteral("Caption")));
        cells.MoveNext();
    }
    cells.Close();

    Recordset marks;
    marks.Open(Statements::SelectSavedCircles(savedId), cn, Recordset::Mode::Counted);
    while (!marks.IsEOF()) {
        // The arguments run end before begin and Y before X. All four are integers, so a swapped
        // pair would still compile and turn the mark around.
        grid->Circles().Add(
            marks.Field(QStringLiteral("EndY")).toInt(), marks.Field(QStringLiteral("EndX")).toInt(),
            marks.Field(QStringLiteral("BeginY")).toInt(), marks.Field(QStringLiteral("BeginX")).toInt());
        marks.MoveNext();
    }
    marks.Close();
    game.Grid = std::move(grid);
    return true;
}

void Delete(Connection& cn, qint32 savedId) { cn.Execute(Statements::DeleteSavedGame(savedId)); }

// Returns an empty text when the game fits, else a message for the first problem met. The order
// matters: the size is checked before it is multiplied, the grid pointer before it is used, and
// the cell count before cells are fetched by position.
QString CheckFits(const SavedGame& game)
{
    if (game.X < kMinGridSize || game.X > kMaxGridSize || game.Y < kMinGridSize || game.Y > kMaxGridSize)
        return Texts::tr("The saved grid is %1 x %2 cells; a grid is 1 to 50 cells each way.")
            .arg(game.X)
            .arg(game.Y);
    if (!game.Grid)
        return Texts::tr("The saved game has no grid.");
    const CCellsInfo& cells = game.Grid->Cells();
    // The range check above keeps this product small: with 1 to 50 cells each way it is at most
    // 2500.
    const qint32 expected = game.X * game.Y;
    if (cells.Count() != expected)
        return Texts::tr("The saved grid holds %1 cells instead of %2.").arg(cells.Count()).arg(expected);
    for (qint32 i = 1; i <= expected; ++i) {
        // Each cell's Index must equal its position, so gaps, duplicates and a changed order are
        // all refused.
        if (cells.Item(i).Index != i)
            return Texts::tr("The saved grid's cells are not numbered 1 to %1.").arg(expected);
        // size() counts UTF-16 units, so one letter stored as a surrogate pair has size 2 and
        // passes.
        if (cells.Item(i).Caption.size() > 2)
            return Texts::tr("A saved cell holds more than one letter.");
    }
    // Cell centres lie 22 apart, starting at 11: across 3 cells they are 11, 33 and 55, and 22 * 3
    // - 11 = 55 is the upper bound. A value of 40 fails, as 29 % 22 is 7. The lower bound is
    // needed too, since -11 would pass the remainder test.
    const auto onCentre = [](qint32 v, qint32 cellsAcross) {
        return v >= 11 && v <= 22 * cellsAcross - 11 && (v - 11) % 22 == 0;
    };
    // X values are held against the columns and Y values against the rows, which matters when the
    // grid is not square. A grid without marks passes.
    for (const CCircleInfo& m : game.Grid->Circles())
        if (!onCentre(m.BeginX, game.X) || !onCentre(m.EndX, game.X) || !onCentre(m.BeginY, game.Y)
            || !onCentre(m.EndY, game.Y))
            return Texts::tr("A saved mark lies outside the grid.");
    return {};
}

// Save stores the Found column through this same test, so a caller that uses it agrees with what
// is saved.
bool FlagCountsAsFound(const QString& flag) { return FoundFlagIsSet(flag); }

} // namespace SavedGames
