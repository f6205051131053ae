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
  // The program goes on only once the test lets it go (or after a minute): had the start waited
  // for it, it would find it done.
  WriteProgram(folder, "held", R"(#!/bin/sh
i=0
while [ ! -e "$2/go" ] && [ $i -lt 6000 ]; do sleep 0.01; i=$((i + 1)); done
echo "$1" > "$2/done.part" && mv "$2/done.part" "$2/done"
)");
  ASSERT_TRUE(StartDetached({folder / "held", "hello", folder.Path()}));
  EXPECT_FALSE(std::filesystem::exists(done));
  folder.Write("go");
  for (int i = 0; i < 500 && !std::filesystem::exists(done); ++i) {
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
