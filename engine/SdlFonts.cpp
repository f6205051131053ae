/*
 * Finds a font file for a family and style through fontconfig, opens it with SDL_ttf and shrinks
 * it to the wanted line height. Font looks first in faces_, which maps a request to a file, then
 * in fonts_, which maps a file and size to an open font. The object owns the fonts it returns, and
 * they stay valid until it is destroyed.
 */
#include "engine/SdlFonts.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

namespace corv::engine {

SdlFonts::SdlFonts() : ttfReady_(TTF_Init() == 0), config_(FcInitLoadConfigAndFonts()) {}

SdlFonts::~SdlFonts() {
  // Fonts must be closed while SDL_ttf is still running, so this comes before TTF_Quit.
  for (auto& [key, font] : fonts_) TTF_CloseFont(font);
  if (config_) FcConfigDestroy(config_);
  if (ttfReady_) TTF_Quit();
}

_TTF_Font* SdlFonts::Font(const std::string& family, int size, bool bold, bool italic) {
  if (!ttfReady_) return nullptr;
  const auto faceKey = std::make_tuple(family, bold, italic);
  auto face = faces_.find(faceKey);
  // A failed match is stored as well, so the search is not repeated for it.
  if (face == faces_.end()) face = faces_.emplace(faceKey, Match(family, bold, italic)).first;
  if (!face->second) return nullptr;
  const auto fontKey = std::make_tuple(face->second->path, face->second->index, size);
  if (const auto open = fonts_.find(fontKey); open != fonts_.end()) return open->second;
  TTF_Font* font = TTF_OpenFontIndex(face->second->path.c_str(), size, face->second->index);
  if (!font) return nullptr;
  FitCellHeight(font, size);
  fonts_.emplace(fontKey, font);
  return font;
}

// A text size is the height of the text's line, ascent and descent together, which is what the
// display's text places are laid out for. Opened at `size` points a face's line is taller than
// that, so the face is scaled down until its line fits.
void SdlFonts::FitCellHeight(_TTF_Font* font, int size) {
  const int height = TTF_FontHeight(font);
  if (height <= size) return;
  // For size 16 and a line of 19 the first guess is 256 / 19 = 13 points; the loop then steps down
  // while the line is still too tall.
  int points = size * size / height;
  while (points > 1) {
    TTF_SetFontSize(font, points);
    if (TTF_FontHeight(font) <= size) return;
    --points;
  }
  TTF_SetFontSize(font, 1);
}

std::optional<SdlFonts::FaceFile> SdlFonts::Match(const std::string& family, bool bold,
                                                  bool italic) {
  if (!config_) return std::nullopt;
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
  FcConfigSubstitute(config_, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(config_, pattern, &result);
  FcPatternDestroy(pattern);
  if (!match) return std::nullopt;
  std::optional<FaceFile> face;
  FcChar8* file = nullptr;
  int index = 0;
  if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
    if (FcPatternGetInteger(match, FC_INDEX, 0, &index) != FcResultMatch) index = 0;
    // The path is copied out here, since `file` points into match, which is destroyed next.
    face = FaceFile{reinterpret_cast<const char*>(file), index};
  }
  FcPatternDestroy(match);
  return face;
}

}  // namespace corv::engine
