/*
 * Lists the pictures to generate, each as a path, a file format and a function that draws it.
 * Building the list draws none of them; the work is done when an entry's function is called.
 * check_scene_pictures compares only paths, so it can run before any drawing.
 */
#include "catalogue.hpp"

#include <algorithm>
#include <stdexcept>

#include "creatures.hpp"
#include "misc.hpp"
#include "scene.hpp"
#include "scenery.hpp"

namespace art {

std::vector<Picture> catalogue() {
  std::vector<Picture> out;
  for (const Creature& c : creatures()) {
    // k counts from 1, as creature_picture expects. The function keeps a reference to c, so the
    // table behind creatures() must outlive the list.
    for (int k = 1; k <= static_cast<int>(c.suffixes.size()); ++k)
      out.push_back({c.stem + c.suffixes[k - 1] + ".bmp", Format::kSprite,
                     [&c, k] { return creature_picture(c, k); }});
  }
  for (int k = 1; k <= 5; ++k) {
    const CreaturePictures dark = creature_pictures(corv::saver::DarkFish(k));
    // The function copies the suffix's first letter, because it may run long after this loop's
    // strings are gone.
    for (const std::string& pose : dark.suffixes)
      out.push_back({dark.stem + pose + ".bmp", Format::kSprite,
                     [k, pose = pose[0]] { return dark_fish_picture(k, pose); }});
  }
  for (const auto* table : {&walls_and_bottoms(), &plants(), &artifacts()}) {
    for (const Scenery& s : *table)
      out.push_back({s.path, Format::kSprite, [&s] {
                       return fitted(s.draw(s.width, s.height), s.width, s.height, kMargin);
                     }});
  }
  out.push_back({scenery_picture("Shell"), Format::kSprite, calendar_shell});
  // The streams' bubbles are 2, 4 and 6 pixels across.
  for (int stream = 0; stream < 3; ++stream) {
    out.push_back({file_path(corv::saver::kStreamPictures[stream]), Format::kTinySprite,
                   [size = 2 * (stream + 1)] { return bubble(size); }});
  }
  out.push_back({file_path(corv::saver::kBigBubblePicture), Format::kSprite,
                 [] { return bubble(kBigBubble); }});
  // The icon follows the order of creatures(): it is made from picture 5 of the second entry.
  out.push_back({"Misc/icon.png", Format::kPng,
                 [] { return window_icon(creature_picture(creatures()[1], 5)); }});
  for (const WaterMood& m : water_moods())
    out.push_back({"water/" + m.file, Format::kWater, [&m] { return water_picture(m); }});
  return out;
}

// Throws at the first name the display opens that no entry has as its exact path. Entries the
// display does not ask for are let through.
void check_scene_pictures(const std::vector<Picture>& pictures) {
  for (const std::string& name : scene_pictures()) {
    const auto drawn = [&name](const Picture& p) { return p.path == name; };
    if (std::none_of(pictures.begin(), pictures.end(), drawn))
      throw std::runtime_error("the display opens " + name + ", which nothing draws");
  }
}

}  // namespace art
