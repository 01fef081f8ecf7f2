#include "triggers/TriggerTypes.h"

namespace zandurex {
namespace {

std::int64_t readMs(const JSONValue& value, const char* member) {
  const auto found = value.member(member);
  const auto ms = found ? found->integer() : std::nullopt;
  if (!ms) throw TriggerKeyID::DecodeError(member, "not an integer");
  return *ms;
}

constexpr std::string_view gestureNames[] = {"hold", "tap", "tapHold"};

}  // namespace

std::string_view gestureName(TriggerGesture gesture) { return gestureNames[static_cast<int>(gesture)]; }

std::optional<TriggerGesture> gestureNamed(std::string_view name) {
  for (int i = 0; i < 3; ++i)
    if (gestureNames[i] == name) return static_cast<TriggerGesture>(i);
  return std::nullopt;
}

JSONValue TriggerSend::encoded() const {
  return JSONValue::Object{{"key", key.encoded()}, {"windowMs", windowMs}, {"doubleGapMs", doubleGapMs}};
}

TriggerSend TriggerSend::decoded(const JSONValue& value) {
  const auto key = value.member("key");
  if (!key) throw TriggerKeyID::DecodeError("key", "missing");
  return {TriggerKeyID::decoded(*key), readMs(value, "windowMs"), readMs(value, "doubleGapMs")};
}

std::optional<TriggerPress> TriggerStep::pressForActionAt(std::size_t index) const {
  if (actionPresses) return (*actionPresses)[index];
  if (actions[index].kind == TriggerAction::Kind::requestSubmit) return std::nullopt;
  return press;
}

bool operator==(const TriggerStep& lhs, const TriggerStep& rhs) {
  if (lhs.verdict != rhs.verdict || lhs.replay != rhs.replay || lhs.actions != rhs.actions ||
      lhs.nextDeadline != rhs.nextDeadline || lhs.press != rhs.press)
    return false;
  for (std::size_t i = 0; i < lhs.actions.size(); ++i)
    if (lhs.pressForActionAt(i) != rhs.pressForActionAt(i)) return false;
  return true;
}

GestureConfig::GestureConfig(std::vector<TriggerBinding> bindings, std::int64_t tapGapMs,
                             std::optional<TriggerSend> send, std::map<GestureActionID, std::string> actionGroups,
                             std::set<GestureActionID> independentToggles)
    : bindings(std::move(bindings)),
      tapGapMs(tapGapMs),
      send(std::move(send)),
      actionGroups(std::move(actionGroups)),
      independentToggles(std::move(independentToggles)) {
  for (const auto& binding : this->bindings)
    if (binding.isIndependent && binding.isToggleLike()) this->independentToggles.insert(binding.action);
}

}  // namespace zandurex
