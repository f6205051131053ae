#include <string>

#include "saver/Form1.h"
#include "saver/Scene.h"

namespace corv::saver {

namespace {

constexpr engine::Colour kBlack = engine::Rgb(0, 0, 0);
constexpr engine::Colour kYellow = engine::Rgb(255, 255, 0);
constexpr engine::Colour kWhite = engine::Rgb(255, 255, 255);
constexpr engine::Colour kRed = engine::Rgb(255, 0, 0);
constexpr engine::Colour kBlue = engine::Rgb(0, 0, 255);

// The font weight passed with the message, and with every other text.
constexpr int kMessageWeight = 1;
constexpr int kTextWeight = 30;

struct TextPlace {
  int x, y;
};

// Where the calendar's five texts stand in each corner 0..3.
struct CalendarLayout {
  TextPlace dayShadow, day, weekday, time, month;
};

constexpr CalendarLayout kCalendarLayouts[4] = {
    {{15, 37}, {14, 36}, {10, 30}, {9, 20}, {24, 5}},              // top left
    {{15, 544}, {14, 543}, {10, 536}, {9, 526}, {25, 511}},        // bottom left
    {{741, 38}, {740, 37}, {734, 31}, {734, 21}, {751, 6}},        // top right
    {{741, 543}, {740, 542}, {735, 536}, {732, 526}, {750, 509}},  // bottom right
};

// A switch read from the store counts as on only at exactly 1; anything else a user may
// have stored by hand (2, -1) is off.
bool On(Int16 showSwitch) { return showSwitch == 1; }

}  // namespace

void Form1::TegoDDrw1_Frame() {
  if (FirstFrame == -1) {
    TotalSeconds = 0;
    FirstFrame = 0;
  }
  DrawBackground();
  if (On(ColorFish)) CreatureLayer(Layer::kDarkFish);
  if (On(ShowMessage)) DrawMessage();
  if (PlacementMode == "Custom") DrawCustomOverlay();
  DrawScenery(Layer::kBackScenery);
  CreatureLayer(Layer::kFarCreatures);
  DrawScenery(Layer::kMiddleArtifacts);
  DrawScenery(Layer::kBackCorals);
  CreatureLayer(Layer::kMiddleCreatures);
  DrawScenery(Layer::kLargePlants);
  DrawScenery(Layer::kBottomStrips);
  DrawScenery(Layer::kFrontCorals);
  DrawScenery(Layer::kFrontArtifacts);
  if (On(Calendar)) DrawCalendar();
  if (On(Bubbles)) BubbleBlock();
  CreatureLayer(Layer::kNearCreatures);
  svc_.sprites.FlipScreen();
}

void Form1::DrawScenery(Layer layer) {
  for (int row : kSceneryLayers.In(layer)) {
    const SceneryObject& object = kScenery[row];
    if (Shown(object)) svc_.sprites.DrawSprite(object.fields.sprite(*this));
  }
}

bool Form1::Shown(const SceneryObject& object) {
  switch (object.show.kind) {
    case SwitchKind::kNone:
      return true;
    case SwitchKind::kNumber:
      return On(object.fields.show(*this));
    case SwitchKind::kBoolean:
      // The strips' switches are Booleans: any true value shows the strip.
      return object.fields.show(*this) != 0;
    case SwitchKind::kWallChoice:
      return Bottom != kNoWall;
  }
  return false;
}

// Every text gets its own font call, also where two texts in a row share the font.
void Form1::DrawArialText(std::string_view text, int size, int weight, int x, int y,
                          engine::Colour colour) {
  svc_.sprites.SetTextFont("Arial", size, weight, false, false, false);
  svc_.sprites.DrawText(text, x, y, colour);
}

void Form1::DrawBackground() {
  if (WaterType != "2") {
    DrawScenery(Layer::kWater);
  } else {
    svc_.sprites.ClearScreen(kBlack);
  }
}

void Form1::DrawMessage() { DrawArialText(Message, FontSizeMsg, kMessageWeight, 100, 1, kYellow); }

void Form1::DrawCustomOverlay() {
  const std::string selected = "Selected Object: " + SelectedName;
  DrawArialText("Custom Mode", 46, kTextWeight, 225, 4, kBlack);
  DrawArialText("Custom Mode", 46, kTextWeight, 225, 2, kYellow);
  DrawArialText(selected, 24, kTextWeight, 225, 42, kBlack);
  DrawArialText(selected, 24, kTextWeight, 225, 40, kYellow);
  DrawArialText("Press the 'z' key to exit custom mode", 18, kTextWeight, 225, 65, kBlack);
  DrawArialText("Caution: Do not move completely off the screen!", 20, kTextWeight, 225, 84,
                kWhite);
}

// The date and time are read anew at every frame, so a run past midnight shows the new day.
void Form1::DrawCalendar() {
  DrawScenery(Layer::kCalendar);
  if (CalPos < 0 || CalPos > 3) return;
  const platform::CalendarTexts today = svc_.calendar.Now();
  const CalendarLayout& at = kCalendarLayouts[CalPos];
  DrawArialText(today.day, 46, kTextWeight, at.dayShadow.x, at.dayShadow.y, kBlack);
  DrawArialText(today.day, 46, kTextWeight, at.day.x, at.day.y, kRed);
  DrawArialText(today.weekday, 13, kTextWeight, at.weekday.x, at.weekday.y, kBlack);
  DrawArialText(today.time, 14, kTextWeight, at.time.x, at.time.y, kBlue);
  DrawArialText(today.month, 17, kTextWeight, at.month.x, at.month.y, kBlack);
}

}  // namespace corv::saver
