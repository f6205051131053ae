#include "SdlMemoryCeiling.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>

namespace corv::testing {
namespace {

std::atomic<std::size_t> largestRefused{0};

bool Refused(std::size_t bytes) {
  if (bytes <= kSdlMemoryCeiling) return false;
  std::size_t seen = largestRefused.load();
  while (seen < bytes && !largestRefused.compare_exchange_weak(seen, bytes)) {
  }
  return true;
}

void* Malloc(std::size_t bytes) { return Refused(bytes) ? nullptr : std::malloc(bytes); }

void* Calloc(std::size_t count, std::size_t size) {
  if (size != 0 && count > SIZE_MAX / size) return nullptr;
  return Refused(count * size) ? nullptr : std::calloc(count, size);
}

void* Realloc(void* memory, std::size_t bytes) {
  return Refused(bytes) ? nullptr : std::realloc(memory, bytes);
}

}  // namespace

void InstallSdlMemoryCeiling() { SDL_SetMemoryFunctions(Malloc, Calloc, Realloc, std::free); }

std::size_t TakeLargestRefusedSdlRequest() { return largestRefused.exchange(0); }

}  // namespace corv::testing
