/*
 * Draws the wall and sea-bottom pictures and lists them in one table with their sizes. A picture
 * function first makes a polyline for the upper edge of the ground, then hands it to a painter for
 * sand, stone blocks or rocks, which closes the edge into an outline and fills it. finish then
 * takes the image off the canvas, roughens it, adds moss where asked and tints it towards the
 * water colour. Edge points must run from left to right, because heights are looked up along them.
 * Random layout comes from fixed seeds written into the picture functions and the table.
 */
#include <algorithm>
#include <cmath>

#include "canvas.hpp"
#include "paint.hpp"
#include "scene.hpp"
#include "scenery.hpp"

namespace art {

// Pixels hold premultiplied alpha, so the moss colour is multiplied by the pixel's coverage before
// blending; an unscaled colour would glow along half-transparent edges. Grain is applied even when
// algae is zero.
void weather(Image& image, double algae, std::uint32_t seed) {
  grain(image, 5.0, 0.13, seed);
  if (algae <= 0) return;
  Rgb moss = hex(0x4f7a34);
  Image src = image;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      std::uint32_t p = src.at(x, y), a = p >> 24;
      if (a == 0) continue;
      // Looks four rows up to find surfaces open from above: an empty pixel there gives exposed =
      // 1, a solid one 0. Rows 0 to 3 count as open.
      double above = y >= 4 ? (src.at(x, y - 4) >> 24) / 255.0 : 0.0;
      double exposed = 1.0 - above;
      // Noise of 0.52 or less gives no patch, 0.77 or more a full one.
      double patch = std::clamp((fbm(x / 14.0, y / 10.0, 3, seed + 17) - 0.52) * 4.0, 0.0, 1.0);
      // With algae 0.55, an open pixel in a full patch reaches 0.55 * 1.3 = 0.715 and is capped at
      // 0.7, so some stone colour survives; a covered pixel in the same patch gets 0.275.
      double t = std::clamp(algae * (0.8 * exposed + 0.5 * patch), 0.0, 0.7);
      if (t <= 0) continue;
      double r = ((p >> 16) & 0xff), g = ((p >> 8) & 0xff), b = (p & 0xff), af = a / 255.0;
      r += (moss.r * 255 * af - r) * t;
      g += (moss.g * 255 * af - g) * t;
      b += (moss.b * 255 * af - b) * t;
      // Alpha is kept, so the silhouette does not change. Each channel ends between its old value
      // and the moss value, neither above alpha, so the casts cannot spill into a neighbouring
      // channel.
      image.at(x, y) = (a << 24) | (static_cast<std::uint32_t>(r) << 16) |
                       (static_cast<std::uint32_t>(g) << 8) | static_cast<std::uint32_t>(b);
    }
  }
}

void sink_into_water(Image& image, double depth) {
  Rgb w = hex(kWater);
  tint(image, w.r, w.g, w.b, depth);
}

