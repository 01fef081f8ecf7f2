#include "hud/HUDStatus.h"

#include "localization/Localization.h"

namespace zandurex {

std::string HUDStatus::displayedKey(bool awaitsSound) const {
  if (downloadStatusKey) return *downloadStatusKey;
  if (messageKey) return *messageKey;
  if (micWaitDevice) return "hud.waitingForMicrophone";
  if (awaitsSound) return "hud.preparing";
  return baseStatusKey;
}

std::string HUDStatus::displayText(const std::string& key) const {
  if (key == "hud.secureInputApp") {
    return secureInputApp ? formatText(L(key), {*secureInputApp}) : L("hud.secureInput");
  }
  if (key == "hud.waitingForMicrophone" && micWaitDevice) return formatText(L(key), {*micWaitDevice});
  if (key == "hud.insertNoField" && pasteLastHotkey) return formatText(L(key), {*pasteLastHotkey});
  if (key == "hud.targetLanguageNotReady") return formatText(L(key), {L("settings.tab.translation")});
  return L(key);
}

void HUDStatus::clearOverrides() {
  messageKey.reset();
  downloadStatusKey.reset();
  micWaitDevice.reset();
}

std::string HUDStatus::downloadingKey(std::string_view resourceID, bool isLocalModel) {
  return isLocalModel ? "hud.downloading.translationModel" : "hud.downloading." + std::string(resourceID);
}

std::string formatText(std::string text, const std::vector<std::string>& arguments) {
  // One pass from the left, so a marker inside an argument stays as it is.
  std::string result;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const bool marker = text[at] == '%' && at + 1 < text.size() && text[at + 1] >= '1' && text[at + 1] <= '9';
    const std::size_t index = marker ? static_cast<std::size_t>(text[at + 1] - '1') : 0;
    if (marker && index < arguments.size()) {
      result += arguments[index];
      ++at;
    } else {
      result += text[at];
    }
  }
  return result;
}

}  // namespace zandurex
