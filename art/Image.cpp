/*
 * Converts pictures to and from cairo surfaces, and recolours, bends, shrinks and fits them. Work
 * on single pixels goes through Unpack, arithmetic in doubles and Pack, which restores valid
 * premultiplied values. Fitting runs in three steps: ContentBox measures what is drawn, FitFor
 * decides scale and position, and ApplyFit redraws. Fitted chains them for one picture; with
 * United, the boxes of several pictures can share one Fit.
 */
#include "art/Image.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "art/Paint.h"

namespace corv::art {

namespace {

// Values run from 0 to 255, not 0 to 1, and the colours are still multiplied by alpha.
struct Channels {
  double a, r, g, b;
};

Channels Unpack(std::uint32_t p) {
  return {static_cast<double>(p >> 24), static_cast<double>((p >> 16) & 0xff),
          static_cast<double>((p >> 8) & 0xff), static_cast<double>(p & 0xff)};
}

std::uint32_t ToByte(double v, double hi) {
  return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0, hi)));
}

// Alpha is rounded first and then caps the colours, because a premultiplied colour may not exceed
// its alpha. With alpha 128, a red brightened to 140 is stored as 128.
std::uint32_t Pack(Channels c) {
  std::uint32_t a = ToByte(c.a, 255.0);
  double hi = static_cast<double>(a);
  return (a << 24) | (ToByte(c.r, hi) << 16) | (ToByte(c.g, hi) << 8) | ToByte(c.b, hi);
}

Channels Lerp(Channels p, Channels q, double t) {
  return {p.a + (q.a - p.a) * t, p.r + (q.r - p.r) * t, p.g + (q.g - p.g) * t,
          p.b + (q.b - p.b) * t};
}

}  // namespace

Image FromSurface(cairo_surface_t* surface) {
  // Cairo may still hold back drawing, so the flush must come before the memory is read. Rows are
  // copied one at a time because the stride may be wider than the pixels. The caller keeps the
  // surface.
  cairo_surface_flush(surface);
  Image image(cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface));
  const unsigned char* data = cairo_image_surface_get_data(surface);
  int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < image.height; ++y) {
    std::memcpy(&image.At(0, y), data + static_cast<std::ptrdiff_t>(y) * stride,
                static_cast<std::size_t>(image.width) * 4);
  }
  return image;
}

// Nothing is copied: drawing on the surface changes the Image, and resizing its pixels would leave
// the surface with a dead pointer. The caller destroys the surface.
cairo_surface_t* AsSurface(Image& image) {
  return cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(image.pixels.data()),
                                             CAIRO_FORMAT_ARGB32, image.width, image.height,
                                             image.width * 4);
}

Image BendRear(const Image& src, double xStart, double xPivot, double angle) {
  Image out(src.width, src.height);
  double slope = std::tan(angle);
  double span = xStart - xPivot;
  // Half of span times slope makes the bend meet the straight part in both height and slope. With
  // xStart 100, xPivot 60 and slope 0.5 the shift is 2.5 at x 80, 10 at the pivot and 20 at x 40.
  // A positive shift moves the column down.
  double atPivot = span * slope / 2.0;
  for (int x = 0; x < src.width; ++x) {
    double cx = x + 0.5;
    double d = 0.0;
    if (cx < xPivot) {
      d = atPivot + (xPivot - cx) * slope;
    } else if (cx < xStart) {
      double u = (xStart - cx) / span;
      d = atPivot * u * u;
    }
    for (int y = 0; y < src.height; ++y) {
      double sy = y - d;
      // Floor, not a plain cast, so that -0.5 gives row -1 and t 0.5. Rows outside the picture
      // count as transparent, which fades the edge; what is shifted out is lost.
      int y0 = static_cast<int>(std::floor(sy));
      double t = sy - y0;
      Channels p = (y0 >= 0 && y0 < src.height) ? Unpack(src.At(x, y0)) : Channels{0, 0, 0, 0};
      Channels q =
          (y0 + 1 >= 0 && y0 + 1 < src.height) ? Unpack(src.At(x, y0 + 1)) : Channels{0, 0, 0, 0};
      out.At(x, y) = Pack(Lerp(p, q, t));
    }
  }
  return out;
}

Image Mirrored(const Image& src) {
  Image out(src.width, src.height);
  for (int y = 0; y < src.height; ++y) {
    for (int x = 0; x < src.width; ++x) out.At(x, y) = src.At(src.width - 1 - x, y);
  }
  return out;
}

// The colour is given as 0 to 1 and scaled by each pixel's alpha, so transparent pixels stay
// empty. At alpha 128, black blended 0.3 towards a red of 1 becomes 38.
void Tint(Image& image, double r, double g, double b, double amount) {
  for (auto& p : image.pixels) {
    Channels c = Unpack(p);
    double a = c.a / 255.0;
    c.r += (r * 255.0 * a - c.r) * amount;
    c.g += (g * 255.0 * a - c.g) * amount;
    c.b += (b * 255.0 * a - c.b) * amount;
    p = Pack(c);
  }
}

void Grain(Image& image, double scale, double amount, std::uint32_t seed) {
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      std::uint32_t& p = image.At(x, y);
      if ((p >> 24) == 0) continue;
      Channels c = Unpack(p);
      // Noise of 0.5 leaves the colour alone; 0.75 with amount 0.13 multiplies it by 1.065. Pack
      // limits what grows past alpha.
      double f = 1.0 + amount * (Fbm(x / scale, y / scale, 4, seed) - 0.5) * 2.0;
      c.r *= f;
      c.g *= f;
      c.b *= f;
      p = Pack(c);
    }
  }
}

