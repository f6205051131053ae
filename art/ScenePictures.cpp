/*
 * Turns the scene table's picture names into the forward-slash paths the generator uses.
 * ScenePictures gathers the scenery, the walls, the creatures and the bubbles in turn, and takes
 * each creature's stem and suffixes from PicturesOf.
 */
#include "art/ScenePictures.h"

#include <algorithm>

namespace corv::art {

namespace scene = corv::saver;

std::string FilePath(std::string_view scenePath) {
  std::string path(scenePath);
  std::replace(path.begin(), path.end(), '\\', '/');
  return path;
}

std::string SceneryPicture(SceneObject object) {
  return FilePath(scene::kScenery[object.row].picture);
}

std::string WallPicture(WallChoice choice) { return FilePath(choice.picture); }

CreaturePictures PicturesOf(int creature) {
  const scene::CreatureRow& row = scene::RowOf(creature);
  CreaturePictures pictures{FilePath(row.family), {}};
  for (int f = 1; f <= row.frames; ++f) {
    const std::string suffix = scene::FrameSuffix(row, f);
    // Frames can share a picture, so a suffix is kept only at its first appearance: frames that
    // give 1, 2, 3, 2 leave 1, 2, 3, still in frame order.
    if (std::find(pictures.suffixes.begin(), pictures.suffixes.end(), suffix) ==
        pictures.suffixes.end())
      pictures.suffixes.push_back(suffix);
  }
  return pictures;
}

std::vector<std::string> ScenePictures() {
  std::vector<std::string> names;
  // An object without a picture of its own takes the back wall's, and the wall names are added by
  // the lines below.
  for (const scene::SceneryObject& object : scene::kScenery)
    if (!object.picture.empty()) names.push_back(FilePath(object.picture));
  for (const scene::WallPicture& wall : scene::kWallPictures)
    names.push_back(FilePath(wall.picture));
  names.push_back(FilePath(scene::kOtherWall));
  for (int c = scene::kFish1; c <= scene::kLastCreature; ++c) {
    const CreaturePictures pictures = PicturesOf(c);
    for (const std::string& suffix : pictures.suffixes)
      names.push_back(pictures.stem + suffix + ".bmp");
  }
  for (std::string_view stream : scene::kStreamPictures) names.push_back(FilePath(stream));
  names.push_back(FilePath(scene::kBigBubblePicture));
  return names;
}

}  // namespace corv::art
