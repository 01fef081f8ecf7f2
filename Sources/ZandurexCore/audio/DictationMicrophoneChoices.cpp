#include "audio/DictationMicrophoneChoices.h"

#include <algorithm>

#include "audio/MicrophoneWait.h"

namespace zandurex {

std::vector<DictationMicrophoneChoices::Device> DictationMicrophoneChoices::devices(
    AudioSourceListing& lister) {
  std::vector<Device> devices;
  try {
    for (const auto& source : lister.inputDevices()) {
      if (source.kind() != AudioSource::Kind::inputDevice) continue;
      devices.push_back({source.identifier(), MicrophoneWait::cleanedDeviceName(source.displayName())});
    }
  } catch (const std::exception&) {
    return {};
  }
  return devices;
}

std::vector<DictationMicrophoneChoices::Row> DictationMicrophoneChoices::rows(
    const std::string& systemDefaultTitle, const std::vector<Device>& devices,
    const std::optional<std::string>& storedChoice, const std::string& disconnectedTitle) {
  std::vector<Row> rows{{systemDefaultTitle, ""}};
  for (const auto& device : devices) rows.push_back({device.name, device.uid});
  const bool present = std::any_of(devices.begin(), devices.end(), [&](const Device& device) {
    return storedChoice && device.uid == *storedChoice;
  });
  if (storedChoice && !storedChoice->empty() && !present) {
    rows.push_back({disconnectedTitle, *storedChoice});
  }
  return rows;
}

std::string DictationMicrophoneChoices::selection(const std::optional<std::string>& storedChoice) {
  return storedChoice.value_or("");
}

std::optional<std::string> DictationMicrophoneChoices::choice(const std::string& selectedValue) {
  if (selectedValue.empty()) return std::nullopt;
  return selectedValue;
}

}  // namespace zandurex
