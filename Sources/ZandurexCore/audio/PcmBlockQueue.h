#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "audio/OwnedPCMBlock.h"

namespace zandurex {

// Hands captured audio from the sound server's thread to one consumer thread:
// a ring of slots allocated up front. The producer only copies into a free
// slot (no allocation, no lock) and the consumer takes blocks out in order.
// One producer thread and one consumer thread at a time.
class PcmBlockQueue {
 public:
  // Allocates every slot now; slotCount of at least 2.
  PcmBlockQueue(std::size_t slotCount, std::size_t slotBytes);

  PcmBlockQueue(const PcmBlockQueue&) = delete;
  PcmBlockQueue& operator=(const PcmBlockQueue&) = delete;

  // Producer: copies one interleaved buffer of at most slotBytes bytes;
  // false, copying nothing, when every slot is taken.
  bool tryPush(const void* bytes, std::size_t byteCount, std::uint32_t frames,
               const PcmTimestamp& time) noexcept;

  // Consumer: the oldest queued buffer as a block in the given format.
  std::optional<OwnedPCMBlock> tryPop(const OwnedPCMFormat& format);

  // Consumer: read the wake count, look at the queue and everything else the
  // wait is for, then waitAfter(count) returns once a push or a wake() came
  // after that reading (at once if one already did).
  std::uint32_t wakeCount() const { return signal_.load(std::memory_order_acquire); }
  void waitAfter(std::uint32_t wakeCount) const { signal_.wait(wakeCount, std::memory_order_acquire); }

  // Any thread: ends the consumer's current or next wait.
  void wake() noexcept;

 private:
  struct Slot {
    std::vector<std::byte> bytes;
    std::size_t size = 0;
    std::uint32_t frames = 0;
    PcmTimestamp time;
  };

  std::size_t slotBytes_;
  std::vector<Slot> slots_;
  alignas(64) std::atomic<std::size_t> head_{0};  // next slot to take; the consumer moves it
  alignas(64) std::atomic<std::size_t> tail_{0};  // next slot to fill; the producer moves it
  alignas(64) std::atomic<std::uint32_t> signal_{0};
};

}  // namespace zandurex
