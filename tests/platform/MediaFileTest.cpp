/*
 * Checks which bitmaps and sounds are accepted before their contents are used. The helpers at the
 * top build files byte by byte, so that a header can claim more than the file holds; BmpHeaderFits
 * and WaveHeaderFits judge these in memory. The MediaFileSurroundings tests then put files, links,
 * fifos and devices on disk and read them through ReadMediaFile and ReadBmpFile, which must refuse
 * the odd ones without hanging.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "BmpSamples.h"
#include "TempFolder.h"
#include "platform/Bmp.h"
#include "platform/MediaFile.h"
#include "platform/Wave.h"

namespace corv::platform {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Bmp(int width, int height, int bits = 24) {
  return testing::BmpWriter::Write(width, height, bits, [](int, int) { return 0x123456u; });
}

// Writes the value little-endian, lowest byte first, over four bytes that must already exist:
// nothing here grows the vector.
void Put32(Bytes& bytes, std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// Changes only the width at offset 18 and the height at 22 of its own copy; the pixel bytes stay
// as they were, so the claim and the contents can disagree. A negative height is stored in two's
// complement and means rows from the top down.
Bytes WithSides(Bytes bytes, std::int32_t width, std::int32_t height) {
  Put32(bytes, 18, static_cast<std::uint32_t>(width));
  Put32(bytes, 22, static_cast<std::uint32_t>(height));
  return bytes;
}

// A bitmap with the old 12-byte core header: 16-bit sides.
Bytes CoreBmp(std::uint16_t width, std::uint16_t height, std::size_t pixelBytes) {
  // The pixels start at 26, which is the 14-byte file header plus the 12-byte core header whose
  // length follows. The insert below adds the last 8 of those 26 bytes: the sides, one plane and
  // 24 bits per pixel.
  Bytes bytes = {'B', 'M', 0, 0, 0, 0, 0, 0, 0, 0, 26, 0, 0, 0, 12, 0, 0, 0};
  bytes.insert(
      bytes.end(),
      {static_cast<std::uint8_t>(width), static_cast<std::uint8_t>(width >> 8),
       static_cast<std::uint8_t>(height), static_cast<std::uint8_t>(height >> 8), 1, 0, 24, 0});
  bytes.resize(bytes.size() + pixelBytes);
  return bytes;
}

TEST(BmpHeaderFits, SidesWithinTheBoundAndRowsWithinTheFile) {
  // Run-length coded: 16 bytes of runs, which show at most 8 x 255 pixels.
  Bytes runLength = Bmp(4, 4, 8);
  // Offset 30 holds the compression; 1 marks 8-bit run-length coding.
  Put32(runLength, 30, 1);
  // A row of 5 pixels is 15 bytes padded to 16, so the four rows need 64 bytes. The byte taken
  // away is padding, and the picture must still be refused.
  Bytes shortRows = Bmp(5, 4);
  shortRows.pop_back();
  struct Case {
    const char* what;
    Bytes file;
    bool fits;
  };
  // The runs can show 8 x 255 = 2040 pixels: 255 x 8 just fits, 255 x 9 = 2295 does not. 60000 x
  // 60000 at 3 bytes a pixel is 10.8 billion bytes, more than 32 bits can count, so a size that
  // wrapped round could look small enough. In the core header cases a row of 3 pixels is 9 bytes
  // padded to 12.
  const std::vector<Case> cases = {
      {"a plain picture", Bmp(5, 4), true},
      {"an 8-bit picture", Bmp(153, 115, 8), true},
      {"a top-down picture", WithSides(Bmp(5, 4), 5, -4), true},
      {"a core header", CoreBmp(3, 2, 2 * 12), true},
      {"a run-length picture", runLength, true},
      {"a run-length picture as large as its runs could show", WithSides(runLength, 255, 8), true},
      {"a run-length picture larger than its runs could show", WithSides(runLength, 255, 9), false},
      {"a run-length picture of the largest sides in a few bytes",
       WithSides(runLength, 16384, 16384), false},
      {"the last row one byte short", shortRows, false},
      {"60000 x 60000 claimed", WithSides(Bmp(80, 60), 60000, 60000), false},
      {"1 x 2147483647 claimed", WithSides(Bmp(80, 60), 1, 2147483647), false},
      {"a top-down height past the bound", WithSides(Bmp(5, 4), 5, -16385), false},
      {"a width past the bound", WithSides(Bmp(5, 4), 16385, 1), false},
      {"no width", WithSides(Bmp(5, 4), 0, 4), false},
      {"a core header short of rows", CoreBmp(3, 2, 2 * 12 - 1), false},
      {"not a bitmap", Bytes{'P', 'K', 3, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                             0,   0,   0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
       false},
      {"nothing", Bytes{}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(BmpHeaderFits(c.file), c.fits) << c.what;
}

// The claimed length and the bytes really held are separate, so a chunk can lie about its size.
struct Chunk {
  std::string name;
  std::uint32_t claimed;
  std::size_t held;
  // What a format chunk of 16 bytes or more holds: 16-bit samples of so many channels and rate.
  std::uint16_t channels = 1;
  std::uint32_t rate = 22050;
};

// RIFF, then chunks of a name, the length claimed and the bytes held.
Bytes Wave(const std::vector<Chunk>& chunks) {
  // The RIFF length stays 0 in every file built here, also in those expected to fit, so the check
  // must go by the bytes present and not by this field.
  Bytes bytes = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'};
  for (const Chunk& chunk : chunks) {
    bytes.insert(bytes.end(), chunk.name.begin(), chunk.name.end());
    bytes.resize(bytes.size() + 4);
    Put32(bytes, bytes.size() - 4, chunk.claimed);
    const std::size_t body = bytes.size();
    // The body is zeros, and no padding byte is added after an odd length: a case that needs one
    // holds it itself, as LIST does with 5 claimed and 6 held.
    bytes.resize(bytes.size() + chunk.held);
    if (chunk.name == "fmt " && chunk.held >= 16) {
      Put32(bytes, body, 1u | std::uint32_t{chunk.channels} << 16);  // plain samples
      Put32(bytes, body + 4, chunk.rate);
      // Bytes per second, at 2 bytes a sample: 44100 for one channel at 22050 Hz.
      Put32(bytes, body + 8, chunk.rate * 2u * chunk.channels);
      // Low half: bytes for one sample of all channels. High half: bits per sample.
      Put32(bytes, body + 12, 2u * chunk.channels | 16u << 16);
    }
  }
  return bytes;
}

TEST(WaveHeaderFits, FormatThenDataWithinTheFile) {
  struct Case {
    const char* what;
    Bytes file;
    bool fits;
  };
  // At 1 Hz with 2-byte samples 800 bytes last 400 s, the longest sound accepted, and 802 bytes
  // last 401 s. The LIST chunk claiming 0xFFFFFFF0 has its body at offset 44; added in 32 bits the
  // sum would wrap to 28, back inside the file, so its length must be compared without wrapping.
  const std::vector<Case> cases = {
      {"format and data", Wave({{"fmt ", 16, 16}, {"data", 100, 100}}), true},
      {"an odd chunk padded before the data",
       Wave({{"fmt ", 16, 16}, {"LIST", 5, 6}, {"data", 8, 8}}), true},
      {"data claiming 2 GB", Wave({{"fmt ", 16, 16}, {"data", 0x7FFFFFF0u, 70000}}), false},
      {"data one byte short", Wave({{"fmt ", 16, 16}, {"data", 100, 99}}), false},
      {"a chunk claiming past the end", Wave({{"fmt ", 16, 16}, {"LIST", 0xFFFFFFF0u, 8}}), false},
      {"data without a format", Wave({{"data", 4, 4}}), false},
      {"a format too short", Wave({{"fmt ", 8, 8}, {"data", 4, 4}}), false},
      {"a second format too short, after the one that counts",
       Wave({{"fmt ", 16, 16}, {"fmt ", 8, 8}, {"data", 4, 4}}), true},
      {"400 s of sound at 1 Hz", Wave({{"fmt ", 16, 16, 1, 1}, {"data", 800, 800}}), true},
      {"a sample more", Wave({{"fmt ", 16, 16, 1, 1}, {"data", 802, 802}}), false},
      {"no channels", Wave({{"fmt ", 16, 16, 0}, {"data", 100, 100}}), false},
      {"no sample rate", Wave({{"fmt ", 16, 16, 1, 0}, {"data", 100, 100}}), false},
      {"no data", Wave({{"fmt ", 16, 16}}), false},
      {"not RIFF", Bytes{'O', 'g', 'g', 'S', 0, 0, 0, 0, 'W', 'A', 'V', 'E'}, false},
      {"nothing", Bytes{}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(WaveHeaderFits(c.file), c.fits) << c.what;
}

// What the surroundings can put where a picture or sound is expected.
class MediaFileSurroundings : public ::testing::Test {
 protected:
  // Puts the bytes into the test's folder and returns the full path, ready to hand to a reader.
  std::string Write(const std::string& name, const Bytes& bytes) {
    folder_.Write(name, std::string(bytes.begin(), bytes.end()));
    return folder_ / name;
  }

  testing::TempFolder folder_;
};

TEST_F(MediaFileSurroundings, OnlyOrdinaryFilesWithTrustedHeadersAreRead) {
  const Bytes picture = Bmp(5, 4);
  const Bytes sound = Wave({{"fmt ", 16, 16}, {"data", 10, 10}});
  const std::string bmp = Write("a.bmp", picture);
  const std::string wav = Write("a.wav", sound);
  // A link to an ordinary file is accepted; the links to /dev/zero below lead to a device that
  // never ends, so reading one to its end would not return.
  std::filesystem::create_symlink(bmp, folder_ / "link.bmp");
  std::filesystem::create_symlink("/dev/zero", folder_ / "zeroes.bmp");
  std::filesystem::create_symlink("/dev/zero", folder_ / "zeroes.wav");
  ASSERT_EQ(::mkfifo((folder_ / "fifo.bmp").c_str(), 0600), 0);
  ASSERT_EQ(::mkfifo((folder_ / "fifo.wav").c_str(), 0600), 0);
  std::filesystem::create_directory(folder_ / "folder.bmp");
  // A file larger than a sound may be, with a header that fits it.
  const std::string big = Write("big.wav", Wave({{"fmt ", 16, 16}, {"data", 0, 0}}));
  // One byte past the limit. Growing the file on disk avoids building that many bytes in memory.
  std::filesystem::resize_file(big, MaxMediaFileBytes(MediaKind::kWave) + 1);

  EXPECT_EQ(ReadMediaFile(bmp, MediaKind::kBitmap), picture);
  EXPECT_EQ(ReadMediaFile(folder_ / "link.bmp", MediaKind::kBitmap), picture);
  EXPECT_EQ(ReadMediaFile(wav, MediaKind::kWave), sound);
  // Both files are good, but each is asked for as the other kind: the contents have to match the
  // kind.
  EXPECT_FALSE(ReadMediaFile(bmp, MediaKind::kWave));
  EXPECT_FALSE(ReadMediaFile(wav, MediaKind::kBitmap));
  // A fifo opened for reading would block; the alarm ends the test program if it does.
  ::alarm(30);
  for (const char* name : {"missing.bmp", "zeroes.bmp", "fifo.bmp", "folder.bmp"}) {
    EXPECT_FALSE(ReadMediaFile(folder_ / name, MediaKind::kBitmap)) << name;
  }
  for (const char* name : {"zeroes.wav", "fifo.wav", "big.wav"}) {
    EXPECT_FALSE(ReadMediaFile(folder_ / name, MediaKind::kWave)) << name;
  }
  ::alarm(0);
}

// The preview's reader takes its file as the display's pictures are taken.
TEST_F(MediaFileSurroundings, ThePreviewReaderTakesOnlyTrustedFiles) {
  std::filesystem::create_symlink("/dev/zero", folder_ / "zeroes.bmp");
  ASSERT_EQ(::mkfifo((folder_ / "fifo.bmp").c_str(), 0600), 0);
  ::alarm(30);
  // Nobody writes to this fifo, so an ordinary open for reading would wait for ever.
  EXPECT_FALSE(ReadBmpFile(folder_ / "fifo.bmp"));
  EXPECT_FALSE(ReadBmpFile(folder_ / "zeroes.bmp"));
  ::alarm(0);
  // Shows that the refusals above do not come from a reader that refuses everything.
  EXPECT_TRUE(ReadBmpFile(Write("a.bmp", Bmp(5, 4))));
}

}  // namespace
}  // namespace corv::platform
