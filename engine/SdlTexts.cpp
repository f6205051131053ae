#include "engine/SdlTexts.h"

#include <SDL_ttf.h>

#include "engine/SdlFonts.h"
#include "engine/TextEdge.h"
#include "engine/TextLimits.h"

namespace corv::engine {
namespace {

SDL_Color ColourOf(Colour colour) {
  return SDL_Color{static_cast<Uint8>(colour & 0xFF), static_cast<Uint8>((colour >> 8) & 0xFF),
                   static_cast<Uint8>((colour >> 16) & 0xFF), 0xFF};
}

// The glyphs SDL_ttf renders (ARGB8888 in the text's colour, the coverage in the alpha) with the
// edge that lets them read on any water.
SdlTexts::Picture WithEdge(const SDL_Surface& glyphs, Colour colour, int size) {
  const EdgedText edged =
      WithTextEdge(static_cast<const std::uint32_t*>(glyphs.pixels), glyphs.w, glyphs.h,
                   glyphs.pitch / static_cast<int>(sizeof(std::uint32_t)), colour, size);
  return std::make_shared<const RunPicture>(
      RunPicture::Blended({edged.pixels.data(), edged.width, edged.height, edged.width}));
}

}  // namespace

SdlTexts::SdlTexts() = default;

SdlTexts::~SdlTexts() = default;

void SdlTexts::SetFont(std::string_view name, int size, int weight, bool italic, bool underline,
                       bool strikeout) {
  font_ = Font{std::string(name), ClampTextSize(size), weight >= 600, italic, underline, strikeout};
}

SdlTexts::Picture SdlTexts::Find(std::string_view text, int widthBudget, Colour colour) {
  const int style = (font_.bold ? 1 : 0) | (font_.italic ? 2 : 0) | (font_.underline ? 4 : 0) |
                    (font_.strikeout ? 8 : 0);
  TextKey key{font_.name, font_.size, style, std::string(text), colour & 0xFFFFFF, widthBudget};
  if (const Picture* cached = cache_.Find(key)) return *cached;
  return cache_.Insert(std::move(key), Render(text, widthBudget, colour));
}

SdlTexts::Picture SdlTexts::Render(std::string_view text, int widthBudget, Colour colour) {
  ++renders_;
  if (!fonts_) fonts_ = std::make_unique<SdlFonts>();
  TTF_Font* font = fonts_->Font(font_.name, font_.size, font_.bold, font_.italic);
  if (!font) return nullptr;
  TTF_SetFontStyle(font, (font_.underline ? TTF_STYLE_UNDERLINE : 0) |
                             (font_.strikeout ? TTF_STYLE_STRIKETHROUGH : 0));
  // No glyph is narrower than a quarter pixel at any size the engine draws, so this many
  // characters always cover the budget; measuring the rest would be wasted work.
  std::string shown(
      text.substr(0, Utf8PrefixBytes(text, 4 * static_cast<std::size_t>(widthBudget))));
  int extent = 0, count = 0;
  if (TTF_MeasureUTF8(font, shown.c_str(), widthBudget, &extent, &count) != 0) return nullptr;
  shown.resize(Utf8PrefixBytes(shown, static_cast<std::size_t>(count)));
  if (shown.empty()) return nullptr;
  SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, shown.c_str(), ColourOf(colour));
  if (!glyphs) return nullptr;
  Picture picture = WithEdge(*glyphs, colour, font_.size);
  SDL_FreeSurface(glyphs);
  return picture;
}

}  // namespace corv::engine
