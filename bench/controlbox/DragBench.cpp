// Dragging a speed bar of the control box from one end to the other: 100 steps, each a write
// of the settings file, as the dialog does while a thumb is dragged.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include "controlbox/SetupWindow.h"
#include "controlbox/Widgets.h"
#include "settings/FileStore.h"

namespace {

using namespace corv;

class NoShell final : public platform::Shell {
 public:
  void OpenAddress(std::string_view) override {}
  void StartProgram(std::string_view) override {}
  void OpenDisplaySettings() override {}
};

class Boxes final : public platform::MessageBoxes {
 public:
  int MsgBox(std::string_view, int, std::string_view) override { return platform::kAnswerOk; }
};

class Fonts final : public controlbox::ScreenFonts {
 public:
  std::vector<std::string> Families() override { return {"Arial"}; }
};

void BM_DragSpeedBarEndToEnd(benchmark::State& state) {
  QTemporaryDir home;
  settings::FileStore store((home.path() + QStringLiteral("/settings.ini")).toStdString());
  Boxes boxes;
  NoShell shell;
  Fonts fonts;
  controlbox::SetupWindow window(
      {store, boxes, shell, fonts, CORVELLANTH_STAGE_DIR "/", "https://example.invalid/"});
  window.Load();
  auto* bar = static_cast<controlbox::BarWidget*>(window.Widget("HSBSpeed", 0));
  bar->setSliderDown(true);
  bar->setSliderPosition(bar->maximum());
  for (auto _ : state) {
    // From the left end to the right one: every position a new value, every value a write.
    for (int position = bar->minimum(); position <= bar->maximum(); ++position) {
      bar->setSliderPosition(position);
    }
  }
  bar->setSliderDown(false);
  const int steps = bar->maximum() - bar->minimum() + 1;
  state.counters["steps"] = steps;
  state.counters["writes_per_s"] =
      benchmark::Counter(steps, benchmark::Counter::kIsIterationInvariantRate);
}
// Wall time: most of a write is the settings file's flush to the disk.
BENCHMARK(BM_DragSpeedBarEndToEnd)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
