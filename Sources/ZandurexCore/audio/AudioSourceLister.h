#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "audio/AudioCapture.h"
#include "audio/AudioSource.h"
#include "audio/AudioSystem.h"
#include "system/PermissionState.h"

namespace zandurex {

// One row of the application list.
struct ListedApplication {
  AudioSource source;  // always an application
  bool isPlaying = false;

  bool operator==(const ListedApplication&) const = default;
};

// Lists and opens audio sources without knowing the platform.
class AudioSourceListing {
 public:
  virtual ~AudioSourceListing() = default;
  // Throw SystemFailure::refused when the list cannot be taken.
  virtual std::vector<AudioSource> inputDevices() = 0;
  virtual std::vector<AudioSource> applications() = 0;
  // A capture for the source, not started. Throws SystemFailure.
  virtual std::unique_ptr<AudioCapturing> open(const AudioSource& source) = 0;
};

// Which input devices can be recorded, which applications play or record
// audio, and how a chosen source is opened. Keeps no state: every list is
// taken afresh. Any thread.
class AudioSourceLister final : public AudioSourceListing {
 public:
  using ProcessEntry = AudioSystem::Stream;

  struct AudioActivity {
    std::map<std::string, bool> playingByBundle;
    std::set<std::string> capturingBundles;

    bool operator==(const AudioActivity&) const = default;
  };

  // The seam between the lister and the system; each member may be called
  // from any thread.
  struct SystemCalls {
    std::function<std::vector<AudioSource>()> inputDevices;
    std::function<std::vector<AudioSource>()> applications;
    std::function<PermissionState()> microphonePermission;
    std::function<std::unique_ptr<AudioCapturing>(const std::string& bundlePath,
                                                  const std::string& name)>
        openApplication;
    std::function<std::unique_ptr<AudioCapturing>(const std::string& uid)> openInputDevice;
    std::function<std::unique_ptr<AudioCapturing>(const std::string& uid, std::uint32_t deviceID)>
        openKnownInputDevice;

    // The real behaviour on the given system, which must outlive the calls.
    static SystemCalls live(AudioSystem& system);
  };

  // The name prefix of devices this application would create itself; they
  // are never offered as microphones.
  static constexpr std::string_view ownDevicePrefix = "Zandurex Aggregate ";

  explicit AudioSourceLister(SystemCalls calls) : calls_(std::move(calls)) {}

  std::vector<AudioSource> inputDevices() override;
  std::vector<AudioSource> applications() override;
  std::unique_ptr<AudioCapturing> open(const AudioSource& source) override;

  // The preferred UID when it names a present input device, else nothing
  // (the system default is used); logs the fallback when asked. Never fails.
  std::optional<std::string> resolvedDictationInputUID(const std::optional<std::string>& preferred,
                                                       bool logsFallback) const;

  const SystemCalls& calls() const { return calls_; }

  // Ordered input devices that can record: monitors of outputs, devices
  // without input channels and devices without UID are left out; a device
  // without a name is listed under its UID. Throws on a failed listing or
  // a core refusal.
  static std::vector<AudioSource> listInputDevices(AudioSystem& system);
  // One ordered row per application; throws like listInputDevices.
  static std::vector<ListedApplication> listApplications(AudioSystem& system);
  static std::vector<ProcessEntry> processEntries(AudioSystem& system);
  // The streams of one application; none when they cannot be read.
  static std::vector<std::uint32_t> processObjects(AudioSystem& system,
                                                   const std::string& bundlePath);
  static AudioActivity audioActivity(const std::vector<ProcessEntry>& entries);

  // Only input devices, through the core's ordering.
  static std::vector<AudioSource> orderedMicrophones(const std::vector<AudioSource>& sources,
                                                     std::string_view ownPrefix);
  // Only applications, through the core's ordering.
  static std::vector<ListedApplication> orderedApplications(
      const std::vector<ListedApplication>& rows);

 private:
  SystemCalls calls_;
};

}  // namespace zandurex
