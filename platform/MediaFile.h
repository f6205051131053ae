#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace corv::platform {

// The picture and sound files the program reads, each with the header it must carry.
enum class MediaKind {
  kBitmap,  // a Windows bitmap (BmpHeaderFits)
  kWave,    // a RIFF wave sound (WaveHeaderFits)
};

// The whole content of a picture or sound file, read only when the file may be read and its
// header fits it: an ordinary file (links followed), no larger than the kind allows, whose
// header passes its kind's check. Anything else gives nullopt, as a damaged file does: a missing
// file, a folder, a fifo or a device (opened without waiting, so a fifo never blocks), a link to
// one, a header that claims more than its file holds.
std::optional<std::vector<std::uint8_t>> ReadMediaFile(const std::string& path, MediaKind kind);

// The most bytes a file of the kind may have: a bitmap of the largest sides at 32 bits, with
// room for its headers; for a sound, some six minutes of CD-quality sound.
std::uint64_t MaxMediaFileBytes(MediaKind kind);

}  // namespace corv::platform
