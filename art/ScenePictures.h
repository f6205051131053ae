// The names of the pictures the screen saver opens, taken from its scene table, so that the
// generator draws exactly the files the display loads.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "saver/Scene.h"

namespace corv::art {

// A name of the scene table as the display reads it ("fish\1Angel") as the generator writes it
// ("fish/1Angel").
std::string FilePath(std::string_view scenePath);

// A scenery object of the scene table by its name; a name the table does not hold does not
// compile.
struct SceneObject {
  int row;
  consteval SceneObject(const char* name) : row(RowOf(name)) {}

 private:
  static consteval int RowOf(std::string_view name) {
    for (int i = 0; i < corv::saver::kSceneryCount; ++i)
      if (corv::saver::kScenery[i].name == name) return i;
    throw std::logic_error("the scene has no object of that name");
  }
};

// The picture file of a scenery object.
std::string SceneryPicture(SceneObject object);

// The back wall's picture for a text of Bottom that the table names.
struct WallChoice {
  std::string_view picture;
  consteval WallChoice(const char* bottom) : picture(PictureOf(bottom)) {}

 private:
  static consteval std::string_view PictureOf(std::string_view bottom) {
    for (const corv::saver::WallPicture& wall : corv::saver::kWallPictures)
      if (wall.bottom == bottom) return wall.picture;
    throw std::logic_error("no wall picture for that text of Bottom");
  }
};
std::string WallPicture(WallChoice choice);

// A creature's pictures: the stem of its files, and the suffixes of its distinct pictures in
// the order of its frames.
struct CreaturePictures {
  std::string stem;
  std::vector<std::string> suffixes;
};
CreaturePictures PicturesOf(int creature);

// Every picture file the display opens by a fixed name.
std::vector<std::string> ScenePictures();

}  // namespace corv::art
