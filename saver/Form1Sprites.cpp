#include <cmath>
#include <span>
#include <string>
#include <utility>

#include "saver/Form1.h"
#include "saver/Scene.h"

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

}  // namespace

void Form1::CreateMovingSprites() {
  CreateBubbleStreams();
  CreateBigBubbles();
  CreateCreatures();
}

// The 400 columns are the first values drawn in a run, so every run starts the same.
void Form1::CreateBubbleStreams() {
  CreateStream(svc_.sprites, svc_.random, InstallPath, {kStreamPictures[0], 11, Stream1Row},
               Bubble2Sprite, Bubble2X);
  CreateStream(svc_.sprites, svc_.random, InstallPath, {kStreamPictures[1], 16, Stream2Row},
               Bubble4Sprite, Bubble4X);
  CreateStream(svc_.sprites, svc_.random, InstallPath, {kStreamPictures[2], 11, Stream3Row},
               Bubble6Sprite, Bubble6X);
}

void Form1::CreateBigBubbles() {
  const std::string picture = InstallPath + std::string(kBigBubblePicture);
  for (auto [sprite, y] : {std::pair{&BigBubble1Sprite, 400}, std::pair{&BigBubble2Sprite, 1000}}) {
    *sprite = static_cast<Int16>(svc_.sprites.CreateSprite());
    svc_.sprites.LoadSpriteFrame(*sprite, 1, picture, engine::kKeyTransparent);
    svc_.sprites.SetSpriteY(*sprite, y);
    svc_.sprites.SetSpriteX(*sprite, 15);
  }
}

// The creature set, then the dark fish. Right swimmers start left of the screen, left swimmers
// just past its right edge.
void Form1::CreateCreatures() {
  engine::SpriteEngine& engine = svc_.sprites;
  for (int c = kFish1; c <= kLastCreature; ++c) {
    const CreatureRow& row = RowOf(c);
    CreatureState& creature = Creature[c];
    creature.Sprite = engine.CreateSprite();
    for (int f = 1; f <= row.frames; ++f)
      engine.LoadSpriteFrame(creature.Sprite, f,
                             InstallPath + std::string(row.family) + FrameSuffix(row, f) + ".bmp",
                             engine::kKeyTransparent);
    engine.SetSpriteFrame(creature.Sprite, 1);
    engine.SetSpriteRate(creature.Sprite, creature.Rate);
    engine.SetSpriteX(creature.Sprite, row.start.x);
    engine.SetSpriteY(creature.Sprite, row.start.y);
  }
}

}  // namespace corv::saver
