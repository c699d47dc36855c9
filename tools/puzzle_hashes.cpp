// SPDX-License-Identifier: GPL-3.0-or-later
// Prints a hash of the grid of fixed puzzles of the day and fixed codes, one
// line each, so two builds (64-bit and 32-bit) can be compared with diff.
// Built only when asked: cmake --build <build> --target puzzle_hashes
#include "play/DailyPuzzle.h"
#include "play/ShippedWords.h"
#include "puzzle/PuzzleCode.h"

#include <QCoreApplication>
#include <QDate>
#include <QString>
#include <cstdio>

namespace {

// Both ends of the range, one past it, a leap day, a year's turn and a whole
// week, so every weekday's size and directions come up.
constexpr const char* kDays[] = {
    "1999-12-31", "2000-01-01", "2024-02-29", "2025-12-31", "2026-01-01", "2026-03-02", "2026-03-03",
    "2026-03-04", "2026-03-05", "2026-03-06", "2026-03-07", "2026-03-08", "2027-01-02", "2199-12-31",
};

// Codes made once by --make-code: shipped English and German categories, a
// digits category, definitions mode, odd sizes, the largest seed, a word list
// carried whole; and one damaged code.
constexpr const char* kCodes[] = {
    "040G03RFZZBGTCJSWKGWPRRWCRYF9NSW9G204ANHQA041676SCMKWSVGXCX9A1T1DSMPTRBCEC06RH1B2E09F7S7",
    "040G4309ZZC0HKAQJMY2B6KADD5TQGEKMG9ZESTPHDRH3PKF7HP0VMXED4EG01TEENPP4SBJEC0B14CZYSM1XDH5",
    "040G850MZYAPXTSF4RSDFF83Y5KB4CZ3XWM557RF2DBPEMJ7JKHMM3QZW4E5G1J6C5S64SBE06HRCYZJ2R26SQG",
    "040G07GSZXDC72D31GXG6RZR6TBS6K9HJZ04FGBB23RD74HV8PWGBPP29SQ1J1J2REJ7AVB504CF7JG4V44XY48",
    "040G0CHJZWG2RS8VEXRXKS69GBVDPSZRKZMYK0BJP96FGBSRTA1AKJVCPCEPT2A2D5KJ0NVFE9J7605KSR3YY7S1B670",
    "040G24GBZZHPPHTC6TMZ6GN4D6ERE65S384FQMJ1Y0TD1CPNTWP6FECWK8RHM1TGDHGPWSBMEDMG000000000W3RV8ERRJRAR9"
    "81013F69YSG848J0G8HVM7V30P1WGJZB6J1QHYKX2JT2MADAMKXXA77WPSADFCRP91AXKHRM3XDEKPQ7JKM1G5FDWA82QC54Z"
    "TQ3KBCGGYRFK55HWFYQ436MA8Z0Y6F86BX73QC1BWZ6CE1PFWA9JFZ1PTP2R",
    "040G03RFZZBGTCJSWKGWPRRWCRYF9NSW9G204ANHQA041676SCMKWSVGXCX9A1T1DSMPTRBCEC06RH1B2E09F7S8",
};

int placedCount(const Puzzle& p)
{
    int n = 0;
    for (const WordPlacement& w : p.placements)
        n += w.placed ? 1 : 0;
    return n;
}

QString describe(const PuzzleRecipe& r)
{
    const Puzzle p = BuildPuzzle(r);
    // The grid with its second copies drawn again, as on paper: the vector look on one
    // machine and the plain one on another must draw the same letters.
    Puzzle repaired = p;
    RandomSource random(GridHash(p));
    RepairSecondCopies(repaired, WordsOfTable(r.words), r.numbers, random);
    return QStringLiteral("%1 %2x%3 placed %4 grid %5 repaired %6")
        .arg(r.category)
        .arg(p.width)
        .arg(p.height)
        .arg(placedCount(p))
        .arg(GridHash(p), 16, 16, QLatin1Char('0'))
        .arg(GridHash(repaired), 16, 16, QLatin1Char('0'));
}

void line(const QString& text) { std::fputs((text + u'\n').toUtf8().constData(), stdout); }

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    for (const char* text : kDays) {
        const QDate day = QDate::fromString(QString::fromLatin1(text), Qt::ISODate);
        for (const ShippedWords::Library library : {ShippedWords::English, ShippedWords::German}) {
            const QString head =
                QStringLiteral("day %1 library %2:").arg(QString::fromLatin1(text)).arg(library);
            const std::optional<PuzzleRecipe> r = DailyPuzzle::recipe(day, library);
            if (!r) {
                line(head + QStringLiteral(" none"));
                continue;
            }
            // The day's grid as a friend opens it: through its code.
            const QString code = EncodePuzzleCode(*r);
            DecodedCode d = DecodePuzzleCode(code);
            if (d.problem != CodeProblem::None
                || DailyPuzzle::resolve(d.recipe) != DailyPuzzle::Missing::None) {
                line(head + QStringLiteral(" its code does not open: ") + code);
                continue;
            }
            line(head + u' ' + describe(d.recipe) + QStringLiteral(" code ") + code);
        }
    }
    for (const char* text : kCodes) {
        const QString code = QString::fromLatin1(text);
        const QString head = QStringLiteral("code %1...:").arg(code.left(24));
        DecodedCode d = DecodePuzzleCode(code);
        if (d.problem != CodeProblem::None) {
            line(head + QStringLiteral(" refused %1").arg(int(d.problem)));
            continue;
        }
        if (DailyPuzzle::resolve(d.recipe) != DailyPuzzle::Missing::None) {
            line(head + QStringLiteral(" words missing"));
            continue;
        }
        line(head + u' ' + describe(d.recipe));
    }
    return 0;
}
