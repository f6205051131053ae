/*
 * Blends pairs of 32-bit pixels by 256ths, between two rows or between neighbouring pixels of one
 * row. Where SSE2 is available, BlendRows and BlendColumns work on four pixels at a time and leave
 * the last zero to three to the plain versions; elsewhere they forward everything to them. Both
 * routes multiply, add and then shift, with the fourth byte cleared, so a pixel's result does not
 * depend on which route it took.
 */
#include "engine/ScaleKernels.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace corv::engine {

// Weights run from 0 to 256: a weight of 64 fills the lanes with 192 four times, then 64 four
// times.
ColumnTap::ColumnTap(int firstPixel, int pixelWeight) : first(firstPixel), weight(pixelWeight) {
  for (int lane = 0; lane < 4; ++lane) {
    lanes[lane] = static_cast<std::uint16_t>(256 - weight);
    lanes[lane + 4] = static_cast<std::uint16_t>(weight);
  }
}

namespace {

// Red and blue side by side in one multiply, green in another.
inline std::uint32_t Blend(std::uint32_t a, std::uint32_t b, int weight) {
  const auto w = static_cast<std::uint32_t>(weight);
  // Each channel's sum is at most 255 x 256 = 65280, so blue cannot spill into red, nor red out of
  // 32 bits. Channels 100 and 200 at weight 64 give (19200 + 12800) / 256 = 125.
  const std::uint32_t redBlue = ((a & 0xFF00FFu) * (256 - w) + (b & 0xFF00FFu) * w) >> 8;
  const std::uint32_t green = ((a & 0xFF00u) * (256 - w) + (b & 0xFF00u) * w) >> 8;
  return (redBlue & 0xFF00FFu) | (green & 0xFF00u);
}

}  // namespace

void BlendRowsPlain(const std::uint32_t* upper, const std::uint32_t* lower, int count, int weight,
                    std::uint32_t* out) {
  for (int i = 0; i < count; ++i) out[i] = Blend(upper[i], lower[i], weight);
}

void BlendColumnsPlain(const std::uint32_t* row, const ColumnTap* taps, int count,
                       std::uint32_t* out) {
  for (int i = 0; i < count; ++i) {
    const std::uint32_t* at = row + taps[i].first;
    out[i] = taps[i].weight ? Blend(at[0], at[1], taps[i].weight) : at[0] & 0xFFFFFFu;
  }
}

#if defined(__SSE2__)

namespace {

// Each channel's weighted sum fits 16 bits unsigned (255 x 256), so the multiplies and the sum
// run on 16-bit lanes. The fourth byte is cleared, as the plain blend leaves it.

// Two pixels' weighted sum: `pair` holds a then b, each spread to four 16-bit lanes, `weights`
// (256 - w) x 4 then w x 4; the sum lands in the low four lanes.
inline __m128i WeighPair(__m128i pair, __m128i weights) {
  // The low 16 bits hold each whole product; moving the upper half down by 8 bytes lines b's
  // products up with a's.
  const __m128i weighed = _mm_mullo_epi16(pair, weights);
  return _mm_add_epi16(weighed, _mm_srli_si128(weighed, 8));
}

// Reads 8 bytes, so the pixel after `at` is touched even where the tap's weight is 0.
inline __m128i PairAt(const std::uint32_t* at) {
  return _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(at)),
                           _mm_setzero_si128());
}

inline __m128i Colours(__m128i pixels) { return _mm_and_si128(pixels, _mm_set1_epi32(0x00FFFFFF)); }

inline __m128i WeightsOf(const ColumnTap& tap) {
  return _mm_loadu_si128(reinterpret_cast<const __m128i*>(tap.lanes));
}

}  // namespace

void BlendRows(const std::uint32_t* upper, const std::uint32_t* lower, int count, int weight,
               std::uint32_t* out) {
  const __m128i keep = _mm_set1_epi16(static_cast<short>(256 - weight));
  const __m128i take = _mm_set1_epi16(static_cast<short>(weight));
  const __m128i zero = _mm_setzero_si128();
  int i = 0;
  for (; i + 4 <= count; i += 4) {
    const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(upper + i));
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(lower + i));
    // The shift has to be a logical one, as sums reach 65280 and would be negative as signed
    // 16-bit values.
    const __m128i low =
        _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(a, zero), keep),
                                     _mm_mullo_epi16(_mm_unpacklo_epi8(b, zero), take)),
                       8);
    const __m128i high =
        _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(a, zero), keep),
                                     _mm_mullo_epi16(_mm_unpackhi_epi8(b, zero), take)),
                       8);
    // Lanes are at most 255 by now, so the saturating pack changes no value.
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), Colours(_mm_packus_epi16(low, high)));
  }
  BlendRowsPlain(upper + i, lower + i, count - i, weight, out + i);
}

void BlendColumns(const std::uint32_t* row, const ColumnTap* taps, int count, std::uint32_t* out) {
  int i = 0;
  for (; i + 4 <= count; i += 4) {
    const __m128i s0 = WeighPair(PairAt(row + taps[i].first), WeightsOf(taps[i]));
    const __m128i s1 = WeighPair(PairAt(row + taps[i + 1].first), WeightsOf(taps[i + 1]));
    const __m128i s2 = WeighPair(PairAt(row + taps[i + 2].first), WeightsOf(taps[i + 2]));
    const __m128i s3 = WeighPair(PairAt(row + taps[i + 3].first), WeightsOf(taps[i + 3]));
    const __m128i first = _mm_srli_epi16(_mm_unpacklo_epi64(s0, s1), 8);
    const __m128i second = _mm_srli_epi16(_mm_unpacklo_epi64(s2, s3), 8);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), Colours(_mm_packus_epi16(first, second)));
  }
  // Only taps and out move on; row stays, as the taps count from its start.
  BlendColumnsPlain(row, taps + i, count - i, out + i);
}

#else

void BlendRows(const std::uint32_t* upper, const std::uint32_t* lower, int count, int weight,
               std::uint32_t* out) {
  BlendRowsPlain(upper, lower, count, weight, out);
}

void BlendColumns(const std::uint32_t* row, const ColumnTap* taps, int count, std::uint32_t* out) {
  BlendColumnsPlain(row, taps, count, out);
}

#endif

}  // namespace corv::engine
