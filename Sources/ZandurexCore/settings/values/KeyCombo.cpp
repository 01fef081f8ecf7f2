#include "settings/values/KeyCombo.h"

#include <limits>

namespace zandurex {

std::optional<KeyCombo> KeyCombo::decoded(const JSONValue& value) {
  const auto modifiers = value.member("modifiers");
  const auto mask = modifiers ? modifiers->integer() : std::nullopt;
  if (!mask) return std::nullopt;
  KeyCombo combo{std::nullopt, HoverModifiers{*mask}};
  const auto keyCode = value.member("keyCode");
  if (keyCode && keyCode->kind() != JSONValue::Kind::null) {
    const auto key = keyCode->integer();
    if (!key || *key < 0 || *key > std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
    combo.keyCode = static_cast<std::uint32_t>(*key);
  }
  return combo;
}

JSONValue KeyCombo::encoded() const {
  JSONValue::Object members{{"modifiers", modifiers.rawValue}};
  if (keyCode) members.emplace("keyCode", *keyCode);
  return members;
}

}  // namespace zandurex
