#include <cmath>
#include <limits>
#include <string>
#include <string_view>

#include "saver/Form1.h"
#include "saver/Scene.h"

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
// one in the hit order wins, so the plants and corals in front beat the wall and bottoms behind.
void Form1::CheckWhichSprite() {
  for (int row : kSceneryHitOrder) {
    const SceneryObject& object = kScenery[row];
    const SpriteId sprite = object.fields.sprite(*this);
    if (!svc_.sprites.SpriteHit(sprite)) continue;
    Dragging = 1;
    SelectedSprite = sprite;
    SelectedName = PickedName(object);
    GrabX = object.grab.x;
    GrabY = object.grab.y;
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
  const std::string_view section = SelectedPositionSection();
  const std::string keyX = SelectedName + "X", keyY = SelectedName + "Y";
  const std::string valueX = std::to_string(SavedX), valueY = std::to_string(SavedY);
  // One write, so that the object is never saved half moved.
  const settings::Setting position[] = {{section, keyX, valueX}, {section, keyY, valueY}};
  svc_.store.WriteSettings(position);
  Dragging = 0;
  SelectedName.clear();
}

// Only a hit selects, so the selected sprite is always one of the placeable objects'.
std::string_view Form1::SelectedPositionSection() {
  for (int row : kSceneryHitOrder) {
    const SceneryObject& object = kScenery[row];
    if (object.fields.sprite(*this) == SelectedSprite) return object.positions;
  }
  return {};
}

}  // namespace corv::saver
