// The settings store given any bytes as its file.
#include <cstddef>
#include <cstdint>
#include <iostream>

#include "Finding.h"
#include "SettingsChecks.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // The store says on standard error whenever it sets a file aside: at every input, noise.
  std::cerr.rdbuf(nullptr);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace corv::fuzz;
  StopOn(SettingsFileProblem({reinterpret_cast<const char*>(data), size}, ScratchFolder()));
  return 0;
}
