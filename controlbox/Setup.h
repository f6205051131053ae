#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "controlbox/Controls.h"
#include "platform/MessageBox.h"
#include "platform/Shell.h"
#include "settings/Store.h"

namespace corv::controlbox {

struct TwipsSize {
  int width = 0;
  int height = 0;
};

// The operations the form's procedures use on its controls. Assigning a value that differs
// from what a control holds (a check state, a bar value, a text box's text, a list position,
// an option button not yet selected) runs that control's handler before the assignment
// returns, as a user change does; an unchanged value runs nothing. Setting the text of an
// editable combo box runs nothing; setting the font list's text selects the item of that name.
// Emptying and filling a list runs nothing.
class SetupControls {
 public:
  virtual ~SetupControls() = default;
  virtual int State(const Control& box) const = 0;
  virtual void SetState(const Control& box, int state) = 0;
  virtual void Select(const Control& option) = 0;
  virtual int Value(const Control& bar) const = 0;
  virtual void SetValue(const Control& bar, int value) = 0;
  virtual std::string Text(const Control& control) const = 0;
  virtual void SetText(const Control& control, std::string_view text) = 0;
  virtual void ClearList(const Control& list) = 0;
  virtual void AddItems(const Control& list, const std::vector<std::string>& items) = 0;
  virtual int ListCount(const Control& list) const = 0;
  virtual int ListIndex(const Control& list) const = 0;
  virtual void SetListIndex(const Control& list, int index) = 0;
  virtual void SetEnabled(const Control& control, bool enabled) = 0;
  virtual void SetVisible(const Control& control, bool visible) = 0;
  virtual void Move(const Control& control, const Twips& rect) = 0;
  virtual void SetBackColour(const Control& control, Rgb colour) = 0;
  // Loads a picture file into a picture box that takes on the picture's size; nullopt when
  // the file does not load as a picture, and then nothing changes.
  virtual std::optional<TwipsSize> LoadPicture(const Control& box, const std::string& path) = 0;
  // Gives `image` the picture that `box` holds.
  virtual void CopyPicture(const Control& box, const Control& image) = 0;
  // Closes the dialog.
  virtual void Unload() = 0;
};

// The font families the screen offers.
class ScreenFonts {
 public:
  virtual ~ScreenFonts() = default;
  virtual std::vector<std::string> Families() = 0;
};

struct SetupServices {
  settings::Store& store;
  platform::MessageBoxes& messages;
  platform::Shell& shell;
  ScreenFonts& fonts;
  std::string installPath;  // the install folder with its trailing "/"
  std::string website;      // the address "Our website" opens
};

inline constexpr std::string_view kProgramTitle = "Corvellanth";

// The form `setup`: its load step, its loading of the settings, the handlers of its setting
// controls and of its buttons. It owns no widget: it works on the controls through
// SetupControls and on the store through settings::Store. Every setting control writes its
// key the moment it changes; nothing is written when the dialog closes.
class Setup {
 public:
  Setup(const SetupServices& services, SetupControls& controls);

  // The load step, run once before the window is shown.
  void Form_Load();
  // Reads every setting the dialog shows into its control, in the table's load order.
  void GetRegSettings();

  // A check box, an option button that became selected, a list item chosen, a button pressed.
  void Click(const Control& control);
  // A scroll bar's value or a text box's text changed (a bar being dragged included).
  void Change(const Control& control);

  void Fill_List_Boxes();
  void LoadFonts();
  // Shows the water picture at `path` fitted and centred in the preview; false when it does
  // not load, the preview then hidden.
  bool LoadWaterPreview(const std::string& path);

  int BottomChoice() const { return bottomChoice_; }
  int CalPosChoice() const { return calPosChoice_; }
  int WaterTypeChoice() const { return waterTypeChoice_; }

 private:
  void chkFonts_Click();
  void optWater_Click(int index);
  void cboWater_Click();
  void cboFontsScreen_Click();
  void cboSoundOff_Click();
  void cmdFactory_Click();
  void cmdColor_Click();
  void Command2_Click();
  void cmdWebsite_Click();
  void cmdAbout_Click();
  void cmdOK_Click();

  void Load(const Control& control);
  void LoadSoundOff(const Control& list);
  void LoadOption(const Control& firstMember);
  void SelectStoredFontPosition();
  void SelectStoredFont();
  void FillEchoBoxes();
  void Write(const Control& control, std::string_view value);
  std::string Read(const Control& control) const;
  int& ChoiceOf(const Control& option);
  std::string WaterPath(const std::string& name) const;

  settings::Store& store_;
  platform::MessageBoxes& messages_;
  platform::Shell& shell_;
  ScreenFonts& fonts_;
  const std::string installRoot_;
  const std::string website_;
  SetupControls& controls_;

  // The form's own variables.
  std::string InstallPath;
  int bottomChoice_ = 0;
  int calPosChoice_ = 0;
  int waterTypeChoice_ = 0;
};

}  // namespace corv::controlbox
