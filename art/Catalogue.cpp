/*
 * Gathers every picture to be generated as a path, a storage format and a closure that draws it,
 * and checks that list against the names the display opens. Gathering draws nothing; the work
 * happens when a render closure is called. Several closures keep references into the tables they
 * came from, so those tables must outlive the list.
 */
#include "art/Catalogue.h"

#include <algorithm>
#include <stdexcept>

#include "art/Creatures.h"
#include "art/Misc.h"
#include "art/ScenePictures.h"
#include "art/Scenery.h"

namespace corv::art {

std::vector<Picture> Catalogue() {
  std::vector<Picture> out;
  for (const Creature& c : Creatures()) {
    // k counts from 1, as CreaturePicture expects, hence k - 1 for the suffix.
    for (int k = 1; k <= static_cast<int>(c.suffixes.size()); ++k)
      out.push_back({c.stem + c.suffixes[k - 1] + ".bmp", Format::kSprite,
                     [&c, k] { return CreaturePicture(c, k); }});
  }
  for (int k = 1; k <= 5; ++k) {
    const CreaturePictures dark = PicturesOf(corv::saver::DarkFish(k));
    // dark ends with this pass of the loop, so the closure copies the pose letter instead of
    // referring to it.
    for (const std::string& pose : dark.suffixes)
      out.push_back({dark.stem + pose + ".bmp", Format::kSprite,
                     [k, pose = pose[0]] { return DarkFishPicture(k, pose); }});
  }
  for (const auto* table : {&WallsAndBottoms(), &Plants(), &Artifacts()}) {
    for (const Scenery& s : *table)
      out.push_back({s.path, Format::kSprite, [&s] {
                       return Fitted(s.draw(s.width, s.height), s.width, s.height, kMargin);
                     }});
  }
  out.push_back({SceneryPicture("Shell"), Format::kSprite, CalendarShell});
  // The streams' bubbles are 2, 4 and 6 pixels across.
  for (int stream = 0; stream < 3; ++stream) {
    out.push_back({FilePath(corv::saver::kStreamPictures[stream]), Format::kTinySprite,
                   [size = 2 * (stream + 1)] { return Bubble(size); }});
  }
  out.push_back({FilePath(corv::saver::kBigBubblePicture), Format::kSprite,
                 [] { return Bubble(kBigBubble); }});
  out.push_back({"Misc/icon.png", Format::kPng,
                 [] { return WindowIcon(CreaturePicture(Creatures()[1], 5)); }});
  for (const WaterMood& m : WaterMoods())
    out.push_back({"water/" + m.file, Format::kWater, [&m] { return WaterPicture(m); }});
  return out;
}

// The check runs one way: a listed picture that no fixed name asks for passes, and the first
// missing name throws.
void CheckScenePictures(const std::vector<Picture>& pictures) {
  for (const std::string& name : ScenePictures()) {
    const auto drawn = [&name](const Picture& p) { return p.path == name; };
    if (std::none_of(pictures.begin(), pictures.end(), drawn))
      throw std::runtime_error("the display opens " + name + ", which nothing draws");
  }
}

}  // namespace corv::art
