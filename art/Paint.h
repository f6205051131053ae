// Drawing helpers shared by every picture: colours, deterministic randomness, noise and the
// shading recipes of the common look (light from above-left, no outlines).
#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>

namespace corv::art {

struct Rgb {
  double r = 0, g = 0, b = 0;
};

Rgb Hex(std::uint32_t rgb);
Rgb Mix(Rgb a, Rgb b, double t);
// f > 0 moves towards white, f < 0 towards black.
Rgb Shade(Rgb c, double f);

// The water the scene stands in; distant things are blended towards it.
inline constexpr std::uint32_t kWater = 0x2b6f8e;
inline constexpr std::uint32_t kDeepWater = 0x1c4a6e;
inline constexpr std::uint32_t kSandLight = 0xd8c08a;
inline constexpr std::uint32_t kSandDark = 0xa88a58;

struct Stop {
  double at;
  Rgb c;
  double a = 1.0;
};

void SetColour(cairo_t* cr, Rgb c, double a = 1.0);
cairo_pattern_t* Linear(double x0, double y0, double x1, double y1,
                        std::initializer_list<Stop> stops);
cairo_pattern_t* Radial(double cx, double cy, double r, std::initializer_list<Stop> stops);
// Fills the current path with the pattern and destroys the pattern; keeps the path.
void FillWith(cairo_t* cr, cairo_pattern_t* pattern);

struct Pt {
  double x, y;
};

// Catmull-Rom splines through the points, as cairo curves.
void SmoothClosed(cairo_t* cr, const std::vector<Pt>& pts);
void SmoothOpen(cairo_t* cr, const std::vector<Pt>& pts, bool moveFirst = true);

using PathFn = std::function<void(cairo_t*)>;

// The common shading of a solid shape: a vertical body gradient, a lighter rim on the upper
// edge, a darker underside and a soft radial highlight up and to the left.
struct Shading {
  Rgb top, bottom;
  double y0, y1;
  double rim = 0.45;       // strength of the upper rim
  double underside = 0.3;  // darkening towards y1
  double gloss = 0.25;     // radial highlight strength
};
void ShadeShape(cairo_t* cr, const PathFn& path, const Shading& s);

// Paints a pattern clipped to the path.
void Within(cairo_t* cr, const PathFn& path, const std::function<void()>& paint);

void SoftShadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha);

// splitmix64: deterministic, seeded by each picture's own constant.
class Rng {
 public:
  explicit Rng(std::uint64_t seed) : state_(seed) {}
  std::uint64_t Next();
  double Uniform(double lo = 0.0, double hi = 1.0);
  int Integer(int lo, int hi);  // inclusive

 private:
  std::uint64_t state_;
};

// Smooth value noise in [0, 1] and its fractal sum.
double Noise(double x, double y, std::uint32_t seed);
double Fbm(double x, double y, int octaves, std::uint32_t seed);

}  // namespace corv::art
