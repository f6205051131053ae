/*
 * Draws the swimming creatures and the small distant fish, each as a family of poses. A drawing
 * function receives the stroke phase s and paints one creature facing right; for the fish that
 * means unpaired fins, shaded body, clipped markings, pectoral fin and eye, so the body covers the
 * fin roots. The result is then bent at the rear, mirrored for left swimmers and fitted with one
 * fit per family. Strokes() and Creatures() are tied together by the order of the creature
 * numbers, and the points, bend positions and sizes for one creature must be changed together.
 */
#include "art/Creatures.h"

#include <cmath>
#include <functional>
#include <stdexcept>

#include "art/Canvas.h"
#include "art/Paint.h"
#include "art/ScenePictures.h"

namespace corv::art {

namespace {

// Every fish is drawn facing right; s in [-1, 1] is the phase of the stroke (+1 and -1 the
// two extremes of the tail). Left swimmers are mirrored afterwards.
using DrawFn = std::function<void(cairo_t*, double s)>;

// The x values are in drawing pixels without the pad, which PaddedPicture adds. As the creature
// faces right, bendStart lies to the right of pivot, 70 against 36 for the angelfish. An amplitude
// of 0 switches the bend off.
struct Stroke {
  DrawFn draw;
  double bendStart;  // x where the body starts to follow the tail
  double pivot;      // x of the tail's root
  double amplitude;  // tail angle at the extremes, radians
};

// The closure owns its points, because the same outline is replayed for the shading and again for
// each clip.
PathFn Closed(std::vector<Pt> pts) {
  return [pts = std::move(pts)](cairo_t* cr) { SmoothClosed(cr, pts); };
}

// A translucent fin: colour at its root fading to a lighter edge, with soft rays.
void Fin(cairo_t* cr, const std::vector<Pt>& outline, Pt root, Rgb c, double alpha, Rgb edge,
         bool rays = true) {
  // The distance from the root to the farthest outline point, so that the gradient ends at the
  // fin's tip. Starting at 1 keeps the radius above zero even for an outline shrunk onto its root.
  double reach = 1;
  for (Pt p : outline) reach = std::max(reach, std::hypot(p.x - root.x, p.y - root.y));
  cairo_new_path(cr);
  SmoothClosed(cr, outline);
  // Opacity falls from alpha at the root to 0.9 and then 0.7 of it at the edge: 0.95, 0.855 and
  // 0.665 for an alpha of 0.95.
  FillWith(cr,
           Radial(root.x, root.y, reach,
                  {{0, c, alpha}, {0.6, Mix(c, edge, 0.4), alpha * 0.9}, {1, edge, alpha * 0.7}}));
  cairo_new_path(cr);
  if (!rays) return;
  Within(cr, Closed(outline), [&] {
    SetColour(cr, Shade(c, -0.3), 0.3 * alpha);
    cairo_set_line_width(cr, 0.8);
    // One ray per outline point except the first and last, where the outline starts and ends
    // beside the root. Writing i + 1 < size rather than i < size - 1 keeps an empty outline from
    // wrapping round.
    for (std::size_t i = 1; i + 1 < outline.size(); ++i) {
      cairo_move_to(cr, root.x, root.y);
      // Rays overshoot their point by 20 percent and are cut by the clip, so they reach the curved
      // edge even where it bulges past the points.
      cairo_line_to(cr, outline[i].x + (outline[i].x - root.x) * 0.2,
                    outline[i].y + (outline[i].y - root.y) * 0.2);
    }
    cairo_stroke(cr);
  });
}

// Tail outline given relative to its root, squeezed in x as the fin turns away.
std::vector<Pt> TailOutline(Pt root, const std::vector<Pt>& rel, double squash) {
  // Only x is squeezed, so the fin keeps its height and stays attached. With the root at (36, 62)
  // and squash 0.82, the point (-26, -22) becomes (14.68, 40).
  std::vector<Pt> out;
  for (Pt p : rel) out.push_back({root.x + p.x * squash, root.y + p.y});
  return out;
}

// Iris, pupil and glint are laid over one another in that order. The bright centre of the iris and
// the glint both sit up and to the left, to agree with the light on the body.
void Eye(cairo_t* cr, double x, double y, double r, Rgb iris) {
  cairo_new_path(cr);
  cairo_arc(cr, x, y, r, 0, 2 * M_PI);
  FillWith(cr, Radial(x - r * 0.3, y - r * 0.3, r * 1.2,
                      {{0, Shade(iris, 0.4)}, {1, Shade(iris, -0.3)}}));
  cairo_new_path(cr);
  cairo_arc(cr, x + r * 0.1, y + r * 0.05, r * 0.58, 0, 2 * M_PI);
  SetColour(cr, Hex(0x0d1420));
  cairo_fill(cr);
  cairo_arc(cr, x - r * 0.28, y - r * 0.3, r * 0.24, 0, 2 * M_PI);
  SetColour(cr, {1, 1, 1}, 0.9);
  cairo_fill(cr);
}

// A soft darker arc behind the head where the gill cover ends.
void Gill(cairo_t* cr, double x, double y0, double y1, double bow, Rgb c) {
  // Both control points lie bow pixels towards the tail, and such a curve bends three quarters of
  // that: a bow of 6 gives 4.5 pixels at the middle.
  cairo_new_path(cr);
  cairo_move_to(cr, x, y0);
  cairo_curve_to(cr, x - bow, y0 + (y1 - y0) * 0.3, x - bow, y0 + (y1 - y0) * 0.7, x, y1);
  SetColour(cr, c, 0.35);
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
}

// Rows are 0.8 of a scale apart so that they overlap, and odd rows are shifted by half a scale.
// For size 6 that is 4.8 down and 3 across. Each scale is the right half of a circle. The size
// must be positive, or the loops would not advance.
void Scales(cairo_t* cr, const PathFn& body, double x0, double y0, double x1, double y1,
            double size, Rgb c, double alpha) {
  Within(cr, body, [&] {
    SetColour(cr, c, alpha);
    cairo_set_line_width(cr, 0.7);
    int row = 0;
    for (double y = y0; y < y1; y += size * 0.8, ++row) {
      for (double x = x0 + (row % 2) * size * 0.5; x < x1; x += size) {
        // Without a new sub-path, cairo_arc would draw a line from the end of the previous scale.
        cairo_new_sub_path(cr);
        cairo_arc(cr, x, y, size * 0.5, -M_PI / 2, M_PI / 2);
      }
    }
    cairo_stroke(cr);
  });
}

// The fin extends from its root towards the tail, along negative x, so a positive angle lifts its
// tip. For the angelfish, with a length of 20, the tip is about 1 pixel above the root at s = 1,
// where the angle is 0.05, and about 12 at s = -1, where it is 0.65.
void Pectoral(cairo_t* cr, Pt root, double len, double width, double angle, Rgb c, double alpha) {
  cairo_save(cr);
  cairo_translate(cr, root.x, root.y);
  cairo_rotate(cr, angle);
  Fin(cr,
      {{0, -width * 0.3},
       {-len * 0.6, -width * 0.5},
       {-len, 0},
       {-len * 0.6, width * 0.45},
       {0, width * 0.3}},
      {0, 0}, c, alpha, Shade(c, 0.5));
  cairo_restore(cr);
}

// The tail is seen full length at s = 0 and shortened to 0.82 at either extreme; fabs makes both
// sides of the stroke alike.
double Squash(double s) { return 1.0 - 0.18 * std::fabs(s); }

// --- Fish1: a marine angelfish, blue above and gold below, with trailing fins. ---
void Angelfish(cairo_t* cr, double s) {
  Rgb blue = Hex(0x1f63c8), teal = Hex(0x2fb3b8), gold = Hex(0xf6c630), edge = Hex(0x7fe8ff);
  // The root is the rearmost point of the body outline, and its x is also the pivot in Strokes().
  // If they differed, the tail would bend about a point away from where it is attached.
  Pt root{36, 62};
  Fin(cr,
      TailOutline(root, {{2, -9}, {-14, -26}, {-26, -22}, {-22, 0}, {-26, 22}, {-14, 26}, {2, 9}},
                  Squash(s)),
      root, gold, 0.95, Hex(0xfff2a0));
  // dorsal and anal fins sweep back into long points
  Fin(cr, {{92, 34}, {74, 16}, {52, 6}, {30, 4}, {40, 22}, {44, 44}, {70, 36}}, {70, 38}, blue,
      0.95, edge);
  Fin(cr, {{92, 90}, {74, 106}, {52, 116}, {30, 120}, {40, 102}, {44, 80}, {70, 88}}, {70, 86},
      blue, 0.95, edge);
  PathFn body = Closed({{114, 58},
                        {104, 40},
                        {84, 30},
                        {62, 32},
                        {44, 48},
                        {36, 62},
                        {44, 76},
                        {62, 92},
                        {84, 94},
                        {104, 82}});
  // 30 and 94 are the top and bottom of the outline above. They have to follow it, or the blend
  // from blue to gold would begin or end off the body.
  ShadeShape(cr, body, {blue, gold, 30, 94, 0.5, 0.15, 0.3});
  Within(cr, body, [&] {
    // A teal veil between the two colours: absent at y = 30, strongest at 30 + 0.45 * 64 = 58.8
    // and gone again from 81.2 down.
    cairo_pattern_t* mid = Linear(0, 30, 0, 94, {{0, teal, 0}, {0.45, teal, 0.55}, {0.8, gold, 0}});
    cairo_set_source(cr, mid);
    cairo_paint(cr);
    cairo_pattern_destroy(mid);
  });
  Scales(cr, body, 46, 36, 104, 92, 6, Shade(gold, 0.5), 0.35);
  // bright blue face lines and the dark crown on the forehead
  cairo_new_path(cr);
  cairo_move_to(cr, 96, 38);
  cairo_curve_to(cr, 100, 50, 104, 62, 112, 66);
  cairo_move_to(cr, 90, 44);
  cairo_curve_to(cr, 92, 58, 96, 72, 104, 80);
  SetColour(cr, Hex(0x8ff0ff), 0.8);
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  cairo_arc(cr, 90, 37, 5, 0, 2 * M_PI);
  FillWith(cr, Radial(90, 37, 5, {{0, Hex(0x0b2a6a)}, {0.7, Hex(0x0b2a6a)}, {1, Hex(0x8ff0ff)}}));
  cairo_new_path(cr);
  Gill(cr, 88, 48, 82, 6, Hex(0x0b2a6a));
  Pectoral(cr, {82, 68}, 20, 12, 0.35 - 0.3 * s, gold, 0.9);
  Eye(cr, 102, 54, 4.5, Hex(0xf0b020));
}

// --- Fish2: a clownfish, orange with three white bands. ---
void Clownfish(cairo_t* cr, double s) {
  Rgb orange = Hex(0xf26a10), light = Hex(0xffa24a), dark = Hex(0x3a1608);
  Pt root{24, 31};
  // Fixes the colours for all unpaired fins; only the outline and the root vary.
  auto finC = [&](const std::vector<Pt>& pts, Pt r) { Fin(cr, pts, r, orange, 1.0, dark); };
  finC(TailOutline(root, {{2, -6}, {-10, -14}, {-18, -10}, {-20, 0}, {-18, 10}, {-10, 14}, {2, 6}},
                   Squash(s)),
       root);
  finC({{70, 16}, {62, 6}, {52, 6}, {46, 12}, {38, 8}, {30, 14}, {28, 22}, {60, 18}}, {50, 18});
  finC({{56, 46}, {48, 55}, {38, 54}, {30, 44}}, {44, 46});
  PathFn body = Closed({{90, 32},
                        {84, 20},
                        {68, 13},
                        {46, 15},
                        {30, 22},
                        {24, 31},
                        {30, 40},
                        {46, 48},
                        {68, 50},
                        {84, 44}});
  ShadeShape(cr, body, {orange, light, 13, 50, 0.5, 0.25, 0.3});
  // white bands with a dark fringe
  auto band = [&](double x, double w, double bulge) {
    Within(cr, body, [&] {
      cairo_new_path(cr);
      // Each band runs from y = 8 to 56, past the body at both ends, and the clip cuts it to the
      // outline. Both edges bend by the same amount, so the width stays 2 * w. A negative bulge
      // bends the band towards the head, by 3 pixels for -4.
      cairo_move_to(cr, x - w, 8);
      cairo_curve_to(cr, x - w - bulge, 24, x - w - bulge, 40, x - w, 56);
      cairo_line_to(cr, x + w, 56);
      cairo_curve_to(cr, x + w - bulge, 40, x + w - bulge, 24, x + w, 8);
      cairo_close_path(cr);
      cairo_pattern_t* p = Linear(0, 10, 0, 52, {{0, Hex(0xf4f6fa)}, {1, Hex(0xc8d2dc)}});
      cairo_set_source(cr, p);
      // The path is kept after the fill so that the dark fringe can be stroked along the same
      // edge.
      cairo_fill_preserve(cr);
      cairo_pattern_destroy(p);
      SetColour(cr, dark, 0.85);
      cairo_set_line_width(cr, 1.6);
      cairo_stroke(cr);
    });
  };
  band(74, 3.5, -4);
  band(50, 4.5, -6);
  band(29, 2.5, 0);
  Within(cr, body, [&] {
    // A soft gloss high on the flank, fading to nothing at radius 30. It comes after the bands, so
    // they share the shine.
    cairo_pattern_t* g = Radial(60, 20, 30, {{0, {1, 1, 1}, 0.25}, {1, {1, 1, 1}, 0}});
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
  });
  Pectoral(cr, {66, 38}, 13, 9, 0.4 - 0.35 * s, orange, 0.95);
  Eye(cr, 82, 28, 3.6, Hex(0xd86010));
}

// --- Fish3: a butterflyfish: a yellow disc, a dark bar through the eye, an eye-spot. ---
void Butterflyfish(cairo_t* cr, double s) {
  Rgb yellow = Hex(0xffd21c), deep = Hex(0xf0a010), white = Hex(0xfaf6e6);
  Pt root{34, 54};
  Fin(cr,
      TailOutline(root, {{2, -9}, {-12, -16}, {-22, -14}, {-20, 0}, {-22, 14}, {-12, 16}, {2, 9}},
                  Squash(s)),
      root, Hex(0xfff0b0), 0.85, {1, 1, 1});
  Fin(cr, {{96, 22}, {78, 12}, {56, 12}, {38, 22}, {34, 40}, {60, 34}}, {66, 30}, deep, 0.95,
      Hex(0xffe070));
  Fin(cr, {{92, 86}, {74, 96}, {52, 96}, {38, 86}, {34, 68}, {60, 74}}, {62, 78}, deep, 0.95,
      Hex(0xffe070));
  PathFn body = Closed({{124, 56},
                        {112, 44},
                        {96, 22},
                        {72, 16},
                        {48, 24},
                        {36, 40},
                        {34, 54},
                        {38, 68},
                        {50, 84},
                        {74, 92},
                        {98, 86},
                        {112, 66}});
  ShadeShape(cr, body, {yellow, Mix(yellow, white, 0.5), 16, 92, 0.5, 0.2, 0.3});
  Within(cr, body, [&] {
    // pale face, fine diagonal lines, the dark eye bar and the eye-spot near the tail
    cairo_pattern_t* face = Linear(88, 0, 110, 0, {{0, white, 0}, {1, white, 0.85}});
    // Beyond x = 110 the gradient keeps its last value, so the whole snout is pale, while nothing
    // changes to the left of 88.
    cairo_set_source(cr, face);
    cairo_paint(cr);
    cairo_pattern_destroy(face);
    SetColour(cr, deep, 0.45);
    cairo_set_line_width(cr, 1.1);
    // Each line leans 36 pixels towards the tail over its height of 90. The range of x is wider
    // than the body, so that the slanted set covers it from end to end.
    for (double x = 10; x < 140; x += 7) {
      cairo_move_to(cr, x, 10);
      cairo_line_to(cr, x - 36, 100);
    }
    cairo_stroke(cr);
    cairo_new_path(cr);
    // The bar passes through x = 104 to 112 near the eye's height and is wider than a line, so it
    // is built as a closed shape with two nearly parallel edges and filled.
    cairo_move_to(cr, 96, 10);
    cairo_curve_to(cr, 104, 40, 106, 70, 100, 100);
    cairo_line_to(cr, 108, 100);
    cairo_curve_to(cr, 114, 70, 112, 40, 104, 10);
    cairo_close_path(cr);
    SetColour(cr, Hex(0x2a2c3a), 0.85);
    cairo_fill(cr);
  });
  cairo_arc(cr, 46, 38, 4.2, 0, 2 * M_PI);
  // The gradient reaches zero at 4.4 but the circle ends at 4.2, where the white is down to about
  // 0.14, so the pale ring melts into the yellow.
  FillWith(
      cr,
      Radial(46, 38, 4.4,
             {{0, Hex(0x3a3040)}, {0.6, Hex(0x3a3040), 0.85}, {0.8, white, 0.6}, {1, white, 0}}));
  cairo_new_path(cr);
  Pectoral(cr, {90, 62}, 15, 10, 0.35 - 0.3 * s, Hex(0xfff0b0), 0.8);
  // A white disc of 6.2 under an eye of 4.8 leaves a ring 1.4 wide, which sets the eye off from
  // the dark bar behind it.
  cairo_arc(cr, 104, 46, 6.2, 0, 2 * M_PI);
  SetColour(cr, white, 0.9);
  cairo_fill(cr);
  Eye(cr, 104, 46, 4.8, Hex(0x8a5a20));
}

// --- Fish4: a blue tang: royal blue, a dark swirl, a yellow tail. ---
void BlueTang(cairo_t* cr, double s) {
  Rgb blue = Hex(0x1a4fd6), light = Hex(0x4a8cf4), navy = Hex(0x0b1a58), yellow = Hex(0xffd21c);
  Pt root{30, 44};
  Fin(cr,
      TailOutline(root, {{2, -7}, {-12, -16}, {-24, -20}, {-18, 0}, {-24, 20}, {-12, 16}, {2, 7}},
                  Squash(s)),
      root, yellow, 1.0, Hex(0xffe890));
  // The fins of this fish have no rays; their edge fades to navy instead.
  Fin(cr, {{100, 16}, {80, 8}, {56, 10}, {36, 24}, {32, 36}, {60, 22}}, {64, 22}, blue, 0.95, navy,
      false);
  Fin(cr, {{92, 70}, {72, 80}, {50, 78}, {34, 62}, {32, 52}, {60, 66}}, {62, 66}, blue, 0.95, navy,
      false);
  PathFn body = Closed({{122, 42},
                        {114, 26},
                        {96, 16},
                        {70, 14},
                        {46, 22},
                        {32, 36},
                        {30, 44},
                        {32, 52},
                        {46, 64},
                        {70, 72},
                        {96, 68},
                        {114, 58}});
  ShadeShape(cr, body, {blue, light, 14, 72, 0.5, 0.2, 0.3});
  Within(cr, body, [&] {
    // the dark "palette" swirl from the eye back to the tail
    cairo_new_path(cr);
    // One closed outline of five curves: back along the upper flank, forward below it, round a
    // hook in the middle and up again to its start at (108, 30). Each curve begins where the last
    // one ended, so moving an end point shifts two of them.
    cairo_move_to(cr, 108, 30);
    cairo_curve_to(cr, 96, 18, 60, 14, 34, 38);
    cairo_curve_to(cr, 50, 30, 70, 32, 78, 44);
    cairo_curve_to(cr, 84, 52, 70, 56, 58, 50);
    cairo_curve_to(cr, 74, 62, 94, 56, 96, 44);
    cairo_curve_to(cr, 98, 36, 104, 34, 108, 30);
    cairo_close_path(cr);
    SetColour(cr, navy, 0.85);
    cairo_fill(cr);
  });
  cairo_new_path(cr);
  cairo_move_to(cr, 98, 17);
  cairo_curve_to(cr, 76, 10, 54, 14, 36, 26);
  SetColour(cr, Hex(0x9cd0ff), 0.6);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  Pectoral(cr, {90, 48}, 16, 10, 0.3 - 0.3 * s, yellow, 0.9);
  Eye(cr, 110, 36, 4, Hex(0x3050c0));
}

// --- Fish5: a slender wrasse in green and cyan with magenta stripes. ---
void Wrasse(cairo_t* cr, double s) {
  Rgb green = Hex(0x21a86a), cyan = Hex(0x5ad8e0), pink = Hex(0xff4fa0);
  Pt root{32, 26};
  Fin(cr,
      TailOutline(root, {{2, -5}, {-12, -13}, {-22, -16}, {-16, 0}, {-22, 16}, {-12, 13}, {2, 5}},
                  Squash(s)),
      root, pink, 0.9, Hex(0xffc0e0));
  Fin(cr, {{108, 14}, {80, 8}, {50, 10}, {36, 20}, {70, 14}}, {70, 14}, pink, 0.85, Hex(0x8fe8ff));
  Fin(cr, {{84, 38}, {62, 44}, {42, 40}, {36, 33}, {64, 36}}, {62, 38}, pink, 0.85, Hex(0x8fe8ff));
  PathFn body = Closed({{134, 26},
                        {126, 17},
                        {106, 12},
                        {70, 12},
                        {44, 17},
                        {32, 26},
                        {44, 34},
                        {70, 39},
                        {106, 39},
                        {126, 34}});
  ShadeShape(cr, body, {green, cyan, 12, 39, 0.5, 0.15, 0.3});
  Within(cr, body, [&] {
    SetColour(cr, pink, 0.85);
    cairo_set_line_width(cr, 2.2);
    // The stripes start 11 pixels apart at the head and close to 4 at the tail root, following the
    // taper of the body.
    cairo_move_to(cr, 122, 20);
    cairo_curve_to(cr, 96, 17, 60, 18, 30, 24);
    cairo_move_to(cr, 120, 31);
    cairo_curve_to(cr, 96, 33, 60, 32, 30, 28);
    cairo_stroke(cr);
    // cairo applies colour and width when it strokes, so the pink lines had to be stroked before
    // these were changed for the cyan one.
    SetColour(cr, Hex(0x8fe8ff), 0.6);
    cairo_set_line_width(cr, 1.2);
    cairo_move_to(cr, 128, 24);
    cairo_curve_to(cr, 120, 26, 114, 22, 108, 26);
    cairo_stroke(cr);
  });
  Pectoral(cr, {104, 30}, 12, 7, 0.3 - 0.3 * s, cyan, 0.8);
  Eye(cr, 124, 23, 2.8, Hex(0xd02070));
}

// --- Fish6: a parrotfish: turquoise scales with pink edges, a pale beak. ---
void Parrotfish(cairo_t* cr, double s) {
  Rgb turq = Hex(0x159e8c), light = Hex(0x62dcc0), pink = Hex(0xf2709c), orange = Hex(0xff9a5a);
  Pt root{44, 50};
  Fin(cr,
      TailOutline(root, {{2, -11}, {-14, -24}, {-32, -34}, {-24, 0}, {-32, 34}, {-14, 24}, {2, 11}},
                  Squash(s)),
      root, turq, 0.95, pink);
  Fin(cr, {{140, 18}, {110, 10}, {76, 12}, {52, 26}, {48, 38}, {90, 22}}, {94, 22}, pink, 0.9,
      Hex(0x6fe0ff));
  Fin(cr, {{118, 80}, {92, 90}, {64, 86}, {50, 70}, {48, 62}, {90, 74}}, {88, 74}, pink, 0.9,
      Hex(0x6fe0ff));
  PathFn body = Closed({{172, 52},
                        {164, 32},
                        {142, 16},
                        {110, 12},
                        {76, 18},
                        {54, 32},
                        {44, 50},
                        {54, 66},
                        {78, 80},
                        {112, 86},
                        {144, 80},
                        {164, 66}});
  ShadeShape(cr, body, {turq, light, 12, 86, 0.5, 0.2, 0.25});
  // The scales stop at x = 150, short of the snout at 172, which leaves the face smooth for the
  // orange lines.
  Scales(cr, body, 54, 18, 150, 86, 9, pink, 0.6);
  Within(cr, body, [&] {
    cairo_new_path(cr);
    cairo_move_to(cr, 166, 56);
    cairo_curve_to(cr, 150, 58, 140, 70, 130, 84);
    cairo_move_to(cr, 160, 40);
    cairo_curve_to(cr, 150, 44, 146, 50, 142, 56);
    SetColour(cr, orange, 0.8);
    cairo_set_line_width(cr, 2.4);
    cairo_stroke(cr);
  });
  // the fused teeth form a pale beak
  PathFn beak = Closed({{166, 44}, {174, 46}, {178, 52}, {175, 58}, {166, 60}, {162, 52}});
  // Painted after the body, the beak covers the snout from x = 162 and reaches 178, past the
  // body's own tip. It is therefore the beak that sets the room needed at the right of the 184
  // wide picture.
  ShadeShape(cr, beak, {Hex(0xe8fff8), Hex(0x9cd8c8), 44, 60, 0.4, 0.2, 0.3});
  cairo_move_to(cr, 164, 52);
  cairo_line_to(cr, 177, 52);
  SetColour(cr, Hex(0x3a7a70), 0.6);
  cairo_set_line_width(cr, 1.0);
  cairo_stroke(cr);
  Gill(cr, 140, 30, 76, 8, Hex(0x0a5a50));
  Pectoral(cr, {134, 58}, 22, 13, 0.3 - 0.3 * s, pink, 0.85);
  Eye(cr, 156, 40, 4.5, Hex(0xf07020));
}

// --- Fish7: a pufferfish: round, sandy yellow with dark spots, a pale belly. ---
void Pufferfish(cairo_t* cr, double s) {
  Rgb tan = Hex(0xc8a040), cream = Hex(0xf8f0d6), spot = Hex(0x5a4418);
  Pt root{36, 58};
  Fin(cr,
      TailOutline(root, {{2, -8}, {-12, -16}, {-22, -12}, {-24, 0}, {-22, 12}, {-12, 16}, {2, 8}},
                  Squash(s)),
      root, tan, 0.9, Hex(0xfff0b0));
  Fin(cr, {{62, 24}, {52, 14}, {42, 18}, {44, 32}}, {52, 26}, tan, 0.9, Hex(0xfff0b0));
  Fin(cr, {{58, 92}, {48, 102}, {40, 96}, {44, 84}}, {50, 90}, tan, 0.9, Hex(0xfff0b0));
  PathFn body = Closed({{140, 62},
                        {132, 38},
                        {110, 22},
                        {82, 18},
                        {56, 26},
                        {40, 42},
                        {36, 58},
                        {42, 76},
                        {60, 92},
                        {86, 98},
                        {114, 92},
                        {134, 80}});
  ShadeShape(cr, body, {tan, cream, 18, 98, 0.5, 0.1, 0.3});
  Within(cr, body, [&] {
    // The pale belly fades in between y = 56 and 80. The spots follow it and reach down to 66, so
    // the lowest ones stay visible on the paler skin.
    cairo_pattern_t* belly = Linear(0, 56, 0, 80, {{0, cream, 0}, {1, cream, 0.95}});
    cairo_set_source(cr, belly);
    cairo_paint(cr);
    cairo_pattern_destroy(belly);
    // Made anew with the same seed for each pose, so the spots keep their places from picture to
    // picture instead of flickering as the fish swims.
    Rng rng(77);
    for (int i = 0; i < 60; ++i) {
      double x = rng.Uniform(40, 132), y = rng.Uniform(20, 66), r = rng.Uniform(1.3, 2.6);
      cairo_arc(cr, x, y, r, 0, 2 * M_PI);
      SetColour(cr, spot, 0.7);
      cairo_fill(cr);
    }
    // two darker saddles across the back
    for (double x : {72.0, 104.0}) {
      // Each saddle fades to nothing at radius 16, so painting the whole clip area darkens only a
      // round patch.
      cairo_pattern_t* p = Radial(x, 26, 16, {{0, spot, 0.5}, {1, spot, 0}});
      cairo_set_source(cr, p);
      cairo_paint(cr);
      cairo_pattern_destroy(p);
    }
  });
  cairo_new_path(cr);
  cairo_arc(cr, 139, 66, 3, 0, 2 * M_PI);
  SetColour(cr, Hex(0x8a6a3a));
  cairo_fill(cr);
  Pectoral(cr, {104, 62}, 14, 12, 0.2 - 0.4 * s, tan, 0.85);
  Eye(cr, 118, 46, 6.5, Hex(0x40b070));
}

// --- Fish8: a catfish, a bottom feeder with long barbels and a flat belly. ---
void Catfish(cairo_t* cr, double s) {
  Rgb olive = Hex(0x5a6a58), belly = Hex(0xd8cfa8), spot = Hex(0x2e3a30);
  Pt root{30, 34};
  Fin(cr,
      TailOutline(root, {{2, -6}, {-12, -14}, {-22, -18}, {-16, 0}, {-22, 14}, {-12, 12}, {2, 6}},
                  Squash(s)),
      root, olive, 0.9, Hex(0xb8c0a0));
  Fin(cr, {{98, 22}, {92, 4}, {84, 6}, {74, 22}}, {88, 20}, olive, 0.9, Hex(0xb8c0a0));
  Fin(cr, {{52, 24}, {46, 16}, {40, 24}}, {46, 24}, olive, 0.9, Hex(0xb8c0a0), false);
  Fin(cr, {{74, 46}, {60, 54}, {40, 50}, {34, 42}}, {56, 46}, olive, 0.85, Hex(0xb8c0a0));
  PathFn body = Closed({{132, 36},
                        {126, 26},
                        {108, 20},
                        {80, 20},
                        {52, 24},
                        {30, 34},
                        {52, 42},
                        {82, 46},
                        {112, 47},
                        {128, 44}});
  ShadeShape(cr, body, {olive, belly, 20, 47, 0.5, 0.1, 0.25});
  Within(cr, body, [&] {
    // A fresh generator with a fixed seed, as for the pufferfish, holds the spots still. They stay
    // between y = 20 and 36, off the pale belly.
    Rng rng(88);
    for (int i = 0; i < 40; ++i) {
      double x = rng.Uniform(36, 124), y = rng.Uniform(20, 36), r = rng.Uniform(1.0, 2.0);
      cairo_arc(cr, x, y, r, 0, 2 * M_PI);
      SetColour(cr, spot, 0.6);
      cairo_fill(cr);
    }
  });
  // barbels: long whiskers that sway a little with the stroke
  SetColour(cr, Hex(0x8a7a5a), 0.9);
  // The barbels are drawn outside the body's clip, since they hang free of it, and share one
  // stroke.
  cairo_set_line_width(cr, 1.3);
  for (int i = 0; i < 3; ++i) {
    // The outer whiskers move more: at s = 1 the sway is 2, 4 and 6 pixels at the lower control
    // points and half of that at the tips.
    double sway = s * 2 * (i + 1);
    cairo_move_to(cr, 130, 40 + i);
    cairo_curve_to(cr, 136, 46 + i * 2, 134, 52 + i * 2 + sway, 124 - i * 6, 56 + sway * 0.5);
  }
  cairo_move_to(cr, 128, 32);
  cairo_curve_to(cr, 134, 26, 136, 16, 132, 10 + s);
  cairo_stroke(cr);
  Pectoral(cr, {108, 42}, 16, 8, 0.5 - 0.3 * s, olive, 0.9);
  Eye(cr, 122, 29, 2.6, Hex(0xb09040));
}

// --- Fish9: a goatfish: salmon red, a yellow stripe, chin barbels. ---
void Goatfish(cairo_t* cr, double s) {
  Rgb red = Hex(0xe2523e), pale = Hex(0xffd8c4), yellow = Hex(0xffd228);
  Pt root{30, 28};
  Fin(cr,
      TailOutline(root, {{2, -5}, {-10, -12}, {-22, -18}, {-14, 0}, {-22, 18}, {-10, 12}, {2, 5}},
                  Squash(s)),
      root, red, 0.95, Hex(0xffb0a0));
  Fin(cr, {{96, 16}, {90, 4}, {80, 4}, {72, 16}}, {84, 15}, red, 0.9, yellow);
  Fin(cr, {{62, 18}, {56, 9}, {46, 12}, {42, 20}}, {52, 18}, red, 0.9, yellow);
  Fin(cr, {{64, 38}, {52, 46}, {40, 42}, {36, 34}}, {50, 38}, red, 0.85, Hex(0xffb0a0));
  PathFn body = Closed({{124, 30},
                        {118, 20},
                        {100, 14},
                        {72, 15},
                        {48, 19},
                        {30, 28},
                        {48, 36},
                        {74, 40},
                        {102, 41},
                        {118, 38}});
  ShadeShape(cr, body, {red, pale, 14, 41, 0.5, 0.1, 0.3});
  Within(cr, body, [&] {
    cairo_move_to(cr, 114, 26);
    // The stripe runs on to x = 28, just past the tail root at 30, and the clip ends it at the
    // body.
    cairo_curve_to(cr, 90, 26, 60, 26, 28, 28);
    SetColour(cr, yellow, 0.9);
    cairo_set_line_width(cr, 3.0);
    cairo_stroke(cr);
  });
  SetColour(cr, yellow, 0.95);
  cairo_set_line_width(cr, 1.4);
  cairo_move_to(cr, 116, 38);
  // The two barbels move against each other with the stroke: their tips are 8 pixels apart at s =
  // 0, 6 at s = 1 and 10 at s = -1.
  cairo_curve_to(cr, 114, 44, 110 + s, 47, 104 + s, 48);
  cairo_move_to(cr, 118, 37);
  cairo_curve_to(cr, 118, 44, 116 - s, 48, 112 - s, 50);
  cairo_stroke(cr);
  Pectoral(cr, {100, 32}, 13, 7, 0.4 - 0.3 * s, red, 0.85);
  Eye(cr, 112, 24, 3, Hex(0xe04020));
}

// --- Dolphin: a long grey-blue body with a beak; its flukes beat up and down. ---
void Dolphin(cairo_t* cr, double s) {
  Rgb grey = Hex(0x35586f), belly = Hex(0xc8d6e0);
  cairo_save(cr);
  // Tilts the whole animal nose up by about 3.4 degrees, round the middle of the picture.
  // Everything down to cairo_restore is given in untilted coordinates, fins and eye included.
  cairo_translate(cr, 105, 48);
  cairo_rotate(cr, -0.06);
  cairo_translate(cr, -105, -48);
  Pt root{40, 52};
  // The flukes shorten a little less than a fish's tail: at the extremes Squash gives 0.82 and
  // this formula 0.838.
  Fin(cr,
      TailOutline(root, {{2, -4}, {-14, -12}, {-28, -14}, {-20, 0}, {-28, 14}, {-14, 12}, {2, 4}},
                  Squash(s) * 0.9 + 0.1),
      root, grey, 1.0, Shade(grey, 0.2), false);
  Fin(cr, {{118, 30}, {104, 10}, {96, 6}, {98, 18}, {94, 32}}, {106, 30}, grey, 1.0,
      Shade(grey, -0.1), false);
  PathFn body = Closed({{207, 58},
                        {196, 55},
                        {188, 50},
                        {182, 41},
                        {168, 34},
                        {146, 30},
                        {116, 30},
                        {80, 37},
                        {54, 46},
                        {40, 49},
                        {40, 55},
                        {54, 58},
                        {86, 65},
                        {126, 72},
                        {160, 70},
                        {180, 64},
                        {194, 61}});
  ShadeShape(cr, body, {grey, Shade(grey, 0.2), 28, 72, 0.45, 0.05, 0.15});
  Within(cr, body, [&] {
    // The grey turns to the belly colour within 7 pixels, from y = 55 to 62, for a rather sharp
    // line along the flank.
    cairo_pattern_t* p = Linear(0, 55, 0, 62, {{0, belly, 0}, {1, belly, 0.95}});
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
  });
  cairo_new_path(cr);
  cairo_move_to(cr, 202, 57);
  cairo_curve_to(cr, 194, 59, 188, 59, 182, 58);
  SetColour(cr, Hex(0x2a4050), 0.5);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  Pectoral(cr, {150, 66}, 24, 10, 0.9 - 0.25 * s, Shade(grey, -0.1), 1.0);
  Eye(cr, 176, 50, 2.6, Hex(0x203040));
  cairo_restore(cr);
}

// --- Shark: a grey reef shark with a tall first dorsal and a long upper tail lobe. ---
void Shark(cairo_t* cr, double s) {
  Rgb grey = Hex(0x62798c), belly = Hex(0xeef2f2);
  Pt root{62, 50};
  Fin(cr,
      TailOutline(
          root,
          {{2, -6}, {-20, -22}, {-48, -42}, {-36, -12}, {-26, 6}, {-38, 30}, {-12, 14}, {2, 6}},
          Squash(s)),
      root, grey, 1.0, Shade(grey, -0.15), false);
  Fin(cr, {{176, 30}, {158, 8}, {150, 4}, {150, 14}, {138, 32}}, {156, 30}, grey, 1.0,
      Shade(grey, -0.2), false);
  Fin(cr, {{100, 38}, {92, 28}, {86, 40}}, {92, 38}, grey, 1.0, Shade(grey, -0.2), false);
  Fin(cr, {{102, 64}, {92, 76}, {86, 64}}, {94, 64}, grey, 1.0, Shade(grey, -0.2), false);
  PathFn body = Closed({{246, 52},
                        {236, 42},
                        {214, 34},
                        {176, 28},
                        {130, 32},
                        {90, 40},
                        {62, 50},
                        {92, 60},
                        {132, 68},
                        {180, 72},
                        {218, 66},
                        {238, 60}});
  ShadeShape(cr, body, {grey, belly, 28, 72, 0.55, 0.05, 0.3});
  Within(cr, body, [&] {
    cairo_new_path(cr);
    // The belly is a shape of its own with a wavy upper edge; its lower corners at y = 80 lie
    // below the body and are clipped away.
    cairo_move_to(cr, 250, 56);
    cairo_curve_to(cr, 220, 56, 200, 62, 170, 58);
    cairo_curve_to(cr, 140, 56, 110, 62, 60, 54);
    cairo_line_to(cr, 60, 80);
    cairo_line_to(cr, 250, 80);
    cairo_close_path(cr);
    // The fill is already half opaque at y = 54, so the wavy edge remains visible instead of
    // dissolving into the grey.
    cairo_pattern_t* p = Linear(0, 54, 0, 66, {{0, belly, 0.5}, {1, belly, 0.95}});
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    SetColour(cr, Hex(0x34485a), 0.35);
    cairo_set_line_width(cr, 1.2);
    for (int i = 0; i < 5; ++i) {
      // Five gill slits, 5 pixels apart from x = 196 back to 176, each starting half a pixel lower
      // than the one before.
      double x = 196 - i * 5;
      cairo_move_to(cr, x, 44 + i * 0.5);
      cairo_curve_to(cr, x - 2, 50, x - 2, 54, x, 58);
    }
    cairo_stroke(cr);
  });
  cairo_new_path(cr);
  cairo_move_to(cr, 240, 58);
  cairo_curve_to(cr, 232, 62, 222, 62, 216, 60);
  SetColour(cr, Hex(0x34485a), 0.5);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  // A long fin with a small swing, only 0.12 radians to each side of 1.05.
  Pectoral(cr, {182, 64}, 40, 12, 1.05 - 0.12 * s, Shade(grey, -0.12), 1.0);
  Eye(cr, 226, 46, 2.8, Hex(0x303a40));
}

// --- Turtle: a sea turtle; its flippers sweep through the stroke, the shell stays still. ---
void Turtle(cairo_t* cr, double s) {
  Rgb shell = Hex(0x6f5a2a), shellLight = Hex(0xa88c4a), skin = Hex(0x7a8c52),
      skinLight = Hex(0xc8d49a);
  // Unlike Pectoral, this limb extends along positive x from its root, so an angle near 1.5 lets
  // it hang almost straight down. alpha weakens only the light cross lines, not the limb's own
  // shading.
  auto flipper = [&](Pt root, double len, double width, double angle, Rgb c, double alpha) {
    cairo_save(cr);
    cairo_translate(cr, root.x, root.y);
    cairo_rotate(cr, angle);
    PathFn f = Closed({{0, -width * 0.5},
                       {len * 0.4, -width * 0.55},
                       {len, -width * 0.1},
                       {len * 0.9, width * 0.15},
                       {len * 0.4, width * 0.4},
                       {0, width * 0.5}});
    // The shading spans the limb's width in its own turned coordinates, so light and dark edges
    // turn with the flipper.
    ShadeShape(cr, f, {Shade(c, 0.15), Shade(c, -0.2), -width, width, 0.3, 0.1, 0.2});
    Within(cr, f, [&] {
      SetColour(cr, skinLight, 0.35 * alpha);
      cairo_set_line_width(cr, 0.8);
      for (double x = 6; x < len; x += 8) {
        cairo_move_to(cr, x, -width);
        cairo_line_to(cr, x - 3, width);
      }
      cairo_stroke(cr);
    });
    cairo_restore(cr);
  };
  // far-side flippers, darker, moving against the near ones
  flipper({122, 66}, 50, 16, 1.5 + 0.45 * s, Shade(skin, -0.35), 0.8);
  // The rear flipper's phase is opposite to that of its near partner, 2.6 - 0.25 * s against 2.5 +
  // 0.3 * s. Both far flippers are painted before the shell, which hides their roots.
  flipper({54, 76}, 22, 10, 2.6 - 0.25 * s, Shade(skin, -0.35), 0.8);
  // head and neck
  PathFn head =
      Closed({{188, 62}, {184, 50}, {170, 46}, {150, 52}, {146, 66}, {164, 72}, {182, 70}});
  ShadeShape(cr, head, {skin, skinLight, 46, 72, 0.45, 0.2, 0.3});
  Within(cr, head, [&] {
    SetColour(cr, Hex(0x4a5a2a), 0.5);
    cairo_set_line_width(cr, 0.9);
    for (double x = 156; x < 186; x += 7) {
      cairo_rectangle(cr, x, 50, 5, 5);
      cairo_rectangle(cr, x + 3, 57, 5, 5);
    }
    cairo_stroke(cr);
  });
  Eye(cr, 176, 55, 2.6, Hex(0x40301a));
  // shell: the domed carapace with its scutes, then the pale plastron below
  PathFn plastron = Closed({{150, 70}, {120, 82}, {80, 84}, {44, 78}, {34, 68}, {90, 70}});
  // Painted before the carapace, whose lower rim then covers the upper edge of this plate.
  ShadeShape(cr, plastron, {Hex(0xe8d8a8), Hex(0xb8a070), 66, 84, 0.2, 0.2, 0.0});
  PathFn carapace = Closed({{156, 66},
                            {146, 40},
                            {118, 22},
                            {84, 20},
                            {54, 30},
                            {36, 48},
                            {30, 66},
                            {60, 74},
                            {100, 76},
                            {136, 74}});
  ShadeShape(cr, carapace, {shellLight, shell, 20, 76, 0.55, 0.35, 0.35});
  Within(cr, carapace, [&] {
    Rgb seam = Hex(0x3a2c12);
    SetColour(cr, seam, 0.45);
    cairo_set_line_width(cr, 1.6);
    // the vertebral row and the costal scutes
    std::vector<Pt> ridge = {{50, 40}, {74, 30}, {100, 28}, {126, 32}, {146, 46}};
    // Five ridge points give four plates, each 18 pixels deep, and a seam from each plate's lower
    // left corner to y = 72. The first runs (50, 40), (54, 58), (72, 48), (74, 30), with its seam
    // ending at (52, 72).
    for (std::size_t i = 0; i + 1 < ridge.size(); ++i) {
      Pt a = ridge[i], b = ridge[i + 1];
      cairo_move_to(cr, a.x, a.y);
      cairo_line_to(cr, a.x + 4, a.y + 18);
      cairo_line_to(cr, b.x - 2, b.y + 18);
      cairo_line_to(cr, b.x, b.y);
      cairo_move_to(cr, a.x + 4, a.y + 18);
      cairo_line_to(cr, a.x + 2, 72);
    }
    cairo_move_to(cr, 34, 62);
    cairo_curve_to(cr, 70, 66, 120, 66, 154, 62);
    cairo_stroke(cr);
    for (std::size_t i = 0; i + 1 < ridge.size(); ++i) {
      // The middle of each plate, set 10 below the ridge. For the first pair it is (63, 45), and
      // the highlight centres up and left of it at (60, 41), towards the light.
      double cx = (ridge[i].x + ridge[i + 1].x) / 2 + 1,
             cy = (ridge[i].y + ridge[i + 1].y) / 2 + 10;
      cairo_pattern_t* p =
          Radial(cx - 3, cy - 4, 12, {{0, Shade(shellLight, 0.35), 0.6}, {1, shellLight, 0}});
      cairo_set_source(cr, p);
      cairo_paint(cr);
      cairo_pattern_destroy(p);
    }
  });
  // near-side flippers
  flipper({54, 70}, 26, 12, 2.5 + 0.3 * s, skin, 1.0);
  // The front flipper swings widest, from 0.85 radians at s = 1 to 2.25 at s = -1. It is painted
  // last, over the shell, as it is nearest to the viewer.
  flipper({130, 68}, 60, 19, 1.55 - 0.7 * s, skin, 1.0);
}

// The row is found by the creature's number less kFish1, so the rows must keep that order. The
// turtle has zeros because its flippers carry the whole motion and its shell must not bend.
const std::vector<Stroke>& Strokes() {
  static const std::vector<Stroke> table = {
      {Angelfish, 70, 36, 0.18},  {Clownfish, 56, 24, 0.2}, {Butterflyfish, 70, 34, 0.18},
      {BlueTang, 70, 30, 0.18},   {Wrasse, 80, 32, 0.2},    {Parrotfish, 110, 44, 0.15},
      {Pufferfish, 80, 36, 0.16}, {Catfish, 84, 30, 0.16},  {Goatfish, 80, 30, 0.16},
      {Dolphin, 120, 42, 0.2},    {Shark, 150, 62, 0.12},   {Turtle, 0, 0, 0.0},
  };
  return table;
}

}  // namespace

namespace {

// The sign of the creature's horizontal speed in the scene table decides, so the pictures follow
// if that sign changes. A speed of zero counts as facing right.
bool SwimsLeft(int creature) { return corv::saver::RowOf(creature).dx < 0; }

// A creature of the scene table drawn width x height pixels.
Creature Sized(int creature, int width, int height) {
  // PicturesOf supplies the file stem and one suffix per pose; the number of suffixes is therefore
  // the number of poses drawn.
  CreaturePictures pictures = PicturesOf(creature);
  return {creature,           width, height, std::move(pictures.stem), std::move(pictures.suffixes),
          SwimsLeft(creature)};
}

}  // namespace

// In the order of the scene table, the order of Strokes() too.
const std::vector<Creature>& Creatures() {
  using namespace corv::saver;
  // Each size leaves room round the coordinates in the drawing function: the shark's nose is at x
  // = 246 in a width of 252. The table lives until the program ends, which the catalogue's
  // closures rely on.
  static const std::vector<Creature> table = {
      Sized(kFish1, 124, 124),   Sized(kFish2, 96, 62),   Sized(kFish3, 130, 104),
      Sized(kFish4, 130, 86),    Sized(kFish5, 140, 52),  Sized(kFish6, 184, 100),
      Sized(kFish7, 150, 112),   Sized(kFish8, 140, 62),  Sized(kFish9, 130, 56),
      Sized(kDolphin, 210, 100), Sized(kShark, 252, 104), Sized(kTurtle, 200, 118),
  };
  return table;
}

namespace {

// Picture k drawn with kPad of room around it, before fitting.
Image PaddedPicture(const Creature& c, int k) {
  // at() throws for a creature without a stroke. One numbered below kFish1 becomes a huge index in
  // the cast and throws as well.
  const Stroke& stroke = Strokes().at(static_cast<std::size_t>(c.creature - corv::saver::kFish1));
  const int pictures = static_cast<int>(c.suffixes.size());
  // Picture 1 gives s = 1 and the last gives -1. Five pictures would give 1, 0.71, 0, -0.71 and
  // -1, closer together near the extremes, where a swinging tail slows. A family needs at least
  // two pictures, as a single one would divide zero by zero.
  double s = std::cos(M_PI * (k - 1) / (pictures - 1));
  Canvas canvas(c.width, c.height, kPad);
  stroke.draw(canvas.Cr(), s);
  Image image = canvas.ToImage();
  // The image includes the pad, so the positions from Strokes() are shifted by it. The angle
  // follows s and passes through zero in mid-stroke.
  if (stroke.amplitude > 0)
    image = BendRear(image, stroke.bendStart + kPad, stroke.pivot + kPad, stroke.amplitude * s);
  // Mirroring comes last, because the bend positions are valid only for a creature facing right.
  return c.swimsLeft ? Mirrored(image) : image;
}

}  // namespace

Image CreaturePicture(const Creature& c, int k) {
  // All pictures of a family share one fit, taken over the whole stroke, so the body does not
  // jump from one picture to the next.
  Box reach;
  // Each call draws the whole family to measure it and then picture k once more, so five suffixes
  // mean six drawings. The measure holds only because a drawing depends on nothing but c and k.
  for (int i = 1; i <= static_cast<int>(c.suffixes.size()); ++i)
    reach = United(reach, ContentBox(PaddedPicture(c, i)));
  return ApplyFit(PaddedPicture(c, k), FitFor(reach, c.width, c.height, kMargin), c.width,
                  c.height);
}

namespace {

// k runs from 1 to 5 and is not checked before it indexes builds. The pose letter matters only at
// the end, where it chooses the bend.
Image PaddedDarkFish(int k, char pose) {
  // five small silhouettes of different build, far away in the blue
  struct Build {
    double depth, length, tail;
  };
  static const Build builds[5] = {{7, 40, 9}, {10, 38, 9}, {8, 40, 11}, {11, 36, 8}, {6, 42, 10}};
  const Build& b = builds[k - 1];
  // The nose stays at x = 44 for all builds, and the tail root lies 0.8 of the length behind it.
  // For k = 1, with length 40 and tail 9, the root is at 12 and the tail ends at 3.
  double cy = kDarkFishHeight / 2.0, nose = 44, rootX = nose - b.length * 0.8;
  Canvas canvas(kDarkFishWidth, kDarkFishHeight, kPad);
  cairo_t* cr = canvas.Cr();
  Rgb dim = Hex(0x20405e), top = Hex(0x30587a);
  cairo_new_path(cr);
  // The forked tail is filled flat and first, so that the shaded body overlaps its root by about 2
  // pixels.
  SmoothClosed(cr, {{rootX + 2, cy - 2},
                    {rootX - b.tail * 0.8, cy - b.depth * 0.75},
                    {rootX - b.tail, cy - b.depth * 0.8},
                    {rootX - b.tail * 0.6, cy},
                    {rootX - b.tail, cy + b.depth * 0.8},
                    {rootX - b.tail * 0.8, cy + b.depth * 0.75},
                    {rootX + 2, cy + 2}});
  SetColour(cr, dim, 0.85);
  cairo_fill(cr);
  PathFn body = Closed({{nose, cy},
                        {nose - 6, cy - b.depth * 0.8},
                        {nose - b.length * 0.45, cy - b.depth},
                        {rootX, cy - 1.5},
                        {rootX, cy + 1.5},
                        {nose - b.length * 0.45, cy + b.depth * 0.9},
                        {nose - 6, cy + b.depth * 0.6}});
  // depth is half the body's height, so the shading spans twice that about the middle line.
  ShadeShape(cr, body, {top, dim, cy - b.depth, cy + b.depth, 0.25, 0.2, 0.08});
  Image image = canvas.ToImage();
  // b and c bend the tail to opposite sides; a, like any other letter, leaves it straight.
  double angle = pose == 'b' ? 0.3 : pose == 'c' ? -0.3 : 0.0;
  // The bend begins 0.4 of the length behind the nose. For k = 1 that is x = 28, with the pivot at
  // 12, both before the pad is added.
  image = BendRear(image, nose - b.length * 0.4 + kPad, rootX + kPad, angle);
  return SwimsLeft(corv::saver::DarkFish(k)) ? Mirrored(image) : image;
}

}  // namespace

// The fit is taken over all three poses, as in CreaturePicture, so the fish keeps its size and
// place whichever pose is shown.
Image DarkFishPicture(int k, char pose) {
  Box reach = United(United(ContentBox(PaddedDarkFish(k, 'a')), ContentBox(PaddedDarkFish(k, 'b'))),
                     ContentBox(PaddedDarkFish(k, 'c')));
  return ApplyFit(PaddedDarkFish(k, pose), FitFor(reach, kDarkFishWidth, kDarkFishHeight, kMargin),
                  kDarkFishWidth, kDarkFishHeight);
}

}  // namespace corv::art
