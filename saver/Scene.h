// The scene as data: one row for every scenery sprite and one for every creature, with what the
// display does with it. The load reads the rows' keys, the display start creates and places
// their sprites, the frame draws them layer by layer, the custom placement picks the scenery and
// saves where it was dropped, and the art generator takes the pictures' names from here. The
// header needs no SDL.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "saver/Form1.h"

namespace corv::saver {

// A field of the display window: one member, or one element of an array member.
template <class T>
using FieldOf = T& (*)(Form1&);

template <auto kMember>
constexpr auto& MemberOf(Form1& form) {
  return form.*kMember;
}

template <auto kArray, int kIndex>
constexpr auto& ElementOf(Form1& form) {
  return (form.*kArray)[kIndex];
}

// The fields that hold one scenery object: its sprite, its switch, its left and top edges.
// Objects without a 16-bit switch of their own or without position keys leave those empty.
struct SceneryFields {
  FieldOf<SpriteId> sprite;
  FieldOf<Int16> show = nullptr;
  FieldOf<Int16> x = nullptr;
  FieldOf<Int16> y = nullptr;
};

template <auto kSprite, auto kShow, auto kX, auto kY>
inline constexpr SceneryFields kSingle{&MemberOf<kSprite>, &MemberOf<kShow>, &MemberOf<kX>,
                                       &MemberOf<kY>};

template <int k>
inline constexpr SceneryFields kBottomStrip{
    &ElementOf<&Form1::BottomSprite, k>, &ElementOf<&Form1::OBottom, k>,
    &ElementOf<&Form1::BottomX, k>, &ElementOf<&Form1::BottomY, k>};

template <int k, auto kShow>
inline constexpr SceneryFields kMound{&ElementOf<&Form1::DarkCliffSprite, k>, &MemberOf<kShow>,
                                      &ElementOf<&Form1::DarkCliffX, k>,
                                      &ElementOf<&Form1::DarkCliffY, k>};

template <int i>
inline constexpr SceneryFields kCoral{&ElementOf<&Form1::CoralSprite, i>,
                                      &ElementOf<&Form1::Plant, i>, &ElementOf<&Form1::CoralX, i>,
                                      &ElementOf<&Form1::CoralY, i>};

template <int i>
inline constexpr SceneryFields kCliff{&ElementOf<&Form1::CliffSprite, i>,
                                      &ElementOf<&Form1::ShowCliff, i>,
                                      &ElementOf<&Form1::CliffX, i>, &ElementOf<&Form1::CliffY, i>};

// The frame's steps that draw table rows, back to front.
enum class Layer {
  kWater,
  kDarkFish,
  kBackScenery,
  kFarCreatures,
  kMiddleArtifacts,
  kBackCorals,
  kMiddleCreatures,
  kLargePlants,
  kBottomStrips,
  kFrontCorals,
  kFrontArtifacts,
  kCalendar,
  kNearCreatures,
};
inline constexpr int kLayerCount = static_cast<int>(Layer::kNearCreatures) + 1;

// A row's step in the frame and its place among the rows of that step.
struct Drawn {
  Layer layer;
  int order;
  friend constexpr auto operator<=>(const Drawn&, const Drawn&) = default;
};

// How the display start places an object's sprite. A switched-off object keeps the engine's
// Y for a new sprite where its X alone takes it away.
enum class Placement {
  kCalendarCorner,  // in the CalPos corner, Y then X; left where the engine put it otherwise
  kWater,           // at the top left, Y then X
  kWall,            // at its keys, Y then X; above the screen while Bottom is 6
  kStrip,           // at its keys, Y then X; below the screen while switched off
  kMound,           // at its keys, X then Y; left of the screen while switched off
  kObject,          // at its keys, Y then X; left of the screen while switched off
};

// What an object's switch holds and when the frame counts it as on.
enum class SwitchKind {
  kNone,        // drawn whenever its step is
  kNumber,      // a 16-bit number; drawn at exactly 1, placed when not 0
  kBoolean,     // "True"/"False" stored as -1/0; drawn and placed when not 0
  kWallChoice,  // the back wall's choice, the text Bottom; drawn unless it is 6
};

struct SwitchKey {
  std::string_view section;
  std::string_view key;
  std::string_view def;  // the default the display reads it with
  SwitchKind kind = SwitchKind::kNumber;
};

inline constexpr SwitchKey kNoSwitch{{}, {}, {}, SwitchKind::kNone};

// The position keys (name + "X", name + "Y") are read with this default.
inline constexpr std::string_view kPositionDefault = "1";

// A row's places in the load's reading of the scenery keys: its switch is read as number `show`
// and its X and Y keys as number `place` (0: not read).
struct ReadOrder {
  int show = 0;
  int place = 0;
};

// The strip positions, the wall's choice and the wall's position come before the creatures'
// settings; every other scenery read comes after them.
inline constexpr int kSceneryReadsBeforeCreatures = 8;

struct Offset {
  Int16 x = 0, y = 0;
};

struct SceneryObject {
  std::string_view name;          // the object's name; with "X" and "Y" its position keys
  std::string_view picture = {};  // after InstallPath; empty: chosen by a setting
  Placement placement;
  SwitchKey show;
  std::string_view positions = {};  // the section of its position keys; empty: none
  Offset grab = {};                 // subtracted from the mouse while it is dragged
  Drawn drawn;
  int hit = 0;  // its place in the custom placement's hit test; 0: never picked
  ReadOrder reads = {};
  SceneryFields fields;
  std::string_view pickedName = {};  // the custom placement's own spelling of `name`
};

constexpr std::string_view PickedName(const SceneryObject& object) {
  return object.pickedName.empty() ? object.name : object.pickedName;
}

// The scenery in the order the display start creates it, so that row i is sprite i + 1.
// clang-format off
inline constexpr SceneryObject kScenery[] = {
    {.name = "Shell", .picture = "Misc\\shell.bmp", .placement = Placement::kCalendarCorner,
     .show = kNoSwitch,
     .drawn = {Layer::kCalendar, 1},
     .fields = {&MemberOf<&Form1::ShellSprite>}},
    {.name = "Water", .placement = Placement::kWater,
     .show = kNoSwitch,
     .drawn = {Layer::kWater, 1},
     .fields = {&MemberOf<&Form1::WaterSprite>}},
    {.name = "Wall", .placement = Placement::kWall,
     .show = {"Settings", "Bottom", "1", SwitchKind::kWallChoice}, .positions = "Positions",
     .grab = {400, 20}, .drawn = {Layer::kBackScenery, 12}, .hit = 1, .reads = {7, 8},
     .fields = {&MemberOf<&Form1::WallSprite>, nullptr, &MemberOf<&Form1::WallX>,
                &MemberOf<&Form1::WallY>}},
    {.name = "Bottom1", .picture = "Bottom\\bottom01.bmp", .placement = Placement::kStrip,
     .show = {"Scenery", "OBottom1", "", SwitchKind::kBoolean}, .positions = "Positions",
     .grab = {400, 25}, .drawn = {Layer::kBottomStrips, 1}, .hit = 2, .reads = {9, 1},
     .fields = kBottomStrip<1>},
    {.name = "Bottom2", .picture = "Bottom\\bottom02.bmp", .placement = Placement::kStrip,
     .show = {"Scenery", "OBottom2", "", SwitchKind::kBoolean}, .positions = "Positions",
     .grab = {400, 25}, .drawn = {Layer::kBottomStrips, 2}, .hit = 3, .reads = {10, 2},
     .fields = kBottomStrip<2>},
    {.name = "Bottom3", .picture = "Bottom\\bottom03.bmp", .placement = Placement::kStrip,
     .show = {"Scenery", "OBottom3", "", SwitchKind::kBoolean}, .positions = "Positions",
     .grab = {294, 25}, .drawn = {Layer::kBottomStrips, 3}, .hit = 4, .reads = {11, 3},
     .fields = kBottomStrip<3>},
    {.name = "Bottom4", .picture = "Bottom\\bottom04.bmp", .placement = Placement::kStrip,
     .show = {"Scenery", "OBottom4", "", SwitchKind::kBoolean}, .positions = "Positions",
     .grab = {400, 25}, .drawn = {Layer::kBottomStrips, 4}, .hit = 5, .reads = {12, 4},
     .fields = kBottomStrip<4>},
    {.name = "Bottom5", .picture = "Bottom\\bottom05.bmp", .placement = Placement::kStrip,
     .show = {"Scenery", "OBottom5", "", SwitchKind::kBoolean}, .positions = "Positions",
     .grab = {185, 25}, .drawn = {Layer::kBottomStrips, 5}, .hit = 6, .reads = {13, 5},
     .fields = kBottomStrip<5>},
    {.name = "Bottom6", .picture = "Bottom\\bottom06.bmp", .placement = Placement::kStrip,
     .show = {"Scenery", "OBottom6", "", SwitchKind::kBoolean}, .positions = "Positions",
     .grab = {292, 25}, .drawn = {Layer::kBottomStrips, 6}, .hit = 7, .reads = {14, 6},
     .fields = kBottomStrip<6>},
    {.name = "DarkCliff1", .picture = "Plants\\darkcliff01b.bmp", .placement = Placement::kMound,
     .show = {"Scenery", "BGRocksLeft", "1"}, .positions = "Positions",
     .grab = {155, 30}, .drawn = {Layer::kBackScenery, 1}, .hit = 8, .reads = {15, 18},
     .fields = kMound<1, &Form1::BGRocksLeft>},
    {.name = "DarkCliff2", .picture = "Plants\\darkcliff02b.bmp", .placement = Placement::kMound,
     .show = {"Scenery", "BGRocksCenter", "1"}, .positions = "Positions",
     .grab = {200, 27}, .drawn = {Layer::kBackScenery, 2}, .hit = 9, .reads = {16, 19},
     .fields = kMound<2, &Form1::BGRocksCenter>},
    {.name = "DarkCliff3", .picture = "Plants\\darkcliff03b.bmp", .placement = Placement::kMound,
     .show = {"Scenery", "BGRocksRight", "1"}, .positions = "Positions",
     .grab = {65, 44}, .drawn = {Layer::kBackScenery, 3}, .hit = 10, .reads = {17, 20},
     .fields = kMound<3, &Form1::BGRocksRight>},
    {.name = "Castle", .picture = "Artifacts\\castle.bmp", .placement = Placement::kObject,
     .show = {"Artifacts", "Castle", "1"}, .positions = "Positions",
     .grab = {120, 68}, .drawn = {Layer::kMiddleArtifacts, 1}, .hit = 11, .reads = {38, 21},
     .fields = kSingle<&Form1::CastleSprite, &Form1::Castle, &Form1::CastleX, &Form1::CastleY>},
    {.name = "Anchor", .picture = "Artifacts\\Anchor.bmp", .placement = Placement::kObject,
     .show = {"Artifacts", "Anchor", "1"}, .positions = "Positions",
     .grab = {74, 40}, .drawn = {Layer::kMiddleArtifacts, 4}, .hit = 12, .reads = {40, 22},
     .fields = kSingle<&Form1::AnchorSprite, &Form1::Anchor, &Form1::AnchorX, &Form1::AnchorY>},
    {.name = "City", .picture = "Artifacts\\City.bmp", .placement = Placement::kObject,
     .show = {"Artifacts", "City", "1"}, .positions = "Positions",
     .grab = {200, 75}, .drawn = {Layer::kBackScenery, 4}, .hit = 13, .reads = {44, 23},
     .fields = kSingle<&Form1::CitySprite, &Form1::City, &Form1::CityX, &Form1::CityY>},
    {.name = "Horse", .picture = "Artifacts\\Horse.bmp", .placement = Placement::kObject,
     .show = {"Artifacts", "Horse", "1"}, .positions = "Positions2",
     .grab = {135, 150}, .drawn = {Layer::kBackScenery, 6}, .hit = 14, .reads = {35, 33},
     .fields = kSingle<&Form1::HorseSprite, &Form1::Horse, &Form1::HorseX, &Form1::HorseY>},
    {.name = "Liberty", .picture = "Artifacts\\Liberty.bmp", .placement = Placement::kObject,
     .show = {"Artifacts", "Liberty", "1"}, .positions = "Positions2",
     .grab = {140, 200}, .drawn = {Layer::kBackScenery, 8}, .hit = 15, .reads = {45, 30},
     .fields = kSingle<&Form1::LibertySprite, &Form1::Liberty, &Form1::LibertyX, &Form1::LibertyY>},
    {.name = "LightHouse", .picture = "Artifacts\\Litehous.bmp", .placement = Placement::kObject,
     .show = {"Artifacts", "LightHouse", "1"}, .positions = "Positions2",
     .grab = {33, 109}, .drawn = {Layer::kMiddleArtifacts, 3}, .hit = 16, .reads = {36, 25},
     .fields = kSingle<&Form1::LightHouseSprite, &Form1::LightHouse, &Form1::LightHouseX,
                       &Form1::LightHouseY>, .pickedName = "Lighthouse"},
    {.name = "Lighthouse2", .picture = "Artifacts\\Lighthouse.bmp", .placement = Placement::kObject,
     .show = {"Artifacts", "Lighthouse2", "1"}, .positions = "Positions2",
     .grab = {38, 80}, .drawn = {Layer::kMiddleArtifacts, 2}, .hit = 17, .reads = {43, 29},
     .fields = kSingle<&Form1::Lighthouse2Sprite, &Form1::Lighthouse2,
                       &Form1::Lighthouse2X, &Form1::Lighthouse2Y>},
    {.name = "Pyramid", .picture = "Artifacts\\pyramid.bmp", .placement = Placement::kObject,
     .show = {"Artifacts", "Pyramid", "1"}, .positions = "Positions2",
     .grab = {200, 81}, .drawn = {Layer::kBackScenery, 5}, .hit = 18, .reads = {46, 31},
     .fields = kSingle<&Form1::PyramidSprite, &Form1::Pyramid, &Form1::PyramidX, &Form1::PyramidY>},
    {.name = "Rome", .picture = "Artifacts\\Rome.bmp", .placement = Placement::kObject,
     .show = {"Artifacts", "Rome", "1"}, .positions = "Positions2",
     .grab = {108, 98}, .drawn = {Layer::kBackScenery, 7}, .hit = 19, .reads = {48, 34},
     .fields = kSingle<&Form1::RomeSprite, &Form1::Rome, &Form1::RomeX, &Form1::RomeY>},
    {.name = "Statue1", .picture = "Artifacts\\Statue.bmp", .placement = Placement::kObject,
     .show = {"Artifacts", "Statue", "1"}, .positions = "Positions2",
     .grab = {46, 100}, .drawn = {Layer::kBackScenery, 9}, .hit = 22, .reads = {41, 27},
     .fields = kSingle<&Form1::Statue1Sprite, &Form1::Statue, &Form1::Statue1X, &Form1::Statue1Y>},
    {.name = "Totem", .picture = "Artifacts\\Statue2.bmp", .placement = Placement::kObject,
     .show = {"Artifacts", "Totem", "1"}, .positions = "Positions2",
     .grab = {65, 75}, .drawn = {Layer::kFrontArtifacts, 1}, .hit = 21, .reads = {47, 32},
     .fields = kSingle<&Form1::TotemSprite, &Form1::Totem, &Form1::TotemX, &Form1::TotemY>},
    {.name = "Statue2", .picture = "Artifacts\\Statue3.bmp", .placement = Placement::kObject,
     .show = {"Artifacts", "Statue2", "1"}, .positions = "Positions2",
     .grab = {70, 147}, .drawn = {Layer::kBackScenery, 11}, .hit = 20, .reads = {42, 28},
     .fields = kSingle<&Form1::Statue2Sprite, &Form1::Statue2, &Form1::Statue2X, &Form1::Statue2Y>},
    {.name = "Treasure", .picture = "Artifacts\\Treasure.bmp", .placement = Placement::kObject,
     .show = {"Artifacts", "Treasure", "1"}, .positions = "Positions2",
     .grab = {70, 77}, .drawn = {Layer::kMiddleArtifacts, 5}, .hit = 23, .reads = {39, 24},
     .fields = kSingle<&Form1::TreasureSprite, &Form1::Treasure, &Form1::TreasureX,
                       &Form1::TreasureY>},
    {.name = "Columns", .picture = "Artifacts\\Columns.bmp", .placement = Placement::kObject,
     .show = {"Artifacts", "Columns", "1"}, .positions = "Positions2",
     .grab = {75, 63}, .drawn = {Layer::kBackScenery, 10}, .hit = 24, .reads = {37, 26},
     .fields = kSingle<&Form1::ColumnsSprite, &Form1::Columns, &Form1::ColumnsX, &Form1::ColumnsY>},
    {.name = "Coral1", .picture = "Plants\\coral1.bmp", .placement = Placement::kObject,
     .show = {"Corals", "Plant1", "1"}, .positions = "Positions2",
     .grab = {87, 46}, .drawn = {Layer::kBackCorals, 1}, .hit = 25, .reads = {59, 73},
     .fields = kCoral<1>},
    {.name = "Coral2", .picture = "Plants\\coral2.bmp", .placement = Placement::kObject,
     .show = {"Corals", "Plant2", "1"}, .positions = "Positions2",
     .grab = {90, 45}, .drawn = {Layer::kFrontCorals, 2}, .hit = 26, .reads = {60, 74},
     .fields = kCoral<2>},
    {.name = "Coral3", .picture = "Plants\\coral3.bmp", .placement = Placement::kObject,
     .show = {"Corals", "Plant3", "1"}, .positions = "Positions2",
     .grab = {37, 25}, .drawn = {Layer::kFrontCorals, 3}, .hit = 27, .reads = {61, 75},
     .fields = kCoral<3>},
    {.name = "Coral4", .picture = "Plants\\coral4.bmp", .placement = Placement::kObject,
     .show = {"Corals", "Plant4", "1"}, .positions = "Positions2",
     .grab = {100, 25}, .drawn = {Layer::kBackCorals, 2}, .hit = 28, .reads = {62, 76},
     .fields = kCoral<4>},
    {.name = "Coral5", .picture = "Plants\\coral5.bmp", .placement = Placement::kObject,
     .show = {"Corals", "Plant5", "1"}, .positions = "Positions3",
     .grab = {75, 25}, .drawn = {Layer::kBackCorals, 3}, .hit = 29, .reads = {63, 77},
     .fields = kCoral<5>},
    {.name = "Coral6", .picture = "Plants\\coral6.bmp", .placement = Placement::kObject,
     .show = {"Corals", "Plant6", "1"}, .positions = "Positions3",
     .grab = {75, 25}, .drawn = {Layer::kFrontCorals, 1}, .hit = 30, .reads = {64, 78},
     .fields = kCoral<6>},
    {.name = "Coral7", .picture = "Plants\\coral7.bmp", .placement = Placement::kObject,
     .show = {"Corals", "Plant7", "1"}, .positions = "Positions3",
     .grab = {75, 25}, .drawn = {Layer::kBackCorals, 4}, .hit = 31, .reads = {65, 79},
     .fields = kCoral<7>},
    {.name = "Coral8", .picture = "Plants\\coral8.bmp", .placement = Placement::kObject,
     .show = {"Corals", "Plant8", "1"}, .positions = "Positions3",
     .grab = {75, 25}, .drawn = {Layer::kBackCorals, 5}, .hit = 32, .reads = {66, 80},
     .fields = kCoral<8>},
    {.name = "Coral9", .picture = "Plants\\coral9.bmp", .placement = Placement::kObject,
     .show = {"Corals", "Plant9", "1"}, .positions = "Positions3",
     .grab = {75, 25}, .drawn = {Layer::kBackCorals, 6}, .hit = 33, .reads = {67, 81},
     .fields = kCoral<9>},
    {.name = "Coral10", .picture = "Plants\\coral10.bmp", .placement = Placement::kObject,
     .show = {"Corals", "Plant10", "1"}, .positions = "Positions3",
     .grab = {75, 25}, .drawn = {Layer::kBackCorals, 7}, .hit = 34, .reads = {68, 82},
     .fields = kCoral<10>},
    {.name = "Coral11", .picture = "Plants\\coral11.bmp", .placement = Placement::kObject,
     .show = {"Corals", "Plant11", "1"}, .positions = "Positions3",
     .grab = {75, 25}, .drawn = {Layer::kFrontCorals, 4}, .hit = 40, .reads = {69, 83},
     .fields = kCoral<11>},
    {.name = "Coral12", .picture = "Plants\\coral12.bmp", .placement = Placement::kObject,
     .show = {"Corals", "Plant12", "1"}, .positions = "Positions3",
     .grab = {75, 25}, .drawn = {Layer::kFrontCorals, 5}, .hit = 41, .reads = {70, 84},
     .fields = kCoral<12>},
    {.name = "Coral13", .picture = "Plants\\coral13.bmp", .placement = Placement::kObject,
     .show = {"Corals", "Plant13", "1"}, .positions = "Positions3",
     .grab = {75, 25}, .drawn = {Layer::kFrontCorals, 6}, .hit = 42, .reads = {71, 85},
     .fields = kCoral<13>},
    {.name = "Coral14", .picture = "Plants\\coral14.bmp", .placement = Placement::kObject,
     .show = {"Corals", "Plant14", "1"}, .positions = "Positions3",
     .grab = {75, 25}, .drawn = {Layer::kFrontCorals, 7}, .hit = 43, .reads = {72, 86},
     .fields = kCoral<14>},
    {.name = "Cliff1", .picture = "Plants\\cliff01.bmp", .placement = Placement::kObject,
     .show = {"Scenery", "Cliff01", "1"}, .positions = "Positions3",
     .grab = {120, 40}, .drawn = {Layer::kLargePlants, 1}, .hit = 35, .reads = {49, 54},
     .fields = kCliff<1>},
    {.name = "Cliff2", .picture = "Plants\\cliff02.bmp", .placement = Placement::kObject,
     .show = {"Scenery", "Cliff02", "1"}, .positions = "Positions3",
     .grab = {20, 40}, .drawn = {Layer::kLargePlants, 4}, .hit = 36, .reads = {50, 55},
     .fields = kCliff<2>},
    {.name = "Cliff3", .picture = "Plants\\cliff03.bmp", .placement = Placement::kObject,
     .show = {"Scenery", "Cliff03", "1"}, .positions = "Positions3",
     .grab = {90, 100}, .drawn = {Layer::kLargePlants, 2}, .hit = 37, .reads = {51, 56},
     .fields = kCliff<3>},
    {.name = "Cliff4", .picture = "Plants\\cliff04.bmp", .placement = Placement::kObject,
     .show = {"Scenery", "Cliff04", "1"}, .positions = "Positions3",
     .grab = {100, 80}, .drawn = {Layer::kLargePlants, 3}, .hit = 38, .reads = {52, 57},
     .fields = kCliff<4>},
    {.name = "Cliff5", .picture = "Plants\\cliff05.bmp", .placement = Placement::kObject,
     .show = {"Scenery", "Cliff05", "1"}, .positions = "Positions3",
     .grab = {100, 80}, .drawn = {Layer::kLargePlants, 5}, .hit = 39, .reads = {53, 58},
     .fields = kCliff<5>},
};
// clang-format on

inline constexpr int kSceneryCount = static_cast<int>(std::size(kScenery));

// The back wall's picture by the text of Bottom; any other text gets kOtherWall. They are the
// only pictures named with "/" as the folder separator.
struct WallPicture {
  std::string_view bottom;
  std::string_view picture;
};
inline constexpr WallPicture kWallPictures[] = {
    {"1", "Bottom/brickwall.bmp"}, {"2", "Bottom/rockwall.bmp"},     {"3", "Bottom/pebbles2.bmp"},
    {"4", "Bottom/oldwall.bmp"},   {"5", "Bottom/JaggedBottom.bmp"}, {"6", "Bottom/oldwall.bmp"},
};
inline constexpr std::string_view kOtherWall = "Bottom/Shellbottom.bmp";
// The load keeps Bottom as the shortest decimal text of its number, so this is the one spelling
// of 6: no wall is drawn, and its sprite stands above the screen instead of at its keys.
inline constexpr std::string_view kNoWall = "6";

// --- the creatures ---

// Where a creature leaves the screen and where it comes back.
struct Route {
  int exitLimit;  // it has left once its X is past this, on the side it swims to
  int reentryX;
  double entrySpan, entryBase;  // EntryY = floor(r * entrySpan + entryBase)
};

// A drifting creature moves dy (MoveSpriteY's sense: positive up) each time its X has gone past
// the threshold from the X of its last vertical step; it starts over from refX at load and at
// every re-entry.
struct Drift {
  int dy = 0;  // 0: it swims level
  Int16 threshold = 0;
  Int16 refX = 0;
};

// A creature's settings in section Fish; the dark fish have none.
struct CreatureKeys {
  std::string_view show, speed, freq;
};

// What the dark fish have in place of settings: step delay, rest in seconds, animation rate.
struct FixedPace {
  Int16 speed = 0, rest = 0, rate = 0;
};

struct CreatureRow {
  std::string_view family;      // its pictures after InstallPath, before the frame's suffix
  std::string_view poses = {};  // one picture letter per frame; empty: numbered back and forth
  int frames;
  Offset start;  // where the display start puts it
  int dx;        // its sideways step: +1 swims right, -1 left
  Route route;
  Drift drift = {};
  Drawn drawn;
  CreatureKeys keys = {};
  FixedPace fixed = {};
  Int32 firstSecond = 0;  // TimerTotal sends it out at this second; 0: never
  bool swimsAtLoad = false;
  Int16 restAtLoad = 0;
  bool reseeds = false;     // its re-entry reseeds the random generator from the clock
  bool bottomFish = false;  // swims by Behaviour and pauses (MoveFish8, MoveFish9)
};

// Row c - 1 is creature c: the creature set Fish1 to Turtle, then the dark fish 1 to 5, in the
// order the display start creates their sprites.
// clang-format off
inline constexpr CreatureRow kCreatures[] = {
    {.family = "fish\\1Angel", .frames = 18, .start = {-151, 30}, .dx = +1,
     .route = {800, -200, -419, 400}, .drawn = {Layer::kMiddleCreatures, 1},
     .keys = {"ShowFish1", "FishSpeed1", "FishFreq1"}, .swimsAtLoad = true},
    {.family = "fish\\1ClownFish", .frames = 18, .start = {-151, 430}, .dx = +1,
     .route = {800, -200, -809, 790}, .drawn = {Layer::kNearCreatures, 1},
     .keys = {"ShowFish2", "FishSpeed2", "FishFreq2"}, .firstSecond = 3},
    {.family = "fish\\2butterfly", .frames = 18, .start = {805, 80}, .dx = -1,
     .route = {-200, 805, -419, 400}, .drift = {-1, -2, 800}, .drawn = {Layer::kMiddleCreatures, 2},
     .keys = {"ShowFish3", "FishSpeed3", "FishFreq3"}, .firstSecond = 8},
    {.family = "fish\\1MyFish", .frames = 18, .start = {-150, 300}, .dx = +1,
     .route = {800, -200, -419, 400}, .drift = {-1, 25, 0}, .drawn = {Layer::kMiddleCreatures, 3},
     .keys = {"ShowFish4", "FishSpeed4", "FishFreq4"}, .firstSecond = 13, .reseeds = true},
    {.family = "fish\\2MyFish", .frames = 18, .start = {-150, 50}, .dx = +1,
     .route = {800, -200, -419, 400}, .drift = {-1, 5, 0}, .drawn = {Layer::kMiddleCreatures, 4},
     .keys = {"ShowFish5", "FishSpeed5", "FishFreq5"}, .firstSecond = 18},
    {.family = "fish\\3MyFish", .frames = 18, .start = {805, 380}, .dx = -1,
     .route = {-200, 805, -419, 400}, .drawn = {Layer::kMiddleCreatures, 5},
     .keys = {"ShowFish6", "FishSpeed6", "FishFreq6"}, .firstSecond = 23},
    {.family = "fish\\4MyFish", .frames = 18, .start = {805, 15}, .dx = -1,
     .route = {-200, 805, -419, 400}, .drift = {-1, -10, 800},
     .drawn = {Layer::kMiddleCreatures, 6},
     .keys = {"ShowFish7", "FishSpeed7", "FishFreq7"}, .firstSecond = 27},
    {.family = "fish\\Fisheat", .frames = 18, .start = {805, 500}, .dx = -1,
     .route = {-150, 805, -59, 520}, .drawn = {Layer::kNearCreatures, 2},
     .keys = {"ShowFish8", "FishSpeed8", "FishFreq8"}, .firstSecond = 6, .bottomFish = true},
    {.family = "fish\\2Fisheat", .frames = 18, .start = {-150, 480}, .dx = +1,
     .route = {805, -150, -59, 520}, .drawn = {Layer::kNearCreatures, 3},
     .keys = {"ShowFish9", "FishSpeed9", "FishFreq9"}, .firstSecond = 14, .bottomFish = true},
    {.family = "fish\\Dolphin", .frames = 18, .start = {805, 450}, .dx = -1,
     .route = {-220, 805, -519, 500}, .drift = {+1, -2, 800}, .drawn = {Layer::kFarCreatures, 3},
     .keys = {"ShowDolphin", "Dolphin", "FreqDolphin"}, .firstSecond = 4},
    {.family = "fish\\Shark", .frames = 18, .start = {-260, 270}, .dx = +1,
     .route = {805, -255, -519, 500}, .drawn = {Layer::kFarCreatures, 1},
     .keys = {"ShowShark", "Shark", "FreqShark"}, .firstSecond = 18},
    {.family = "fish\\Turtle", .frames = 14, .start = {805, 200}, .dx = -1,
     .route = {-220, 805, -319, 300}, .drawn = {Layer::kFarCreatures, 2},
     .keys = {"ShowTurtle", "Turtle", "FreqTurtle"}, .firstSecond = 8},
    {.family = "fish\\DarkFish1", .poses = "abac", .frames = 4, .start = {-151, 30}, .dx = +1,
     .route = {800, -200, -279, 275}, .drawn = {Layer::kDarkFish, 1},
     .fixed = {27, 45, 150}, .swimsAtLoad = true},
    {.family = "fish\\DarkFish2", .poses = "abac", .frames = 4, .start = {850, 90}, .dx = -1,
     .route = {-50, 801, -279, 275}, .drawn = {Layer::kDarkFish, 2},
     .fixed = {27, 40, 150}, .restAtLoad = 34},
    {.family = "fish\\DarkFish3", .poses = "abac", .frames = 4, .start = {850, 290}, .dx = -1,
     .route = {-50, 801, -279, 275}, .drawn = {Layer::kDarkFish, 3},
     .fixed = {27, 43, 150}, .restAtLoad = 31},
    {.family = "fish\\DarkFish4", .poses = "abac", .frames = 4, .start = {-151, 130}, .dx = +1,
     .route = {800, -200, -279, 275}, .drawn = {Layer::kDarkFish, 4},
     .fixed = {27, 47, 150}, .restAtLoad = 24},
    {.family = "fish\\DarkFish5", .poses = "abac", .frames = 4, .start = {-101, 330}, .dx = +1,
     .route = {800, -200, -279, 275}, .drawn = {Layer::kDarkFish, 5},
     .fixed = {27, 45, 150}, .restAtLoad = 17},
};
// clang-format on

static_assert(std::size(kCreatures) == kLastCreature, "a row for every creature");

constexpr const CreatureRow& RowOf(int creature) { return kCreatures[creature - kFish1]; }

// What follows a creature's family in the picture of frame f: its pose's letter, or the number
// of a back-and-forth cycle that goes up to the family's top picture and down again short of
// picture 1, so that no picture shows twice in a row when the engine wraps to frame 1.
inline std::string FrameSuffix(const CreatureRow& row, int f) {
  if (!row.poses.empty()) return std::string(1, row.poses[f - 1]);
  const int top = row.frames / 2 + 1;
  return std::to_string(f <= top ? f : 2 * top - f);
}

// The bubbles' pictures: streams 1 to 3, and the two big bubbles'.
inline constexpr std::string_view kStreamPictures[] = {"Misc\\b2x2.bmp", "Misc\\b4x4.bmp",
                                                       "Misc\\b6x6.bmp"};
inline constexpr std::string_view kBigBubblePicture = "Misc\\BB1.bmp";

// --- the orders the rows carry, as lists of row numbers ---

namespace scene_order {

// Row numbers 0..N-1 sorted by a key, which must tell every two rows apart.
template <std::size_t N, class Key>
constexpr std::array<int, N> SortedBy(Key key) {
  std::array<int, N> rows{};
  for (int i = 0; i < static_cast<int>(N); ++i) rows[i] = i;
  std::sort(rows.begin(), rows.end(), [&](int a, int b) { return key(a) < key(b); });
  for (std::size_t i = 1; i < N; ++i)
    if (!(key(rows[i - 1]) < key(rows[i]))) throw std::logic_error("two rows share a place");
  return rows;
}

// The items 0..items-1 that an order numbers 1..kCount, in that order. `number` gives each
// item its number, 0 for none; every number must be given exactly once.
template <std::size_t kCount, class Number>
constexpr std::array<int, kCount> Numbered(int items, Number number) {
  std::array<int, kCount> order{};
  std::array<bool, kCount> taken{};
  for (int item = 0; item < items; ++item) {
    const int n = number(item);
    if (n == 0) continue;
    if (n < 1 || n > static_cast<int>(kCount) || taken[n - 1])
      throw std::logic_error("an order number is out of range or given twice");
    taken[n - 1] = true;
    order[n - 1] = item;
  }
  for (bool t : taken)
    if (!t) throw std::logic_error("an order leaves a number out");
  return order;
}

// Row numbers back to front, and where each layer's rows begin among them.
template <std::size_t N>
struct LayeredOrder {
  std::array<int, N> rows{};
  std::array<std::size_t, kLayerCount + 1> begin{};

