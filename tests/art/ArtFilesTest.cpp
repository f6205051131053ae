// The generated pictures and sound, read back the way the screen saver and the control box
// read them: SDL's BMP loader, Qt's QImage and SDL_mixer.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <QColor>
#include <QImage>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
// Every relative path in the table and in the tests is joined to this folder, a macro fixed at
// compile time, so the directory the test is started from does not matter.
const fs::path kStage = CORVELLANTH_STAGE;

// Picks the format checks in EveryFile: kSprite wants 32 bits, alpha, clear corners and a clear
// border; kTinySprite wants the 32 bits and alpha alone; kWater wants 24 bits without alpha;
// kPreview wants 8 bits with a full palette.
enum class Kind { kSprite, kTinySprite, kWater, kPreview };

// Size rules; 0 means no rule.
struct Limits {
  // Both ends are allowed, and the table fills these in this order: {60, 70, 80, 90} is a width of
  // 60 to 70 and a height of 80 to 90. Equal ends fix the size exactly.
  int minW = 0, maxW = 0, minH = 0, maxH = 0;
};

// One row per file or per family of numbered pictures.
struct Expected {
  std::string stem;
  // The order counts: CreatureStroke takes neighbours in this list as neighbouring steps of the
  // movement.
  std::vector<std::string> suffixes;  // appended to the stem; {""} for a single file
  Kind kind;
  Limits limits;
};

// Counts from 1 without padding: Numbered(3) gives "1", "2", "3". A stem whose files are padded
// carries the zero itself, as "Bottom/bottom0" does, which works only up to 9.
std::vector<std::string> Numbered(int n) {
  std::vector<std::string> out;
  for (int i = 1; i <= n; ++i) out.push_back(std::to_string(i));
  return out;
}

// One empty suffix, not an empty list: ExpectedFiles adds a file per suffix, so an empty list
// would drop the row from the tests without a failure.
const std::vector<std::string> kOne = {""};
const std::vector<std::string> kDarkPoses = {"a", "b", "c"};
// Fish8 and Fish9 re-enter as low as y 519 and must stay above the bottom of the screen.
constexpr int kBottomFishHeight = 600 - 519;

