#pragma once

#include <string>
#include <vector>

#include "hud/HUDAppearance.h"

namespace zandurex {

// The groups of the panel's row, in row order.
enum class HUDControlGroup { indicator, mode, status, level, count, terms, pause, styles, languages, close };

enum class HUDPanelMode { dictation, secretary };
enum class HUDSessionMode { plain, translated, prompt };

// What decides which groups the row shows.
struct HUDRowState {
  HUDPanelMode mode = HUDPanelMode::dictation;
  HUDSessionMode sessionMode = HUDSessionMode::translated;
  HUDAppearance appearance;
  bool spinnerVisible = false;
  bool pauseSliderExists = false;
  std::string currentStatusKey = "hud.listening";
  bool hasMessage = false;         // a message key is set
  bool hasDownloadStatus = false;  // a download status key is set
};

// With the mode name off, a plain listening panel shows no text; every
// other status and every message does.
bool showsStatusText(const HUDRowState& state);
bool isListeningKey(const std::string& key);
std::vector<HUDControlGroup> visibleControlGroups(const HUDRowState& state);
// Dot or mode button, level, close and nothing else.
bool usesSymmetricLevelControls(const std::vector<HUDControlGroup>& groups);
// The level floats on the screen without a backdrop when it is alone and
// not drawn as a bar.
bool floatsLevel(const std::vector<HUDControlGroup>& groups, HUDLevelStyle style);

}  // namespace zandurex
