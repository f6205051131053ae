#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "BmpSamples.h"
#include "FakeMessageBoxes.h"
#include "TempFolder.h"
#include "controlbox/SetupWindow.h"
#include "controlbox/Widgets.h"
#include "platform/Shell.h"
#include "settings/FileStore.h"
#include "settings/Schema.h"

namespace corv::controlbox {

// The real store, with every read and write recorded in the spelling its caller used.
class RecordingStore final : public settings::Store {
 public:
  struct Write {
    std::string section, key, value;
    bool operator==(const Write&) const = default;
  };
  explicit RecordingStore(settings::Store& inner) : inner_(inner) {}

  std::string ReadSetting(std::string_view section, std::string_view key,
                          std::string_view def) const override {
    log.push_back("read " + std::string(section) + "/" + std::string(key));
    return inner_.ReadSetting(section, key, def);
  }
  void WriteSetting(std::string_view section, std::string_view key,
                    std::string_view value) override {
    log.push_back("write " + std::string(section) + "/" + std::string(key));
    writes.push_back({std::string(section), std::string(key), std::string(value)});
    inner_.WriteSetting(section, key, value);
  }
  // Recorded as the writes it makes, stored as the one change it is.
  void WriteSettings(std::span<const settings::Setting> settings) override {
    for (const settings::Setting& s : settings) {
      log.push_back("write " + std::string(s.section) + "/" + std::string(s.key));
      writes.push_back({std::string(s.section), std::string(s.key), std::string(s.value)});
    }
    inner_.WriteSettings(settings);
  }

  mutable std::vector<std::string> log;
  std::vector<Write> writes;

 private:
  settings::Store& inner_;
};

class RecordingShell final : public platform::Shell {
 public:
  void OpenAddress(std::string_view address) override { addresses.emplace_back(address); }
  void StartProgram(std::string_view path) override { programs.emplace_back(path); }
  void OpenDisplaySettings() override { ++displaySettings; }
  std::vector<std::string> addresses, programs;
  int displaySettings = 0;
};

class FixedFonts final : public ScreenFonts {
 public:
  std::vector<std::string> Families() override { return families; }
  std::vector<std::string> families = {"beta", "Gamma", "Alpha", "beta"};
};

// A control box on a settings file and an install folder of its own in a temporary folder.
class SetupWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    install_ = home_.Path() + "/install/";
    file_ = home_.Path() + "/config/Corvellanth4/settings.ini";
    WriteWater("iridescent.bmp", 40, 30);
    WriteWater("lagoon.bmp", 8, 6);
  }

  void WriteWater(const std::string& name, int width, int height) {
    const auto bytes = testing::BmpWriter::Write(
        width, height, 24, [](int x, int y) { return 0xFF000000u | (x * 5) << 8 | y * 7; });
    home_.Write("install/water/" + name, std::string(bytes.begin(), bytes.end()));
  }

  // A profile that ran before: the first-run values, then `values` over them.
  void Prepare(const std::vector<RecordingStore::Write>& values = {}) {
    settings::FileStore store(file_);
    settings::SetRegistry(store);
    for (const auto& v : values) store.WriteSetting(v.section, v.key, v.value);
  }

  std::string FileText() const {
    std::ifstream in(file_, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  // The settings file with the lines that `drop` names (a "Key=" start) left out.
  void DropFromFile(const std::string& keyLine) {
    std::string text = FileText();
    std::string kept;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
      if (line.rfind(keyLine, 0) != 0) kept += line + "\n";
    }
    std::ofstream(file_, std::ios::binary | std::ios::trunc) << kept;
  }

  // A dialog opened again replaces the one before, which goes first: it works on the store
  // that the new one replaces.
  void Open() {
    window_.reset();
    fileStore_ = std::make_unique<settings::FileStore>(file_);
    store_ = std::make_unique<RecordingStore>(*fileStore_);
    window_ = std::make_unique<SetupWindow>(
        SetupServices{*store_, messages_, shell_, fonts_, install_, "https://example.invalid/"});
    window_->Load();
    window_->show();
  }

  // The value in the settings file as a fresh reader finds it.
  std::string Stored(std::string_view section, std::string_view key) const {
    return settings::FileStore(file_).ReadSetting(section, key, "<none>");
  }

  // Makes the dialog the active window, so that keys and focus reach it.
  bool Activate() {
    window_->activateWindow();
    return QTest::qWaitForWindowActive(window_.get());
  }

  // Lets the event loop run until `condition` holds, for at most a second.
  static bool WaitFor(const std::function<bool()>& condition) {
    for (int i = 0; i < 100 && !condition(); ++i) QTest::qWait(10);
    return condition();
  }

  void ShowPage(Page page) { window_->SSTab1()->SetCurrent(static_cast<int>(page)); }

  template <class W>
  W* Get(std::string_view name, int index = -1) const {
    W* widget = qobject_cast<W*>(window_->Widget(name, index));
    EXPECT_NE(widget, nullptr) << name << "(" << index << ")";
    return widget;
  }
  QCheckBox* Box(std::string_view name, int index = -1) const {
    return Get<QCheckBox>(name, index);
  }
  QRadioButton* Option(std::string_view name, int index) const {
    return Get<QRadioButton>(name, index);
  }
  BarWidget* Bar(std::string_view name, int index = -1) const {
    return static_cast<BarWidget*>(Get<QScrollBar>(name, index));
  }
  QComboBox* List(std::string_view name) const { return Get<QComboBox>(name); }
  QLineEdit* Edit(std::string_view name, int index = -1) const {
    return Get<QLineEdit>(name, index);
  }

  // Clicks a check box or option button on its mark, as a user does.
  static void ClickMark(QAbstractButton* button) {
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(8, button->height() / 2));
  }

  // Chooses a list item with the mouse from the opened list.
  static void Choose(QComboBox* list, const QString& item) {
    const int row = list->findText(item);
    ASSERT_GE(row, 0) << item.toStdString();
    list->showPopup();
    QAbstractItemView* view = list->view();
    const QModelIndex index = view->model()->index(row, list->modelColumn());
    view->scrollTo(index);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                      view->visualRect(index).center());
  }

  std::vector<RecordingStore::Write> WritesSince(std::size_t mark) const {
    return {store_->writes.begin() + static_cast<std::ptrdiff_t>(mark), store_->writes.end()};
  }

  testing::TempFolder home_;
  std::string install_;
  std::string file_;
  testing::FakeMessageBoxes messages_;
  RecordingShell shell_;
  FixedFonts fonts_;
  std::unique_ptr<settings::FileStore> fileStore_;
  std::unique_ptr<RecordingStore> store_;
  std::unique_ptr<SetupWindow> window_;
};

}  // namespace corv::controlbox
