// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A quick first look for the copy search: which runs of a grid could start one of
// the texts, judged by their first three five-bit codes, 64 runs at a time on
// processors with byte permutes. It may let through runs that start no text, never
// the other way round, so the search finds the same copies with or without it.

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

    /// Adds a text's first three codes.
    void add(unsigned first, unsigned second, unsigned third);
};

/// Twelve bits of three codes, as the vector look computes them from bytes: the
/// second's two high bits, the first xor the third shifted by two, the second's
/// three low bits.
constexpr unsigned CopyFilterHash(unsigned first, unsigned second, unsigned third)
{
    return (second >> 3 & 3u) << 10 | ((first ^ third << 2) & 127u) << 3 | (second & 7u);
}

/// Whether this processor runs the vector look.
bool CopyFilterAvailable();

/// Writes to out the runs i in [0, count) whose codes at i, i + step and i + 2 * step
/// pass the tables and whose bit in skip is clear, in ascending order; returns how many.
/// codes must be readable to count + 2 * step + 64, out must hold count + 16.
/// Only where CopyFilterAvailable() says so.
std::size_t CopyFilterRuns(const CopyFilterTables& tables, const std::uint8_t* codes, int count, int step,
                           const std::uint64_t* skip, int* out);
