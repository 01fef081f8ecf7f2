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

std::int64_t BusText::insertLength(std::string_view inserted) const {
  return countsUtf16 ? zandurex::utf16Length(inserted) : std::int64_t(inserted.size());
}

namespace {

// The toolkit names itself on the application's root element only.
bool isQt(AtspiAccessible* accessible) {
  GError* error = nullptr;
  const AtspiRef<AtspiAccessible> application(atspi_accessible_get_application(accessible, &error));
  forget(error);
  if (!application) return false;
  gchar* name = atspi_accessible_get_toolkit_name(application.get(), &error);
  forget(error);
  const bool qt = name != nullptr && g_ascii_strcasecmp(name, "Qt") == 0;
  g_free(name);
  return qt;
}

}  // namespace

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
  // A failed read still hands out an (empty) text of its own.
  const bool failed = error != nullptr || content == nullptr;
  forget(error);
  BusText text{failed ? "" : content, false};
  g_free(content);
  if (failed) return std::nullopt;
  text.countsUtf16 = isQt(accessible);
  const std::int64_t length =
      text.countsUtf16 ? text.utf16Length() : codePointOffsetOfUtf16(text.utf8, text.utf16Length());
  // A count of another length belongs to another state of the text than the
  // one read: offsets taken from it would land in the wrong place.
  if (count != length) return std::nullopt;
  return text;
}

}  // namespace zandurex
