// SPDX-License-Identifier: GPL-3.0-or-later
#include "puzzle/CopyFilter_p.h"

#include <algorithm>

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

#define KELMORA_VBMI __attribute__((target("popcnt,avx512f,avx512bw,avx512vl,avx512vbmi,avx512vbmi2")))
// GCC 12's intrinsics start some results from an undefined vector, which its own
// warning about uninitialised values then flags.
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"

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
            && __builtin_cpu_supports("avx512vl") && __builtin_cpu_supports("avx512vbmi")
            && __builtin_cpu_supports("avx512vbmi2");
    }();
    return available;
}

namespace {

/// Room for the runs of one window of the loose look, and what passes it.
constexpr int kWindow = 1024;
struct Picked {
    alignas(64) std::uint8_t code[4][kWindow + 64];
    int at[kWindow + 64];
};

/// The loose look at lanes [0, count) (count up to kWindow) of four codes (first[i] to
/// fourth[i]): pairs of the codes, and the folded triple. The lanes that pass, and whose
/// bit in skip (if any) is clear, go to picked with their codes, numbered from base;
/// returns how many.
KELMORA_VBMI std::size_t loose(const CopyFilterTables& tables, const std::uint8_t* first,
                               const std::uint8_t* second, const std::uint8_t* third,
                               const std::uint8_t* fourth, int count, const std::uint64_t* skip, int base,
                               Picked& picked)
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
        // What passes, in order, without a branch on how many; the four parts' places
        // come from their own counts, not one after the other.
        _mm512_storeu_si512(picked.code[0] + found, _mm512_maskz_compress_epi8(pass, c0));
        _mm512_storeu_si512(picked.code[1] + found, _mm512_maskz_compress_epi8(pass, c1));
        _mm512_storeu_si512(picked.code[2] + found, _mm512_maskz_compress_epi8(pass, c2));
        _mm512_storeu_si512(picked.code[3] + found, _mm512_maskz_compress_epi8(pass, c3));
        std::size_t place = found;
        for (int q = 0; q < 4; ++q) {
            const __mmask16 part = __mmask16(pass >> (16 * q));
            const __m512i at = _mm512_add_epi32(lanes, _mm512_set1_epi32(base + i + 16 * q));
            _mm512_storeu_si512(picked.at + place, _mm512_maskz_compress_epi32(part, at));
            place =
                found + std::size_t(__builtin_popcountll(pass & ((std::uint64_t(2) << (16 * q + 15)) - 1)));
        }
        found += std::size_t(__builtin_popcountll(pass));
    }
    return found;
}

/// Whether bit key of a bitset is set, 16 keys at a time.
KELMORA_VBMI inline __mmask16 hasKeys(const std::uint64_t* bits, __m512i key, __mmask16 valid)
{
    const __m512i words = _mm512_mask_i32gather_epi32(
        _mm512_setzero_si512(), valid, _mm512_srli_epi32(key, 5), reinterpret_cast<const int*>(bits), 4);
    return _mm512_mask_test_epi32_mask(
        valid, _mm512_srlv_epi32(words, _mm512_and_si512(key, _mm512_set1_epi32(31))), _mm512_set1_epi32(1));
}

/// Code k of the picked runs i to i + 15, one to a 32-bit lane.
KELMORA_VBMI inline __m512i codesOf(const Picked& picked, int k, std::size_t i)
{
    return _mm512_cvtepu8_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(picked.code[k] + i)));
}

/// The picked runs whose keys both exist, to out in order; returns how many.
KELMORA_VBMI std::size_t exact(const CopyFilterKeys& keys, const Picked& picked, std::size_t count, int* out)
{
    std::size_t found = 0;
    for (std::size_t i = 0; i < count; i += 16) {
        const __mmask16 valid = count - i >= 16 ? __mmask16(0xffff) : __mmask16((1u << (count - i)) - 1);
        const __m512i key3 = _mm512_or_si512(_mm512_or_si512(_mm512_slli_epi32(codesOf(picked, 0, i), 10),
                                                             _mm512_slli_epi32(codesOf(picked, 1, i), 5)),
                                             codesOf(picked, 2, i));
        const __m512i key4 = _mm512_srli_epi32(
            _mm512_mullo_epi32(_mm512_or_si512(_mm512_slli_epi32(key3, 5), codesOf(picked, 3, i)),
                               _mm512_set1_epi32(int(2654435761u))),
            17);
        const __mmask16 pass = hasKeys(keys.three, key3, valid) & hasKeys(keys.four, key4, valid);
        _mm512_storeu_si512(out + found,
                            _mm512_maskz_compress_epi32(pass, _mm512_loadu_si512(picked.at + i)));
        found += std::size_t(__builtin_popcount(pass));
    }
    return found;
}

/// Both looks at lanes [0, count) of four codes, a window at a time; the lanes that pass
/// go to out numbered from number.
KELMORA_VBMI std::size_t passing(const CopyFilterTables& tables, const CopyFilterKeys& keys,
                                 const std::uint8_t* first, const std::uint8_t* second,
                                 const std::uint8_t* third, const std::uint8_t* fourth, int count,
                                 const std::uint64_t* skip, int number, int* out)
{
    Picked picked;
    std::size_t found = 0;
    for (int base = 0; base < count; base += kWindow) {
        const std::size_t n =
            loose(tables, first + base, second + base, third + base, fourth + base,
                  std::min(kWindow, count - base), skip ? skip + base / 64 : nullptr, number + base, picked);
        found += exact(keys, picked, n, out + found);
    }
    return found;
}

} // namespace

