#include "recognition/PCMSamples.h"

#include <cstdint>
#include <cstring>
#include <limits>

namespace zandurex {

const OwnedPCMFormat& PCMSamples::recognitionFormat() {
  static const OwnedPCMFormat format = OwnedPCMFormat::recognition();
  return format;
}

std::vector<float> PCMSamples::floats(const OwnedPCMBlock& block) {
  const OwnedPCMFormat& format = block.format;
  if (format.sampleFormat != PcmSampleFormat::float32 || block.frameCount == 0 || block.buffers.empty() ||
      format.channelCount == 0) {
    return {};
  }
  // Interleaved frames hold every channel side by side; otherwise the first
  // buffer is the first channel.
  const std::size_t stride = format.isInterleaved ? format.channelCount : 1;
  const auto& bytes = block.buffers.front().bytes;
  if (bytes.size() < std::size_t{block.frameCount} * stride * sizeof(float)) return {};
  std::vector<float> samples(block.frameCount);
  for (std::size_t frame = 0; frame < samples.size(); ++frame) {
    std::memcpy(&samples[frame], bytes.data() + frame * stride * sizeof(float), sizeof(float));
  }
  return samples;
}

std::optional<OwnedPCMBlock> PCMSamples::buffer(std::span<const float> samples) {
  if (samples.empty() || samples.size() > std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
  OwnedPCMBlock block;
  block.format = recognitionFormat();
  block.frameCount = static_cast<std::uint32_t>(samples.size());
  OwnedPCMBlock::Buffer channel{1, std::vector<std::byte>(samples.size_bytes())};
  std::memcpy(channel.bytes.data(), samples.data(), samples.size_bytes());
  block.buffers.push_back(std::move(channel));
  return block;
}

}  // namespace zandurex
