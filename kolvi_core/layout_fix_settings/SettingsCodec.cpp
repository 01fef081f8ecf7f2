#include "layout_fix_settings/SettingsCodec.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <string_view>

#include "json/Fields.h"
#include "layout_fix/abbreviation/Abbreviation.h"
#include "layout_fix/text/Unicode.h"
#include "layout_fix/transformations/Transformations.h"
#include "layout_fix_settings/ExcludedApps.h"

namespace kolvi::layout_fix_settings {

namespace {

namespace text = layout_fix::text;

constexpr std::size_t kMaxNeverWords = 500;
constexpr std::size_t kMaxNeverWordLength = 64;

constexpr std::array<std::string_view, 3> kPairs = {"en-ru", "en-uk", "ru-uk"};
constexpr std::array<std::string_view, 6> kUndoKinds = {"doubleShift", "doubleCommand", "doubleOption",
                                                        "doubleAlt",   "doublePrimary", "combo"};
constexpr std::array<std::string_view, 15> kSounds = {"none",  "tink",   "blow",      "pop",    "glass",
                                                      "funk",  "hero",   "frog",      "basso",  "bottle",
                                                      "purr",  "ping",   "submarine", "sosumi", "morse"};

const Json* field(const Json* input, std::string_view key) { return input ? json::member(*input, key) : nullptr; }

bool flag(const Json* input, std::string_view key, bool fallback) {
  const Json* v = field(input, key);
  return v && v->is_boolean() ? v->get<bool>() : fallback;
}

Json object_or_null(const Json* input, std::string_view key) {
  const Json* v = field(input, key);
  return v && v->is_object() ? *v : Json(nullptr);
}

template <std::size_t N>
bool one_of(const Json* v, const std::array<std::string_view, N>& names) {
  return v && v->is_string() &&
         std::find(names.begin(), names.end(), v->get_ref<const std::string&>()) != names.end();
}

Json undo_of(const Json* input) {
  const Json* v = field(input, "undo");
  if (!v || !v->is_object()) return Json{{"combo", nullptr}, {"kind", "doubleShift"}};
  const Json* kind = json::member(*v, "kind");
  return Json{{"combo", object_or_null(v, "combo")}, {"kind", one_of(kind, kUndoKinds) ? *kind : Json("doubleShift")}};
}

Json pairs_of(const Json* input) {
  const Json* v = field(input, "pairs");
  if (!v || !v->is_array()) return Json(std::vector<std::string_view>(kPairs.begin(), kPairs.end()));
  std::vector<std::string> kept;
  for (const auto& element : *v) {
    if (one_of(&element, kPairs)) kept.push_back(element.get<std::string>());
  }
  return dedupe_keep_first(kept);
}

// A host's layout identifiers, kept as given (exact strings, no repeats).
Json skip_layouts_of(const Json* input) {
  const Json* v = field(input, "skipLayouts");
  std::vector<std::string> kept;
  if (v && v->is_array()) {
    for (const auto& element : *v) {
      if (element.is_string()) kept.push_back(element.get<std::string>());
    }
  }
  return dedupe_keep_first(kept);
}

Json sound_of(const Json* input, std::string_view key, const char* fallback) {
  const Json* v = field(input, key);
  return one_of(v, kSounds) ? *v : Json(fallback);
}

Json never_words_of(const Json* input) {
  const Json* v = field(input, "neverWords");
  std::vector<std::string> cleaned;
  if (v && v->is_array()) {
    for (const auto& element : *v) {
      if (!element.is_string()) continue;
      if (auto word = clean_never_word(element.get_ref<const std::string&>())) cleaned.push_back(std::move(*word));
    }
  }
  // The last occurrence of a word decides its place.
  std::vector<std::string> kept;
  std::set<std::string> seen;
  for (auto it = cleaned.rbegin(); it != cleaned.rend(); ++it) {
    if (seen.insert(*it).second) kept.push_back(*it);
  }
  std::reverse(kept.begin(), kept.end());
  if (kept.size() > kMaxNeverWords) kept.erase(kept.begin(), kept.end() - kMaxNeverWords);
  return kept;
}

// Both edit maps, or nothing when the value has another shape.
bool readable_abbreviations(const Json* v) {
  if (!v || !v->is_object()) return false;
  for (const char* side : {"added", "removed"}) {
    const Json* map = json::member(*v, side);
    if (map == nullptr) continue;
    if (!map->is_object()) return false;
    for (const auto& [language, list] : map->items()) {
      if (!list.is_array() || !std::all_of(list.begin(), list.end(), [](const Json& e) { return e.is_string(); })) {
        return false;
      }
    }
  }
  return true;
}

// Every language keeps its edits, in the abbreviation module's own stored form.
Json abbreviations_of(const Json* input) {
  const Json* v = field(input, "abbreviations");
  return layout_fix::abbreviation::canonical(readable_abbreviations(v) ? v : nullptr);
}

Json double_tap_of(const Json* input) {
  const Json* v = field(input, "doubleTapSeconds");
  if (!v || !v->is_number()) return 0.35;
  const double seconds = v->get<double>();
  return std::isnan(seconds) ? 0.35 : std::clamp(seconds, 0.2, 0.6);
}

Json look_back_of(const Json* input) {
  const Json* v = field(input, "lookBack");
  if (!v || !v->is_number()) return "sentence";
  const double words = v->get<double>();
  if (!std::isfinite(words)) return "sentence";
  return static_cast<std::int64_t>(std::clamp(std::round(words), 1.0, 5.0));
}

}  // namespace

std::optional<std::string> clean_never_word(std::string_view word) {
  const auto cleaned = text::lower(text::utf32(text::trim(std::string(word))));
  if (cleaned.empty() || cleaned.size() > kMaxNeverWordLength) return std::nullopt;
  return text::utf8(cleaned);
}

Json from_object(const Json* input, bool migrate) {
  if (input != nullptr && !input->is_object()) input = nullptr;
  auto apps = excluded_apps_from(field(input, "excludedApps"));
  if (migrate) apps = migrate_excluded_apps(std::move(apps));
  return Json{{"abbreviations", abbreviations_of(input)},
              {"convertSelectionCombo", object_or_null(input, "convertSelectionCombo")},
              {"correctionSound", sound_of(input, "correctionSound", "tink")},
              {"doubleTapSeconds", double_tap_of(input)},
              {"enabled", flag(input, "enabled", true)},
              {"excludedApps", std::move(apps)},
              {"fixTypos", flag(input, "fixTypos", true)},
              {"fixTyposWithContext", flag(input, "fixTyposWithContext", true)},
              {"lookBack", look_back_of(input)},
              {"neverWords", never_words_of(input)},
              {"onEnterTab", flag(input, "onEnterTab", false)},
              {"pairs", pairs_of(input)},
              {"skipLayouts", skip_layouts_of(input)},
              {"sound", flag(input, "sound", false)},
              {"switchSystemLayout", flag(input, "switchSystemLayout", true)},
              {"toggleCombo", object_or_null(input, "toggleCombo")},
              {"transformations", layout_fix::transformations::canonical(field(input, "transformations"))},
              {"typoCorrectionSound", sound_of(input, "typoCorrectionSound", "pop")},
              {"undo", undo_of(input)}};
}

Json settings_default(const Json& request) {
  Json settings = from_object(nullptr, false);
  settings["excludedApps"] = excluded_apps_from(request.is_object() ? json::member(request, "defaultExcludedApps") : nullptr);
  return settings;
}

Json settings_decode(const Json& request) {
  return request.is_object() ? from_object(&request, true) : from_object(nullptr, false);
}

Json settings_clamp(const Json& request) { return from_object(&json::require_object(request), false); }

Json settings_encode(const Json& request) { return json::require_object(request); }

Json never_word_trim(const Json& request) {
  const auto word = clean_never_word(json::require_string(json::require_object(request), "word"));
  return Json{{"word", word ? Json(*word) : Json(nullptr)}};
}

}  // namespace kolvi::layout_fix_settings
