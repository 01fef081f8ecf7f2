#include "audio/InputDeviceInfo.h"

#include "audio/AudioSystem.h"
#include "audio/MicrophoneWait.h"

namespace zandurex {

InputDeviceInfo InputDeviceInfo::describe(AudioSystem& system, std::uint32_t deviceID,
                                          const std::string& unknownName) {
  const auto description = system.describe(deviceID);
  std::string name = MicrophoneWait::cleanedDeviceName(description.name.value_or(""));
  if (name.empty()) name = unknownName;
  return {std::move(name), description.volume, description.isBluetooth};
}

InputDeviceInfo InputDeviceInfo::current(AudioSystem& system, const std::string& unknownName) {
  if (const auto deviceID = system.defaultInputDeviceID()) {
    return describe(system, *deviceID, unknownName);
  }
  return {unknownName, std::nullopt, false};
}

}  // namespace zandurex
