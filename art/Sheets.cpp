/*
 * Composes pictures that are already drawn into the first-run scene, its small preview still and a
 * labelled contact sheet. FirstRunScene goes through the scene table's layers from back to front,
 * reads switches and positions from the schema's first-run values, and places the creatures by
 * kPoses. PreviewStill shrinks that scene. The Library must be filled before any of this runs,
 * because Find throws on a missing picture instead of drawing it.
 */
#include "art/Sheets.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "art/Canvas.h"
#include "art/Misc.h"
#include "art/Paint.h"
#include "art/ScenePictures.h"
#include "settings/Schema.h"

namespace corv::art {

namespace {

namespace scene = corv::saver;

// The first-run value of a key the schema holds.
std::string FirstRun(std::string_view section, std::string_view key) {
  // A key the schema lacks throws, so a scene table that has drifted from the schema is noticed
  // here and not drawn with something left out.
  const corv::settings::FirstRunLookup found = corv::settings::FirstRunValue(section, key);
  if (!found.found) throw std::runtime_error("the schema has no key " + std::string(key));
  return std::string(found.value);
}

// Where the creatures stand in the still. No place is theirs for good; these read well, and a
// creature not shown is out of sight at that moment.
struct Pose {
  int creature;
  // FirstRunScene joins this to the creature's stem, so it must be a suffix for which the Library
  // holds a picture, or Find throws.
  const char* picture;  // the suffix of the picture shown
  int x, y;
  bool shown;
};
// A creature that is out of sight still needs its entry, because PoseOf throws on a missing one
// before shown is looked at.
const Pose kPoses[] = {
    {scene::DarkFish(1), "b", 150, 70, true},  {scene::DarkFish(2), "a", 560, 120, true},
    {scene::DarkFish(3), "c", 620, 250, true}, {scene::DarkFish(4), "a", 240, 150, true},
    {scene::DarkFish(5), "b", 420, 60, true},  {scene::kShark, "4", 280, 150, true},
    {scene::kTurtle, "3", 560, 40, true},      {scene::kDolphin, "6", 20, 20, false},
    {scene::kFish1, "3", 330, 290, true},      {scene::kFish3, "7", 600, 320, true},
    {scene::kFish4, "5", 130, 105, true},      {scene::kFish5, "2", 430, 400, true},
    {scene::kFish6, "8", 40, 20, false},       {scene::kFish7, "4", 470, 250, false},
    {scene::kFish2, "6", 380, 470, true},      {scene::kFish8, "4", 610, 512, false},
    {scene::kFish9, "8", 300, 518, true},
};

const Pose& PoseOf(int creature) {
  for (const Pose& pose : kPoses)
    if (pose.creature == creature) return pose;
  throw std::runtime_error("the still has no place for creature " + std::to_string(creature));
}

// Whether a scenery object is on with the first-run settings.
bool OnAtFirstRun(const scene::SceneryObject& object) {
  // The kinds differ in the text that means on: "1" for a number, "True" for a boolean, and
  // anything but kNoWall for the wall.
  switch (object.show.kind) {
    case scene::SwitchKind::kNone:
      return true;
    case scene::SwitchKind::kNumber:
      return FirstRun(object.show.section, object.show.key) == "1";
    case scene::SwitchKind::kBoolean:
      return FirstRun(object.show.section, object.show.key) == "True";
    case scene::SwitchKind::kWallChoice:
      return FirstRun(object.show.section, object.show.key) != scene::kNoWall;
  }
  // A kind that matches no case above counts as off.
  return false;
}

// A text of Bottom that the table does not name gets kOtherWall's picture. The text for no wall is
// not told apart here; FirstRunScene asks OnAtFirstRun first.
std::string FirstRunWall() {
  const std::string bottom = FirstRun("Settings", "Bottom");
  for (const scene::WallPicture& wall : scene::kWallPictures)
    if (wall.bottom == bottom) return FilePath(wall.picture);
  return FilePath(scene::kOtherWall);
}

// Hands out the Library's own image, not a copy. It searches with find because operator[] would
// insert an entry for a missing path and hide the mistake.
Image& Find(Library& pictures, const std::string& path) {
  auto it = pictures.find(path);
  if (it == pictures.end())
    throw std::runtime_error("scene needs a picture that was not drawn: " + path);
  return it->second;
}

// A stream of rising bubbles near the left edge, and one big bubble.
void Bubbles(cairo_t* cr, Library& pictures) {
  // The fixed seed puts the bubbles in the same places on every run.
  Rng rng(3);
  // The three streams' rows, about this far apart.
  const double spacing[] = {9, 14, 30};
  for (int stream = 0; stream < 3; ++stream) {
    Image& b = Find(pictures, FilePath(scene::kStreamPictures[stream]));
    // Climbs from below towards the top edge, each step 0.6 to 1.4 times the stream's spacing, so
    // bubbles of the first stream are 5.4 to 12.6 pixels apart.
    for (double y = 600; y > 0; y -= spacing[stream] * rng.Uniform(0.6, 1.4))
      PaintImage(cr, b, rng.Integer(50, 65), y);
  }
  PaintImage(cr, Find(pictures, FilePath(scene::kBigBubblePicture)), 15, 400);
}

}  // namespace

// Layer by layer as the frame draws them, with the first-run settings; the message and the
// calendar are off at the first run.
Image FirstRunScene(Library& pictures, bool withCastle) {
  Canvas canvas(kScreenWidth, kScreenHeight);
  cairo_t* cr = canvas.Cr();
  PaintImage(cr, Find(pictures, "water/" + FirstRun("Settings", "Water")), 0, 0);
  for (int l = 0; l < scene::kLayerCount; ++l) {
    const auto layer = static_cast<scene::Layer>(l);
    // The water is already on the canvas; painting it again here would cover the layers below.
    if (layer == scene::Layer::kWater || layer == scene::Layer::kCalendar) continue;
    // The bubbles go in before this layer's own pictures, so the near creatures swim in front of
    // them.
    if (layer == scene::Layer::kNearCreatures && FirstRun("Settings", "Bubbles") == "1")
      Bubbles(cr, pictures);
    for (int row : scene::kSceneryLayers.In(layer)) {
      const scene::SceneryObject& object = scene::kScenery[row];
      // withCastle shows the castle even when its first-run switch is off; it does not hide a
      // castle that is on.
      const bool castle = withCastle && object.name == "Castle";
      if (!OnAtFirstRun(object) && !castle) continue;
      const std::string name(object.name);
      // The keys are built from the object's name, as in CastleX and CastleY, and looked up in the
      // section that positions names. std::stoi throws if the value is not a number.
      const int x = std::stoi(FirstRun(object.positions, name + "X"));
      const int y = std::stoi(FirstRun(object.positions, name + "Y"));
      const std::string picture =
          object.picture.empty() ? FirstRunWall() : FilePath(object.picture);
      PaintImage(cr, Find(pictures, picture), x, y);
    }
    // This skips only the creatures of the layer, since its scenery has been painted by now.
    if (layer == scene::Layer::kDarkFish && FirstRun("Scenery", "ColorFish") != "1") continue;
    for (int row : scene::kCreatureLayers.In(layer)) {
      // Rows count from 0 and creature numbers from kFish1, so row 0 is kFish1.
      const int creature = row + scene::kFish1;
      const Pose& pose = PoseOf(creature);
      if (!pose.shown) continue;
      const std::string picture = PicturesOf(creature).stem + pose.picture + ".bmp";
      PaintImage(cr, Find(pictures, picture), pose.x, pose.y);
    }
  }
  return canvas.ToImage();
}

Image PreviewStill(Library& pictures) {
  Image scene = FirstRunScene(pictures, true);
  return Downscaled(scene, kPreviewWidth, kPreviewHeight);
}

Image ContactSheet(Library& pictures, const std::vector<std::string>& order) {
  constexpr int kCell = 150, kLabel = 16, kColumns = 14;
  // Rounds up, so that a part-filled last row gets its space: 14 pictures give 27 / 14 = 1 row, 15
  // give 28 / 14 = 2.
  int rows = static_cast<int>((order.size() + kColumns - 1) / kColumns);
  Canvas canvas(kColumns * kCell, rows * (kCell + kLabel));
  cairo_t* cr = canvas.Cr();
  Image& water = Find(pictures, "water/iridescent.bmp");
  cairo_surface_t* ws = AsSurface(water);
  cairo_pattern_t* tile = cairo_pattern_create_for_surface(ws);
  // Mirrors each repeat of the water, so that neighbouring tiles meet without a visible seam.
  cairo_pattern_set_extend(tile, CAIRO_EXTEND_REFLECT);
  cairo_set_source(cr, tile);
  cairo_paint(cr);
  // The context keeps its own reference to the pattern, and the pattern one to the surface, so
  // these calls only give up the references held here.
  cairo_pattern_destroy(tile);
  cairo_surface_destroy(ws);
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, 10);
  int i = 0;
  for (const std::string& path : order) {
    Image& image = Find(pictures, path);
    double cx = (i % kColumns) * kCell, cy = (i / kColumns) * (kCell + kLabel);
    // Leaves 4 pixels free on each side and never enlarges: a picture 284 wide and 100 high gets
    // 142 / 284 = 0.5, while a small one stays at 1.
    double scale = std::min({1.0, (kCell - 8.0) / image.width, (kCell - 8.0) / image.height});
    // Keeps the shift and scale to this one picture; without the restore they would add up from
    // cell to cell and move the labels too.
    cairo_save(cr);
    cairo_translate(cr, cx + (kCell - image.width * scale) / 2,
                    cy + (kCell - image.height * scale) / 2);
    cairo_scale(cr, scale, scale);
    PaintImage(cr, image, 0, 0);
    cairo_restore(cr);
    cairo_rectangle(cr, cx, cy + kCell, kCell, kLabel);
    SetColour(cr, {0, 0, 0}, 0.45);
    cairo_fill(cr);
    // Drops the first folder, so fish/1Angel.bmp is labelled 1Angel.bmp and its size. Without a
    // slash, npos + 1 wraps to 0 and the whole path stays.
    std::string label = path.substr(path.find('/') + 1) + " " + std::to_string(image.width) + "x" +
                        std::to_string(image.height);
    cairo_move_to(cr, cx + 4, cy + kCell + 12);
    SetColour(cr, {1, 1, 1});
    cairo_show_text(cr, label.c_str());
    ++i;
  }
  return canvas.ToImage();
}

}  // namespace corv::art
