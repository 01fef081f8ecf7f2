#include "account_editing/FormChecks.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "account_editing/Refusals.h"
#include "json/Fields.h"

namespace kolvi::account_editing {

namespace {

// Passwords are read in place so that no further copy of them is made.
const std::string& required_text(const Json& object, std::string_view key) {
  const Json* value = json::member(object, key);
  if (value == nullptr || !value->is_string()) throw RequestRefused{};
  return value->get_ref<const std::string&>();
}

}  // namespace

std::string_view trim_white_space(std::string_view text) {
  if (text.size() > static_cast<std::size_t>(INT32_MAX)) throw RequestRefused{};  // beyond ICU's offsets
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
  const auto length = static_cast<std::int32_t>(text.size());

  std::int32_t start = 0;
  while (start < length) {
    std::int32_t next = start;
    UChar32 c;
    U8_NEXT(bytes, next, length, c);
    if (c < 0 || !u_isUWhiteSpace(c)) break;
    start = next;
  }
  std::int32_t end = length;
  while (end > start) {
    std::int32_t previous = end;
    UChar32 c;
    U8_PREV(bytes, start, previous, c);
    if (c < 0 || !u_isUWhiteSpace(c)) break;
    end = previous;
  }
  return text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start));
}

std::size_t character_count(std::string_view text) {
  // Every scalar value has exactly one byte that is not a continuation byte.
  return static_cast<std::size_t>(std::count_if(
      text.begin(), text.end(), [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }));
}

Json name(const Json& object) {
  const auto trimmed = trim_white_space(required_text(object, "value"));
  if (trimmed.empty()) return refusal("emptyName");
  return Json{{"name", trimmed}};
}

Json password(const Json& object) {
  const auto& current = required_text(object, "current");
  const auto& chosen = required_text(object, "new");
  const auto& confirmation = required_text(object, "confirmation");

  if (current.empty()) return refusal("currentPasswordRequired");
  const auto characters = character_count(chosen);
  if (characters < kMinPasswordCharacters || characters > kMaxPasswordCharacters) return refusal("passwordLength");
  if (chosen != confirmation) return refusal("passwordMismatch");
  return Json{{"valid", true}};
}

}  // namespace kolvi::account_editing
