#pragma once

#include <optional>
#include <span>
#include <vector>

#include "audio/OwnedPCMBlock.h"

namespace zandurex {

// The audio every recogniser takes (16 kHz, mono, 32-bit float) and the
// conversions between captured blocks and plain sample arrays. Plain
// functions, any thread.
class PCMSamples {
 public:
  PCMSamples() = delete;

  static const OwnedPCMFormat& recognitionFormat();

  // The first channel's samples, as many as the block's frames; empty for a
  // block without 32-bit float data or without frames.
  static std::vector<float> floats(const OwnedPCMBlock& block);

  // A block in the recognition format holding a copy of the samples; none
  // for no samples or more than a block's frame count can say.
  static std::optional<OwnedPCMBlock> buffer(std::span<const float> samples);
};

}  // namespace zandurex
