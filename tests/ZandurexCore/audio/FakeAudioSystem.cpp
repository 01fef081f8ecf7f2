#include "ZandurexCore/audio/FakeAudioSystem.h"

#include "audio/AudioServerError.h"

namespace zandurex::test {

namespace {

// A capture that is never started in these tests.
class InertCapture final : public AudioCapture {
 public:
  explicit InertCapture(OwnedPCMFormat format) : format_(format) {}
  OwnedPCMFormat format() const override { return format_; }
  CaptureStart startBlocks(CaptureIOProc::BlockHandler, CaptureEndHandler) override {
    return CaptureStart::started;
  }

 protected:
  void stopCapture() override {}

 private:
  OwnedPCMFormat format_;
};

}  // namespace

struct FakeAudioSystem::Subscription : AudioSubscription {
  Subscription(FakeAudioSystem& system, int id) : system(system), id(id) {}
  ~Subscription() override {
    std::lock_guard lock(system.mutex_);
    system.deviceWatchers_.erase(id);
    system.streamWatchers_.erase(id);
  }
  FakeAudioSystem& system;
  int id;
};

std::vector<AudioSystem::Device> FakeAudioSystem::devices() {
  ++deviceListings;
  if (listingFails) throw AudioServerError(6, "чтение устройств");
  return deviceList;
}

std::vector<AudioSystem::Stream> FakeAudioSystem::streams() {
  if (listingFails) throw AudioServerError(6, "чтение потоков");
  return streamList;
}

std::string FakeAudioSystem::defaultInputDeviceUID() {
  if (!defaultUID) throw AudioServerError(5, "чтение устройства ввода по умолчанию");
  return *defaultUID;
}

std::uint32_t FakeAudioSystem::deviceID(const std::string& uid) {
  for (const auto& device : deviceList) {
    if (device.uid == uid) return device.deviceID;
  }
  throw AudioSourceFailure::deviceNotFound(uid);
}

AudioSystem::DeviceDescription FakeAudioSystem::describe(std::uint32_t deviceID) {
  const auto found = descriptions.find(deviceID);
  return found == descriptions.end() ? DeviceDescription{} : found->second;
}

std::optional<std::uint32_t> FakeAudioSystem::defaultInputDeviceID() {
  if (!defaultUID) return std::nullopt;
  try {
    return deviceID(*defaultUID);
  } catch (...) {
    return std::nullopt;
  }
}

std::unique_ptr<AudioCapture> FakeAudioSystem::openInputDevice(const std::string& uid,
                                                               std::uint32_t) {
  ++deviceOpens;
  if (openingDevice) openingDevice(uid);
  return std::make_unique<InertCapture>(OwnedPCMFormat::recognition());
}

std::unique_ptr<AudioCapture> FakeAudioSystem::openApplication(const std::string& bundlePath,
                                                               const std::string& name) {
  for (const auto& stream : streamList) {
    if (stream.bundlePath == bundlePath && stream.isPlaying) {
      return std::make_unique<InertCapture>(OwnedPCMFormat::recognition());
    }
  }
  throw AudioSourceFailure::noAudioProcesses(name);
}

std::unique_ptr<AudioSubscription> FakeAudioSystem::watchInputDevices(
    std::function<void()> onChange) {
  if (subscriptionsFail) return nullptr;
  std::lock_guard lock(mutex_);
  deviceWatchers_[nextWatcher_] = std::move(onChange);
  return std::make_unique<Subscription>(*this, nextWatcher_++);
}

std::unique_ptr<AudioSubscription> FakeAudioSystem::watchStreams(StreamHandler onEvent) {
  if (subscriptionsFail) return nullptr;
  std::lock_guard lock(mutex_);
  streamWatchers_[nextWatcher_] = std::move(onEvent);
  return std::make_unique<Subscription>(*this, nextWatcher_++);
}

void FakeAudioSystem::reportDeviceChange() {
  std::vector<std::function<void()>> watchers;
  {
    std::lock_guard lock(mutex_);
    for (const auto& [id, watcher] : deviceWatchers_) watchers.push_back(watcher);
  }
  for (const auto& watcher : watchers) watcher();
}

void FakeAudioSystem::reportStream(StreamEvent event, std::uint32_t objectID) {
  std::vector<StreamHandler> watchers;
  {
    std::lock_guard lock(mutex_);
    for (const auto& [id, watcher] : streamWatchers_) watchers.push_back(watcher);
  }
  for (const auto& watcher : watchers) watcher(event, objectID);
}

std::size_t FakeAudioSystem::streamWatchers() const {
  std::lock_guard lock(mutex_);
  return streamWatchers_.size();
}

}  // namespace zandurex::test
