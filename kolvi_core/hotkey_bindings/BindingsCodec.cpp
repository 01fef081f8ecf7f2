#include "hotkey_bindings/BindingsCodec.h"

#include <algorithm>

#include "dictation_settings/Triggers.h"
#include "hotkey_bindings/Actions.h"
#include "json/Fields.h"
#include "json/Reader.h"
#include "keys/KeyCodes.h"

namespace kolvi::hotkey_bindings {

namespace {

using keys::TriggerKey;

constexpr std::array<std::string_view, 6> kKeyKinds = {"combo",           "key",         "modifier",
                                                       "modifierAnySide", "modifierSet", "modifierSetSided"};

struct Binding {
  std::optional<TriggerKey> key;
  keys::Gesture gesture;
  std::int64_t ms;

  Json to_json() const {
    Json object = Json::object();
    object["gesture"] = keys::name(gesture);
    object["key"] = key ? key->to_json() : Json(nullptr);
    object["ms"] = ms;
    return object;
  }
};

std::optional<TriggerKey> key_of_combination(const Action& action, const Json& legacy) {
  const Json* value = json::member(legacy, action.home);
  if (value != nullptr && !action.homeMember.empty()) value = json::member(*value, action.homeMember);
  if (value == nullptr) return allowed_key(TriggerKey::from_legacy(action.defaultCombo));
  if (value->is_null()) return std::nullopt;
  const auto combo = KeyCombo::parse(*value).value_or(action.defaultCombo);
  return allowed_key(TriggerKey::from_legacy(combo));
}

std::optional<TriggerKey> key_of_mask(const Action& action, const Json& legacy) {
  const auto mask = json::strict_optional<std::int64_t>(legacy, action.home);
  if (mask.has_value()) {
    if (auto key = TriggerKey::from_legacy(KeyCombo{std::nullopt, mask.value})) return key;
  }
  return TriggerKey::from_legacy(action.defaultCombo);
}

Binding default_binding(const Action& action, const Json& legacy) {
  Binding binding{std::nullopt, action.gesture, action.ms};
  switch (action.legacy) {
    case LegacyHome::Combination: binding.key = key_of_combination(action, legacy); break;
    case LegacyHome::ModifierMask: binding.key = key_of_mask(action, legacy); break;
    case LegacyHome::None: break;
  }
  return binding;
}

void apply_stored(Binding& binding, const Action& action, const Json& stored) {
  const Json* member = json::member(stored, action.id);
  if (member == nullptr || !member->is_object()) return;
  if (const Json* key = json::member(*member, "key")) {
    if (key->is_null()) {
      binding.key.reset();
    } else if (auto read = TriggerKey::read(*key)) {
      binding.key = allowed_key(std::move(read));
    }
  }
  if (const Json* gesture = json::member(*member, "gesture")) {
    if (const auto read = keys::gesture_named(*gesture)) binding.gesture = *read;
  }
  const Json* ms = json::member(*member, "ms");
  binding.ms = ms != nullptr && ms->is_number() ? dictation_settings::snap_row_ms(ms->get<double>()) : action.ms;
}

// With a stored document only the hover hold may still come from older
// settings; without one every action takes its default from them.
Json document(const Json& stored, const Json& legacy, bool legacyForHoverOnly) {
  const Json none(nullptr);
  Json answer = Json::object();
  for (const auto& action : kActions) {
    const bool readsLegacy = !legacyForHoverOnly || action.legacy == LegacyHome::ModifierMask;
    auto binding = default_binding(action, readsLegacy ? legacy : none);
    apply_stored(binding, action, stored);
    answer[action.id] = binding.to_json();
  }
  return answer;
}

Json int_list(const auto& values) {
  Json list = Json::array();
  for (const auto value : values) list.push_back(value);
  return list;
}

}  // namespace

std::optional<TriggerKey> allowed_key(std::optional<TriggerKey> key) {
  if (key && keys::is_forbidden_bare_key(*key)) return std::nullopt;
  return key;
}

Json decode_texts(const char* stored, const char* legacy) {
  if (stored != nullptr) {
    const auto parsed = json::read_request(stored);
    if (!parsed) throw RequestRefused{};
    std::optional<Json> legacyParsed;
    if (legacy != nullptr && json::member(*parsed, "hoverHold") == nullptr) legacyParsed = json::read_request(legacy);
    return document(*parsed, legacyParsed.value_or(Json(nullptr)), true);
  }
  if (legacy == nullptr) return defaults();
  const auto parsed = json::read_request(legacy);
  if (!parsed) throw RequestRefused{};
  return document(Json(nullptr), *parsed, false);
}

Json encode(const Json& bindings) { return document(bindings, Json(nullptr), true); }

Json defaults() { return document(Json(nullptr), Json(nullptr), false); }

Json choices(const Json& request) {
  const auto tapGap = json::strict_optional<std::int64_t>(request, "tapGapMs");
  Json actions = Json::array();
  for (const auto& action : kActions) {
    Json kinds = Json::array();
    for (const auto kind : kKeyKinds) kinds.push_back(kind);
    actions.push_back(Json{{"id", action.id}, {"kind", action.kind}, {"keyKinds", std::move(kinds)}});
  }
  Json answer = Json::object();
  answer["actions"] = std::move(actions);
  answer["gestures"] = Json::array({"tap", "hold", "tapHold"});
  answer["functionKeyCodes"] = int_list(keys::kFunctionKeyCodes);
  answer["row"] = Json{{"min", 0}, {"max", dictation_settings::kMaximumRowMs}};
  answer["step"] = dictation_settings::kRowMsStep;
  answer["tapDelayMs"] = tapGap.has_value() ? std::clamp<std::int64_t>(tapGap.value, 150, 600)
                                            : dictation_settings::kDefaultTapGapMs;
  answer["keyboardReportCombo"] = kKeyboardReportCombo.to_json();
  return answer;
}

Json hover_modifiers(const Json& key) {
  const auto read = TriggerKey::read(key);
  if (!read || read->as<keys::ComboKey>() != nullptr || read->as<keys::BareKey>() != nullptr) return nullptr;
  const auto combo = read->to_legacy();
  return combo ? Json(combo->modifiers) : Json(nullptr);
}

}  // namespace kolvi::hotkey_bindings
