#pragma once

#include "engine/SdlSpriteEngine.h"

namespace corv::testing {

// What the SDL sprite engine has done so far, for the tests and benchmarks that check its
// pictures and texts are made once and shared.
struct EngineProbe {
  // How many picture files it has decoded.
  static int PicturesDecoded(const engine::SdlSpriteEngine& engine) {
    return engine.pictures_.decodes_;
  }
  // How many texts it has rasterised.
  static int TextsRendered(const engine::SdlSpriteEngine& engine) { return engine.texts_.renders_; }
};

}  // namespace corv::testing
