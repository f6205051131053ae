#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "TempFolder.h"
#include "platform/Shell.h"

namespace corv::platform {
namespace {

void WriteProgram(const testing::TempFolder& folder, const std::string& name,
                  const std::string& script = "#!/bin/sh\n") {
  folder.Write(name, script);
  ::chmod((folder / name).c_str(), 0755);
}

TEST(FindProgram, LooksThroughTheSearchPathForAnExecutableFile) {
  testing::TempFolder one, two;
  WriteProgram(two, "tool");
  one.Write("tool");  // not executable
  std::filesystem::create_directory(one / "dir");
  const std::string path = one.Path() + ":" + two.Path();
  EXPECT_EQ(FindProgram("tool", path), two / "tool");
  EXPECT_EQ(FindProgram("dir", path), std::nullopt);
  EXPECT_EQ(FindProgram("missing", path), std::nullopt);
  EXPECT_EQ(FindProgram(two / "tool", ""), two / "tool");
  EXPECT_EQ(FindProgram(one / "tool", ""), std::nullopt);
  EXPECT_EQ(FindProgram("", path), std::nullopt);
}

TEST(DisplaySettings, TheFirstToolThatExistsWithItsArguments) {
  testing::TempFolder bin;
  EXPECT_EQ(FirstDisplaySettingsCommand(bin.Path()), std::nullopt);
  WriteProgram(bin, "arandr");
  EXPECT_EQ(FirstDisplaySettingsCommand(bin.Path()), (std::vector<std::string>{bin / "arandr"}));
  WriteProgram(bin, "gnome-control-center");
  EXPECT_EQ(FirstDisplaySettingsCommand(bin.Path()),
            (std::vector<std::string>{bin / "gnome-control-center", "display"}));
}

TEST(StartDetached, RunsTheProgramWithoutWaitingForItAndLeavesNoChildBehind) {
  testing::TempFolder folder;
  const std::string done = folder / "done";
  WriteProgram(folder, "slow", "#!/bin/sh\nsleep 0.3\necho \"$1\" > \"" + done + "\"\n");
  const auto start = std::chrono::steady_clock::now();
  ASSERT_TRUE(StartDetached({folder / "slow", "hello"}));
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(250));
  for (int i = 0; i < 100 && !std::filesystem::exists(done); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  std::string said;
  std::ifstream(done) >> said;
  EXPECT_EQ(said, "hello");
  // The intermediate child was reaped: this process has no child left to wait for.
  EXPECT_EQ(::waitpid(-1, nullptr, WNOHANG), -1);
  // A program that cannot be run is no failure to start the process.
  EXPECT_TRUE(StartDetached({folder / "missing"}));
  EXPECT_FALSE(StartDetached({}));
}

}  // namespace
}  // namespace corv::platform
