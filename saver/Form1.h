#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/DisplayEvents.h"
#include "engine/DisplayModes.h"
#include "engine/SoundEngine.h"
#include "engine/SpriteEngine.h"
#include "platform/Clocks.h"
#include "platform/Cursor.h"
#include "platform/MessageBox.h"
#include "platform/Random.h"
#include "platform/ScreenSaverState.h"
#include "platform/TickClock.h"
#include "settings/Store.h"

namespace corv::saver {

struct SceneryObject;
enum class Layer;

using Int16 = std::int16_t;
using Int32 = std::int32_t;
// A sprite's number as CreateSprite handed it out; 0 names no sprite.
using SpriteId = std::int32_t;

// The other windows of the program and its end, as the display window sees them.
class ProgramWindows {
 public:
  virtual ~ProgramWindows() = default;
  virtual void UnloadControlBox() = 0;
  virtual void UnloadPreview() = 0;
  // Ends the program: no event of any window or timer is handled after it.
  virtual void EndProgram() = 0;
};

// Everything the display window talks to.
struct Form1Services {
  settings::Store& store;
  engine::SpriteEngine& sprites;
  engine::SoundEngine& sound;
  engine::DisplayModeSource& modes;
  platform::TickClock& ticks;
  platform::CalendarClock& calendar;
  platform::SecondsClock& seconds;
  platform::Cursor& cursor;
  platform::ScreenSaverState& screenSaver;
  platform::MessageBoxes& messages;
  platform::Random& random;
  ProgramWindows& windows;
  // The install folder with its trailing separator.
  std::string installPath;
};

// The run state of one creature.
struct CreatureState {
  SpriteId Sprite = 0;
  Int16 Show = 0;
  Int16 Speed = 0;
  Int16 Freq = 0;
  Int16 Rate = 0;
  Int16 DriftRefX = 0;
  Int16 StepX = 0;
  Int16 DriftDelta = 0;
  Int16 ExitX = 0;
  Int16 EntryY = 0;
  Int16 Waiting = 0;
  Int16 RestCount = 0;
  std::uint32_t LastMoveTick = 0;
  // The two bottom fish only.
  Int16 Behaviour = 0;
  Int16 BehaviourCount = 0;
  Int16 StepY = 0;
  Int16 Paused = 0;
};

// The creatures in their fixed order: the creature set, Fish1..Fish9 being Creature(1)..
// Creature(9), then the five dark fish.
enum CreatureIndex : int {
  kFish1 = 1,
  kFish2,
  kFish3,
  kFish4,
  kFish5,
  kFish6,
  kFish7,
  kFish8,
  kFish9,
  kDolphin,
  kShark,
  kTurtle,
  kDarkFish1,
  kDarkFish2,
  kDarkFish3,
  kDarkFish4,
  kDarkFish5,
  kLastCreature = kDarkFish5,
};
constexpr int kCreatureCount = 12;  // the creature set, Fish1 to Turtle
constexpr int DarkFish(int k) { return kDarkFish1 + k - 1; }

// The full-screen aquarium window: its state, its load and unload, and its event handlers.
// Flags hold -1 for true and 0 for false; switches read from the store hold 1 (on) and 0 (off).
class Form1 : public engine::DisplayEvents {
 public:
  explicit Form1(Form1Services services);

  // Life of the window (Form1.cpp).
  void Form_Load();
  void Form_Unload();
  // Ends the screen saver: clears the running state, unloads the other windows and this one,
  // and ends the program.
  void CloseDown();

  // Events of the sprite engine (Form1Frame.cpp, Form1Input.cpp) and of the timers
  // (Form1Timers.cpp, Form1Sound.cpp).
  void TegoDDrw1_Frame() override;
  void TegoDDrw1_MouseMove(int button, int shift, int x, int y) override;
  void TegoDDrw1_MouseDown(int button, int shift, int x, int y) override;
  void TegoDDrw1_MouseUp(int button, int shift, int x, int y) override;
  void TegoDDrw1_KeyDown(int key, int shift) override;
  void TimerTotal_Timer() override;
  void TimerFish_Timer() override;
  void Timer2_Timer() override;
  void TimerApp_Timer() override;
  bool Running() const override { return running_; }

  // The animation rate for a creature's step delay; `rate` is kept outside 1..100.
  static Int16 RateFromSpeed(Int16 speed, Int16 rate);

