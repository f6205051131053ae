// The start-up switches read from any argument vector.
#include <cstddef>
#include <cstdint>

#include "Finding.h"
#include "SwitchesChecks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace corv::fuzz;
  StopOn(SwitchesProblem({reinterpret_cast<const char*>(data), size}));
  return 0;
}
