#include <iterator>
#include <string>

#include "saver/Form1.h"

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

// Back-wall pictures by the text of Bottom; any other text gets kOtherWall.
struct WallPicture {
  std::string_view bottom;
  std::string_view picture;
};
constexpr WallPicture kWallPictures[] = {
    {"1", "Bottom/brickwall.bmp"}, {"2", "Bottom/rockwall.bmp"},     {"3", "Bottom/pebbles2.bmp"},
    {"4", "Bottom/oldwall.bmp"},   {"5", "Bottom/JaggedBottom.bmp"}, {"6", "Bottom/oldwall.bmp"},
};
constexpr std::string_view kOtherWall = "Bottom/Shellbottom.bmp";
// Bottom holds its number as the shortest decimal text, so this is the one spelling of 6: the
// wall that stands above the screen's top instead of at its keys.
constexpr std::string_view kRaisedWall = "6";

struct Mound {
  std::string_view picture;
  Int16 Form1::*show;
};
constexpr Mound kMounds[] = {
    {"Plants\\darkcliff01b.bmp", &Form1::BGRocksLeft},
    {"Plants\\darkcliff02b.bmp", &Form1::BGRocksCenter},
    {"Plants\\darkcliff03b.bmp", &Form1::BGRocksRight},
};

// The fourteen artifacts in creation order (sprites 13 to 26).
struct Artifact {
  SpriteId Form1::*sprite;
  std::string_view picture;
  Int16 Form1::*show;
  Int16 Form1::*x;
  Int16 Form1::*y;
};
constexpr Artifact kArtifacts[] = {
    {&Form1::CastleSprite, "Artifacts\\castle.bmp", &Form1::Castle, &Form1::CastleX,
     &Form1::CastleY},
    {&Form1::AnchorSprite, "Artifacts\\Anchor.bmp", &Form1::Anchor, &Form1::AnchorX,
     &Form1::AnchorY},
    {&Form1::CitySprite, "Artifacts\\City.bmp", &Form1::City, &Form1::CityX, &Form1::CityY},
    {&Form1::HorseSprite, "Artifacts\\Horse.bmp", &Form1::Horse, &Form1::HorseX, &Form1::HorseY},
    {&Form1::LibertySprite, "Artifacts\\Liberty.bmp", &Form1::Liberty, &Form1::LibertyX,
     &Form1::LibertyY},
    {&Form1::LightHouseSprite, "Artifacts\\Litehous.bmp", &Form1::LightHouse, &Form1::LightHouseX,
     &Form1::LightHouseY},
    {&Form1::Lighthouse2Sprite, "Artifacts\\Lighthouse.bmp", &Form1::Lighthouse2,
     &Form1::Lighthouse2X, &Form1::Lighthouse2Y},
    {&Form1::PyramidSprite, "Artifacts\\pyramid.bmp", &Form1::Pyramid, &Form1::PyramidX,
     &Form1::PyramidY},
    {&Form1::RomeSprite, "Artifacts\\Rome.bmp", &Form1::Rome, &Form1::RomeX, &Form1::RomeY},
    {&Form1::Statue1Sprite, "Artifacts\\Statue.bmp", &Form1::Statue, &Form1::Statue1X,
     &Form1::Statue1Y},
    {&Form1::TotemSprite, "Artifacts\\Statue2.bmp", &Form1::Totem, &Form1::TotemX, &Form1::TotemY},
    {&Form1::Statue2Sprite, "Artifacts\\Statue3.bmp", &Form1::Statue2, &Form1::Statue2X,
     &Form1::Statue2Y},
    {&Form1::TreasureSprite, "Artifacts\\Treasure.bmp", &Form1::Treasure, &Form1::TreasureX,
     &Form1::TreasureY},
    {&Form1::ColumnsSprite, "Artifacts\\Columns.bmp", &Form1::Columns, &Form1::ColumnsX,
     &Form1::ColumnsY},
};

SpriteId CreateKeyedSprite(engine::SpriteEngine& engine, const std::string& path) {
  const SpriteId sprite = engine.CreateSprite();
  engine.LoadSpriteFrame(sprite, 1, path, engine::kKeyTransparent);
  return sprite;
}

void PlaceYThenX(engine::SpriteEngine& engine, SpriteId sprite, int x, int y) {
  engine.SetSpriteY(sprite, y);
  engine.SetSpriteX(sprite, x);
}

