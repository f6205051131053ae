// Pictures in memory: premultiplied ARGB32 pixels, cairo's native layout.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <vector>

namespace corv::art {

struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;  // premultiplied 0xAARRGGBB, row after row

  Image() = default;
  Image(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w) * h, 0) {}
  std::uint32_t& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
  std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// Copies a finished cairo image surface (ARGB32) into an Image.
Image FromSurface(cairo_surface_t* surface);

// A cairo surface that paints the pixels of an Image; the Image must outlive it.
cairo_surface_t* AsSurface(Image& image);

// Shifts each column vertically by a displacement that grows towards the rear (left) of a
// right-facing body: zero from xStart on, a quadratic bend down to xPivot, and a straight
// continuation with slope tan(angle) behind the pivot, so the tail swings about the pivot.
Image BendRear(const Image& src, double xStart, double xPivot, double angle);

Image Mirrored(const Image& src);

// Blends every pixel towards a colour (the water) keeping its alpha.
void Tint(Image& image, double r, double g, double b, double amount);

// Multiplies the colour by a brightness that follows fractal noise: stone and sand grain.
void Grain(Image& image, double scale, double amount, std::uint32_t seed);

// Box-filtered downscale (for thumbnails and the preview picture).
Image Downscaled(const Image& src, int w, int h);

// Room drawn around every sprite before it is fitted into its size.
inline constexpr int kPad = 24;
// Clear pixels left around every sprite.
inline constexpr int kMargin = 2;

struct Box {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // x1, y1 exclusive; empty when x1 <= x0
};
Box ContentBox(const Image& image);
Box United(Box a, Box b);

// How a picture drawn with kPad around it goes into w x h with `margin` clear pixels:
// unchanged where it fits, otherwise moved by whole pixels and, only if it must, scaled down.
struct Fit {
  double scale = 1, fromX = 0, fromY = 0, toX = 0, toY = 0;
};
Fit FitFor(Box content, int w, int h, int margin);
Image ApplyFit(const Image& padded, const Fit& fit, int w, int h);
Image Fitted(const Image& padded, int w, int h, int margin);

// Lowest alpha-free border thickness: the number of fully transparent rows/columns on the
// tightest side (a picture with opaque pixels touching its edge gives 0).
int ClearMargin(const Image& image);

}  // namespace corv::art
