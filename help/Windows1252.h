#pragma once

#include <QString>
#include <string_view>

namespace corv::help {

// The character that one byte stands for in the Windows-1252 code page. The five bytes the
// code page leaves unassigned keep their own value, as the system's own conversion does.
char16_t Windows1252Char(unsigned char byte);

// Bytes read as Windows-1252 text, one character per byte.
QString DecodeWindows1252(std::string_view bytes);

}  // namespace corv::help
