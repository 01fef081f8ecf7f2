#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "audio/AudioCapture.h"
#include "audio/CaptureIOProc.h"
#include "audio/PulseContext.h"
#include "audio/PulseRecordStream.h"

namespace zandurex {

// A capture on the sound server: one input device by its UID (the source
// name), or one application's playing stream through its sink's monitor.
// Blocks are 32-bit float frames at the source's own rate and channels.
//
// Threads: start and stop from any thread, serialised by the capture's lock;
// the server's thread only copies into the proc's queue; handlers run on the
// proc's delivery thread.
class PulseCapture final : public AudioCapture {
 public:
  enum class Kind { inputDevice, application };

  struct Source {
    Kind kind = Kind::inputDevice;
    std::string sourceName;
    OwnedPCMFormat format;
    std::optional<std::uint32_t> monitoredStream;  // applications: their sink input
    std::string applicationName;                   // applications: for the end failure
    bool isBluetooth = false;
  };

  PulseCapture(std::shared_ptr<PulseContext> context, Source source,
               CaptureCapacity capacity = {});
  ~PulseCapture() override;

  OwnedPCMFormat format() const override { return source_.format; }
  bool isBluetooth() const { return source_.isBluetooth; }

  // Throws AudioServerError when the server refuses the stream. A device or
  // stream that goes away while recording ends the capture: onEnd gets the
  // failure after every block read before.
  CaptureStart startBlocks(CaptureIOProc::BlockHandler onBlock,
                           CaptureEndHandler onEnd = {}) override;

  // The proc's figures, for tests and the stop line.
  std::int64_t droppedBuffers() const { return proc_.droppedBuffers(); }
  std::int64_t missedCycles() const { return proc_.cycles().gaps(); }

 protected:
  void stopCapture() override;

 private:
  SystemFailure endFailure(const AudioServerError& error) const;

  Source source_;
  std::mutex lock_;
  CaptureIOProc proc_;
  PulseRecordStream stream_;
};

}  // namespace zandurex