  constexpr std::span<const int> In(Layer layer) const {
    const auto l = static_cast<std::size_t>(layer);
    return std::span<const int>(rows).subspan(begin[l], begin[l + 1] - begin[l]);
  }
};

template <std::size_t N, class DrawnOf>
constexpr LayeredOrder<N> Layered(DrawnOf drawn) {
  LayeredOrder<N> order{SortedBy<N>(drawn)};
  std::size_t row = 0;
  for (int layer = 0; layer <= kLayerCount; ++layer) {
    while (row < N && static_cast<int>(drawn(order.rows[row]).layer) < layer) ++row;
    order.begin[layer] = row;
  }
  return order;
}

constexpr int CountOf(int items, auto has) {
  int n = 0;
  for (int item = 0; item < items; ++item) n += has(item) ? 1 : 0;
  return n;
}

}  // namespace scene_order

// The scenery's and the creatures' rows, back to front, layer by layer.
inline constexpr auto kSceneryLayers =
    scene_order::Layered<kSceneryCount>([](int row) { return kScenery[row].drawn; });
inline constexpr auto kCreatureLayers =
    scene_order::Layered<std::size(kCreatures)>([](int row) { return kCreatures[row].drawn; });

// The objects the custom placement can pick, in the order its hit test tries them.
inline constexpr int kPlaceableCount =
    scene_order::CountOf(kSceneryCount, [](int i) { return kScenery[i].hit != 0; });
inline constexpr auto kSceneryHitOrder =
    scene_order::Numbered<kPlaceableCount>(kSceneryCount, [](int i) { return kScenery[i].hit; });

// One read of the load: an object's switch, or its X and Y keys.
struct SceneryRead {
  int object;
  bool position;
};

// Read 2i stands for row i's switch, read 2i + 1 for its position.
inline constexpr int kSceneryReadCount = scene_order::CountOf(2 * kSceneryCount, [](int read) {
  const ReadOrder& order = kScenery[read / 2].reads;
  return (read % 2 == 0 ? order.show : order.place) != 0;
});

// The scenery's reads in the load's order.
inline constexpr auto kSceneryReads = [] {
  const auto numbered = scene_order::Numbered<kSceneryReadCount>(2 * kSceneryCount, [](int read) {
    const ReadOrder& order = kScenery[read / 2].reads;
    return read % 2 == 0 ? order.show : order.place;
  });
  std::array<SceneryRead, kSceneryReadCount> reads{};
  for (int n = 0; n < kSceneryReadCount; ++n) reads[n] = {numbered[n] / 2, numbered[n] % 2 == 1};
  return reads;
}();

}  // namespace corv::saver
