/*
 * Turns colours, gradients, splines and noise into the cairo calls and numbers that pictures are
 * built from. ShadeShape fills an outline through Linear and FillWith, then lays shadow, gloss and
 * rim over it inside Within. Fbm sums Noise, which blends hashed Lattice values, and Rng carries
 * its own state, so equal seeds repeat equal results. Cairo's current path is shared state and
 * must be cleared between shapes.
 */
#include "art/Paint.h"

#include <algorithm>
#include <cmath>

namespace corv::art {

Rgb Hex(std::uint32_t rgb) {
  return {((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0};
}

Rgb Mix(Rgb a, Rgb b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Rgb Shade(Rgb c, double f) { return f >= 0 ? Mix(c, {1, 1, 1}, f) : Mix(c, {0, 0, 0}, -f); }

void SetColour(cairo_t* cr, Rgb c, double a) { cairo_set_source_rgba(cr, c.r, c.g, c.b, a); }

namespace {
void AddStops(cairo_pattern_t* p, std::initializer_list<Stop> stops) {
  for (const Stop& s : stops) cairo_pattern_add_color_stop_rgba(p, s.at, s.c.r, s.c.g, s.c.b, s.a);
}
}  // namespace

cairo_pattern_t* Linear(double x0, double y0, double x1, double y1,
                        std::initializer_list<Stop> stops) {
  cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
  AddStops(p, stops);
  return p;
}

cairo_pattern_t* Radial(double cx, double cy, double r, std::initializer_list<Stop> stops) {
  cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
  AddStops(p, stops);
  return p;
}

// Destroying the pattern here works because cairo_set_source holds its own reference; the caller
// must not use the pattern afterwards.
void FillWith(cairo_t* cr, cairo_pattern_t* pattern) {
  cairo_set_source(cr, pattern);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(pattern);
}

void SmoothOpen(cairo_t* cr, const std::vector<Pt>& p, bool moveFirst) {
  if (p.size() < 2) return;
  if (moveFirst) {
    cairo_move_to(cr, p[0].x, p[0].y);
  } else {
    cairo_line_to(cr, p[0].x, p[0].y);
  }
  // Each span from b to c takes its tangents from the neighbours a and d; at the ends the missing
  // neighbour is the end point itself. For x = 0, 6, 12, 18 the middle span gets control points at
  // 8 and 10.
  for (std::size_t i = 0; i + 1 < p.size(); ++i) {
    Pt a = p[i == 0 ? 0 : i - 1], b = p[i], c = p[i + 1], d = p[std::min(i + 2, p.size() - 1)];
    cairo_curve_to(cr, b.x + (c.x - a.x) / 6, b.y + (c.y - a.y) / 6, c.x - (d.x - b.x) / 6,
                   c.y - (d.y - b.y) / 6, c.x, c.y);
  }
}

void SmoothClosed(cairo_t* cr, const std::vector<Pt>& p) {
  std::size_t n = p.size();
  if (n < 3) return;
  cairo_move_to(cr, p[0].x, p[0].y);
  for (std::size_t i = 0; i < n; ++i) {
    Pt a = p[(i + n - 1) % n], b = p[i], c = p[(i + 1) % n], d = p[(i + 2) % n];
    cairo_curve_to(cr, b.x + (c.x - a.x) / 6, b.y + (c.y - a.y) / 6, c.x - (d.x - b.x) / 6,
                   c.y - (d.y - b.y) / 6, c.x, c.y);
  }
  cairo_close_path(cr);
}

// Clipping consumes the path, so paint starts with an empty one; cairo_restore lifts the clip but
// does not bring back a path the caller had begun.
void Within(cairo_t* cr, const PathFn& path, const std::function<void()>& paint) {
  cairo_save(cr);
  cairo_new_path(cr);
  path(cr);
  cairo_clip(cr);
  paint();
  cairo_restore(cr);
}

// The path function runs up to three times, for the fill, the clip and the rim, so it must add the
// same outline each time.
void ShadeShape(cairo_t* cr, const PathFn& path, const Shading& s) {
  double x0, y0, x1, y1;
  cairo_new_path(cr);
  path(cr);
  cairo_path_extents(cr, &x0, &y0, &x1, &y1);
  FillWith(cr, Linear(0, s.y0, 0, s.y1, {{0, s.top}, {1, s.bottom}}));
  cairo_new_path(cr);
  Within(cr, path, [&] {
    double h = y1 - y0, w = x1 - x0;
    if (s.underside > 0) {
      cairo_pattern_t* p =
          Linear(0, y0 + h * 0.55, 0, y1, {{0, {0, 0, 0}, 0}, {1, {0, 0, 0}, s.underside}});
      cairo_set_source(cr, p);
      cairo_paint(cr);
      cairo_pattern_destroy(p);
    }
    if (s.gloss > 0) {
      cairo_pattern_t* p = cairo_pattern_create_radial(
          x0 + w * 0.35, y0 + h * 0.28, 0, x0 + w * 0.35, y0 + h * 0.28, std::max(w, h) * 0.55);
      cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, s.gloss);
      cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0);
      cairo_set_source(cr, p);
      cairo_paint(cr);
      cairo_pattern_destroy(p);
    }
    if (s.rim > 0) {
      // A light rim along the upper edge: the stroke of the outline, faded out downwards.
      cairo_push_group(cr);
      path(cr);
      // The clip hides the outer half of the stroke: a shape 50 high gets width 3, of which 1.5
      // shows.
      cairo_set_line_width(cr, std::clamp(h * 0.06, 1.5, 5.0));
      SetColour(cr, Shade(s.top, 0.6), s.rim);
      cairo_stroke(cr);
      cairo_pop_group_to_source(cr);
      cairo_pattern_t* m = Linear(0, y0, 0, y0 + h * 0.5, {{0, {0, 0, 0}, 1}, {1, {0, 0, 0}, 0}});
      cairo_mask(cr, m);
      cairo_pattern_destroy(m);
    }
  });
  cairo_new_path(cr);
}

void SoftShadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  // The scale turns the unit circle and its gradient into an ellipse; rx and ry must not be zero,
  // or cairo cannot invert the matrix.
  cairo_scale(cr, rx, ry);
  cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
  cairo_pattern_add_color_stop_rgba(p, 0, 0.05, 0.08, 0.1, alpha);
  cairo_pattern_add_color_stop_rgba(p, 1, 0.05, 0.08, 0.1, 0);
  cairo_set_source(cr, p);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_restore(cr);
}

std::uint64_t Rng::Next() {
  std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

double Rng::Uniform(double lo, double hi) {
  // The top 53 bits fit a double exactly and give a fraction in [0, 1).
  return lo + (hi - lo) * static_cast<double>(Next() >> 11) * 0x1.0p-53;
}

int Rng::Integer(int lo, int hi) {
  // hi must not be below lo; for 2 and 3 the modulus is 2, so the result is 2 or 3.
  return lo + static_cast<int>(Next() % static_cast<std::uint64_t>(hi - lo + 1));
}

namespace {
double Lattice(int x, int y, std::uint32_t seed) {
  std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u +
                    static_cast<std::uint32_t>(y) * 668265263u + seed * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  return (h & 0xffffff) / static_cast<double>(0xffffff);
}
double Smoothstep(double t) { return t * t * (3 - 2 * t); }
}  // namespace

double Noise(double x, double y, std::uint32_t seed) {
  // floor, unlike a plain cast, rounds negative coordinates down, so the fractions stay in [0, 1).
  int xi = static_cast<int>(std::floor(x)), yi = static_cast<int>(std::floor(y));
  double tx = Smoothstep(x - xi), ty = Smoothstep(y - yi);
  double a = Lattice(xi, yi, seed), b = Lattice(xi + 1, yi, seed);
  double c = Lattice(xi, yi + 1, seed), d = Lattice(xi + 1, yi + 1, seed);
  return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

// Dividing by the summed weights (0.5 + 0.25 + 0.125 = 0.875 for three octaves) keeps the result
// in [0, 1]; octaves must be at least 1, or zero is divided by zero.
double Fbm(double x, double y, int octaves, std::uint32_t seed) {
  double sum = 0, amp = 0.5, norm = 0;
  for (int i = 0; i < octaves; ++i) {
    sum += amp * Noise(x, y, seed + static_cast<std::uint32_t>(i) * 101u);
    norm += amp;
    amp *= 0.5;
    x *= 2.03;
    y *= 2.03;
  }
  return sum / norm;
}

}  // namespace corv::art
