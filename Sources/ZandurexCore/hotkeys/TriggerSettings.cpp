#include "hotkeys/TriggerSettings.h"

#include <stdexcept>

#include "hotkeys/FixedCoreAnswer.h"

namespace zandurex {
namespace {

struct Choices {
  TriggerSettings::Timing timing;
  std::set<std::uint32_t> bareKeyCodes;
  std::vector<std::uint32_t> functionKeyCodes;
};

[[noreturn]] void malformed(const char* member) {
  throw std::logic_error(std::string("kolvi_dictation_settings_choices answered no valid \"") + member + "\"");
}

std::int64_t integerMember(const JSONValue& object, const char* member) {
  const auto value = object.member(member);
  if (!value || !value->integer()) malformed(member);
  return *value->integer();
}

TriggerSettings::Bounds boundsMember(const JSONValue& object, const char* member) {
  const auto value = object.member(member);
  if (!value) malformed(member);
  return {integerMember(*value, "min"), integerMember(*value, "max")};
}

std::vector<std::uint32_t> codesMember(const JSONValue& object, const char* member) {
  const auto value = object.member(member);
  const auto elements = value ? value->array() : std::nullopt;
  if (!elements) malformed(member);
  std::vector<std::uint32_t> codes;
  for (const auto& element : *elements) {
    const auto code = element.integer();
    if (!code || *code < 0 || *code > UINT32_MAX) malformed(member);
    codes.push_back(static_cast<std::uint32_t>(*code));
  }
  return codes;
}

// A fixed answer of the build: fetched once, any failure is fatal at first use.
const Choices& choices() {
  static const Choices fetched = [] {
    const auto answer = fixedCoreAnswer(kolvi_dictation_settings_choices(), "kolvi_dictation_settings_choices");
    const auto timing = answer.member("triggerTiming");
    if (!timing) malformed("triggerTiming");
    Choices result;
    result.timing = {boundsMember(*timing, "row"),
                     boundsMember(*timing, "tapGap"),
                     boundsMember(*timing, "sendWindow"),
                     boundsMember(*timing, "sendDoubleGap"),
                     integerMember(*timing, "defaultTapGapMs"),
                     integerMember(*timing, "defaultSendWindowMs"),
                     integerMember(*timing, "defaultSendDoubleGapMs"),
                     integerMember(*timing, "modifierHoldMs"),
                     integerMember(*timing, "step")};
    const auto bare = codesMember(answer, "triggerBareKeyCodes");
    result.bareKeyCodes = {bare.begin(), bare.end()};
    result.functionKeyCodes = codesMember(answer, "triggerFunctionKeyCodes");
    return result;
  }();
  return fetched;
}

bool isAbsent(const std::optional<JSONValue>& member) {
  return !member || member->kind() == JSONValue::Kind::null;
}

}  // namespace

const TriggerSettings::Timing& TriggerSettings::timing() { return choices().timing; }
const std::set<std::uint32_t>& TriggerSettings::bareKeyCodes() { return choices().bareKeyCodes; }
const std::vector<std::uint32_t>& TriggerSettings::functionKeyCodes() { return choices().functionKeyCodes; }

JSONValue TriggerSettings::encoded() const {
  JSONValue::Object members{{"tapGapMs", tapGapMs}, {"send", send ? send->encoded() : JSONValue()}};
  for (const auto method : orderedTriggerMethods) {
    const auto row = rows.find(method);
    if (row != rows.end()) members.emplace(std::string(method.rowName()), row->second.encoded());
  }
  return members;
}

TriggerSettings TriggerSettings::decoded(const JSONValue& value) {
  if (value.kind() != JSONValue::Kind::object) throw TriggerKeyID::DecodeError("triggers", "not an object");
  TriggerSettings settings;
  const auto tapGap = value.member("tapGapMs");
  if (isAbsent(tapGap)) {
    settings.tapGapMs = timing().defaultTapGapMs;
  } else if (const auto ms = tapGap->integer()) {
    settings.tapGapMs = *ms;
  } else {
    throw TriggerKeyID::DecodeError("tapGapMs", "not an integer");
  }
  if (const auto send = value.member("send"); !isAbsent(send)) settings.send = TriggerSend::decoded(*send);
  for (const auto method : orderedTriggerMethods)
    if (const auto row = value.member(method.rowName()); !isAbsent(row))
      settings.rows.emplace(method, TriggerRow::decoded(*row));
  return settings;
}

}  // namespace zandurex
