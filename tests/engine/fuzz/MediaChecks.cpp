/*
 * Judges one input by comparing several readers of the same bytes: the header check, the
 * platform's own readers and the engine. Each check writes the bytes as the only file of the
 * folder, hands the path to the readers and returns the first disagreement as text, or an empty
 * string for none. An engine that refuses the file is not in itself a disagreement.
 */
#include "MediaChecks.h"

#include <cstdint>
#include <optional>
#include <span>

#include "Finding.h"
#include "engine/SdlPictures.h"
#include "engine/SdlSoundEngine.h"
#include "platform/Bmp.h"
#include "platform/MediaFile.h"
#include "platform/Wave.h"

namespace corv::fuzz {

namespace {

namespace fs = std::filesystem;

std::span<const std::uint8_t> AsBytes(std::string_view bytes) {
  return {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()};
}

}  // namespace

std::string PictureProblem(std::string_view bytes, const fs::path& folder) {
  const std::optional<platform::Picture> decoded = platform::DecodeBmp(AsBytes(bytes));
  const bool fits = platform::BmpHeaderFits(AsBytes(bytes));
  if (decoded) {
    if (!fits) return "a picture decoded whose header does not fit its file";
    // The sides are bounded before they are multiplied, so the casts to size_t never meet a
    // negative number.
    if (decoded->width < 1 || decoded->height < 1 || decoded->width > platform::kMaxBmpSide ||
        decoded->height > platform::kMaxBmpSide ||
        decoded->pixels.size() !=
            static_cast<std::size_t>(decoded->width) * static_cast<std::size_t>(decoded->height))
      return "a decoded picture of sides past the bound or of another number of pixels";
  }
  const std::string file = FileAlone(folder, "picture.bmp", bytes).string();
  if (platform::ReadMediaFile(file, platform::MediaKind::kBitmap).has_value() != fits)
    return "the picture file is taken otherwise than its header check says";
  // Each pass loads through a fresh engine object, and a refusal goes on to the next pass, so a
  // failed opaque load does not hide what the keyed one does.
  for (const bool opaque : {true, false}) {
    engine::SdlPictures pictures;
    const engine::SdlPictures::Decoding decoding = pictures.Load(file, opaque);
    if (!decoding.valid() || !decoding.get()) continue;
    const engine::SdlPictures::Picture& picture = decoding.get();
    if (!fits) return "the engine drew a picture whose header does not fit its file";
    if (decoded && (picture->Width() != decoded->width || picture->Height() != decoded->height))
      return "the engine and the preview's decoder read the picture in other sizes";
  }
  return {};
}

std::string SoundProblem(std::string_view bytes, const fs::path& folder) {
  const bool fits = platform::WaveHeaderFits(AsBytes(bytes));
  const std::string file = FileAlone(folder, "sound.wav", bytes).string();
  engine::SdlSoundEngine sound;
  const std::int16_t buffer = sound.LoadSound(file);
  // Zero stands for nothing loaded. A sound refused although its header fits passes; the reverse
  // is the finding.
  if (buffer != 0 && !fits) return "the engine loaded a sound whose header does not fit its file";
  return {};
}

}  // namespace corv::fuzz
