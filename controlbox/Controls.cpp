/*
 * Lays out the control box as one table of controls and answers lookups on it. Small builder
 * functions fill in what each kind of control has in common, and one function for each page, with
 * one more for the bottom bar, appends the finished entries to a single vector. The vector is
 * built on first use and then stays unchanged, so the pointers and spans handed out remain valid.
 * Position in the table and order of loading are separate: LoadOrder sorts by each control's load
 * step. The storage keys, ranges and defaults are kept beside the layout, in the same entry.
 */
#include "controlbox/Controls.h"

#include <algorithm>

namespace corv::controlbox {

namespace {

// The table reads as a table: one control a line where it fits, laid out by hand.
// clang-format off
constexpr PageDef kPages[] = {
    {Page::kWater, "Water"},         {Page::kFish, "Fish"},     {Page::kScenery, "Scenery"},
    {Page::kSettings, "Settings"},   {Page::kArtifacts, "Artifacts"},
    {Page::kPlants, "Plants"},       {Page::kMusic, "Music"},
};

constexpr Font kArial{"Arial", 825, false};
constexpr Font kArialBold{"Arial", 825, true};
constexpr Font kArialSmall{"Arial", 675, false};
constexpr Font kSmallFonts{"Small Fonts", 675, false};
constexpr Font kHintFont{"MS Sans Serif", 975, false};

// The choices of cboSoundOff, the word first and then rising numbers. The label around that list
// ends in "min.", so the numbers stand for minutes. They are texts, which fits the list's kText
// conversion.
constexpr std::string_view kSoundOffItems[] = {
    "Never", "1",  "2",  "3",   "4",   "5",   "10",  "15",  "20",  "30",
    "45",    "60", "90", "120", "180", "240", "300", "360", "420", "480"};

// Section names used for both reading and writing, unless an entry sets its own writeSection. A
// changed spelling here would move every setting stored under that name.
constexpr std::string_view kSettings = "Settings";
constexpr std::string_view kFish = "Fish";
constexpr std::string_view kScenery = "Scenery";

// The adjacent literals join into one string, so the spaces at the start of the second piece are
// what separates the two sentences on screen.
constexpr std::string_view kPositionHint =
    " To position these objects, run the screensaver and press the \"X\" key on your keyboard."
    "    The screensaver will enter the CUSTOM MODE where you can click an object and move it "
    "to your desired location.";
constexpr std::string_view kArtifactsHint =
    " To position the artifacts, run the screensaver and press the \"X\" key on your keyboard."
    "    The screensaver will enter the CUSTOM MODE where you can click an object and move it "
    "to your desired location.";
constexpr std::string_view kPlantsHint =
    " To position these objetcs, run the screensaver and press the \"X\" key on your keyboard."
    "    The screensaver will enter the CUSTOM MODE where you can click an object and move it "
    "to your desired location.";

// A plain check box: its state as "0" or "1" under its key.
Control CheckBox(std::string_view name, int index, Page page, std::string_view container,
                 Twips rect, std::string_view caption, std::string_view section,
                 std::string_view key, std::string_view readDefault, LoadStep load) {
  // Designated initialisers must follow the order in which Control declares its fields, here and
  // in the builders below; a field left out keeps its default. The control comes back by value, so
  // a caller can adjust the copy, such as its font, tooltip or writer, before pushing it into the
  // table.
  return {.name = name, .index = index, .kind = Kind::kCheckBox, .page = page,
          .container = container, .rect = rect, .caption = caption,
          .writer = Writer::kCheckState, .section = section, .key = key,
          .conversion = Conversion::kWholeNumber, .readDefault = readDefault, .load = load,
          .min = 0, .max = 1};
}

// Takes no index and sets no writer or load step. The name given here is what the controls inside
// the frame pass as their container, so renaming a frame means changing its children too.
Control Frame(std::string_view name, Page page, Twips rect, std::string_view caption,
              std::string_view tooltip = {}, Font font = kArialBold) {
  return {.name = name, .kind = Kind::kFrame, .page = page, .rect = rect, .caption = caption,
          .tooltip = tooltip, .font = font};
}

// An index of -1 means a label that stands alone; 0 and up makes it a member of an array sharing
// one name, which is how lblSpeed repeats down the Fish page. The same convention holds for the
// other builders that take an index.
Control Label(std::string_view name, int index, Page page, std::string_view container,
              Twips rect, std::string_view caption, Font font = kArial,
              Align align = Align::kLeft) {
  return {.name = name, .index = index, .kind = Kind::kLabel, .page = page,
          .container = container, .rect = rect, .caption = caption, .font = font,
          .align = align};
}

// The picture is a relative path, and nothing here checks that it exists.
Control Thumbnail(std::string_view name, int index, Page page, std::string_view container,
                  Twips rect, std::string_view picture) {
  return {.name = name, .index = index, .kind = Kind::kThumbnail, .page = page,
          .container = container, .rect = rect, .picture = picture};
}

// A line is just a thin rectangle: the callers give 15 as the height for a horizontal one and 15
// as the width for a vertical one.
Control Line(std::string_view name, int index, Page page, std::string_view container,
             Twips rect) {
  return {.name = name, .index = index, .kind = Kind::kLine, .page = page,
          .container = container, .rect = rect};
}

// A scroll bar with its echo box, loaded and written as a whole number.
Control Bar(std::string_view name, int index, Kind kind, Page page, std::string_view container,
            Twips rect, std::string_view section, std::string_view key,
            std::string_view readDefault, LoadStep load, int min, int max, int largeChange,
            int design, std::string_view echo) {
  // Here min and max are the values at the two ends, and min may be the larger: the fish speed
  // runs from 100 to 1 and the volume from 0 to -2500. Code that clamps to this range must not
  // assume min <= max. An empty echo name also turns scrollHandler off, which is the case for
  // vsbVolume.
  return {.name = name, .index = index, .kind = kind, .page = page, .container = container,
          .rect = rect, .writer = Writer::kScrollBar, .section = section, .key = key,
          .conversion = Conversion::kWholeNumber, .readDefault = readDefault, .load = load,
          .min = min, .max = max, .largeChange = largeChange, .design = design,
          .scrollHandler = !echo.empty(), .echo = echo};
}

// A box is tied to its bar by name: it must be called what the bar has in its echo field, and it
// is given the same index. HSBSpeed(3) names txtSpeed, so its box is txtSpeed(3).
Control EchoBox(std::string_view name, int index, Page page, std::string_view container,
                Twips rect, Font font = kSmallFonts, Align align = Align::kLeft) {
  return {.name = name, .index = index, .kind = Kind::kEchoBox, .page = page,
          .container = container, .rect = rect, .font = font, .align = align};
}

// Buttons carry no writer, key or load step, so a button's entry says nothing about what a click
// does.
Control Button(std::string_view name, Page page, std::string_view container, Twips rect,
               std::string_view caption, Font font = kArial, std::string_view tooltip = {}) {
  return {.name = name, .kind = Kind::kButton, .page = page, .container = container,
          .rect = rect, .caption = caption, .tooltip = tooltip, .font = font};
}

// A member of an option array; member 0 carries the array's load step.
Control Option(std::string_view name, int index, Page page, std::string_view container,
               Twips rect, std::string_view caption, Writer writer, std::string_view key,
               LoadStep load) {
  // With the load step on member 0 alone, LoadOrder lists an option array once instead of once per
  // button; Members then gives the other buttons. The section is fixed to Settings, even for
  // optBottom, which sits on the Scenery page.
  return {.name = name, .index = index, .kind = Kind::kOptionButton, .page = page,
          .container = container, .rect = rect, .caption = caption, .writer = writer,
          .section = kSettings, .key = key, .conversion = Conversion::kWholeNumber,
          .readDefault = "1", .load = index == 0 ? load : LoadStep{}};
}

// A container is pushed before the controls inside it, here and on the other pages. The rectangle
// of a contained control counts from its container's corner: imgMain at 15, 15 lies just inside
// picMain, not at the top left of the page.
void AddWaterPage(std::vector<Control>& c) {
  constexpr Page p = Page::kWater;
  c.push_back(Label("Label1", -1, p, {}, {165, 735, 2850, 735},
                    "Choose a water type from the dropdown list below.  A screenshot will "
                    "appear in the window to the left"));
  // Stored as text with an empty default, so a missing key can be told from a chosen name. Its
  // step 7 comes before the 19 of optWater, which names the same Water key, so the list is loaded
  // first.
  c.push_back({.name = "cboWater", .kind = Kind::kDropDownCombo, .page = p,
               .rect = {105, 1380, 3120, 315}, .caption = "Water Backgrounds",
               .writer = Writer::kWaterList, .section = kSettings, .key = "Water",
               .conversion = Conversion::kText, .readDefault = "", .load = {7, 0}});
  c.push_back({.name = "picMain", .kind = Kind::kPictureBox, .page = p,
               .rect = {3345, 675, 4995, 3540}, .border = 1});
  c.push_back({.name = "imgMain", .kind = Kind::kImage, .page = p, .container = "picMain",
               .rect = {15, 15, 4875, 3420}});
  // Hidden at the start. It overlaps picMain, so showing it would cover part of the picture.
  c.push_back({.name = "picStart", .kind = Kind::kPictureBox, .page = p,
               .rect = {3150, 675, 1140, 405}, .shown = false});
  c.push_back(Frame("fraWaterStyle", p, {900, 1845, 1380, 1050}, "Water Style",
                    "Choose your water"));
  // The two buttons sit 285 twips apart, at 435 and 720. Both pass the step {19, 0}, but Option
  // keeps it only for the first.
  for (int i = 0; i < 2; ++i) {
    c.push_back(Option("optWater", i, p, "fraWaterStyle", {135, 435 + 285 * i, 1095, 255},
                       i == 0 ? "Image" : "Black", Writer::kWaterStyle, "WaterType", {19, 0}));
    // The choice involves a second key besides WaterType, the one cboWater is stored under. back()
    // is the option just pushed, so this line has to stay directly after that push.
    c.back().key2 = "Water";
  }
  // The white panel is pushed before the label and the colour button that lie on it. It spans 120
  // to 3210 across and 3045 to 5025 down, and both fit within that.
  c.push_back({.name = "Shape4", .kind = Kind::kShape, .page = p,
               .rect = {120, 3045, 3090, 1980}, .back = kWhite});
  c.push_back(Label("Label66", -1, p, {}, {195, 3135, 2940, 1455},
                    "This screensaver is best viewed if you use the highest color setting your "
                    "computer allows. (Highest 32-Bit)",
                    {"Arial", 1125, true}));
  // An explicit fore wins over the colour CaptionColour would pick by kind, which for a label is
  // black.
  c.back().fore = kBrightBlue;
  c.push_back(Button("cmdColor", p, {}, {585, 4590, 2115, 330}, "Set Color Here"));
  c.push_back(Label("Label2", -1, p, {}, {3435, 4230, 4920, 225},
                    "This water type will be used unless you change it", kArial,
                    Align::kCentre));
  c.push_back(Button("cmdFactory", p, {}, {6960, 5565, 1485, 465}, "Reset to Factory Defaults"));
}

// One row of the Fish page: a creature with its show box, speed bar and frequency bar.
struct Creature {
  // Names of the controls in the row. Each echo name is used twice, for the bar's echo field and
  // for the box itself, which keeps the two in step.
  std::string_view box, speed, speedEcho, freq, freqEcho;
  int index;  // the array index of the Fish members, -1 for the three named creatures
  // Keys in the Fish section. They are spelled out because they follow no single pattern: fish 1
  // has FishSpeed1 and FishFreq1, while the turtle has Turtle and FreqTurtle.
  std::string_view showKey, speedKey, freqKey;
  std::string_view picture;
  int loadRank;  // Fish1 to Fish9, then Dolphin, Shark, Turtle
};

// Rows stand in screen order, the first six in the left column and the rest in the right. That
// differs from the load order: the turtle is drawn before the dolphin and the shark but has the
// last rank. AddFishPage counts on exactly twelve rows, six to a column.
constexpr Creature kCreatures[] = {
    {"ChkFish", "HSBSpeed", "txtSpeed", "hsbFreq", "txtFreq", 0, "ShowFish1", "FishSpeed1",
     "FishFreq1", "fish/1Angel5.bmp", 0},
    {"ChkFish", "HSBSpeed", "txtSpeed", "hsbFreq", "txtFreq", 1, "ShowFish2", "FishSpeed2",
     "FishFreq2", "fish/1ClownFish5.bmp", 1},
    {"ChkFish", "HSBSpeed", "txtSpeed", "hsbFreq", "txtFreq", 2, "ShowFish3", "FishSpeed3",
     "FishFreq3", "fish/2butterfly5.bmp", 2},
    {"ChkFish", "HSBSpeed", "txtSpeed", "hsbFreq", "txtFreq", 3, "ShowFish4", "FishSpeed4",
     "FishFreq4", "fish/1MyFish5.bmp", 3},
    {"ChkFish", "HSBSpeed", "txtSpeed", "hsbFreq", "txtFreq", 4, "ShowFish5", "FishSpeed5",
     "FishFreq5", "fish/2MyFish5.bmp", 4},
    {"ChkFish", "HSBSpeed", "txtSpeed", "hsbFreq", "txtFreq", 5, "ShowFish6", "FishSpeed6",
     "FishFreq6", "fish/3MyFish5.bmp", 5},
    {"ChkFish", "HSBSpeed", "txtSpeed", "hsbFreq", "txtFreq", 6, "ShowFish7", "FishSpeed7",
     "FishFreq7", "fish/4MyFish5.bmp", 6},
    {"ChkFish", "HSBSpeed", "txtSpeed", "hsbFreq", "txtFreq", 7, "ShowFish8", "FishSpeed8",
     "FishFreq8", "fish/Fisheat5.bmp", 7},
    {"ChkFish", "HSBSpeed", "txtSpeed", "hsbFreq", "txtFreq", 8, "ShowFish9", "FishSpeed9",
     "FishFreq9", "fish/2Fisheat5.bmp", 8},
    {"ChkTurtle", "HSBSpeedTurtle", "txtSpeedTurtle", "hsbFreqTurtle", "txtFreqTurtle", -1,
     "ShowTurtle", "Turtle", "FreqTurtle", "fish/Turtle4.bmp", 11},
    {"ChkDolphin", "HSBSpeedDolphin", "txtSpeedDolphin", "hsbFreqDolphin", "txtFreqDolphin", -1,
     "ShowDolphin", "Dolphin", "FreqDolphin", "fish/Dolphin5.bmp", 9},
    {"ChkShark", "HSBSpeedShark", "txtSpeedShark", "hsbFreqShark", "txtFreqShark", -1,
     "ShowShark", "Shark", "FreqShark", "fish/Shark5.bmp", 10},
};

// Rows are 945 twips apart from the top of the page; the left column is a little narrower.
constexpr int kFishTop = 405;
// The last row starts at 405 + 5 * 945 = 5130. Controls in a row are placed by offsets from its
// top, the lowest ending at 615 + 240 = 855, so a smaller pitch soon makes rows touch.
constexpr int kFishRow = 945;
// The column positions and widths belong together. On the left, 75 + 1740 + 2040 + 30 + 345 =
// 4230, just short of the dividing line at 4260.
constexpr int kFishColumnX[] = {75, 4305};
constexpr int kFishBarWidth[] = {2040, 2070};
constexpr int kFishEchoWidth[] = {345, 375};
// The right edge of the second column's echo boxes: 4305 + 1740 + 2070 + 30 + 375 = 8520. It is
// written as a number, so changing a width above means working it out again.
constexpr int kFishRight = 8520;

// The step of a creature's control within two load steps: Fish1 to Fish9 in the first, the
// dolphin, the shark and the turtle in the second.
LoadStep CreatureStep(int firstStep, int rank) {
  // Rank 8 with first step 12 gives {12, 8}, and rank 11 gives {13, 2}. Each call therefore takes
  // up two steps, which is why the callers pass 12, 14 and 16 and no other control may use 13, 15
  // or 17.
  return rank < 9 ? LoadStep{firstStep, rank} : LoadStep{firstStep + 1, rank - 9};
}

// Adds seven controls for each creature, all placed from the row's x and top, then the dividing
// lines. Row 7, for example, is column 1 and second from the top: x is 4305, top is 405 + 945 =
// 1350 and the bars start at 6045.
void AddFishPage(std::vector<Control>& c) {
  constexpr Page p = Page::kFish;
  for (int row = 0; row < 12; ++row) {
    const Creature& k = kCreatures[row];
    const int column = row / 6;
    const int x = kFishColumnX[column];
    const int top = kFishTop + kFishRow * (row % 6);
    const int barX = x + 1740;
    const int barW = kFishBarWidth[column];
    const int echoX = barX + barW + 30;
    const int echoW = kFishEchoWidth[column];
    const bool fish = k.index >= 0;
    // Indexed by row and not by the creature's own index, which is -1 for the last three; the row
    // keeps the twelve pictures apart. The speed and frequency labels do the same.
    c.push_back(Thumbnail("picFish", row, p, {}, {x, top + 45, 1005, 855}, k.picture));
    Control box = CheckBox(k.box, k.index, p, {}, {x + 1050, top + 330, 645, 270}, "Show", kFish,
                           k.showKey, "", CreatureStep(12, k.loadRank));
    // CheckBox takes no font, so the smaller one is set on the copy before it goes into the table.
    box.font = kArialSmall;
    c.push_back(box);
    c.push_back(Label("lblSpeed", row, p, {}, {barX, top + 30, barW, 165},
                      "Speed: Slow >>>>> Fast", kArialSmall));
    // The bar runs from 100 down to 1, so under a label reading Slow to Fast a smaller number
    // means a faster fish. The design value is 10, except for the second fish, which has 1.
    c.push_back(Bar(k.speed, k.index, Kind::kHScrollBar, p, {}, {barX, top + 195, barW, 240},
                    kFish, k.speedKey, "", CreatureStep(14, k.loadRank), 100, 1, 10,
                    k.index == 1 ? 1 : 10, k.speedEcho));
    c.push_back(EchoBox(k.speedEcho, k.index, p, {}, {echoX, top + 195, echoW, 240}));
    c.push_back(Label("lblFreq", row, p, {}, {barX, top + 450, barW, 165},
                      "Frequency: More >>>> Less", kArialSmall));
    // Here the numbers rise from 25 to 60 under a label reading More to Less, so a larger number
    // means the creature appears less often. The first fish has the design value 60 and the others
    // 25.
    c.push_back(Bar(k.freq, k.index, Kind::kHScrollBar, p, {}, {barX, top + 615, barW, 240},
                    kFish, k.freqKey, "", CreatureStep(16, k.loadRank), 25, 60, 5,
                    fish && k.index == 0 ? 60 : 25, k.freqEcho));
    c.push_back(EchoBox(k.freqEcho, k.index, p, {}, {echoX, top + 615, echoW, 240}));
  }
  // Thin lines between the rows, and one between the columns.
  for (int row = 1; row < 6; ++row) {
    // Rows 1 to 5 give lines at 1350, 2295, 3240, 4185 and 5130, each on the top edge of its row.
    // They take the indices 0 to 4, which leaves 5 for the vertical line.
    const int y = kFishTop + kFishRow * row;
    c.push_back(Line("linFish", row - 1, p, {}, {kFishColumnX[0], y, kFishRight - 75, 15}));
  }
  c.push_back(Line("linFish", 5, p, {}, {4260, kFishTop, 15, kFishRow * 6}));
}

void AddSceneryPage(std::vector<Control>& c) {
  constexpr Page p = Page::kScenery;
  c.push_back(Frame("fraOceanBottoms", p, {75, 690, 2880, 4275}, "Ocean Type Bottoms",
                    "Select a ocean style bottom"));
  // Captions, keys and pictures are matched by position, so a change to one array has to be made
  // in all three. The views point to string literals, which outlive these local arrays.
  constexpr std::string_view kBottomCaptions[] = {"Ocean Bottom 1", "Ocean Bottom 2",
                                                  "Ocean Bottom 3", "Ocean Bottom 4",
                                                  "Ocean Bottom 5", "Ocean Bottom 6"};
  constexpr std::string_view kBottomKeys[] = {"OBottom1", "OBottom2", "OBottom3",
                                              "OBottom4", "OBottom5", "OBottom6"};
  constexpr std::string_view kBottomPictures[] = {
      "Bottom/bottom01.bmp", "Bottom/bottom02.bmp", "Bottom/bottom03.bmp",
      "Bottom/bottom04.bmp", "Bottom/bottom05.bmp", "Bottom/bottom06.bmp"};
  for (int i = 0; i < 6; ++i) {
    const int top = 315 + 660 * i;
    // These boxes are kept as a true or false text instead of the 0 or 1 that CheckBox sets up, so
    // both the writer and the conversion are replaced. Changing only one would make writing and
    // reading disagree on the form.
    Control box = CheckBox("chkOBottom", i, p, "fraOceanBottoms", {105, top, 1005, 435},
                           kBottomCaptions[i], kScenery, kBottomKeys[i], "", {18, i});
    box.writer = Writer::kCheckTrueFalse;
    box.conversion = Conversion::kBooleanText;
    c.push_back(box);
    c.push_back(Thumbnail("picOBottom", i, p, "fraOceanBottoms", {1140, top - 45, 1650, 525},
                          kBottomPictures[i]));
  }

  // The back walls are not in index order on screen; the last one shows no wall.
  struct Wall {
    // Identifies the wall whatever its row on screen: it becomes the index of both the option and
    // its picture, and the option's writer goes by it. Reordering rows is harmless, but
    // renumbering would change what a saved choice refers to.
    int index;
    std::string_view caption, picture;
  };
  // Stone has index 1 but stands in the fifth row. Indices 0 to 5 must each occur once, and 0 has
  // to be among them, as that member carries the load step of the array.
  constexpr Wall kWalls[] = {{0, "Brick", "Bottom/brickwall.bmp"},
                             {3, "Rock", "Bottom/oldwall.bmp"},
                             {2, "Pebble", "Bottom/pebbles2.bmp"},
                             {4, "Sea", "Bottom/JaggedBottom.bmp"},
                             {1, "Stone", "Bottom/rockwall.bmp"},
                             {5, "Do Not Show Any Of These", {}}};
  c.push_back(Frame("fraWall", p, {3135, 705, 2970, 3030}, "Background Wall",
                    "Select a tank bottom"));
  for (int row = 0; row < 6; ++row) {
    const Wall& w = kWalls[row];
    const int top = 285 + 450 * row;
    // An empty picture marks the choice of no wall. It gets a caption of 2700 instead of 1050,
    // filling the room of the thumbnail it lacks.
    const bool none = w.picture.empty();
    Control option = Option("optBottom", w.index, p, "fraWall",
                            {150, top + 90, none ? 2700 : 1050, 255}, w.caption,
                            Writer::kOptionIndexPlusOne, "Bottom", {11, 0});
    // Only Brick, index 0, is selected by design, so the group starts with exactly one button on.
    option.design = w.index == 0 ? 1 : 0;
    if (none) {
      option.font = kArialBold;
      // Without this the caption would be navy, the colour CaptionColour gives to option buttons.
      option.fore = kBlack;
    }
    c.push_back(option);
    // No picWall(5) is created, so FindControl returns null for that member; code that walks the
    // walls by index has to allow for it.
    if (!none) {
      c.push_back(Thumbnail("picWall", w.index, p, "fraWall", {1260, top, 1590, 420}, w.picture));
    }
  }

  c.push_back(Frame("fraMounds", p, {6270, 705, 2070, 1665}, "Background Mounds"));
  Control left = CheckBox("chkBGCliffsLeft", -1, p, "fraMounds", {240, 330, 1590, 285},
                          "Left Side", kScenery, "BGRocksLeft", "1", {20, 0});
  // Read under "Scenery" but written under "scenery". Code that stores the value has to ask
  // WriteSection, because the section field gives only the reading name.
  left.writeSection = "scenery";
  c.push_back(left);
  c.push_back(CheckBox("chkBGCliffsCenter", -1, p, "fraMounds", {240, 720, 1590, 285}, "Center",
                       kScenery, "BGRocksCenter", "1", {20, 1}));
  c.push_back(CheckBox("chkBGCliffsRight", -1, p, "fraMounds", {240, 1110, 1590, 285},
                       "Right Side", kScenery, "BGRocksRight", "1", {20, 2}));

  c.push_back(Frame("fraBackgroundFish", p, {6270, 2520, 2070, 1050}, "Background Fish"));
  // Built first and pushed after the tooltip is set, since CheckBox has no parameter for one.
  Control fish = CheckBox("chkColorFish", -1, p, "fraBackgroundFish", {240, 450, 1590, 285},
                          "Show Fish", kScenery, "ColorFish", "1", {26, 0});
  fish.tooltip = "Show or Remove Colored background Fish";
  c.push_back(fish);

  // The blue panel behind the hint. The label's white text depends on it for contrast, so the two
  // have to move together.
  c.push_back({.name = "Shape2", .kind = Kind::kShape, .page = p,
               .rect = {3090, 4215, 5250, 1440}, .back = kBlue});
  c.push_back(Label("Label8", -1, p, {}, {3225, 4440, 4980, 1050}, kPositionHint, kHintFont,
                    Align::kCentre));
  c.back().fore = kWhite;
}

void AddSettingsPage(std::vector<Control>& c) {
  constexpr Page p = Page::kSettings;
  constexpr std::string_view s = kSettings;

  c.push_back(Frame("fraSound", p, {150, 390, 3870, 1950}, "Sound And Bubbles",
                    "2 different bubble effects"));
  c.push_back(CheckBox("chkSound", -1, p, "fraSound", {120, 270, 1500, 255}, "Sound On", s,
                       "Sound", "1", {4, 0}));
  // The run of spaces leaves a gap for cboSoundOff, which lies over the label from 1425 to 2580.
  // Changing the text or the font shifts "min." against the list.
  c.push_back(Label("Label46", -1, p, "fraSound", {120, 615, 3000, 255},
                    "Stop sound after:                            min."));
  c.push_back({.name = "cboSoundOff", .kind = Kind::kDropDownCombo, .page = p,
               .container = "fraSound", .rect = {1425, 585, 1155, 315}, .caption = "Never",
               .writer = Writer::kSoundOffList, .section = s, .key = "SoundOff",
               .conversion = Conversion::kText, .readDefault = "1", .load = {5, 0},
               .items = kSoundOffItems});
  c.push_back(Label("Label35", -1, p, "fraSound", {3195, 210, 645, 180}, "Volume", kArialSmall,
                    Align::kCentre));
  // The top of the bar is 0 and the bottom -2500, which is also the design value. With no echo
  // name it gets neither an echo box nor a scroll handler.
  c.push_back(Bar("vsbVolume", -1, Kind::kVScrollBar, p, "fraSound", {3330, 405, 375, 900}, s,
                  "Volume", "1", {6, 0}, 0, -2500, 250, -2500, {}));
  // Bar has no parameter for the small step, so it is set here on the entry just pushed.
  c.back().smallChange = 25;
  c.push_back({.name = "Text1", .kind = Kind::kMultiLineText, .page = p, .container = "fraSound",
               .rect = {105, 990, 2850, 795},
               .caption = " While the screensaver is running:\r\n"
                          "Press the  \"Q\" key to stop the sound\r\n"
                          "Press the \"S\" key to start the sound\r\n"});

  c.push_back(Frame("fraMouse", p, {5085, 390, 3315, 855}, "Mouse Sensitivity",
                    "Change the sensitivity of the mouse"));
  // Runs from 2 at Light Touch to 20 at Heavy Touch in large steps of 2, and its value is echoed
  // in txtMouseS.
  c.push_back(Bar("hsbMouseS", -1, Kind::kHScrollBar, p, "fraMouse", {75, 300, 2535, 255}, s,
                  "MouseSens", "1", {25, 0}, 2, 20, 2, 2, "txtMouseS"));
  c.push_back(EchoBox("txtMouseS", -1, p, "fraMouse", {2655, 285, 495, 285}, kArialBold));
  c.push_back(Label("lblLightTouch", -1, p, "fraMouse", {75, 570, 1050, 180}, "Light Touch",
                    kArialSmall));
  c.back().fore = kNavy;
  c.push_back(Label("lblHeavyTouch", -1, p, "fraMouse", {1560, 570, 1050, 180}, "HeavyTouch",
                    kArialSmall, Align::kRight));
  c.back().fore = kNavy;

  c.push_back(Frame("fraBubbles", p, {5100, 1380, 3300, 1770}, "Bubbles"));
  c.push_back(CheckBox("chkBubblesEffect1", -1, p, "fraBubbles", {180, 690, 1680, 255},
                       "Bubbles On", s, "Bubbles", "1", {27, 0}));
  c.push_back(Label("lblBubbleSpeed", -1, p, "fraBubbles", {2190, 210, 1065, 180},
                    "Bubble Speed", kArialSmall, Align::kCentre));
  c.push_back(Label("lblFast", -1, p, "fraBubbles", {1935, 405, 555, 210}, "Fast", kArial,
                    Align::kRight));
  // Fast is at the top, where the value is 1, and Slow at the bottom with 30, so a smaller number
  // means faster bubbles. The echo box starts at 1365, clear of the bar's end at 405 + 900 = 1305.
  c.push_back(Bar("vsbSpeed", -1, Kind::kVScrollBar, p, "fraBubbles", {2535, 405, 375, 900}, s,
                  "BubSpeed", "1", {28, 0}, 1, 30, 3, 1, "txtBubSpeed"));
  c.push_back(Label("lblSlow", -1, p, "fraBubbles", {1935, 1095, 555, 210}, "Slow", kArial,
                    Align::kRight));
  c.push_back(EchoBox("txtBubSpeed", -1, p, "fraBubbles", {2535, 1365, 375, 315}, kArialBold,
                      Align::kCentre));

  c.push_back(Frame("fraMessage", p, {120, 3360, 5415, 2595}, "Show Message"));
  c.push_back(CheckBox("chkShowMessage", -1, p, "fraMessage", {105, 240, 1650, 255},
                       "Show Message", s, "ShowMessage", "1", {1, 0}));
  c.push_back(Label("lblFontSize", -1, p, "fraMessage", {3540, 270, 945, 210}, "Font Size:",
                    kArial, Align::kRight));
  // Kept as text although it holds a number, so what is typed is not limited by a min and max as a
  // bar's value is.
  c.push_back({.name = "txtFontSizeMsg", .kind = Kind::kTextBox, .page = p,
               .container = "fraMessage", .rect = {4530, 225, 495, 285}, .fore = kBrightBlue,
               .back = kWhite, .writer = Writer::kText, .section = s, .key = "FontSizeMsg",
               .conversion = Conversion::kText, .readDefault = "1", .load = {3, 0}});
  c.push_back(Label("lblTypeMessage", -1, p, "fraMessage", {105, 600, 3000, 210},
                    "Type your message below:"));
  c.push_back({.name = "txtMessage", .kind = Kind::kTextBox, .page = p,
               .container = "fraMessage", .rect = {90, 825, 4995, 465}, .fore = kBrightBlue,
               .back = kWhite, .writer = Writer::kText, .section = s, .key = "Message",
               .conversion = Conversion::kText, .readDefault = "1", .load = {2, 0}});
  c.push_back(Label("lblFont", -1, p, "fraMessage", {1035, 1485, 615, 210}, "Font:", kArial,
                    Align::kRight));
  // One choice goes with two keys, SelectedFont as a whole number and FontName beside it. Its step
  // 24 comes well after the other message settings, which load at steps 1 to 3.
  c.push_back({.name = "cboFontsScreen", .kind = Kind::kDropDownList, .page = p,
               .container = "fraMessage", .rect = {1695, 1425, 2640, 330},
               .writer = Writer::kFontList, .section = s, .key = "SelectedFont",
               .key2 = "FontName", .conversion = Conversion::kWholeNumber, .readDefault = "1",
               .load = {24, 0}});
  c.push_back(Label("Label23", -1, p, "fraMessage", {105, 1875, 5160, 645},
                    "Loading the fonts causes a delay in starting the Control Box.  Check this "
                    "box if you do not want to use a different font.  The Control Box will then "
                    "load faster."));
  // The empty load step keeps this box out of LoadOrder, so whoever loads the settings has to
  // handle it separately. It has no caption because Label23, which surrounds it, explains what it
  // does.
  Control fonts = CheckBox("chkFonts", -1, p, "fraMessage", {1335, 2295, 255, 255}, {}, s,
                           "CheckFont", "1", {});
  // A writer of its own replaces the plain check state. It still counts as a setting for
  // IsSettingControl, which looks only at the writer.
  fonts.writer = Writer::kFontsBox;
  c.push_back(fonts);

  c.push_back(Frame("fraCalendar", p, {6300, 3570, 1695, 1785}, "Calendar/Clock"));
  c.push_back(CheckBox("chkCalendar", -1, p, "fraCalendar", {405, 225, 1005, 255}, "Show", s,
                       "Calendar", "1", {10, 0}));
  c.push_back({.name = "Shape1", .kind = Kind::kShape, .page = p, .container = "fraCalendar",
               .rect = {195, 555, 1305, 960}, .back = kWhite, .border = 3,
               .borderColour = kBlue});
  c.push_back(Label("Label11", -1, p, "fraCalendar", {300, 825, 1095, 420},
                    "Position on Screen", kArial, Align::kCentre));
  // One button inside each corner of the screen's rectangle, clear of its thick border.
  // Reading order: the top corners, then the bottom ones.
  constexpr Twips kCorners[] = {
      {255, 600, 210, 210}, {255, 1245, 210, 210}, {1215, 600, 210, 210}, {1215, 1245, 210, 210}};
  // Indices run down the left side and then down the right: 0 is top left, 1 bottom left, 2 top
  // right and 3 bottom right. Pushing 0, 2, 1, 3 gives the reading order without touching the
  // indices, which the writer goes by.
  for (int index : {0, 2, 1, 3}) {
    c.push_back(Option("optCal", index, p, "fraCalendar", kCorners[index], {},
                       Writer::kOptionIndex, "CalPos", {9, 0}));
  }

  // The one setting on this page whose read default is "0", so a missing key leaves the box off.
  // Step 29 is the highest in the table, which makes it the last to load.
  Control power = CheckBox("chkPowerSave", -1, p, {}, {5640, 5760, 2850, 315},
                           "Disable any Power Saving settings", s, "PwrSave", "0", {29, 0});
  power.tooltip =
      "If you have your Monitor set to turn off enabling this will keep that setting, "
      "otherwise the screensaver will ignore those settings";
  c.push_back(power);
}

void AddArtifactsPage(std::vector<Control>& c) {
  constexpr Page p = Page::kArtifacts;
  struct Artifact {
    // The caption and the key are separate because they can differ: "Trojan Horse" is stored as
    // Horse, and "Lighthouse" as LightHouse.
    std::string_view box, caption, key, tooltip, picture;
    // Rank within step 21. The values 0 to 13 each occur once and do not follow the screen order:
    // the horse is drawn last but loads first.
    int loadOrder;
  };
  // Three columns, each top to bottom.
  constexpr Artifact kArtifacts[] = {
      {"chkCastle", "Castle", "Castle", "Show or Remove Castle", "Artifacts/castle.bmp", 3},
      {"chkColumns", "Columns", "Columns", "Show or Remove Columns", "Artifacts/Columns.bmp", 2},
      {"chkTreasure", "Treasure", "Treasure", "Show or Remove Treasure",
       "Artifacts/Treasure.bmp", 4},
      {"chkLightHouse", "Lighthouse", "LightHouse", "Show or Remove LightHouse",
       "Artifacts/Litehous.bmp", 1},
      {"chkAnchor", "Anchor", "Anchor", {}, "Artifacts/Anchor.bmp", 5},
      {"chkCity", "City", "City", {}, "Artifacts/City.bmp", 8},
      {"chkLighthouse2", "Lighthouse 2", "Lighthouse2", {}, "Artifacts/Lighthouse.bmp", 7},
      {"chkPyramid", "Pyramid", "Pyramid", {}, "Artifacts/pyramid.bmp", 10},
      {"chkTotem", "Totem", "Totem", {}, "Artifacts/Statue2.bmp", 11},
      {"chkStatue", "Statue", "Statue", {}, "Artifacts/Statue.bmp", 6},
      {"chkLiberty", "Liberty", "Liberty", {}, "Artifacts/Liberty.bmp", 9},
      {"chkStatue2", "Statue 2", "Statue2", {}, "Artifacts/Statue3.bmp", 13},
      {"chkRome", "Rome", "Rome", {}, "Artifacts/Rome.bmp", 12},
      {"chkHorse", "Trojan Horse", "Horse", "Show or Remove Horse", "Artifacts/Horse.bmp", 0},
  };
  c.push_back(Frame("fraArtifacts", p, {120, 435, 8325, 5460}, "Artifacts", {},
                    {"MS Sans Serif", 825, false}));
  for (int i = 0; i < 14; ++i) {
    const Artifact& a = kArtifacts[i];
    // Five to a column: item 7 falls in column 1, row 2, at x = 2880 and top = 1965. The third
    // column holds the remaining four.
    const int x = 120 + 2760 * (i / 5);
    const int top = 285 + 840 * (i % 5);
    c.push_back(Thumbnail("picArtifact", i, p, "fraArtifacts", {x, top, 1200, 780}, a.picture));
    Control box = CheckBox(a.box, -1, p, "fraArtifacts", {x + 1275, top + 255, 1380, 270},
                           a.caption, "Artifacts", a.key, "1", {21, a.loadOrder});
    box.tooltip = a.tooltip;
    // The key is read as Lighthouse2 but written as LightHouse2. Only writeKey differs, so
    // WriteKey gives the second spelling while key keeps the first.
    if (a.key == "Lighthouse2") box.writeKey = "LightHouse2";
    c.push_back(box);
  }
  // The two lines fall in the gaps between columns: the first column's captions end at 120 + 1275
  // + 1380 = 2775, and the second column starts at 2880.
  c.push_back(Line("linArtifacts", 0, p, "fraArtifacts", {2820, 285, 15, 4170}));
  c.push_back(Line("linArtifacts", 1, p, "fraArtifacts", {5580, 285, 15, 4170}));
  c.push_back(Label("Label9", -1, p, "fraArtifacts", {345, 4545, 7590, 840}, kArtifactsHint,
                    kHintFont, Align::kCentre));
  c.back().fore = kWhite;
  c.back().back = kNavy;
}

void AddPlantsPage(std::vector<Control>& c) {
  constexpr Page p = Page::kPlants;
  constexpr std::string_view kPlantBoxes[] = {
      "chkPlantLife01", "chkPlantLife02", "chkPlantLife03", "chkPlantLife04", "chkPlantLife05",
      "chkPlantLife06", "chkPlantLife07", "chkPlantLife08", "chkPlantLife09", "chkPlantLife10",
      "chkPlantLife11", "chkPlantLife12", "chkPlantLife13", "chkPlantLife14"};
  // Matched by position with the box names and the pictures: entry 3 is chkPlantLife04, Plant4 and
  // coral4 together.
  constexpr std::string_view kPlantKeys[] = {"Plant1",  "Plant2",  "Plant3",  "Plant4",
                                             "Plant5",  "Plant6",  "Plant7",  "Plant8",
                                             "Plant9",  "Plant10", "Plant11", "Plant12",
                                             "Plant13", "Plant14"};
  constexpr std::string_view kCoralPictures[] = {
      "Plants/coral1.bmp",  "Plants/coral2.bmp",  "Plants/coral3.bmp",  "Plants/coral4.bmp",
      "Plants/coral5.bmp",  "Plants/coral6.bmp",  "Plants/coral7.bmp",  "Plants/coral8.bmp",
      "Plants/coral9.bmp",  "Plants/coral10.bmp", "Plants/coral11.bmp", "Plants/coral12.bmp",
      "Plants/coral13.bmp", "Plants/coral14.bmp"};
  // Two columns of seven, each top to bottom: the plants' numbers.
  constexpr int kSmallOrder[] = {1, 6, 11, 2, 7, 12, 3, 4, 9, 14, 5, 10, 8, 13};
  c.push_back(Frame("fraSmallPlants", p, {180, 855, 2445, 3975}, "Small Plants"));
  for (int i = 0; i < 14; ++i) {
    // The order list holds plant numbers from 1, the arrays count from 0. At i = 7 the number is
    // 4, so plant is 3 and stands at the top of the second column, x = 1275. The list has to hold
    // 1 to 14 once each: a repeat would give two controls one name and drop another plant.
    const int plant = kSmallOrder[i] - 1;
    const int x = 90 + 1185 * (i / 7);
    const int top = 270 + 525 * (i % 7);
    // The load rank is the plant's number less one, so the boxes load by number whatever their
    // place on screen.
    c.push_back(CheckBox(kPlantBoxes[plant], -1, p, "fraSmallPlants", {x + 60, top + 120, 255, 255},
                         {}, "Corals", kPlantKeys[plant], "1", {22, plant}));
    c.push_back(Thumbnail("picSmallPlant", plant, p, "fraSmallPlants", {x + 375, top, 735, 495},
                          kCoralPictures[plant]));
  }
  c.push_back(Line("linPlants", 0, p, "fraSmallPlants", {1230, 270, 15, 3645}));

  constexpr std::string_view kCliffBoxes[] = {"chkCliff01", "chkCliff02", "chkCliff03",
                                              "chkCliff04", "chkCliff05"};
  constexpr std::string_view kCliffKeys[] = {"Cliff01", "Cliff02", "Cliff03", "Cliff04",
                                             "Cliff05"};
  constexpr std::string_view kCliffPictures[] = {"Plants/cliff01.bmp", "Plants/cliff02.bmp",
                                                 "Plants/cliff03.bmp", "Plants/cliff04.bmp",
                                                 "Plants/cliff05.bmp"};
  c.push_back(Frame("fraLargePlants", p, {3570, 2130, 3450, 1485}, "Large Plants",
                    "Show or Remove Plants located on either side of the screen"));
  // These boxes are shown on the Plants page but stored in the Scenery section, unlike the small
  // plants, which use Corals. The fifth picture ends at 105 + 4 * 660 + 645 = 3390, within the
  // frame's 3450.
  for (int i = 0; i < 5; ++i) {
    const int x = 105 + 660 * i;
    c.push_back(CheckBox(kCliffBoxes[i], -1, p, "fraLargePlants", {x + 195, 270, 255, 255}, {},
                         kScenery, kCliffKeys[i], "1", {23, i}));
    c.push_back(Thumbnail("picLargePlant", i, p, "fraLargePlants", {x, 570, 645, 855},
                          kCliffPictures[i]));
  }

  c.push_back(Label("Label12", -1, p, {}, {150, 5130, 8250, 780}, kPlantsHint, kHintFont,
                    Align::kCentre));
  c.back().fore = kWhite;
  c.back().back = kNavy;
}

// The strip has the page kWindow, which is not among the tabs in kPages. It is placed from the
// bottom of the client area, so it follows a change of height, while the buttons have fixed
// positions within it.
void AddBottomBar(std::vector<Control>& c) {
  constexpr Page p = Page::kWindow;
  c.push_back({.name = "Picture1", .kind = Kind::kPictureBox, .page = p,
               .rect = {0, kClientArea.height - 525, kClientArea.width, 525},
               .back = Rgb{255, 192, 255}});
  c.push_back(Button("Command2", p, "Picture1", {1815, 60, 1200, 375}, "&Help", kArialBold));
  c.push_back(Button("cmdWebsite", p, "Picture1", {5610, 60, 1200, 375}, "&Our website"));
  c.push_back(Button("cmdAbout", p, "Picture1", {6855, 60, 795, 375}, "&About"));
  c.push_back(Button("cmdOK", p, "Picture1", {7710, 60, 855, 375}, "&OK", kArialBold, "Exit"));
}

// The order of these calls is the order of Controls(). Loading does not depend on it, so pages can
// be moved without changing the sequence in which settings are read.
std::vector<Control> BuildControls() {
  std::vector<Control> controls;
  AddWaterPage(controls);
  AddFishPage(controls);
  AddSceneryPage(controls);
  AddSettingsPage(controls);
  AddArtifactsPage(controls);
  AddPlantsPage(controls);
  AddBottomBar(controls);
  return controls;
}

// clang-format on

const std::vector<Control>& AllControls() {
  // A local static is initialised once, on the first call, even if several threads arrive
  // together. Nothing may add to the vector later, as growing it could move the controls and break
  // the pointers already given out.
  static const std::vector<Control> controls = BuildControls();
  return controls;
}

}  // namespace

std::span<const PageDef> Pages() { return kPages; }

std::span<const Control> Controls() { return AllControls(); }

// Both name and index must match exactly, including upper and lower case: the fish boxes are
// ChkFish, not chkFish. Pass -1 for a control outside an array. The result is null when nothing
// matches.
const Control* FindControl(std::string_view name, int index) {
  for (const Control& control : AllControls()) {
    if (control.name == name && control.index == index) return &control;
  }
  return nullptr;
}

// Writes an array member with its index in brackets, so HSBSpeed with index 3 gives "HSBSpeed(3)";
// a control with index -1 gives its bare name.
std::string DisplayName(const Control& control) {
  std::string name(control.name);
  if (control.index >= 0) name += "(" + std::to_string(control.index) + ")";
  return name;
}

// Goes by the writer alone. Having a load step is a separate matter, as chkFonts has a writer but
// no step.
bool IsSettingControl(const Control& control) { return control.writer != Writer::kNone; }

std::vector<const Control*> LoadOrder() {
  std::vector<const Control*> order;
  for (const Control& control : AllControls()) {
    // Controls that load nothing have no positive step and are left out, along with the option
    // buttons other than member 0.
    if (control.load.step > 0) order.push_back(&control);
  }
  // The sort does not keep equal elements in table order, so two controls with the same step and
  // rank would come out in an unspecified order. Give each new control a pair of its own.
  std::sort(order.begin(), order.end(),
            [](const Control* a, const Control* b) { return a->load < b->load; });
  return order;
}

std::vector<const Control*> Members(const Control& control) {
  // A control outside an array is its own only member. The pointer is to the argument itself, so
  // it must not be a temporary or a short-lived copy; for an array the pointers lead into the
  // table.
  if (control.index < 0) return {&control};
  std::vector<const Control*> members;
  for (const Control& other : AllControls()) {
    if (other.name == control.name && other.index >= 0) members.push_back(&other);
  }
  // Table order is not index order: optCal is pushed as 0, 2, 1, 3. After sorting, position and
  // index agree as long as an array has no gaps.
  std::sort(members.begin(), members.end(),
            [](const Control* a, const Control* b) { return a->index < b->index; });
  return members;
}

// The writing side's section, which falls back on the reading one when no override is set. Of the
// controls here only chkBGCliffsLeft has an override.
std::string_view WriteSection(const Control& control) {
  return control.writeSection.empty() ? control.section : control.writeSection;
}

// The same fallback for the key, decided separately from the section: chkLighthouse2 overrides its
// key but keeps its section.
std::string_view WriteKey(const Control& control) {
  return control.writeKey.empty() ? control.key : control.writeKey;
}

Rgb CaptionColour(const Control& control) {
  // A colour set on the control comes first, even when it equals the default for the kind. The
  // kinds below matter only when fore is empty.
  if (control.fore) return *control.fore;
  switch (control.kind) {
    case Kind::kFrame:
    case Kind::kCheckBox:
    case Kind::kOptionButton:
      return kNavy;
    default:
      return kBlack;
  }
}

}  // namespace corv::controlbox
