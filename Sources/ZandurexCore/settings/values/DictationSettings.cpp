#include "settings/values/DictationSettings.h"

#include <memory>

#include "bridge/CoreBridge.h"
#include "kolvi_core.h"

namespace zandurex {

namespace {

struct AnswerRelease {
  void operator()(char* answer) const { kolvi_string_free(answer); }
};

}  // namespace

const DictationSettings& DictationSettings::defaults() {
  // A constant function of the core: read once, kept for the process.
  static const DictationSettings settings = [] {
    const std::unique_ptr<char, AnswerRelease> answer(kolvi_dictation_settings_default());
    return DictationSettings(JSONValue::decode(answer.get()));
  }();
  return settings;
}

std::optional<DictationSettings> DictationSettings::decoded(const JSONValue& value) {
  try {
    return DictationSettings(CoreBridge::call<JSONValue>(kolvi_dictation_settings_decode, value));
  } catch (const std::runtime_error&) {
    return std::nullopt;
  }
}

std::optional<JSONValue> DictationSettings::encoded() const {
  try {
    return CoreBridge::call<JSONValue>(kolvi_dictation_settings_encode, record_);
  } catch (const std::runtime_error&) {
    return std::nullopt;
  }
}

DictationSettings DictationSettings::clamped() const {
  const auto answer =
      CoreBridge::tolerated<JSONValue>(kolvi_dictation_settings_clamp, record_, "kolvi_dictation_settings_clamp");
  return answer ? DictationSettings(*answer) : *this;
}

std::int64_t DictationSettings::playbackAttenuationPercent() const {
  return record_.member("playbackAttenuationPercent").value_or(JSONValue()).integer().value_or(0);
}

std::int64_t DictationSettings::pasteDelayMilliseconds() const {
  return record_.member("pasteDelayMilliseconds").value_or(JSONValue()).integer().value_or(0);
}

void DictationSettings::setPlaybackAttenuationPercent(std::int64_t percent) {
  setMember("playbackAttenuationPercent", percent);
}

double DictationSettings::hudWidth() const {
  return record_.member("hudWidth").value_or(JSONValue()).number().value_or(0);
}

void DictationSettings::setHudWidth(double width) { setMember("hudWidth", width); }

template <class Value>
void DictationSettings::setMember(std::string_view key, Value value) {
  auto json = record_.json();
  json[std::string(key)] = value;
  record_ = JSONValue(std::move(json));
}

}  // namespace zandurex
