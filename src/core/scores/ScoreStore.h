// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scores/ScoreTable.h"

class Connection;

/// One combination the fastest times are kept for.
struct ScoreKey {
    qint32 categoryID = 0;
    qint32 x = 0; ///< grid width in cells
    qint32 y = 0; ///< grid height in cells
    qint32 mode = 0; ///< word mode, as stored
};

/// A combination that has times, with its category's name.
struct ScoreCombination {
    ScoreKey key;
    QString name;
};

/// The stored fastest times (tblScores). The table decides; this only reads
/// and writes its rows.
namespace ScoreStore {

/// The stored times of one combination, in the table's order.
ScoreTable Read(Connection& cn, const ScoreKey& key);

/// Enters row into table and files it: adds its row, then deletes the stored
/// rows the table cut. Returns the place, 0 (nothing written) when it does not place.
int Enter(Connection& cn, const ScoreKey& key, ScoreTable& table, const ScoreRow& row);

/// Every combination with times, by category name; within one category by
/// width, height and mode, so the list keeps its order between showings.
/// Times of deleted categories drop out.
QList<ScoreCombination> Combinations(Connection& cn);

/// Deletes the times of one combination only.
void Delete(Connection& cn, const ScoreKey& key);

} // namespace ScoreStore
