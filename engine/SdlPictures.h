#pragma once

#include <future>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/MissingFiles.h"
#include "engine/RunPicture.h"
#include "engine/WorkThreads.h"

namespace corv::testing {
struct EngineProbe;
}

namespace corv::engine {

// The sprites' pictures, decoded from BMP files and made ready to draw: opaque, colour-keyed on
// their top-left pixel, or (a picture with an alpha channel that is not opaque) blended by their
// alpha. Each file and key is decoded once and shared by every sprite that loads it. Pictures
// are decoded on threads of their own, several at once, while the display goes on; a picture is
// waited for where it is first needed.
class SdlPictures {
 public:
  using Picture = std::shared_ptr<const RunPicture>;
  // A picture being decoded, or decoded: nullptr when the file cannot be decoded.
  using Decoding = std::shared_future<Picture>;

  SdlPictures();
  // An invalid Decoding when the file cannot be found.
  Decoding Load(std::string_view path, bool opaque);
  // The picture files asked for that do not exist.
  const MissingFiles& Missing() const { return missing_; }

 private:
  friend struct testing::EngineProbe;  // counts the decodes

  std::map<std::pair<std::string, bool>, Decoding> pictures_;
  int decodes_ = 0;
  MissingFiles missing_;
  // Last, so that it waits for every decode before the rest goes.
  WorkThreads decoders_;
};

}  // namespace corv::engine
