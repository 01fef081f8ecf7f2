#pragma once

#include <memory>
#include <mutex>
#include <string>

#include "audio/AudioSystem.h"
#include "audio/PulseContext.h"

namespace zandurex {

// The sound server through PulseAudio's client API: sources are the input
// devices (the UID is the source name, the device ID its index), sink inputs
// and source outputs of other processes are the applications' playing and
// recording streams. Reconnects on the next request when the server went away.
// Every member may be called from any thread but the server's own.
class PulseAudioSystem final : public AudioSystem {
 public:
  // Connects lazily, on the first request.
  explicit PulseAudioSystem(std::string clientName = "Zandurex");

  std::vector<Device> devices() override;
  std::vector<Stream> streams() override;
  std::string defaultInputDeviceUID() override;
  std::uint32_t deviceID(const std::string& uid) override;
  DeviceDescription describe(std::uint32_t deviceID) override;
  std::optional<std::uint32_t> defaultInputDeviceID() override;
  std::unique_ptr<AudioCapture> openInputDevice(const std::string& uid,
                                                std::uint32_t deviceID) override;
  std::unique_ptr<AudioCapture> openApplication(const std::string& bundlePath,
                                                const std::string& name) override;
  // The server grants every client its sources.
  PermissionState microphonePermission() override { return PermissionState::granted; }
  std::unique_ptr<AudioSubscription> watchInputDevices(std::function<void()> onChange) override;
  std::unique_ptr<AudioSubscription> watchStreams(StreamHandler onEvent) override;

  // Source outputs carry this bit in their object ID, so that they never
  // collide with sink inputs.
  static constexpr std::uint32_t recordingStreamBit = 0x80000000u;

  // A ready connection, made anew when there is none. Throws AudioServerError.
  std::shared_ptr<PulseContext> connection();

 private:
  std::string clientName_;
  std::mutex mutex_;
  std::shared_ptr<PulseContext> context_;
};

}  // namespace zandurex
