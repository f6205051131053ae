#include "controlbox/Pictures.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "platform/Bmp.h"
#include "platform/PathResolver.h"

namespace corv::controlbox {

namespace {

// Far above any bitmap the program reads (an 800 x 600 water picture is under 2 MB).
constexpr std::uintmax_t kLargestPictureFile = 64u << 20;

// The bytes of an ordinary file of a sensible size, read at once; nothing for a folder, a fifo
// that would wait for a writer, a device such as /dev/zero that never ends, or a huge file.
std::optional<std::vector<std::uint8_t>> ReadPictureFile(const std::string& path) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error || size > kLargestPictureFile) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
  if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size))) {
    return std::nullopt;
  }
  return bytes;
}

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
  const std::optional<std::vector<std::uint8_t>> bytes = ReadPictureFile(*real);
  if (!bytes) return {};
  const std::optional<platform::Picture> picture = platform::DecodeBmp(*bytes);
  if (!picture) return {};
  QImage image(picture->width, picture->height, QImage::Format_ARGB32);
  if (image.isNull()) return {};
  for (int y = 0; y < picture->height; ++y) {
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
  const QSize fitted = image.size().scaled(box, Qt::KeepAspectRatio).boundedTo(image.size());
  QImage small = image.scaled(fitted * ratio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  small.setDevicePixelRatio(ratio);
  return QPixmap::fromImage(std::move(small));
}

}  // namespace corv::controlbox
