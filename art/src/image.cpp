/*
 * Works on 32-bit pictures with premultiplied alpha and moves them to and from cairo surfaces. The
 * colour filters unpack a pixel into doubles, change it and pack it again, which restores the
 * limits a valid pixel needs. Placement runs in steps: content_box finds the painted area, fit_for
 * turns it into a scale and a move, and apply_fit redraws the picture with them. Keeping the steps
 * apart lets several pictures share one placement, by joining their boxes with united first.
 */
#include "image.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "paint.hpp"

namespace art {

namespace {

// Channels run from 0 to 255 with colour already multiplied by alpha; sums and filters may leave
// that range until pack.
struct Channels {
  double a, r, g, b;
};

Channels unpack(std::uint32_t p) {
  return {static_cast<double>(p >> 24), static_cast<double>((p >> 16) & 0xff),
          static_cast<double>((p >> 8) & 0xff), static_cast<double>(p & 0xff)};
}

std::uint32_t to_byte(double v, double hi) {
  return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0, hi)));
}

// Colour is capped at the rounded alpha, because a premultiplied channel above its alpha is
// invalid. Alpha 100.4 with red 120 is stored as 100 and 100.
std::uint32_t pack(Channels c) {
  std::uint32_t a = to_byte(c.a, 255.0);
  double hi = static_cast<double>(a);
  return (a << 24) | (to_byte(c.r, hi) << 16) | (to_byte(c.g, hi) << 8) | to_byte(c.b, hi);
}

Channels lerp(Channels p, Channels q, double t) {
  return {p.a + (q.a - p.a) * t, p.r + (q.r - p.r) * t, p.g + (q.g - p.g) * t,
          p.b + (q.b - p.b) * t};
}

}  // namespace

// Copies row by row because cairo's stride may be wider than the picture. The flush makes pending
// drawing reach memory first. The surface must use four bytes per pixel and still belongs to the
// caller.
Image from_surface(cairo_surface_t* surface) {
  cairo_surface_flush(surface);
  Image image(cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface));
  const unsigned char* data = cairo_image_surface_get_data(surface);
  int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < image.height; ++y) {
    std::memcpy(&image.at(0, y), data + static_cast<std::ptrdiff_t>(y) * stride,
                static_cast<std::size_t>(image.width) * 4);
  }
  return image;
}

// The surface shares the image's memory: the image must outlive it and its pixel vector must not
// be resized meanwhile. The caller destroys the surface.
cairo_surface_t* as_surface(Image& image) {
  return cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(image.pixels.data()),
                                             CAIRO_FORMAT_ARGB32, image.width, image.height,
                                             image.width * 4);
}

// Shifts each column down by d: nothing right of x_start, a parabola up to the pivot, then a
// straight line. Half of span * slope makes height and slope agree at the pivot. With x_start 60,
// pivot 40 and slope 0.5, the shift is 1.25 at 50, 5 at 40 and 10 at 30.
Image bend_rear(const Image& src, double x_start, double x_pivot, double angle) {
  Image out(src.width, src.height);
  double slope = std::tan(angle);
  double span = x_start - x_pivot;
  double at_pivot = span * slope / 2.0;
  for (int x = 0; x < src.width; ++x) {
    double cx = x + 0.5;
    double d = 0.0;
    if (cx < x_pivot) {
      d = at_pivot + (x_pivot - cx) * slope;
    } else if (cx < x_start) {
      double u = (x_start - cx) / span;
      d = at_pivot * u * u;
    }
    for (int y = 0; y < src.height; ++y) {
      double sy = y - d;
      // Floor, unlike a plain cast, keeps t from 0 up to 1 for negative rows: -0.25 gives row -1
      // and t = 0.75, fading the top edge into transparency.
      int y0 = static_cast<int>(std::floor(sy));
      double t = sy - y0;
      Channels p = (y0 >= 0 && y0 < src.height) ? unpack(src.at(x, y0)) : Channels{0, 0, 0, 0};
      Channels q =
          (y0 + 1 >= 0 && y0 + 1 < src.height) ? unpack(src.at(x, y0 + 1)) : Channels{0, 0, 0, 0};
      out.at(x, y) = pack(lerp(p, q, t));
    }
  }
  return out;
}

Image mirrored(const Image& src) {
  Image out(src.width, src.height);
  for (int y = 0; y < src.height; ++y) {
    for (int x = 0; x < src.width; ++x) out.at(x, y) = src.at(src.width - 1 - x, y);
  }
  return out;
}

// The target colour is scaled by each pixel's alpha, so empty pixels stay empty and soft edges
// take no extra brightness.
void tint(Image& image, double r, double g, double b, double amount) {
  for (auto& p : image.pixels) {
    Channels c = unpack(p);
    double a = c.a / 255.0;
    c.r += (r * 255.0 * a - c.r) * amount;
    c.g += (g * 255.0 * a - c.g) * amount;
    c.b += (b * 255.0 * a - c.b) * amount;
    p = pack(c);
  }
}

void grain(Image& image, double scale, double amount, std::uint32_t seed) {
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      std::uint32_t& p = image.at(x, y);
      if ((p >> 24) == 0) continue;
      Channels c = unpack(p);
      // Noise of 0.5 leaves the pixel alone; with amount 0.13, noise of 1 gives a factor of 1.13.
      // Brightening stops at alpha in pack.
      double f = 1.0 + amount * (fbm(x / scale, y / scale, 4, seed) - 0.5) * 2.0;
      c.r *= f;
      c.g *= f;
      c.b *= f;
      p = pack(c);
    }
  }
}

