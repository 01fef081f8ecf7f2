#include "AutoKeyboard/AutoKeyboardSettings.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "AutoKeyboard/RawNames.h"
#include "bridge/CoreBridge.h"
#include "bridge/RequiredCall.h"
#include "kolvi_core.h"

namespace zandurex {
namespace {

using Kind = AutoKeyboardSettings::Undo::Kind;

constexpr RawNames<Kind, 6> kUndoKinds{{{Kind::doubleShift, "doubleShift"},
                                        {Kind::doubleCommand, "doubleCommand"},
                                        {Kind::doubleOption, "doubleOption"},
                                        {Kind::doubleAlt, "doubleAlt"},
                                        {Kind::doublePrimary, "doublePrimary"},
                                        {Kind::combo, "combo"}}};

constexpr double kLookBackBound = 1'000'000;

[[noreturn]] void unreadable(const std::string& what) {
  throw CoreBridge::DecodeError("auto-keyboard settings: " + what);
}

const nlohmann::json* optionalMember(const nlohmann::json& object, const char* key) {
  const auto found = object.find(key);
  return found == object.end() ? nullptr : &*found;
}

std::optional<KeyCombo> comboOf(const nlohmann::json* value, const char* key) {
  if (value == nullptr || value->is_null()) return std::nullopt;
  auto combo = KeyCombo::decoded(JSONValue(*value));
  if (!combo) unreadable(std::string(key) + " is no key combination");
  return combo;
}

DictationSound soundOf(const nlohmann::json& value, const char* key) {
  const auto sound = dictationSoundNamed(value.get<std::string>());
  if (!sound) unreadable(std::string(key) + " names no sound");
  return *sound;
}

AutoKeyboardSettings::Undo undoOf(const nlohmann::json& value) {
  const auto kind = undoKindNamed(value.at("kind").get<std::string>());
  if (!kind) unreadable("unknown undo kind");
  return {*kind, comboOf(optionalMember(value, "combo"), "undo combo")};
}

nlohmann::ordered_json comboJSON(const std::optional<KeyCombo>& combo) {
  return combo ? nlohmann::ordered_json(combo->encoded().json()) : nlohmann::ordered_json(nullptr);
}

// The core's canonical object read into a record; every key the core always
// writes is required, the rest take the values older documents imply.
struct Canonical {
  AutoKeyboardSettings settings;
};

void from_json(const nlohmann::json& json, Canonical& canonical) {
  if (!json.is_object()) unreadable("not an object");
  AutoKeyboardSettings s;
  s.enabled = json.at("enabled").get<bool>();
  s.toggleCombo = comboOf(optionalMember(json, "toggleCombo"), "toggleCombo");
  s.undo = undoOf(json.at("undo"));
  s.convertSelectionCombo = comboOf(optionalMember(json, "convertSelectionCombo"), "convertSelectionCombo");
  json.at("pairs").get_to(s.pairs);
  json.at("skipLayouts").get_to(s.skipLayouts);
  s.switchSystemLayout = json.at("switchSystemLayout").get<bool>();
  s.fixTypos = json.value("fixTypos", true);
  s.fixTyposWithContext = json.value("fixTyposWithContext", true);
  s.onEnterTab = json.at("onEnterTab").get<bool>();
  s.sound = json.at("sound").get<bool>();
  s.correctionSound = soundOf(json.at("correctionSound"), "correctionSound");
  const auto* typoSound = optionalMember(json, "typoCorrectionSound");
  s.typoCorrectionSound = typoSound ? soundOf(*typoSound, "typoCorrectionSound") : s.correctionSound;
  json.at("excludedApps").get_to(s.excludedApps);
  json.at("neverWords").get_to(s.neverWords);
  const auto* abbreviations = optionalMember(json, "abbreviations");
  s.abbreviations = abbreviations ? abbreviations->get<AbbreviationEdits>() : AbbreviationEdits::empty();
  if (const auto* transformations = optionalMember(json, "transformations")) transformations->get_to(s.transformations);
  s.doubleTapSeconds = json.at("doubleTapSeconds").get<double>();
  const auto* lookBack = optionalMember(json, "lookBack");
  s.lookBack = lookBack ? AutoKeyboardSettings::LookBack::decoded(JSONValue(*lookBack))
                        : AutoKeyboardSettings::LookBack::sentence();
  canonical.settings = std::move(s);
}

AutoKeyboardSettings readCanonical(std::string_view text) { return CoreBridge::decode<Canonical>(text).settings; }

}  // namespace

std::string_view rawValue(Kind kind) { return rawNameOf(kUndoKinds, kind); }

std::optional<Kind> undoKindNamed(std::string_view raw) { return caseNamed(kUndoKinds, raw); }

JSONValue AutoKeyboardSettings::LookBack::encoded() const {
  return words_ ? JSONValue(*words_) : JSONValue("sentence");
}

AutoKeyboardSettings::LookBack AutoKeyboardSettings::LookBack::decoded(const JSONValue& value) {
  const auto number = value.number();
  if (!number || !std::isfinite(*number)) return sentence();
  return words(static_cast<std::int64_t>(std::clamp(std::round(*number), -kLookBackBound, kLookBackBound)));
}

const AutoKeyboardSettings& AutoKeyboardSettings::defaults() {
  // The request is the JSON string "{}"; the core answers its defaults to any value.
  static const AutoKeyboardSettings settings =
      requiredCall<Canonical>(kolvi_layout_fix_settings_default, std::string("{}"), "kolvi_layout_fix_settings_default")
          .settings;
  return settings;
}

const std::vector<AutoKeyboardSettings::LookBack>& AutoKeyboardSettings::lookBackChoices() {
  static const std::vector<LookBack> choices = [] {
    auto widest = defaults();
    widest.lookBack = LookBack::words(1000);
    std::vector<LookBack> made;
    const auto count = widest.clamped().lookBack.wordCount().value_or(0);
    for (std::int64_t words = 1; words <= count; ++words) made.push_back(LookBack::words(words));
    made.push_back(LookBack::sentence());
    return made;
  }();
  return choices;
}

std::string AutoKeyboardSettings::canonicalJSON() const {
  if (!std::isfinite(doubleTapSeconds)) throw JSONValue::EncodeError();
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  json["enabled"] = enabled;
  json["toggleCombo"] = comboJSON(toggleCombo);
  json["undo"] = {{"kind", rawValue(undo.kind)}, {"combo", comboJSON(undo.combo)}};
  json["convertSelectionCombo"] = comboJSON(convertSelectionCombo);
  json["pairs"] = pairs;
  json["skipLayouts"] = skipLayouts;
  json["switchSystemLayout"] = switchSystemLayout;
  json["fixTypos"] = fixTypos;
  json["fixTyposWithContext"] = fixTyposWithContext;
  json["onEnterTab"] = onEnterTab;
  json["sound"] = sound;
  json["correctionSound"] = rawValue(correctionSound);
  json["typoCorrectionSound"] = rawValue(typoCorrectionSound);
  json["excludedApps"] = excludedApps;
  json["neverWords"] = neverWords;
  json["abbreviations"] = abbreviations;
  json["transformations"] = transformations;
  json["doubleTapSeconds"] = doubleTapSeconds;
  json["lookBack"] = lookBack;
  try {
    return json.dump();
  } catch (const nlohmann::json::type_error&) {
    throw CoreBridge::Failure();  // a string that is not UTF-8
  }
}

AutoKeyboardSettings AutoKeyboardSettings::clamped() const {
  // A record the application built always reads; anything else is a broken build.
  try {
    return readCanonical(CoreBridge::call(kolvi_layout_fix_settings_clamp, canonicalJSON()));
  } catch (...) {
    coreContractBroken("kolvi_layout_fix_settings_clamp");
  }
}

AutoKeyboardSettings AutoKeyboardSettings::decoded(const JSONValue& value) {
  return readCanonical(CoreBridge::call(kolvi_layout_fix_settings_decode, value.serialized()));
}

JSONValue AutoKeyboardSettings::encoded() const {
  return JSONValue::decode(CoreBridge::call(kolvi_layout_fix_settings_encode, canonicalJSON()));
}

}  // namespace zandurex