// Every file the screen saver opens by name, with the rules its picture must obey.
const std::vector<Expected>& ExpectedTable() {
  // Built at the first call and kept for the rest of the run, so the returned reference stays
  // valid. A row reads stem, suffixes, kind, limits: "fish/Fisheat" stands for ten pictures at
  // most 150 wide and 600 - 519 = 81 high.
  static const std::vector<Expected> table = {
      {"fish/1Angel", Numbered(10), Kind::kSprite, {0, 150, 0, 0}},
      {"fish/1ClownFish", Numbered(10), Kind::kSprite, {0, 150, 0, 0}},
      {"fish/2butterfly", Numbered(10), Kind::kSprite, {0, 200, 0, 0}},
      {"fish/1MyFish", Numbered(10), Kind::kSprite, {0, 150, 0, 0}},
      {"fish/2MyFish", Numbered(10), Kind::kSprite, {0, 150, 0, 0}},
      {"fish/3MyFish", Numbered(10), Kind::kSprite, {0, 200, 0, 0}},
      {"fish/4MyFish", Numbered(10), Kind::kSprite, {0, 200, 0, 0}},
      {"fish/Fisheat", Numbered(10), Kind::kSprite, {0, 150, 0, kBottomFishHeight}},
      {"fish/2Fisheat", Numbered(10), Kind::kSprite, {0, 150, 0, kBottomFishHeight}},
      {"fish/Dolphin", Numbered(10), Kind::kSprite, {0, 220, 0, 0}},
      {"fish/Shark", Numbered(10), Kind::kSprite, {0, 255, 0, 0}},
      {"fish/Turtle", Numbered(8), Kind::kSprite, {0, 220, 0, 0}},
      {"fish/DarkFish1", kDarkPoses, Kind::kSprite, {0, 50, 0, 0}},
      {"fish/DarkFish2", kDarkPoses, Kind::kSprite, {0, 50, 0, 0}},
      {"fish/DarkFish3", kDarkPoses, Kind::kSprite, {0, 50, 0, 0}},
      {"fish/DarkFish4", kDarkPoses, Kind::kSprite, {0, 50, 0, 0}},
      {"fish/DarkFish5", kDarkPoses, Kind::kSprite, {0, 50, 0, 0}},
      {"Misc/shell", kOne, Kind::kSprite, {60, 70, 80, 90}},
      {"Misc/b2x2", kOne, Kind::kTinySprite, {2, 2, 2, 2}},
      {"Misc/b4x4", kOne, Kind::kTinySprite, {4, 4, 4, 4}},
      {"Misc/b6x6", kOne, Kind::kTinySprite, {6, 6, 6, 6}},
      {"Misc/BB1", kOne, Kind::kSprite, {20, 40, 20, 40}},
      {"Misc/preview", kOne, Kind::kPreview, {153, 153, 115, 115}},
      {"water/iridescent", kOne, Kind::kWater, {800, 800, 600, 600}},
      {"Bottom/brickwall", kOne, Kind::kSprite, {}},
      {"Bottom/rockwall", kOne, Kind::kSprite, {}},
      {"Bottom/pebbles2", kOne, Kind::kSprite, {}},
      {"Bottom/oldwall", kOne, Kind::kSprite, {}},
      {"Bottom/JaggedBottom", kOne, Kind::kSprite, {}},
      {"Bottom/Shellbottom", kOne, Kind::kSprite, {}},
      {"Bottom/bottom0", Numbered(6), Kind::kSprite, {}},
      {"Plants/darkcliff01b", kOne, Kind::kSprite, {}},
      {"Plants/darkcliff02b", kOne, Kind::kSprite, {}},
      {"Plants/darkcliff03b", kOne, Kind::kSprite, {}},
      {"Plants/coral", Numbered(14), Kind::kSprite, {}},
      {"Plants/cliff0", Numbered(5), Kind::kSprite, {}},
      {"Artifacts/castle", kOne, Kind::kSprite, {}},
      {"Artifacts/Anchor", kOne, Kind::kSprite, {}},
      {"Artifacts/City", kOne, Kind::kSprite, {}},
      {"Artifacts/Horse", kOne, Kind::kSprite, {}},
      {"Artifacts/Liberty", kOne, Kind::kSprite, {}},
      {"Artifacts/Litehous", kOne, Kind::kSprite, {}},
      {"Artifacts/Lighthouse", kOne, Kind::kSprite, {}},
      {"Artifacts/pyramid", kOne, Kind::kSprite, {}},
      {"Artifacts/Rome", kOne, Kind::kSprite, {}},
      {"Artifacts/Statue", kOne, Kind::kSprite, {}},
      {"Artifacts/Statue2", kOne, Kind::kSprite, {}},
      {"Artifacts/Statue3", kOne, Kind::kSprite, {}},
      {"Artifacts/Treasure", kOne, Kind::kSprite, {}},
      {"Artifacts/Columns", kOne, Kind::kSprite, {}},
  };
  return table;
}

struct File {
  std::string path;
  Kind kind;
  Limits limits;
};

// Flattens the table to one entry per picture: "fish/Turtle" with its eight suffixes becomes
// fish/Turtle1.bmp to fish/Turtle8.bmp, each with the kind and limits of the row.
std::vector<File> ExpectedFiles() {
  std::vector<File> out;
  for (const Expected& e : ExpectedTable())
    for (const std::string& s : e.suffixes) out.push_back({e.stem + s + ".bmp", e.kind, e.limits});
  return out;
}

// A file that cannot be opened gives an empty vector, so a caller must know the length before it
// reads at a fixed offset.
std::vector<std::uint8_t> BytesOf(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Puts the value together byte by byte, so the byte order of the machine plays no part: 00 01 00
// 00 gives 256. The top byte is widened to unsigned first, because shifting a promoted int of 128
// or more by 24 would overflow. at + 3 must lie inside the vector.
std::uint32_t Le32(const std::vector<std::uint8_t>& b, std::size_t at) {
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) |
         (static_cast<std::uint32_t>(b[at + 3]) << 24);
}
std::uint16_t Le16(const std::vector<std::uint8_t>& b, std::size_t at) {
  return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
// The pointer is null when SDL cannot load the file, so test it before use. Otherwise the surface
// is freed when the pointer goes out of scope.
Surface LoadSdl(const fs::path& p) { return {SDL_LoadBMP(p.c_str()), SDL_FreeSurface}; }

// The step of x * 4 is right for four-byte pixels only, which is why just the sprite checks use
// it. Rows are pitch bytes apart, which can be more than 4 times the width. SDL reports 255 for a
// format without alpha, so a lost alpha channel fails the corner check too.
std::uint8_t SdlAlpha(SDL_Surface* s, int x, int y) {
  SDL_LockSurface(s);
  std::uint32_t pixel = *reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) +
                                                          y * s->pitch + x * 4);
  SDL_UnlockSurface(s);
  std::uint8_t r, g, b, a;
  SDL_GetRGBA(pixel, s->format, &r, &g, &b, &a);
  return a;
}

