// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/RandomSource.h"

#include <chrono>

namespace {
// Spreads one seed, from the clock or the caller, over the four state words; each call advances x,
// so the words differ and are never all zero, where xoshiro would stick.
std::uint64_t splitmix(std::uint64_t& x)
{
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
}

RandomSource::RandomSource()
{
    seed(static_cast<std::uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count()));
}

RandomSource::RandomSource(std::uint64_t value) { seed(value); }

void RandomSource::seed(std::uint64_t value)
{
    for (auto& word : s)
        word = splitmix(value);
}