KELMORA_VBMI unsigned CopyFilterCodes(const char16_t* text, int n, std::uint8_t* codes)
{
    __mmask32 notLetter = 0, notDigit = 0;
    for (int i = 0; i < n; i += 32) {
        const __mmask32 valid = n - i >= 32 ? ~__mmask32(0) : (__mmask32(1) << (n - i)) - 1;
        const __m512i c = _mm512_maskz_loadu_epi16(valid, text + i);
        notLetter |= _mm512_mask_cmpge_epu16_mask(valid, _mm512_sub_epi16(c, _mm512_set1_epi16(u'A')),
                                                  _mm512_set1_epi16(26));
        notDigit |= _mm512_mask_cmpge_epu16_mask(valid, _mm512_sub_epi16(c, _mm512_set1_epi16(u'0')),
                                                 _mm512_set1_epi16(10));
        _mm256_mask_storeu_epi8(codes + i, valid,
                                _mm512_cvtepi16_epi8(_mm512_and_si512(c, _mm512_set1_epi16(31))));
    }
    return unsigned(notLetter == 0) | unsigned(notDigit == 0) << 1;
}

KELMORA_VBMI void CopyFilterFillOrder(const std::uint64_t* rows, int width, int height, int* out)
{
    const __m512i lanes = _mm512_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
    for (int r = 0; r < height; ++r) {
        for (int q = 0; q < 4; ++q) {
            const __mmask16 part = __mmask16(rows[r] >> (16 * q));
            _mm512_storeu_si512(out,
                                _mm512_maskz_compress_epi32(
                                    part, _mm512_add_epi32(lanes, _mm512_set1_epi32(r * width + 16 * q))));
            out += __builtin_popcount(part);
        }
        *out++ = -1;
    }
}

KELMORA_VBMI std::size_t CopyFilterRuns(const CopyFilterTables& tables, const CopyFilterKeys& keys,
                                        const std::uint8_t* codes, int count, int step,
                                        const std::uint64_t* skip, int* out)
{
    return passing(tables, keys, codes, codes + step, codes + 2 * step, codes + 3 * step, count, skip, 0,
                   out);
}

KELMORA_VBMI std::size_t CopyFilterAround(const CopyFilterTables& tables, const CopyFilterKeys& keys,
                                          const std::uint8_t* codes, const int* cells, int count,
                                          const int* steps, int* out)
{
    // The seven codes around a cell in direction d are bytes 8 d to 8 d + 6 of one vector,
    // the cell's own at 8 d + 3; code k of lane 4 d + j is byte 8 d + 3 + k - j.
    alignas(16) std::uint8_t order[4][16];
    for (int k = 0; k < 4; ++k)
        for (int lane = 0; lane < 16; ++lane)
            order[k][lane] = std::uint8_t(8 * (lane / 4) + 3 + k - lane % 4);
    __m256i pick[4];
    for (int k = 0; k < 4; ++k)
        pick[k] = _mm256_castsi128_si256(_mm_load_si128(reinterpret_cast<const __m128i*>(order[k])));
    std::ptrdiff_t offset[4][7];
    for (int d = 0; d < 4; ++d)
        for (int k = 0; k < 7; ++k)
            offset[d][k] = std::ptrdiff_t(k - 3) * steps[d];

    constexpr int kCells = kWindow / 16;
    alignas(64) std::uint8_t lanes[4][kWindow + 64];
    alignas(32) std::uint8_t around[32] = {};
    std::size_t found = 0;
    for (int base = 0; base < count; base += kCells) {
        const int n = std::min(kCells, count - base);
        for (int c = 0; c < n; ++c) {
            const std::uint8_t* at = codes + cells[base + c];
            for (int d = 0; d < 4; ++d)
                for (int k = 0; k < 7; ++k)
                    around[8 * d + k] = at[offset[d][k]];
            const __m256i seven = _mm256_load_si256(reinterpret_cast<const __m256i*>(around));
            for (int k = 0; k < 4; ++k)
                _mm_storeu_si128(reinterpret_cast<__m128i*>(lanes[k] + 16 * c),
                                 _mm256_castsi256_si128(_mm256_permutexvar_epi8(pick[k], seven)));
        }
        found += passing(tables, keys, lanes[0], lanes[1], lanes[2], lanes[3], 16 * n, nullptr, 16 * base,
                         out + found);
    }
    return found;
}

#else

bool CopyFilterAvailable() { return false; }

unsigned CopyFilterCodes(const char16_t*, int, std::uint8_t*) { return 0; }

void CopyFilterFillOrder(const std::uint64_t*, int, int, int*) { }

std::size_t CopyFilterRuns(const CopyFilterTables&, const CopyFilterKeys&, const std::uint8_t*, int, int,
                           const std::uint64_t*, int*)
{
    return 0;
}

std::size_t CopyFilterAround(const CopyFilterTables&, const CopyFilterKeys&, const std::uint8_t*, const int*,
                             int, const int*, int*)
{
    return 0;
}

#endif
