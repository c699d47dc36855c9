// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The vector steps of the copy search, on processors with byte permutes and compression
// (AVX-512 VBMI and VBMI2). The main one is the look at which runs of a grid can start one
// of the texts of three characters or more, by their first four five-bit codes: pairs of
// the codes sort out most runs, 64 at a time; the exact keys of the first three and four
// codes then judge the rest, 16 at a time, so it lets through the runs the plain search
// would, no others. The others read a grid's codes and list the fill order's cells.

#include <cstddef>
#include <cstdint>

struct CopyFilterTables {
    /// Pairs of codes one, two and three of some text: (first, second), (second, third)
    /// and (first, third), bit first * 32 + second of each.
    alignas(64) std::uint8_t pair01[128] = {};
    alignas(64) std::uint8_t pair12[128] = {};
    alignas(64) std::uint8_t pair02[128] = {};
    /// All three codes, folded to twelve bits by CopyFilterHash.
    alignas(64) std::uint8_t triple[512] = {};
    /// Of the texts four long or more, the fourth code with each of the first three...
    alignas(64) std::uint8_t pair03[128] = {};
    alignas(64) std::uint8_t pair13[128] = {};
    alignas(64) std::uint8_t pair23[128] = {};
    /// ... and of the texts three long, their pairs as above.
    alignas(64) std::uint8_t three01[128] = {};
    alignas(64) std::uint8_t three12[128] = {};
    alignas(64) std::uint8_t three02[128] = {};

    /// Adds a text's first codes: three, and the fourth of a longer one (else fourth < 0).
    void add(unsigned first, unsigned second, unsigned third, int fourth);
};

/// Twelve bits of three codes, as the vector look computes them from bytes: the
/// second's two high bits, the first xor the third shifted by two, the second's
/// three low bits.
constexpr unsigned CopyFilterHash(unsigned first, unsigned second, unsigned third)
{
    return (second >> 3 & 3u) << 10 | ((first ^ third << 2) & 127u) << 3 | (second & 7u);
}

/// Four codes folded to fifteen bits: the key of a run's first three codes (first << 10 |
/// second << 5 | third) with its fourth.
constexpr unsigned CopyFilterFourKey(unsigned key3, unsigned code4)
{
    return ((key3 << 5 | code4) * 2654435761u) >> 17;
}

/// The exact keys: 2^15 bits each, of the first three codes of the texts, and of their
/// first four folded by CopyFilterFourKey (any fourth for a text of three).
struct CopyFilterKeys {
    const std::uint64_t* three;
    const std::uint64_t* four;
};

/// Whether this processor runs the vector look.
bool CopyFilterAvailable();

/// The five-bit codes of n UTF-16 characters, and their kind: 1 when all are letters A
/// to Z, 2 when all are digits, else 0. Only where CopyFilterAvailable() says so.
unsigned CopyFilterCodes(const char16_t* text, int n, std::uint8_t* codes);

/// Writes to out, row by row, the cells of each row's set bits (rows of width cells, up to
/// 64, as bits) and -1 after each row; out must hold them and 16 more. Only where
/// CopyFilterAvailable() says so.
void CopyFilterFillOrder(const std::uint64_t* rows, int width, int height, int* out);

/// Writes to out the runs i in [0, count) whose codes at i, i + step, i + 2 * step and
/// i + 3 * step have both keys and whose bit in skip is clear, in ascending order; returns
/// how many. codes must be readable to count + 3 * step + 64, out must hold count + 16.
/// Only where CopyFilterAvailable() says so.
std::size_t CopyFilterRuns(const CopyFilterTables& tables, const CopyFilterKeys& keys,
                           const std::uint8_t* codes, int count, int step, const std::uint64_t* skip,
                           int* out);

/// Writes to out, in ascending order, the lanes of the given cells whose runs' first four
/// codes have both keys, and returns how many: lane 16 k + 4 d + j is the run that starts
/// j cells (0 to 3) before cell k in the forward direction d, whose step is steps[d]. Runs
/// that would start outside the grid are judged by whatever the codes there hold. codes
/// must be readable three steps either way of each cell (and 64 bytes on), out must hold
/// 16 * count + 16. Only where CopyFilterAvailable() says so.
std::size_t CopyFilterAround(const CopyFilterTables& tables, const CopyFilterKeys& keys,
                             const std::uint8_t* codes, const int* cells, int count, const int* steps,
                             int* out);
