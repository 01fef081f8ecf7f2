#pragma once

#include <optional>
#include <string>

namespace zandurex {

// An output device whose volume a fade acts on: the server's name of it,
// which stays the same across restarts of the server and of the program.
struct OutputVolumeTarget {
  std::string deviceName;
  bool operator==(const OutputVolumeTarget&) const = default;
};

// Reads and sets the system output volume as a 0..1 scalar of the device's
// normal volume. The platform layer implements it on the default sink.
class OutputVolumeControlling {
 public:
  virtual ~OutputVolumeControlling() = default;

  virtual std::optional<OutputVolumeTarget> defaultOutputTarget() = 0;
  // Nothing when the device is gone or its volume cannot be read.
  virtual std::optional<float> volume(const OutputVolumeTarget& target) = 0;
  // Clamps into 0..1; answers whether the device took it.
  virtual bool setVolume(float volume, const OutputVolumeTarget& target) = 0;
};

// The volume saved before a fade lowered the output, kept outside the
// process so that a run that ends without restoring it can be mended at the
// next launch.
class SavedOutputVolume {
 public:
  struct Record {
    OutputVolumeTarget target;
    float volume = 0;
    bool operator==(const Record&) const = default;
  };

  virtual ~SavedOutputVolume() = default;
  // Must be durable when it returns; answers whether it is.
  virtual bool save(const Record& record) = 0;
  virtual std::optional<Record> load() = 0;
  virtual void clear() = 0;
};

}  // namespace zandurex
