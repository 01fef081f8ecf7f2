#include "accessibility/BusText.h"

#include <algorithm>

#include "accessibility/AtspiRef.h"
#include "accessibility/TextOffsets.h"

namespace zandurex {

std::int64_t BusText::utf16Length() const { return zandurex::utf16Length(utf8); }

std::int64_t BusText::toUtf16(std::int64_t busOffset) const {
  if (countsUtf16) return std::clamp<std::int64_t>(busOffset, 0, utf16Length());
  return utf16OffsetOfCodePoint(utf8, busOffset);
}

std::int64_t BusText::toBus(std::int64_t utf16Offset) const {
  if (countsUtf16) return std::clamp<std::int64_t>(utf16Offset, 0, utf16Length());
  return codePointOffsetOfUtf16(utf8, utf16Offset);
}

std::optional<BusText> busTextOf(AtspiAccessible* accessible) {
  const AtspiRef<AtspiText> iface(atspi_accessible_get_text_iface(accessible));
  if (!iface) return std::nullopt;
  GError* error = nullptr;
  const int count = atspi_text_get_character_count(iface.get(), &error);
  if (error != nullptr || count < 0) {
    forget(error);
    return std::nullopt;
  }
  gchar* content = atspi_text_get_text(iface.get(), 0, count, &error);
  const bool failed = error != nullptr || content == nullptr;
  forget(error);
  if (failed) return std::nullopt;
  BusText text{content, false};
  g_free(content);
  const std::int64_t codePoints = codePointOffsetOfUtf16(text.utf8, text.utf16Length());
  text.countsUtf16 = count != codePoints && count == text.utf16Length();
  return text;
}

}  // namespace zandurex
