/*
 * Sets up a display window whose sprites have known numbers, so that frame tests can compare the
 * fake engine's log with exact lines. The functions in `sprite_no` compute a number from the
 * scenery table and fixed offsets, and FrameScene creates the sprites in that same order; the two
 * must change together. A test then turns on what it needs in `form`, runs frames and reads the
 * log or the positions from `fx.sprites`.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "FakeServices.h"
#include "saver/Form1.h"
#include "saver/Scene.h"

namespace corv::testing {

// The sprite numbers the display start hands out, whatever the settings say: the scenery by
// the scene table's rows, then 400 bubbles, two big bubbles, the creatures and the dark fish.
namespace sprite_no {
// Sprite numbers start at 1, so table row 0 is sprite 1. A name missing from the table reaches the
// throw, which can't be evaluated at compile time, so a misspelt name stops the build.
consteval int Scenery(std::string_view name) {
  for (int i = 0; i < saver::kSceneryCount; ++i)
    if (saver::kScenery[i].name == name) return i + 1;
  throw "no scenery object of that name";
}
// Variant for names put together at run time, such as "Coral" and 6 giving "Coral6". An unknown
// name fails the running test and yields 0, a number no scenery row has.
inline int Scenery(std::string_view family, int k) {
  const std::string name = std::string(family) + std::to_string(k);
  for (int i = 0; i < saver::kSceneryCount; ++i)
    if (saver::kScenery[i].name == name) return i + 1;
  ADD_FAILURE() << "no scenery object " << name;
  return 0;
}
constexpr int kShell = Scenery("Shell"), kWater = Scenery("Water"), kWall = Scenery("Wall");
inline int Bottom(int k) { return Scenery("Bottom", k); }
inline int DarkCliff(int k) { return Scenery("DarkCliff", k); }
constexpr int kCastle = Scenery("Castle"), kAnchor = Scenery("Anchor"), kCity = Scenery("City"),
              kHorse = Scenery("Horse"), kLiberty = Scenery("Liberty"),
              kLightHouse = Scenery("LightHouse"), kLighthouse2 = Scenery("Lighthouse2"),
              kPyramid = Scenery("Pyramid"), kRome = Scenery("Rome"), kStatue1 = Scenery("Statue1"),
              kTotem = Scenery("Totem"), kStatue2 = Scenery("Statue2"),
              kTreasure = Scenery("Treasure"), kColumns = Scenery("Columns");
inline int Coral(int i) { return Scenery("Coral", i); }
inline int Cliff(int i) { return Scenery("Cliff", i); }
constexpr int Bubble2(int i) { return saver::kSceneryCount + i; }
// Each family begins where the one before it ends: Bubble4(1) is kSceneryCount + 151, right after
// the 150 sprites of Bubble2.
constexpr int Bubble4(int i) { return Bubble2(150) + i; }
constexpr int Bubble6(int i) { return Bubble4(150) + i; }
constexpr int kBigBubble1 = Bubble6(100) + 1, kBigBubble2 = kBigBubble1 + 1;
constexpr int Creature(int c) { return kBigBubble2 + c; }
constexpr int DarkFish(int k) { return Creature(saver::DarkFish(k)); }
}  // namespace sprite_no

// A display window whose 464 sprites exist in the fake engine with the display start's
// numbers; every switch is off and every creature and dark fish waits until a test says
// otherwise.
class FrameScene : public ::testing::Test {
 protected:
  FrameScene() {
    CreateSprites();
    AllSwitches(0);
    // With these values a frame draws the water but no wall and leaves TotalSeconds alone, so an
    // untouched scene logs just the water and the flip.
    form.Bottom = "6";
    form.WaterType = "1";
    form.FirstFrame = 0;
    for (int c = saver::kFish1; c <= saver::kLastCreature; ++c) form.Creature[c].Waiting = -1;
  }

  // Every 16-bit switch the frame reads, the creatures' Show included.
  void AllSwitches(saver::Int16 value) {
    saver::Form1& f = form;
    for (saver::Int16* s : {&f.ShowMessage, &f.ColorFish, &f.Calendar, &f.Bubbles}) *s = value;
    // Rows whose switch is of another kind keep their value, so a test must set those itself.
    for (const saver::SceneryObject& object : saver::kScenery)
      if (object.show.kind == saver::SwitchKind::kNumber) object.fields.show(f) = value;
    for (int c = saver::kFish1; c <= saver::kTurtle; ++c) f.Creature[c].Show = value;
  }

  // One creature alone on stage, swimming, stepping at every frame.
  saver::CreatureState& Swim(int creature, int x, int y) {
    // The returned reference lets a test adjust the creature further after this setup.
    saver::CreatureState& c = form.Creature[creature];
    c.Show = 1;
    c.Waiting = 0;
    c.Speed = 0;
    Place(c.Sprite, x, y);
    return c;
  }

  void Place(int sprite, int x, int y) {
    fx.sprites.SetSpriteX(sprite, x);
    fx.sprites.SetSpriteY(sprite, y);
  }
  int X(int sprite) const { return fx.sprites.At(sprite)->x; }
  int Y(int sprite) const { return fx.sprites.At(sprite)->y; }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) form.TegoDDrw1_Frame();
  }

  // Counts since the log was last cleared, not per frame.
  long Draws(int sprite) const {
    const std::string line = "DrawSprite " + std::to_string(sprite);
    return std::count(fx.sprites.log.begin(), fx.sprites.log.end(), line);
  }

  // `fx` must stay declared before `form`: members are initialised in order of declaration, and
  // `form` is built from the services of `fx`.
  Form1Fixture fx;
  saver::Form1 form{fx.Services()};

 private:
  int New(const std::string& picture, int frames = 1) {
    const int id = fx.sprites.CreateSprite();
    // Frames count from 1 and the number is appended to the picture name, so New("b2x2") loads
    // "b2x21".
    for (int f = 1; f <= frames; ++f) {
      fx.sprites.LoadSpriteFrame(id, f, picture + std::to_string(f), -1);
    }
    return id;
  }

  // The engine gives out numbers in order of creation, so swapping two of these loops would make
  // the numbers in `sprite_no` point at other sprites.
  void CreateSprites() {
    saver::Form1& f = form;
    for (const saver::SceneryObject& object : saver::kScenery)
      object.fields.sprite(f) = New(std::string(object.name));
    for (int i = 1; i <= 150; ++i) f.Bubble2Sprite[i] = New("b2x2");
    for (int i = 1; i <= 150; ++i) f.Bubble4Sprite[i] = New("b4x4");
    for (int i = 1; i <= 100; ++i) f.Bubble6Sprite[i] = New("b6x6");
    f.BigBubble1Sprite = static_cast<saver::Int16>(New("BB1"));
    f.BigBubble2Sprite = static_cast<saver::Int16>(New("BB1"));
    for (int c = saver::kFish1; c <= saver::kLastCreature; ++c)
      f.Creature[c].Sprite = New("creature", saver::RowOf(c).frames);
  }
};

}  // namespace corv::testing
