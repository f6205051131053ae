/*
 * Turns the saver's scene tables into relative picture paths with forward slashes, either for one
 * object, wall or creature, or as a single list of the pictures the tables name. That list takes
 * its creature names from the same helper that serves single creatures.
 */
#include "scene.hpp"

#include <algorithm>

namespace art {

namespace scene = corv::saver;

std::string file_path(std::string_view scene_path) {
  std::string path(scene_path);
  std::replace(path.begin(), path.end(), '\\', '/');
  return path;
}

std::string scenery_picture(SceneObject object) {
  return file_path(scene::kScenery[object.row].picture);
}

std::string wall_picture(WallChoice choice) { return file_path(choice.picture); }

CreaturePictures creature_pictures(int creature) {
  const scene::CreatureRow& row = scene::RowOf(creature);
  CreaturePictures pictures{file_path(row.family), {}};
  // Frames count from 1. Frames that share a suffix share a picture, so suffixes a, b, a are kept
  // as a, b, in order of first use.
  for (int f = 1; f <= row.frames; ++f) {
    const std::string suffix = scene::FrameSuffix(row, f);
    if (std::find(pictures.suffixes.begin(), pictures.suffixes.end(), suffix) ==
        pictures.suffixes.end())
      pictures.suffixes.push_back(suffix);
  }
  return pictures;
}

std::vector<std::string> scene_pictures() {
  std::vector<std::string> names;
  // Rows without a picture are left out here, whereas scenery_picture returns an empty path for
  // them.
  for (const scene::SceneryObject& object : scene::kScenery)
    if (!object.picture.empty()) names.push_back(file_path(object.picture));
  for (const scene::WallPicture& wall : scene::kWallPictures)
    names.push_back(file_path(wall.picture));
  names.push_back(file_path(scene::kOtherWall));
  for (int c = scene::kFish1; c <= scene::kLastCreature; ++c) {
    const CreaturePictures pictures = creature_pictures(c);
    for (const std::string& suffix : pictures.suffixes)
      names.push_back(pictures.stem + suffix + ".bmp");
  }
  for (std::string_view stream : scene::kStreamPictures) names.push_back(file_path(stream));
  names.push_back(file_path(scene::kBigBubblePicture));
  return names;
}

}  // namespace art
