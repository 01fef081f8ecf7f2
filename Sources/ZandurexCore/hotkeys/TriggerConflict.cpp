#include "hotkeys/TriggerConflict.h"

#include <optional>

namespace zandurex {
namespace {

std::optional<TriggerMethod> methodMember(const JSONValue& value, const char* member) {
  const auto name = value.member(member);
  const auto text = name ? name->string() : std::nullopt;
  return text ? TriggerMethod::named(*text) : std::nullopt;
}

// The payload of a known kind; nothing when a member does not read.
std::optional<TriggerConflict> payload(const JSONValue& value, const std::string& kind) {
  if (kind == "duplicateKeyGesturePair") {
    const auto rows = value.member("rows");
    const auto names = rows ? rows->array() : std::nullopt;
    if (!names) return std::nullopt;
    std::vector<TriggerMethod> methods;
    for (const auto& name : *names) {
      const auto text = name.string();
      const auto method = text ? TriggerMethod::named(*text) : std::nullopt;
      if (!method) return std::nullopt;
      methods.push_back(*method);
    }
    return TriggerConflict::duplicateKeyGesturePair(std::move(methods));
  }
  if (kind == "invalidSendBareKey") return TriggerConflict::invalidSendBareKey();
  const auto row = methodMember(value, "row");
  if (!row) return std::nullopt;
  if (kind == "invalidBareKey") return TriggerConflict::invalidBareKey(*row);
  if (kind == "holdMsBelowMinimum") {
    const auto minimum = value.member("minimumMs");
    if (!minimum || !minimum->integer()) return std::nullopt;
    return TriggerConflict::holdMsBelowMinimum(*row, *minimum->integer());
  }
  if (kind == "tapMsExceedsHold") {
    const auto holdRow = methodMember(value, "holdRow");
    if (!holdRow) return std::nullopt;
    return TriggerConflict::tapMsExceedsHold(*row, *holdRow);
  }
  return std::nullopt;
}

}  // namespace

TriggerConflict TriggerConflict::duplicateKeyGesturePair(std::vector<TriggerMethod> rows) {
  TriggerConflict conflict;
  conflict.kind = Kind::duplicateKeyGesturePair;
  conflict.rows = std::move(rows);
  return conflict;
}

TriggerConflict TriggerConflict::holdMsBelowMinimum(TriggerMethod row, std::int64_t minimumMs) {
  TriggerConflict conflict;
  conflict.kind = Kind::holdMsBelowMinimum;
  conflict.row = row;
  conflict.minimumMs = minimumMs;
  return conflict;
}

TriggerConflict TriggerConflict::invalidBareKey(TriggerMethod row) {
  TriggerConflict conflict;
  conflict.kind = Kind::invalidBareKey;
  conflict.row = row;
  return conflict;
}

TriggerConflict TriggerConflict::tapMsExceedsHold(TriggerMethod row, TriggerMethod holdRow) {
  TriggerConflict conflict;
  conflict.kind = Kind::tapMsExceedsHold;
  conflict.row = row;
  conflict.holdRow = holdRow;
  return conflict;
}

TriggerConflict TriggerConflict::invalidSendBareKey() {
  TriggerConflict conflict;
  conflict.kind = Kind::invalidSendBareKey;
  return conflict;
}

TriggerConflict TriggerConflict::unknown(std::string kind) {
  TriggerConflict conflict;
  conflict.unknownKind = std::move(kind);
  return conflict;
}

TriggerConflict TriggerConflict::decoded(const JSONValue& value) {
  const auto kindValue = value.kind() == JSONValue::Kind::object ? value.member("kind") : std::nullopt;
  const auto kind = kindValue ? kindValue->string() : std::nullopt;
  if (!kind) return unknown("unknown");
  if (auto known = payload(value, *kind)) return *known;
  return unknown(*kind);
}

}  // namespace zandurex
