#include "text/TermPresets.h"

#include <cstdint>
#include <string>
#include <vector>

#include "json/Fields.h"
#include "text/Term.h"
#include "text/UnicodeText.h"

namespace kolvi::text {

namespace {

// The first object in `presets` whose "id" is the string `id`.
const Json* find_preset(const Json& presets, std::string_view id) {
  for (const auto& preset : presets) {
    const Json* presetID = json::member(preset, "id");
    if (presetID != nullptr && presetID->is_string() && presetID->get_ref<const std::string&>() == id) {
      return &preset;
    }
  }
  return nullptr;
}

// A preset meant for other languages contributes nothing; no list means all.
bool serves_language(const Json& preset, std::string_view language) {
  const Json* languages = json::member(preset, "languages");
  if (languages == nullptr || !languages->is_array()) return true;
  bool listsAny = false;
  for (const auto& element : *languages) {
    if (!element.is_string()) continue;
    if (element.get_ref<const std::string&>() == language) return true;
    listsAny = true;
  }
  return !listsAny;
}

// Absent and null give the default; any other type refuses.
bool optional_flag_or(const Json& object, std::string_view key, bool fallback) {
  const Json* value = json::member(object, key);
  if (value == nullptr || value->is_null()) return fallback;
  if (!value->is_boolean()) throw RequestRefused{};
  return value->get<bool>();
}

}  // namespace

bool is_safe_identifier(std::string_view id) {
  if (id.empty() || code_point_count(id) > kMaximumIdentifierLength) return false;
  for (std::size_t i = 0; i < id.size();) {
    const char32_t c = next_code_point(id, i);
    if (c != U'-' && c != U'_' && !is_alphanumeric(c)) return false;
  }
  return true;
}

Json term_preset_constants() {
  return Json{{"minimumWorkingTerms", kMinimumWorkingTerms},
              {"generalPresetID", kGeneralPresetID},
              {"maximumIdentifierLength", kMaximumIdentifierLength},
              {"interfaceNamePrefix", kPresetInterfaceNamePrefix}};
}

Json term_preset_safe_identifier(const Json& request) {
  json::require_object(request);
  return Json{{"isSafe", is_safe_identifier(json::require_string(request, "id"))}};
}

Json term_vocabulary_language(const Json& request) {
  json::require_object(request);
  const auto remembered = json::optional_string(request, "remembered");
  return Json{{"language", remembered && !remembered->empty() ? *remembered : std::string(kDefaultVocabularyLanguage)}};
}

Json term_preset_active_terms(const Json& request) {
  json::require_object(request);
  const Json* presets = json::member(request, "presets");
  if (presets == nullptr || !presets->is_array()) throw RequestRefused{};
  const auto language = json::require_string(request, "language");
  const auto presetID = json::optional_string(request, "presetID");
  const bool includesGeneral = optional_flag_or(request, "includesGeneral", true);

  std::vector<Term> terms;
  if (const Json* general = find_preset(*presets, kGeneralPresetID); general != nullptr && includesGeneral) {
    terms = parse_terms(json::member(*general, "terms"));
  }
  // The general preset is governed by includesGeneral alone.
  if (presetID && *presetID != kGeneralPresetID) {
    const Json* chosen = find_preset(*presets, *presetID);
    if (chosen != nullptr && serves_language(*chosen, language)) {
      auto chosenTerms = parse_terms(json::member(*chosen, "terms"));
      terms.insert(terms.end(), std::make_move_iterator(chosenTerms.begin()),
                   std::make_move_iterator(chosenTerms.end()));
    }
  }
  return Json{{"terms", terms_json(merged(terms))}};
}

}  // namespace kolvi::text
