/*
 * Drives a settings dialog without touching a widget: it looks up rows of a control table, reads
 * and writes the store, and acts on the controls through SetupControls. Loading runs from
 * Form_Load through GetRegSettings to Load, which goes by a control's kind. User actions enter
 * through Click and Change, which go by its writer and store the new value at once. An assignment
 * that changes a control can run its handler before it returns, so loading can re-enter Click or
 * Change and write to the store.
 */
#include "controlbox/Setup.h"

#include "controlbox/Lists.h"
#include "controlbox/Values.h"
#include "platform/PathResolver.h"
#include "settings/Convert.h"
#include "settings/Schema.h"

namespace corv::controlbox {

namespace {

// The name and index must belong to a row of the table, because the result of the search is
// dereferenced untested.
const Control& The(std::string_view name, int index = -1) { return *FindControl(name, index); }

constexpr std::string_view kAboutText = "Corvellanth 4\r\nAn aquarium screen saver.";

}  // namespace

// Only references and strings are taken here. No control may be used yet: SetupWindow passes
// itself in before its widgets exist.
Setup::Setup(const SetupServices& services, SetupControls& controls)
    : store_(services.store),
      messages_(services.messages),
      shell_(services.shell),
      fonts_(services.fonts),
      installRoot_(services.installPath),
      website_(services.website),
      controls_(controls) {}

// The order matters. A new store gets its settings before anything reads them, InstallPath is set
// before Fill_List_Boxes builds a folder from it, and the lists are filled before GetRegSettings
// applies stored choices to them.
void Setup::Form_Load() {
  if (settings::NeedsFirstRun(store_)) settings::SetRegistry(store_);
  InstallPath = installRoot_;
  const Control& fonts = The("chkFonts");
  if (auto state = LoadedNumber(fonts, Read(fonts))) controls_.SetState(fonts, *state);
  if (controls_.State(fonts) == 0) LoadFonts();
  Fill_List_Boxes();
  GetRegSettings();
}

void Setup::GetRegSettings() {
  // With the fonts box checked the font list may never have been filled, so its stored choice is
  // passed over in the loop.
  const bool fontsListed = controls_.State(The("chkFonts")) == 0;
  for (const Control* control : LoadOrder()) {
    if (control->writer == Writer::kFontList && !fontsListed) continue;
    Load(*control);
    // The stored picture is previewed before the water style is read, unless the style last
    // loaded or chosen was black.
    if (control->writer == Writer::kWaterList && waterTypeChoice_ != 2) cboWater_Click();
  }
  FillEchoBoxes();
}

// A stored value that LoadedNumber gives no number for leaves the control as it is. A number that
// differs from what the control holds runs its handler, which writes the setting again.
void Setup::Load(const Control& control) {
  switch (control.kind) {
    case Kind::kCheckBox:
      if (auto state = LoadedNumber(control, Read(control))) controls_.SetState(control, *state);
      break;
    case Kind::kHScrollBar:
    case Kind::kVScrollBar:
      if (auto value = LoadedNumber(control, Read(control))) controls_.SetValue(control, *value);
      break;
    case Kind::kTextBox:
      controls_.SetText(control, Read(control));
      break;
    case Kind::kDropDownCombo:
      if (control.writer == Writer::kSoundOffList) {
        LoadSoundOff(control);
      } else {
        controls_.SetText(control, LoadedText(control, Read(control)));
      }
      break;
    case Kind::kOptionButton:
      LoadOption(control);
      break;
    case Kind::kDropDownList:
      SelectStoredFont();
      break;
    default:
      break;
  }
}

void Setup::LoadSoundOff(const Control& list) {
  const std::string text = LoadedText(list, Read(list));
  controls_.SetText(list, text);
  // A stored "0" shows as "Never"; cboSoundOff_Click turns "Never" back into "0" when it writes.
  if (settings::ParseDecimal(text) == 0.0) controls_.SetText(list, "Never");
}

void Setup::LoadOption(const Control& firstMember) {
  const std::optional<int> value = LoadedNumber(firstMember, Read(firstMember));
  if (!value) return;
  // The choice is set here and not left to Click, because selecting a button that is already
  // selected runs no handler. It is also kept when no member of the group has that value.
  ChoiceOf(firstMember) = *value;
  for (const Control* member : Members(firstMember)) {
    if (OptionValue(*member) == *value) controls_.Select(*member);
  }
}

// LoadedNumber is given the number of items, so the list has to be filled before this runs.
void Setup::SelectStoredFontPosition() {
  const Control& list = The("cboFontsScreen");
  const std::string stored = store_.ReadSetting(list.section, list.key, list.readDefault);
  if (auto index = LoadedNumber(list, stored, controls_.ListCount(list))) {
    controls_.SetListIndex(list, *index);
  }
}

void Setup::SelectStoredFont() {
  const Control& list = The("cboFontsScreen");
  SelectStoredFontPosition();
  controls_.SetText(list, store_.ReadSetting(list.section, list.key2, list.readDefault));
}

// A bar whose loaded value equals the one it had runs no Change, so its echo box would stay unset
// without this pass. A bar and its echo box share the same index.
void Setup::FillEchoBoxes() {
  for (const Control& bar : Controls()) {
    if (bar.echo.empty()) continue;
    controls_.SetText(The(bar.echo, bar.index), settings::IntText(controls_.Value(bar)));
  }
}

void Setup::Click(const Control& control) {
  switch (control.writer) {
    case Writer::kCheckState:
    case Writer::kCheckTrueFalse:
      Write(control, WrittenText(control, controls_.State(control)));
      break;
    case Writer::kFontsBox:
      chkFonts_Click();
      break;
    case Writer::kOptionIndex:
    case Writer::kOptionIndexPlusOne:
      ChoiceOf(control) = OptionValue(control);
      Write(control, WrittenText(control, OptionValue(control)));
      break;
    case Writer::kWaterStyle:
      optWater_Click(control.index);
      break;
    case Writer::kFontList:
      cboFontsScreen_Click();
      break;
    case Writer::kSoundOffList:
      cboSoundOff_Click();
      break;
    case Writer::kWaterList:
      cboWater_Click();
      break;
    case Writer::kNone:
      // Buttons have no setting to write and are told apart by name; a new button needs a line
      // here to do anything.
      if (control.name == "cmdFactory") cmdFactory_Click();
      if (control.name == "cmdColor") cmdColor_Click();
      if (control.name == "Command2") Command2_Click();
      if (control.name == "cmdWebsite") cmdWebsite_Click();
      if (control.name == "cmdAbout") cmdAbout_Click();
      if (control.name == "cmdOK") cmdOK_Click();
      break;
    default:
      break;
  }
}

void Setup::Change(const Control& control) {
  if (control.writer == Writer::kScrollBar) {
    const std::string text = settings::IntText(controls_.Value(control));
    // The echo box is looked up with the bar's own index, so bars that share a name each update
    // their own box.
    if (!control.echo.empty()) controls_.SetText(The(control.echo, control.index), text);
    Write(control, text);
  } else if (control.writer == Writer::kText) {
    Write(control, controls_.Text(control));
  }
}

void Setup::chkFonts_Click() {
  const Control& box = The("chkFonts");
  const Control& list = The("cboFontsScreen");
  const int state = controls_.State(box);
  // Checking the box only disables the list and keeps its items. Clearing it fills the list
  // afresh, which drops the selection, so the stored font is selected again afterwards.
  if (state == 1) {
    controls_.SetEnabled(list, false);
  } else {
    controls_.SetEnabled(list, true);
    LoadFonts();
    SelectStoredFont();
  }
  Write(box, WrittenText(box, state));
}

void Setup::optWater_Click(int index) {
  const Control& style = The("optWater", index);
  const Control& list = The("cboWater");
  // Index 0 is the picture style: it previews the name shown in the water list and stores that
  // name too. The other styles hide the picture and leave a black frame.
  if (index == 0) {
    controls_.SetVisible(The("imgMain"), true);
    const std::string name = controls_.Text(list);
    LoadWaterPreview(WaterPath(name));
    Write(list, name);
  } else {
    controls_.SetVisible(The("imgMain"), false);
    controls_.SetBackColour(The("picMain"), kBlack);
  }
  // GetRegSettings tests this value to decide whether to preview the stored picture, so it has to
  // follow each click.
  waterTypeChoice_ = OptionValue(style);
  Write(style, WrittenText(style, waterTypeChoice_));
}

void Setup::cboWater_Click() {
  const Control& list = The("cboWater");
  const std::string name = controls_.Text(list);
  LoadWaterPreview(WaterPath(name));
  Write(list, name);
}

void Setup::cboFontsScreen_Click() {
  const Control& list = The("cboFontsScreen");
  store_.WriteSetting(list.section, list.key, settings::IntText(controls_.ListIndex(list)));
  store_.WriteSetting(list.section, list.key2, controls_.Text(list));
}

void Setup::cboSoundOff_Click() {
  const Control& list = The("cboSoundOff");
  const std::string chosen = controls_.Text(list);
  Write(list, chosen == "Never" ? "0" : chosen);
}

void Setup::cmdFactory_Click() {
  if (messages_.MsgBox("Do you wish to restore factory settings?", platform::kYesNo,
                       "Restore Settings") != platform::kAnswerYes) {
    return;
  }
  settings::WriteFactorySettings(store_);
  // Reading the settings again brings the controls in line with the store that was just rewritten.
  GetRegSettings();
  messages_.MsgBox("The factory settings have been restored", platform::kInformation,
                   "Reset to factory settings");
}

void Setup::cmdColor_Click() { shell_.OpenDisplaySettings(); }

void Setup::Command2_Click() {
  const std::string path = InstallPath + "Help\\Help";
  // If the path does not resolve, the shell is given the path as built.
  shell_.StartProgram(platform::ResolvePath(path).value_or(path));
}

void Setup::cmdWebsite_Click() { shell_.OpenAddress(website_); }

void Setup::cmdAbout_Click() { messages_.MsgBox(kAboutText, platform::kOkOnly, kProgramTitle); }

void Setup::cmdOK_Click() { controls_.Unload(); }

void Setup::Fill_List_Boxes() {
  const Control& list = The("cboWater");
  controls_.ClearList(list);
  const std::string folder = InstallPath + "Water";
  const std::optional<std::string> real = platform::ResolvePath(folder);
  const std::vector<std::string> names = real ? WaterBitmaps(*real) : std::vector<std::string>{};
  controls_.AddItems(list, names);
  // A folder that does not resolve and one without bitmaps end in the same message, which names
  // the resolved folder where there is one.
  if (names.empty()) {
    messages_.MsgBox(
        "You need to put BMPs in the folder for the water background \r" + real.value_or(folder),
        platform::kExclamation, "Need BMP files");
  }
}

void Setup::LoadFonts() {
  const Control& list = The("cboFontsScreen");
  controls_.ClearList(list);
  controls_.AddItems(list, FontList(fonts_.Families()));
  // Clearing the list dropped its selection, so the stored position is applied to the new items.
  SelectStoredFontPosition();
}

bool Setup::LoadWaterPreview(const std::string& path) {
  const Control& image = The("imgMain");
  const Control& frame = The("picMain");
  const Control& measure = The("picStart");
  // The image is hidden first, so a picture that fails to load leaves the preview empty and not
  // showing the previous one. The hidden stretch also covers the move and the change of picture.
  controls_.SetVisible(image, false);
  // The measuring box takes on the picture's own size, from which FitPreview works out the
  // rectangle inside the frame.
  const std::optional<TwipsSize> size = controls_.LoadPicture(measure, path);
  if (!size) return false;
  controls_.Move(image, FitPreview(size->width, size->height, frame.rect.width, frame.rect.height));
  controls_.CopyPicture(measure, image);
  controls_.SetVisible(image, true);
  return true;
}

void Setup::Write(const Control& control, std::string_view value) {
  // Writing goes through WriteSection and WriteKey while Read uses the row's own section and key,
  // so a change to a row must be checked against both.
  store_.WriteSetting(WriteSection(control), WriteKey(control), value);
}

std::string Setup::Read(const Control& control) const {
  return store_.ReadSetting(control.section, control.key, control.readDefault);
}

// Returns a reference, so LoadOption and Click assign through it. An option group with a key not
// tested here shares the water choice, so a new group needs a branch of its own.
int& Setup::ChoiceOf(const Control& option) {
  if (option.key == "Bottom") return bottomChoice_;
  if (option.key == "CalPos") return calPosChoice_;
  return waterTypeChoice_;
}

std::string Setup::WaterPath(const std::string& name) const {
  return InstallPath + "Water\\" + name;
}

}  // namespace corv::controlbox
