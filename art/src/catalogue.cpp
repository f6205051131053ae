#include "catalogue.hpp"

#include "creatures.hpp"
#include "misc.hpp"
#include "scenery.hpp"

namespace art {

std::vector<Picture> catalogue() {
  std::vector<Picture> out;
  for (const Creature& c : creatures()) {
    for (int k = 1; k <= c.pictures; ++k)
      out.push_back({"fish/" + c.family + std::to_string(k) + ".bmp", Format::kSprite,
                     [&c, k] { return creature_picture(c, k); }});
  }
  for (int k = 1; k <= 5; ++k) {
    for (char pose : {'a', 'b', 'c'})
      out.push_back({"fish/DarkFish" + std::to_string(k) + pose + ".bmp", Format::kSprite,
                     [k, pose] { return dark_fish_picture(k, pose); }});
  }
  for (const auto* table : {&walls_and_bottoms(), &plants(), &artifacts()}) {
    for (const Scenery& s : *table)
      out.push_back({s.path, Format::kSprite, [&s] {
                       return fitted(s.draw(s.width, s.height), s.width, s.height, kMargin);
                     }});
  }
  out.push_back({"Misc/shell.bmp", Format::kSprite, calendar_shell});
  for (int size : {2, 4, 6}) {
    out.push_back({"Misc/b" + std::to_string(size) + "x" + std::to_string(size) + ".bmp",
                   Format::kTinySprite, [size] { return bubble(size); }});
  }
  out.push_back({"Misc/BB1.bmp", Format::kSprite, [] { return bubble(kBigBubble); }});
  out.push_back({"Misc/icon.png", Format::kPng,
                 [] { return window_icon(creature_picture(creatures()[1], 5)); }});
  for (const WaterMood& m : water_moods())
    out.push_back({"water/" + m.file, Format::kWater, [&m] { return water_picture(m); }});
  return out;
}

}  // namespace art
