#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "audio/OwnedPCMBlockError.h"
#include "audio/OwnedPCMFormat.h"

namespace zandurex {

// One buffer of a captured buffer list as the sound server hands it over;
// the memory belongs to the server and is valid during the callback only.
struct PcmBufferView {
  std::uint32_t channelCount = 0;
  const void* data = nullptr;  // null with a byte size above 0: the server lost the data
  std::size_t byteSize = 0;
};

struct PcmTimestamp {
  std::optional<std::uint64_t> hostTime;  // monotonic nanoseconds when the data arrived
  std::optional<double> sampleTime;       // stream position of the first frame, in frames
};

// The frame count a buffer list holds in a format, or the first rule it
// breaks. Never allocates, so the capture thread can use it.
struct PcmLayoutCheck {
  std::uint32_t frames = 0;
  std::optional<OwnedPCMBlockError> error;

  static PcmLayoutCheck of(std::span<const PcmBufferView> buffers, const OwnedPCMFormat& format);
};

// A copy of one captured buffer list that its receiver owns: the unit in which
// captured audio crosses threads.
struct OwnedPCMBlock {
  struct Buffer {
    std::uint32_t channelCount = 0;
    std::vector<std::byte> bytes;
  };

  PcmTimestamp time;
  OwnedPCMFormat format;
  std::uint32_t frameCount = 0;  // frames in every buffer
  std::vector<Buffer> buffers;   // one per buffer of the source list, in order
};

}  // namespace zandurex
