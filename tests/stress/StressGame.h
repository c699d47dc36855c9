// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The 50 x 50 game the stress helpers save. Every game carries its generation
// in its time, so a check can tell whether a game is whole.

#include "puzzle/CGridData.h"
#include "saved/SavedGames.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace {

constexpr qint32 kSize = 50;
constexpr int kWords = 60;

SavedGame gameOf(qint64 gen, const QString& name)
{
    SavedGame g;
    g.Name = name;
    g.CategoryID = qint32(gen % 1000) + 1;
    g.X = kSize;
    g.Y = kSize;
    g.Time = double(gen) + 0.25;
    g.FoundWords = QStringLiteral("found %1").arg(gen);
    g.AllWords = QStringLiteral("all %1").arg(gen);
    for (int i = 0; i < kWords; ++i) // in the order the words read back
        g.Words.append({QStringLiteral("WORD%1").arg(i, 3, 10, QLatin1Char('0')),
                        QStringLiteral("definition %1 of %2").arg(i).arg(gen),
                        (i + gen) % 3 == 0 ? QStringLiteral("True") : QStringLiteral("False")});
    g.Words.append(QStringList(3, QString()));
    auto grid = std::make_shared<CGridData>();
    for (qint32 i = 1; i <= kSize * kSize; ++i)
        grid->Cells().Add(i, (i + gen) % 5 == 0 ? QStringLiteral("1") : QString(),
                          QString(QChar(char16_t(u'A' + (i * 7 + gen) % 26))));
    const int marks = 10 + int(gen % 7);
    for (int k = 0; k < marks; ++k) {
        const auto centre = [](qint64 cell) { return qint32(11 + 22 * (cell % kSize)); };
        grid->Circles().Add(centre(k + gen + 3), centre(k * 3 + gen), centre(k + gen), centre(k * 3));
    }
    g.Grid = std::move(grid);
    return g;
}

} // namespace