Image Downscaled(const Image& src, int w, int h) {
  Image out(w, h);
  double fx = static_cast<double>(src.width) / w;
  double fy = static_cast<double>(src.height) / h;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      // Each target pixel averages its own block of source pixels: going from 5 to 2 columns takes
      // columns 0-1, then 2-4. The max keeps a block at least one pixel wide, so n is not zero for
      // a source with pixels.
      int x0 = static_cast<int>(x * fx), x1 = std::max(x0 + 1, static_cast<int>((x + 1) * fx));
      int y0 = static_cast<int>(y * fy), y1 = std::max(y0 + 1, static_cast<int>((y + 1) * fy));
      Channels sum{0, 0, 0, 0};
      int n = 0;
      for (int sy = y0; sy < std::min(y1, src.height); ++sy) {
        for (int sx = x0; sx < std::min(x1, src.width); ++sx) {
          Channels c = Unpack(src.At(sx, sy));
          sum = {sum.a + c.a, sum.r + c.r, sum.g + c.g, sum.b + c.b};
          ++n;
        }
      }
      out.At(x, y) = Pack({sum.a / n, sum.r / n, sum.g / n, sum.b / n});
    }
  }
  return out;
}

Box ContentBox(const Image& image) {
  // Starts inside out, so the first visible pixel sets all four sides. A blank picture keeps x1 at
  // 0, which counts as empty.
  Box b{image.width, image.height, 0, 0};
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) {
      if ((image.At(x, y) >> 24) == 0) continue;
      b.x0 = std::min(b.x0, x);
      b.y0 = std::min(b.y0, y);
      b.x1 = std::max(b.x1, x + 1);
      b.y1 = std::max(b.y1, y + 1);
    }
  return b;
}

Box United(Box a, Box b) {
  // An empty box must be left out: a default one would drag the corner to 0, 0.
  if (a.x1 <= a.x0) return b;
  if (b.x1 <= b.x0) return a;
  return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

Fit FitFor(Box c, int w, int h, int margin) {
  Fit f;
  double bw = c.x1 - c.x0, bh = c.y1 - c.y0;
  if (bw <= 0) return f;
  f.scale = std::min({1.0, (w - 2.0 * margin) / bw, (h - 2.0 * margin) / bh});
  // a scaled picture's resampled edge bleeds into the pixels next to it
  if (f.scale < 1.0) {
    // The wider margin needs a new scale: 100 pixels of content in w 80 with margin 2 give 0.76,
    // then 0.72 with margin 4.
    margin += 2;
    f.scale = std::min({1.0, (w - 2.0 * margin) / bw, (h - 2.0 * margin) / bh});
  }
  // the box's centre, in padded and in final coordinates
  f.fromX = (c.x0 + c.x1) / 2.0;
  f.fromY = (c.y0 + c.y1) / 2.0;
  double hw = bw * f.scale / 2, hh = bh * f.scale / 2;
  // Taking off kPad keeps the picture where it was drawn, and the clamp moves it only as far as
  // the margin needs. A box from 24 to 124 in w 110 with margin 2 has its centre moved from 74 to
  // 52, not 50.
  f.toX = std::clamp(f.fromX - kPad, margin + hw, w - margin - hw);
  f.toY = std::clamp(f.fromY - kPad, margin + hh, h - margin - hh);
  // An unscaled picture moves by whole pixels, so it is not blurred by resampling.
  if (f.scale == 1.0) {
    f.toX = f.fromX + std::round(f.toX - f.fromX);
    f.toY = f.fromY + std::round(f.toY - f.fromY);
    if (f.toX - hw < margin) f.toX += 1;
    if (f.toX + hw > w - margin) f.toX -= 1;
    if (f.toY - hh < margin) f.toY += 1;
    if (f.toY + hh > h - margin) f.toY -= 1;
  }
  return f;
}

Image ApplyFit(const Image& padded, const Fit& f, int w, int h) {
  // AsSurface needs a writable Image, and the copy must live until the source surface is
  // destroyed.
  Image copy = padded;
  cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_t* cr = cairo_create(target);
  // Cairo applies these to a point in reverse: the box's centre goes to the origin, is scaled
  // there, then lands on its target.
  cairo_translate(cr, f.toX, f.toY);
  cairo_scale(cr, f.scale, f.scale);
  cairo_translate(cr, -f.fromX, -f.fromY);
  cairo_surface_t* source = AsSurface(copy);
  cairo_set_source_surface(cr, source, 0, 0);
  // The filter belongs to the current source pattern, so it has to be set after the source.
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
  cairo_paint(cr);
  cairo_destroy(cr);
  cairo_surface_destroy(source);
  Image out = FromSurface(target);
  cairo_surface_destroy(target);
  return out;
}

Image Fitted(const Image& padded, int w, int h, int margin) {
  return ApplyFit(padded, FitFor(ContentBox(padded), w, h, margin), w, h);
}

// Any alpha above 0 counts as drawn. A blank picture returns its smaller side, so it passes a
// minimum-margin test.
int ClearMargin(const Image& image) {
  int left = image.width, right = image.width, top = image.height, bottom = image.height;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      if ((image.At(x, y) >> 24) == 0) continue;
      left = std::min(left, x);
      right = std::min(right, image.width - 1 - x);
      top = std::min(top, y);
      bottom = std::min(bottom, image.height - 1 - y);
    }
  }
  return std::min({left, right, top, bottom});
}

}  // namespace corv::art
