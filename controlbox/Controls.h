#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace corv::controlbox {

// Dialog geometry is in twips: 15 make one pixel at 96 dots per inch.
inline constexpr int kTwipsPerPixel = 15;

struct Twips {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  friend bool operator==(const Twips&, const Twips&) = default;
};

struct Rgb {
  int red = 0;
  int green = 0;
  int blue = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kNavy{0, 0, 128};
inline constexpr Rgb kBlue{0, 0, 192};
inline constexpr Rgb kBrightBlue{0, 0, 255};

struct Font {
  std::string_view face = "Arial";
  int hundredthsOfPoint = 825;
  bool bold = false;
};

// The seven pages of the tab control in tab order; the window itself holds the bottom bar.
enum class Page { kWater, kFish, kScenery, kSettings, kArtifacts, kPlants, kMusic, kWindow };

struct PageDef {
  Page page;
  std::string_view caption;
};

enum class Kind {
  kFrame,  // a captioned frame that holds other controls
  kLabel,
  kShape,       // a filled rectangle, optionally bordered
  kLine,        // a thin line: a rectangle one pixel wide or high
  kThumbnail,   // a small picture of an object, sized to its picture inside its rectangle
  kPictureBox,  // picMain, picStart, the bottom bar
  kImage,       // imgMain: stretches its picture to its own size
  kButton,
  kMultiLineText,  // Text1: typing goes nowhere
  kEchoBox,        // shows its scroll bar's value; typing changes nothing
  kCheckBox,
  kOptionButton,
  kHScrollBar,
  kVScrollBar,
  kTextBox,
  kDropDownCombo,  // a list with an editable text field
  kDropDownList,   // a sorted list without a text field
};

// What a setting control's handler does when its value changes.
enum class Writer {
  kNone,
  kCheckState,          // the box's state as "0" or "1"
  kCheckTrueFalse,      // "True" when checked, "False" otherwise
  kFontsBox,            // chkFonts_Click
  kScrollBar,           // the bar's value, shown in its echo box where it has one
  kOptionIndex,         // the member's index, into its choice variable
  kOptionIndexPlusOne,  // the member's index + 1, into its choice variable
  kWaterStyle,          // optWater_Click
  kFontList,            // cboFontsScreen_Click
  kSoundOffList,        // cboSoundOff_Click
  kWaterList,           // cboWater_Click
  kText,                // the whole text, at every change
};

// How loading converts a stored text.
enum class Conversion { kNone, kWholeNumber, kBooleanText, kText };

enum class Align { kLeft, kCentre, kRight };

// A position in `GetRegSettings`' order: its step, then the place within the step.
struct LoadStep {
  int step = 0;  // 0: not loaded by GetRegSettings
  int order = 0;
  friend auto operator<=>(const LoadStep&, const LoadStep&) = default;
};

// One control of the dialog. Setting controls carry the key they show and write; the others
// (labels, frames, pictures, buttons) only their look.
struct Control {
  std::string_view name;
  int index = -1;  // member of a control array, else -1
  Kind kind = Kind::kLabel;
  Page page = Page::kWater;
  std::string_view container = {};  // the frame or picture box holding it; empty: the page
  Twips rect = {};                  // relative to the container, or to the tab control
  std::string_view caption = {};    // caption, text or initial text
  std::string_view tooltip = {};
  Font font = {};
  std::optional<Rgb> fore = {};  // text colour; none: the kind's own (see CaptionColour)
  std::optional<Rgb> back = {};  // background; none: transparent or the toolkit's own
  Align align = Align::kLeft;
  int border = 0;  // shapes and picture boxes: border width in pixels
  std::optional<Rgb> borderColour = {};
  std::string_view picture = {};  // thumbnails: the picture's name in the install folder

  // Settings.
  Writer writer = Writer::kNone;
  std::string_view section = {};  // as the readers and the schema spell it
  std::string_view key = {};
  std::string_view key2 = {};          // a second key the handler writes (FontName, Water)
  std::string_view writeSection = {};  // where the writer spells the section otherwise
  std::string_view writeKey = {};      // where the writer spells the key otherwise
  Conversion conversion = Conversion::kNone;
  std::string_view readDefault = {};
  LoadStep load = {};
  int min = 0;  // scroll bars: Min and Max as the bar has them; Min may exceed Max
  int max = 0;
  int smallChange = 1;
  int largeChange = 1;
  int design = 0;              // check state, bar value or selected flag when the dialog is created
  bool scrollHandler = false;  // the bar writes at every step of a drag
  std::string_view echo = {};  // the bar's echo box
  std::span<const std::string_view> items = {};  // a list's items when the dialog is created
  bool shown = true;  // false for picStart, which only loads and measures
};

// The window `setup`.
inline constexpr std::string_view kCaption = "Corvellanth Control Box";
inline constexpr Twips kClientArea{0, 0, 8640, 6750};
inline constexpr Twips kTabControl{30, 60, 8565, 6135};
inline constexpr Font kTabFont{"Arial", 825, true};
// The tab row's height inside the tab control.
inline constexpr int kTabRowHeight = 360;
inline constexpr std::string_view kIconPicture = "Misc/icon.png";

// The pages in tab order.
std::span<const PageDef> Pages();

// Every control of the dialog, page by page, each page in reading order (which is also the
// order the keyboard's Tab key follows); a container comes before what it holds.
std::span<const Control> Controls();

// The control of that name and index, or nullptr.
const Control* FindControl(std::string_view name, int index = -1);

// "ChkFish(0)" for an array member, the plain name otherwise.
std::string DisplayName(const Control& control);

bool IsSettingControl(const Control& control);

// The controls that `GetRegSettings` loads, in its order. An option array is loaded once, at
// its member 0.
std::vector<const Control*> LoadOrder();

// The members of a control array in index order (the control itself when it is no array).
std::vector<const Control*> Members(const Control& control);

// The section and key as the control's writer spells them.
std::string_view WriteSection(const Control& control);
std::string_view WriteKey(const Control& control);

// The text colour: the row's own, else navy for frames, check boxes and option buttons, else
// black.
Rgb CaptionColour(const Control& control);

}  // namespace corv::controlbox