// The smallest distance from a pixel that is not fully clear to any side: one such pixel in column
// 1 brings the result down to 1 or less. A picture with nothing drawn gives its shorter side and
// would pass as a wide border; CoveredShare is what catches it.
int ClearBorder(const QImage& img) {
  int margin = std::min(img.width(), img.height());
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if (qAlpha(img.pixel(x, y)) != 0)
        margin = std::min({margin, x, y, img.width() - 1 - x, img.height() - 1 - y});
  return margin;
}

// Counts every pixel with some alpha, however faint. In a 100 by 100 picture 600 such pixels give
// 0.06. The cast keeps the division from being cut to 0.
double CoveredShare(const QImage& img) {
  int covered = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) covered += qAlpha(img.pixel(x, y)) != 0;
  return static_cast<double>(covered) / (img.width() * img.height());
}

// Sorting brings equal colours together, unique moves one of each to the front, and the distance
// to its end is the count. pixel() looks an index up in the palette, so two palette entries of the
// same colour count once.
int DistinctColours(const QImage& img) {
  std::vector<QRgb> seen;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) seen.push_back(img.pixel(x, y));
  std::sort(seen.begin(), seen.end());
  return static_cast<int>(std::unique(seen.begin(), seen.end()) - seen.begin());
}

// Holds no state; it exists so that each picture runs as a test of its own and one bad picture
// does not hide the others.
class EveryFile : public ::testing::TestWithParam<File> {};

TEST_P(EveryFile, LoadsWithSdlAndQtAtItsSize) {
  const File& f = GetParam();
  fs::path path = kStage / f.path;
  // These checks are ASSERTs because everything after them reads the loaded surface and image.
  ASSERT_TRUE(fs::exists(path)) << path;
  Surface sdl = LoadSdl(path);
  ASSERT_TRUE(sdl) << SDL_GetError();
  QImage qt(QString::fromStdString(path.string()));
  ASSERT_FALSE(qt.isNull());
  EXPECT_EQ(sdl->w, qt.width());
  EXPECT_EQ(sdl->h, qt.height());
  const Limits& l = f.limits;
  if (l.minW) {
    EXPECT_GE(qt.width(), l.minW);
  }
  // The guard matters for the maxima: without it a limit of 0 would fail every picture that loads.
  if (l.maxW) {
    EXPECT_LE(qt.width(), l.maxW);
  }
  if (l.minH) {
    EXPECT_GE(qt.height(), l.minH);
  }
  if (l.maxH) {
    EXPECT_LE(qt.height(), l.maxH);
  }

  switch (f.kind) {
    case Kind::kSprite:
    case Kind::kTinySprite: {
      EXPECT_EQ(sdl->format->BitsPerPixel, 32);
      // A 32-bit surface can still come without an alpha mask, so the depth alone does not prove
      // that the transparency survived.
      EXPECT_NE(sdl->format->Amask, 0u) << "SDL dropped the alpha channel";
      EXPECT_TRUE(qt.hasAlphaChannel());
      // The tiny bubbles leave out the edge checks: two clear pixels on every side would use up a
      // 4 by 4 picture and leave 2 by 2 of a 6 by 6 one.
      if (f.kind == Kind::kSprite) {
        // The corners are read through SDL and the border below through Qt, so the alpha values of
        // both decoders are put to use.
        for (auto [x, y] :
             {std::pair{0, 0}, {sdl->w - 1, 0}, {0, sdl->h - 1}, {sdl->w - 1, sdl->h - 1}}) {
          EXPECT_EQ(SdlAlpha(sdl.get(), x, y), 0) << "corner " << x << "," << y;
        }
        // The Scenery test counts on this border of two pixels: it takes 2 off a picture's size
        // before asking whether the drawing reaches the floor.
        EXPECT_GE(ClearBorder(qt), 2) << "drawing reaches the picture's edge";
        EXPECT_GT(CoveredShare(qt), 0.05) << "the picture is (nearly) empty";
      }
      break;
    }
    case Kind::kWater: {
      EXPECT_EQ(sdl->format->BitsPerPixel, 24);
      EXPECT_FALSE(qt.hasAlphaChannel());
      break;
    }
    case Kind::kPreview: {
      EXPECT_EQ(sdl->format->BitsPerPixel, 8);
      ASSERT_NE(sdl->format->palette, nullptr);
      EXPECT_EQ(sdl->format->palette->ncolors, 256);
      EXPECT_EQ(qt.format(), QImage::Format_Indexed8);
      EXPECT_EQ(qt.colorCount(), 256);
      // Read from the file itself: offset 28 of a BMP holds the bits per pixel and offset 46 the
      // number of colours used. A 0 there also means a full palette, so the loaders' 256 colours
      // do not show what the header says.
      std::vector<std::uint8_t> b = BytesOf(path);
      EXPECT_EQ(Le16(b, 28), 8);
      EXPECT_EQ(Le32(b, 46), 256u);
      EXPECT_GT(DistinctColours(qt), 128) << "the preview is no picture of a scene";
      break;
    }
  }
}

