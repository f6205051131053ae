// The generator's file writers report a write that fails, so that the build stops rather than
// install a cut-off picture or sound.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <vector>

#include "art/Files.h"
#include "art/Image.h"

namespace {

namespace art = corv::art;

// A file of a few bytes fits the stream's buffer, so its write fails only when it is closed.
TEST(Writers, ReportAFullDiskEvenForASmallFile) {
  const std::filesystem::path full = "/dev/full";
  if (!std::filesystem::exists(full)) GTEST_SKIP() << "no /dev/full here";
  const art::Image picture(2, 2);
  art::Indexed indexed;
  indexed.width = 2;
  indexed.height = 2;
  indexed.index.assign(4, 0);
  const std::vector<std::function<void()>> writes = {
      [&] { art::WriteBmp32(full, picture); },
      [&] { art::WriteBmp24(full, picture); },
      [&] { art::WriteBmp8(full, indexed); },
      [&] { art::WriteWav(full, std::vector<std::int16_t>(8, 0), 44100); },
  };
  for (std::size_t i = 0; i < writes.size(); ++i)
    EXPECT_THROW(writes[i](), std::runtime_error) << "writer " << i;
}

}  // namespace
