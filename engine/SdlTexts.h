#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/RunPicture.h"
#include "engine/SpriteEngine.h"
#include "engine/TextCache.h"

namespace corv::testing {
struct EngineProbe;
}

namespace corv::engine {

class SdlFonts;

// The texts the frame draws, rendered with SDL2_ttf in the font last set, with the edge that
// lets them read on any water, as pictures blended by their alpha. A text drawn again unchanged
// is not rendered again; one not drawn during a whole frame is dropped.
class SdlTexts {
 public:
  using Picture = std::shared_ptr<const RunPicture>;

  SdlTexts();
  ~SdlTexts();
  SdlTexts(const SdlTexts&) = delete;
  SdlTexts& operator=(const SdlTexts&) = delete;

  // Weight 600 and above asks for a bold face; sizes are held to 1 .. 400 pixels.
  void SetFont(std::string_view name, int size, int weight, bool italic, bool underline,
               bool strikeout);
  // The picture of as much of the text as fits in `widthBudget` pixels; nullptr when nothing
  // of it shows or no font can draw it.
  Picture Find(std::string_view text, int widthBudget, Colour colour);
  // Called once per frame: drops the texts not asked for since the last call.
  void EndFrame() { cache_.EndFrame(); }

 private:
  friend struct testing::EngineProbe;  // counts the renders

  struct Font {
    std::string name = "Arial";
    int size = 12;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeout = false;
  };

  Picture Render(std::string_view text, int widthBudget, Colour colour);

  Font font_;
  std::unique_ptr<SdlFonts> fonts_;
  TextCache<Picture> cache_{64};
  int renders_ = 0;
};

}  // namespace corv::engine
