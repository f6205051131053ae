/*
 * Draws the buildings, statues and sunken objects of the scenery with cairo and lists them in one
 * table of path, size and drawing function. Each drawing opens a Canvas with kPad of room, paints
 * from back to front by handing path closures to Solid and Hollow, and turns the canvas into an
 * Image at the end. Paths are closures rather than stored cairo paths because a shape is replayed
 * for its extents, its shading and its clip. Many coordinates are fixed pixels with y downwards,
 * chosen for the sizes in the table, so a size and its drawing must be changed together.
 */
#include <algorithm>
#include <cmath>

#include "art/Canvas.h"
#include "art/Paint.h"
#include "art/ScenePictures.h"
#include "art/Scenery.h"

namespace corv::art {

namespace {

// The closure owns the points, so it can be kept and replayed after the caller's list is gone. It
// appends to the current path without clearing it, which is left to the caller. At least one point
// is required, because pts[0] is read unchecked.
PathFn Poly(std::vector<Pt> pts) {
  return [pts = std::move(pts)](cairo_t* cr) {
    cairo_move_to(cr, pts[0].x, pts[0].y);
    for (Pt p : pts) cairo_line_to(cr, p.x, p.y);
    cairo_close_path(cr);
  };
}

PathFn Smooth(std::vector<Pt> pts) {
  return [pts = std::move(pts)](cairo_t* cr) { SmoothClosed(cr, pts); };
}

// Takes two opposite corners, not a corner and a size: Rect(40, 110, 200, base) is 160 wide.
PathFn Rect(double x0, double y0, double x1, double y1) {
  return Poly({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
}

// A unit circle under a scaled matrix. The matrix is restored before anything is painted, so a
// later stroke keeps an even pen width, while the path itself survives cairo_restore. Both radii
// must be non-zero, since cairo rejects a scale of zero.
PathFn Ellipse(double cx, double cy, double rx, double ry) {
  return [=](cairo_t* cr) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
  };
}

// A shape of stone or metal lit from above-left.
void Solid(cairo_t* cr, const PathFn& path, Rgb c) {
  // The path is laid once only to measure it. Its top and bottom set the span of the shading and
  // its left and right the span of the side shadow, so each shape gets the full range of light
  // whatever its size.
  double x0, y0, x1, y1;
  cairo_new_path(cr);
  path(cr);
  cairo_path_extents(cr, &x0, &y0, &x1, &y1);
  // Drops the measuring path, which would otherwise be joined to what is drawn next.
  cairo_new_path(cr);
  ShadeShape(cr, path, {Shade(c, 0.22), Shade(c, -0.3), y0, y1, 0.5, 0.25, 0.18});
  // the right-hand side turns away from the light
  Within(cr, path, [&] {
    // White at 8 percent fades out at 60 percent of the width, then black grows to 22 percent at
    // the right edge. For a wall from x = 40 to 200 the neutral point is 40 + 0.6 * 160 = 136.
    cairo_pattern_t* p =
        Linear(x0, 0, x1, 0, {{0, {1, 1, 1}, 0.08}, {0.6, {0, 0, 0}, 0}, {1, {0, 0, 0}, 0.22}});
    cairo_set_source(cr, p);
    cairo_paint(cr);
    // cairo_set_source holds its own reference, so the local one is released here.
    cairo_pattern_destroy(p);
  });
}

// An opening: dark inside, lit at its lower rim.
void Hollow(cairo_t* cr, const PathFn& path) {
  // The path stays current after the measurement, because FillWith is to fill that same path; it
  // is cleared only afterwards.
  double x0, y0, x1, y1;
  cairo_new_path(cr);
  path(cr);
  cairo_path_extents(cr, &x0, &y0, &x1, &y1);
  FillWith(cr, Linear(0, y0, 0, y1, {{0, Hex(0x0c1c26)}, {1, Hex(0x22404c)}}));
  cairo_new_path(cr);
}

// y1 is the foot and h the full height, round top included, so h must be at least w / 2. Arch(104,
// base, 32, 58) has a top of radius 16 on sides 42 high. With y downwards, the angles from pi to 2
// pi run over the top.
PathFn Arch(double x0, double y1, double w, double h) {
  return [=](cairo_t* cr) {
    cairo_move_to(cr, x0, y1);
    cairo_line_to(cr, x0, y1 - h + w / 2);
    cairo_arc(cr, x0 + w / 2, y1 - h + w / 2, w / 2, M_PI, 2 * M_PI);
    cairo_line_to(cr, x0 + w, y1);
    cairo_close_path(cr);
  };
}

// Merlons and gaps are equally wide, and a merlon that would end more than half a pixel past x1 is
// left out. From 44 to 196 with width 12 they start at 44, 68, 92, 116, 140 and 164. Each reaches
// one pixel into the wall to hide the seam. The width must be positive, or the loop would not
// advance.
void Crenellate(cairo_t* cr, double x0, double x1, double y, double merlon, Rgb c) {
  for (double x = x0; x + merlon <= x1 + 0.5; x += merlon * 2)
    Solid(cr, Rect(x, y - merlon * 0.9, x + merlon, y + 1), c);
}

// The curtain wall comes first, then the keep and the towers over it, then the openings. The x
// values are fixed for a width of 240, where the towers at 14 to 64 and 176 to 226 lie evenly
// about the middle.
Image Castle(int w, int h) {
  Canvas c(w, h, kPad);
  cairo_t* cr = c.Cr();
  Rgb stone = Hex(0xb0a08a);
  double base = h - 6.0;
  SoftShadow(cr, w / 2.0, base, w * 0.46, 8, 0.5);
  Solid(cr, Rect(40, 110, 200, base), stone);  // curtain wall
  Crenellate(cr, 44, 196, 110, 12, stone);
  Solid(cr, Rect(88, 60, 152, base), Shade(stone, 0.05));  // keep
  Crenellate(cr, 88, 152, 60, 10, stone);
  for (double tx : {14.0, 176.0}) {
    Solid(cr, Rect(tx, 74, tx + 50, base), stone);
    Solid(cr, Poly({{tx - 4, 74}, {tx + 25, 20}, {tx + 54, 74}}), Hex(0x7a5a4a));
    Hollow(cr, Arch(tx + 19, 120, 12, 22));
    Hollow(cr, Arch(tx + 19, 180, 12, 22));
  }
  Hollow(cr, Arch(104, base, 32, 58));
  Hollow(cr, Arch(112, 100, 16, 24));
  Hollow(cr, Arch(60, 160, 12, 20));
  Hollow(cr, Arch(168, 160, 12, 20));
  SetColour(cr, Shade(stone, -0.35), 0.35);
  cairo_set_line_width(cr, 1.0);
  // The masonry lines are gathered in one path and stroked once, so the translucent colour does
  // not add up where lines meet. With h = 260 they run from y = 124 to 250.
  for (double y = 124; y < base; y += 14) {
    cairo_move_to(cr, 40, y);
    cairo_line_to(cr, 88, y);
    cairo_move_to(cr, 152, y);
    cairo_line_to(cr, 176, y);
  }
  cairo_stroke(cr);
  return Finish(c, 0.55, 0.12, 201);
}

Image Anchor(int w, int h) {
  Canvas c(w, h, kPad);
  cairo_t* cr = c.Cr();
  Rgb iron = Hex(0x6a5448);
  SoftShadow(cr, w / 2.0, h - 14, w * 0.46, 8, 0.55);
  cairo_save(cr);
  // The anchor is described upright about its own origin and then laid down. A turn of -1.4
  // radians, about 80 degrees against the clock, makes the arms point right and slightly down. The
  // shadow is painted before the turn and stays level.
  cairo_translate(cr, w / 2.0, h / 2.0 + 12);
  cairo_rotate(cr, -1.4);
  // shank, stock, ring, and the curved arms with their flukes (drawn pointing down the shank)
  Solid(cr, Rect(-7, -54, 7, 40), iron);
  Solid(cr, Rect(-26, -46, 26, -36), Shade(iron, -0.1));
  cairo_new_path(cr);
  cairo_arc(cr, 0, -62, 10, 0, 2 * M_PI);
  // The inner circle runs the opposite way to the outer one, so the two windings cancel under
  // cairo's default fill rule and leave a hole of radius 5 in the ring of radius 10.
  cairo_arc_negative(cr, 0, -62, 5, 2 * M_PI, 0);
  FillWith(cr, Linear(0, -70, 0, -54, {{0, Shade(iron, 0.3)}, {1, Shade(iron, -0.3)}}));
  cairo_new_path(cr);
  PathFn arms = [](cairo_t* k) {
    cairo_move_to(k, -40, 10);
    cairo_curve_to(k, -34, 48, 34, 48, 40, 10);
    cairo_line_to(k, 30, 10);
    cairo_curve_to(k, 24, 34, -24, 34, -30, 10);
    cairo_close_path(k);
  };
  Solid(cr, arms, iron);
  Solid(cr, Poly({{-48, 0}, {-40, 24}, {-26, 14}}), iron);
  Solid(cr, Poly({{48, 0}, {40, 24}, {26, 14}}), iron);
  cairo_restore(cr);
  Image image = c.ToImage();
  // rust patches over the iron
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) {
      // A reference into the image, so the assignment at the end of the loop changes the pixel in
      // place.
      std::uint32_t& p = image.At(x, y);
      std::uint32_t a = p >> 24;
      if (a == 0) continue;
      // Noise up to 0.45 gives no rust, 0.6 gives a weight of 0.3, and from 0.75 the weight stays
      // at 0.6, so some iron shows through everywhere. Dividing by 8 stretches the noise into
      // patches several pixels wide.
      double t = std::clamp((Fbm(x / 8.0, y / 8.0, 3, 7) - 0.45) * 2.0, 0.0, 0.6);
      double r = (p >> 16) & 0xff, g = (p >> 8) & 0xff, b = p & 0xff;
      // Colours are premultiplied by alpha, so the rust colour is scaled by a / 255 before mixing.
      // With a = 128 the red target is 176 * 128 / 255, about 88; a red of 60 at t = 0.3 becomes
      // about 68. A blend of two values within alpha stays within alpha, so no clamp is needed.
      r += (0xb0 * a / 255.0 - r) * t;
      g += (0x5a * a / 255.0 - g) * t;
      b += (0x2a * a / 255.0 - b) * t;
      p = (a << 24) | (static_cast<std::uint32_t>(r) << 16) | (static_cast<std::uint32_t>(g) << 8) |
          static_cast<std::uint32_t>(b);
    }
  // The rust must already be in the pixels here, so that weathering and water tint act on it as on
  // the iron.
  Weather(image, 0.3, 202);
  SinkIntoWater(image, 0.1);
  return image;
}

// Buildings are set from left to right until x reaches w - 40. The last can start just below 360
// and be up to 60 wide, so it may pass the width of 400 by nearly 20 pixels, which the pad has to
// hold.
Image City(int w, int h) {
  Canvas c(w, h, kPad);
  cairo_t* cr = c.Cr();
  Rng rng(203);
  Rgb stone = Hex(0xb8b0a0);
  double base = h - 4.0;
  for (double x = 6; x < w - 40;) {
    // All sizes, tints and roofs come from one random sequence, so an added or moved draw changes
    // each building after it. The height range needs h - 30 to be above 50.
    double bw = rng.Uniform(30, 60), bh = rng.Uniform(50, h - 30.0);
    Rgb col = Shade(stone, rng.Uniform(-0.15, 0.1));
    Solid(cr, Rect(x, base - bh, x + bw, base), col);
    // 0 gives a dome and 1 a spire; any other value leaves the roof flat.
    int kind = rng.Integer(0, 2);
    if (kind == 0) {
      cairo_new_path(cr);
      Solid(
          cr,
          [=](cairo_t* k) {
            cairo_arc(k, x + bw / 2, base - bh, bw / 2 - 2, M_PI, 2 * M_PI);
            cairo_close_path(k);
          },
          Shade(Hex(0x8ab0a0), -0.1));
    } else if (kind == 1) {
      Solid(cr,
            Poly({{x + bw * 0.3, base - bh},
                  {x + bw * 0.5, base - bh - 30},
                  {x + bw * 0.7, base - bh}}),
            col);
    }
    // A window's foot is at wy + 10 and its top at wy - 2, which keeps the first row 12 pixels
    // below the roof line. The limit on wx leaves more than 4 pixels at the right: a building 30
    // wide gets two columns, at 6 and 18.
    for (double wy = base - bh + 14; wy < base - 16; wy += 20)
      for (double wx = x + 6; wx < x + bw - 10; wx += 12) Hollow(cr, Arch(wx, wy + 10, 6, 12));
    // A negative step lets the next building overlap this one by up to 4 pixels; a positive one
    // leaves a gap of up to 8.
    x += bw + rng.Uniform(-4, 8);
  }
  return Finish(c, 0.4, 0.35, 203);
}

Image Horse(int w, int h) {
  Canvas c(w, h, kPad);
  cairo_t* cr = c.Cr();
  Rgb bronze = Hex(0x5e8e7c), plinth = Hex(0xa89c88);
  double base = h - 6.0;
  SoftShadow(cr, w / 2.0, base, w * 0.42, 8, 0.5);
  // The plinth hangs from base while the head below has fixed points. With h = 300 the upper slab
  // spans y = 232 to 246, and the neck, ending at 238, stands in it. Another height would part the
  // two.
  Solid(cr, Rect(50, base - 50, w - 50, base), plinth);
  Solid(cr, Rect(40, base - 62, w - 40, base - 48), Shade(plinth, 0.1));
  // a horse's head and neck rising from the plinth
  PathFn head = Smooth({{90, 238},
                        {84, 190},
                        {92, 140},
                        {110, 100},
                        {126, 64},
                        {132, 44},
                        {140, 26},
                        {150, 40},
                        {170, 48},
                        {200, 72},
                        {226, 104},
                        {232, 122},
                        {222, 134},
                        {200, 128},
                        {178, 118},
                        {170, 136},
                        {180, 180},
                        {196, 238}});
  Solid(cr, head, bronze);
  // mane along the neck, the eye, the nostril
  Within(cr, head, [&] {
    SetColour(cr, Shade(bronze, -0.4), 0.55);
    cairo_set_line_width(cr, 2.0);
    // Nine hairs climb the neck from (96, 220) at t = 0 to (132, 50) at t = 1. The clip to the
    // head trims the ends that cross its outline.
    for (int i = 0; i < 9; ++i) {
      double t = i / 8.0;
      double x = 96 + 36 * t, y = 220 - 170 * t;
      cairo_move_to(cr, x, y);
      cairo_curve_to(cr, x + 10, y + 6, x + 14, y + 14, x + 10, y + 24);
    }
    cairo_stroke(cr);
  });
  cairo_arc(cr, 168, 72, 4, 0, 2 * M_PI);
  SetColour(cr, Shade(bronze, -0.55));
  cairo_fill(cr);
  cairo_arc(cr, 220, 116, 3, 0, 2 * M_PI);
  SetColour(cr, Shade(bronze, -0.5));
  cairo_fill(cr);
  Solid(cr, Poly({{138, 30}, {146, 8}, {154, 36}}), bronze);
  return Finish(c, 0.45, 0.3, 204);
}

// A rounded limb from a to b.
PathFn Capsule(Pt a, Pt b, double r) {
  // The first arc goes round the back of a and the second round the front of b, a tenth thinner so
  // the limb tapers; cairo_arc adds the straight side between them. For a = (0, 0) and b = (10, 0)
  // the path goes from (0, r) by (-r, 0) to (0, -r), then on to (10, -0.9r).
  return [=](cairo_t* cr) {
    double t = std::atan2(b.y - a.y, b.x - a.x);
    cairo_new_sub_path(cr);
    cairo_arc(cr, a.x, a.y, r, t + M_PI / 2, t + 3 * M_PI / 2);
    cairo_arc(cr, b.x, b.y, r * 0.9, t - M_PI / 2, t + M_PI / 2);
    cairo_close_path(cr);
  };
}

// foot is an absolute y, while the lengths about the hand grow with scale. The prongs keep a fixed
// width of 5 pixels; at scale 0.85 they stand 8.5 apart with tips 54.4 above the hand. The
// crossbar is painted last and covers their feet.
void Trident(cairo_t* cr, Pt hand, double foot, double scale, Rgb c) {
  Solid(cr, Rect(hand.x - 2.5 * scale, hand.y - 40 * scale, hand.x + 2.5 * scale, foot), c);
  for (int i = -1; i <= 1; ++i) {
    double x = hand.x + i * 10 * scale;
    Solid(cr,
          Poly({{x - 2.5, hand.y - 40 * scale},
                {x, hand.y - 64 * scale},
                {x + 2.5, hand.y - 40 * scale}}),
          c);
  }
  Solid(cr,
        Rect(hand.x - 12 * scale, hand.y - 43 * scale, hand.x + 12 * scale, hand.y - 38 * scale),
        c);
}

// A robed standing figure, one arm raised: the two large statues.
void Figure(cairo_t* cr, double cx, double top, double scale, Rgb c, bool torch) {
  // Maps the figure's own units to the canvas: x from the centre line, y from top. With cx = 130,
  // top = 82 and scale 1, the hand at (34, -30) lands on (164, 52).
  auto s = [&](double x, double y) { return Pt{cx + x * scale, top + y * scale}; };
  Pt hand = s(34, -30);
  // The trident goes first, so that the robe, the arm and the hand are painted over its shaft.
  if (!torch) Trident(cr, hand, s(0, 256).y, scale, Shade(c, -0.2));
  PathFn robe = Smooth({s(-10, 34), s(-26, 42), s(-30, 70), s(-34, 140), s(-40, 230), s(-46, 262),
                        s(46, 262), s(40, 230), s(34, 140), s(30, 70), s(26, 42), s(10, 34)});
  Solid(cr, robe, c);
  Within(cr, robe, [&] {
    SetColour(cr, Shade(c, -0.4), 0.4);
    cairo_set_line_width(cr, 2.2 * scale);
    // Seven folds spread from 6 units apart at y = 140 to 11 apart at the hem.
    for (int i = -3; i <= 3; ++i) {
      Pt a = s(i * 6, 140), b = s(i * 11, 262);
      cairo_move_to(cr, a.x, a.y);
      cairo_curve_to(cr, a.x + 4, a.y + 40 * scale, b.x - 4, b.y - 40 * scale, b.x, b.y);
    }
    cairo_stroke(cr);
  });
  // a sash from the shoulder across to the hip
  Solid(cr, Poly({s(-26, 44), s(-12, 38), s(32, 124), s(22, 136)}), Shade(c, 0.08));
  Solid(cr, Rect(s(-5, 26).x, s(-5, 26).y, s(5, 40).x, s(5, 40).y), Shade(c, -0.08));
  Solid(cr, Ellipse(s(0, 16).x, s(0, 16).y, 12 * scale, 15 * scale), c);
  // The flag chooses the whole character: a crown of five points here, or the beard and hair in
  // the other branch.
  if (torch) {
    for (int i = -2; i <= 2; ++i)
      Solid(cr, Poly({s(-5 + i * 6, 6), s(i * 9, -10), s(5 + i * 6, 6)}), c);
  } else {
    Solid(cr, Smooth({s(-11, 18), s(11, 18), s(10, 36), s(0, 46), s(-10, 36)}), Shade(c, -0.12));
    Solid(cr, Smooth({s(-13, 14), s(-10, 2), s(0, -2), s(10, 2), s(13, 14), s(0, 8)}),
          Shade(c, -0.12));
  }
  // the lowered arm gathers the robe; the other is raised
  Solid(cr, Capsule(s(-26, 48), s(-32, 98), 7 * scale), Shade(c, -0.04));
  Solid(cr, Capsule(s(-32, 98), s(-8, 114), 6 * scale), Shade(c, -0.04));
  Solid(cr, Capsule(s(24, 48), s(32, 4), 7 * scale), c);
  // Both parts of the raised arm meet at (32, 4). The upper one tapers from 7 to 6.3 there and
  // this one starts at 6, so the rounded ends close the elbow.
  Solid(cr, Capsule(s(32, 4), hand, 6 * scale), c);
  Solid(cr, Ellipse(hand.x, hand.y, 6.5 * scale, 6 * scale), Shade(c, 0.04));
  if (torch) {
    // The handle's top is 30 units above the hand, at y = -60 in figure units, which is where the
    // flame's lowest points lie.
    Solid(cr, Rect(hand.x - 4 * scale, hand.y - 30 * scale, hand.x + 5 * scale, hand.y - 4 * scale),
          Shade(c, -0.05));
    Solid(cr, Smooth({s(27, -60), s(41, -60), s(46, -72), s(35, -90), s(26, -74)}), Hex(0xe0b850));
  }
}

Image Liberty(int w, int h) {
  Canvas c(w, h, kPad);
  cairo_t* cr = c.Cr();
  Rgb patina = Hex(0x6aa596);
  double base = h - 6.0;
  SoftShadow(cr, w / 2.0, base, w * 0.4, 8, 0.5);
  Solid(cr, Rect(70, base - 70, w - 70, base), Hex(0xa89c88));
  Solid(cr, Rect(60, base - 80, w - 60, base - 66), Hex(0xb8ac98));
  // The robe's hem falls at 82 + 262 = 344, exactly the top of the upper slab when h = 430. The
  // figure stands 10 pixels left of the middle, which leaves room for the raised arm.
  Figure(cr, w / 2.0 - 10, 82, 1.0, patina, true);
  return Finish(c, 0.35, 0.22, 205);
}

Image TallLighthouse(int w, int h, bool striped, double lean, std::uint32_t seed) {
  Canvas c(w, h, kPad);
  cairo_t* cr = c.Cr();
  double base = h - 6.0, top = 40;
  SoftShadow(cr, w / 2.0, base, w * 0.45, 5, 0.5);
  cairo_save(cr);
  // Moves the origin to the foot of the tower, turns, and moves it back, so the tower leans about
  // its foot. A lean of 0.08 carries the top, 224 pixels up when h = 270, about 18 pixels to the
  // right. The shadow is already painted and stays flat.
  cairo_translate(cr, w / 2.0, base);
  cairo_rotate(cr, lean);
  cairo_translate(cr, -w / 2.0, -base);
  // bw and tw are half-widths at the foot and the top: 26.6 and 16.8 for a width of 70.
  double bw = w * 0.38, tw = w * 0.24, cx = w / 2.0;
  PathFn tower = Poly({{cx - bw, base}, {cx - tw, top}, {cx + tw, top}, {cx + bw, base}});
  Solid(cr, tower, striped ? Hex(0xece6dc) : Hex(0xa8a294));
  if (striped) {
    Within(cr, tower, [&] {
      // Bands 24 high with gaps of 32, drawn across the full width and trimmed by the clip. With h
      // = 230 their lower edges are at 194, 138 and 82.
      for (double y = base - 30; y > top; y -= 56) {
        cairo_rectangle(cr, 0, y - 24, w, 24);
      }
      SetColour(cr, Hex(0xc23a30), 0.85);
      cairo_fill(cr);
      // The paint of the bands hides much of the tower's own side shading, so light and shadow are
      // laid over it once more.
      cairo_pattern_t* p = Linear(cx - bw, 0, cx + bw, 0,
                                  {{0, {1, 1, 1}, 0.15}, {0.5, {1, 1, 1}, 0}, {1, {0, 0, 0}, 0.3}});
      cairo_set_source(cr, p);
      cairo_paint(cr);
      cairo_pattern_destroy(p);
    });
  } else {
    for (double y = base - 40; y > top + 20; y -= 44) Hollow(cr, Arch(cx - 5, y, 10, 18));
  }
  Hollow(cr, Arch(cx - 7, base, 14, 26));
  Solid(cr, Rect(cx - tw - 6, top - 6, cx + tw + 6, top + 2), Hex(0x5a5a5a));
  PathFn lantern = Rect(cx - tw + 3, top - 26, cx + tw - 3, top - 6);
  cairo_new_path(cr);
  lantern(cr);
  FillWith(cr, Linear(0, top - 26, 0, top - 6, {{0, Hex(0xfff2b0)}, {1, Hex(0xd8a040)}}));
  cairo_new_path(cr);
  Solid(cr, Poly({{cx - tw - 2, top - 26}, {cx, top - 38}, {cx + tw + 2, top - 26}}),
        Hex(0x8a3a30));
  cairo_restore(cr);
  return Finish(c, 0.45, 0.14, seed);
}

Image Pyramid(int w, int h) {
  Canvas c(w, h, kPad);
  cairo_t* cr = c.Cr();
  Rgb stone = Hex(0xc8b088);
  double base = h - 4.0;
  int steps = 9;
  double stepH = (base - 10) / steps;
  // Steps are laid from the bottom up, each 170 / 9, about 18.9 pixels, further in on both sides
  // at w = 400. The top one still spans about 90 pixels. Odd steps are a little darker, so that
  // neighbours stand apart.
  for (int i = 0; i < steps; ++i) {
    double y1 = base - i * stepH, y0 = y1 - stepH;
    double inset = (w / 2.0 - 30) * i / steps;
    Solid(cr, Rect(4 + inset, y0, w - 4 - inset, y1), Shade(stone, -0.04 * (i % 2)));
    SetColour(cr, Shade(stone, -0.4), 0.35);
    cairo_set_line_width(cr, 1);
    // Joints are 28 apart, and odd steps start half of that further in, so the joints do not form
    // straight columns.
    for (double x = 4 + inset + (i % 2) * 14; x < w - 4 - inset; x += 28) {
      cairo_move_to(cr, x, y0);
      cairo_line_to(cr, x, y1);
    }
    cairo_stroke(cr);
  }
  Hollow(cr, Arch(w / 2.0 - 12, base, 24, 34));
  return Finish(c, 0.35, 0.32, 206);
}

Image Rome(int w, int h) {
  Canvas c(w, h, kPad);
  cairo_t* cr = c.Cr();
  Rgb stone = Hex(0xc8b89c);
  double base = h - 4.0;
  // two tiers of arches, the top broken away on the right
  PathFn wall = Poly({{6, base},
                      {6, 30},
                      {100, 30},
                      {120, 50},
                      {150, 44},
                      {170, 80},
                      {200, 90},
                      {210, 120},
                      {210, base}});
  Solid(cr, wall, stone);
  for (int tier = 0; tier < 2; ++tier) {
    double y1 = base - 10 - tier * 76;
    // With w = 216 the lower tier gets six arches, from x = 14 to 174. The upper tier stops after
    // the one at 110, because the wall beyond it is broken away.
    for (double x = 14; x < 200; x += 32) {
      if (tier == 1 && x > 140) break;
      Hollow(cr, Arch(x, y1, 20, 56));
    }
    Solid(cr, Rect(6, y1 - 66, tier == 1 ? 150 : 210, y1 - 60), Shade(stone, 0.1));
  }
  return Finish(c, 0.4, 0.3, 207);
}

Image Bust(int w, int h) {
  Canvas c(w, h, kPad);
  cairo_t* cr = c.Cr();
  Rgb marble = Hex(0xd8d2c8);
  double base = h - 6.0, cx = w / 2.0;
  Solid(cr, Rect(cx - 22, 110, cx + 22, base), Shade(marble, -0.1));
  Within(cr, Rect(cx - 22, 110, cx + 22, base), [&] {
    SetColour(cr, Shade(marble, -0.45), 0.35);
    cairo_set_line_width(cr, 2);
    // Five grooves, 8 pixels apart about the centre line. The capital is painted after them and
    // covers their upper ends.
    for (double x = cx - 16; x <= cx + 16; x += 8) {
      cairo_move_to(cr, x, 110);
      cairo_line_to(cr, x, base);
    }
    cairo_stroke(cr);
  });
  Solid(cr, Rect(cx - 30, 100, cx + 30, 112), marble);
  Solid(cr,
        Smooth({{cx - 36, 100},
                {cx - 30, 74},
                {cx - 12, 64},
                {cx + 12, 64},
                {cx + 30, 74},
                {cx + 36, 100}}),
        marble);
  Solid(cr, Rect(cx - 9, 50, cx + 5, 68), Shade(marble, -0.05));
  // a head in profile, looking right: brow, nose, lips, chin; curled hair over the crown
  Solid(cr,
        Smooth({{cx - 14, 26},
                {cx - 6, 14},
                {cx + 6, 12},
                {cx + 14, 20},
                {cx + 16, 29},
                {cx + 21, 37},
                {cx + 16, 40},
                {cx + 17, 45},
                {cx + 14, 51},
                {cx + 6, 57},
                {cx - 4, 58},
                {cx - 12, 50},
                {cx - 16, 38}}),
        marble);
  PathFn hair = Smooth({{cx - 17, 40},
                        {cx - 17, 20},
                        {cx - 6, 9},
                        {cx + 8, 9},
                        {cx + 16, 18},
                        {cx + 8, 19},
                        {cx - 2, 21},
                        {cx - 6, 32},
                        {cx - 10, 44}});
  Solid(cr, hair, Shade(marble, -0.08));
  Within(cr, hair, [&] {
    SetColour(cr, Shade(marble, -0.4), 0.45);
    cairo_set_line_width(cr, 1.2);
    // Curls in a grid of three by three, each row shifted 3 to the right. For i = 5 the column is
    // 2 and the row 1, giving cx + 7 and y = 23. The integer division is what picks the row, and
    // the new sub-path keeps the curls from being joined by lines.
    for (int i = 0; i < 9; ++i) {
      cairo_new_sub_path(cr);
      cairo_arc(cr, cx - 14 + (i % 3) * 9 + (i / 3) * 3, 14 + (i / 3) * 9, 3.5, 0.3,
                2 * M_PI - 0.6);
    }
    cairo_stroke(cr);
  });
  cairo_new_path(cr);
  Solid(cr, Ellipse(cx - 2, 36, 3.5, 5), Shade(marble, -0.12));
  cairo_move_to(cr, cx + 8, 29);
  cairo_curve_to(cr, cx + 10, 27, cx + 13, 27, cx + 14, 29);
  SetColour(cr, Shade(marble, -0.5), 0.6);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  return Finish(c, 0.4, 0.25, 208);
}

Image Totem(int w, int h) {
  Canvas c(w, h, kPad);
  cairo_t* cr = c.Cr();
  Rgb wood = Hex(0x8a5a3a), red = Hex(0xb8402a), teal = Hex(0x2a8a88), cream = Hex(0xe8d8b0);
  double cx = w / 2.0, base = h - 4.0;
  SoftShadow(cr, cx, base - 2, 34, 5, 0.5);
  Solid(cr, Rect(cx - 22, 26, cx + 22, base), wood);
  // wings spread at the top, then two carved faces
  Solid(cr, Smooth({{cx - 20, 34}, {cx - 44, 22}, {cx - 42, 36}, {cx - 20, 46}}), teal);
  Solid(cr, Smooth({{cx + 20, 34}, {cx + 44, 22}, {cx + 42, 36}, {cx + 20, 46}}), teal);
  for (int i = 0; i < 2; ++i) {
    double fy = 30 + i * 46;
    Solid(cr, Rect(cx - 20, fy, cx + 20, fy + 40), i == 0 ? red : teal);
    // side is -1 and then 1, so both eyes come from one set of numbers; the dark pupil goes over
    // the cream.
    for (int side = -1; side <= 1; side += 2) {
      Solid(cr, Ellipse(cx + side * 9, fy + 12, 6, 4.5), cream);
      Solid(cr, Ellipse(cx + side * 9, fy + 12, 2.5, 2.5), Hex(0x1a1a1a));
    }
    Solid(cr, Poly({{cx - 4, fy + 16}, {cx, fy + 26}, {cx + 4, fy + 16}}), Shade(wood, 0.1));
    Solid(cr, Rect(cx - 12, fy + 30, cx + 12, fy + 35), cream);
  }
  Solid(cr, Poly({{cx - 14, 28}, {cx, 8}, {cx + 14, 28}}), red);
  return Finish(c, 0.3, 0.04, 209);
}

Image TridentStatue(int w, int h) {
  Canvas c(w, h, kPad);
  cairo_t* cr = c.Cr();
  Rgb stone = Hex(0xc0b8a8);
  double base = h - 6.0;
  SoftShadow(cr, w / 2.0, base, w * 0.44, 7, 0.5);
  Solid(cr, Rect(34, base - 30, w - 34, base), Hex(0xa89c88));
  Solid(cr, Rect(27, base - 38, w - 27, base - 27), Hex(0xb8ac98));
  // At scale 0.85 the hem is at 58 + 262 * 0.85 = 280.7, a few pixels below the slab's top edge at
  // 276 when h = 320, so the figure overlaps the slab it stands on.
  Figure(cr, w / 2.0 - 8, 58, 0.85, stone, false);
  return Finish(c, 0.45, 0.18, 210);
}

Image Treasure(int w, int h) {
  Canvas c(w, h, kPad);
  cairo_t* cr = c.Cr();
  Rgb wood = Hex(0x7a4a28), gold = Hex(0xf0c040), iron = Hex(0x5a5048);
  double base = h - 8.0;
  SoftShadow(cr, w / 2.0, base, w * 0.46, 8, 0.55);
  // the lid stands open behind the box
  Solid(cr, Smooth({{24, 52}, {28, 22}, {60, 8}, {96, 10}, {118, 30}, {116, 56}}),
        Shade(wood, -0.05));
  Solid(cr, Rect(62, 12, 72, 50), iron);
  PathFn box = Poly({{18, 56}, {122, 56}, {118, base}, {22, base}});
  // heaped coins in the box, then the box front over their lower part
  Rng rng(211);
  for (int i = 0; i < 70; ++i) {
    // The added term lowers coins away from x = 70 by up to 5 pixels at the ends, which heaps them
    // in the middle. y reads x, so x must be drawn first.
    double x = rng.Uniform(28, 112), y = rng.Uniform(42, 62) + std::fabs(x - 70) * 0.12;
    Solid(cr, Ellipse(x, y, 5, 3), Shade(gold, rng.Uniform(-0.15, 0.15)));
  }
  Solid(cr, box, wood);
  Within(cr, box, [&] {
    SetColour(cr, Shade(wood, -0.4), 0.5);
    cairo_set_line_width(cr, 1.2);
    for (double y = 68; y < base; y += 12) {
      cairo_move_to(cr, 18, y);
      cairo_line_to(cr, 122, y);
    }
    cairo_stroke(cr);
  });
  Solid(cr, Rect(18, 56, 122, 62), iron);
  Solid(cr, Rect(30, 56, 38, base), iron);
  Solid(cr, Rect(102, 56, 110, base), iron);
  Solid(cr, Rect(64, 62, 76, 76), gold);
  // coins spilled on the sand in front and two gems
  for (int i = 0; i < 14; ++i) {
    // Spilled coins lie from 6 pixels above the base line to 2 below it.
    double x = rng.Uniform(8, 132), y = base - rng.Uniform(-2, 6);
    Solid(cr, Ellipse(x, y, 4.5, 2.4), Shade(gold, rng.Uniform(-0.1, 0.2)));
  }
  Solid(cr, Ellipse(50, 46, 4, 4), Hex(0xd02040));
  Solid(cr, Ellipse(88, 44, 4, 4), Hex(0x20a060));
  cairo_arc(cr, 46, 44, 6, 0, 2 * M_PI);
  // The glint fades to nothing at the circle's own radius, so it shows no edge.
  FillWith(cr, Radial(46, 44, 6, {{0, {1, 1, 0.9}, 0.9}, {1, {1, 1, 0.9}, 0}}));
  cairo_new_path(cr);
  Image image = c.ToImage();
  Weather(image, 0.15, 211);
  SinkIntoWater(image, 0.06);
  return image;
}

Image Columns(int w, int h) {
  Canvas c(w, h, kPad);
  cairo_t* cr = c.Cr();
  Rgb marble = Hex(0xd0c8b8);
  double base = h - 6.0;
  SoftShadow(cr, w / 2.0, base, w * 0.46, 6, 0.5);
  struct Col {
    double x, top;
    bool broken;
  };
  for (Col col : {Col{14, 20, false}, Col{62, 60, true}, Col{110, 36, false}}) {
    // A broken shaft ends in a jagged line between top and top + 10. A whole one starts 12 lower,
    // leaving room for the capital added below.
    PathFn shaft = col.broken ? Poly({{col.x, base - 8},
                                      {col.x, col.top + 6},
                                      {col.x + 10, col.top},
                                      {col.x + 18, col.top + 10},
                                      {col.x + 26, col.top + 2},
                                      {col.x + 26, base - 8}})
                              : Rect(col.x, col.top + 12, col.x + 26, base - 8);
    Solid(cr, shaft, marble);
    Within(cr, shaft, [&] {
      SetColour(cr, Shade(marble, -0.45), 0.4);
      cairo_set_line_width(cr, 1.6);
      // Four grooves, 5 to 20 pixels from the left edge. They run from top to base and rely on the
      // clip to end at the shaft, jagged or not.
      for (double x = col.x + 5; x < col.x + 24; x += 5) {
        cairo_move_to(cr, x, col.top);
        cairo_line_to(cr, x, base);
      }
      cairo_stroke(cr);
    });
    if (!col.broken) Solid(cr, Rect(col.x - 5, col.top, col.x + 31, col.top + 12), marble);
    Solid(cr, Rect(col.x - 4, base - 10, col.x + 30, base), Shade(marble, -0.05));
  }
  Solid(cr, Rect(6, 6, 84, 20), Shade(marble, 0.05));  // lintel across the first two
  return Finish(c, 0.45, 0.26, 212);
}

}  // namespace

// The table is built on the first call and lives until the program ends, so references to its
// entries stay good. The width and height of a row are what its drawing function receives; the two
// lighthouses share one function, with lambdas supplying stripes, lean and seed.
const std::vector<Scenery>& Artifacts() {
  static const std::vector<Scenery> table = {
      {SceneryPicture("Castle"), 240, 260, Castle},
      {SceneryPicture("Anchor"), 150, 96, Anchor},
      {SceneryPicture("City"), 400, 210, City},
      {SceneryPicture("Horse"), 270, 300, Horse},
      {SceneryPicture("Liberty"), 280, 430, Liberty},
      {SceneryPicture("LightHouse"), 70, 230,
       [](int w, int h) { return TallLighthouse(w, h, true, 0.0, 213); }},
      {SceneryPicture("Lighthouse2"), 80, 270,
       [](int w, int h) { return TallLighthouse(w, h, false, 0.08, 214); }},
      {SceneryPicture("Pyramid"), 400, 170, Pyramid},
      {SceneryPicture("Rome"), 216, 200, Rome},
      {SceneryPicture("Statue1"), 92, 240, Bust},
      {SceneryPicture("Totem"), 96, 124, Totem},
      {SceneryPicture("Statue2"), 140, 320, TridentStatue},
      {SceneryPicture("Treasure"), 140, 112, Treasure},
      {SceneryPicture("Columns"), 150, 220, Columns},
  };
  return table;
}

}  // namespace corv::art
