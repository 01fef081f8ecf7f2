#include "hotkey_bindings/Conflicts.h"

#include <algorithm>
#include <string>
#include <vector>

#include "dictation_settings/Triggers.h"
#include "hotkey_bindings/Actions.h"
#include "hotkey_bindings/BindingsCodec.h"
#include "hotkey_bindings/KeyOverlap.h"
#include "json/Fields.h"

namespace kolvi::hotkey_bindings {

namespace {

using keys::Gesture;
using keys::TriggerKey;

constexpr std::string_view kSend = "send";
constexpr std::string_view kKeyboardUndo = "keyboardUndo";
constexpr std::string_view kKeyboardReport = "keyboardReport";

struct Assignment {
  std::string name;
  BoundKey key;
  Gesture gesture;
};

struct Reserved {
  std::string_view name;
  std::string_view reason;
  TriggerKey key;
};

struct Collision {
  std::string_view first;
  std::string_view second;
  std::string_view reason;
  bool secondReserved;
};

// A readable key that passes the bare-key rule, with a valid gesture.
void add_bound(std::vector<Assignment>& out, std::string_view name, const Json& binding, std::optional<Gesture> gesture) {
  const Json* keyMember = json::member(binding, "key");
  if (keyMember == nullptr) return;
  const auto key = allowed_key(TriggerKey::read(*keyMember));
  if (!gesture) {
    const Json* gestureMember = json::member(binding, "gesture");
    if (gestureMember != nullptr) gesture = keys::gesture_named(*gestureMember);
  }
  if (key && gesture) out.push_back({std::string(name), *key, *gesture});
}

std::vector<Assignment> gather(const Json& request) {
  std::vector<Assignment> assignments;
  const Json* bindings = json::member(request, "bindings");
  for (const auto& action : kActions) {
    if (const Json* binding = bindings != nullptr ? json::member(*bindings, action.id) : nullptr) {
      add_bound(assignments, action.id, *binding, std::nullopt);
    }
  }
  if (const Json* triggers = json::member(request, "triggers")) {
    for (const auto row : dictation_settings::kRowNames) {
      if (const Json* binding = json::member(*triggers, row)) add_bound(assignments, row, *binding, std::nullopt);
    }
    if (const Json* send = json::member(*triggers, kSend)) add_bound(assignments, kSend, *send, Gesture::Tap);
  }
  if (const Json* shortcuts = json::member(request, "legacyShortcuts"); shortcuts != nullptr && shortcuts->is_array()) {
    for (const auto& item : *shortcuts) {
      const Json* action = json::member(item, "action");
      const Json* comboMember = json::member(item, "combo");
      const auto combo = comboMember != nullptr ? KeyCombo::parse(*comboMember) : std::nullopt;
      if (action == nullptr || !action->is_string() || !combo || (!combo->keyCode && combo->modifiers == 0)) continue;
      auto key = TriggerKey::from_legacy(*combo);
      assignments.push_back({action->get<std::string>(), key ? BoundKey(std::move(*key)) : BoundKey(*combo), Gesture::Tap});
    }
  }
  return assignments;
}

std::vector<Reserved> reserved_keys(const Json& context) {
  using keys::AnySideModifier;
  using keys::ModifierGroup;
  using keys::ModifierSide;
  std::vector<Reserved> reserved;
  const Json* undoKind = json::member(context, "undoKind");
  if (undoKind != nullptr && undoKind->is_string()) {
    const auto& kind = undoKind->get_ref<const std::string&>();
    const auto group = kind == "doubleShift"     ? std::optional(ModifierGroup::Shift)
                       : kind == "doubleCommand" ? std::optional(ModifierGroup::Command)
                       : kind == "doubleOption"  ? std::optional(ModifierGroup::Option)
                                                 : std::nullopt;
    if (group) reserved.push_back({kKeyboardUndo, "doubleModifierUndo", TriggerKey{AnySideModifier{*group}}});
  }
  if (json::lenient_flag(context, "smartKeyboardVisible")) {
    reserved.push_back({kKeyboardReport, "keyboardReportReserved", *TriggerKey::from_legacy(kKeyboardReportCombo)});
  }
  if (const Json* dictation = json::member(context, "appleDictation")) {
    // Only double presses of Command, Control or fn start the system's dictation.
    if (const auto key = TriggerKey::read(*dictation)) {
      const auto* group = key->as<AnySideModifier>();
      const auto* side = key->as<keys::SideModifier>();
      const bool reservedGroup = group != nullptr && (group->group == ModifierGroup::Command || group->group == ModifierGroup::Control);
      const bool reservedSide =
          side != nullptr && (side->side == ModifierSide::LeftCommand || side->side == ModifierSide::RightCommand ||
                              side->side == ModifierSide::LeftControl || side->side == ModifierSide::RightControl ||
                              side->side == ModifierSide::Fn);
      if (reservedGroup || reservedSide) reserved.push_back({"appleDictation", "appleDictationDoubleModifier", *key});
    }
  }
  if (json::lenient_flag(context, "globePress")) {
    reserved.push_back({"globe", "globePress", TriggerKey{keys::SideModifier{ModifierSide::Fn}}});
  }
  if (json::lenient_flag(context, "stickyKeysShortcut")) {
    reserved.push_back({"stickyKeys", "stickyKeysFiveShifts", TriggerKey{AnySideModifier{ModifierGroup::Shift}}});
  }
  return reserved;
}

bool is_dictation_trigger(std::string_view name) {
  const auto& rows = dictation_settings::kRowNames;
  return std::find(rows.begin(), rows.end(), name) != rows.end();
}

bool set_overlaps(const Assignment& a, const BoundKey& other, std::optional<Gesture> otherGesture) {
  const auto* set = std::get_if<TriggerKey>(&a.key);
  return set != nullptr && overlaps(*set, a.gesture, other, otherGesture);
}

std::optional<std::string_view> pair_reason(const Assignment& a, const Assignment& b) {
  if (set_overlaps(a, b.key, b.gesture) || set_overlaps(b, a.key, a.gesture)) return "modifierSubset";
  if (!keys_match(a.key, b.key)) return std::nullopt;
  if (a.name == kSend || b.name == kSend) {
    // The send key is meant to be pressed after a dictation trigger.
    const auto& other = a.name == kSend ? b.name : a.name;
    return is_dictation_trigger(other) ? std::nullopt : std::optional<std::string_view>("sendShortcutConflict");
  }
  return a.gesture == b.gesture ? std::optional<std::string_view>("duplicateKeyGesturePair") : std::nullopt;
}

bool collides_with_reserved(const Assignment& a, const Reserved& r, bool reportActive) {
  if (keys_match(a.key, r.key)) return true;
  if (r.name == kKeyboardReport && !reportActive) return false;
  const auto* key = std::get_if<TriggerKey>(&a.key);
  // The double-modifier undo only takes the very same key, not a set holding it.
  if (r.name == kKeyboardUndo && key != nullptr && key->as<keys::ModifierSet>() != nullptr) return false;
  return set_overlaps(a, r.key, std::nullopt);
}

std::vector<Collision> collisions(const std::vector<Assignment>& assignments, const std::vector<Reserved>& reserved,
                                  const Json& context) {
  // With a double-modifier undo the undo action has no key of its own.
  const bool undoReserved = !reserved.empty() && reserved.front().name == kKeyboardUndo;
  const bool reportActive = json::lenient_flag(context, "keyboardReportActive");
  const auto takesPart = [&](const Assignment& a) { return !(undoReserved && a.name == kKeyboardUndo); };

  std::vector<Collision> found;
  for (std::size_t i = 0; i < assignments.size(); ++i) {
    const auto& a = assignments[i];
    if (!takesPart(a)) continue;
    for (std::size_t j = i + 1; j < assignments.size(); ++j) {
      const auto& b = assignments[j];
      if (!takesPart(b) || a.name == b.name) continue;
      if (const auto reason = pair_reason(a, b)) found.push_back({a.name, b.name, *reason, false});
    }
    for (const auto& r : reserved) {
      if (r.name != a.name && collides_with_reserved(a, r, reportActive)) found.push_back({a.name, r.name, r.reason, true});
    }
  }
  return found;
}

}  // namespace

Json conflicts(const Json& request) {
  const Json none(nullptr);
  const Json* contextMember = json::member(request, "context");
  const Json& context = contextMember != nullptr ? *contextMember : none;
  const Json* checkingMember = json::member(request, "checking");
  const auto checking = checkingMember != nullptr && checkingMember->is_string()
                            ? std::optional(checkingMember->get<std::string>())
                            : std::nullopt;

  Json answer = Json::array();
  const auto add = [&](std::string_view name, std::string_view reason) {
    Json item{{"action", name}, {"reason", reason}};
    if (std::find(answer.begin(), answer.end(), item) == answer.end()) answer.push_back(std::move(item));
  };
  // Collisions borrow the names of these two lists.
  const auto assignments = gather(request);
  const auto reserved = reserved_keys(context);
  for (const auto& c : collisions(assignments, reserved, context)) {
    if (!checking) {
      add(c.first, c.reason);
      if (!c.secondReserved) add(c.second, c.reason);
    } else if (c.first == *checking) {
      add(c.second, c.reason);
    } else if (!c.secondReserved && c.second == *checking) {
      add(c.first, c.reason);
    }
  }
  return answer;
}

}  // namespace kolvi::hotkey_bindings
