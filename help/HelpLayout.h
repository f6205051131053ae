#pragma once

namespace corv::help {

// Design geometry of the help window, in twips (1440 to the inch).
struct TwipsRect {
  int left;
  int top;
  int width;
  int height;
};

inline constexpr int kDesignClientWidth = 8580;
inline constexpr int kDesignClientHeight = 6090;
inline constexpr int kOuterWidthAtLoad = 11250;
inline constexpr TwipsRect kLabel1Rect{90, 45, 2955, 315};
inline constexpr TwipsRect kTreeView1Rect{75, 390, 2655, 5640};
inline constexpr TwipsRect kRichTextBox1Rect{2835, 90, 5670, 5925};

// What a change of the window's size changes: the view grows with the window in both
// directions and the tree only in height; positions and the tree's width stay.
struct ResizeLayout {
  int viewWidth;
  int viewHeight;
  int treeHeight;
};

// The layout for the window's outer size in twips; a window too small for a control
// gives that control the size 0.
ResizeLayout LayoutForOuterSize(int outerWidthTwips, int outerHeightTwips);

// Conversions between twips and pixels of a screen with the given dots per inch.
int TwipsToPixels(int twips, double dotsPerInch);
int PixelsToTwips(int pixels, double dotsPerInch);

}  // namespace corv::help
