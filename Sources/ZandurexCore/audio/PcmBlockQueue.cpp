#include "audio/PcmBlockQueue.h"

#include <algorithm>
#include <cstring>

namespace zandurex {

PcmBlockQueue::PcmBlockQueue(std::size_t slotCount, std::size_t slotBytes)
    : slotBytes_(slotBytes), slots_(std::max<std::size_t>(slotCount, 2)) {
  for (auto& slot : slots_) slot.bytes.resize(slotBytes_);
}

bool PcmBlockQueue::tryPush(const void* bytes, std::size_t byteCount, std::uint32_t frames,
                            const PcmTimestamp& time) noexcept {
  if (byteCount > slotBytes_) return false;
  const std::size_t tail = tail_.load(std::memory_order_relaxed);
  const std::size_t next = (tail + 1) % slots_.size();
  if (next == head_.load(std::memory_order_acquire)) return false;
  Slot& slot = slots_[tail];
  if (byteCount > 0) std::memcpy(slot.bytes.data(), bytes, byteCount);
  slot.size = byteCount;
  slot.frames = frames;
  slot.time = time;
  tail_.store(next, std::memory_order_release);
  wake();
  return true;
}

std::optional<OwnedPCMBlock> PcmBlockQueue::tryPop(const OwnedPCMFormat& format) {
  const std::size_t head = head_.load(std::memory_order_relaxed);
  if (head == tail_.load(std::memory_order_acquire)) return std::nullopt;
  const Slot& slot = slots_[head];
  OwnedPCMBlock block;
  block.time = slot.time;
  block.format = format;
  block.frameCount = slot.frames;
  block.buffers.push_back(
      {format.channelCount,
       std::vector<std::byte>(slot.bytes.begin(),
                              slot.bytes.begin() + static_cast<std::ptrdiff_t>(slot.size))});
  head_.store((head + 1) % slots_.size(), std::memory_order_release);
  return block;
}

void PcmBlockQueue::wake() noexcept {
  signal_.fetch_add(1, std::memory_order_release);
  // A futex wake on a 32-bit word: no lock and no allocation.
  signal_.notify_one();
}

}  // namespace zandurex
