#pragma once
// Term presets: which terms are in force for a chosen preset and dictation
// language, the preset constants, safe identifiers and the vocabulary language.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "json/Json.h"

namespace kolvi::text {

inline constexpr std::string_view kGeneralPresetID = "general";
inline constexpr std::int64_t kMinimumWorkingTerms = 11;
inline constexpr std::size_t kMaximumIdentifierLength = 64;
inline constexpr std::string_view kPresetInterfaceNamePrefix = "settings.terms.preset.";
inline constexpr std::string_view kDefaultVocabularyLanguage = "ru";

// 1 to 64 code points, each a letter or number of any script, "-" or "_":
// only such identifiers name preset files.
bool is_safe_identifier(std::string_view id);

Json term_preset_constants();
Json term_preset_safe_identifier(const Json& request);
Json term_vocabulary_language(const Json& request);
Json term_preset_active_terms(const Json& request);

}  // namespace kolvi::text
