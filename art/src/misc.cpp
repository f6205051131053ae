/*
 * Draws the bubble, the calendar plate, the window icon and the water backgrounds. The first three
 * are vector drawings on a canvas, apart from the tiniest bubble, and the icon places a given fish
 * and calls bubble for its own bubbles. The water is computed pixel by pixel from a mood's
 * colours, strengths and seed, then opened as a cairo surface so that specks can be drawn straight
 * into it.
 */
#include "misc.hpp"

#include <algorithm>
#include <cmath>

#include "canvas.hpp"
#include "paint.hpp"

namespace art {

Image bubble(int size) {
  Canvas canvas(size, size);
  cairo_t* cr = canvas.cr();
  double c = size / 2.0;
  if (size <= 2) {
    // Too small to shade: a pale dot, brightest at the top left.
    Image image(size, size);
    const std::uint32_t alpha[4] = {170, 130, 130, 95};
    for (int i = 0; i < 4; ++i) {
      std::uint32_t a = alpha[i];
      // Colour is premultiplied by hand, as the pixel format requires: alpha 170 gives 150, 160
      // and 170.
      std::uint32_t r = a * 225 / 255, g = a * 240 / 255, b = a;
      image.pixels[i] = (a << 24) | (r << 16) | (g << 8) | b;
    }
    return image;
  }
  // Larger bubbles keep a 3-unit border inside the picture, while small ones use nearly the full
  // width. window_icon relies on this border when it picks a size.
  double r = size <= 6 ? c - 0.1 : c - 3;
  cairo_arc(cr, c, c, r, 0, 2 * M_PI);
  fill_with(cr, radial(c, c, r,
                       {{0, hex(0x9fdcf0), size <= 6 ? 0.25 : 0.08},
                        {0.7, hex(0xb8ecff), size <= 6 ? 0.35 : 0.14},
                        {0.9, hex(0xe0f8ff), 0.55},
                        {1, hex(0xe8faff), 0.25}}));
  cairo_new_path(cr);
  // The lower limit keeps the highlight visible on tiny bubbles, where 28% of the radius would be
  // a fraction of a pixel.
  double hr = std::max(0.8, r * 0.28);
  cairo_arc(cr, c - r * 0.38, c - r * 0.4, hr, 0, 2 * M_PI);
  fill_with(cr, radial(c - r * 0.38, c - r * 0.4, hr, {{0, {1, 1, 1}, 0.95}, {1, {1, 1, 1}, 0}}));
  cairo_new_path(cr);
  if (size > 6) {
    // With y pointing down, 27 to 81 degrees lies at the lower right, opposite the highlight.
    cairo_arc(cr, c, c, r * 0.78, 0.15 * M_PI, 0.45 * M_PI);
    set_colour(cr, {1, 1, 1}, 0.35);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
  }
  return canvas.image();
}

Image calendar_shell() {
  Canvas canvas(kShellWidth, kShellHeight);
  cairo_t* cr = canvas.cr();
  double w = kShellWidth, h = kShellHeight;
  // a pale pearly scallop plate with a scalloped upper edge
  PathFn plate = [w, h](cairo_t* c) {
    cairo_move_to(c, 3, 10);
    int lobes = 5;
    double lw = (w - 6) / lobes;
    // Each lobe starts and ends at y = 10 with its control points at y = 3, so it arches to about
    // 4.75. The fifth ends at w - 3, where the right side takes over.
    for (int i = 0; i < lobes; ++i) {
      double x = 3 + i * lw;
      cairo_curve_to(c, x + lw * 0.1, 3, x + lw * 0.9, 3, x + lw, 10);
    }
    cairo_curve_to(c, w - 2, 40, w - 3, 70, w - 10, h - 4);
    cairo_curve_to(c, w * 0.7, h - 2, w * 0.3, h - 2, 10, h - 4);
    cairo_curve_to(c, 3, 70, 2, 40, 3, 10);
    cairo_close_path(c);
  };
  soft_shadow(cr, w / 2 + 1, h - 5, w / 2 - 6, 3, 0.3);
  shade_shape(cr, plate, {hex(0xfffcf4), hex(0xeadfc6), 4, h - 3, 0.6, 0.12, 0.3});
  within(cr, plate, [&] {
    // faint ribs fanning from the hinge, and a rosy blush at the rim
    set_colour(cr, hex(0xd8c6a4), 0.35);
    cairo_set_line_width(cr, 1.0);
    for (int i = 0; i <= 10; ++i) {
      double x = 4 + (w - 8) * i / 10.0;
      // The ribs meet 30 units below the picture, so within the plate they spread gently and their
      // meeting point is out of sight.
      cairo_move_to(cr, w / 2, h + 30);
      cairo_line_to(cr, x, 0);
    }
    cairo_stroke(cr);
    cairo_pattern_t* blush =
        radial(w / 2, h * 0.45, w * 0.75, {{0.7, hex(0xf8d8c8), 0}, {1, hex(0xf0b8a8), 0.5}});
    cairo_set_source(cr, blush);
    cairo_paint(cr);
    cairo_pattern_destroy(blush);
  });
  return canvas.image();
}

Image window_icon(const Image& fish) {
  constexpr int kSize = 128;
  Canvas canvas(kSize, kSize);
  cairo_t* cr = canvas.cr();
  PathFn tile = [](cairo_t* c) {
    // The tile is 120 units wide with a 4-unit border, and its corners have radius 22.
    double r = 22, s = kSize - 8;
    cairo_new_sub_path(c);
    cairo_arc(c, 4 + s - r, 4 + r, r, -M_PI / 2, 0);
    cairo_arc(c, 4 + s - r, 4 + s - r, r, 0, M_PI / 2);
    cairo_arc(c, 4 + r, 4 + s - r, r, M_PI / 2, M_PI);
    cairo_arc(c, 4 + r, 4 + r, r, M_PI, 1.5 * M_PI);
    cairo_close_path(c);
  };
  shade_shape(cr, tile, {hex(0x5fd0e4), hex(0x124a7a), 4, kSize - 4, 0.5, 0.2, 0.25});
  within(cr, tile, [&] {
    cairo_pattern_t* sand = linear(0, 96, 0, 124, {{0, hex(kSandLight)}, {1, hex(kSandDark)}});
    cairo_set_source(cr, sand);
    cairo_move_to(cr, 0, 104);
    cairo_curve_to(cr, 40, 92, 80, 110, 128, 98);
    cairo_line_to(cr, 128, 128);
    cairo_line_to(cr, 0, 128);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_pattern_destroy(sand);
    Image copy = fish;
    cairo_save(cr);
    // Scales the fish to 96 units wide, from x = 16 to 112, and centres it on y = 58. A 192 by 100
    // fish is halved, so its top is at 33. The width must not be zero.
    double scale = 96.0 / copy.width;
    cairo_translate(cr, 16, 58 - copy.height * scale / 2);
    cairo_scale(cr, scale, scale);
    paint_image(cr, copy, 0, 0);
    cairo_restore(cr);
    for (auto [x, y, r] : {std::tuple{96.0, 30.0, 6.0}, {106.0, 16.0, 4.0}, {90.0, 14.0, 3.0}}) {
      // The extra 6 makes up for the border that bubble leaves: r = 6 asks for size 18, whose
      // radius is 9 - 3 = 6.
      Image b = bubble(static_cast<int>(r * 2 + 6));
      paint_image(cr, b, x - b.width / 2.0, y - b.height / 2.0);
    }
  });
  return canvas.image();
}

// Built once on the first call. Each mood has its own seed, so shafts and specks differ between
// the pictures.
const std::vector<WaterMood>& water_moods() {
  static const std::vector<WaterMood> moods = {
      {"iridescent.bmp", 0x62c6dc, 0x2a78b4, 0x102c5a, 0xe8fff8, 0.8, 1.0, 11},
      {"deepocean.bmp", 0x3a88c0, 0x15467e, 0x051634, 0xc8e8ff, 0.35, 0.0, 12},
      {"lagoon.bmp", 0x8ad8c0, 0x2e9a88, 0x0f4a48, 0xf0ffe0, 0.5, 0.0, 13},
      {"sunlitreef.bmp", 0x9ee2ea, 0x3ca2c8, 0x16507c, 0xfff2c8, 0.7, 0.0, 14},
      {"twilight.bmp", 0x5a78b8, 0x2c3a7c, 0x0c0f30, 0xd8d0ff, 0.3, 0.3, 15},
  };
  return moods;
}

namespace {

// Both halves give the middle colour at t = 0.5, so there is no step; t = 0.25 lies halfway
// between top and middle.
Rgb depth_colour(const WaterMood& m, double t) {
  return t < 0.5 ? mix(hex(m.top), hex(m.middle), t / 0.5)
                 : mix(hex(m.middle), hex(m.bottom), (t - 0.5) / 0.5);
}

// x is the centre at the surface, slant the sideways move per row, and width the distance over
// which the light falls off.
struct Shaft {
  double x, slant, width, strength;
};

}  // namespace

Image water_picture(const WaterMood& m) {
  Image image(kScreenWidth, kScreenHeight);
  Rng rng(m.seed);
  std::vector<Shaft> shafts;
  // Some shafts start left of the picture and slant into it: a slant of 0.3 moves 180 units over
  // 600 rows. The braced list is evaluated left to right, so the draws keep a fixed order.
  for (int i = 0; i < 7; ++i)
    shafts.push_back({rng.uniform(-200, 750), rng.uniform(0.22, 0.38), rng.uniform(14, 46),
                      rng.uniform(0.4, 1.0)});
  Rgb light = hex(m.light);
  Rgb violet = hex(0x8a62d8), green = hex(0x3ed0a8), rose = hex(0xd870c0);
  for (int y = 0; y < kScreenHeight; ++y) {
    double t = y / static_cast<double>(kScreenHeight - 1);
    Rgb base = depth_colour(m, std::pow(t, 0.9));
    for (int x = 0; x < kScreenWidth; ++x) {
      Rgb c = base;
      if (m.shimmer > 0) {
        double h1 = fbm(x / 260.0, y / 200.0, 3, m.seed + 5),
               h2 = fbm(x / 180.0 + 7, y / 240.0, 3, m.seed + 9);
        double fade = 1.0 - 0.6 * t;
        // Violet appears where h1 exceeds 0.45, and its share is capped so the base colour still
        // shows. The fade weakens the shimmer to 40% at the bottom.
        c = mix(c, violet, m.shimmer * fade * std::clamp((h1 - 0.45) * 1.6, 0.0, 0.45));
        c = mix(c, green, m.shimmer * fade * std::clamp((h2 - 0.5) * 1.6, 0.0, 0.35));
        c = mix(c, rose, m.shimmer * fade * std::clamp((h1 * h2 - 0.32) * 2.0, 0.0, 0.2));
      }
      double glow = 0;
      for (const Shaft& s : shafts) {
        // Distance from the shaft's centre in shaft widths, which grow by 80% towards the bottom.
        // At a distance of 1 the light has dropped to about 37%.
        double d = (x - (s.x + s.slant * y)) / (s.width * (1 + t * 0.8));
        double ripple = 0.75 + 0.25 * noise(y / 40.0, s.x, m.seed);
        glow += s.strength * std::exp(-d * d) * ripple;
      }
      glow *= m.shafts * 0.28 * std::pow(1 - t, 1.6);
      // caustic net: ridged noise, strongest right under the surface
      double ridge = 1 - std::fabs(2 * fbm(x / 38.0, y / 22.0, 3, m.seed + 3) - 1);
      double caustic = std::pow(ridge, 6) * 0.35 * std::exp(-y / 90.0);
      double surface = 0.25 * std::exp(-y / 30.0);
      c = mix(c, light, std::clamp(glow + caustic + surface, 0.0, 0.8));
      // gentle darkening at the lower corners
      double vx = (x - 400.0) / 400.0;
      // Darkening grows with the square of the distance from the middle column and with depth,
      // reaching 25% at the sides of the bottom row.
      c = shade(c, -0.25 * vx * vx * t);
      auto byte = [](double v) {
        return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255));
      };
      image.at(x, y) = 0xff000000u | (byte(c.r) << 16) | (byte(c.g) << 8) | byte(c.b);
    }
  }
  // drifting specks
  cairo_surface_t* s = as_surface(image);
  cairo_t* cr = cairo_create(s);
  for (int i = 0; i < 160; ++i) {
    double x = rng.uniform(0, 800), y = rng.uniform(0, 600), r = rng.uniform(0.6, 1.8);
    // Specks lower down are fainter: at y = 600 a third of the drawn strength is left.
    double a = rng.uniform(0.1, 0.35) * (1 - y / 900);
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    fill_with(cr, radial(x, y, r, {{0, light, a}, {1, light, 0}}));
    cairo_new_path(cr);
  }
  cairo_destroy(cr);
  // Ensures that the specks have reached the image's own memory before it is returned.
  cairo_surface_flush(s);
  cairo_surface_destroy(s);
  return image;
}

}  // namespace art
