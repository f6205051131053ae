// Every picture and sound that once failed its fuzz target, read again as the target reads it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Crashers.h"
#include "MediaChecks.h"
#include "MediaFiles.h"
#include "SdlMemoryCeiling.h"

namespace corv::fuzz {
namespace {

namespace fs = std::filesystem;

struct Crasher {
  std::string target;
  std::function<std::string(std::string_view, const fs::path&)> check;
  fs::path file;
};

void PrintTo(const Crasher& crasher, std::ostream* os) { *os << crasher.file.filename(); }

std::vector<Crasher> Crashers() {
  std::vector<Crasher> all;
  for (const fs::path& file : CrashersIn(CORVELLANTH_CRASHERS "/picture"))
    all.push_back({"picture", PictureProblem, file});
  for (const fs::path& file : CrashersIn(CORVELLANTH_CRASHERS "/sound"))
    all.push_back({"sound", SoundProblem, file});
  return all;
}

class MediaCrashers : public ::testing::TestWithParam<Crasher> {};

// Besides what the check says: no decoder asked SDL for absurd memory on the way, and a second
// read leaves no more of SDL's memory in use than the first (which may set up what SDL keeps).
TEST_P(MediaCrashers, ReadWithoutFaultOrAbsurdOrLeftMemory) {
  testing::TakeLargestRefusedSdlRequest();
  const testing::TempFolder folder;
  const std::string bytes = ContentOf(GetParam().file);
  EXPECT_EQ(GetParam().check(bytes, folder.Path() / "file"), "");
  const long inUse = testing::SdlBlocksInUse();
  EXPECT_EQ(GetParam().check(bytes, folder.Path() / "file"), "");
  EXPECT_EQ(testing::SdlBlocksInUse(), inUse);
  EXPECT_EQ(testing::TakeLargestRefusedSdlRequest(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Crashers, MediaCrashers, ::testing::ValuesIn(Crashers()),
                         [](const ::testing::TestParamInfo<Crasher>& info) {
                           return info.param.target + "_" + CaseName(info.param.file);
                         });

}  // namespace
}  // namespace corv::fuzz
