#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "sound/DictationSound.h"

namespace zandurex {

// Every question the layout corrector asks the system and the rest of the
// application, and the few small things it has done, as one record of
// closures and constants. Main thread.
struct AutoKeyboardSystem {
  struct App {
    std::optional<std::string> bundleID;  // the application id; none when it has none
    std::int32_t pid = 0;
  };

  std::function<bool()> isSecureInput;
  std::function<std::optional<App>()> frontmostApp;
  std::function<bool()> isDictating;
  std::function<bool()> allowsFeature;
  std::function<bool(const std::string&)> allowsTypoFix;  // for a layout language
  std::function<std::vector<std::string>()> personalSpellcheckLanguages;
  std::int32_t ownPID = 0;
  std::optional<std::string> ownBundleID;
  std::function<double()> now;  // seconds of uptime: every time stamp of the corrector
  std::function<void(DictationSound)> playSound;
  std::function<void(const std::string&)> log;
  std::function<std::optional<std::string>()> otherSwitcherName;
  std::function<std::optional<std::int32_t>(std::uint32_t)> windowOwnerPID;
  std::function<bool()> isPractising;
  std::function<bool()> allowsReport;
  std::function<bool()> terminalFallbackEnabled;
};

}  // namespace zandurex
