#include "accessibility/TextOffsets.h"

#include <algorithm>

namespace zandurex {

namespace {

// Bytes of the UTF-8 sequence that starts with `lead` (1 for a stray byte,
// which then counts as one code point of its own).
std::size_t sequenceLength(unsigned char lead) {
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

// Walks the code points; `stop` sees the code points and UTF-16 units so far
// and ends the walk when it answers true. Answers the final pair.
template <typename Stop>
std::pair<std::int64_t, std::int64_t> walk(std::string_view utf8, Stop stop) {
  std::int64_t points = 0;
  std::int64_t units = 0;
  for (std::size_t at = 0; at < utf8.size() && !stop(points, units);) {
    const std::size_t length = sequenceLength(static_cast<unsigned char>(utf8[at]));
    units += length == 4 ? 2 : 1;
    ++points;
    at += length;
  }
  return {points, units};
}

}  // namespace

std::int64_t utf16Length(std::string_view utf8) {
  return walk(utf8, [](std::int64_t, std::int64_t) { return false; }).second;
}

std::int64_t utf16OffsetOfCodePoint(std::string_view utf8, std::int64_t codePoints) {
  return walk(utf8, [codePoints](std::int64_t points, std::int64_t) { return points >= codePoints; }).second;
}

std::int64_t codePointOffsetOfUtf16(std::string_view utf8, std::int64_t units) {
  return walk(utf8, [units](std::int64_t, std::int64_t sofar) { return sofar >= units; }).first;
}

std::string_view codePointAtUtf16(std::string_view utf8, std::int64_t unit) {
  if (unit < 0) return {};
  std::int64_t units = 0;
  for (std::size_t at = 0; at < utf8.size();) {
    const std::size_t length = std::min(sequenceLength(static_cast<unsigned char>(utf8[at])), utf8.size() - at);
    units += length == 4 ? 2 : 1;
    if (units > unit) return utf8.substr(at, length);
    at += length;
  }
  return {};
}

}  // namespace zandurex
