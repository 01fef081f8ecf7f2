#include "audio/OwnedPCMBlock.h"

namespace zandurex {

PcmLayoutCheck PcmLayoutCheck::of(std::span<const PcmBufferView> buffers,
                                  const OwnedPCMFormat& format) {
  const std::uint32_t channels = format.channelCount;
  std::uint32_t total = 0;
  for (const auto& buffer : buffers) total += buffer.channelCount;
  if (total != channels) return {0, OwnedPCMBlockError::channelCountMismatch(channels, total)};

  const bool layoutFits =
      format.isInterleaved
          ? buffers.size() == 1 && buffers[0].channelCount == channels
          : buffers.size() == channels;
  if (!layoutFits) return {0, OwnedPCMBlockError::bufferLayoutMismatch()};
  if (!format.isInterleaved) {
    for (const auto& buffer : buffers) {
      if (buffer.channelCount != 1) return {0, OwnedPCMBlockError::bufferLayoutMismatch()};
    }
  }

  const std::uint32_t bytesPerFrame = format.bytesPerFrame();
  if (bytesPerFrame == 0) return {0, OwnedPCMBlockError::unsupportedFormat()};
  std::optional<std::uint32_t> expected;
  for (std::size_t i = 0; i < buffers.size(); ++i) {
    const std::size_t size = buffers[i].byteSize;
    if (size > 0 && buffers[i].data == nullptr) {
      return {0, OwnedPCMBlockError::missingBufferData(i, size)};
    }
    if (size % bytesPerFrame != 0) {
      return {0, OwnedPCMBlockError::byteCountNotFrameAligned(i, size, bytesPerFrame)};
    }
    const auto frames = static_cast<std::uint32_t>(size / bytesPerFrame);
    if (!expected) {
      expected = frames;
    } else if (frames != *expected) {
      return {0, OwnedPCMBlockError::inconsistentFrameCount(*expected, frames)};
    }
  }
  return {expected.value_or(0), std::nullopt};
}

}  // namespace zandurex
