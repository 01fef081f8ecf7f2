#pragma once

#include <cstdint>
#include <string>

namespace zandurex {

// The sample type of PCM audio.
enum class PcmSampleFormat : std::uint8_t { other = 0, float32 = 1, float64 = 2, int16 = 3, int32 = 4 };

// The layout of captured PCM: one buffer of interleaved frames, or one buffer
// per channel. A frame of an interleaved buffer holds every channel; a frame
// of a per-channel buffer holds one sample.
struct OwnedPCMFormat {
  PcmSampleFormat sampleFormat = PcmSampleFormat::float32;
  bool isInterleaved = true;
  std::uint32_t channelCount = 1;
  double sampleRate = 16000;

  // 16 000 Hz, one channel, 32-bit float: what the speech engines take.
  static OwnedPCMFormat recognition() { return {PcmSampleFormat::float32, false, 1, 16000}; }

  std::uint32_t bytesPerSample() const;
  // Bytes of one frame in one buffer.
  std::uint32_t bytesPerFrame() const;
  // A known sample type, at least one channel and a rate above 0.
  bool isUsable() const;

  // E.g. "2 ch, 48000 Hz, Float32, interleaved".
  std::string description() const;

  bool operator==(const OwnedPCMFormat&) const = default;
};

}  // namespace zandurex
