#include "dictation_insertion/InsertionRules.h"

#include <algorithm>
#include <array>
#include <limits>

#include "json/Fields.h"

namespace kolvi::dictation_insertion {

namespace {

struct OutcomeRule {
  std::string_view outcome;
  const char* hudMessageKey;  // null: nothing to say
  const char* historyOutcome; // null: no history outcome
  bool remembersText;
};

// "clipboardOnly" has two rows: the first applies with a paste-last hotkey.
constexpr std::array<OutcomeRule, 5> kOutcomes = {{
    {"pasted", nullptr, "pasted", true},
    {"clipboardOnly", "hud.insertNoField", "clipboardOnly", true},
    {"clipboardOnly", "hud.insertClipboardOnly", "clipboardOnly", true},
    {"failed", "hud.insertFailed", nullptr, true},
    // Text typed into a password field is not kept for a later paste.
    {"blockedBySecureInput", "hud.insertSecureInput", nullptr, false},
}};

Json text_or_null(const char* text) { return text != nullptr ? Json(text) : Json(nullptr); }

std::int64_t required_count(const Json& object, std::string_view key) {
  const auto field = json::strict_optional<std::int64_t>(object, key);
  if (!field.has_value() || field.value < 0) throw RequestRefused{};
  return field.value;
}

}  // namespace

Json insertion(const Json& request) {
  const Json& object = json::require_object(request);
  const auto outcome = json::require_string(object, "outcome");
  const bool hasPasteLast = json::lenient_flag(object, "hasPasteLastHotkey");
  auto rule = std::find_if(kOutcomes.begin(), kOutcomes.end(), [&](const OutcomeRule& r) { return r.outcome == outcome; });
  if (rule == kOutcomes.end()) throw RequestRefused{};
  if (outcome == "clipboardOnly" && !hasPasteLast) ++rule;
  return Json{{"hudMessageKey", text_or_null(rule->hudMessageKey)},
              {"outcome", text_or_null(rule->historyOutcome)},
              {"remembersText", rule->remembersText}};
}

Json paste_confirmation() {
  return Json{{"attempts", std::int64_t{15}},
              {"stepMilliseconds", std::int64_t{100}},
              {"restoreDelayMilliseconds", std::int64_t{250}}};
}

Json end_insert_selection(const Json& request) {
  const Json& object = json::require_object(request);
  const auto start = required_count(object, "selectionStart");
  const auto length = required_count(object, "selectionLength");
  const auto oldLength = required_count(object, "oldLength");
  const auto inserted = required_count(object, "insertedLength");
  // A bare caret at or after the old end follows the appended text.
  const bool caretAtEnd = start >= oldLength && length == 0;
  if (caretAtEnd && inserted > std::numeric_limits<std::int64_t>::max() - oldLength) throw RequestRefused{};
  return Json{{"selectionLength", length}, {"selectionStart", caretAtEnd ? oldLength + inserted : start}};
}

Json first_dictation_hint(const Json& request) {
  const Json& object = json::require_object(request);
  const bool eligible = json::optional_flag(object, "eligible");
  const bool onboardingOpen = json::optional_flag(object, "onboardingOpen");
  const bool hasDictated = json::optional_flag(object, "hasDictated");
  const bool panelShown = json::optional_flag(object, "panelShown");
  const bool modelReady = json::optional_flag(object, "modelReady");
  const bool dictationActive = json::optional_flag(object, "dictationActive");
  const bool stillNew = eligible && !hasDictated;
  return Json{{"completionLine", stillNew},
              {"menuRow", stillNew && !onboardingOpen},
              {"panel", stillNew && !onboardingOpen && !panelShown && modelReady && !dictationActive}};
}

Json dictation_microphone(const Json& request) {
  const Json* available = json::member(json::require_object(request), "availableUIDs");
  if (available == nullptr || !available->is_array()) throw RequestRefused{};
  const Json* preferred = json::member(request, "preferred");
  if (preferred == nullptr || !preferred->is_string() || preferred->get_ref<const std::string&>().empty()) {
    return Json{{"fellBack", false}, {"resolvedUID", nullptr}};
  }
  // The chosen device may be unplugged: then the system default input is used.
  const bool present = std::find(available->begin(), available->end(), *preferred) != available->end();
  return Json{{"fellBack", !present}, {"resolvedUID", present ? *preferred : Json(nullptr)}};
}

}  // namespace kolvi::dictation_insertion
