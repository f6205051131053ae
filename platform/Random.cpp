#include "platform/Random.h"

#include <cstring>

namespace corv::platform {

namespace {
constexpr std::uint32_t kMask = 0xFFFFFF;
// A full-period generator modulo 2^24: the multiplier is 1 modulo 4 and the increment odd.
constexpr std::uint32_t kMultiplier = 0xFD43FD;
constexpr std::uint32_t kIncrement = 0xC39EC3;
}  // namespace

float Random::Rnd() {
  state_ = (state_ * kMultiplier + kIncrement) & kMask;
  return static_cast<float>(state_) / 16777216.0f;
}

void Random::Randomize(double seed) {
  // Mix the clock reading's bits into the middle of the state, keeping the sequence's
  // position, so two reseeds at different times part ways.
  std::uint64_t bits = 0;
  std::memcpy(&bits, &seed, sizeof bits);
  const auto mixed = static_cast<std::uint32_t>((bits >> 24) ^ (bits >> 40) ^ bits);
  state_ = (state_ ^ (mixed << 8)) & kMask;
}

}  // namespace corv::platform
