// A cairo drawing surface that becomes an Image when finished.
#pragma once

#include <cairo.h>

#include "art/Image.h"

namespace corv::art {

class Canvas {
 public:
  // pad: extra room on every side, so that nothing drawn near the edge is cut off before
  // the picture is fitted into its final size (see Fitted()).
  Canvas(int width, int height, int pad = 0)
      : surface_(
            cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width + 2 * pad, height + 2 * pad)),
        cr_(cairo_create(surface_)) {
    cairo_translate(cr_, pad, pad);
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
  }
  ~Canvas() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
  }
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  cairo_t* Cr() const { return cr_; }
  Image ToImage() const { return FromSurface(surface_); }

 private:
  cairo_surface_t* surface_;
  cairo_t* cr_;
};

// Paints an Image with its top-left corner at (x, y).
inline void PaintImage(cairo_t* cr, Image& image, double x, double y, double alpha = 1.0) {
  cairo_surface_t* s = AsSurface(image);
  cairo_set_source_surface(cr, s, x, y);
  cairo_paint_with_alpha(cr, alpha);
  cairo_surface_destroy(s);
}

}  // namespace corv::art
