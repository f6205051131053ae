#include "art/Misc.h"

#include <algorithm>
#include <cmath>

#include "art/Canvas.h"
#include "art/Paint.h"

namespace corv::art {

namespace {

// The colours of a bubble: its rim is lit on the upper left and shadowed on the lower right, so
// that it shows on black water by its light side and on the brightest water by its dark one.
constexpr std::uint32_t kBubbleLit = 0xe4f8ff;
constexpr std::uint32_t kBubbleDeep = 0x1f5f8c;
constexpr std::uint32_t kBubbleBody = 0xa8e0f4;

// Too small to shade: a white glint on the upper left, the rim's lit and deep sides around it.
Image TinyBubble() {
  Image image(2, 2);
  const auto pixel = [](std::uint32_t rgb, std::uint32_t alpha) {
    const auto channel = [&](int shift) { return ((rgb >> shift) & 0xFF) * alpha / 255; };
    return alpha << 24 | channel(16) << 16 | channel(8) << 8 | channel(0);
  };
  image.pixels = {pixel(0xffffff, 250), pixel(kBubbleLit, 190), pixel(kBubbleLit, 190),
                  pixel(kBubbleDeep, 200)};
  return image;
}

}  // namespace

Image Bubble(int size) {
  if (size <= 2) return TinyBubble();
  Canvas canvas(size, size);
  cairo_t* cr = canvas.Cr();
  const double c = size / 2.0;
  const bool small = size <= 6;
  const double rim = small ? 1.0 : 2.0;
  const double r = (small ? c : c - 2) - rim / 2;
  // the nearly clear body, a little denser towards the rim
  cairo_arc(cr, c, c, r, 0, 2 * M_PI);
  FillWith(cr, Radial(c, c, r,
                      {{0, Hex(kBubbleBody), small ? 0.2 : 0.06},
                       {0.75, Hex(kBubbleBody), small ? 0.3 : 0.14},
                       {1, Hex(kBubbleLit), 0.45}}));
  // the rim: lit towards the light, deep on the far side
  cairo_new_path(cr);
  cairo_set_line_width(cr, rim);
  cairo_arc(cr, c, c, r, 0, 2 * M_PI);
  cairo_pattern_t* ring = Linear(
      c - r, c - r, c + r, c + r,
      {{0.15, Hex(kBubbleLit), 0.95}, {0.5, Hex(kBubbleLit), 0.6}, {0.8, Hex(kBubbleDeep), 0.85}});
  cairo_set_source(cr, ring);
  cairo_stroke(cr);
  cairo_pattern_destroy(ring);
  // the glint of the light on the upper left, and its faint echo lower right
  const double hr = std::max(1.0, r * 0.3);
  cairo_arc(cr, c - r * 0.4, c - r * 0.42, hr, 0, 2 * M_PI);
  FillWith(cr, Radial(c - r * 0.4, c - r * 0.42, hr,
                      {{0, {1, 1, 1}, 1}, {0.5, {1, 1, 1}, 0.9}, {1, {1, 1, 1}, 0}}));
  cairo_new_path(cr);
  if (!small) {
    cairo_arc(cr, c, c, r * 0.72, 0.12 * M_PI, 0.42 * M_PI);
    SetColour(cr, {1, 1, 1}, 0.45);
    cairo_set_line_width(cr, 1.3);
    cairo_stroke(cr);
  }
  return canvas.ToImage();
}

namespace {

// The rim of the calendar shell from its right flank through the bottom to its left flank: a
// squarish half-round in rounded lobes, which meet in small dips; it leaves the flanks
// smoothly, without a dip.
struct ShellRim {
  double left, right, top, bottom;
  int lobes;
  double dip;

