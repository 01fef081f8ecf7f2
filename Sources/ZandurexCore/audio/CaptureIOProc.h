#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "audio/AudioDropCounter.h"
#include "audio/AudioServerError.h"
#include "audio/IOCycleTracker.h"
#include "audio/OwnedPCMBlock.h"
#include "audio/PcmBlockQueue.h"
#include "audio/RecordStream.h"
#include "concurrency/SerialExecutor.h"

namespace zandurex {

// What a start did. A start on a running capture installs nothing: its
// handlers are never called, and it says so instead of pretending to run.
enum class [[nodiscard]] CaptureStart { started, alreadyRunning };

// How much captured audio may wait for the consumer: slotCount blocks of at
// most framesPerSlot frames each, allocated when a capture starts.
struct CaptureCapacity {
  std::size_t slotCount = 256;
  std::uint32_t framesPerSlot = 1024;
};

// The capture callback layer of one device: counts what it drops, copies every
// buffer the server hands over into a preallocated slot and delivers the
// slots, in order, as owned blocks on a delivery thread of its own.
//
// Threads: start, stop and isRunning under the owning capture's lock (any
// thread); deliver and streamEnded on the server's thread, lock-free and
// without allocating; the handlers on the delivery thread, which they must
// not stop the capture from.
class CaptureIOProc {
 public:
  using BlockHandler = std::function<void(OwnedPCMBlock)>;
  // The server ended the stream while it ran (the device vanished); called
  // once, after every block read before the end was delivered.
  using EndHandler = std::function<void(const AudioServerError&)>;

  // recordingContext names the step in the error of a stream the server ends.
  explicit CaptureIOProc(std::string recordingContext, CaptureCapacity capacity = {});
  ~CaptureIOProc();

  CaptureIOProc(const CaptureIOProc&) = delete;
  CaptureIOProc& operator=(const CaptureIOProc&) = delete;

  // Starts the stream and the delivery of its blocks in the format it really
  // runs in (the declared one when that cannot be read). Throws what the
  // stream's start throws; the capture is then not running.
  CaptureStart start(RecordStream& stream, const OwnedPCMFormat& declared, BlockHandler onBlock,
                     EndHandler onEnd = {});

  // Stops the stream, delivers what is still queued and writes one journal
  // line with the figures. Does nothing when not running.
  void stop(RecordStream& stream);

  bool isRunning() const { return running_; }

  // Server thread: one buffer of interleaved frames in the started format.
  // Null data with a size means the server lost that much audio.
  void deliver(const void* data, std::size_t byteCount) noexcept;

  // Server thread: the server ended the stream with this error number.
  void streamEnded(std::int32_t status) noexcept;

  // Over the record's whole life.
  std::int64_t malformedBuffers() const { return malformed_.value(); }
  std::int64_t earlyBuffers() const { return early_.value(); }
  std::int64_t droppedBuffers() const { return dropped_.value(); }
  // Over the current or last session.
  const IOCycleTracker& cycles() const { return cycles_; }

 private:
  struct Started;

  void deliverBlocks(Started& started);

  std::string recordingContext_;
  CaptureCapacity capacity_;
  bool running_ = false;
  AudioDropCounter malformed_;
  AudioDropCounter early_;
  AudioDropCounter dropped_;
  IOCycleTracker cycles_;
  std::unique_ptr<Started> started_;
  std::atomic<Started*> published_{nullptr};
  std::unique_ptr<SerialExecutor> delivery_;
};

}  // namespace zandurex
