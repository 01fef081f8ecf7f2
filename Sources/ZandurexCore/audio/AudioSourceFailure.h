#pragma once

#include <exception>
#include <string>

#include "system/SystemFailure.h"

namespace zandurex {

// Why an audio source cannot be opened.
class AudioSourceFailure : public std::exception {
 public:
  enum class Kind {
    noAudioProcesses,        // payload: the application's display name
    deviceNotFound,          // payload: the device UID
    deviceFormatUnreadable,  // payload: the device UID
    formatNotConvertible,    // payload: the source format as text
  };

  static AudioSourceFailure noAudioProcesses(std::string application);
  static AudioSourceFailure deviceNotFound(std::string uid);
  static AudioSourceFailure deviceFormatUnreadable(std::string uid);
  static AudioSourceFailure formatNotConvertible(std::string source);

  Kind kind() const { return kind_; }
  const std::string& payload() const { return payload_; }

  // The user-facing failure for this case.
  SystemFailure boundaryFailure() const;

  const char* what() const noexcept override { return description_.c_str(); }

  bool operator==(const AudioSourceFailure& other) const {
    return kind_ == other.kind_ && payload_ == other.payload_;
  }

 private:
  AudioSourceFailure(Kind kind, std::string payload);

  Kind kind_;
  std::string payload_;
  std::string description_;
};

}  // namespace zandurex
