#include "settings/values/SubtitleAppearance.h"

#include <algorithm>

namespace zandurex {

namespace {

constexpr double kMinimumFrameWidth = 320;
constexpr double kMinimumFrameHeight = 96;

bool absent(const std::optional<JSONValue>& member) {
  return !member || member->kind() == JSONValue::Kind::null;
}

}  // namespace

SubtitleAppearance SubtitleAppearance::defaults() { return {}; }

std::optional<SubtitleAppearance> SubtitleAppearance::decoded(const JSONValue& value) {
  if (value.kind() != JSONValue::Kind::object) return std::nullopt;
  SubtitleAppearance appearance;
  for (const auto& [key, member] : value.json().items()) {
    if (key != "frame" && key != "translationTarget" && key != "termPresetID" && key != "includesGeneralTerms") {
      appearance.otherMembers.emplace(key, JSONValue(member));
    }
  }
  if (const auto frame = value.member("frame"); !absent(frame)) {
    appearance.frame = SubtitleFrame::decoded(*frame);
    if (!appearance.frame) return std::nullopt;
  }
  if (const auto target = value.member("translationTarget"); !absent(target)) {
    const auto text = target->string();
    if (!text) return std::nullopt;
    appearance.translationTarget = zandurex::translationTarget(*text).value_or(TranslationTarget::ru);
  }
  if (const auto preset = value.member("termPresetID")) appearance.termPresetID = preset->string();
  if (const auto includes = value.member("includesGeneralTerms"); !absent(includes)) {
    const auto flag = includes->boolean();
    if (!flag) return std::nullopt;
    appearance.includesGeneralTerms = *flag;
  }
  return appearance;
}

JSONValue SubtitleAppearance::encoded() const {
  auto members = otherMembers;
  members["frame"] = frame ? frame->encoded() : JSONValue();
  members["translationTarget"] = std::string(code(translationTarget));
  members["termPresetID"] = termPresetID ? JSONValue(*termPresetID) : JSONValue();
  members["includesGeneralTerms"] = includesGeneralTerms;
  return members;
}

SubtitleAppearance SubtitleAppearance::clamped() const {
  SubtitleAppearance appearance = *this;
  if (appearance.frame) {
    appearance.frame->width = std::max(appearance.frame->width, kMinimumFrameWidth);
    appearance.frame->height = std::max(appearance.frame->height, kMinimumFrameHeight);
  }
  return appearance;
}

}  // namespace zandurex
