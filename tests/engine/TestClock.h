#pragma once

#include <cstdint>

#include "platform/TickClock.h"

namespace corv::testing {

// A tick count that moves only when a test moves it.
class StepClock final : public platform::TickClock {
 public:
  std::uint32_t GetTickCount() override { return now; }
  std::uint32_t now = 1000;
};

}  // namespace corv::testing
