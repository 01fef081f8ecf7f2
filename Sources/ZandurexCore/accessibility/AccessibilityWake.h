#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "concurrency/KolviMutex.h"

namespace zandurex {

// Some applications (browsers and web-runtime applications above all) keep
// their accessibility tree unpublished until an assistive client asks. wake()
// asks the frontmost application once per running process, before its
// focused field or the text under the pointer is read. Any thread.
class AccessibilityWake {
 public:
  static constexpr int attributeUnsupported = -25205;
  static constexpr int cannotComplete = -25204;
  static constexpr std::string_view manualAttribute = "AXManualAccessibility";
  static constexpr std::string_view enhancedAttribute = "AXEnhancedUserInterface";

  struct Application {
    std::int32_t processIdentifier = 0;
    std::optional<std::string> bundleIdentifier;
    std::optional<std::string> localizedName;
  };

  // The desktop's side; setAttribute answers the accessibility result code
  // (0 when taken) and gives up after half a second.
  struct Desktop {
    std::function<std::optional<Application>()> frontmost;
    std::function<int(const Application&, std::string_view attribute)> setAttribute;
    std::function<double()> now;  // seconds, monotonic
    std::function<void(std::string)> journal;
  };

  explicit AccessibilityWake(Desktop desktop) : desktop_(std::move(desktop)) {}

  void wake();

  static bool needsEnhancedUserInterface(const std::optional<std::string>& bundleIdentifier, int manualStatus);

 private:
  Desktop desktop_;
  KolviMutex<std::set<std::int32_t>> woken_;
};

}  // namespace zandurex
