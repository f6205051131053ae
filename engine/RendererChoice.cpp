/*
 * Decides from an OpenGL renderer string whether drawing would run on the CPU, by a case-blind
 * search for known names anywhere in it.
 */
#include "engine/RendererChoice.h"

#include <algorithm>
#include <array>
#include <string>

#include "platform/AsciiCase.h"

namespace corv::engine {

bool IsSoftwareRasteriser(std::string_view glRenderer) {
  std::string lower(glRenderer);
  std::transform(lower.begin(), lower.end(), lower.begin(), platform::FoldCase);
  constexpr std::array<std::string_view, 5> kSoftware = {"llvmpipe", "softpipe", "swrast",
                                                         "software rasterizer", "swiftshader"};
  // An empty string returns true before any name is compared.
  return lower.empty() || std::any_of(kSoftware.begin(), kSoftware.end(), [&](std::string_view s) {
           return lower.find(s) != std::string::npos;
         });
}

}  // namespace corv::engine
