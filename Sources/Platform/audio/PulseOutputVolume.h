#pragma once

#include "audio/OutputVolumeControlling.h"
#include "audio/PulseAudioSystem.h"

namespace zandurex {

// The default sink's volume: the loudest channel as a fraction of the
// server's normal volume. Setting scales every channel alike, so the balance
// stays as the user set it. Any thread but the server's own.
class PulseOutputVolume final : public OutputVolumeControlling {
 public:
  explicit PulseOutputVolume(PulseAudioSystem& system) : system_(system) {}

  std::optional<OutputVolumeTarget> defaultOutputTarget() override;
  std::optional<float> volume(const OutputVolumeTarget& target) override;
  bool setVolume(float volume, const OutputVolumeTarget& target) override;

 private:
  PulseAudioSystem& system_;
};

}  // namespace zandurex
