#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "FakeServices.h"
#include "saver/Form1.h"

namespace corv::testing {

// The sprite numbers the display start hands out, whatever the settings say.
namespace sprite_no {
constexpr int kShell = 1, kWater = 2, kWall = 3;
constexpr int Bottom(int k) { return 3 + k; }
constexpr int DarkCliff(int k) { return 9 + k; }
constexpr int kCastle = 13, kAnchor = 14, kCity = 15, kHorse = 16, kLiberty = 17, kLightHouse = 18,
              kLighthouse2 = 19, kPyramid = 20, kRome = 21, kStatue1 = 22, kTotem = 23,
              kStatue2 = 24, kTreasure = 25, kColumns = 26;
constexpr int Coral(int i) { return 26 + i; }
constexpr int Cliff(int i) { return 40 + i; }
constexpr int Bubble2(int i) { return 45 + i; }
constexpr int Bubble4(int i) { return 195 + i; }
constexpr int Bubble6(int i) { return 345 + i; }
constexpr int kBigBubble1 = 446, kBigBubble2 = 447;
constexpr int Creature(int c) { return 447 + c; }
constexpr int DarkFish(int k) { return 459 + k; }
}  // namespace sprite_no

// A display window whose 464 sprites exist in the fake engine with the display start's
// numbers; every switch is off and every creature and dark fish waits until a test says
// otherwise.
class FrameScene : public ::testing::Test {
 protected:
  FrameScene() {
    CreateSprites();
    AllSwitches(0);
    form.Bottom = "6";
    form.WaterType = "1";
    form.FirstFrame = 0;
    for (int c = saver::kFish1; c <= saver::kTurtle; ++c) form.Creature[c].Waiting = -1;
    for (int k = 1; k <= 5; ++k) form.DarkFishWaiting[k] = -1;
  }

  // Every 16-bit switch the frame reads, the creatures' Show included.
  void AllSwitches(saver::Int16 value) {
    saver::Form1& f = form;
    for (saver::Int16* s :
         {&f.ShowMessage,   &f.ColorFish,    &f.Calendar,   &f.Bubbles,     &f.BGRocksLeft,
          &f.BGRocksCenter, &f.BGRocksRight, &f.Castle,     &f.Anchor,      &f.City,
          &f.Horse,         &f.Liberty,      &f.LightHouse, &f.Lighthouse2, &f.Pyramid,
          &f.Rome,          &f.Statue,       &f.Totem,      &f.Statue2,     &f.Treasure,
          &f.Columns}) {
      *s = value;
    }
    for (int i = 1; i <= 14; ++i) f.Plant[i] = value;
    for (int i = 1; i <= 5; ++i) f.ShowCliff[i] = value;
    for (int c = saver::kFish1; c <= saver::kTurtle; ++c) f.Creature[c].Show = value;
  }

  // One creature alone on stage, swimming, stepping at every frame.
  saver::CreatureState& Swim(int creature, int x, int y) {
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

  long Draws(int sprite) const {
    const std::string line = "DrawSprite " + std::to_string(sprite);
    return std::count(fx.sprites.log.begin(), fx.sprites.log.end(), line);
  }

  Form1Fixture fx;
  saver::Form1 form{fx.Services()};

 private:
  int New(const std::string& picture, int frames = 1) {
    const int id = fx.sprites.CreateSprite();
    for (int f = 1; f <= frames; ++f) {
      fx.sprites.LoadSpriteFrame(id, f, picture + std::to_string(f), -1);
    }
    return id;
  }

  void CreateSprites() {
    saver::Form1& f = form;
    f.ShellSprite = New("shell");
    f.WaterSprite = New("water");
    f.WallSprite = New("wall");
    for (int k = 1; k <= 6; ++k) f.BottomSprite[k] = New("bottom");
    for (int k = 1; k <= 3; ++k) f.DarkCliffSprite[k] = New("darkcliff");
    for (saver::SpriteId* s : {&f.CastleSprite, &f.AnchorSprite, &f.CitySprite, &f.HorseSprite,
                               &f.LibertySprite, &f.LightHouseSprite, &f.Lighthouse2Sprite,
                               &f.PyramidSprite, &f.RomeSprite, &f.Statue1Sprite, &f.TotemSprite,
                               &f.Statue2Sprite, &f.TreasureSprite, &f.ColumnsSprite}) {
      *s = New("artifact");
    }
    for (int i = 1; i <= 14; ++i) f.CoralSprite[i] = New("coral");
    for (int i = 1; i <= 5; ++i) f.CliffSprite[i] = New("cliff");
    for (int i = 1; i <= 150; ++i) f.Bubble2Sprite[i] = New("b2x2");
    for (int i = 1; i <= 150; ++i) f.Bubble4Sprite[i] = New("b4x4");
    for (int i = 1; i <= 100; ++i) f.Bubble6Sprite[i] = New("b6x6");
    f.BigBubble1Sprite = static_cast<saver::Int16>(New("BB1"));
    f.BigBubble2Sprite = static_cast<saver::Int16>(New("BB1"));
    for (int c = saver::kFish1; c <= saver::kTurtle; ++c) {
      f.Creature[c].Sprite = New("creature", c == saver::kTurtle ? 14 : 18);
    }
    for (int k = 1; k <= 5; ++k) f.DarkFishSprite[k] = New("darkfish", 4);
  }
};

}  // namespace corv::testing
