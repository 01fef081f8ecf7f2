#include "hud/HUDModeChoices.h"

namespace zandurex::HUDModeChoices {

std::vector<HUDSessionMode> menu(HUDSessionMode current) {
  std::vector<HUDSessionMode> choices;
  for (const HUDSessionMode mode : {HUDSessionMode::plain, HUDSessionMode::translated}) {
    if (mode != current) choices.push_back(mode);
  }
  return choices;
}

std::string labelKey(HUDSessionMode mode, HUDPanelMode panel) {
  const bool secretary = panel == HUDPanelMode::secretary;
  switch (mode) {
    case HUDSessionMode::plain:
      return secretary ? "hud.modeChoice.secretaryPlain" : "menu.plainDictation";
    case HUDSessionMode::translated:
      return secretary ? "hud.modeChoice.secretaryTranslated" : "menu.translatedDictation";
    case HUDSessionMode::prompt:
      return "menu.promptDictation";
  }
  return "menu.plainDictation";
}

std::string symbol(HUDSessionMode mode) {
  switch (mode) {
    case HUDSessionMode::plain:
      return "mic";
    case HUDSessionMode::translated:
      return "globe";
    case HUDSessionMode::prompt:
      return "sparkles";
  }
  return "mic";
}

std::string listeningKey(HUDSessionMode mode) {
  return mode == HUDSessionMode::translated ? "hud.listeningTranslated" : "hud.listening";
}

}  // namespace zandurex::HUDModeChoices
