#include "keys/KeyCombo.h"

#include "json/Fields.h"

namespace kolvi::keys {

std::optional<KeyCombo> KeyCombo::parse(const Json& value) {
  if (!value.is_object()) return std::nullopt;
  const auto modifiers = json::strict_optional<std::int64_t>(value, "modifiers");
  const auto keyCode = json::strict_optional<std::int64_t>(value, "keyCode");
  if (!modifiers.has_value() || keyCode.mistyped()) return std::nullopt;
  return KeyCombo{keyCode.has_value() ? std::optional(keyCode.value) : std::nullopt, modifiers.value};
}

Json KeyCombo::to_json() const {
  Json object = Json::object();
  if (keyCode) object["keyCode"] = *keyCode;
  object["modifiers"] = modifiers;
  return object;
}

}  // namespace kolvi::keys
