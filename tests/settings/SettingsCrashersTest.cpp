// Every settings file that once failed its fuzz target, read again as the target reads it.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>
#include <vector>

#include "Crashers.h"
#include "SettingsChecks.h"

namespace corv::fuzz {
namespace {

namespace fs = std::filesystem;

// Gives each case a fresh temporary folder, so no file left by one case can affect another.
class SettingsCrashers : public ::testing::TestWithParam<fs::path> {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "corv-crashers-XXXXXX").string();
    // mkdtemp replaces the X's in place, so the pattern must be writable and is copied to folder_
    // only afterwards.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
  }
  void TearDown() override { fs::remove_all(folder_); }

  fs::path folder_;
};

TEST_P(SettingsCrashers, ReadAndWrittenAsTheStoreMust) {
  // The check returns a description of the first problem it meets, so an empty string means
  // success.
  EXPECT_EQ(SettingsFileProblem(ContentOf(GetParam()), folder_ / "store"), "");
}

INSTANTIATE_TEST_SUITE_P(Reader, SettingsCrashers,
                         ::testing::ValuesIn(CrashersIn(CORVELLANTH_CRASHERS "/reader")),
                         [](const ::testing::TestParamInfo<fs::path>& info) {
                           return CaseName(info.param);
                         });

}  // namespace
}  // namespace corv::fuzz
