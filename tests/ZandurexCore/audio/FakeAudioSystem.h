#pragma once
// A scripted sound server for the tests of the lists, the dictation
// microphone and the activity monitor.
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "audio/AudioSourceFailure.h"
#include "audio/AudioSystem.h"

namespace zandurex::test {

class FakeAudioSystem : public AudioSystem {
 public:
  std::vector<Device> deviceList;
  std::vector<Stream> streamList;
  std::map<std::uint32_t, DeviceDescription> descriptions;
  std::optional<std::string> defaultUID;
  PermissionState permission = PermissionState::granted;
  bool listingFails = false;
  bool subscriptionsFail = false;
  std::function<void(const std::string& uid)> openingDevice;  // may throw
  int deviceListings = 0;
  int deviceOpens = 0;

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
  PermissionState microphonePermission() override { return permission; }
  std::unique_ptr<AudioSubscription> watchInputDevices(std::function<void()> onChange) override;
  std::unique_ptr<AudioSubscription> watchStreams(StreamHandler onEvent) override;

  // Calls the live subscribers as the server thread would.
  void reportDeviceChange();
  void reportStream(StreamEvent event, std::uint32_t objectID);
  std::size_t streamWatchers() const;

 private:
  struct Subscription;
  mutable std::mutex mutex_;
  std::map<int, std::function<void()>> deviceWatchers_;
  std::map<int, StreamHandler> streamWatchers_;
  int nextWatcher_ = 0;
};

}  // namespace zandurex::test
