// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/DailyPuzzle.h"

#include "platform/Logging.h"
#include "settings/Difficulty.h"

#include <algorithm>

namespace DailyPuzzle {

namespace {
// Derives a puzzle recipe from a date, and matches recipes with the shipped word lists by category
// name and hash. The recipe function seeds a random source with the mixed day number, draws a
// category and keeps the state left after the draw. The same date gives the same recipe only while
// the library's categories, their order and their words stay the same. In the other direction
// recipeOf describes a played game, and resolve refills the words of a shipped recipe.
std::uint64_t mixDay(std::int64_t julian)
{
    // A fixed salt, so the day's draws differ from a game seeded with the day's number.
    std::uint64_t z = std::uint64_t(julian) ^ 0x4B454C4D4F524131ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// Monday to Sunday: a little bigger every day, all eight directions from Thursday.
constexpr qint32 kSideOfWeekday[7] = {12, 13, 14, 15, 16, 18, 20};
}

QDate firstDay() { return QDate(2000, 1, 1); }
QDate lastDay() { return QDate(2199, 12, 31); }

std::optional<PuzzleRecipe> recipe(const QDate& day, ShippedWords::Library library)
{
    if (!day.isValid() || day < firstDay() || day > lastDay())
        return std::nullopt;
    const QList<ShippedWords::Category>& categories = ShippedWords::categories(library);
    if (categories.isEmpty())
        return std::nullopt;
    RandomSource random(mixDay(day.toJulianDay()));
    // The category is picked by its position in the list, so reordering or adding categories
    // changes which one a day gets.
    const ShippedWords::Category& c = categories[qsizetype(random.nextBits() % quint64(categories.size()))];
    PuzzleRecipe r;
    r.source = PuzzleRecipe::Source::Shipped;
    r.library = library;
    r.category = c.name;
    r.listHash = c.hash;
    r.words = c.words;
    r.numbers = c.numbers;
    // dayOfWeek runs from 1 for Monday to 7 for Sunday. A Thursday gives index 3, so side 15 and
    // the Hard directions.
    const int weekday = day.dayOfWeek() - 1;
    r.width = r.height = kSideOfWeekday[weekday];
    r.directions =
        Difficulty::preset(weekday < 3 ? Difficulty::Level::Medium : Difficulty::Level::Hard).directions;
    // Taken after the category draw, so a generator starting from this state goes on with the
    // day's sequence instead of repeating that draw.
    r.state = random.state();
    qCDebug(lcGenerator) << "puzzle of" << day.toString(Qt::ISODate) << c.name << r.width << "x" << r.height;
    return r;
}

// Days in range have positive Julian numbers, so the keys are negative and differ for each day: 1
// January 2000 gives -2451545.
qint32 scoreCategory(const QDate& day) { return -qint32(day.toJulianDay()); }

Missing resolve(PuzzleRecipe& r)
{
    // Any other source carries its own words, so there is nothing to look up.
    if (r.source != PuzzleRecipe::Source::Shipped)
        return Missing::None;
    const ShippedWords::Category* c = ShippedWords::find(ShippedWords::Library(r.library), r.category);
    if (!c)
        return Missing::Category;
    // The name exists but stands for a different list. The recipe is left unchanged, since other
    // words would not give the same puzzle.
    if (c->hash != r.listHash)
        return Missing::OtherWords;
    r.words = c->words;
    r.numbers = c->numbers;
    return Missing::None;
}

PuzzleRecipe recipeOf(const QString& category, const WordTable& words, bool numbers, qint32 width,
                      qint32 height, qint32 mode, const DirectionSet& directions,
                      const RandomSource::State& state)
{
    PuzzleRecipe r;
    r.category = category;
    r.words = words;
    r.numbers = numbers;
    r.width = width;
    r.height = height;
    r.mode = mode;
    r.directions = directions;
    r.state = state;
    const quint32 hash = WordListHash(words);
    for (const ShippedWords::Library library : {ShippedWords::English, ShippedWords::German}) {
        const ShippedWords::Category* c = ShippedWords::find(library, category);
        // The hash rules out most lists cheaply; the full comparison is still needed because
        // different lists can share a hash.
        if (c && c->hash == hash && c->words == words) {
            r.source = PuzzleRecipe::Source::Shipped;
            r.library = library;
            r.category = c->name;
            r.listHash = hash;
            break;
        }
    }
    return r;
}

int streak(QList<QDate> finished, const QDate& today)
{
    // Both unique and the binary search below need the days in order.
    std::sort(finished.begin(), finished.end());
    finished.erase(std::unique(finished.begin(), finished.end()), finished.end());
    // Today not played yet keeps yesterday's streak alive.
    QDate day = finished.contains(today) ? today : today.addDays(-1);
    int n = 0;
    // Walks back until a day is missing: with the 2nd, 4th and 5th finished and today the 6th, it
    // starts at the 5th and returns 2.
    while (std::binary_search(finished.begin(), finished.end(), day)) {
        ++n;
        day = day.addDays(-1);
    }
    return n;
}

} // namespace DailyPuzzle