  // Seconds of play before the sound is switched off for the SoundOff value as read, or
  // `seconds` unchanged when the value names none of the offered times (Form1Sound.cpp).
  static Int16 SwitchOffSeconds(std::string_view soundOffValue, Int16 seconds);

  // Display state. Public so that tests can set up and inspect any situation; the scenery's
  // fields are bound to their objects by the rows of saver/Scene.h.

  // General run state.
  std::string InstallPath;
  Int16 FirstFrame = 0;
  Int32 TotalSeconds = 0;
  Int16 StartupDone = 0;

  // Settings as read at load.
  Int16 ShowMessage = 0;
  std::string Message;
  Int16 FontSizeMsg = 0;
  Int16 Bubbles = 0;
  Int16 BubSpeed = 0;
  Int16 Sound = 0;
  Int16 Volume = 0;
  std::string SoundOffValue;
  Int16 CalPos = 0;
  Int16 Calendar = 0;
  std::string Water;
  std::string WaterType;
  std::string Bottom;
  Int16 MouseSens = 0;
  Int16 ColorFish = 0;
  Int16 BGRocksLeft = 0, BGRocksCenter = 0, BGRocksRight = 0;
  Int16 Castle = 0, Anchor = 0, City = 0, Horse = 0, Liberty = 0, LightHouse = 0,
        Lighthouse2 = 0, Pyramid = 0, Rome = 0, Statue = 0, Totem = 0, Statue2 = 0,
        Treasure = 0, Columns = 0;
  Int16 WallX = 0, WallY = 0;
  std::array<Int16, 7> BottomX{}, BottomY{};          // Bottom1X..Bottom6X at 1..6
  std::array<Int16, 4> DarkCliffX{}, DarkCliffY{};    // DarkCliff1X..DarkCliff3X at 1..3
  Int16 CastleX = 0, CastleY = 0, AnchorX = 0, AnchorY = 0, CityX = 0, CityY = 0,
        HorseX = 0, HorseY = 0, LibertyX = 0, LibertyY = 0, LightHouseX = 0, LightHouseY = 0,
        Lighthouse2X = 0, Lighthouse2Y = 0, PyramidX = 0, PyramidY = 0, RomeX = 0, RomeY = 0,
        Statue1X = 0, Statue1Y = 0, TotemX = 0, TotemY = 0, Statue2X = 0, Statue2Y = 0,
        TreasureX = 0, TreasureY = 0, ColumnsX = 0, ColumnsY = 0;
  std::array<Int16, 6> ShowCliff{}, CliffX{}, CliffY{};  // 1..5
  std::array<Int16, 15> Plant{}, CoralX{}, CoralY{};     // 1..14
  std::array<Int16, 7> OBottom{};                        // 1..6, -1/0

  // Creatures: Creature[kFish1..kLastCreature]; index 0 unused. Fish k's Show, Speed, Freq and
  // Rate are the elements ShowFish(k), FishSpeed(k), FishFreq(k), FishRate(k). Dark fish k is
  // Creature[DarkFish(k)]: its Sprite, Waiting, RestCount and LastMoveTick are DarkFishSprite(k),
  // DarkFishWaiting(k), DarkFishRestCount(k) and DarkFishLastMoveTick(k), its ExitX and EntryY
  // DarkFishX(k) and DarkFishY(k); its Show, Speed, Freq and Rate are fixed at construction.
  std::array<CreatureState, kLastCreature + 1> Creature{};

  // Bubbles: last step of streams 1..3 (0..2) and big bubbles 1..2 (3..4).
  std::array<std::uint32_t, 5> BubbleLastTick{};
  Int16 Bubble2X = 0, Bubble4X = 0, Bubble6X = 0;

  // Custom placement.
  std::string PlacementMode;
  SpriteId SelectedSprite = 0;
  std::string SelectedName;
  Int16 GrabX = 0, GrabY = 0;
  Int16 Dragging = 0;
  Int16 SavedX = 0, SavedY = 0;
  Int16 MouseMoves = 0;
  double MoveWindowStart = 0;    // the seconds clock, rounded, when the 10-second window opened
  bool MouseWindowOpen = false;  // a 10-second counting window runs from MoveWindowStart

  // Sound.
  Int16 SoundId = 0;
  Int16 SoundOffSeconds = 0;
  Int32 SoundSeconds = 0;
  Int16 SoundMinutes = 0;

