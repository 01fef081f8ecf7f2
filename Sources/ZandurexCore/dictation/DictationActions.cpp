#include "dictation/DictationActions.h"

#include <algorithm>

namespace zandurex {

const GestureActionID DictationActions::pushToTalk("dictation.pushToTalk");
const GestureActionID DictationActions::pushToTalkTranslated("dictation.pushToTalk.translated");
const GestureActionID DictationActions::handsFree("dictation.handsFree");
const GestureActionID DictationActions::handsFreeTranslated("dictation.handsFree.translated");

namespace {

const GestureActionID& idOf(TriggerMethod method) {
  if (method.kind == TriggerMethod::Kind::pushToTalk)
    return method.translated ? DictationActions::pushToTalkTranslated : DictationActions::pushToTalk;
  return method.translated ? DictationActions::handsFreeTranslated : DictationActions::handsFree;
}

bool isTranslated(GestureActionID action) {
  return action == DictationActions::pushToTalkTranslated || action == DictationActions::handsFreeTranslated;
}

}  // namespace

const std::array<GestureActionID, 4>& DictationActions::ids() {
  static const std::array<GestureActionID, 4> ids{pushToTalk, pushToTalkTranslated, handsFree, handsFreeTranslated};
  return ids;
}

GestureConfig DictationActions::gestureConfig(const TriggerSettings& settings) {
  std::vector<TriggerBinding> bindings;
  for (const TriggerMethod method : orderedTriggerMethods) {
    const auto row = settings.rows.find(method);
    if (row == settings.rows.end() || !row->second.key) continue;
    const GestureActionID action = idOf(method);
    std::set<GestureActionID> alsoStops;
    if (action == handsFree) alsoStops.insert(handsFreeTranslated);
    bindings.push_back({action, *kind(action), *row->second.key, row->second.gesture, row->second.ms, group, alsoStops,
                        row->second.gesture == TriggerGesture::hold, false});
  }
  std::map<GestureActionID, std::string> groups;
  for (const auto& id : ids()) groups.emplace(id, group);
  return GestureConfig(std::move(bindings), settings.tapGapMs, settings.send, std::move(groups));
}

std::string DictationActions::refusalKey(const std::optional<GestureActionID>& action) {
  if (!action) return sendRefusalKey;
  if (*action == pushToTalk) return "settings.hotkey.holdPlain";
  if (*action == pushToTalkTranslated) return "settings.hotkey.holdTranslated";
  if (*action == handsFree) return "menu.plainDictation";
  if (*action == handsFreeTranslated) return "menu.translatedDictation";
  return action->rawValue();
}

std::optional<GestureActionKind> DictationActions::kind(GestureActionID action) {
  if (action == pushToTalk || action == pushToTalkTranslated) return GestureActionKind::whileHeld;
  if (action == handsFree || action == handsFreeTranslated) return GestureActionKind::toggle;
  return std::nullopt;
}

std::string_view rawValue(HotkeyCombo combo) {
  switch (combo) {
    case HotkeyCombo::optionSpace:
      return "optionSpace";
    case HotkeyCombo::optionCtrlSpace:
      return "optionCtrlSpace";
    case HotkeyCombo::promptDictation:
      return "promptDictation";
  }
  return "optionSpace";
}

std::optional<HotkeyCombo> DictationActions::combo(GestureActionID action) {
  if (!kind(action)) return std::nullopt;
  return isTranslated(action) ? HotkeyCombo::optionCtrlSpace : HotkeyCombo::optionSpace;
}

}  // namespace zandurex
