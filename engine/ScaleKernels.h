#pragma once

#include <cstdint>

namespace corv::engine {

// The inner loops of the frame's bilinear scaling, on 0xXXRRGGBB pixels. Each channel of a blend
// is (a x (256 - w) + b x w) / 256 rounded down, so equal pixels blend to themselves exactly; the
// vector and the plain versions give the same pixels.

// Where one window column takes its value: between row pixel `first` and the next, `weight`
// 256ths of the way to the next.
struct ColumnTap {
  int first = 0;
  int weight = 0;
  // The weights of the two pixels as the vector blend takes them: 256 - weight four times, then
  // weight four times.
  std::uint16_t lanes[8] = {256, 256, 256, 256, 0, 0, 0, 0};

  ColumnTap() = default;
  ColumnTap(int first, int weight);
};

// out[i] = upper[i] and lower[i] blended `weight` 256ths of the way to lower[i], for i < count.
void BlendRows(const std::uint32_t* upper, const std::uint32_t* lower, int count, int weight,
               std::uint32_t* out);

// out[i] = row[taps[i].first] and row[taps[i].first + 1] blended by taps[i].weight, for
// i < count. The pixel after the last one a tap names must be readable.
void BlendColumns(const std::uint32_t* row, const ColumnTap* taps, int count, std::uint32_t* out);

// The plain versions, which the vector ones must match.
void BlendRowsPlain(const std::uint32_t* upper, const std::uint32_t* lower, int count, int weight,
                    std::uint32_t* out);
void BlendColumnsPlain(const std::uint32_t* row, const ColumnTap* taps, int count,
                       std::uint32_t* out);

}  // namespace corv::engine
