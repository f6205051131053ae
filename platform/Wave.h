#pragma once

#include <cstdint>
#include <span>

namespace corv::platform {

// Longer than any sound of the program, short enough that a sound of it decoded at CD quality
// takes some 70 MB.
constexpr std::uint32_t kMaxWaveSeconds = 400;

// Whether a sound file can be trusted before it is decoded: a RIFF wave file whose format chunk
// comes before its data, whose chunks up to and with the data lie within the file, and whose
// data plays no longer than kMaxWaveSeconds at the rate the format gives. Any sound the program
// decodes passes this first, so that no header makes a decoder ask for more memory than the
// file holds.
bool WaveHeaderFits(std::span<const std::uint8_t> file);

}  // namespace corv::platform
