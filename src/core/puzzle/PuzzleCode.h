// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/RandomSource.h"
#include "puzzle/PuzzleGenerator.h"
#include "puzzle/WordTable.h"

#include <QString>

/// Bumped whenever GeneratePuzzle gives another grid for the same inputs, so
/// an old code is refused instead of opening a different puzzle.
constexpr int kGeneratorVersion = 1;
/// The layout of a puzzle code's bytes. Format 2 adds the flag of a fill without second
/// copies; a code without it is still written as format 1, which every version reads.
constexpr int kPuzzleCodeFormat = 2;

/// Everything that rebuilds one grid letter for letter.
struct PuzzleRecipe {
    enum class Source { Shipped, Words };
    Source source = Source::Words;
    /// Shipped: which shipped library (0 English, 1 German) and the hash of
    /// the category's word list, which stands for the library's version.
    int library = 0;
    quint32 listHash = 0;
    /// The category's name (for a custom list, the name it was played under; may be empty).
    QString category;
    /// The generator's layout (word in column 1, definition in column 2, empty last row).
    /// A Shipped code carries none; resolving it fills them in.
    WordTable words;
    bool numbers = false;
    qint32 width = 0;
    qint32 height = 0;
    qint32 mode = 0;
    DirectionSet directions{};
    RandomSource::State state{};
    int generatorVersion = kGeneratorVersion;
    /// The fill's second copies of words were drawn again after it (RepairSecondCopies,
    /// with the generator's random state where the fill left it).
    bool noSecondCopies = false;
};

/// One line of capital letters and digits (Crockford's base 32) with a checksum.
QString EncodePuzzleCode(const PuzzleRecipe& recipe);

enum class CodeProblem {
    None,
    Damaged, ///< not a code, cut short, mistyped or with values no game has
    Newer, ///< made by a newer version of the game
};

struct DecodedCode {
    CodeProblem problem = CodeProblem::None;
    PuzzleRecipe recipe;
};

/// Reads a code; blanks and line breaks inside it are ignored, letters in any case.
DecodedCode DecodePuzzleCode(const QString& code);

/// The recipe's grid (its words must be there), repaired as the recipe says.
Puzzle BuildPuzzle(const PuzzleRecipe& recipe);

/// An order-free hash of a word list in the generator's layout.
quint32 WordListHash(const WordTable& words);

/// A hash of the grid's letters and size, to compare grids across builds.
quint64 GridHash(const Puzzle& puzzle);
