// Settings of any names and values written into a settings document and read back.
#include <cstddef>
#include <cstdint>

#include "Finding.h"
#include "SettingsChecks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace corv::fuzz;
  StopOn(SettingsRoundTripProblem({reinterpret_cast<const char*>(data), size}));
  return 0;
}