Image downscaled(const Image& src, int w, int h) {
  Image out(w, h);
  double fx = static_cast<double>(src.width) / w;
  double fy = static_cast<double>(src.height) / h;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      // Each target pixel averages a block of whole source pixels, at least one wide so that n is
      // not zero. Going from 10 to 4 columns, the first takes columns 0 and 1, the second 2 to 4.
      int x0 = static_cast<int>(x * fx), x1 = std::max(x0 + 1, static_cast<int>((x + 1) * fx));
      int y0 = static_cast<int>(y * fy), y1 = std::max(y0 + 1, static_cast<int>((y + 1) * fy));
      Channels sum{0, 0, 0, 0};
      int n = 0;
      for (int sy = y0; sy < std::min(y1, src.height); ++sy) {
        for (int sx = x0; sx < std::min(x1, src.width); ++sx) {
          Channels c = unpack(src.at(sx, sy));
          sum = {sum.a + c.a, sum.r + c.r, sum.g + c.g, sum.b + c.b};
          ++n;
        }
      }
      out.at(x, y) = pack({sum.a / n, sum.r / n, sum.g / n, sum.b / n});
    }
  }
  return out;
}

// The right and bottom limits are exclusive. A fully transparent picture leaves x1 at 0, which
// united and fit_for recognise as empty.
Box content_box(const Image& image) {
  Box b{image.width, image.height, 0, 0};
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) {
      if ((image.at(x, y) >> 24) == 0) continue;
      b.x0 = std::min(b.x0, x);
      b.y0 = std::min(b.y0, y);
      b.x1 = std::max(b.x1, x + 1);
      b.y1 = std::max(b.y1, y + 1);
    }
  return b;
}

Box united(Box a, Box b) {
  if (a.x1 <= a.x0) return b;
  if (b.x1 <= b.x0) return a;
  return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

Fit fit_for(Box c, int w, int h, int margin) {
  Fit f;
  double bw = c.x1 - c.x0, bh = c.y1 - c.y0;
  if (bw <= 0) return f;
  // Never enlarges. A 300 by 100 box in 200 by 100 with margin 4 gets 192 / 300 = 0.64, then 188 /
  // 300 after the margin grows to 6.
  f.scale = std::min({1.0, (w - 2.0 * margin) / bw, (h - 2.0 * margin) / bh});
  // a scaled picture's resampled edge bleeds into the pixels next to it
  if (f.scale < 1.0) {
    margin += 2;
    f.scale = std::min({1.0, (w - 2.0 * margin) / bw, (h - 2.0 * margin) / bh});
  }
  // the box's centre, in padded and in final coordinates
  f.from_x = (c.x0 + c.x1) / 2.0;
  f.from_y = (c.y0 + c.y1) / 2.0;
  double hw = bw * f.scale / 2, hh = bh * f.scale / 2;
  // Aims for the spot the content would have with the padding cut off, then moves it just enough
  // to respect the margin. The scale chosen above keeps the lower limit of each clamp from passing
  // the upper.
  f.to_x = std::clamp(f.from_x - kPad, margin + hw, w - margin - hw);
  f.to_y = std::clamp(f.from_y - kPad, margin + hh, h - margin - hh);
  // An unscaled picture moves by whole pixels so that it is not blurred by resampling; the checks
  // pull it back if rounding carried it over a margin.
  if (f.scale == 1.0) {
    f.to_x = f.from_x + std::round(f.to_x - f.from_x);
    f.to_y = f.from_y + std::round(f.to_y - f.from_y);
    if (f.to_x - hw < margin) f.to_x += 1;
    if (f.to_x + hw > w - margin) f.to_x -= 1;
    if (f.to_y - hh < margin) f.to_y += 1;
    if (f.to_y + hh > h - margin) f.to_y -= 1;
  }
  return f;
}

Image apply_fit(const Image& padded, const Fit& f, int w, int h) {
  Image copy = padded;
  cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_t* cr = cairo_create(target);
  // The transforms act on the picture in reverse order: its centre goes to the origin, is scaled,
  // then moves to the target.
  cairo_translate(cr, f.to_x, f.to_y);
  cairo_scale(cr, f.scale, f.scale);
  cairo_translate(cr, -f.from_x, -f.from_y);
  cairo_surface_t* source = as_surface(copy);
  cairo_set_source_surface(cr, source, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
  cairo_paint(cr);
  // The context goes first because it still refers to the source, which in turn uses the memory of
  // copy.
  cairo_destroy(cr);
  cairo_surface_destroy(source);
  Image out = from_surface(target);
  cairo_surface_destroy(target);
  return out;
}

Image fitted(const Image& padded, int w, int h, int margin) {
  return apply_fit(padded, fit_for(content_box(padded), w, h, margin), w, h);
}

// Gives the narrowest transparent border of the four sides: 0 if paint touches a side, the smaller
// dimension if the picture is empty.
int clear_margin(const Image& image) {
  int left = image.width, right = image.width, top = image.height, bottom = image.height;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      if ((image.at(x, y) >> 24) == 0) continue;
      left = std::min(left, x);
      right = std::min(right, image.width - 1 - x);
      top = std::min(top, y);
      bottom = std::min(bottom, image.height - 1 - y);
    }
  }
  return std::min({left, right, top, bottom});
}

}  // namespace art
