// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "play/ShippedWords.h"
#include "puzzle/PuzzleCode.h"

#include <QDate>
#include <QList>
#include <optional>

/// The puzzle of the day and the codes that carry a puzzle to someone else.
namespace DailyPuzzle {

/// The first and last day there is a puzzle for.
QDate firstDay();
QDate lastDay();

/// The day's puzzle from the shipped library alone: its category, size and
/// directions come from the date. Nothing for a day out of range.
std::optional<PuzzleRecipe> recipe(const QDate& day, ShippedWords::Library library);

/// The fastest-times key of a day: below every category key, so the day's
/// times stay out of the categories' lists.
qint32 scoreCategory(const QDate& day);

/// Why a decoded code cannot be played here.
enum class Missing { None, Category, OtherWords };
/// Fills a shipped code's words in from the shipped library.
Missing resolve(PuzzleRecipe& recipe);

/// The code of a game played from a word list: a shipped one (same name,
/// same words) is named, any other list is carried whole.
PuzzleRecipe recipeOf(const QString& category, const WordTable& words, bool numbers, qint32 width,
                      qint32 height, qint32 mode, const DirectionSet& directions,
                      const RandomSource::State& state);

/// Days in a row, ending today or yesterday, among days the player finished
/// the day's puzzle (in any order; repeats ignored).
int streak(QList<QDate> finished, const QDate& today);

} // namespace DailyPuzzle
