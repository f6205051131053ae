#include "saver/Form1.h"

#include <string>
#include <utility>

#include "saver/Scene.h"
#include "settings/Convert.h"
#include "settings/Schema.h"

namespace corv::saver {

namespace {

// Animation rates by step delay, slowest delays last; a delay above the last band keeps its rate.
struct SpeedBand {
  Int16 highestSpeed;
  Int16 rate;
};
constexpr SpeedBand kSpeedBands[] = {
    {10, 80},  {20, 95},  {30, 130}, {40, 140}, {50, 150},
    {60, 160}, {70, 170}, {80, 180}, {90, 190}, {100, 200},
};

}  // namespace

// The dark fish have no settings: their pace, rest and animation rate are theirs from the start,
// and they swim whenever the frame lets them (ColorFish).
Form1::Form1(Form1Services services) : svc_(std::move(services)) {
  for (int c = kFish1; c <= kLastCreature; ++c) {
    const FixedPace& fixed = RowOf(c).fixed;
    if (fixed.speed == 0) continue;
    CreatureState& creature = Creature[c];
    creature.Show = 1;
    creature.Speed = fixed.speed;
    creature.Freq = fixed.rest;
    creature.Rate = fixed.rate;
  }
}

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
  for (int c = kFish1; c <= kLastCreature; ++c) {
    const CreatureRow& row = RowOf(c);
    CreatureState& creature = Creature[c];
    creature.Waiting = row.swimsAtLoad ? 0 : -1;
    creature.RestCount = row.restAtLoad;
    if (row.drift.dy != 0) creature.DriftRefX = row.drift.refX;
    if (row.bottomFish) {
      creature.Behaviour = 1;
      creature.BehaviourCount = 0;
    }
  }
}

Int16 Form1::ReadInt(std::string_view section, std::string_view key, std::string_view def) {
  return settings::ReadInt16(svc_.store.ReadSetting(section, key, def), def);
}

void Form1::ReadSettings() {
  ReadMessageAndSound();
  Water = svc_.store.ReadSetting("Settings", "Water", "1");
  WaterType = svc_.store.ReadSetting("Settings", "WaterType", "1");
  ReadScenery(0, kSceneryReadsBeforeCreatures);
  ReadCreatures();
  ReadScenery(kSceneryReadsBeforeCreatures, kSceneryReadCount);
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

// The switches, then the step delays, then the rests of the creature set, each in creature
// order; the dark fish have no settings but ColorFish.
void Form1::ReadCreatures() {
  for (int c = kFish1; c <= kCreatureCount; ++c)
    Creature[c].Show = ReadInt("Fish", RowOf(c).keys.show, "");
  ColorFish = ReadInt("Scenery", "ColorFish", "");
  for (int c = kFish1; c <= kCreatureCount; ++c) ReadSpeed(c, RowOf(c).keys.speed);
  for (int c = kFish1; c <= kCreatureCount; ++c)
    Creature[c].Freq = ReadInt("Fish", RowOf(c).keys.freq, "1");
}

void Form1::ReadSpeed(int creature, std::string_view key) {
  CreatureState& c = Creature[creature];
  c.Speed = ReadInt("Fish", key, "1");
  c.Rate = RateFromSpeed(c.Speed, c.Rate);
}

// The scenery's reads from..to-1 in the load's order.
void Form1::ReadScenery(int from, int to) {
  for (int n = from; n < to; ++n) {
    const SceneryRead& read = kSceneryReads[n];
    const SceneryObject& object = kScenery[read.object];
    if (read.position) {
      const std::string name(object.name);
      object.fields.x(*this) = ReadInt(object.positions, name + "X", kPositionDefault);
      object.fields.y(*this) = ReadInt(object.positions, name + "Y", kPositionDefault);
    } else {
      ReadSwitch(object);
    }
  }
}

void Form1::ReadSwitch(const SceneryObject& object) {
  const SwitchKey& show = object.show;
  const std::string stored = svc_.store.ReadSetting(show.section, show.key, show.def);
  switch (show.kind) {
    case SwitchKind::kNumber:
      object.fields.show(*this) = settings::ReadInt16(stored, show.def);
      return;
    case SwitchKind::kBoolean:
      object.fields.show(*this) = settings::ReadBoolean(stored, show.def) ? -1 : 0;
      return;
    case SwitchKind::kWallChoice:
      Bottom = settings::LeadingNumberText(stored);
      return;
    case SwitchKind::kNone:
      return;
  }
}

}  // namespace corv::saver
