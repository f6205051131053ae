#include <iterator>
#include <string>

#include "saver/Form1.h"
#include "saver/Scene.h"

namespace corv::saver {

namespace {

// Left of the screen by a safe margin: where a switched-off object waits.
constexpr int kParkedX = -400;
// Below the screen: where a switched-off bottom strip waits.
constexpr int kParkedStripY = 700;

struct Corner {
  int x, y;
};
// Calendar backing by CalPos 0..3: top left, bottom left, top right, bottom right.
constexpr Corner kCalendarCorners[] = {{5, 5}, {5, 510}, {730, 5}, {730, 510}};

std::string_view WallPictureFor(std::string_view bottom) {
  for (const WallPicture& wall : kWallPictures)
    if (bottom == wall.bottom) return wall.picture;
  return kOtherWall;
}

void PlaceYThenX(engine::SpriteEngine& engine, SpriteId sprite, int x, int y) {
  engine.SetSpriteY(sprite, y);
  engine.SetSpriteX(sprite, x);
}

}  // namespace

void Form1::CreateScenerySprites() {
  for (const SceneryObject& object : kScenery) {
    SpriteId& sprite = object.fields.sprite(*this);
    sprite = svc_.sprites.CreateSprite();
    LoadSceneryPicture(object, sprite);
    PlaceScenery(object, sprite);
  }
}

// Only the two known water styles load the chosen picture, which is opaque; every other
// scenery picture keeps its own transparency.
void Form1::LoadSceneryPicture(const SceneryObject& object, SpriteId sprite) {
  switch (object.placement) {
    case Placement::kWater:
      if (WaterType == "1" || WaterType == "2")
        svc_.sprites.LoadSpriteFrame(sprite, 1, InstallPath + "water\\" + Water,
                                     engine::kKeyOpaque);
      return;
    case Placement::kWall:
      svc_.sprites.LoadSpriteFrame(sprite, 1, InstallPath + std::string(WallPictureFor(Bottom)),
                                   engine::kKeyTransparent);
      return;
    default:
      svc_.sprites.LoadSpriteFrame(sprite, 1, InstallPath + std::string(object.picture),
                                   engine::kKeyTransparent);
      return;
  }
}

void Form1::PlaceScenery(const SceneryObject& object, SpriteId sprite) {
  engine::SpriteEngine& engine = svc_.sprites;
  const auto x = [&] { return object.fields.x(*this); };
  const auto y = [&] { return object.fields.y(*this); };
  const auto on = [&] { return object.fields.show(*this) != 0; };
  switch (object.placement) {
    case Placement::kCalendarCorner:
      // A CalPos outside the four corners leaves the backing where the engine put it.
      if (CalPos >= 0 && CalPos < static_cast<int>(std::size(kCalendarCorners)))
        PlaceYThenX(engine, sprite, kCalendarCorners[CalPos].x, kCalendarCorners[CalPos].y);
      return;
    case Placement::kWater:
      PlaceYThenX(engine, sprite, 0, 0);
      return;
    case Placement::kWall:
      if (Bottom == kNoWall) {
        PlaceYThenX(engine, sprite, 0, -300);
      } else {
        PlaceYThenX(engine, sprite, x(), y());
      }
      return;
    case Placement::kStrip:
      if (on()) {
        PlaceYThenX(engine, sprite, x(), y());
      } else {
        PlaceYThenX(engine, sprite, 0, kParkedStripY);
      }
      return;
    case Placement::kMound:
      if (on()) {
        engine.SetSpriteX(sprite, x());
        engine.SetSpriteY(sprite, y());
      } else {
        engine.SetSpriteX(sprite, kParkedX);
      }
      return;
    case Placement::kObject:
      if (on()) {
        PlaceYThenX(engine, sprite, x(), y());
      } else {
        engine.SetSpriteX(sprite, kParkedX);
      }
      return;
  }
}

}  // namespace corv::saver
