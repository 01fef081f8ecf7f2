#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "bridge/JSONValue.h"
#include "settings/values/TranslationTarget.h"

namespace zandurex {

// The style preset of dictated text.
enum class StylePreset { none, prompt, friendly, professional };

std::string_view rawValue(StylePreset preset);
std::optional<StylePreset> stylePreset(std::string_view rawValue);

// The translation style and the user's translation languages: `targets` are
// the languages offered for translated dictation, `target` the chosen one.
struct TranslationStyleSettings {
  StylePreset preset = StylePreset::none;
  std::vector<TranslationTarget> targets{TranslationTarget::en};
  TranslationTarget target = TranslationTarget::en;

  // The default style: no preset, English only.
  static TranslationStyleSettings defaults();

  // Reads a stored style of any age: an unknown preset or target falls back
  // to none and English, unknown languages drop out, and the result is
  // normalised. Nothing when the value is no object or "preset" or "target"
  // is neither a string nor null.
  static std::optional<TranslationStyleSettings> decoded(const JSONValue& value);
  JSONValue encoded() const;

  // Targets in canonical order without repeats (English when none is left);
  // a target outside them becomes the first of them.
  TranslationStyleSettings normalized() const;

  friend bool operator==(const TranslationStyleSettings&, const TranslationStyleSettings&) = default;
};

// The canonical list of some languages: the translation languages that occur
// among them, each once, in canonical order; English alone when none does.
std::vector<TranslationTarget> canonicalLanguages(const std::vector<TranslationTarget>& languages);

}  // namespace zandurex
