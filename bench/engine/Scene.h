/*
 * Builds a synthetic load for a sprite engine. The constructor writes bitmaps into a temporary
 * folder and records each sprite's frame files, key and place; Load then replays that list into an
 * engine. A picture shared by several sprites is written once and named in each of them. The
 * folder is a member, so the scene has to stay alive while its files are being loaded.
 */
#pragma once

// A scene shaped like the display's: the picture files are generated into a temporary folder.

#include <algorithm>
#include <string>
#include <vector>

#include "MediaFiles.h"
#include "engine/SpriteEngine.h"

namespace corv::engine {

using testing::Rgba;

// An ellipse of `colour` on a background of the key colour (or, opaque, a gradient).
inline void WritePicture(const std::string& file, int width, int height, Rgba colour) {
  // Coordinates are scaled so that the ellipse touches all four sides: the corner (0, 0) gives 1 +
  // 1 = 2, outside it, and gets the key colour. The cap stops the green byte from wrapping;
  // starting at 220, it would pass 255 at row 144.
  testing::WriteBmp24(file, width, height, [=](int x, int y) {
    const double dx = (x - width / 2.0) / (width / 2.0);
    const double dy = (y - height / 2.0) / (height / 2.0);
    if (dx * dx + dy * dy > 1.0) return Rgba{255, 0, 255};
    return Rgba{colour.r, static_cast<std::uint8_t>(std::min(255, colour.g + y / 4)), colour.b};
  });
}

// One key applies to all frames of a sprite. The frame at index 0 becomes frame 1 in the engine.
struct SceneSprite {
  std::vector<std::string> frames;
  int key = kKeyTransparent;
  int x = 0, y = 0;
};

// The scene's sprites in their creation order: 45 scenery pictures (the water first), 400
// bubbles sharing three pictures, 12 creatures of 12 frames, 5 dark fish sharing 8 frames and
// two big bubbles: 464 sprites, 634 frames.
class Scene {
 public:
  Scene() {
    const std::string water = File("water.bmp");
    testing::WriteBmp24(water, 800, 600, [](int x, int y) {
      // Both values fit a byte over the whole picture: green ends at 40 + 119 = 159 and blue at 90
      // + 99 = 189.
      return Rgba{0, static_cast<std::uint8_t>(40 + y / 5), static_cast<std::uint8_t>(90 + x / 8)};
    });
    sprites.push_back({{water}, kKeyOpaque, 0, 0});
    struct Kind {
      const char* name;
      int count, width, height;
    };
    const Kind scenery[] = {{"wall", 1, 800, 350},   {"bottom", 6, 800, 120},
                            {"mound", 3, 300, 200},  {"cliff", 5, 150, 300},
                            {"coral", 14, 100, 120}, {"artifact", 14, 180, 180},
                            {"shell", 1, 120, 100}};
    // Runs on across the kinds, so that each kind does not start again at the same place. Picture
    // 8 lands at x 776 % 700 = 76 and y 250 + 424 % 300 = 374.
    int placed = 0;
    for (const Kind& kind : scenery) {
      for (int i = 1; i <= kind.count; ++i, ++placed) {
        const std::string file = File(std::string(kind.name) + std::to_string(i) + ".bmp");
        WritePicture(file, kind.width, kind.height, Rgba{120, 90, 60});
        sprites.push_back(
            {{file}, kKeyTransparent, (placed * 97) % 700, 250 + (placed * 53) % 300});
      }
    }
    const int bubbleSizes[] = {12, 18, 26};
    std::vector<std::string> bubbles;
    for (const int size : bubbleSizes) {
      bubbles.push_back(File("bubble" + std::to_string(size) + ".bmp"));
      WritePicture(bubbles.back(), size, size, Rgba{200, 220, 255});
    }
    for (int i = 0; i < 400; ++i) {
      // Five columns, with sizes taking turns; as 3 and 5 share no factor, every column gets all
      // three sizes. Bubble 7 uses picture 1 at x 400, y 259.
      sprites.push_back({{bubbles[i % 3]}, kKeyTransparent, 100 + (i % 5) * 150, (i * 37) % 600});
    }
    for (int creature = 1; creature <= 12; ++creature) {
      SceneSprite fish{{}, kKeyTransparent, creature * 60, creature * 40};
      for (int f = 1; f <= 12; ++f) {
        fish.frames.push_back(
            File("fish" + std::to_string(creature) + "_" + std::to_string(f) + ".bmp"));
        WritePicture(fish.frames.back(), 150, 80, Rgba{250, 140, 40});
      }
      sprites.push_back(fish);
    }
    std::vector<std::string> darkFrames;
    for (int f = 1; f <= 8; ++f) {
      darkFrames.push_back(File("dark" + std::to_string(f) + ".bmp"));
      WritePicture(darkFrames.back(), 50, 25, Rgba{30, 30, 40});
    }
    for (int dark = 0; dark < 5; ++dark) {
      // Each of the five lists the same 8 files, so Load requests every one of them five times.
      sprites.push_back({darkFrames, kKeyTransparent, 100 + dark * 120, 150});
    }
    std::vector<std::string> big;
    for (int f = 1; f <= 3; ++f) {
      big.push_back(File("big" + std::to_string(f) + ".bmp"));
      WritePicture(big.back(), 40, 40, Rgba{210, 230, 255});
    }
    sprites.push_back({big, kKeyTransparent, 300, 400});
    sprites.push_back({{big[0], big[1]}, kKeyTransparent, 500, 300});
  }

  // Leaves the scene unchanged, so one scene can fill several engines in turn. Sprites are created
  // in list order, which callers that address them by number depend on.
  void Load(SpriteEngine& engine) const {
    for (const SceneSprite& s : sprites) {
      const int sprite = engine.CreateSprite();
      for (std::size_t f = 0; f < s.frames.size(); ++f) {
        engine.LoadSpriteFrame(sprite, static_cast<int>(f + 1), s.frames[f], s.key);
      }
      engine.SetSpriteFrame(sprite, 1);
      engine.SetSpriteX(sprite, s.x);
      engine.SetSpriteY(sprite, s.y);
    }
  }

  std::size_t FrameCount() const {
    std::size_t frames = 0;
    for (const SceneSprite& s : sprites) frames += s.frames.size();
    return frames;
  }

  std::vector<SceneSprite> sprites;

 private:
  std::string File(const std::string& name) const { return folder_.File(name); }
  // Constructed before the constructor's body runs, which is why File can be used there.
  testing::TempFolder folder_;
};

}  // namespace corv::engine
