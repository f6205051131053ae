#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/MissingFiles.h"
#include "engine/RunPicture.h"

namespace corv::testing {
struct EngineProbe;
}

namespace corv::engine {

// The sprites' pictures, decoded from BMP files and made ready to draw: opaque, colour-keyed on
// their top-left pixel, or (a picture with an alpha channel that is not opaque) blended by their
// alpha. Each file and key is decoded once and shared by every sprite that loads it.
class SdlPictures {
 public:
  using Picture = std::shared_ptr<const RunPicture>;

  // nullptr when the file cannot be found or decoded.
  Picture Load(std::string_view path, bool opaque);
  // The picture files asked for that do not exist.
  const MissingFiles& Missing() const { return missing_; }

 private:
  friend struct testing::EngineProbe;  // counts the decodes

  std::map<std::pair<std::string, bool>, Picture> pictures_;
  int decodes_ = 0;
  MissingFiles missing_;
};

}  // namespace corv::engine
