#pragma once

#include <cstddef>

namespace corv::testing {

// Every allocation SDL and its libraries make in the engine tests passes a ceiling: a request
// above it is refused and remembered. A test can so see that no file made SDL ask for absurd
// memory, and such a fault never takes the machine's memory while the tests run.
constexpr std::size_t kSdlMemoryCeiling = std::size_t{256} << 20;

// Called by the tests' main before SDL allocates anything.
void InstallSdlMemoryCeiling();

// The largest request refused since the last call, 0 when none was.
std::size_t TakeLargestRefusedSdlRequest();

// How many blocks SDL and its libraries have allocated and not freed.
long SdlBlocksInUse();

}  // namespace corv::testing
