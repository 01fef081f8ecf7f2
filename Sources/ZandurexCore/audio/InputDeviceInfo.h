#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace zandurex {

class AudioSystem;

// The short description of an input device that the dictation HUD and the
// quiet-microphone report show.
struct InputDeviceInfo {
  std::string name;             // cleaned display name
  std::optional<float> volume;  // input volume 0..1 as the server reports it
  bool isBluetooth = false;

  // The device with that ID; a device without a usable name is called
  // unknownName (the localised "unknown microphone" text). Never fails.
  static InputDeviceInfo describe(AudioSystem& system, std::uint32_t deviceID,
                                  const std::string& unknownName);

  // The default input device, or unknownName without volume when none.
  static InputDeviceInfo current(AudioSystem& system, const std::string& unknownName);

  bool operator==(const InputDeviceInfo&) const = default;
};

}  // namespace zandurex
