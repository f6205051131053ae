/*
 * Paints the tank's walls and bottoms as pictures, each from fixed seeds. A picture function opens
 * a Canvas, builds a list of points for the upper edge of the ground, and hands it to a painter
 * for stone blocks, rocks or sand, which closes that edge into a body with GroundPath and fills
 * it. Layers go on from back to front, and TopAt tells later details where the ground begins.
 * Finish then turns the canvas into an Image and ages and tints it as a whole. WallsAndBottoms
 * ties each function to a path and a size.
 */
#include <algorithm>
#include <cmath>

#include "art/Canvas.h"
#include "art/Paint.h"
#include "art/ScenePictures.h"
#include "art/Scenery.h"

namespace corv::art {

// Adds grain, then blends moss in by how open a pixel is to the space above it. Algae of 0 or less
// still gets the grain. With algae 0.55, a pixel with nothing above it gets 0.44 moss where patch
// is 0; with a full patch, 0.715 is cut to 0.7, so some stone colour remains.
void Weather(Image& image, double algae, std::uint32_t seed) {
  Grain(image, 5.0, 0.13, seed);
  if (algae <= 0) return;
  Rgb moss = Hex(0x4f7a34);
  Image src = image;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      std::uint32_t p = src.At(x, y), a = p >> 24;
      if (a == 0) continue;
      // Looks four rows up, so a band about four pixels deep along upper edges counts as exposed.
      // The first four rows have nothing to look at and count as fully open.
      double above = y >= 4 ? (src.At(x, y - 4) >> 24) / 255.0 : 0.0;
      double exposed = 1.0 - above;
      // Noise up to 0.52 gives no patch and 0.77 or more a full one, so moss on covered stone
      // comes in separate spots.
      double patch = std::clamp((Fbm(x / 14.0, y / 10.0, 3, seed + 17) - 0.52) * 4.0, 0.0, 1.0);
      double t = std::clamp(algae * (0.8 * exposed + 0.5 * patch), 0.0, 0.7);
      if (t <= 0) continue;
      double r = ((p >> 16) & 0xff), g = ((p >> 8) & 0xff), b = (p & 0xff), af = a / 255.0;
      // The pixels are premultiplied, so the moss is scaled by alpha before the blend. Both ends
      // of the blend then stay within alpha, and so does the result, which the plain packing below
      // depends on.
      r += (moss.r * 255 * af - r) * t;
      g += (moss.g * 255 * af - g) * t;
      b += (moss.b * 255 * af - b) * t;
      image.At(x, y) = (a << 24) | (static_cast<std::uint32_t>(r) << 16) |
                       (static_cast<std::uint32_t>(g) << 8) | static_cast<std::uint32_t>(b);
    }
  }
}

// Depth is the share of water colour: 0 leaves the picture as it is, 1 would replace its colours
// entirely. Alpha stays, so the outline does not change.
void SinkIntoWater(Image& image, double depth) {
  Rgb w = Hex(kWater);
  Tint(image, w.r, w.g, w.b, depth);
}

// The order matters: the water tint comes last so that it also covers the grain and the moss, as
// if they were seen through the same water.
Image Finish(Canvas& canvas, double algae, double depth, std::uint32_t seed) {
  Image image = canvas.ToImage();
  Weather(image, algae, seed);
  SinkIntoWater(image, depth);
  return image;
}

