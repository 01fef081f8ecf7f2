#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "audio/AudioCapture.h"
#include "system/PermissionState.h"

namespace zandurex {

// A subscription to the sound server's change events; releasing it ends the
// subscription, after which its handler is no longer called.
class AudioSubscription {
 public:
  virtual ~AudioSubscription() = default;
};

// The sound server as the audio components see it: its devices, the streams
// applications play and record, and how a capture is opened. The platform
// layer implements it on PulseAudio; tests use a fake. Every member may be
// called from any thread.
class AudioSystem {
 public:
  // One source of the server. The UID is the server's device name.
  struct Device {
    std::string uid;
    std::optional<std::string> name;  // the description; absent when unreadable
    std::uint32_t deviceID = 0;       // the server's index, valid while it runs
    std::uint32_t inputChannels = 0;
    bool isMonitor = false;  // the loopback of an output, not an input
  };

  // One stream an application plays (a sink input) or records (a source
  // output), tied to the application's identity.
  struct Stream {
    std::uint32_t objectID = 0;
    std::string bundlePath;  // the application's identity
    std::string appName;
    bool isPlaying = false;
    bool isCapturing = false;
  };

  // What the server reports of one device; read failures leave fields empty.
  struct DeviceDescription {
    std::optional<std::string> name;
    std::optional<float> volume;  // 0..1 of the server's normal volume
    bool isBluetooth = false;
  };

  // What changed, for subscribers to the stream list.
  enum class StreamEvent { listChanged, streamChanged };
  using StreamHandler = std::function<void(StreamEvent, std::uint32_t objectID)>;

  virtual ~AudioSystem() = default;

  // Every source in the server's order. Throws AudioServerError.
  virtual std::vector<Device> devices() = 0;

  // Every stream that belongs to another application. Throws AudioServerError.
  virtual std::vector<Stream> streams() = 0;

  // Throws AudioServerError (no default input is a noEntity error).
  virtual std::string defaultInputDeviceUID() = 0;

  // The first device whose UID matches. Throws AudioSourceFailure
  // (deviceNotFound) or AudioServerError.
  virtual std::uint32_t deviceID(const std::string& uid) = 0;

  // Never fails; a device that cannot be read is described with empty fields.
  virtual DeviceDescription describe(std::uint32_t deviceID) = 0;
  // The default input device; nothing when there is none.
  virtual std::optional<std::uint32_t> defaultInputDeviceID() = 0;

  // Captures; not started. Throw AudioSourceFailure or AudioServerError.
  virtual std::unique_ptr<AudioCapture> openInputDevice(const std::string& uid,
                                                        std::uint32_t deviceID) = 0;
  virtual std::unique_ptr<AudioCapture> openApplication(const std::string& bundlePath,
                                                        const std::string& name) = 0;

  virtual PermissionState microphonePermission() = 0;

  // Calls onChange (on the server's thread) when a device comes or goes or
  // the default input device changes; nothing when subscribing failed.
  virtual std::unique_ptr<AudioSubscription> watchInputDevices(std::function<void()> onChange) = 0;

  // Calls onEvent (on the server's thread) when a stream comes, goes or
  // changes; nothing when subscribing failed.
  virtual std::unique_ptr<AudioSubscription> watchStreams(StreamHandler onEvent) = 0;
};

}  // namespace zandurex
