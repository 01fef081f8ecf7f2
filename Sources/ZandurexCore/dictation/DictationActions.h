#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "hotkeys/TriggerSettings.h"
#include "triggers/TriggerTypes.h"

namespace zandurex {

// The kind of dictation a trigger starts: plain, translated, or a prompt.
enum class HotkeyCombo { optionSpace, optionCtrlSpace, promptDictation };

// "optionSpace", "optionCtrlSpace", "promptDictation": the names the usage
// statistics know the session kinds by.
std::string_view rawValue(HotkeyCombo combo);

// The four trigger actions of dictation (hold-to-talk and hands-free, each
// plain and translated) and the gesture configuration of the user's
// dictation trigger settings.
class DictationActions {
 public:
  DictationActions() = delete;

  static const GestureActionID pushToTalk;
  static const GestureActionID pushToTalkTranslated;
  static const GestureActionID handsFree;
  static const GestureActionID handsFreeTranslated;
  static constexpr const char* group = "dictation";
  static constexpr const char* sendRefusalKey = "settings.dictation.triggers.send";

  // In the order of the trigger methods.
  static const std::array<GestureActionID, 4>& ids();
  static GestureConfig gestureConfig(const TriggerSettings& settings);
  // The text key naming the action; the send key's for no action and the
  // identifier itself for one that is not dictation's.
  static std::string refusalKey(const std::optional<GestureActionID>& action);
  static std::optional<GestureActionKind> kind(GestureActionID action);
  static std::optional<HotkeyCombo> combo(GestureActionID action);
};

}  // namespace zandurex
