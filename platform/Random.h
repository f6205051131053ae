#pragma once

#include <cstdint>

namespace corv::platform {

// The display's one generator of uniform single-precision values in [0, 1): a 24-bit linear
// congruential generator with a fixed start state, so every run draws the same values until
// it is reseeded.
class Random {
 public:
  // k / 2^24 for the next state k.
  float Rnd();
  // Reseeds from a clock reading (seconds since midnight, fractional).
  void Randomize(double seed);
  std::uint32_t State() const { return state_; }

 private:
  std::uint32_t state_ = kStartState;
  static constexpr std::uint32_t kStartState = 0x50000;
};

}  // namespace corv::platform
