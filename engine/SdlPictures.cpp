#include "engine/SdlPictures.h"

#include <SDL.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/SdlFormats.h"
#include "platform/MediaFile.h"
#include "platform/PathResolver.h"

namespace corv::engine {
namespace {

// Only a file that may be read and whose header fits it reaches SDL's decoder.
SDL_Surface* LoadBmp(const std::string& file) {
  const std::optional<std::vector<std::uint8_t>> bytes =
      platform::ReadMediaFile(file, platform::MediaKind::kBitmap);
  if (!bytes) return nullptr;
  return SDL_LoadBMP_RW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1);
}

// A decoded picture made ready to draw. The pixels are first converted as SDL would convert them
// for its own blit, so they draw exactly as SDL drew them.
std::shared_ptr<const RunPicture> PrepareForDraw(SDL_Surface* decoded, bool opaque) {
  const bool blended = !opaque && decoded->format->Amask != 0;
  SDL_Surface* converted =
      SDL_ConvertSurfaceFormat(decoded, blended ? kAlphaFormat : kFrameFormat, 0);
  if (!converted) return nullptr;
  std::shared_ptr<const RunPicture> picture;
  if (!SDL_MUSTLOCK(converted)) {
    const PixelSource source = SourceOf(*converted);
    picture =
        std::make_shared<const RunPicture>(blended  ? RunPicture::Blended(source)
                                           : opaque ? RunPicture::Opaque(source)
                                                    : RunPicture::Keyed(source, source.pixels[0]));
  }
  SDL_FreeSurface(converted);
  return picture;
}

// The pictures of the display's start are about a hundred files, of which a few large ones take
// most of the time: more threads than this start it no sooner and take more memory.
constexpr unsigned kMostDecoders = 4;

SdlPictures::Picture Decode(const std::string& file, bool opaque) {
  SDL_Surface* decoded = LoadBmp(file);
  if (!decoded) return nullptr;
  SdlPictures::Picture picture;
  if (decoded->w > 0 && decoded->h > 0) picture = PrepareForDraw(decoded, opaque);
  SDL_FreeSurface(decoded);
  return picture;
}

}  // namespace

SdlPictures::SdlPictures() : decoders_(WorkThreads::Within(kMostDecoders)) {}

SdlPictures::Decoding SdlPictures::Load(std::string_view path, bool opaque) {
  const std::optional<std::string> file = platform::ResolvePath(path);
  if (!file) {
    missing_.Note(path);
    return {};
  }
  auto cached = pictures_.find({*file, opaque});
  if (cached != pictures_.end()) return cached->second;
  ++decodes_;
  auto decode = std::make_shared<std::packaged_task<Picture()>>(
      [name = *file, opaque] { return Decode(name, opaque); });
  Decoding decoding = decode->get_future().share();
  // SDL keeps what it holds for a thread it did not start (its error text) until the thread
  // says it is done with SDL: each decode says so, or every decoder thread would leave it behind.
  decoders_.Post([decode] {
    (*decode)();
    SDL_TLSCleanup();
  });
  pictures_.emplace(std::make_pair(*file, opaque), decoding);
  return decoding;
}

}  // namespace corv::engine
