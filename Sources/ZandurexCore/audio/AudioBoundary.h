#pragma once

#include <exception>

#include "system/SystemFailure.h"

namespace zandurex {

// Turns any error raised while opening or starting a capture into the
// SystemFailure the user interface shows. Never fails.
class AudioBoundary {
 public:
  AudioBoundary() = delete;

  // An application's audio: whatever is not recognised is reported as a
  // missing audio-capture permission.
  static SystemFailure failureOpeningApplication(std::exception_ptr error);

  // An input device: a vanished device is notAvailable, other server
  // errors are refused with their text.
  static SystemFailure failureOpeningInputDevice(std::exception_ptr error);
};

}  // namespace zandurex
