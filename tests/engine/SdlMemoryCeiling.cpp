/*
 * Wraps the C allocator for SDL: requests meet the ceiling check, then go to malloc, calloc or
 * realloc, while two atomics keep the largest refusal and the live block count across threads.
 */
#include "SdlMemoryCeiling.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>

namespace corv::testing {
namespace {

std::atomic<std::size_t> largestRefused{0};
std::atomic<long> inUse{0};

void* Counted(void* memory) {
  if (memory) ++inUse;
  return memory;
}

bool Refused(std::size_t bytes) {
  if (bytes <= kSdlMemoryCeiling) return false;
  std::size_t seen = largestRefused.load();
  // A failed exchange reloads seen, so the loop ends once bytes is stored or another thread has
  // stored as much.
  while (seen < bytes && !largestRefused.compare_exchange_weak(seen, bytes)) {
  }
  return true;
}

void* Malloc(std::size_t bytes) { return Refused(bytes) ? nullptr : Counted(std::malloc(bytes)); }

void* Calloc(std::size_t count, std::size_t size) {
  // A product that would wrap could look small, so it is refused before the multiplication.
  if (size != 0 && count > SIZE_MAX / size) return nullptr;
  return Refused(count * size) ? nullptr : Counted(std::calloc(count, size));
}

// Only a new block counts: a block resized stays one block.
void* Realloc(void* memory, std::size_t bytes) {
  if (Refused(bytes)) return nullptr;
  void* resized = std::realloc(memory, bytes);
  return memory ? resized : Counted(resized);
}

void Free(void* memory) {
  if (memory) --inUse;
  std::free(memory);
}

}  // namespace

void InstallSdlMemoryCeiling() { SDL_SetMemoryFunctions(Malloc, Calloc, Realloc, Free); }

long SdlBlocksInUse() { return inUse.load(); }

std::size_t TakeLargestRefusedSdlRequest() { return largestRefused.exchange(0); }

}  // namespace corv::testing
