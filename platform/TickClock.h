#pragma once

#include <cstdint>

namespace corv::platform {

// Milliseconds as an unsigned 32-bit count that wraps; only differences of two counts mean
// anything.
class TickClock {
 public:
  virtual ~TickClock() = default;
  virtual std::uint32_t GetTickCount() = 0;
};

// The monotonic clock's milliseconds.
class MonotonicTickClock final : public TickClock {
 public:
  std::uint32_t GetTickCount() override;
};

}  // namespace corv::platform
