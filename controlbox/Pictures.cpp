/*
 * Reads bitmap files into Qt images and turns them into small pixmaps. ReadPicture resolves the
 * path, reads the bytes and decodes them, giving a null image as soon as one step fails. Thumbnail
 * accepts that null image and answers with a null pixmap, so the two can be chained without a test
 * between them.
 */
#include "controlbox/Pictures.h"

#include <algorithm>
#include <cstring>

#include "platform/Bmp.h"
#include "platform/MediaFile.h"
#include "platform/PathResolver.h"

namespace corv::controlbox {

namespace {

bool HasAlpha(const QImage& image) {
  for (int y = 0; y < image.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      if (qAlpha(row[x]) != 0xFF) return true;
    }
  }
  return false;
}

// A picture without an alpha channel of its own has its top-left colour made transparent.
QImage Keyed(QImage image) {
  // The null test guards pixel(0, 0). Past this line each pixel has alpha 0xFF, so comparing whole
  // values compares colours alone.
  if (image.isNull() || HasAlpha(image)) return image;
  const QRgb key = image.pixel(0, 0);
  for (int y = 0; y < image.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      if (row[x] == key) row[x] = 0;
    }
  }
  return image;
}

}  // namespace

QImage ReadPicture(const std::string& path) {
  const std::optional<std::string> real = platform::ResolvePath(path);
  if (!real) return {};
  const auto bytes = platform::ReadMediaFile(*real, platform::MediaKind::kBitmap);
  if (!bytes) return {};
  const std::optional<platform::Picture> picture = platform::DecodeBmp(*bytes);
  if (!picture) return {};
  QImage image(picture->width, picture->height, QImage::Format_ARGB32);
  if (image.isNull()) return {};
  for (int y = 0; y < picture->height; ++y) {
    // The index is widened before multiplying, so a large picture cannot overflow int.
    std::memcpy(image.scanLine(y), &picture->pixels[static_cast<std::size_t>(y) * picture->width],
                static_cast<std::size_t>(picture->width) * sizeof(std::uint32_t));
  }
  return image;
}

QPixmap Thumbnail(const QImage& picture, QSize box, qreal ratio) {
  if (picture.isNull() || box.isEmpty()) return {};
  // Premultiplied before scaling, so that transparent pixels lend no colour to the edges.
  QImage image = Keyed(picture.convertToFormat(QImage::Format_ARGB32))
                     .convertToFormat(QImage::Format_ARGB32_Premultiplied);
  // A 200x100 picture in a 50x50 box becomes 50x25; a 20x10 one would grow to 50x25 and is held at
  // 20x10.
  const QSize fitted = image.size().scaled(box, Qt::KeepAspectRatio).boundedTo(image.size());
  // At ratio 2 the 50x25 result is made 100x50 device pixels and still shows as 50x25.
  QImage small = image.scaled(fitted * ratio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  small.setDevicePixelRatio(ratio);
  return QPixmap::fromImage(std::move(small));
}

}  // namespace corv::controlbox
