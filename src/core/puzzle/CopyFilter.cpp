// SPDX-License-Identifier: GPL-3.0-or-later
#include "puzzle/CopyFilter_p.h"

#if defined(__x86_64__) && defined(__GNUC__)
#define KELMORA_COPY_FILTER_VBMI 1
#include <immintrin.h>
#endif

namespace {

void setBit(std::uint8_t* table, unsigned bit) { table[bit >> 3] |= std::uint8_t(1u << (bit & 7u)); }

} // namespace

void CopyFilterTables::add(unsigned first, unsigned second, unsigned third, int fourth)
{
    setBit(pair01, first * 32 + second);
    setBit(pair12, second * 32 + third);
    setBit(pair02, first * 32 + third);
    setBit(triple, CopyFilterHash(first, second, third));
    if (fourth < 0) {
        setBit(three01, first * 32 + second);
        setBit(three12, second * 32 + third);
        setBit(three02, first * 32 + third);
    } else {
        setBit(pair03, first * 32 + unsigned(fourth));
        setBit(pair13, second * 32 + unsigned(fourth));
        setBit(pair23, third * 32 + unsigned(fourth));
    }
}

#ifdef KELMORA_COPY_FILTER_VBMI

#define KELMORA_VBMI __attribute__((target("popcnt,avx512f,avx512bw,avx512vbmi")))

namespace {

/// Where pair (a, b) sits in a 1024-bit table, for 64 pairs of codes: the byte, and the
/// bit in it.
struct PairPlace {
    __m512i byte, bit;
};

KELMORA_VBMI inline PairPlace placeOf(__m512i a, __m512i b, __m512i bitOf)
{
    // Shifts of 16-bit lanes: codes stay below 32, and the mask drops what crosses a byte.
    return {_mm512_or_si512(_mm512_slli_epi16(a, 2),
                            _mm512_and_si512(_mm512_srli_epi16(b, 3), _mm512_set1_epi8(3))),
            _mm512_shuffle_epi8(bitOf, b)};
}

KELMORA_VBMI inline __mmask64 in(const std::uint8_t* table, const PairPlace& at)
{
    const __m512i bytes =
        _mm512_permutex2var_epi8(_mm512_load_si512(table), at.byte, _mm512_load_si512(table + 64));
    return _mm512_test_epi8_mask(bytes, at.bit);
}

} // namespace

bool CopyFilterAvailable()
{
    static const bool available = [] {
        __builtin_cpu_init(); // in case this runs before the library's own start-up code
        return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw")
            && __builtin_cpu_supports("avx512vbmi");
    }();
    return available;
}

namespace {

/// The lanes i in [0, count) whose four codes (first[i] to fourth[i]) pass the tables and
/// whose bit in skip (if any) is clear.
KELMORA_VBMI std::size_t passing(const CopyFilterTables& tables, const std::uint8_t* first,
                                 const std::uint8_t* second, const std::uint8_t* third,
                                 const std::uint8_t* fourth, int count, const std::uint64_t* skip, int* out)
{
    // Byte k of each 16: 1 << (k & 7), for a shuffle by codes below 32.
    const __m512i bitOf = _mm512_set1_epi64((long long)0x8040201008040201ull);
    const __m512i t0 = _mm512_load_si512(tables.triple), t1 = _mm512_load_si512(tables.triple + 64);
    const __m512i t2 = _mm512_load_si512(tables.triple + 128), t3 = _mm512_load_si512(tables.triple + 192);
    const __m512i t4 = _mm512_load_si512(tables.triple + 256), t5 = _mm512_load_si512(tables.triple + 320);
    const __m512i t6 = _mm512_load_si512(tables.triple + 384), t7 = _mm512_load_si512(tables.triple + 448);
    const __m512i lanes = _mm512_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
    std::size_t found = 0;
    for (int i = 0; i < count; i += 64) {
        const __m512i c0 = _mm512_loadu_si512(first + i);
        const __m512i c1 = _mm512_loadu_si512(second + i);
        const __m512i c2 = _mm512_loadu_si512(third + i);
        const __m512i c3 = _mm512_loadu_si512(fourth + i);
        const PairPlace p01 = placeOf(c0, c1, bitOf), p12 = placeOf(c1, c2, bitOf),
                        p02 = placeOf(c0, c2, bitOf);
        __mmask64 pass = in(tables.pair01, p01) & in(tables.pair12, p12) & in(tables.pair02, p02);
        // A text three long, or the fourth code with the first three of a longer one.
        const __mmask64 three = in(tables.three01, p01) & in(tables.three12, p12) & in(tables.three02, p02);
        const __mmask64 longer = in(tables.pair03, placeOf(c0, c3, bitOf))
            & in(tables.pair13, placeOf(c1, c3, bitOf)) & in(tables.pair23, placeOf(c2, c3, bitOf));
        pass &= three | longer;
        // The folded triple: seven bits pick a byte of each 128-byte quarter, the
        // second code's high bits the quarter, its low bits the bit.
        const __m512i index = _mm512_xor_si512(c0, _mm512_slli_epi16(c2, 2));
        const __mmask64 high1 = _mm512_test_epi8_mask(c1, _mm512_set1_epi8(8));
        const __mmask64 high2 = _mm512_test_epi8_mask(c1, _mm512_set1_epi8(16));
        const __m512i low = _mm512_mask_blend_epi8(high1, _mm512_permutex2var_epi8(t0, index, t1),
                                                   _mm512_permutex2var_epi8(t2, index, t3));
        const __m512i upper = _mm512_mask_blend_epi8(high1, _mm512_permutex2var_epi8(t4, index, t5),
                                                     _mm512_permutex2var_epi8(t6, index, t7));
        pass &=
            _mm512_test_epi8_mask(_mm512_mask_blend_epi8(high2, low, upper), _mm512_shuffle_epi8(bitOf, c1));
        if (skip)
            pass &= ~skip[i / 64];
        if (count - i < 64)
            pass &= (__mmask64(1) << (count - i)) - 1;
        // The runs that pass, in order, without a branch on how many; the four parts'
        // places come from their own counts, not one after the other.
        std::size_t place = found;
        for (int q = 0; q < 4; ++q) {
            const __mmask16 part = __mmask16(pass >> (16 * q));
            const __m512i at = _mm512_add_epi32(lanes, _mm512_set1_epi32(i + 16 * q));
            _mm512_storeu_si512(out + place, _mm512_maskz_compress_epi32(part, at));
            place =
                found + std::size_t(__builtin_popcountll(pass & ((std::uint64_t(2) << (16 * q + 15)) - 1)));
        }
        found += std::size_t(__builtin_popcountll(pass));
    }
    return found;
}

} // namespace

KELMORA_VBMI std::size_t CopyFilterRuns(const CopyFilterTables& tables, const std::uint8_t* codes, int count,
                                        int step, const std::uint64_t* skip, int* out)
{
    return passing(tables, codes, codes + step, codes + 2 * step, codes + 3 * step, count, skip, out);
}

KELMORA_VBMI std::size_t CopyFilterLanes(const CopyFilterTables& tables, const CopyFilterLaneCodes& lanes,
                                         int count, int* out)
{
    return passing(tables, lanes.code[0], lanes.code[1], lanes.code[2], lanes.code[3], count, nullptr, out);
}

#else

bool CopyFilterAvailable() { return false; }

std::size_t CopyFilterRuns(const CopyFilterTables&, const std::uint8_t*, int, int, const std::uint64_t*, int*)
{
    return 0;
}

std::size_t CopyFilterLanes(const CopyFilterTables&, const CopyFilterLaneCodes&, int, int*) { return 0; }

#endif
