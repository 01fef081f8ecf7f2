#include "AutoKeyboard/Utf16Text.h"

#include <unicode/unistr.h>

namespace zandurex {

std::u16string utf16Text(std::string_view utf8) {
  const auto text =
      icu::UnicodeString::fromUTF8(icu::StringPiece(utf8.data(), static_cast<std::int32_t>(utf8.size())));
  return std::u16string(text.getBuffer(), static_cast<std::size_t>(text.length()));
}

std::string utf8Text(const std::u16string& utf16) {
  std::string out;
  return icu::UnicodeString(utf16.data(), static_cast<std::int32_t>(utf16.size())).toUTF8String(out);
}

}  // namespace zandurex
