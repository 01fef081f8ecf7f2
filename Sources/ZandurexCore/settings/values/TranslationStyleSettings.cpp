#include "settings/values/TranslationStyleSettings.h"

#include <algorithm>
#include <array>
#include <string>

namespace zandurex {

namespace {

constexpr std::array<std::string_view, 4> kPresets = {"none", "prompt", "friendly", "professional"};

// A string member read through `read`, its fallback when missing, null or
// unreadable, and nothing (a refusal) when it is neither string nor null.
template <class T, class Read>
std::optional<T> lenientString(const JSONValue& object, std::string_view key, T fallback, Read read) {
  const auto member = object.member(key);
  if (!member || member->kind() == JSONValue::Kind::null) return fallback;
  const auto text = member->string();
  if (!text) return std::nullopt;
  return read(*text).value_or(fallback);
}

}  // namespace

std::string_view rawValue(StylePreset preset) { return kPresets[static_cast<std::size_t>(preset)]; }

std::optional<StylePreset> stylePreset(std::string_view rawValue) {
  const auto found = std::find(kPresets.begin(), kPresets.end(), rawValue);
  if (found == kPresets.end()) return std::nullopt;
  return static_cast<StylePreset>(found - kPresets.begin());
}

std::vector<TranslationTarget> canonicalLanguages(const std::vector<TranslationTarget>& languages) {
  std::vector<TranslationTarget> canonical;
  for (const auto target : allTranslationTargets()) {
    if (std::find(languages.begin(), languages.end(), target) != languages.end()) canonical.push_back(target);
  }
  if (canonical.empty()) canonical.push_back(TranslationTarget::en);
  return canonical;
}

TranslationStyleSettings TranslationStyleSettings::defaults() { return {}; }

std::optional<TranslationStyleSettings> TranslationStyleSettings::decoded(const JSONValue& value) {
  if (value.kind() != JSONValue::Kind::object) return std::nullopt;
  const auto preset = lenientString(value, "preset", StylePreset::none, stylePreset);
  const auto target = lenientString(value, "target", TranslationTarget::en,
                                    [](std::string_view text) { return translationTarget(text); });
  if (!preset || !target) return std::nullopt;

  TranslationStyleSettings style{*preset, {TranslationTarget::en, *target}, *target};
  const auto member = value.member("targets");
  const auto elements = member ? member->array() : std::nullopt;
  const bool allStrings = elements && std::all_of(elements->begin(), elements->end(), [](const JSONValue& element) {
                            return element.kind() == JSONValue::Kind::string;
                          });
  if (allStrings) {
    style.targets.clear();
    for (const auto& element : *elements) {
      if (const auto language = translationTarget(*element.string())) style.targets.push_back(*language);
    }
  }
  return style.normalized();
}

JSONValue TranslationStyleSettings::encoded() const {
  JSONValue::Array languages;
  for (const auto language : targets) languages.emplace_back(std::string(code(language)));
  return JSONValue::Object{{"preset", std::string(rawValue(preset))},
                           {"targets", languages},
                           {"target", std::string(code(target))}};
}

TranslationStyleSettings TranslationStyleSettings::normalized() const {
  TranslationStyleSettings style{preset, canonicalLanguages(targets), target};
  if (std::find(style.targets.begin(), style.targets.end(), target) == style.targets.end()) {
    style.target = style.targets.front();
  }
  return style;
}

}  // namespace zandurex
