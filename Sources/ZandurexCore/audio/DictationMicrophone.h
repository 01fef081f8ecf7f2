#pragma once

#include <optional>
#include <string>
#include <vector>

namespace zandurex {

// The dictation microphone rule: the stored choice when it names a present
// device, else the system default. Names of devices play no part.
class DictationMicrophone {
 public:
  DictationMicrophone() = delete;

  // The preferred UID when present, not empty and among the available ones.
  static std::optional<std::string> resolvedUID(const std::optional<std::string>& preferred,
                                                const std::vector<std::string>& availableUIDs);

  // The user's choice could not be honoured and the default is used.
  static bool fellBack(const std::optional<std::string>& preferred,
                       const std::optional<std::string>& resolved);
};

}  // namespace zandurex
