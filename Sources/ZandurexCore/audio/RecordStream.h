#pragma once

#include <optional>

#include "audio/OwnedPCMFormat.h"

namespace zandurex {

class CaptureIOProc;

// One device's record stream on the sound server, as a CaptureIOProc drives
// it. The platform layer implements it; start and stop run under the owning
// capture's lock.
class RecordStream {
 public:
  virtual ~RecordStream() = default;

  // Creates and starts the stream. From then on, on the server's thread, it
  // hands every buffer it reads to proc.deliver and a server-side end of the
  // stream to proc.streamEnded. Throws AudioServerError; after a throw
  // nothing is left registered.
  virtual void start(CaptureIOProc& proc) = 0;

  // The format the started stream really delivers; nothing when unreadable.
  virtual std::optional<OwnedPCMFormat> runningFormat() = 0;

  // Stops and releases the stream; no call reaches the proc afterwards.
  // Failures are ignored.
  virtual void stop() = 0;
};

}  // namespace zandurex
