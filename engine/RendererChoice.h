#pragma once

#include <string_view>

namespace corv::engine {

// True when an OpenGL renderer string names a software rasteriser (llvmpipe, softpipe, swrast
// and the like): drawing through it costs more CPU than SDL's own software path.
bool IsSoftwareRasteriser(std::string_view glRenderer);

}  // namespace corv::engine
