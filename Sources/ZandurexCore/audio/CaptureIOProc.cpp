#include "audio/CaptureIOProc.h"

#include <algorithm>
#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <utility>

#include "audio/AudioJournal.h"

namespace zandurex {

namespace {

std::uint64_t monotonicNanoseconds() noexcept {
  return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(
                                        std::chrono::steady_clock::now().time_since_epoch())
                                        .count());
}

}  // namespace

// One start's format, queue and handlers. The server thread sees it only
// after it is published, and never after stop unpublished it.
struct CaptureIOProc::Started {
  Started(const OwnedPCMFormat& format, CaptureCapacity capacity, BlockHandler onBlock, EndHandler onEnd)
      : format(format),
        framesPerSlot(capacity.framesPerSlot),
        queue(capacity.slotCount, static_cast<std::size_t>(capacity.framesPerSlot) *
                                      format.bytesPerFrame()),
        onBlock(std::move(onBlock)),
        onEnd(std::move(onEnd)) {}

  OwnedPCMFormat format;
  std::uint32_t framesPerSlot;
  PcmBlockQueue queue;
  BlockHandler onBlock;
  EndHandler onEnd;
  double position = 0;  // frames since the start; server thread only
  std::atomic<std::int32_t> endedStatus{0};
  std::atomic<bool> finishing{false};
};

CaptureIOProc::CaptureIOProc(std::string recordingContext, CaptureCapacity capacity)
    : recordingContext_(std::move(recordingContext)), capacity_(capacity) {}

CaptureIOProc::~CaptureIOProc() = default;

CaptureStart CaptureIOProc::start(RecordStream& stream, const OwnedPCMFormat& declared,
                                  BlockHandler onBlock, EndHandler onEnd) {
  if (running_) return CaptureStart::alreadyRunning;
  cycles_.reset();
  stream.start(*this);
  running_ = true;
  const auto running = stream.runningFormat();
  const OwnedPCMFormat format = running && running->isUsable() && running->isInterleaved
                                    ? *running
                                    : declared;
  started_ = std::make_unique<Started>(format, capacity_, std::move(onBlock), std::move(onEnd));
  published_.store(started_.get(), std::memory_order_release);
  delivery_ = std::make_unique<SerialExecutor>();
  delivery_->post([this, started = started_.get()] { deliverBlocks(*started); });
  return CaptureStart::started;
}

void CaptureIOProc::stop(RecordStream& stream) {
  if (!running_) return;
  stream.stop();
  published_.store(nullptr, std::memory_order_release);
  started_->finishing.store(true, std::memory_order_release);
  started_->queue.wake();
  delivery_.reset();  // joins once the queue is delivered
  started_.reset();
  running_ = false;

  char line[256];
  std::snprintf(line, sizeof line,
                "захват, за сеанс: пропущенных циклов %" PRId64 ", самый долгий колбэк %.0f мкс; "
                "за всё время работы: буферов не той формы %" PRId64 ", ранних %" PRId64
                ", сброшенных %" PRId64,
                cycles_.gaps(), cycles_.longestCallbackMicroseconds(), malformed_.value(),
                early_.value(), dropped_.value());
  AudioJournal::log(line);
}

void CaptureIOProc::deliver(const void* data, std::size_t byteCount) noexcept {
  const std::uint64_t began = monotonicNanoseconds();
  Started* started = published_.load(std::memory_order_acquire);
  if (started == nullptr) {
    early_.increment();
    return;
  }
  const PcmBufferView buffer{started->format.channelCount, data, byteCount};
  const auto check = PcmLayoutCheck::of({&buffer, 1}, started->format);
  if (check.error) {
    if (check.error->kind() == OwnedPCMBlockError::Kind::missingBufferData &&
        byteCount % started->format.bytesPerFrame() == 0) {
      // Audio the server lost: the next buffer starts later, which the cycle
      // tracker counts as a missed cycle.
      started->position += static_cast<double>(byteCount / started->format.bytesPerFrame());
    } else {
      malformed_.increment();
    }
    return;
  }
  if (check.frames == 0) {
    cycles_.forgetLastEnd();
    return;
  }

  cycles_.noteCycle(started->position, check.frames);
  const std::uint32_t bytesPerFrame = started->format.bytesPerFrame();
  const auto* bytes = static_cast<const std::byte*>(data);
  for (std::uint32_t done = 0; done < check.frames;) {
    const std::uint32_t frames = std::min(started->framesPerSlot, check.frames - done);
    const PcmTimestamp time{began, started->position};
    if (!started->queue.tryPush(bytes + static_cast<std::size_t>(done) * bytesPerFrame,
                                static_cast<std::size_t>(frames) * bytesPerFrame, frames, time)) {
      // The consumer lags: this block is lost to it.
      dropped_.increment();
      cycles_.noteGap();
    }
    started->position += frames;
    done += frames;
  }
  cycles_.noteCallbackNanoseconds(monotonicNanoseconds() - began);
}

void CaptureIOProc::streamEnded(std::int32_t status) noexcept {
  Started* started = published_.load(std::memory_order_acquire);
  if (started == nullptr) return;
  started->endedStatus.store(status == 0 ? static_cast<std::int32_t>(AudioServerStatus::killed)
                                         : status,
                             std::memory_order_release);
  started->queue.wake();
}

void CaptureIOProc::deliverBlocks(Started& started) {
  const auto drain = [&started] {
    while (auto block = started.queue.tryPop(started.format)) started.onBlock(std::move(*block));
  };
  bool endReported = false;
  for (;;) {
    const std::uint32_t wakes = started.queue.wakeCount();
    drain();
    const std::int32_t ended = started.endedStatus.load(std::memory_order_acquire);
    if (ended != 0 && !endReported) {
      endReported = true;
      if (started.onEnd) started.onEnd(AudioServerError(ended, recordingContext_));
    }
    if (started.finishing.load(std::memory_order_acquire)) {
      // The stream stopped before finishing was set: this takes the last
      // blocks it queued after the drain above.
      drain();
      return;
    }
    started.queue.waitAfter(wakes);
  }
}

}  // namespace zandurex
