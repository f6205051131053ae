#pragma once

#include <cstdint>
#include <span>

namespace corv::platform {

// Whether a sound file can be trusted before it is decoded: a RIFF wave file whose format chunk
// comes before its data, and whose chunks up to and with the data lie within the file. Any sound
// the program decodes passes this first, so that no header makes a decoder ask for more memory
// than the file holds.
bool WaveHeaderFits(std::span<const std::uint8_t> file);

}  // namespace corv::platform
