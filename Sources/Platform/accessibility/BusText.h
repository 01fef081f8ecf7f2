#pragma once

#include <atspi/atspi.h>

#include <cstdint>
#include <optional>
#include <string>

namespace zandurex {

// An element's whole text with the unit its toolkit counts offsets in on the
// bus: code points, as the bus specifies, or UTF-16 units, as Qt's bridge
// counts them. Told apart by the character count the element reports, which
// is its text's length in its own unit; texts without characters beyond the
// basic plane read the same either way.
struct BusText {
  std::string utf8;
  bool countsUtf16 = false;

  std::int64_t utf16Length() const;
  // Offsets clamp to the text.
  std::int64_t toUtf16(std::int64_t busOffset) const;
  std::int64_t toBus(std::int64_t utf16Offset) const;
};

// None when the element has no Text interface or its text cannot be read.
// Blocking: on the accessibility queue.
std::optional<BusText> busTextOf(AtspiAccessible* accessible);

}  // namespace zandurex
