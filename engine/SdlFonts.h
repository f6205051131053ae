#pragma once

#include <map>
#include <optional>
#include <string>
#include <tuple>

struct _FcConfig;
struct _TTF_Font;

namespace corv::engine {

// Fonts by family name, found through fontconfig ("Arial" gives its metric twin) and opened with
// SDL2_ttf at a size in pixels. Each face and size is opened once and kept.
class SdlFonts {
 public:
  SdlFonts();
  ~SdlFonts();
  SdlFonts(const SdlFonts&) = delete;
  SdlFonts& operator=(const SdlFonts&) = delete;

  // nullptr when no font can be found or opened.
  _TTF_Font* Font(const std::string& family, int size, bool bold, bool italic);

 private:
  struct FaceFile {
    std::string path;
    int index = 0;
  };
  std::optional<FaceFile> Match(const std::string& family, bool bold, bool italic);
  static void FitCellHeight(_TTF_Font* font, int size);

  bool ttfReady_ = false;
  _FcConfig* config_ = nullptr;
  std::map<std::tuple<std::string, bool, bool>, std::optional<FaceFile>> faces_;
  std::map<std::tuple<std::string, int, int>, _TTF_Font*> fonts_;
};

}  // namespace corv::engine
