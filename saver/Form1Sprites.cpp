#include <cmath>
#include <span>
#include <string>
#include <utility>

#include "saver/Form1.h"

namespace corv::saver {

namespace {

// Streams start as columns below the screen, near its left edge.
constexpr int kFirstRowBase = 601;
constexpr double kColumnBase = 50;

// Rows are 1.5 pixels apart in stream 1, so every other one lands on a half, which goes to
// the even neighbour.
int Stream1Row(int i) { return static_cast<int>(std::nearbyint(kFirstRowBase + i + i / 2.0)); }
int Stream2Row(int i) { return 4 * i + kFirstRowBase; }
int Stream3Row(int i) { return 10 * i + kFirstRowBase; }

struct Stream {
  std::string_view picture;
  double columnSpan;  // columns kColumnBase .. kColumnBase + columnSpan - 1
  int (*row)(int i);
};

// Computed in double: in single precision the largest draw would round up one column past
// the stream's range.
Int16 RandomColumn(platform::Random& random, double span) {
  return static_cast<Int16>(std::floor(static_cast<double>(random.Rnd()) * span + kColumnBase));
}

// Bubble i of the stream is sprites[i]; the column drawn last stays in `column`.
void CreateStream(engine::SpriteEngine& engine, platform::Random& random,
                  const std::string& installPath, const Stream& stream, std::span<SpriteId> sprites,
                  Int16& column) {
  for (int i = 1; i < static_cast<int>(sprites.size()); ++i) {
    const SpriteId sprite = engine.CreateSprite();
    sprites[i] = sprite;
    engine.LoadSpriteFrame(sprite, 1, installPath + std::string(stream.picture),
                           engine::kKeyTransparent);
    column = RandomColumn(random, stream.columnSpan);
    engine.SetSpriteY(sprite, stream.row(i));
    engine.SetSpriteX(sprite, column);
  }
}

struct CreatureLook {
  int creature;
  std::string_view family;
  int frames;
  int startX, startY;
};
// Right swimmers start left of the screen, left swimmers just past its right edge.
constexpr CreatureLook kCreatureLooks[] = {
    {kFish1, "fish\\1Angel", 18, -151, 30},    {kFish2, "fish\\1ClownFish", 18, -151, 430},
    {kFish3, "fish\\2butterfly", 18, 805, 80}, {kFish4, "fish\\1MyFish", 18, -150, 300},
    {kFish5, "fish\\2MyFish", 18, -150, 50},   {kFish6, "fish\\3MyFish", 18, 805, 380},
    {kFish7, "fish\\4MyFish", 18, 805, 15},    {kFish8, "fish\\Fisheat", 18, 805, 500},
    {kFish9, "fish\\2Fisheat", 18, -150, 480}, {kDolphin, "fish\\Dolphin", 18, 805, 450},
    {kShark, "fish\\Shark", 18, -260, 270},    {kTurtle, "fish\\Turtle", 14, 805, 200},
};

// The picture of frame f in a back-and-forth cycle of `frames` frames: up to the family's
// top picture, then down again short of picture 1, so no picture shows twice in a row when
// the engine wraps to frame 1.
int CyclePicture(int f, int frames) {
  const int top = frames / 2 + 1;
  return f <= top ? f : 2 * top - f;
}

constexpr int kDarkFishRate = 150;
constexpr std::string_view kDarkFishFrames[] = {"a", "b", "a", "c"};
struct Place {
  int x, y;
};
constexpr Place kDarkFishStarts[] = {{-151, 30}, {850, 90}, {850, 290}, {-151, 130}, {-101, 330}};

}  // namespace

void Form1::CreateMovingSprites() {
  CreateBubbleStreams();
  CreateBigBubbles();
  CreateCreatures();
  CreateDarkFish();
}

// The 400 columns are the first values drawn in a run, so every run starts the same.
void Form1::CreateBubbleStreams() {
  CreateStream(svc_.sprites, svc_.random, InstallPath, {"Misc\\b2x2.bmp", 11, Stream1Row},
               Bubble2Sprite, Bubble2X);
  CreateStream(svc_.sprites, svc_.random, InstallPath, {"Misc\\b4x4.bmp", 16, Stream2Row},
               Bubble4Sprite, Bubble4X);
  CreateStream(svc_.sprites, svc_.random, InstallPath, {"Misc\\b6x6.bmp", 11, Stream3Row},
               Bubble6Sprite, Bubble6X);
}

void Form1::CreateBigBubbles() {
  const std::string picture = InstallPath + "Misc\\BB1.bmp";
  for (auto [sprite, y] : {std::pair{&BigBubble1Sprite, 400}, std::pair{&BigBubble2Sprite, 1000}}) {
    *sprite = static_cast<Int16>(svc_.sprites.CreateSprite());
    svc_.sprites.LoadSpriteFrame(*sprite, 1, picture, engine::kKeyTransparent);
    svc_.sprites.SetSpriteY(*sprite, y);
    svc_.sprites.SetSpriteX(*sprite, 15);
  }
}

void Form1::CreateCreatures() {
  engine::SpriteEngine& engine = svc_.sprites;
  for (const CreatureLook& look : kCreatureLooks) {
    CreatureState& creature = Creature[look.creature];
    creature.Sprite = engine.CreateSprite();
    for (int f = 1; f <= look.frames; ++f)
      engine.LoadSpriteFrame(creature.Sprite, f,
                             InstallPath + std::string(look.family) +
                                 std::to_string(CyclePicture(f, look.frames)) + ".bmp",
                             engine::kKeyTransparent);
    engine.SetSpriteFrame(creature.Sprite, 1);
    engine.SetSpriteRate(creature.Sprite, creature.Rate);
    engine.SetSpriteX(creature.Sprite, look.startX);
    engine.SetSpriteY(creature.Sprite, look.startY);
  }
}

void Form1::CreateDarkFish() {
  engine::SpriteEngine& engine = svc_.sprites;
  for (int k = 1; k <= 5; ++k) {
    DarkFishSprite[k] = engine.CreateSprite();
    const std::string family = InstallPath + "fish\\DarkFish" + std::to_string(k);
    for (int f = 1; f <= static_cast<int>(std::size(kDarkFishFrames)); ++f)
      engine.LoadSpriteFrame(DarkFishSprite[k], f,
                             family + std::string(kDarkFishFrames[f - 1]) + ".bmp",
                             engine::kKeyTransparent);
    engine.SetSpriteFrame(DarkFishSprite[k], 1);
    engine.SetSpriteRate(DarkFishSprite[k], kDarkFishRate);
    engine.SetSpriteX(DarkFishSprite[k], kDarkFishStarts[k - 1].x);
    engine.SetSpriteY(DarkFishSprite[k], kDarkFishStarts[k - 1].y);
  }
}

}  // namespace corv::saver
