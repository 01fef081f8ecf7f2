#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zandurex {

// What the panel's status line says: the session's listening key and the
// states that override it, and the text each key reads. Main thread.
struct HUDStatus {
  std::string baseStatusKey = "hud.listening";
  // A message over the base status; a raw message holds its text.
  std::optional<std::string> messageKey;
  std::optional<std::string> downloadStatusKey;
  std::optional<std::string> micWaitDevice;
  // Fill the texts of "hud.insertNoField" and "hud.secureInputApp".
  std::optional<std::string> pasteLastHotkey;
  std::optional<std::string> secureInputApp;

  // A download outranks a message, which outranks the microphone wait,
  // then preparing (awaitsSound), then the base key.
  std::string displayedKey(bool awaitsSound) const;
  // The localised text of a key; a few keys are formats filled from the
  // state, and a text that is no key reads as itself.
  std::string displayText(const std::string& key) const;
  // show and hide clear the message, the download and the microphone wait.
  void clearOverrides();

  static std::string downloadingKey(std::string_view resourceID, bool isLocalModel);
};

// Replaces %1 … %9 with the arguments in order; markers without an
// argument stay.
std::string formatText(std::string text, const std::vector<std::string>& arguments);

}  // namespace zandurex
