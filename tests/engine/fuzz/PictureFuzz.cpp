// Any bytes as a picture file, read by the preview's decoder and by the engine.
#include <cstddef>
#include <cstdint>

#include "Finding.h"
#include "MediaChecks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace corv::fuzz;
  StopOn(PictureProblem({reinterpret_cast<const char*>(data), size}, ScratchFolder()));
  return 0;
}
