#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>

#include "saver/Form1.h"

namespace corv::saver {

namespace {

// Virtual-key codes: a letter arrives as its upper-case character code, with or without Shift.
constexpr int kKeyQ = 81;
constexpr int kKeyS = 83;
constexpr int kKeyX = 88;
constexpr int kKeyZ = 90;

constexpr std::string_view kCustomMode = "Custom";
constexpr std::string_view kSaveMode = "Save";

// A window of counted mouse moves runs out once more than this many seconds have passed.
constexpr double kMouseWindowSeconds = 10;

// One placeable scenery object as the hit test sees it.
struct HitRow {
  std::string_view name;  // also the prefix of its position keys
  SpriteId sprite;
  Int16 grabX, grabY;
};

// The position keys of an object go to the section its sprite number falls in.
std::string_view PositionSection(SpriteId sprite) {
  if (sprite <= 15) return "Positions";
  if (sprite <= 30) return "Positions2";
  return "Positions3";
}

}  // namespace

void Form1::TegoDDrw1_KeyDown(int key, int) {
  switch (key) {
    case kKeyZ:
      PlacementMode = kSaveMode;
      svc_.cursor.ShowCursor(false);
      return;
    case kKeyX:
      PlacementMode = kCustomMode;
      svc_.cursor.ShowCursor(true);
      return;
    case kKeyS:
      OpenDirectSoundSession();
      return;
    case kKeyQ:
      svc_.sound.StopAllSounds();
      return;
    default:
      svc_.sound.StopAllSounds();
      svc_.sound.FreeSound(SoundId);
      CloseDown();
  }
}

void Form1::TegoDDrw1_MouseDown(int, int, int, int) {
  if (PlacementMode == kCustomMode) {
    CheckWhichSprite();
  } else {
    CloseDown();
  }
}

void Form1::TegoDDrw1_MouseMove(int, int, int x, int y) {
  if (PlacementMode == kCustomMode) {
    if (Dragging == 1) DragSelected(x, y);
  } else {
    CountMouseMove();
  }
}

void Form1::TegoDDrw1_MouseUp(int, int, int, int) {
  if (PlacementMode == kCustomMode && Dragging == 1) SaveSelectedPosition();
}

void Form1::CountMouseMove() {
  if (StartupDone != -1) return;
  // Held at the top of its range so that a flood of moves never wraps round to MouseSens.
  if (MouseMoves < std::numeric_limits<Int16>::max()) ++MouseMoves;
  if (MouseMoves == MouseSens) {
    CloseDown();
    return;
  }
  const double now = svc_.seconds.Seconds();
  if (!MouseWindowOpen) {
    MouseWindowOpen = true;
    MoveWindowStart = std::nearbyint(now);
  } else if (now - MoveWindowStart > kMouseWindowSeconds) {
    MouseWindowOpen = false;
    MouseMoves = 0;
  }
}

// Every object is tested, switched off or not; where several lie under the mouse the last
// one in this order wins, so the plants and corals in front beat the wall and bottoms behind.
void Form1::CheckWhichSprite() {
  const std::array<HitRow, 43> rows{{
      {"Wall", WallSprite, 400, 20},
      {"Bottom1", BottomSprite[1], 400, 25},
      {"Bottom2", BottomSprite[2], 400, 25},
      {"Bottom3", BottomSprite[3], 294, 25},
      {"Bottom4", BottomSprite[4], 400, 25},
      {"Bottom5", BottomSprite[5], 185, 25},
      {"Bottom6", BottomSprite[6], 292, 25},
      {"DarkCliff1", DarkCliffSprite[1], 155, 30},
      {"DarkCliff2", DarkCliffSprite[2], 200, 27},
      {"DarkCliff3", DarkCliffSprite[3], 65, 44},
      {"Castle", CastleSprite, 120, 68},
      {"Anchor", AnchorSprite, 74, 40},
      {"City", CitySprite, 200, 75},
      {"Horse", HorseSprite, 135, 150},
      {"Liberty", LibertySprite, 140, 200},
      // Saved as "LighthouseX"/"LighthouseY"; the store's names ignore letter case, so the
      // load still finds them as "LightHouseX"/"LightHouseY".
      {"Lighthouse", LightHouseSprite, 33, 109},
      {"Lighthouse2", Lighthouse2Sprite, 38, 80},
      {"Pyramid", PyramidSprite, 200, 81},
      {"Rome", RomeSprite, 108, 98},
      {"Statue2", Statue2Sprite, 70, 147},
      {"Totem", TotemSprite, 65, 75},
      {"Statue1", Statue1Sprite, 46, 100},
      {"Treasure", TreasureSprite, 70, 77},
      {"Columns", ColumnsSprite, 75, 63},
      {"Coral1", CoralSprite[1], 87, 46},
      {"Coral2", CoralSprite[2], 90, 45},
      {"Coral3", CoralSprite[3], 37, 25},
      {"Coral4", CoralSprite[4], 100, 25},
      {"Coral5", CoralSprite[5], 75, 25},
      {"Coral6", CoralSprite[6], 75, 25},
      {"Coral7", CoralSprite[7], 75, 25},
      {"Coral8", CoralSprite[8], 75, 25},
      {"Coral9", CoralSprite[9], 75, 25},
      {"Coral10", CoralSprite[10], 75, 25},
      {"Cliff1", CliffSprite[1], 120, 40},
      {"Cliff2", CliffSprite[2], 20, 40},
      {"Cliff3", CliffSprite[3], 90, 100},
      {"Cliff4", CliffSprite[4], 100, 80},
      {"Cliff5", CliffSprite[5], 100, 80},
      {"Coral11", CoralSprite[11], 75, 25},
      {"Coral12", CoralSprite[12], 75, 25},
      {"Coral13", CoralSprite[13], 75, 25},
      {"Coral14", CoralSprite[14], 75, 25},
  }};
  for (const HitRow& row : rows) {
    if (!svc_.sprites.SpriteHit(row.sprite)) continue;
    Dragging = 1;
    SelectedSprite = row.sprite;
    SelectedName = row.name;
    GrabX = row.grabX;
    GrabY = row.grabY;
  }
}

// Not clamped: an object may be dragged partly or wholly off the screen.
void Form1::DragSelected(int x, int y) {
  svc_.sprites.SetSpriteX(SelectedSprite, x - GrabX);
  svc_.sprites.SetSpriteY(SelectedSprite, y - GrabY);
}

// The position saved is where the sprite stands, as the engine reports it.
void Form1::SaveSelectedPosition() {
  SavedX = static_cast<Int16>(svc_.sprites.GetSpriteX(SelectedSprite));
  SavedY = static_cast<Int16>(svc_.sprites.GetSpriteY(SelectedSprite));
  const std::string_view section = PositionSection(SelectedSprite);
  const std::string keyX = SelectedName + "X", keyY = SelectedName + "Y";
  const std::string valueX = std::to_string(SavedX), valueY = std::to_string(SavedY);
  // One write, so that the object is never saved half moved.
  const settings::Setting position[] = {{section, keyX, valueX}, {section, keyY, valueY}};
  svc_.store.WriteSettings(position);
  Dragging = 0;
  SelectedName.clear();
}

}  // namespace corv::saver
