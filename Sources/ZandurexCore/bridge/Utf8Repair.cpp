#include "bridge/Utf8Repair.h"

#include <cstddef>

namespace zandurex {

namespace {

constexpr std::string_view replacement = "\xEF\xBF\xBD";

struct LeadByte {
  std::size_t length;        // 0 when the byte cannot start a sequence
  unsigned char secondLow;   // the second byte's range narrows overlongs,
  unsigned char secondHigh;  // surrogates and code points past U+10FFFF
};

LeadByte classify(unsigned char lead) {
  if (lead < 0x80) return {1, 0, 0};
  if (lead < 0xC2) return {0, 0, 0};
  if (lead < 0xE0) return {2, 0x80, 0xBF};
  if (lead == 0xE0) return {3, 0xA0, 0xBF};
  if (lead == 0xED) return {3, 0x80, 0x9F};
  if (lead < 0xF0) return {3, 0x80, 0xBF};
  if (lead == 0xF0) return {4, 0x90, 0xBF};
  if (lead < 0xF4) return {4, 0x80, 0xBF};
  if (lead == 0xF4) return {4, 0x80, 0x8F};
  return {0, 0, 0};
}

// How many bytes from `at` form a valid sequence, or the length of the maximal
// invalid subpart there, negated.
std::ptrdiff_t scan(std::string_view bytes, std::size_t at) {
  const LeadByte lead = classify(static_cast<unsigned char>(bytes[at]));
  if (lead.length == 0) return -1;
  for (std::size_t k = 1; k < lead.length; ++k) {
    if (at + k >= bytes.size()) return -static_cast<std::ptrdiff_t>(k);
    const auto byte = static_cast<unsigned char>(bytes[at + k]);
    const unsigned char low = k == 1 ? lead.secondLow : 0x80;
    const unsigned char high = k == 1 ? lead.secondHigh : 0xBF;
    if (byte < low || byte > high) return -static_cast<std::ptrdiff_t>(k);
  }
  return static_cast<std::ptrdiff_t>(lead.length);
}

}  // namespace

std::string repairedUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  std::size_t at = 0;
  while (at < bytes.size()) {
    const std::ptrdiff_t step = scan(bytes, at);
    if (step > 0) {
      out.append(bytes.substr(at, static_cast<std::size_t>(step)));
      at += static_cast<std::size_t>(step);
    } else {
      out.append(replacement);
      at += static_cast<std::size_t>(-step);
    }
  }
  return out;
}

}  // namespace zandurex
