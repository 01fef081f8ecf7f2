#include "hotkeys/TriggerRow.h"

namespace zandurex {

JSONValue TriggerRow::encoded() const {
  return JSONValue::Object{{"key", key ? key->encoded() : JSONValue()},
                           {"gesture", std::string(gestureName(gesture))},
                           {"ms", ms}};
}

TriggerRow TriggerRow::decoded(const JSONValue& value) {
  if (value.kind() != JSONValue::Kind::object) throw TriggerKeyID::DecodeError("row", "not an object");
  const auto key = value.member("key");
  const auto gestureText = value.member("gesture");
  const auto gesture = gestureText && gestureText->string() ? gestureNamed(*gestureText->string()) : std::nullopt;
  if (!gesture) throw TriggerKeyID::DecodeError("gesture", "unknown value");
  const auto ms = value.member("ms");
  if (!ms || !ms->integer()) throw TriggerKeyID::DecodeError("ms", "not an integer");
  return {!key || key->kind() == JSONValue::Kind::null ? std::nullopt : std::optional(TriggerKeyID::decoded(*key)), *gesture,
          *ms->integer()};
}

}  // namespace zandurex