namespace {

// A ragged upper edge: y of the top at each x, with the ends sloping down into the ground.
std::vector<Pt> RaggedTop(int w, int h, double base, double rough, double taper, std::uint32_t seed,
                          double step = 6) {
  std::vector<Pt> pts;
  // The 0.01 allows for rounding in the summed x. The last point need not reach w - 2: with step 6
  // it is 818 for w 820, but 854 for w 860, and GroundPath ends the body there.
  for (double x = 2; x <= w - 2 + 0.01; x += step) {
    double n = Fbm(x / 60.0, 0.5, 4, seed) - 0.5;
    double fine = Noise(x / 9.0, 3.3, seed + 1) - 0.5;
    double y = base + n * rough * 2 + fine * rough * 0.3;
    double edge = std::min(x - 2, w - 2 - x);
    double floor = h - 8.0;
    // The pull towards the floor is quadratic, full at the very end and gone at distance taper.
    // With h 270, y 40 and taper 120, a point 60 from the end moves a quarter of the way to 262,
    // to 95.5. Points already below the floor are not lifted, and a taper of 0 turns this off.
    if (taper > 0 && edge < taper && y < floor)
      y += (floor - y) * (1 - edge / taper) * (1 - edge / taper);
    pts.push_back({x, y});
  }
  return pts;
}

// Returns a function that only adds the outline to the current path; filling or clipping is up to
// the caller. It owns its points, so it may outlive the caller's list. The list must not be empty,
// since its first and last points set the sides.
PathFn GroundPath(std::vector<Pt> top, int h) {
  return [top = std::move(top), h](cairo_t* cr) {
    SmoothOpen(cr, top);
    cairo_line_to(cr, top.back().x, h - 2);
    cairo_line_to(cr, top.front().x, h - 2);
    cairo_close_path(cr);
  };
}

// Interpolates linearly between neighbouring points: between (2, 40) and (8, 46), x 5 gives 43.
// The drawn edge is smoothed, so this is close to it rather than exact. The points must be in
// rising x and not empty. Right of the last point its y is used; left of the first, the first
// segment is extended.
double TopAt(const std::vector<Pt>& top, double x) {
  for (std::size_t i = 0; i + 1 < top.size(); ++i)
    if (x <= top[i + 1].x) {
      double t = (x - top[i].x) / (top[i + 1].x - top[i].x);
      return top[i].y + (top[i + 1].y - top[i].y) * t;
    }
  return top.back().y;
}

// The shadow goes first so that the stone covers its upper part. Both radii must be above zero,
// since cairo rejects a scale of 0.
void Pebble(cairo_t* cr, double x, double y, double rx, double ry, Rgb c) {
  SoftShadow(cr, x + rx * 0.2, y + ry * 0.7, rx * 1.1, ry * 0.5, 0.35);
  // A unit circle is stretched into the ellipse, and the transform is undone before painting, so
  // shading and any line width are not stretched with it.
  PathFn p = [=](cairo_t* k) {
    cairo_save(k);
    cairo_translate(k, x, y);
    cairo_scale(k, rx, ry);
    cairo_arc(k, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(k);
  };
  ShadeShape(cr, p, {Shade(c, 0.25), Shade(c, -0.3), y - ry, y + ry, 0.4, 0.2, 0.35});
}

void SmallShell(cairo_t* cr, double x, double y, double size, Rgb c) {
  SoftShadow(cr, x, y + size * 0.4, size * 0.9, size * 0.3, 0.3);
  PathFn fan = [=](cairo_t* k) {
    cairo_move_to(k, x, y + size * 0.4);
    cairo_curve_to(k, x - size, y, x - size * 0.6, y - size * 0.8, x, y - size * 0.7);
    cairo_curve_to(k, x + size * 0.6, y - size * 0.8, x + size, y, x, y + size * 0.4);
    cairo_close_path(k);
  };
  ShadeShape(cr, fan, {Shade(c, 0.4), Shade(c, -0.2), y - size, y + size * 0.4, 0.4, 0.1, 0.3});
  // The ribs fan out from the hinge to y - size, beyond the outline, whose control points go no
  // higher than y - 0.8 * size. They need Within to end at the shell's edge.
  Within(cr, fan, [&] {
    SetColour(cr, Shade(c, -0.35), 0.5);
    cairo_set_line_width(cr, 0.7);
    for (int i = -3; i <= 3; ++i) {
      cairo_move_to(cr, x, y + size * 0.4);
      cairo_line_to(cr, x + i * size * 0.3, y - size);
    }
    cairo_stroke(cr);
  });
}

// Sand: a warm gradient, soft ripples, grain, and things lying on it.
void Sand(cairo_t* cr, const std::vector<Pt>& top, int w, int h, std::uint32_t seed, double pebbles,
          double shells) {
  PathFn body = GroundPath(top, h);
  // Finds the highest crest, so the gradient starts there and its full light-to-dark range falls
  // on the sand and not on the empty space above.
  double ymin = h;
  for (Pt p : top) ymin = std::min(ymin, p.y);
  ShadeShape(cr, body,
             {Hex(kSandLight), Hex(kSandDark), ymin, static_cast<double>(h), 0.7, 0.25, 0.0});
  Within(cr, body, [&] {
    Rng rng(seed);
    // The number of ripples follows the area: 820 x 270 gives 246. Each draw from rng moves the
    // sequence on, so adding or reordering draws changes every ripple after it.
    for (int i = 0; i < w * h / 900; ++i) {
      double x = rng.Uniform(0, w), y = rng.Uniform(TopAt(top, x) + 6, h);
      double len = rng.Uniform(20, 60);
      cairo_move_to(cr, x - len, y);
      cairo_curve_to(cr, x - len / 2, y - 2.5, x + len / 2, y - 2.5, x + len, y);
      SetColour(cr, Hex(0xf4e2b0), 0.3);
      cairo_set_line_width(cr, 1.5);
      cairo_stroke(cr);
      // A dark line two pixels under the light one makes the ripple look raised. The first stroke
      // has cleared the path, and the line width carries over.
      cairo_move_to(cr, x - len, y + 2);
      cairo_curve_to(cr, x - len / 2, y - 0.5, x + len / 2, y - 0.5, x + len, y + 2);
      SetColour(cr, Hex(0x8a6c40), 0.2);
      cairo_stroke(cr);
    }
  });
  // A second generator keeps the pebbles and shells where they are when the number of ripple draws
  // changes.
  Rng rng(seed + 1);
  int count = static_cast<int>(w * pebbles / 40);
  // The index drawn in the loop runs from 0 to 4, so its upper bound must change together with
  // this list; the same goes for the shell colours.
  Rgb stones[] = {Hex(0x9a8f80), Hex(0x7a6e62), Hex(0xb8ab96), Hex(0x6c7a80), Hex(0xa07860)};
  for (int i = 0; i < count; ++i) {
    double x = rng.Uniform(12, w - 12), t = TopAt(top, x);
    // Near the tapered ends the sand is only about 8 deep, and h - 8 would fall below t + 8. The
    // max keeps the range at least 1 wide there.
    double y = rng.Uniform(t + 8, std::max(t + 9, h - 8.0));
    // Lower stones look nearer, so they are larger: the factor grows from 0.6 at the sand's edge
    // to 1.2 at the bottom.
    double r = rng.Uniform(2.5, 6.5) * (0.6 + 0.6 * (y - t) / (h - t));
    Pebble(cr, x, y, r * 1.3, r * 0.8, stones[rng.Integer(0, 4)]);
  }
  Rgb shellColours[] = {Hex(0xf4e6d8), Hex(0xf0c8b0), Hex(0xe8d8b8), Hex(0xf6d0c8)};
  // Density is counted per 100 pixels of width, and the fraction is dropped: w 820 with shells 6
  // gives 49. They are painted after the pebbles and may cover them.
  for (int i = 0; i < static_cast<int>(w * shells / 100); ++i) {
    double x = rng.Uniform(14, w - 14), t = TopAt(top, x);
    double y = rng.Uniform(t + 10, std::max(t + 11, h - 10.0));
    SmallShell(cr, x, y, rng.Uniform(3.5, 6.5), shellColours[rng.Integer(0, 3)]);
  }
}

// Stone blocks laid in courses, broken along a ragged top.
void Masonry(cairo_t* cr, const std::vector<Pt>& top, int w, int h, Rgb base, double blockW,
             double blockH, double jitter, double mortar, std::uint32_t seed) {
  PathFn body = GroundPath(top, h);
  // The whole body is first filled in a dark tone of the stone. What the blocks leave uncovered
  // shows as the joints between them.
  SetColour(cr, Shade(base, -0.55));
  cairo_new_path(cr);
  body(cr);
  cairo_fill(cr);
  Rng rng(seed);
  Within(cr, body, [&] {
    int row = 0;
    // Courses are laid from the bottom up and go on past the top of the picture, so the ragged
    // edge cuts through whole blocks and the lowest course always sits on the base.
    for (double y = h - 2; y > -blockH; y -= blockH, ++row) {
      // Odd courses are shifted by half a block so that joints do not line up. With blockW 58 an
      // even course starts 0 to 17.4 left of the picture, an odd one 29 to 46.4.
      double offset = (row % 2) * blockW * 0.5 + rng.Uniform(0, blockW * 0.3);
      for (double x = -offset; x < w;) {
        // Jitter must stay below 1, or a width could be zero or negative and the row might never
        // end. With 58 and 0.35 the widths run from 37.7 to 78.3.
        double bw = blockW * rng.Uniform(1 - jitter, 1 + jitter);
        Rgb c = Shade(Mix(base, Hex(0x8a7a66), rng.Uniform(0, 0.4)), rng.Uniform(-0.12, 0.12));
        // Mortar is taken off every side, so the joint between two blocks is twice as wide: 2.8
        // for a mortar of 1.4.
        double x0 = x + mortar, y0 = y - blockH + mortar, x1 = x + bw - mortar, y1 = y - mortar;
        double r = std::min(blockH, bw) * 0.18;
        PathFn block = [=](cairo_t* k) {
          cairo_new_sub_path(k);
          cairo_arc(k, x1 - r, y0 + r, r, -M_PI / 2, 0);
          cairo_arc(k, x1 - r, y1 - r, r, 0, M_PI / 2);
          cairo_arc(k, x0 + r, y1 - r, r, M_PI / 2, M_PI);
          cairo_arc(k, x0 + r, y0 + r, r, M_PI, 1.5 * M_PI);
          cairo_close_path(k);
        };
        ShadeShape(cr, block, {Shade(c, 0.2), Shade(c, -0.25), y0, y1, 0.5, 0.2, 0.15});
        x += bw;
      }
    }
  });
  // the broken top catches the light; the lower courses sink into shade
  Within(cr, body, [&] {
    cairo_pattern_t* p = Linear(0, h * 0.4, 0, h, {{0, {0, 0, 0}, 0}, {1, Hex(0x0a1a24), 0.45}});
    cairo_set_source(cr, p);
    cairo_paint(cr);
    // The context holds its own reference to the pattern, so this releases only the one made here.
    cairo_pattern_destroy(p);
  });
}

// Fills the body darkly, then piles up irregular stones; the dark fill shows through the gaps.
// Size must be above zero, because both loops advance by a share of it.
void Rocks(cairo_t* cr, const std::vector<Pt>& top, int w, int h, Rgb base, double size,
           std::uint32_t seed) {
  PathFn body = GroundPath(top, h);
  ShadeShape(cr, body,
             {Shade(base, -0.2), Shade(base, -0.6), 0, static_cast<double>(h), 0.3, 0.3, 0.0});
  Rng rng(seed);
  Within(cr, body, [&] {
    // Rows go from the bottom up, so higher stones overlap lower ones. At size 46 the rows are
    // 25.3 apart and the radii 20.7 to 34.5, so neighbouring rows run into each other.
    for (double y = h + size * 0.3; y > -size; y -= size * 0.55) {
      for (double x = rng.Uniform(-size, 0); x < w + size; x += size * rng.Uniform(0.6, 1.0)) {
        double r = size * rng.Uniform(0.45, 0.75), cy = y + rng.Uniform(-size * 0.2, size * 0.2);
        std::vector<Pt> pts;
        int n = 7;
        for (int i = 0; i < n; ++i) {
          // Seven corners are about 0.9 radians apart, and a shift of up to 0.3 each way leaves at
          // least 0.29 between neighbours. The corners thus keep their order around the centre.
          double a = 2 * M_PI * i / n + rng.Uniform(-0.3, 0.3);
          double rr = r * rng.Uniform(0.75, 1.1);
          pts.push_back({x + std::cos(a) * rr * 1.25, cy + std::sin(a) * rr * 0.85});
        }
        Rgb c = Shade(Mix(base, Hex(0x8a8070), rng.Uniform(0, 0.5)), rng.Uniform(-0.15, 0.15));
        SoftShadow(cr, x + r * 0.2, cy + r * 0.6, r * 1.3, r * 0.5, 0.45);
        ShadeShape(cr, [pts](cairo_t* k) { SmoothClosed(k, pts); },
                   {Shade(c, 0.25), Shade(c, -0.35), cy - r, cy + r, 0.5, 0.3, 0.2});
      }
    }
  });
}

void GrassTufts(cairo_t* cr, const std::vector<Pt>& top, int w, int count, double height,
                std::uint32_t seed) {
  Rng rng(seed);
  Rgb greens[] = {Hex(0x4f9a3a), Hex(0x6ab048), Hex(0x3a8050), Hex(0x88b850)};
  for (int i = 0; i < count; ++i) {
    // Roots start 4 to 14 below the edge, so the blades grow out of the ground and do not float
    // where TopAt differs from the smoothed curve.
    double x = rng.Uniform(10, w - 10), y = TopAt(top, x) + rng.Uniform(4, 14);
    int blades = rng.Integer(4, 9);
    for (int b = 0; b < blades; ++b) {
      double hgt = height * rng.Uniform(0.5, 1.0), lean = rng.Uniform(-0.5, 0.5) * hgt;
      double bx = x + rng.Uniform(-5, 5);
      Rgb c = greens[rng.Integer(0, 3)];
      // Blades that would start or end within 4 pixels of a side are left out. The test comes
      // after the blade's random values are drawn, so skipping one does not disturb the next.
      if (bx < 4 || bx > w - 4 || bx + lean < 4 || bx + lean > w - 4) continue;
      cairo_move_to(cr, bx - 1.5, y);
      cairo_curve_to(cr, bx - 1, y - hgt * 0.5, bx + lean * 0.6, y - hgt * 0.8, bx + lean, y - hgt);
      cairo_curve_to(cr, bx + lean * 0.6 + 1.5, y - hgt * 0.8, bx + 1.5, y - hgt * 0.5, bx + 1.5,
                     y);
      cairo_close_path(cr);
      FillWith(cr, Linear(0, y - hgt, 0, y, {{0, Shade(c, 0.35)}, {1, Shade(c, -0.3)}}));
      cairo_new_path(cr);
    }
  }
}

// The grass is planted on the same edge the stones were cut by, and after them, so its roots lie
// over the masonry. It is weathered and tinted along with the wall.
Image OldWall(int w, int h) {
  Canvas c(w, h, kPad);
  auto top = RaggedTop(w, h, 40, 30, 120, 41);
  Masonry(c.Cr(), top, w, h, Hex(0x9a8a72), 58, 30, 0.35, 1.4, 41);
  GrassTufts(c.Cr(), top, w, 10, 22, 42);
  return Finish(c, 0.55, 0.3, 41);
}

// Low jitter keeps the bricks nearly equal, 36.8 to 43.2 wide, and the edge is sampled every 4
// pixels to suit the smaller blocks.
Image BrickWall(int w, int h) {
  Canvas c(w, h, kPad);
  auto top = RaggedTop(w, h, 24, 14, 100, 43, 4);
  Masonry(c.Cr(), top, w, h, Hex(0xa85a40), 40, 16, 0.08, 1.1, 43);
  return Finish(c, 0.35, 0.3, 43);
}

Image RockWall(int w, int h) {
  Canvas c(w, h, kPad);
  auto top = RaggedTop(w, h, 34, 22, 130, 44);
  Rocks(c.Cr(), top, w, h, Hex(0x7c7468), 46, 44);
  return Finish(c, 0.4, 0.32, 44);
}

// Uses the rock painter with size 20, which gives radii of 9 to 15 and so reads as pebbles.
Image PebbleBank(int w, int h) {
  Canvas c(w, h, kPad);
  auto top = RaggedTop(w, h, 60, 14, 140, 45);
  Rocks(c.Cr(), top, w, h, Hex(0x9a8e7e), 20, 45);
  return Finish(c, 0.2, 0.28, 45);
}

Image JaggedReef(int w, int h) {
  Canvas c(w, h, kPad);
  // two ridges of sharp rock, the back one paler and higher
  for (int layer = 0; layer < 2; ++layer) {
    std::vector<Pt> top;
    Rng rng(46 + layer);
    for (double x = 2; x <= w - 2; x += rng.Uniform(12, 28)) {
      // Before the ends are lowered, the back ridge lies between 4 and 90 and the front one
      // between 50 and 136. The front is painted second, so the back shows only above it.
      double y = 24 + layer * 46 + rng.Uniform(0, 46) + 20 * std::sin(x / 70.0 + layer);
      double edge = std::min(x - 2, w - 2 - x);
      if (edge < 140) y += (h - 8 - y) * (1 - edge / 140) * (1 - edge / 140);
      top.push_back({x, y});
    }
    // The random steps seldom land on the right end, so a last point closes the ridge there at the
    // height of the tapered floor.
    top.push_back({w - 2.0, h - 8.0});
    Rocks(c.Cr(), top, w, h, layer == 0 ? Hex(0x7a8a90) : Hex(0x6a665e), 24, 46 + layer);
  }
  return Finish(c, 0.45, 0.3, 46);
}

Image ShellBottom(int w, int h) {
  Canvas c(w, h, kPad);
  auto top = RaggedTop(w, h, 70, 18, 100, 47);
  Sand(c.Cr(), top, w, h, 47, 0.3, 6.0);
  return Finish(c, 0.0, 0.22, 47);
}

// The taper is at most a quarter of the width, so the two slopes never meet and at least half the
// strip keeps its full height: w 820 gives 140, w 400 would give 100.
Image SandStrip(int w, int h, double base, double rough, std::uint32_t seed, double pebbles,
                double shells, double depth) {
  Canvas c(w, h, kPad);
  auto top = RaggedTop(w, h, base, rough, std::min(140.0, w / 4.0), seed);
  Sand(c.Cr(), top, w, h, seed, pebbles, shells);
  return Finish(c, 0.0, depth, seed);
}

Image ReefStrip(int w, int h) {
  Canvas c(w, h, kPad);
  auto top = RaggedTop(w, h, 40, 26, 110, 53);
  Rocks(c.Cr(), top, w, h, Hex(0x8a7a6a), 34, 53);
  // The sand is painted over the foot of the rocks, from about y 109 at h 176, so the reef seems
  // to stand in it.
  auto sandTop = RaggedTop(w, h, h * 0.62, 10, 90, 54);
  Sand(c.Cr(), sandTop, w, h, 54, 0.6, 1.5);
  return Finish(c, 0.45, 0.15, 53);
}

// The sand begins near 45% of the height, about 108 at h 240, which leaves room above it for
// blades up to 60 tall.
Image SeagrassBed(int w, int h) {
  Canvas c(w, h, kPad);
  auto top = RaggedTop(w, h, h * 0.45, 20, 140, 55);
  Sand(c.Cr(), top, w, h, 55, 0.3, 1.0);
  GrassTufts(c.Cr(), top, w, 38, 60, 56);
  return Finish(c, 0.0, 0.15, 55);
}

Image RockMound(int w, int h) {
  Canvas c(w, h, kPad);
  std::vector<Pt> top;
  for (double x = 2; x <= w - 2; x += 6) {
    // A parabola with its peak at 40% of the width gives the mound a short left and a long right
    // slope. At w 370 and h 206 the peak is near x 148; before noise, y is about 20 there and 152
    // at the right end.
    double u = (x - w * 0.4) / (w * 0.55);
    top.push_back({x, 20 + (h * 0.55) * u * u + 14 * (Fbm(x / 40.0, 1, 3, 57) - 0.5)});
  }
  Rocks(c.Cr(), top, w, h, Hex(0x8a7c6a), 30, 57);
  auto sandTop = RaggedTop(w, h, h * 0.7, 10, 60, 58);
  Sand(c.Cr(), sandTop, w, h, 58, 0.4, 1.0);
  return Finish(c, 0.5, 0.15, 57);
}

Image RubbleStrip(int w, int h) {
  Canvas c(w, h, kPad);
  auto top = RaggedTop(w, h, 36, 12, 120, 59);
  Sand(c.Cr(), top, w, h, 59, 3.0, 3.0);
  return Finish(c, 0.0, 0.12, 59);
}

}  // namespace

// The table is built on the first call and lives until the program ends, so the reference stays
// valid. The lambdas bind SandStrip's extra values, giving it the same width-and-height form as
// the other functions.
const std::vector<Scenery>& WallsAndBottoms() {
  static const std::vector<Scenery> table = {
      {WallPicture("1"), 820, 270, BrickWall},
      {WallPicture("2"), 820, 270, RockWall},
      {WallPicture("3"), 820, 270, PebbleBank},
      {WallPicture("4"), 820, 270, OldWall},
      {WallPicture("5"), 820, 270, JaggedReef},
      {FilePath(corv::saver::kOtherWall), 820, 270, ShellBottom},
      {SceneryPicture("Bottom1"), 860, 98,
       [](int w, int h) { return SandStrip(w, h, 16, 8, 61, 0.8, 2.0, 0.0); }},
      {SceneryPicture("Bottom2"), 820, 330,
       [](int w, int h) { return SandStrip(w, h, 50, 16, 62, 0.5, 1.0, 0.2); }},
      {SceneryPicture("Bottom3"), 590, 176, ReefStrip},
      {SceneryPicture("Bottom4"), 820, 240, SeagrassBed},
      {SceneryPicture("Bottom5"), 370, 206, RockMound},
      {SceneryPicture("Bottom6"), 585, 100, RubbleStrip},
  };
  return table;
}

}  // namespace corv::art
