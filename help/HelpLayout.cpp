/*
 * Derives the help window's control sizes from its outer size and converts between twips and
 * pixels, rounding to the nearest.
 */
#include "help/HelpLayout.h"

#include <algorithm>
#include <cmath>

namespace corv::help {

namespace {
constexpr double kTwipsPerInch = 1440.0;
}

ResizeLayout LayoutForOuterSize(int outerWidthTwips, int outerHeightTwips) {
  return ResizeLayout{
      .viewWidth = std::max(0, outerWidthTwips - 3000),
      .viewHeight = std::max(0, outerHeightTwips - 650),
      .treeHeight = std::max(0, outerHeightTwips - 950),
  };
}

int TwipsToPixels(int twips, double dotsPerInch) {
  // At 96 dots per inch 100 twips become 7 pixels, and 7 pixels become 105 twips, so a round trip
  // is not exact.
  return static_cast<int>(std::lround(twips * dotsPerInch / kTwipsPerInch));
}

int PixelsToTwips(int pixels, double dotsPerInch) {
  return static_cast<int>(std::lround(pixels * kTwipsPerInch / dotsPerInch));
}

}  // namespace corv::help
