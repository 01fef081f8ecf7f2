#include "settings/values/HoverSettings.h"

#include <algorithm>

namespace zandurex {

namespace {

constexpr std::int64_t kMinimumSettle = 0;
constexpr std::int64_t kMaximumSettle = 2000;

// Reads one member: its fallback when missing or null, else `read` of it,
// whose nothing refuses the whole record.
template <class T, class Read>
bool readMember(const JSONValue& object, std::string_view key, T& field, T fallback, Read read) {
  const auto member = object.member(key);
  if (!member || member->kind() == JSONValue::Kind::null) {
    field = std::move(fallback);
    return true;
  }
  const auto value = read(*member);
  if (!value) return false;
  field = *value;
  return true;
}

std::optional<bool> boolean(const JSONValue& value) { return value.boolean(); }

std::optional<std::int64_t> wholeNumber(const JSONValue& value) {
  return value.isInteger() ? value.integer() : std::nullopt;
}

}  // namespace

HoverSettings HoverSettings::defaults() { return {}; }

std::optional<HoverSettings> HoverSettings::decoded(const JSONValue& value) {
  if (value.kind() != JSONValue::Kind::object) return std::nullopt;
  const HoverSettings fallback;
  HoverSettings settings;
  std::int64_t mask = 0;
  const bool read =
      readMember(value, "isEnabled", settings.isEnabled, false, boolean) &&
      readMember(value, "modifiers", mask, fallback.modifiers.rawValue, wholeNumber) &&
      readMember(value, "settleMilliseconds", settings.settleMilliseconds, fallback.settleMilliseconds, wholeNumber) &&
      readMember(value, "autoPronounceWords", settings.autoPronounceWords, false, boolean) &&
      readMember(value, "comboForToggle", settings.comboForToggle, fallback.comboForToggle, KeyCombo::decoded) &&
      readMember(value, "direction", settings.direction, fallback.direction, Direction::decoded) &&
      readMember(value, "improveTranslationWithAI", settings.improveTranslationWithAI, false, boolean);
  if (!read) return std::nullopt;
  settings.modifiers.rawValue = mask;
  return settings;
}

JSONValue HoverSettings::encoded() const {
  return JSONValue::Object{
      {"isEnabled", isEnabled},
      {"modifiers", modifiers.rawValue},
      {"settleMilliseconds", settleMilliseconds},
      {"autoPronounceWords", autoPronounceWords},
      {"comboForToggle", comboForToggle.encoded()},
      {"direction", direction.encoded()},
      {"improveTranslationWithAI", improveTranslationWithAI},
  };
}

HoverSettings HoverSettings::clamped() const {
  HoverSettings settings = *this;
  settings.settleMilliseconds = std::clamp(settleMilliseconds, kMinimumSettle, kMaximumSettle);
  if (settings.modifiers.rawValue == 0) settings.modifiers = HoverSettings{}.modifiers;
  return settings;
}

}  // namespace zandurex