// A switched-off object keeps the engine's Y for a new sprite; only its X takes it away.
void PlaceOrPark(engine::SpriteEngine& engine, SpriteId sprite, Int16 show, int x, int y) {
  if (show != 0) {
    PlaceYThenX(engine, sprite, x, y);
  } else {
    engine.SetSpriteX(sprite, kParkedX);
  }
}

}  // namespace

void Form1::CreateScenerySprites() {
  CreateCalendarBacking();
  CreateWaterSprite();
  CreateWallSprite();
  CreateBottomStrips();
  CreateMounds();
  CreateArtifacts();
  CreatePlants();
}

// A CalPos outside the four corners leaves the backing where the engine put it.
void Form1::CreateCalendarBacking() {
  ShellSprite = CreateKeyedSprite(svc_.sprites, InstallPath + "Misc\\shell.bmp");
  if (CalPos >= 0 && CalPos < static_cast<int>(std::size(kCalendarCorners)))
    PlaceYThenX(svc_.sprites, ShellSprite, kCalendarCorners[CalPos].x, kCalendarCorners[CalPos].y);
}

void Form1::CreateBottomStrips() {
  for (int k = 1; k <= 6; ++k) {
    BottomSprite[k] = CreateKeyedSprite(
        svc_.sprites, InstallPath + "Bottom\\bottom0" + std::to_string(k) + ".bmp");
    if (OBottom[k] != 0) {
      PlaceYThenX(svc_.sprites, BottomSprite[k], BottomX[k], BottomY[k]);
    } else {
      PlaceYThenX(svc_.sprites, BottomSprite[k], 0, kParkedStripY);
    }
  }
}

// The mounds alone are placed X first.
void Form1::CreateMounds() {
  for (int k = 1; k <= 3; ++k) {
    const Mound& mound = kMounds[k - 1];
    DarkCliffSprite[k] = CreateKeyedSprite(svc_.sprites, InstallPath + std::string(mound.picture));
    if (this->*mound.show != 0) {
      svc_.sprites.SetSpriteX(DarkCliffSprite[k], DarkCliffX[k]);
      svc_.sprites.SetSpriteY(DarkCliffSprite[k], DarkCliffY[k]);
    } else {
      svc_.sprites.SetSpriteX(DarkCliffSprite[k], kParkedX);
    }
  }
}

void Form1::CreateArtifacts() {
  for (const Artifact& a : kArtifacts) {
    this->*a.sprite = CreateKeyedSprite(svc_.sprites, InstallPath + std::string(a.picture));
    PlaceOrPark(svc_.sprites, this->*a.sprite, this->*a.show, this->*a.x, this->*a.y);
  }
}

// The corals, then the large plants; their numbers join the picture names without padding.
void Form1::CreatePlants() {
  for (int i = 1; i <= 14; ++i) {
    CoralSprite[i] =
        CreateKeyedSprite(svc_.sprites, InstallPath + "Plants\\coral" + std::to_string(i) + ".bmp");
    PlaceOrPark(svc_.sprites, CoralSprite[i], Plant[i], CoralX[i], CoralY[i]);
  }
  for (int i = 1; i <= 5; ++i) {
    CliffSprite[i] = CreateKeyedSprite(svc_.sprites,
                                       InstallPath + "Plants\\cliff0" + std::to_string(i) + ".bmp");
    PlaceOrPark(svc_.sprites, CliffSprite[i], ShowCliff[i], CliffX[i], CliffY[i]);
  }
}

// Only the two known water styles load the chosen picture; it stands opaque at the top left.
void Form1::CreateWaterSprite() {
  WaterSprite = svc_.sprites.CreateSprite();
  if (WaterType == "1" || WaterType == "2")
    svc_.sprites.LoadSpriteFrame(WaterSprite, 1, InstallPath + "water\\" + Water,
                                 engine::kKeyOpaque);
  svc_.sprites.SetSpriteY(WaterSprite, 0);
  svc_.sprites.SetSpriteX(WaterSprite, 0);
}

void Form1::CreateWallSprite() {
  std::string_view picture = kOtherWall;
  for (const WallPicture& wall : kWallPictures)
    if (Bottom == wall.bottom) {
      picture = wall.picture;
      break;
    }
  WallSprite = CreateKeyedSprite(svc_.sprites, InstallPath + std::string(picture));
  if (Bottom == kRaisedWall) {
    PlaceYThenX(svc_.sprites, WallSprite, 0, -300);
  } else {
    PlaceYThenX(svc_.sprites, WallSprite, WallX, WallY);
  }
}

}  // namespace corv::saver
