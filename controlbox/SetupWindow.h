#pragma once

#include <QWidget>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "controlbox/Controls.h"
#include "controlbox/Setup.h"

namespace corv::controlbox {

class TabControl;

// The window `setup`: the widgets of the control table on their pages, driven by the form's
// logic. Each setting widget's change reaches the logic's handler at once, inside the change,
// whether the user made it or the logic assigned it.
class SetupWindow final : public QWidget, public SetupControls {
 public:
  explicit SetupWindow(const SetupServices& services, QWidget* parent = nullptr);
  ~SetupWindow() override;

  // The load step: the store, the lists and every control, before the window is shown.
  void Load();
  // Shows the window centred on its screen.
  void ShowCentred();

  Setup& Logic() { return logic_; }
  TabControl* SSTab1() const { return tabs_; }
  // The widget of a control of the table, or nullptr.
  QWidget* Widget(std::string_view name, int index = -1) const;
  QWidget* Widget(const Control& control) const;

  int State(const Control& box) const override;
  void SetState(const Control& box, int state) override;
  void Select(const Control& option) override;
  int Value(const Control& bar) const override;
  void SetValue(const Control& bar, int value) override;
  std::string Text(const Control& control) const override;
  void SetText(const Control& control, std::string_view text) override;
  void ClearList(const Control& list) override;
  void AddItems(const Control& list, const std::vector<std::string>& items) override;
  int ListCount(const Control& list) const override;
  int ListIndex(const Control& list) const override;
  void SetListIndex(const Control& list, int index) override;
  void SetEnabled(const Control& control, bool enabled) override;
  void SetVisible(const Control& control, bool visible) override;
  void Move(const Control& control, const Twips& rect) override;
  void SetBackColour(const Control& control, Rgb colour) override;
  std::optional<TwipsSize> LoadPicture(const Control& box, const std::string& path) override;
  void CopyPicture(const Control& box, const Control& image) override;
  void Unload() override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void Build();
  QWidget* Create(const Control& control, QWidget* parent);
  QWidget* ParentOf(const Control& control) const;
  QPoint ClientOrigin(const Control& control) const;
  void Place(const Control& control, QWidget* widget);
  void Bind(const Control& control, QWidget* widget);

  const std::string installPath_;
  Setup logic_;
  TabControl* tabs_ = nullptr;
  std::vector<QWidget*> pages_;
  std::unordered_map<const Control*, QWidget*> widgets_;
};

}  // namespace corv::controlbox
