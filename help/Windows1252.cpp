/*
 * Turns Windows-1252 bytes into UTF-16, by table for 0x80 to 0x9F and by keeping the value of
 * every other byte, with no state between bytes.
 */
#include "help/Windows1252.h"

#include <array>

namespace corv::help {

namespace {

// 0x80 to 0x9F: the only range where Windows-1252 differs from Latin-1.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  //
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  //
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  //
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

}  // namespace

char16_t Windows1252Char(unsigned char byte) {
  if (byte >= 0x80 && byte <= 0x9F) return kHighControls[byte - 0x80];
  return byte;
}

QString DecodeWindows1252(std::string_view bytes) {
  // The buffer can start uninitialized because the loop writes one unit per byte and so fills it
  // exactly.
  QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
  QChar* out = text.data();
  for (char c : bytes) *out++ = QChar(Windows1252Char(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace corv::help
