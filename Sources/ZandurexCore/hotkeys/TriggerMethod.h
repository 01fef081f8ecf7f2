#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace zandurex {

// One of the four dictation methods a trigger row starts.
struct TriggerMethod {
  enum class Kind { pushToTalk, handsFree };
  Kind kind = Kind::pushToTalk;
  bool translated = false;

  static constexpr TriggerMethod pushToTalk(bool translated) { return {Kind::pushToTalk, translated}; }
  static constexpr TriggerMethod handsFree(bool translated) { return {Kind::handsFree, translated}; }

  // "pushToTalk", "pushToTalkTranslated", "handsFree", "handsFreeTranslated".
  std::string_view rowName() const;
  static std::optional<TriggerMethod> named(std::string_view rowName);

  friend constexpr auto operator<=>(const TriggerMethod&, const TriggerMethod&) = default;
};

// The order in which rows are listed and written.
inline constexpr std::array<TriggerMethod, 4> orderedTriggerMethods{
    TriggerMethod::pushToTalk(false), TriggerMethod::pushToTalk(true), TriggerMethod::handsFree(false),
    TriggerMethod::handsFree(true)};

}  // namespace zandurex