// googletest finds this by the type's namespace and prints the path in its messages instead of the
// raw bytes of the struct.
void PrintTo(const File& f, std::ostream* os) { *os << f.path; }

// Test names may hold only letters, digits and underscores, so fish/1Angel1.bmp becomes
// fish_1Angel1_bmp. They must also be unique: two paths that differ in punctuation alone would
// clash.
INSTANTIATE_TEST_SUITE_P(Art, EveryFile, ::testing::ValuesIn(ExpectedFiles()),
                         [](const auto& info) {
                           std::string name = info.param.path;
                           for (char& c : name)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return name;
                         });

// A picture that cannot be read comes back as a null image of size 0 by 0. Two of those have a
// Difference of 0, so the checks that ask for more than 0 fail on them.
QImage LoadQt(const std::string& relative) {
  return QImage(QString::fromStdString((kStage / relative).string()));
}

// Compares alpha alone, so it measures how far the outline moves and ignores a change of colour. A
// pixel that goes from clear to opaque adds 255. The bounds come from a, so b must be at least as
// large.
double Difference(const QImage& a, const QImage& b) {
  double sum = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      sum += std::abs(qAlpha(a.pixel(x, y)) - qAlpha(b.pixel(x, y)));
  return sum;
}

// Pictures 1 … N are one half-stroke played back and forth: each differs from the one before,
// all share one size, and the two ends lie far apart, much farther than the eased first and
// last steps (a full cycle drawn into 1 … N would bring picture N back next to picture 1).
TEST(CreatureStroke, PicturesFormOneHalfStroke) {
  for (const Expected& e : ExpectedTable()) {
    // rfind at position 0 matches only at the start of the stem. The limit of 8 keeps the turtle
    // in and leaves the three-pose DarkFish to the test below.
    if (e.stem.rfind("fish/", 0) != 0 || e.suffixes.size() < 8) continue;
    std::vector<QImage> frames;
    for (const std::string& s : e.suffixes) frames.push_back(LoadQt(e.stem + s + ".bmp"));
    for (std::size_t i = 1; i < frames.size(); ++i) {
      ASSERT_EQ(frames[i].size(), frames[0].size()) << e.stem << e.suffixes[i];
      EXPECT_GT(Difference(frames[i], frames[i - 1]), 0)
          << e.stem << e.suffixes[i] << " repeats the one before";
    }
    // If the first step measures 400 and the last 500, the ends must differ by more than 1000.
    double ends = Difference(frames.front(), frames.back());
    EXPECT_GT(ends, 2 * Difference(frames[0], frames[1])) << e.stem;
    EXPECT_GT(ends, 2 * Difference(frames.back(), frames[frames.size() - 2])) << e.stem;
  }
}

