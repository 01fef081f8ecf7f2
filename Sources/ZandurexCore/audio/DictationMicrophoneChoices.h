#pragma once

#include <optional>
#include <string>
#include <vector>

#include "audio/AudioSourceLister.h"

namespace zandurex {

// The rows of the dictation microphone picker in the settings: the system
// default (value ""), every present input device, and, when the stored choice
// names none of them, a row that keeps that absent device selected as
// disconnected instead of silently switching to another.
class DictationMicrophoneChoices {
 public:
  DictationMicrophoneChoices() = delete;

  struct Device {
    std::string uid;
    std::string name;  // cleaned
    bool operator==(const Device&) const = default;
  };

  struct Row {
    std::string title;
    std::string value;  // the UID to store; "" stores no choice
    bool operator==(const Row&) const = default;
  };

  // The input devices of the lister in its order, names cleaned; a failed
  // listing gives none.
  static std::vector<Device> devices(AudioSourceListing& lister);

  static std::vector<Row> rows(const std::string& systemDefaultTitle,
                               const std::vector<Device>& devices,
                               const std::optional<std::string>& storedChoice,
                               const std::string& disconnectedTitle);

  // The picker's selection for a stored choice, and the choice to store for
  // a selected value.
  static std::string selection(const std::optional<std::string>& storedChoice);
  static std::optional<std::string> choice(const std::string& selectedValue);
};

}  // namespace zandurex
