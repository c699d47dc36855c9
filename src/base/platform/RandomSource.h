// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

/// Uniform pseudo-random numbers in [0, 1) (xoshiro256**). Seeded from the
/// clock so every game differs; tests and benchmarks pass a fixed seed.
class RandomSource {
public:
    RandomSource(); ///< seeded from the clock
    explicit RandomSource(std::uint64_t seed);

    void seed(std::uint64_t seed);
    /// The whole generator state, so a puzzle can be made again from where it started.
    using State = std::array<std::uint64_t, 4>;
    State state() const { return {s[0], s[1], s[2], s[3]}; }
    void setState(const State& state)
    {
        for (int i = 0; i < 4; ++i)
            s[i] = state[size_t(i)];
    }
    /// The next draw r in [0, 1).
    double next() { return static_cast<double>(nextBits() >> 11) * 0x1.0p-53; }
    /// floor(r * m): a uniform whole number from 0 to m - 1.
    int below(int m) { return static_cast<int>(next() * m); }
    std::uint64_t nextBits()
    {
        const std::uint64_t result = rotl(s[1] * 5, 7) * 9;
        const std::uint64_t t = s[1] << 17;
        s[2] ^= s[0];
        s[3] ^= s[1];
        s[1] ^= s[2];
        s[0] ^= s[3];
        s[2] ^= t;
        s[3] = rotl(s[3], 45);
        return result;
    }

private:
    static std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
    std::uint64_t s[4];
};