TEST(DarkFish, ThreeTailPositionsOfOneSize) {
  for (int k = 1; k <= 5; ++k) {
    std::string stem = "fish/DarkFish" + std::to_string(k);
    QImage a = LoadQt(stem + "a.bmp"), b = LoadQt(stem + "b.bmp"), c = LoadQt(stem + "c.bmp");
    EXPECT_EQ(a.size(), b.size());
    EXPECT_EQ(a.size(), c.size());
    // All three pairs are compared, since a and c could be the same picture while both differ from
    // b.
    EXPECT_GT(Difference(a, b), 0);
    EXPECT_GT(Difference(a, c), 0);
    EXPECT_GT(Difference(b, c), 0);
  }
}

// The back walls and the sea-bottom strips stand at their first-run places and must cover the
// tank down to its floor; the wide ones reach the right edge as well.
TEST(Scenery, WallsAndStripsReachTheFloorFromTheirFirstRunPlaces) {
  struct Placement {
    std::string path;
    // Where the picture's top left corner stands on the 800 by 600 screen; x may be negative,
    // which puts the left part off the screen.
    int x, y;
    bool spansWidth;
  };
  const Placement placements[] = {
      {"Bottom/brickwall.bmp", 221, 336, true},    {"Bottom/rockwall.bmp", 221, 336, true},
      {"Bottom/pebbles2.bmp", 221, 336, true},     {"Bottom/oldwall.bmp", 221, 336, true},
      {"Bottom/JaggedBottom.bmp", 221, 336, true}, {"Bottom/Shellbottom.bmp", 221, 336, true},
      {"Bottom/bottom01.bmp", 56, 508, true},      {"Bottom/bottom02.bmp", 0, 274, true},
      {"Bottom/bottom03.bmp", 213, 428, true},     {"Bottom/bottom04.bmp", 37, 365, true},
      {"Bottom/bottom05.bmp", -49, 398, false},    {"Bottom/bottom06.bmp", 157, 504, false},
  };
  for (const Placement& p : placements) {
    QImage img = LoadQt(p.path);
    // The 2 is the clear border at the picture's edge. A wall at y 336 must be at least 266 high,
    // as 336 + 266 - 2 = 600, and at x 221 at least 581 wide.
    EXPECT_GE(p.y + img.height() - 2, 600) << p.path;
    if (p.spansWidth) {
      EXPECT_GE(p.x + img.width() - 2, 800) << p.path;
    }
  }
}

TEST(Scenery, CalendarBackingIsLightEnoughForDarkText) {
  QImage shell = LoadQt("Misc/shell.bmp");
  double sum = 0;
  int n = 0;
  for (int y = 0; y < shell.height(); ++y)
    for (int x = 0; x < shell.width(); ++x) {
      QRgb p = shell.pixel(x, y);
      // Only opaque pixels count, since what a half-clear one looks like depends on what lies
      // behind it.
      if (qAlpha(p) < 255) continue;
      sum += QColor(p).lightnessF();
      ++n;
    }
  // More than half of the picture must be opaque. This also keeps n above 0 for the division
  // below.
  ASSERT_GT(n, shell.width() * shell.height() / 2);
  EXPECT_GT(sum / n, 0.75);
}

// The brightness of a picture's pixel shown over a background pixel.
double LumaOver(QRgb p, QRgb background) {
  // Alpha 51 gives a = 0.2: white then comes out as 51 over black and stays 255 over white.
  const double a = qAlpha(p) / 255.0;
  const auto mixed = [&](int c, int b) { return c * a + b * (1 - a); };
  return 0.299 * mixed(qRed(p), qRed(background)) + 0.587 * mixed(qGreen(p), qGreen(background)) +
         0.114 * mixed(qBlue(p), qBlue(background));
}

// Uses the weights of LumaOver, so the two can be subtracted. Alpha is ignored, which suits the
// opaque water pixels it is called for.
double LumaOf(QRgb p) { return 0.299 * qRed(p) + 0.587 * qGreen(p) + 0.114 * qBlue(p); }

const char* const kBubbles[] = {"Misc/b2x2.bmp", "Misc/b4x4.bmp", "Misc/b6x6.bmp", "Misc/BB1.bmp"};

