/*
 * Composes pictures from a library of images that are already drawn: a scene built from a fixed
 * table of places, a reduced copy of that scene, and a labelled grid. Lookups go through one
 * helper that throws on a missing path, so the library must be filled before any of these is
 * called. The small bubbles are not in the table; they are painted partway through the pass, so
 * later rows cover them.
 */
#include "sheets.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "canvas.hpp"
#include "misc.hpp"
#include "paint.hpp"

namespace art {

namespace {

struct Placed {
  const char* path;
  int x, y;
  bool on;  // shown with the first-run switches
};

// Back to front, in the order the display draws its layers, at the first-run positions.
// Creatures have no fixed place; these are places where they read well in a still.
const std::vector<Placed>& layers() {
  // Row order is paint order, so moving a row changes what covers what. A negative coordinate
  // starts a picture outside the canvas: cliff04 at x -100 loses its leftmost 100 pixels.
  static const std::vector<Placed> table = {
      {"water/iridescent.bmp", 0, 0, true},          {"fish/DarkFish1b.bmp", 150, 70, true},
      {"fish/DarkFish2a.bmp", 560, 120, true},       {"fish/DarkFish3c.bmp", 620, 250, true},
      {"fish/DarkFish4a.bmp", 240, 150, true},       {"fish/DarkFish5b.bmp", 420, 60, true},
      {"Plants/darkcliff01b.bmp", -71, 193, true},   {"Plants/darkcliff02b.bmp", 265, 275, true},
      {"Plants/darkcliff03b.bmp", 652, 111, true},   {"Artifacts/City.bmp", 127, 162, false},
      {"Artifacts/pyramid.bmp", 356, 231, false},    {"Artifacts/Horse.bmp", 439, 90, false},
      {"Artifacts/Rome.bmp", 516, 194, false},       {"Artifacts/Liberty.bmp", 42, 86, false},
      {"Artifacts/Statue.bmp", 510, 221, true},      {"Artifacts/Columns.bmp", 582, 253, false},
      {"Artifacts/Statue3.bmp", 96, 191, true},      {"Bottom/oldwall.bmp", 221, 336, true},
      {"fish/Shark4.bmp", 280, 150, true},           {"fish/Turtle3.bmp", 560, 40, true},
      {"fish/Dolphin6.bmp", 20, 20, false},          {"Artifacts/castle.bmp", 240, 266, false},
      {"Artifacts/Lighthouse.bmp", 528, 243, false}, {"Artifacts/Litehous.bmp", 5, 277, false},
      {"Artifacts/Anchor.bmp", 107, 458, true},      {"Artifacts/Treasure.bmp", 584, 425, true},
      {"Plants/coral1.bmp", 188, 429, false},        {"Plants/coral4.bmp", 98, 446, false},
      {"Plants/coral5.bmp", 375, 464, false},        {"Plants/coral7.bmp", -10, 454, false},
      {"Plants/coral8.bmp", 538, 282, false},        {"Plants/coral9.bmp", 649, 449, false},
      {"Plants/coral10.bmp", 346, 416, false},       {"fish/1Angel3.bmp", 330, 290, true},
      {"fish/2butterfly7.bmp", 600, 320, true},      {"fish/1MyFish5.bmp", 130, 105, true},
      {"fish/2MyFish2.bmp", 430, 400, true},         {"fish/3MyFish8.bmp", 40, 20, false},
      {"fish/4MyFish4.bmp", 470, 250, false},        {"Plants/cliff01.bmp", 1, 251, false},
      {"Plants/cliff03.bmp", 660, 254, false},       {"Plants/cliff04.bmp", -100, 352, true},
      {"Plants/cliff02.bmp", 682, 291, true},        {"Plants/cliff05.bmp", -35, 335, false},
      {"Bottom/bottom01.bmp", 56, 508, true},        {"Bottom/bottom02.bmp", 0, 274, false},
      {"Bottom/bottom03.bmp", 213, 428, false},      {"Bottom/bottom04.bmp", 37, 365, false},
      {"Bottom/bottom05.bmp", -49, 398, false},      {"Bottom/bottom06.bmp", 157, 504, false},
      {"Plants/coral6.bmp", 159, 488, true},         {"Plants/coral2.bmp", 488, 511, false},
      {"Plants/coral3.bmp", 568, 523, false},        {"Plants/coral11.bmp", -65, 481, false},
      {"Plants/coral12.bmp", 22, 510, true},         {"Plants/coral13.bmp", 515, 503, true},
      {"Plants/coral14.bmp", 191, 516, false},       {"Artifacts/Statue2.bmp", 703, 480, true},
      {"fish/1ClownFish6.bmp", 380, 470, true},      {"fish/Fisheat4.bmp", 610, 512, false},
      {"fish/2Fisheat8.bmp", 300, 518, true},
  };
  return table;
}

// The result refers to the entry inside the map, so no image is copied and it stays valid while
// the entry does. Keys are compared exactly, including the case of letters.
Image& find(Library& pictures, const std::string& path) {
  auto it = pictures.find(path);
  if (it == pictures.end())
    throw std::runtime_error("scene needs a picture that was not drawn: " + path);
  return it->second;
}

// A stream of rising bubbles near the left edge, and one big bubble.
void bubbles(cairo_t* cr, Library& pictures) {
  Rng rng(3);
  struct Stream {
    const char* path;
    double spacing;
  };
  for (Stream s :
       {Stream{"Misc/b2x2.bmp", 9}, Stream{"Misc/b4x4.bmp", 14}, Stream{"Misc/b6x6.bmp", 30}}) {
    Image& b = find(pictures, s.path);
    // The first bubble of each size sits at y 600, and each step upwards is drawn anew: with a
    // spacing of 30 the gaps run from 18 to 42 pixels. Larger sizes are painted later and so lie
    // over smaller ones.
    for (double y = 600; y > 0; y -= s.spacing * rng.uniform(0.6, 1.4))
      paint_image(cr, b, rng.integer(50, 65), y);
  }
  paint_image(cr, find(pictures, "Misc/BB1.bmp"), 15, 400);
}

}  // namespace

Image first_run_scene(Library& pictures, bool with_castle) {
  Canvas canvas(kScreenWidth, kScreenHeight);
  cairo_t* cr = canvas.cr();
  for (const Placed& p : layers()) {
    bool castle = std::string(p.path) == "Artifacts/castle.bmp";
    // The castle's row is switched off in the table, so it appears only through with_castle; the
    // other rows follow their own flag alone.
    if (!p.on && !(castle && with_castle)) continue;
    paint_image(cr, find(pictures, p.path), p.x, p.y);
    // Statue2 marks the place of the bubbles in the layer order: the fish listed after it swim in
    // front of them. The test comes after the skip above, so switching that row off would remove
    // the bubbles too.
    if (std::string(p.path) == "Artifacts/Statue2.bmp") bubbles(cr, pictures);
  }
  return canvas.image();
}

Image preview_still(Library& pictures) {
  Image scene = first_run_scene(pictures, true);
  return downscaled(scene, kPreviewWidth, kPreviewHeight);
}

Image contact_sheet(Library& pictures, const std::vector<std::string>& order) {
  constexpr int kCell = 150, kLabel = 16, kColumns = 14;
  // Rounds up to whole rows: 28 pictures give 41 / 14 = 2 rows, and 29 give 42 / 14 = 3.
  int rows = static_cast<int>((order.size() + kColumns - 1) / kColumns);
  Canvas canvas(kColumns * kCell, rows * (kCell + kLabel));
  cairo_t* cr = canvas.cr();
  Image& water = find(pictures, "water/iridescent.bmp");
  cairo_surface_t* ws = as_surface(water);
  cairo_pattern_t* tile = cairo_pattern_create_for_surface(ws);
  // Where the sheet is larger than the water picture, mirrored copies continue it, so neighbouring
  // edges match and show no seam.
  cairo_pattern_set_extend(tile, CAIRO_EXTEND_REFLECT);
  cairo_set_source(cr, tile);
  cairo_paint(cr);
  // The context keeps its own reference to the pattern, and the pattern keeps one to the surface,
  // so these two calls release only the references held here.
  cairo_pattern_destroy(tile);
  cairo_surface_destroy(ws);
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, 10);
  int i = 0;
  for (const std::string& path : order) {
    Image& image = find(pictures, path);
    // Both divisions are on integers: picture 15 falls in column 1 of row 1, at x 150 and y 166,
    // since a row is a cell plus its label strip.
    double cx = (i % kColumns) * kCell, cy = (i / kColumns) * (kCell + kLabel);
    // Leaves a margin of 4 pixels on each side and never enlarges: an 800 x 350 picture is scaled
    // by 142 / 800, while a 30 x 30 one keeps its size.
    double scale = std::min({1.0, (kCell - 8.0) / image.width, (kCell - 8.0) / image.height});
    cairo_save(cr);
    cairo_translate(cr, cx + (kCell - image.width * scale) / 2,
                    cy + (kCell - image.height * scale) / 2);
    cairo_scale(cr, scale, scale);
    paint_image(cr, image, 0, 0);
    // Ends the picture's shift and scale, so that the label strip and its text are placed in sheet
    // coordinates.
    cairo_restore(cr);
    cairo_rectangle(cr, cx, cy + kCell, kCell, kLabel);
    set_colour(cr, {0, 0, 0}, 0.45);
    cairo_fill(cr);
    // Drops the folder up to the first slash. Without a slash, find returns npos, adding 1 wraps
    // to 0 and the whole path is kept. The size shown is the picture's own, not the scaled one.
    std::string label = path.substr(path.find('/') + 1) + " " + std::to_string(image.width) + "x" +
                        std::to_string(image.height);
    cairo_move_to(cr, cx + 4, cy + kCell + 12);
    set_colour(cr, {1, 1, 1});
    cairo_show_text(cr, label.c_str());
    ++i;
  }
  return canvas.image();
}

}  // namespace art
