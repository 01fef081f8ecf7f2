#pragma once

#include <atspi/atspi.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zandurex {

// An element's whole text with the unit its toolkit counts in on the bus:
// code points, as the bus specifies, or UTF-16 units, as Qt's bridge counts
// offsets and the lengths of inserted texts.
struct BusText {
  std::string utf8;
  bool countsUtf16 = false;

  std::int64_t utf16Length() const;
  // Offsets clamp to the text.
  std::int64_t toUtf16(std::int64_t busOffset) const;
  std::int64_t toBus(std::int64_t utf16Offset) const;
  // The length of a text to insert as the toolkit reads it: UTF-16 units
  // for Qt, bytes for the others (as the toolkit interface defines it).
  std::int64_t insertLength(std::string_view inserted) const;
};

// None when the element has no Text interface, its text cannot be read, or
// the text read does not have the length the element reported. Blocking: on
// the accessibility queue.
std::optional<BusText> busTextOf(AtspiAccessible* accessible);

}  // namespace zandurex