namespace {

// A ragged upper edge: y of the top at each x, with the ends sloping down into the ground.
std::vector<Pt> ragged_top(int w, int h, double base, double rough, double taper,
                           std::uint32_t seed, double step = 6) {
  std::vector<Pt> pts;
  // The small allowance keeps a last point that rounding in x would push past w - 2. If the step
  // does not divide w - 4, the edge stops short: w = 860 with step 6 ends at 854.
  for (double x = 2; x <= w - 2 + 0.01; x += step) {
    double n = fbm(x / 60.0, 0.5, 4, seed) - 0.5;
    double fine = noise(x / 9.0, 3.3, seed + 1) - 0.5;
    double y = base + n * rough * 2 + fine * rough * 0.3;
    double edge = std::min(x - 2, w - 2 - x);
    double floor = h - 8.0;
    // The squared factor eases the edge down without a kink where the taper begins. With taper
    // 120, a point 60 from an end moves a quarter of the way to the floor, and an end point lands
    // on it. Points already below the floor are not pulled up.
    if (taper > 0 && edge < taper && y < floor)
      y += (floor - y) * (1 - edge / taper) * (1 - edge / taper);
    pts.push_back({x, y});
  }
  return pts;
}

// The returned function owns its copy of the points, so it can outlive the caller's vector. The
// edge must not be empty, since its first and last points place the sides.
PathFn ground_path(std::vector<Pt> top, int h) {
  return [top = std::move(top), h](cairo_t* cr) {
    smooth_open(cr, top);
    cairo_line_to(cr, top.back().x, h - 2);
    cairo_line_to(cr, top.front().x, h - 2);
    cairo_close_path(cr);
  };
}

// Interpolates on straight segments, so x values must strictly increase. Left of the first point
// the first segment is extended; right of the last point its height is returned. Between (2, 40)
// and (8, 46), x = 5 gives 43.
double top_at(const std::vector<Pt>& top, double x) {
  for (std::size_t i = 0; i + 1 < top.size(); ++i)
    if (x <= top[i + 1].x) {
      double t = (x - top[i].x) / (top[i + 1].x - top[i].x);
      return top[i].y + (top[i + 1].y - top[i].y) * t;
    }
  return top.back().y;
}

void pebble(cairo_t* cr, double x, double y, double rx, double ry, Rgb c) {
  // The shadow goes down first so that the stone covers its upper part.
  soft_shadow(cr, x + rx * 0.2, y + ry * 0.7, rx * 1.1, ry * 0.5, 0.35);
  PathFn p = [=](cairo_t* k) {
    // Cairo stores path points already transformed, so restoring the matrix leaves an ellipse in
    // place while later shading and strokes stay undistorted. Both radii must be non-zero, or the
    // matrix cannot be inverted.
    cairo_save(k);
    cairo_translate(k, x, y);
    cairo_scale(k, rx, ry);
    cairo_arc(k, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(k);
  };
  shade_shape(cr, p, {shade(c, 0.25), shade(c, -0.3), y - ry, y + ry, 0.4, 0.2, 0.35});
}

void small_shell(cairo_t* cr, double x, double y, double size, Rgb c) {
  soft_shadow(cr, x, y + size * 0.4, size * 0.9, size * 0.3, 0.3);
  PathFn fan = [=](cairo_t* k) {
    cairo_move_to(k, x, y + size * 0.4);
    cairo_curve_to(k, x - size, y, x - size * 0.6, y - size * 0.8, x, y - size * 0.7);
    cairo_curve_to(k, x + size * 0.6, y - size * 0.8, x + size, y, x, y + size * 0.4);
    cairo_close_path(k);
  };
  shade_shape(cr, fan, {shade(c, 0.4), shade(c, -0.2), y - size, y + size * 0.4, 0.4, 0.1, 0.3});
  within(cr, fan, [&] {
    set_colour(cr, shade(c, -0.35), 0.5);
    cairo_set_line_width(cr, 0.7);
    // The ribs run from the hinge to beyond the fan's rim and are trimmed by the clip. Stroking
    // them as one path keeps the half-transparent colour from building up where they meet.
    for (int i = -3; i <= 3; ++i) {
      cairo_move_to(cr, x, y + size * 0.4);
      cairo_line_to(cr, x + i * size * 0.3, y - size);
    }
    cairo_stroke(cr);
  });
}

// Sand: a warm gradient, soft ripples, grain, and things lying on it.
void sand(cairo_t* cr, const std::vector<Pt>& top, int w, int h, std::uint32_t seed, double pebbles,
          double shells) {
  PathFn body = ground_path(top, h);
  // The highest point of the edge, which is the smallest y, starts the shading range, so the
  // gradient follows the sand rather than the canvas.
  double ymin = h;
  for (Pt p : top) ymin = std::min(ymin, p.y);
  shade_shape(cr, body,
              {hex(kSandLight), hex(kSandDark), ymin, static_cast<double>(h), 0.7, 0.25, 0.0});
  within(cr, body, [&] {
    Rng rng(seed);
    // One ripple per 900 square units: 820 by 270 gives 246.
    for (int i = 0; i < w * h / 900; ++i) {
      double x = rng.uniform(0, w), y = rng.uniform(top_at(top, x) + 6, h);
      double len = rng.uniform(20, 60);
      cairo_move_to(cr, x - len, y);
      cairo_curve_to(cr, x - len / 2, y - 2.5, x + len / 2, y - 2.5, x + len, y);
      set_colour(cr, hex(0xf4e2b0), 0.3);
      cairo_set_line_width(cr, 1.5);
      cairo_stroke(cr);
      // A faint dark line two units under the light one makes the ripple read as a raised ridge.
      cairo_move_to(cr, x - len, y + 2);
      cairo_curve_to(cr, x - len / 2, y - 0.5, x + len / 2, y - 0.5, x + len, y + 2);
      set_colour(cr, hex(0x8a6c40), 0.2);
      cairo_stroke(cr);
    }
  });
  // A separate generator keeps the stones and shells in place when the number of ripple draws
  // changes.
  Rng rng(seed + 1);
  int count = static_cast<int>(w * pebbles / 40);
  Rgb stones[] = {hex(0x9a8f80), hex(0x7a6e62), hex(0xb8ab96), hex(0x6c7a80), hex(0xa07860)};
  for (int i = 0; i < count; ++i) {
    double x = rng.uniform(12, w - 12), t = top_at(top, x);
    // Near the tapered ends t comes close to h - 8, so the upper bound is held at least one unit
    // below the lower limit of the range on screen, keeping the range from turning round.
    double y = rng.uniform(t + 8, std::max(t + 9, h - 8.0));
    // Stones grow towards the viewer: with t = 70 and h = 270, one at y = 170 is scaled by 0.9,
    // one at the bottom by 1.2.
    double r = rng.uniform(2.5, 6.5) * (0.6 + 0.6 * (y - t) / (h - t));
    pebble(cr, x, y, r * 1.3, r * 0.8, stones[rng.integer(0, 4)]);
  }
  Rgb shell_colours[] = {hex(0xf4e6d8), hex(0xf0c8b0), hex(0xe8d8b8), hex(0xf6d0c8)};
  for (int i = 0; i < static_cast<int>(w * shells / 100); ++i) {
    double x = rng.uniform(14, w - 14), t = top_at(top, x);
    double y = rng.uniform(t + 10, std::max(t + 11, h - 10.0));
    small_shell(cr, x, y, rng.uniform(3.5, 6.5), shell_colours[rng.integer(0, 3)]);
  }
}

// Stone blocks laid in courses, broken along a ragged top.
void masonry(cairo_t* cr, const std::vector<Pt>& top, int w, int h, Rgb base, double block_w,
             double block_h, double jitter, double mortar, std::uint32_t seed) {
  PathFn body = ground_path(top, h);
  // The whole outline is filled dark first; what the blocks leave uncovered becomes the mortar.
  set_colour(cr, shade(base, -0.55));
  cairo_new_path(cr);
  body(cr);
  cairo_fill(cr);
  Rng rng(seed);
  within(cr, body, [&] {
    int row = 0;
    for (double y = h - 2; y > -block_h; y -= block_h, ++row) {
      // Odd courses shift by half a block so that joints do not line up, plus a random part. For
      // block_w 58, even courses start 0 to 17.4 units off the left side and odd ones 29 to 46.4.
      double offset = (row % 2) * block_w * 0.5 + rng.uniform(0, block_w * 0.3);
      for (double x = -offset; x < w;) {
        // jitter must stay below 1, since x advances by this width and the loop relies on it being
        // positive.
        double bw = block_w * rng.uniform(1 - jitter, 1 + jitter);
        Rgb c = shade(mix(base, hex(0x8a7a66), rng.uniform(0, 0.4)), rng.uniform(-0.12, 0.12));
        // Each block is inset on four sides, so a joint is twice the mortar value wide: 1.4 gives
        // 2.8.
        double x0 = x + mortar, y0 = y - block_h + mortar, x1 = x + bw - mortar, y1 = y - mortar;
        double r = std::min(block_h, bw) * 0.18;
        PathFn block = [=](cairo_t* k) {
          cairo_new_sub_path(k);
          cairo_arc(k, x1 - r, y0 + r, r, -M_PI / 2, 0);
          cairo_arc(k, x1 - r, y1 - r, r, 0, M_PI / 2);
          cairo_arc(k, x0 + r, y1 - r, r, M_PI / 2, M_PI);
          cairo_arc(k, x0 + r, y0 + r, r, M_PI, 1.5 * M_PI);
          cairo_close_path(k);
        };
        shade_shape(cr, block, {shade(c, 0.2), shade(c, -0.25), y0, y1, 0.5, 0.2, 0.15});
        x += bw;
      }
    }
  });
  // the broken top catches the light; the lower courses sink into shade
  within(cr, body, [&] {
    cairo_pattern_t* p = linear(0, h * 0.4, 0, h, {{0, {0, 0, 0}, 0}, {1, hex(0x0a1a24), 0.45}});
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
  });
}

void rocks(cairo_t* cr, const std::vector<Pt>& top, int w, int h, Rgb base, double size,
           std::uint32_t seed) {
  PathFn body = ground_path(top, h);
  shade_shape(cr, body,
              {shade(base, -0.2), shade(base, -0.6), 0, static_cast<double>(h), 0.3, 0.3, 0.0});
  Rng rng(seed);
  within(cr, body, [&] {
    // Rows go from the bottom up and sit closer together than a rock is tall, so each row overlaps
    // the one below and little of the dark base shows.
    for (double y = h + size * 0.3; y > -size; y -= size * 0.55) {
      for (double x = rng.uniform(-size, 0); x < w + size; x += size * rng.uniform(0.6, 1.0)) {
        double r = size * rng.uniform(0.45, 0.75), cy = y + rng.uniform(-size * 0.2, size * 0.2);
        std::vector<Pt> pts;
        int n = 7;
        for (int i = 0; i < n; ++i) {
          // Seven corners are about 0.9 radians apart and each shifts by at most 0.3, so their
          // order round the rock cannot flip and the outline does not cross itself.
          double a = 2 * M_PI * i / n + rng.uniform(-0.3, 0.3);
          double rr = r * rng.uniform(0.75, 1.1);
          pts.push_back({x + std::cos(a) * rr * 1.25, cy + std::sin(a) * rr * 0.85});
        }
        Rgb c = shade(mix(base, hex(0x8a8070), rng.uniform(0, 0.5)), rng.uniform(-0.15, 0.15));
        soft_shadow(cr, x + r * 0.2, cy + r * 0.6, r * 1.3, r * 0.5, 0.45);
        shade_shape(cr, [pts](cairo_t* k) { smooth_closed(k, pts); },
                    {shade(c, 0.25), shade(c, -0.35), cy - r, cy + r, 0.5, 0.3, 0.2});
      }
    }
  });
}

void grass_tufts(cairo_t* cr, const std::vector<Pt>& top, int w, int count, double height,
                 std::uint32_t seed) {
  Rng rng(seed);
  Rgb greens[] = {hex(0x4f9a3a), hex(0x6ab048), hex(0x3a8050), hex(0x88b850)};
  for (int i = 0; i < count; ++i) {
    double x = rng.uniform(10, w - 10), y = top_at(top, x) + rng.uniform(4, 14);
    int blades = rng.integer(4, 9);
    for (int b = 0; b < blades; ++b) {
      double hgt = height * rng.uniform(0.5, 1.0), lean = rng.uniform(-0.5, 0.5) * hgt;
      double bx = x + rng.uniform(-5, 5);
      Rgb c = greens[rng.integer(0, 3)];
      // The check comes after the random draws, so dropping a blade near the side leaves the
      // following blades as they were.
      if (bx < 4 || bx > w - 4 || bx + lean < 4 || bx + lean > w - 4) continue;
      cairo_move_to(cr, bx - 1.5, y);
      cairo_curve_to(cr, bx - 1, y - hgt * 0.5, bx + lean * 0.6, y - hgt * 0.8, bx + lean, y - hgt);
      cairo_curve_to(cr, bx + lean * 0.6 + 1.5, y - hgt * 0.8, bx + 1.5, y - hgt * 0.5, bx + 1.5,
                     y);
      cairo_close_path(cr);
      fill_with(cr, linear(0, y - hgt, 0, y, {{0, shade(c, 0.35)}, {1, shade(c, -0.3)}}));
      // Starts the next blade from an empty path, whatever the fill leaves behind.
      cairo_new_path(cr);
    }
  }
}

// Weathering comes before the water tint, so the moss and grain are dimmed by the water along with
// the stone.
Image finish(Canvas& canvas, double algae, double depth, std::uint32_t seed) {
  Image image = canvas.image();
  weather(image, algae, seed);
  sink_into_water(image, depth);
  return image;
}

Image old_wall(int w, int h) {
  Canvas c(w, h, kPad);
  auto top = ragged_top(w, h, 40, 30, 120, 41);
  masonry(c.cr(), top, w, h, hex(0x9a8a72), 58, 30, 0.35, 1.4, 41);
  grass_tufts(c.cr(), top, w, 10, 22, 42);
  return finish(c, 0.55, 0.3, 41);
}

Image brick_wall(int w, int h) {
  Canvas c(w, h, kPad);
  auto top = ragged_top(w, h, 24, 14, 100, 43, 4);
  masonry(c.cr(), top, w, h, hex(0xa85a40), 40, 16, 0.08, 1.1, 43);
  return finish(c, 0.35, 0.3, 43);
}

Image rock_wall(int w, int h) {
  Canvas c(w, h, kPad);
  auto top = ragged_top(w, h, 34, 22, 130, 44);
  rocks(c.cr(), top, w, h, hex(0x7c7468), 46, 44);
  return finish(c, 0.4, 0.32, 44);
}

Image pebble_bank(int w, int h) {
  Canvas c(w, h, kPad);
  auto top = ragged_top(w, h, 60, 14, 140, 45);
  // The bank is made of small rocks, size 20 against 46 for the rock wall, not of the pebbles
  // scattered on sand.
  rocks(c.cr(), top, w, h, hex(0x9a8e7e), 20, 45);
  return finish(c, 0.2, 0.28, 45);
}

Image jagged_reef(int w, int h) {
  Canvas c(w, h, kPad);
  // two ridges of sharp rock, the back one paler and higher
  for (int layer = 0; layer < 2; ++layer) {
    std::vector<Pt> top;
    Rng rng(46 + layer);
    // Uneven steps of 12 to 28 give sharper, less regular peaks than the evenly spaced edges
    // elsewhere.
    for (double x = 2; x <= w - 2; x += rng.uniform(12, 28)) {
      double y = 24 + layer * 46 + rng.uniform(0, 46) + 20 * std::sin(x / 70.0 + layer);
      double edge = std::min(x - 2, w - 2 - x);
      if (edge < 140) y += (h - 8 - y) * (1 - edge / 140) * (1 - edge / 140);
      top.push_back({x, y});
    }
    // The random steps usually stop before the right side; this point brings the ridge down to the
    // same height as a fully tapered end.
    top.push_back({w - 2.0, h - 8.0});
    rocks(c.cr(), top, w, h, layer == 0 ? hex(0x7a8a90) : hex(0x6a665e), 24, 46 + layer);
  }
  return finish(c, 0.45, 0.3, 46);
}

Image shell_bottom(int w, int h) {
  Canvas c(w, h, kPad);
  auto top = ragged_top(w, h, 70, 18, 100, 47);
  sand(c.cr(), top, w, h, 47, 0.3, 6.0);
  return finish(c, 0.0, 0.22, 47);
}

Image sand_strip(int w, int h, double base, double rough, std::uint32_t seed, double pebbles,
                 double shells, double depth) {
  Canvas c(w, h, kPad);
  // Limiting the taper to a quarter of the width leaves at least half of a narrow strip at full
  // height.
  auto top = ragged_top(w, h, base, rough, std::min(140.0, w / 4.0), seed);
  sand(c.cr(), top, w, h, seed, pebbles, shells);
  return finish(c, 0.0, depth, seed);
}

Image reef_strip(int w, int h) {
  Canvas c(w, h, kPad);
  auto top = ragged_top(w, h, 40, 26, 110, 53);
  rocks(c.cr(), top, w, h, hex(0x8a7a6a), 34, 53);
  // Sand is painted over the rocks from about 62% of the height down, burying their feet.
  auto sand_top = ragged_top(w, h, h * 0.62, 10, 90, 54);
  sand(c.cr(), sand_top, w, h, 54, 0.6, 1.5);
  return finish(c, 0.45, 0.15, 53);
}

Image seagrass_bed(int w, int h) {
  Canvas c(w, h, kPad);
  auto top = ragged_top(w, h, h * 0.45, 20, 140, 55);
  sand(c.cr(), top, w, h, 55, 0.3, 1.0);
  grass_tufts(c.cr(), top, w, 38, 60, 56);
  return finish(c, 0.0, 0.15, 55);
}

Image rock_mound(int w, int h) {
  Canvas c(w, h, kPad);
  std::vector<Pt> top;
  for (double x = 2; x <= w - 2; x += 6) {
    // A parabola with its peak at 40% of the width. For h = 206 and before noise, the edge is at y
    // = 20 on the peak, about 80 at the left side and 155 at the right.
    double u = (x - w * 0.4) / (w * 0.55);
    top.push_back({x, 20 + (h * 0.55) * u * u + 14 * (fbm(x / 40.0, 1, 3, 57) - 0.5)});
  }
  rocks(c.cr(), top, w, h, hex(0x8a7c6a), 30, 57);
  auto sand_top = ragged_top(w, h, h * 0.7, 10, 60, 58);
  sand(c.cr(), sand_top, w, h, 58, 0.4, 1.0);
  return finish(c, 0.5, 0.15, 57);
}

Image rubble_strip(int w, int h) {
  Canvas c(w, h, kPad);
  auto top = ragged_top(w, h, 36, 12, 120, 59);
  // Rubble here is dense pebbles on sand: w = 585 gives 43 stones and 17 shells.
  sand(c.cr(), top, w, h, 59, 3.0, 3.0);
  return finish(c, 0.0, 0.12, 59);
}

}  // namespace

// The table is built on the first call and lives until the program ends, so the reference stays
// valid. Entries hold drawing functions, so building it paints nothing; the lambdas fix the extra
// arguments of sand_strip.
const std::vector<Scenery>& walls_and_bottoms() {
  static const std::vector<Scenery> table = {
      {wall_picture("1"), 820, 270, brick_wall},
      {wall_picture("2"), 820, 270, rock_wall},
      {wall_picture("3"), 820, 270, pebble_bank},
      {wall_picture("4"), 820, 270, old_wall},
      {wall_picture("5"), 820, 270, jagged_reef},
      {file_path(corv::saver::kOtherWall), 820, 270, shell_bottom},
      {scenery_picture("Bottom1"), 860, 98,
       [](int w, int h) { return sand_strip(w, h, 16, 8, 61, 0.8, 2.0, 0.0); }},
      {scenery_picture("Bottom2"), 820, 330,
       [](int w, int h) { return sand_strip(w, h, 50, 16, 62, 0.5, 1.0, 0.2); }},
      {scenery_picture("Bottom3"), 590, 176, reef_strip},
      {scenery_picture("Bottom4"), 820, 240, seagrass_bed},
      {scenery_picture("Bottom5"), 370, 206, rock_mound},
      {scenery_picture("Bottom6"), 585, 100, rubble_strip},
  };
  return table;
}

}  // namespace art
