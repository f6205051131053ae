#include "saver/Form1.h"

#include <string>
#include <utility>

#include "settings/Convert.h"
#include "settings/Schema.h"

namespace corv::saver {

namespace {

// 16-bit fields read with the default "1", in reading order.
struct IntKey {
  std::string_view key;
  Int16 Form1::*field;
};

constexpr IntKey kPositions[] = {
    {"CastleX", &Form1::CastleX}, {"CastleY", &Form1::CastleY}, {"AnchorX", &Form1::AnchorX},
    {"AnchorY", &Form1::AnchorY}, {"CityX", &Form1::CityX},     {"CityY", &Form1::CityY},
};

constexpr IntKey kPositions2[] = {
    {"TreasureX", &Form1::TreasureX},
    {"TreasureY", &Form1::TreasureY},
    {"LightHouseX", &Form1::LightHouseX},
    {"LightHouseY", &Form1::LightHouseY},
    {"ColumnsX", &Form1::ColumnsX},
    {"ColumnsY", &Form1::ColumnsY},
    {"Statue1X", &Form1::Statue1X},
    {"Statue1Y", &Form1::Statue1Y},
    {"Statue2X", &Form1::Statue2X},
    {"Statue2Y", &Form1::Statue2Y},
    {"Lighthouse2X", &Form1::Lighthouse2X},
    {"Lighthouse2Y", &Form1::Lighthouse2Y},
    {"LibertyX", &Form1::LibertyX},
    {"LibertyY", &Form1::LibertyY},
    {"PyramidX", &Form1::PyramidX},
    {"PyramidY", &Form1::PyramidY},
    {"TotemX", &Form1::TotemX},
    {"TotemY", &Form1::TotemY},
    {"HorseX", &Form1::HorseX},
    {"HorseY", &Form1::HorseY},
    {"RomeX", &Form1::RomeX},
    {"RomeY", &Form1::RomeY},
};

constexpr IntKey kArtifacts[] = {
    {"Horse", &Form1::Horse},
    {"LightHouse", &Form1::LightHouse},
    {"Columns", &Form1::Columns},
    {"Castle", &Form1::Castle},
    {"Treasure", &Form1::Treasure},
    {"Anchor", &Form1::Anchor},
    {"Statue", &Form1::Statue},
    {"Statue2", &Form1::Statue2},
    {"Lighthouse2", &Form1::Lighthouse2},
    {"City", &Form1::City},
    {"Liberty", &Form1::Liberty},
    {"Pyramid", &Form1::Pyramid},
    {"Totem", &Form1::Totem},
    {"Rome", &Form1::Rome},
};

// The dolphin, shark and turtle in creature order with their keys.
struct BigCreatureKeys {
  int creature;
  std::string_view show, speed, freq;
};
constexpr BigCreatureKeys kBigCreatures[] = {
    {kDolphin, "ShowDolphin", "Dolphin", "FreqDolphin"},
    {kShark, "ShowShark", "Shark", "FreqShark"},
    {kTurtle, "ShowTurtle", "Turtle", "FreqTurtle"},
};

// Animation rates by step delay, slowest delays last; a delay above the last band keeps its rate.
struct SpeedBand {
  Int16 highestSpeed;
  Int16 rate;
};
constexpr SpeedBand kSpeedBands[] = {
    {10, 80},  {20, 95},  {30, 130}, {40, 140}, {50, 150},
    {60, 160}, {70, 170}, {80, 180}, {90, 190}, {100, 200},
};

std::string Numbered(std::string_view prefix, int number, std::string_view suffix = {}) {
  return std::string(prefix) + std::to_string(number) + std::string(suffix);
}

}  // namespace

Form1::Form1(Form1Services services) : svc_(std::move(services)) {}

void Form1::Form_Load() {
  loaded_ = true;
  if (settings::NeedsFirstRun(svc_.store)) settings::SetRegistry(svc_.store);
  InstallPath = svc_.installPath;
  SetInitialState();
  // The engines draw only into the full-screen display, and the window stays hidden until
  // the start-up routine places it: nothing to hide here.
  ReadSettings();
  if (SoundOffValue != "Never") SoundOff();
  svc_.cursor.ShowCursor(false);
  OpenDirectDrawSession();
  if (!running_) return;  // the display could not be opened and the program has ended
  OpenDirectSoundSession();
}

void Form1::Form_Unload() {
  svc_.sound.FreeSound(SoundId);
  svc_.sound.StopAllSounds();
  svc_.cursor.ShowCursor(true);
  loaded_ = false;
}

void Form1::CloseDown() {
  svc_.screenSaver.SetScreenSaverRunning(false);
  svc_.windows.UnloadControlBox();
  svc_.windows.UnloadPreview();
  if (loaded_) Form_Unload();
  EndProgram();
}

void Form1::EndProgram() {
  running_ = false;
  svc_.windows.EndProgram();
}

Int16 Form1::RateFromSpeed(Int16 speed, Int16 rate) {
  if (speed < 1) return rate;
  for (const SpeedBand& band : kSpeedBands)
    if (speed <= band.highestSpeed) return band.rate;
  return rate;
}

void Form1::SetInitialState() {
  StartupDone = 0;
  FirstFrame = -1;
  for (int k = kFish1; k <= kTurtle; ++k) {
    Creature[k].Waiting = k == kFish1 ? 0 : -1;
    Creature[k].RestCount = 0;
  }
  for (int k : {kFish8, kFish9}) {
    Creature[k].Behaviour = 1;
    Creature[k].BehaviourCount = 0;
  }
  for (int k : {kFish3, kFish7, kDolphin}) Creature[k].DriftRefX = 800;
  for (int k : {kFish4, kFish5}) Creature[k].DriftRefX = 0;
  DarkFishWaiting = {0, 0, -1, -1, -1, -1};
  DarkFishRestCount = {0, 0, 34, 31, 24, 17};
}

Int16 Form1::ReadInt(std::string_view section, std::string_view key, std::string_view def) {
  return settings::ReadInt16(svc_.store.ReadSetting(section, key, def), def);
}

void Form1::ReadSettings() {
  ReadMessageAndSound();
  ReadWaterAndWall();
  ReadCreatures();
  ReadScenery();
  MouseSens = ReadInt("Settings", "MouseSens", "1");
  BubSpeed = ReadInt("Settings", "BubSpeed", "1");
}

void Form1::ReadMessageAndSound() {
  ShowMessage = ReadInt("Settings", "ShowMessage", "1");
  Message = svc_.store.ReadSetting("Settings", "Message", "1");
  FontSizeMsg = ReadInt("Settings", "FontSizeMsg", "1");
  Bubbles = ReadInt("Settings", "Bubbles", "1");
  Sound = ReadInt("Settings", "Sound", "1");
  SoundOffValue = svc_.store.ReadSetting("Settings", "SoundOff", "1");
  const auto minutes = settings::ParseDecimal(SoundOffValue);
  if (!minutes) {
    SoundOffValue = "1";
  } else if (*minutes == 0) {
    SoundOffValue = "Never";
  }
  Volume = ReadInt("Settings", "Volume", "1");
  CalPos = ReadInt("Settings", "CalPos", "1");
  Calendar = ReadInt("Settings", "Calendar", "1");
}

void Form1::ReadWaterAndWall() {
  Water = svc_.store.ReadSetting("Settings", "Water", "1");
  WaterType = svc_.store.ReadSetting("Settings", "WaterType", "1");
  for (int k = 1; k <= 6; ++k) {
    BottomX[k] = ReadInt("Positions", Numbered("Bottom", k, "X"), "1");
    BottomY[k] = ReadInt("Positions", Numbered("Bottom", k, "Y"), "1");
  }
  Bottom = settings::LeadingNumberText(svc_.store.ReadSetting("Settings", "Bottom", "1"));
  WallX = ReadInt("Positions", "WallX", "1");
  WallY = ReadInt("Positions", "WallY", "1");
}

void Form1::ReadCreatures() {
  for (int k = kFish1; k <= kFish9; ++k)
    Creature[k].Show = ReadInt("Fish", Numbered("ShowFish", k), "");
  for (const BigCreatureKeys& c : kBigCreatures)
    Creature[c.creature].Show = ReadInt("Fish", c.show, "");
  ColorFish = ReadInt("Scenery", "ColorFish", "");
  for (int k = kFish1; k <= kFish9; ++k) ReadSpeed(k, Numbered("FishSpeed", k));
  for (const BigCreatureKeys& c : kBigCreatures) ReadSpeed(c.creature, c.speed);
  for (int k = kFish1; k <= kFish9; ++k)
    Creature[k].Freq = ReadInt("Fish", Numbered("FishFreq", k), "1");
  for (const BigCreatureKeys& c : kBigCreatures)
    Creature[c.creature].Freq = ReadInt("Fish", c.freq, "1");
}

void Form1::ReadSpeed(int creature, std::string_view key) {
  CreatureState& c = Creature[creature];
  c.Speed = ReadInt("Fish", key, "1");
  c.Rate = RateFromSpeed(c.Speed, c.Rate);
}

void Form1::ReadScenery() {
  for (int k = 1; k <= 6; ++k)
    OBottom[k] =
        settings::ReadBoolean(svc_.store.ReadSetting("Scenery", Numbered("OBottom", k), ""), "")
            ? -1
            : 0;
  BGRocksLeft = ReadInt("Scenery", "BGRocksLeft", "1");
  BGRocksCenter = ReadInt("Scenery", "BGRocksCenter", "1");
  BGRocksRight = ReadInt("Scenery", "BGRocksRight", "1");
  for (int k = 1; k <= 3; ++k) {
    DarkCliffX[k] = ReadInt("Positions", Numbered("DarkCliff", k, "X"), "1");
    DarkCliffY[k] = ReadInt("Positions", Numbered("DarkCliff", k, "Y"), "1");
  }
  for (const IntKey& k : kPositions) this->*k.field = ReadInt("Positions", k.key, "1");
  for (const IntKey& k : kPositions2) this->*k.field = ReadInt("Positions2", k.key, "1");
  for (const IntKey& k : kArtifacts) this->*k.field = ReadInt("Artifacts", k.key, "1");
  for (int k = 1; k <= 5; ++k) ShowCliff[k] = ReadInt("Scenery", Numbered("Cliff0", k), "1");
  for (int k = 1; k <= 5; ++k) {
    CliffX[k] = ReadInt("Positions3", Numbered("Cliff", k, "X"), "1");
    CliffY[k] = ReadInt("Positions3", Numbered("Cliff", k, "Y"), "1");
  }
  for (int k = 1; k <= 14; ++k) Plant[k] = ReadInt("Corals", Numbered("Plant", k), "1");
  for (int k = 1; k <= 14; ++k) {
    const std::string_view section = k <= 4 ? "Positions2" : "Positions3";
    CoralX[k] = ReadInt(section, Numbered("Coral", k, "X"), "1");
    CoralY[k] = ReadInt(section, Numbered("Coral", k, "Y"), "1");
  }
}

}  // namespace corv::saver