  // Display survey.
  std::vector<engine::DisplayMode> DisplayModes;
  Int32 ModeIndex = 0;
  std::vector<std::string> List1;  // the mode list's items
  int List1Selected = -1;          // index of the selected item, -1 for none

  // Sprite numbers.
  SpriteId ShellSprite = 0, WaterSprite = 0, WallSprite = 0;
  std::array<SpriteId, 7> BottomSprite{};     // 1..6
  std::array<SpriteId, 4> DarkCliffSprite{};  // 1..3
  SpriteId CastleSprite = 0, AnchorSprite = 0, CitySprite = 0, HorseSprite = 0,
           LibertySprite = 0, LightHouseSprite = 0, Lighthouse2Sprite = 0, PyramidSprite = 0,
           RomeSprite = 0, Statue1Sprite = 0, TotemSprite = 0, Statue2Sprite = 0,
           TreasureSprite = 0, ColumnsSprite = 0;
  std::array<SpriteId, 15> CoralSprite{};  // 1..14
  std::array<SpriteId, 6> CliffSprite{};   // 1..5
  std::array<SpriteId, 151> Bubble2Sprite{}, Bubble4Sprite{};  // 1..150
  std::array<SpriteId, 101> Bubble6Sprite{};                   // 1..100
  Int16 BigBubble1Sprite = 0, BigBubble2Sprite = 0;

 private:
  // Load and close-down (Form1.cpp).
  void SetInitialState();
  void ReadSettings();
  Int16 ReadInt(std::string_view section, std::string_view key, std::string_view def);
  void ReadMessageAndSound();
  void ReadCreatures();
  void ReadSpeed(int creature, std::string_view key);
  void ReadScenery(int from, int to);
  void ReadSwitch(const SceneryObject& object);
  void EndProgram();

  // Display start (Form1Display.cpp) and its sprites (Form1Scenery.cpp, Form1Sprites.cpp).
  void OpenDirectDrawSession();
  int SurveyDisplayModes();
  void ReportDisplayFailure(int displayBits);
  void CreateScenerySprites();
  void LoadSceneryPicture(const SceneryObject& object, SpriteId sprite);
  void PlaceScenery(const SceneryObject& object, SpriteId sprite);
  void CreateMovingSprites();
  void CreateBubbleStreams();
  void CreateBigBubbles();
  void CreateCreatures();

  // Frame drawing (Form1Frame.cpp).
  void DrawScenery(Layer layer);
  bool Shown(const SceneryObject& object);
  void DrawArialText(std::string_view text, int size, int weight, int x, int y,
                     engine::Colour colour);
  void DrawBackground();
  void DrawMessage();
  void DrawCustomOverlay();
  void DrawCalendar();

  // The creature and bubble blocks of the frame and their movers (Form1Movers.cpp).
  bool StepDue(std::uint32_t lastTick, Int16 delay);
  Int16 RandomWhole(double span, double base);
  void CreatureBlock(int creature);
  void CreatureLayer(Layer layer);
  void BubbleBlock();
  void MoveCreature(int creature);
  void MoveSwimmer(int creature);
  void MoveFish1();
  void MoveFish2();
  void MoveFish3();
  void MoveFish4();
  void MoveFish5();
  void MoveFish6();
  void MoveFish7();
  void MoveFish8();
  void MoveFish9();
  void MoveDolphin();
  void MoveShark();
  void MoveTurtle();
  void MoveDarkFish(Int16 WhichDarkFish);
  void KeepAboveBottomLimit(CreatureState& fish);
  void MoveBubbleStream(const SpriteId* first, int count, int rise, double columnSpan,
                        Int16& column);
  void MoveBub1();
  void MoveBub2();
  void MoveBub3();
  void MoveBigBubble(SpriteId sprite);
  void MoveBub4();
  void MoveBub5();

  // Input and custom placement (Form1Input.cpp).
  void CheckWhichSprite();
  void CountMouseMove();
  void DragSelected(int x, int y);
  void SaveSelectedPosition();
  std::string_view SelectedPositionSection();

  // Sound (Form1Sound.cpp).
  void OpenDirectSoundSession();
  void SoundOff();

  Form1Services svc_;
  bool loaded_ = false;
  bool running_ = true;
};

}  // namespace corv::saver
