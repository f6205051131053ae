/*
 * Draws corals, sponges, anemones, grasses, kelp and rocks from curves and seeded randomness, and
 * lists them in a table of picture, size and drawing function. Each drawing function opens its own
 * Canvas for a Frame, usually lays down a soft shadow, builds the body from shared strokes such as
 * Limb, Blade and KelpStalk, and then treats the finished pixels. Y grows downwards, so plants
 * stand near f.h and an angle of -M_PI / 2 points up. Random draws come from one sequence per
 * picture, so adding, dropping or reordering a draw changes everything drawn after it.
 */
#include <algorithm>
#include <cmath>

#include "art/Canvas.h"
#include "art/Paint.h"
#include "art/ScenePictures.h"
#include "art/Scenery.h"

namespace corv::art {

namespace {

// A rounded limb drawn as a dark, wide stroke with a lighter, narrower one up and to the left:
// reads as a lit cylinder without any outline.
void Limb(cairo_t* cr, Pt a, Pt ctrl, Pt b, double w0, double w1, Rgb c) {
  // One cairo stroke has a single width, so the taper is made of eight short straight pieces along
  // the quadratic curve from a over ctrl to b.
  auto pass = [&](double dx, double dy, double scale, Rgb col, double alpha) {
    int steps = 8;
    for (int i = 0; i < steps; ++i) {
      double t0 = i / double(steps), t1 = (i + 1) / double(steps);
      auto at = [&](double t) {
        return Pt{(1 - t) * (1 - t) * a.x + 2 * (1 - t) * t * ctrl.x + t * t * b.x,
                  (1 - t) * (1 - t) * a.y + 2 * (1 - t) * t * ctrl.y + t * t * b.y};
      };
      Pt p0 = at(t0), p1 = at(t1);
      cairo_move_to(cr, p0.x + dx, p0.y + dy);
      cairo_line_to(cr, p1.x + dx, p1.y + dy);
      SetColour(cr, col, alpha);
      // The width is taken at the middle of the piece: from 8 to 3.6 the first piece is 7.725
      // wide. The floor of 0.8 keeps the highlight of thin twigs visible, as 1.6 * 0.2 would be
      // only 0.32.
      cairo_set_line_width(cr, std::max(0.8, (w0 + (w1 - w0) * (t0 + t1) / 2) * scale));
      cairo_stroke(cr);
    }
  };
  // The order matters, as each lighter pass covers part of the darker one below. The offsets
  // follow the starting width w0, so they stay the same along the limb while it tapers.
  pass(0, 0, 1.0, Shade(c, -0.3), 1.0);
  pass(-0.25 * w0, -0.25 * w0, 0.55, Shade(c, 0.2), 0.9);
  pass(-0.35 * w0, -0.35 * w0, 0.2, Shade(c, 0.55), 0.6);
}

// Draws one limb and then calls itself from the limb's end with depth - 1, until depth 0 closes
// with a pale tip. With depth 2 one call draws 1 limb, then 2 or 3, then 4 to 9. All calls share
// rng, so sibling branches differ.
void Branching(cairo_t* cr, Rng& rng, Pt base, double angle, double len, double width, int depth,
               Rgb c) {
  Pt end{base.x + std::cos(angle) * len, base.y + std::sin(angle) * len};
  // Only x is moved, by up to 15% of the length, which bends upright limbs most and level ones
  // hardly at all.
  Pt ctrl{(base.x + end.x) / 2 + rng.Uniform(-len, len) * 0.15, (base.y + end.y) / 2};
  // The end width of this limb is also the starting width of its children, so the joints match: 9
  // becomes 6.48, then about 4.67.
  double nextW = width * 0.72;
  Limb(cr, base, ctrl, end, width, nextW, c);
  if (depth == 0) {
    cairo_arc(cr, end.x - nextW * 0.15, end.y - nextW * 0.15, nextW * 0.45, 0, 2 * M_PI);
    SetColour(cr, Shade(c, 0.6), 0.85);
    cairo_fill(cr);
    return;
  }
  int kids = rng.Integer(2, 3);
  for (int i = 0; i < kids; ++i) {
    double a = angle + rng.Uniform(-0.65, 0.65);
    Branching(cr, rng, end, a, len * rng.Uniform(0.65, 0.85), nextW, depth - 1, c);
  }
}

struct Frame {
  int w, h;
};

// Works on pixels, so it has to come after the last cairo drawing. The grain goes on first, and
// the water step then acts on the grained picture.
Image FinishPlant(Canvas& canvas, double depth) {
  Image image = canvas.ToImage();
  Grain(image, 3.0, 0.08, 5);
  SinkIntoWater(image, depth);
  return image;
}

Image Staghorn(Frame f, Rgb c, std::uint32_t seed) {
  Canvas canvas(f.w, f.h, kPad);
  cairo_t* cr = canvas.Cr();
  SoftShadow(cr, f.w / 2.0, f.h - 8, f.w * 0.38, 5, 0.45);
  Rng rng(seed);
  // The tighter side decides: 174 x 100 gives min(1.16, 1) = 1, and 150 x 94 gives 0.94.
  double scale = std::min(f.w / 150.0, f.h / 100.0);
  for (int i = 0; i < 5; ++i) {
    // Five trunks fan out around the vertical, the outer two leaning 0.84 radians to either side
    // before the jitter of up to 0.1.
    double a = -M_PI / 2 + (i - 2) * 0.42 + rng.Uniform(-0.1, 0.1);
    Branching(cr, rng, {f.w / 2.0 + (i - 2) * 6, f.h - 8.0}, a, 26 * scale, 9 * scale, 2, c);
  }
  return FinishPlant(canvas, 0.08);
}

Image SeaFan(Frame f, Rgb c, std::uint32_t seed) {
  Canvas canvas(f.w, f.h, kPad);
  cairo_t* cr = canvas.Cr();
  Rng rng(seed);
  Pt base{f.w / 2.0, f.h - 6.0};
  SoftShadow(cr, base.x, base.y - 2, 18, 4, 0.4);
  // With the base 6 above the bottom edge, this height leaves 8 clear at the top: in a 150 x 100
  // frame the base is at y = 94 and ry is 86.
  double rx = f.w / 2.0 - 6, ry = f.h - 14.0;
  // translucent web first, then the branching ribs over it
  cairo_new_path(cr);
  cairo_move_to(cr, base.x, base.y);
  for (int i = 0; i <= 24; ++i) {
    double a = M_PI + M_PI * i / 24.0;
    // The factor lies between 0.92 and 1, so the noise only pulls the edge inwards and the web
    // stays inside the ellipse.
    double wob = 1 - 0.08 * Noise(i * 0.7, 1, seed);
    cairo_line_to(cr, base.x + std::cos(a) * rx * wob, base.y + std::sin(a) * ry * wob);
  }
  cairo_close_path(cr);
  FillWith(cr, Radial(base.x - rx * 0.2, base.y - ry * 0.7, ry * 1.1,
                      {{0, Shade(c, 0.3), 0.55}, {1, Shade(c, -0.2), 0.35}}));
  // FillWith keeps the path; without this the web's outline would be stroked along with the first
  // rib.
  cairo_new_path(cr);
  for (int i = 0; i < 9; ++i) {
    // The half step centres each rib in its ninth of the half circle: the first rises 10 degrees
    // from the horizontal and the fifth stands upright.
    double a = M_PI + M_PI * (i + 0.5) / 9.0;
    Pt end{base.x + std::cos(a) * rx * 0.95, base.y + std::sin(a) * ry * 0.95};
    // The control point has gone 60% of the height but only 40% of the width, so a rib rises first
    // and spreads later.
    Pt ctrl{base.x + std::cos(a) * rx * 0.4, base.y + std::sin(a) * ry * 0.6};
    Limb(cr, base, ctrl, end, 3.5, 1.2, c);
    for (int j = 0; j < 3; ++j) {
      double t = rng.Uniform(0.4, 0.8);
      Pt from{base.x + (end.x - base.x) * t, base.y + (end.y - base.y) * t};
      double b = a + rng.Uniform(-0.35, 0.35);
      double len = rx * rng.Uniform(0.2, 0.4);
      // The factor ry / rx stretches twigs to the shape of the fan: at 180 x 350 it is 336 / 84 =
      // 4.
      Pt to{from.x + std::cos(b) * len, from.y + std::sin(b) * len * ry / rx};
      // Twigs that would leave the frame are dropped only after their random draws, so skipping
      // one does not shift the following ones.
      if (to.x < 4 || to.x > f.w - 4 || to.y < 4) continue;
      Limb(cr, from, {(from.x + to.x) / 2, (from.y + to.y) / 2}, to, 1.6, 0.8, c);
    }
  }
  return FinishPlant(canvas, 0.08);
}

Image BrainCoral(Frame f, Rgb c, std::uint32_t seed) {
  Canvas canvas(f.w, f.h, kPad);
  cairo_t* cr = canvas.Cr();
  // The dome is never taller than three quarters of its half width: at 200 x 92, rx is 92 and ry
  // is min(80, 69) = 69.
  double cx = f.w / 2.0, cy = f.h - 6.0, rx = f.w / 2.0 - 8, ry = std::min(f.h - 12.0, rx * 0.75);
  SoftShadow(cr, cx, cy, rx * 1.05, 6, 0.5);
  PathFn dome = [=](cairo_t* k) {
    cairo_save(k);
    cairo_translate(k, cx, cy);
    cairo_scale(k, rx, ry);
    cairo_arc(k, 0, 0, 1, M_PI, 2 * M_PI);
    // The points were transformed when they were added, so restoring keeps the half ellipse and
    // leaves later line widths unscaled.
    cairo_restore(k);
    cairo_close_path(k);
  };
  ShadeShape(cr, dome, {Shade(c, 0.3), Shade(c, -0.35), cy - ry, cy, 0.5, 0.35, 0.3});
  Within(cr, dome, [&] {
    Rng rng(seed);
    SetColour(cr, Shade(c, -0.4), 0.55);
    cairo_set_line_width(cr, 1.6);
    for (int i = 0; i < 22; ++i) {
      // Starting points are spread over the dome's bounding box, so some fall outside the curve;
      // the clip of Within cuts those grooves off.
      double x = cx + rng.Uniform(-rx, rx), y = cy - rng.Uniform(0, ry);
      cairo_move_to(cr, x, y);
      for (int j = 0; j < 4; ++j) {
        cairo_rel_curve_to(cr, rng.Uniform(-8, 8), rng.Uniform(-6, 6), rng.Uniform(-8, 8),
                           rng.Uniform(-6, 6), rng.Uniform(-10, 10), rng.Uniform(-6, 6));
      }
    }
    // All grooves are stroked as one path, so the half-transparent lines do not darken where they
    // cross.
    cairo_stroke(cr);
  });
  return FinishPlant(canvas, 0.08);
}

Image TubeSponge(Frame f, Rgb c, std::uint32_t seed) {
  Canvas canvas(f.w, f.h, kPad);
  cairo_t* cr = canvas.Cr();
  Rng rng(seed);
  SoftShadow(cr, f.w / 2.0, f.h - 7, f.w * 0.35, 5, 0.45);
  int n = 5;
  for (int i = 0; i < n; ++i) {
    // The tubes stand evenly around the middle: in a frame 150 wide they are 21 apart, from 33 to
    // 117. Later ones are painted over earlier ones.
    double bx = f.w / 2.0 + (i - (n - 1) / 2.0) * f.w * 0.14;
    // w is half the width of the tube at its mouth; the foot narrows to 0.7 of it.
    double hgt = (f.h - 14) * rng.Uniform(0.55, 1.0), w = f.w * rng.Uniform(0.09, 0.13);
    double lean = rng.Uniform(-0.25, 0.25) * hgt;
    double top = f.h - 6 - hgt;
    PathFn tube = [=](cairo_t* k) {
      cairo_move_to(k, bx - w * 0.7, f.h - 6.0);
      cairo_curve_to(k, bx - w * 0.8, top + hgt * 0.5, bx + lean - w * 1.1, top + hgt * 0.3,
                     bx + lean - w, top);
      cairo_line_to(k, bx + lean + w, top);
      cairo_curve_to(k, bx + lean + w * 1.1, top + hgt * 0.3, bx + w * 0.8, top + hgt * 0.5,
                     bx + w * 0.7, f.h - 6.0);
      cairo_close_path(k);
    };
    Rgb tc = Shade(c, rng.Uniform(-0.1, 0.15));
    cairo_save(cr);
    ShadeShape(cr, tube, {Shade(tc, 0.15), Shade(tc, -0.35), top, f.h - 6.0, 0.3, 0.3, 0.15});
    // Light on the left and dark on the right rounds the tube. The gradient spans the foot, so a
    // leaning top runs into the constant end colours that cairo gradients have by default.
    cairo_pattern_t* side = Linear(
        bx - w, 0, bx + w, 0, {{0, {1, 1, 1}, 0.18}, {0.5, {1, 1, 1}, 0}, {1, {0, 0, 0}, 0.25}});
    Within(cr, tube, [&] {
      cairo_set_source(cr, side);
      cairo_paint(cr);
    });
    cairo_pattern_destroy(side);
    cairo_restore(cr);
    cairo_save(cr);
    cairo_translate(cr, bx + lean, top);
    cairo_scale(cr, w, w * 0.35);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    // Restored before the fill so that the gradient below stays circular while the mouth is flat.
    // The ends of the ellipse lie about w from its centre and reach the pale stop; the upper edge
    // is only 0.5 w away and stays dark.
    cairo_restore(cr);
    FillWith(cr, Radial(bx + lean, top + w * 0.15, w,
                        {{0, Shade(tc, -0.7)}, {0.7, Shade(tc, -0.5)}, {1, Shade(tc, 0.4)}}));
    cairo_new_path(cr);
  }
  return FinishPlant(canvas, 0.06);
}

Image Anemone(Frame f, Rgb c, Rgb tips, std::uint32_t seed) {
  Canvas canvas(f.w, f.h, kPad);
  cairo_t* cr = canvas.Cr();
  Rng rng(seed);
  double cx = f.w / 2.0, base = f.h - 6.0, colH = f.h * 0.3, colW = f.w * 0.22;
  SoftShadow(cr, cx, base, colW * 1.3, 5, 0.45);
  PathFn column = [=](cairo_t* k) {
    cairo_move_to(k, cx - colW, base);
    cairo_curve_to(k, cx - colW * 0.8, base - colH * 0.6, cx - colW * 1.1, base - colH,
                   cx - colW * 1.1, base - colH);
    // The top is wider than the foot, giving the tentacles a broad crown to grow from.
    cairo_line_to(k, cx + colW * 1.1, base - colH);
    cairo_curve_to(k, cx + colW * 1.1, base - colH, cx + colW * 0.8, base - colH * 0.6, cx + colW,
                   base);
    cairo_close_path(k);
  };
  ShadeShape(cr, column, {Shade(c, -0.1), Shade(c, -0.5), base - colH, base, 0.3, 0.3, 0.2});
  double crown = base - colH;
  for (int i = 0; i < 34; ++i) {
    // u sets both the root's place on the crown and the lean, so tentacles on the left lean left
    // and those on the right lean right. At u = 1 the angle is about -0.22, nearly level, and the
    // length is cut by a quarter.
    double u = rng.Uniform(-1, 1);
    double a = -M_PI / 2 + u * 1.35;
    double len = (f.h - 18 - colH) * rng.Uniform(0.55, 0.95) * (1 - 0.25 * std::fabs(u));
    Pt from{cx + u * colW * 1.05, crown + 2};
    Pt to{from.x + std::cos(a) * len * 1.1, from.y + std::sin(a) * len};
    // Tips beyond the margin are pulled back rather than skipped, so the number of tentacles stays
    // at 34.
    to.x = std::clamp(to.x, 6.0, f.w - 6.0);
    to.y = std::max(to.y, 6.0);
    // With 70% of the rise but only 30% of the spread, a tentacle climbs steeply before bending
    // outwards.
    Pt ctrl{from.x + (to.x - from.x) * 0.3 + rng.Uniform(-8, 8), from.y + (to.y - from.y) * 0.7};
    Limb(cr, from, ctrl, to, 8.0, 3.6, Mix(c, tips, 0.35));
    cairo_arc(cr, to.x - 0.5, to.y - 0.5, 2.2, 0, 2 * M_PI);
    SetColour(cr, Shade(tips, 0.3), 0.95);
    cairo_fill(cr);
  }
  return FinishPlant(canvas, 0.06);
}

// The outline runs up the left edge to the tip and back down the right one. sway moves only the
// control points near the tip, so it bends the blade while foot and tip stay in place.
void Blade(cairo_t* cr, Pt base, double hgt, double lean, double width, Rgb c, double sway) {
  Pt tip{base.x + lean, base.y - hgt};
  cairo_move_to(cr, base.x - width, base.y);
  cairo_curve_to(cr, base.x - width, base.y - hgt * 0.4, tip.x - lean * 0.5 - width * 0.6 + sway,
                 tip.y + hgt * 0.35, tip.x, tip.y);
  cairo_curve_to(cr, tip.x - lean * 0.5 + width * 0.6 + sway, tip.y + hgt * 0.35, base.x + width,
                 base.y - hgt * 0.4, base.x + width, base.y);
  cairo_close_path(cr);
  double x0 = base.x - width, x1 = base.x + width;
  cairo_pattern_t* p = Linear(x0, 0, x1, 0, {{0, Shade(c, 0.3)}, {0.5, c}, {1, Shade(c, -0.35)}});
  cairo_set_source(cr, p);
  // The path is kept for the second gradient, which warms the tip and darkens the foot; the plain
  // cairo_fill after it clears the path for the next blade.
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  cairo_pattern_t* q = Linear(0, tip.y, 0, base.y,
                              {{0, {1, 1, 0.8}, 0.25}, {0.5, {1, 1, 1}, 0}, {1, {0, 0, 0}, 0.35}});
  cairo_set_source(cr, q);
  cairo_fill(cr);
  cairo_pattern_destroy(q);
}

Image SeaGrass(Frame f, Rgb c, int blades, double width, std::uint32_t seed) {
  Canvas canvas(f.w, f.h, kPad);
  cairo_t* cr = canvas.Cr();
  Rng rng(seed);
  SoftShadow(cr, f.w / 2.0, f.h - 6, f.w * 0.35, 5, 0.4);
  for (int i = 0; i < blades; ++i) {
    double bx = f.w / 2.0 + rng.Uniform(-0.25, 0.25) * f.w;
    double hgt = (f.h - 12) * rng.Uniform(0.5, 1.0);
    // Limiting the length by the frame's width stops tall blades in a narrow picture from leaning
    // too far.
    double lean = rng.Uniform(-0.45, 0.45) * std::min(hgt, f.w * 0.8);
    // Both limits keep the tip 8 inside the frame: with bx = 30 and lean = -30 the tip would be at
    // 0, so lean becomes -22.
    if (bx + lean < 8) lean = 8 - bx;
    if (bx + lean > f.w - 8) lean = f.w - 8 - bx;
    Blade(cr, {bx, f.h - 6.0}, hgt, lean, width * rng.Uniform(0.7, 1.2),
          Shade(c, rng.Uniform(-0.2, 0.2)), rng.Uniform(-6, 6));
  }
  return FinishPlant(canvas, 0.05);
}

// Giant kelp: a stipe with long leaf blades and gas bladders, swaying a little.
void KelpStalk(cairo_t* cr, Rng& rng, Pt base, double hgt, double lean, Rgb c, double wLimit) {
  std::vector<Pt> stem;
  int n = 10;
  for (int i = 0; i <= n; ++i) {
    double t = i / double(n);
    // The squared term keeps the foot nearly upright and puts most of the lean at the top. base.x
    // shifts the phase of the wave, so neighbouring stalks do not sway alike.
    stem.push_back({base.x + lean * t * t + 6 * std::sin(t * 5 + base.x), base.y - hgt * t});
  }
  cairo_new_path(cr);
  SmoothOpen(cr, stem);
  SetColour(cr, Shade(c, -0.3));
  cairo_set_line_width(cr, 3.0);
  cairo_stroke(cr);
  // Starts at 1 to leave the foot bare; the leaves shrink towards the top, where they have 70% of
  // the drawn length.
  for (int i = 1; i <= n; ++i) {
    Pt p = stem[i];
    for (int side = -1; side <= 1; side += 2) {
      double len = rng.Uniform(20, 36) * (1 - 0.3 * i / n), lift = rng.Uniform(10, 18);
      Pt tip{p.x + side * len, p.y - lift};
      // Leaves that would leave the frame are left out together with their bladder; wLimit is the
      // frame's width.
      if (tip.x < 6 || tip.x > wLimit - 6 || tip.y < 6) continue;
      cairo_move_to(cr, p.x, p.y);
      cairo_curve_to(cr, p.x + side * len * 0.3, p.y - lift * 0.1 - 6, tip.x - side * 4, tip.y - 2,
                     tip.x, tip.y);
      cairo_curve_to(cr, tip.x - side * 8, tip.y + 6, p.x + side * len * 0.4, p.y + 4, p.x, p.y);
      cairo_close_path(cr);
      cairo_pattern_t* g =
          Linear(p.x, p.y, tip.x, tip.y, {{0, Shade(c, -0.2)}, {0.6, c}, {1, Shade(c, 0.35)}});
      cairo_set_source(cr, g);
      cairo_fill(cr);
      cairo_pattern_destroy(g);
      // The bladder is drawn after the leaf, so it covers the leaf's root at the stem.
      cairo_arc(cr, p.x + side * 3, p.y - 1, 2.6, 0, 2 * M_PI);
      FillWith(cr,
               Radial(p.x + side * 3 - 1, p.y - 2, 3, {{0, Hex(0xd8c060)}, {1, Hex(0x8a7020)}}));
      // Without this the circle kept by FillWith would be filled again with the next leaf.
      cairo_new_path(cr);
    }
  }
}

Image Kelp(Frame f, Rgb c, int stalks, std::uint32_t seed) {
  Canvas canvas(f.w, f.h, kPad);
  cairo_t* cr = canvas.Cr();
  Rng rng(seed);
  SoftShadow(cr, f.w / 2.0, f.h - 8, f.w * 0.4, 6, 0.4);
  for (int i = 0; i < stalks; ++i) {
    // The stalks share the middle half of the frame: four of them at width 240 stand at 75, 105,
    // 135 and 165 before the jitter.
    double bx = f.w * (0.25 + 0.5 * (i + 0.5) / stalks) + rng.Uniform(-8, 8);
    double hgt = (f.h - 20) * rng.Uniform(0.75, 1.0);
    KelpStalk(cr, rng, {bx, f.h - 6.0}, hgt, rng.Uniform(-0.2, 0.2) * f.w,
              Shade(c, rng.Uniform(-0.15, 0.1)), f.w);
  }
  return FinishPlant(canvas, 0.05);
}

// A rock outcrop overgrown with plants: the large plants at the sides of the tank.
Image OvergrownRock(Frame f, Rgb rock, Rgb plant, std::uint32_t seed) {
  Canvas canvas(f.w, f.h, kPad);
  cairo_t* cr = canvas.Cr();
  Rng rng(seed);
  std::vector<Pt> outline;
  double cx = f.w / 2.0, base = f.h - 4.0;
  int n = 16;
  for (int i = 0; i <= n; ++i) {
    double a = M_PI + M_PI * i / n;
    // r runs from 0.8 to 1.05, which roughens the half ellipse; even at 1.05 a frame 230 wide
    // keeps the rock inside its sides.
    double r = 0.8 + 0.25 * Noise(i * 0.8, 2, seed);
    outline.push_back(
        {cx + std::cos(a) * (f.w / 2.0 - 6) * r, base + std::sin(a) * (f.h * 0.5) * r});
  }
  // The outline is captured by value because ShadeShape runs the function several times.
  // SmoothOpen starts the path itself, and the two lines then close it along the base.
  PathFn body = [outline, base](cairo_t* k) {
    SmoothOpen(k, outline);
    cairo_line_to(k, outline.back().x, base);
    cairo_line_to(k, outline.front().x, base);
    cairo_close_path(k);
  };
  ShadeShape(cr, body,
             {Shade(rock, 0.2), Shade(rock, -0.5), base - f.h * 0.55, base, 0.6, 0.35, 0.3});
  for (int i = 0; i < 4; ++i) {
    double bx = cx + rng.Uniform(-0.3, 0.3) * f.w;
    // The stalks are drawn after the rock and start 0.3 of the height above its base. At the
    // centre the rock is at least 0.4 high, so there the feet stand on its face.
    KelpStalk(cr, rng, {bx, base - f.h * 0.3}, f.h * rng.Uniform(0.35, 0.6), rng.Uniform(-20, 20),
              plant, f.w);
  }
  Image image = canvas.ToImage();
  // Weather takes the place of the grain in FinishPlant and acts on the whole image, kelp
  // included.
  Weather(image, 0.6, seed);
  SinkIntoWater(image, 0.1);
  return image;
}

// Each peak is a bell curve: at a distance of width from x, its height has fallen to about 37%.
struct Peak {
  double x, height, width;  // as fractions of the picture
};

// A far rock: a few craggy peaks, nearly a silhouette in the blue.
Image DarkMound(Frame f, std::vector<Peak> peaks, std::uint32_t seed) {
  Canvas canvas(f.w, f.h, kPad);
  cairo_t* cr = canvas.Cr();
  auto heightAt = [&](double x) {
    double hgt = 0;
    for (const Peak& p : peaks) {
      double d = (x / f.w - p.x) / p.width;
      // Taking the highest peak instead of the sum keeps overlapping peaks from piling up.
      hgt = std::max(hgt, p.height * std::exp(-d * d));
    }
    double crag =
        0.09 * (Fbm(x / 45.0, 0, 4, seed) - 0.5) + 0.03 * (Noise(x / 7.0, 1, seed + 2) - 0.5);
    // The roughness of at most 0.06 fades out where the rock is lower than a third: at 0.1 it
    // counts only 0.3. The floor of 0.02 keeps a thin strip of rock along the bottom.
    return std::max(0.02, hgt + crag * std::min(1.0, hgt * 3));
  };
  std::vector<Pt> top;
  // Turns heights into y, sampled every 4 pixels: in a frame 410 high, 0 lies at 408, 0.5 at 207
  // and 1 at 6.
  for (double x = 2; x <= f.w - 2; x += 4) top.push_back({x, f.h - 2 - (f.h - 8) * heightAt(x)});
  PathFn body = [top, f](cairo_t* k) {
    cairo_move_to(k, top[0].x, top[0].y);
    for (Pt p : top) cairo_line_to(k, p.x, p.y);
    cairo_line_to(k, top.back().x, f.h - 2.0);
    cairo_line_to(k, top.front().x, f.h - 2.0);
    cairo_close_path(k);
  };
  ShadeShape(cr, body,
             {Hex(0x3e6a86), Hex(0x1a3650), 0, static_cast<double>(f.h), 0.35, 0.25, 0.12});
  Within(cr, body, [&] {
    // ledges: lighter bands that follow the crest down the face
    Rng rng(seed);
    for (int i = 0; i < 7; ++i) {
      double drop = rng.Uniform(20, f.h * 0.8), shift = rng.Uniform(-30, 30);
      cairo_new_path(cr);
      // Every third crest point, 12 pixels apart, is enough for a soft band.
      for (std::size_t j = 0; j < top.size(); j += 3) {
        Pt p = top[j];
        // The ledge number picks its own row of the noise, so each band wavers differently, by up
        // to 5 either way.
        double y = p.y + drop + 10 * (Noise(p.x / 30.0, i, seed + 9) - 0.5);
        if (j == 0)
          cairo_move_to(cr, p.x + shift, y);
        else
          cairo_line_to(cr, p.x + shift, y);
      }
      SetColour(cr, Hex(0x6a92aa), 0.06);
      cairo_set_line_width(cr, rng.Uniform(6, 12));
      cairo_stroke(cr);
    }
  });
  // Far rocks bypass FinishPlant: they are grained with their own seed and then tinted with the
  // deep water colour.
  Image image = canvas.ToImage();
  Grain(image, 7.0, 0.1, seed);
  Rgb deep = Hex(kDeepWater);
  Tint(image, deep.r, deep.g, deep.b, 0.2);
  return image;
}

}  // namespace

// The table is built on the first call and kept for the life of the program, so the returned
// reference stays valid. Building it draws nothing; each entry only stores a function that draws
// when called.
const std::vector<Scenery>& Plants() {
  // Adapts a function taking a Frame, already bound to its colours and seed, to one taking width
  // and height.
  auto coral = [](auto fn) { return [fn](int w, int h) { return fn(Frame{w, h}); }; };
  static const std::vector<Scenery> table = {
      {SceneryPicture("DarkCliff1"), 310, 410, coral([](Frame f) {
         // At a width of 310 the main peak stands at 93 with a spread of about 68. The last one,
         // at 0.95, is cut off by the right edge.
         return DarkMound(f, {{0.3, 0.95, 0.22}, {0.68, 0.62, 0.2}, {0.95, 0.3, 0.12}}, 71);
       })},
      {SceneryPicture("DarkCliff2"), 400, 330, coral([](Frame f) {
         return DarkMound(f, {{0.2, 0.45, 0.16}, {0.5, 0.9, 0.18}, {0.78, 0.6, 0.16}}, 72);
       })},
      {SceneryPicture("DarkCliff3"), 150, 492, coral([](Frame f) {
         return DarkMound(f, {{0.45, 0.97, 0.2}, {0.75, 0.55, 0.2}, {0.15, 0.4, 0.15}}, 73);
       })},
      {SceneryPicture("Coral1"), 174, 100,
       coral([](Frame f) { return Staghorn(f, Hex(0xe8784a), 101); })},
      {SceneryPicture("Coral2"), 180, 94,
       coral([](Frame f) { return SeaGrass(f, Hex(0x4a9a3a), 26, 3.2, 102); })},
      {SceneryPicture("Coral3"), 74, 82,
       coral([](Frame f) { return TubeSponge(f, Hex(0xb86ad0), 103); })},
      {SceneryPicture("Coral4"), 200, 92,
       coral([](Frame f) { return BrainCoral(f, Hex(0xc8a858), 104); })},
      {SceneryPicture("Coral5"), 150, 100,
       coral([](Frame f) { return SeaFan(f, Hex(0xd84a6a), 105); })},
      {SceneryPicture("Coral6"), 150, 116,
       coral([](Frame f) { return Anemone(f, Hex(0xe86a9a), Hex(0xffd0f0), 106); })},
      {SceneryPicture("Coral7"), 150, 100,
       coral([](Frame f) { return Staghorn(f, Hex(0xd8c8a0), 107); })},
      {SceneryPicture("Coral8"), 150, 100,
       coral([](Frame f) { return TubeSponge(f, Hex(0xe8a040), 108); })},
      {SceneryPicture("Coral9"), 150, 100,
       coral([](Frame f) { return SeaFan(f, Hex(0xe8a030), 109); })},
      {SceneryPicture("Coral10"), 150, 100,
       coral([](Frame f) { return Anemone(f, Hex(0xf0a040), Hex(0xfff0b0), 110); })},
      {SceneryPicture("Coral11"), 150, 120,
       coral([](Frame f) { return SeaGrass(f, Hex(0x6aa848), 22, 4.0, 111); })},
      {SceneryPicture("Coral12"), 150, 94,
       coral([](Frame f) { return Staghorn(f, Hex(0xf06a5a), 112); })},
      {SceneryPicture("Coral13"), 150, 100,
       coral([](Frame f) { return BrainCoral(f, Hex(0xe8905a), 113); })},
      {SceneryPicture("Coral14"), 150, 88,
       coral([](Frame f) { return TubeSponge(f, Hex(0x5a8ae0), 114); })},
      {SceneryPicture("Cliff1"), 240, 345,
       coral([](Frame f) { return Kelp(f, Hex(0x7a9a2a), 4, 121); })},
      {SceneryPicture("Cliff2"), 118, 312,
       coral([](Frame f) { return SeaGrass(f, Hex(0x3f8a40), 18, 5.0, 122); })},
      {SceneryPicture("Cliff3"), 180, 350,
       coral([](Frame f) { return SeaFan(f, Hex(0xc84a8a), 123); })},
      {SceneryPicture("Cliff4"), 230, 252,
       coral([](Frame f) { return OvergrownRock(f, Hex(0x7a6e5e), Hex(0x6a9a30), 124); })},
      {SceneryPicture("Cliff5"), 210, 268,
       coral([](Frame f) { return Kelp(f, Hex(0x8aa038), 3, 125); })},
  };
  return table;
}

}  // namespace corv::art