  // The point of the rim at t, 0 (right flank) to 1 (left flank).
  Pt At(double t) const {
    const double c = std::cos(M_PI * t), s = std::sin(M_PI * t);
    const double px = (right - left) / 2 * std::copysign(std::pow(std::fabs(c), 2.0 / 3), c);
    const double py = (bottom - top) * std::pow(s, 2.0 / 3);
    const double lobe = std::sin(M_PI * std::fmod(t * lobes, 1.0));
    const double fromFlank = std::min(1.0, 4 * std::min(t, 1 - t));
    const double inward = dip * fromFlank * (1 - lobe) * (1 - lobe);
    const double len = std::max(1e-9, std::hypot(px, py));
    return {(left + right) / 2 + px - px / len * inward, top + py - py / len * inward};
  }
  void Trace(cairo_t* cr) const {
    const int steps = lobes * 24;
    for (int i = 0; i <= steps; ++i) {
      const Pt p = At(static_cast<double>(i) / steps);
      cairo_line_to(cr, p.x, p.y);
    }
  }
};

}  // namespace

// A scallop shell hung from its hinge: the straight hinge with its two ears on top, the fan of
// ribs below reaching the full width at once and ending in a lobed rim. The calendar's texts
// stand on its upper part, from close under the hinge to the flanks, so that part is kept
// square; only the rim below the day is round.
Image CalendarShell() {
  Canvas canvas(kShellWidth, kShellHeight);
  cairo_t* cr = canvas.Cr();
  const double w = kShellWidth, h = kShellHeight;
  const double side = 2;      // the flanks and the hinge stand on the clear margin
  const double corner = 9;    // the rounding of the ears' top corners
  const double notch = 13.5;  // the height of the small notch under each ear
  const ShellRim rim{side, w - side, 50, h - side, 7, 2.2};
  PathFn plate = [=](cairo_t* c) {
    cairo_move_to(c, corner, side);
    cairo_line_to(c, w - corner, side);
    cairo_curve_to(c, w - side - 2, side, w - side, side + 2, w - side, notch - 3);
    cairo_curve_to(c, w - side - 1.6, notch - 1, w - side - 1.6, notch + 1, w - side, notch + 3);
    rim.Trace(c);
    cairo_line_to(c, side, notch + 3);
    cairo_curve_to(c, side + 1.6, notch + 1, side + 1.6, notch - 1, side, notch - 3);
    cairo_curve_to(c, side, side + 2, side + 2, side, corner, side);
    cairo_close_path(c);
  };
  ShadeShape(cr, plate, {Hex(0xfffcf6), Hex(0xf0e4cc), side, h - side, 0.5, 0.12, 0.3});
  Within(cr, plate, [&] {
    // the grooves run from the hinge to the dips of the rim, the ribs to its lobes; faint under
    // the texts, clearer towards the rim
    const double hx = w / 2, hy = -6;
    cairo_push_group(cr);
    for (int k = 0; k <= 2 * rim.lobes; ++k) {
      const Pt p = rim.At(k / (2.0 * rim.lobes));
      cairo_move_to(cr, hx, hy);
      cairo_line_to(cr, p.x, p.y);
      if (k % 2 == 0) {
        SetColour(cr, Hex(0xc8b08a), 0.4);
        cairo_set_line_width(cr, 1.0);
      } else {
        SetColour(cr, Hex(0xffffff), 0.4);
        cairo_set_line_width(cr, 1.4);
      }
      cairo_stroke(cr);
    }
    cairo_pop_group_to_source(cr);
    cairo_pattern_t* fade = Linear(0, 0, 0, h, {{0, {0, 0, 0}, 0.25}, {1, {0, 0, 0}, 1}});
    cairo_mask(cr, fade);
    cairo_pattern_destroy(fade);
    // the seams where the ears meet the fan
    SetColour(cr, Hex(0xd0bc98), 0.5);
    cairo_set_line_width(cr, 0.9);
    cairo_move_to(cr, corner + 6, side);
    cairo_line_to(cr, side + 1.6, notch);
    cairo_move_to(cr, w - corner - 6, side);
    cairo_line_to(cr, w - side - 1.6, notch);
    cairo_stroke(cr);
    // a rosy blush towards the rim, below the texts
    cairo_pattern_t* blush =
        Linear(0, h * 0.72, 0, h, {{0, Hex(0xf8d8c8), 0}, {1, Hex(0xeeb0a0), 0.55}});
    cairo_set_source(cr, blush);
    cairo_paint(cr);
    cairo_pattern_destroy(blush);
  });
  return canvas.ToImage();
}

Image WindowIcon(const Image& fish) {
  constexpr int kSize = 128;
  Canvas canvas(kSize, kSize);
  cairo_t* cr = canvas.Cr();
  PathFn tile = [](cairo_t* c) {
    double r = 22, s = kSize - 8;
    cairo_new_sub_path(c);
    cairo_arc(c, 4 + s - r, 4 + r, r, -M_PI / 2, 0);
    cairo_arc(c, 4 + s - r, 4 + s - r, r, 0, M_PI / 2);
    cairo_arc(c, 4 + r, 4 + s - r, r, M_PI / 2, M_PI);
    cairo_arc(c, 4 + r, 4 + r, r, M_PI, 1.5 * M_PI);
    cairo_close_path(c);
  };
  ShadeShape(cr, tile, {Hex(0x5fd0e4), Hex(0x124a7a), 4, kSize - 4, 0.5, 0.2, 0.25});
  Within(cr, tile, [&] {
    cairo_pattern_t* sand = Linear(0, 96, 0, 124, {{0, Hex(kSandLight)}, {1, Hex(kSandDark)}});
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
    double scale = 96.0 / copy.width;
    cairo_translate(cr, 16, 58 - copy.height * scale / 2);
    cairo_scale(cr, scale, scale);
    PaintImage(cr, copy, 0, 0);
    cairo_restore(cr);
    for (auto [x, y, r] : {std::tuple{96.0, 30.0, 6.0}, {106.0, 16.0, 4.0}, {90.0, 14.0, 3.0}}) {
      Image b = Bubble(static_cast<int>(r * 2 + 6));
      PaintImage(cr, b, x - b.width / 2.0, y - b.height / 2.0);
    }
  });
  return canvas.ToImage();
}

const std::vector<WaterMood>& WaterMoods() {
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

Rgb DepthColour(const WaterMood& m, double t) {
  return t < 0.5 ? Mix(Hex(m.top), Hex(m.middle), t / 0.5)
                 : Mix(Hex(m.middle), Hex(m.bottom), (t - 0.5) / 0.5);
}

struct Shaft {
  double x, slant, width, strength;
};

}  // namespace

Image WaterPicture(const WaterMood& m) {
  Image image(kScreenWidth, kScreenHeight);
  Rng rng(m.seed);
  std::vector<Shaft> shafts;
  for (int i = 0; i < 7; ++i)
    shafts.push_back({rng.Uniform(-200, 750), rng.Uniform(0.22, 0.38), rng.Uniform(14, 46),
                      rng.Uniform(0.4, 1.0)});
  Rgb light = Hex(m.light);
  Rgb violet = Hex(0x8a62d8), green = Hex(0x3ed0a8), rose = Hex(0xd870c0);
  for (int y = 0; y < kScreenHeight; ++y) {
    double t = y / static_cast<double>(kScreenHeight - 1);
    Rgb base = DepthColour(m, std::pow(t, 0.9));
    for (int x = 0; x < kScreenWidth; ++x) {
      Rgb c = base;
      if (m.shimmer > 0) {
        double h1 = Fbm(x / 260.0, y / 200.0, 3, m.seed + 5),
               h2 = Fbm(x / 180.0 + 7, y / 240.0, 3, m.seed + 9);
        double fade = 1.0 - 0.6 * t;
        c = Mix(c, violet, m.shimmer * fade * std::clamp((h1 - 0.45) * 1.6, 0.0, 0.45));
        c = Mix(c, green, m.shimmer * fade * std::clamp((h2 - 0.5) * 1.6, 0.0, 0.35));
        c = Mix(c, rose, m.shimmer * fade * std::clamp((h1 * h2 - 0.32) * 2.0, 0.0, 0.2));
      }
      double glow = 0;
      for (const Shaft& s : shafts) {
        double d = (x - (s.x + s.slant * y)) / (s.width * (1 + t * 0.8));
        double ripple = 0.75 + 0.25 * Noise(y / 40.0, s.x, m.seed);
        glow += s.strength * std::exp(-d * d) * ripple;
      }
      glow *= m.shafts * 0.28 * std::pow(1 - t, 1.6);
      // caustic net: ridged noise, strongest right under the surface
      double ridge = 1 - std::fabs(2 * Fbm(x / 38.0, y / 22.0, 3, m.seed + 3) - 1);
      double caustic = std::pow(ridge, 6) * 0.35 * std::exp(-y / 90.0);
      double surface = 0.25 * std::exp(-y / 30.0);
      c = Mix(c, light, std::clamp(glow + caustic + surface, 0.0, 0.8));
      // gentle darkening at the lower corners
      double vx = (x - 400.0) / 400.0;
      c = Shade(c, -0.25 * vx * vx * t);
      auto byte = [](double v) {
        return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255));
      };
      image.At(x, y) = 0xff000000u | (byte(c.r) << 16) | (byte(c.g) << 8) | byte(c.b);
    }
  }
  // drifting specks
  cairo_surface_t* s = AsSurface(image);
  cairo_t* cr = cairo_create(s);
  for (int i = 0; i < 160; ++i) {
    double x = rng.Uniform(0, 800), y = rng.Uniform(0, 600), r = rng.Uniform(0.6, 1.8);
    double a = rng.Uniform(0.1, 0.35) * (1 - y / 900);
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    FillWith(cr, Radial(x, y, r, {{0, light, a}, {1, light, 0}}));
    cairo_new_path(cr);
  }
  cairo_destroy(cr);
  cairo_surface_flush(s);
  cairo_surface_destroy(s);
  return image;
}

}  // namespace corv::art
