/*
 * Two backward scans find the last line separator or, failing that, the last space, so each piece
 * stays long.
 */
#include "help/ParagraphBreak.h"

#include <algorithm>

namespace corv::help {

ParagraphBreak FindParagraphBreak(QStringView text) {
  const qsizetype size = text.size();
  // Without the 1, a lone separator would give an empty piece.
  const qsizetype from = std::max<qsizetype>(1, size / 2);
  for (qsizetype i = size - 1; i >= from; --i) {
    if (text[i] == QChar::LineSeparator) return {i, i + 1};
  }
  for (qsizetype i = size - 1; i >= from; --i) {
    if (text[i] == u' ') return {i + 1, i + 1};
  }
  if (size >= 2 && text[size - 1].isHighSurrogate()) return {size - 1, size - 1};
  return {size, size};
}

}  // namespace corv::help