// On black water a bubble shows its lit rim and a glint, not a grey speck: a good share of its
// pixels is brighter than mid grey, and its glint nearly white.
TEST(Bubbles, ShowALitRimAndAGlintOnBlack) {
  for (const char* path : kBubbles) {
    QImage bubble = LoadQt(path);
    int shown = 0, lit = 0;
    double brightest = 0;
    for (int y = 0; y < bubble.height(); ++y)
      for (int x = 0; x < bubble.width(); ++x) {
        const QRgb p = bubble.pixel(x, y);
        if (qAlpha(p) == 0) continue;
        const double luma = LumaOver(p, qRgb(0, 0, 0));
        ++shown;
        lit += luma >= 128;
        brightest = std::max(brightest, luma);
      }
    // With no pixel shown, the share below would read 0 >= 0 and pass.
    ASSERT_GT(shown, 0) << path;
    // At least one pixel in six, without a division: 32 shown pixels need 6 lit ones, as 5 * 6 =
    // 30 falls short.
    EXPECT_GE(lit * 6, shown) << path << ": " << lit << " of " << shown << " pixels lit";
    EXPECT_GE(brightest, 200) << path;
  }
}

// Wherever the streams rise (columns 50 to 65, the whole height) on every water picture, a
// bubble stands out from the water in a good share of its pixels, the brightest water included.
TEST(Bubbles, StandOutFromEveryWaterPictureAlongTheStreams) {
  // Goes through the folder and not the table, so a water picture that the table does not name is
  // tested as well.
  for (const auto& entry : fs::directory_iterator(kStage / "water")) {
    QImage water(QString::fromStdString(entry.path().string()));
    ASSERT_FALSE(water.isNull()) << entry.path();
    for (const char* path : kBubbles) {
      QImage bubble = LoadQt(path);
      double weakest = 1;
      // Tries a position every 5 pixels and stops before the bubble would leave the picture: on
      // 600 rows a 6-pixel bubble is last placed at row 590.
      for (int top = 0; top + bubble.height() <= water.height(); top += 5)
        for (int left = 50; left <= 65; left += 5) {
          int shown = 0, standing = 0;
          for (int y = 0; y < bubble.height(); ++y)
            for (int x = 0; x < bubble.width(); ++x) {
              const QRgb p = bubble.pixel(x, y);
              if (qAlpha(p) == 0) continue;
              const QRgb under = water.pixel(left + x, top + y);
              ++shown;
              // The difference counts in both directions, so a dark rim on bright water stands out
              // as well as a bright one on dark water.
              standing += std::fabs(LumaOver(p, under) - LumaOf(under)) >= 32;
            }
          weakest = std::min(weakest, static_cast<double>(standing) / shown);
        }
      // Judged at the worst position, so good places cannot make up for one where the bubble
      // vanishes. Of 24 shown pixels 2 must stand out there.
      EXPECT_GE(weakest, 1.0 / 12) << path << " on " << entry.path().filename();
    }
  }
}

TEST(Water, AtLeastFourOpaqueBackgroundsOfScreenSize) {
  int count = 0;
  for (const auto& entry : fs::directory_iterator(kStage / "water")) {
    Surface s = LoadSdl(entry.path());
    ASSERT_TRUE(s) << entry.path();
    EXPECT_EQ(s->w, 800);
    EXPECT_EQ(s->h, 600);
    EXPECT_EQ(s->format->BitsPerPixel, 24);
    ++count;
  }
  EXPECT_GE(count, 4);
}

TEST(Icon, LoadsWithQt) {
  QImage icon = LoadQt("Misc/icon.png");
  ASSERT_FALSE(icon.isNull());
  EXPECT_EQ(icon.width(), icon.height());
  EXPECT_TRUE(icon.hasAlphaChannel());
}

// Opens the audio device for each test, because SDL_mixer needs its output format before it can
// load a sound. When SetUp fails, googletest skips the test body but still calls TearDown.
class Sound : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
    ASSERT_EQ(Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024), 0) << Mix_GetError();
  }
  void TearDown() override {
    Mix_CloseAudio();
    SDL_Quit();
  }
};

TEST_F(Sound, BubblesLoopLoadsAndJoinsWithoutAJump) {
  fs::path path = kStage / "bubbles1.wav";
  // The mixer converts what it loads to the format opened in SetUp, so this shows only that the
  // file loads; the checks on its content read the bytes of the file.
  Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
  ASSERT_NE(chunk, nullptr) << Mix_GetError();
  EXPECT_GT(chunk->alen, 0u);
  Mix_FreeChunk(chunk);

  std::vector<std::uint8_t> b = BytesOf(path);
  // The fixed offsets below fit a header of exactly 44 bytes, with "fmt " at 12 and "data" at 36.
  // The ASSERTs on those names stop the test when another chunk lies between them.
  ASSERT_GE(b.size(), 44u);
  ASSERT_EQ(std::string(b.begin(), b.begin() + 4), "RIFF");
  ASSERT_EQ(std::string(b.begin() + 12, b.begin() + 16), "fmt ");
  EXPECT_EQ(Le16(b, 20), 1) << "PCM";
  int channels = Le16(b, 22);
  std::uint32_t rate = Le32(b, 24);
  EXPECT_EQ(Le16(b, 34), 16);
  ASSERT_EQ(std::string(b.begin() + 36, b.begin() + 40), "data");
  std::uint32_t data = Le32(b, 40);
  ASSERT_EQ(b.size(), 44u + data);
  // Two bytes per sample: at 44100 Hz with one channel, 882000 bytes last 10 seconds.
  double seconds = static_cast<double>(data) / (rate * channels * 2);
  EXPECT_GE(seconds, 5.0);
  EXPECT_LE(seconds, 15.0);

  std::vector<int> samples;
  // Steps over one whole frame at a time, 4 bytes for stereo, so only the first channel is
  // compared and left is never set against right.
  for (std::size_t i = 44; i + 1 < b.size(); i += 2 * channels)
    samples.push_back(static_cast<std::int16_t>(Le16(b, i)));
  int largestStep = 0;
  for (std::size_t i = 1; i < samples.size(); ++i)
    largestStep = std::max(largestStep, std::abs(samples[i] - samples[i - 1]));
  // When the loop starts over, the last sample is followed by the first, so this is the step heard
  // at the join.
  int wrap = std::abs(samples.front() - samples.back());
  EXPECT_LE(wrap, largestStep) << "the loop's end jumps more than any step inside it";
  EXPECT_LT(wrap, 1500) << "a click where the loop starts over";
  EXPECT_LT(std::abs(samples.front()), 600) << "playback would begin with a click";
}

// Two runs of the generator give the same bytes, file for file.
TEST(Generator, TwoRunsWriteIdenticalFiles) {
  // The process id keeps test programs running at the same time out of each other's folder;
  // whatever an earlier run left under the same name is deleted first.
  fs::path base =
      fs::temp_directory_path() / ("corvellanth-art-test-" + std::to_string(::getpid()));
  fs::remove_all(base);
  // Removed however the test ends, a failed assertion included.
  struct Removed {
    fs::path path;
    ~Removed() { fs::remove_all(path); }
  } removed{base};
  std::vector<fs::path> runs = {base / "one", base / "two"};
  for (const fs::path& out : runs) {
    // The command goes through the shell, and the single quotes keep a path with spaces in one
    // piece.
    std::string command =
        std::string("'") + CORVELLANTH_ART_GENERATOR + "' --out '" + out.string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
  }
  std::vector<fs::path> files;
  for (const auto& e : fs::recursive_directory_iterator(runs[0]))
    if (e.is_regular_file()) files.push_back(fs::relative(e.path(), runs[0]));
  // The generator also writes files that the table does not list, such as the icon and the sound,
  // so the count must be higher. It also keeps the loop below from passing over an empty folder.
  EXPECT_GT(files.size(), ExpectedFiles().size());
  for (const fs::path& f : files) EXPECT_EQ(BytesOf(runs[0] / f), BytesOf(runs[1] / f)) << f;
  // The comparison above follows the first run's names, so a file that only the second run wrote
  // shows up in this count alone.
  std::size_t second = 0;
  for (const auto& e : fs::recursive_directory_iterator(runs[1])) second += e.is_regular_file();
  EXPECT_EQ(second, files.size());
}

}  // namespace
