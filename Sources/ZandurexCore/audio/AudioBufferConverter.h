#pragma once

#include <memory>
#include <vector>

#include "audio/OwnedPCMBlock.h"

struct SRC_STATE_tag;

namespace zandurex {

// Converts captured blocks to the recognition format (16 kHz, mono, 32-bit
// float): channels are averaged, then the rate is converted by libsamplerate.
// The converter keeps its filter state from block to block, so consecutive
// blocks convert as one stream. One thread at a time.
class AudioBufferConverter {
 public:
  // Nothing when the format cannot be converted (unknown sample type, no
  // channel, or a rate more than 256 times off 16 kHz).
  static std::unique_ptr<AudioBufferConverter> make(const OwnedPCMFormat& source);

  ~AudioBufferConverter();
  AudioBufferConverter(const AudioBufferConverter&) = delete;
  AudioBufferConverter& operator=(const AudioBufferConverter&) = delete;

  // The block's samples at 16 kHz; empty when the converter holds them back
  // for now or the block cannot be read. Each block is read in its own format.
  std::vector<float> convert(const OwnedPCMBlock& block);

  // What the converter still holds at the end of the input; empty when
  // nothing. Afterwards it starts afresh.
  std::vector<float> flush();

 private:
  explicit AudioBufferConverter(const OwnedPCMFormat& source, SRC_STATE_tag* state);

  std::vector<float> resampled(const std::vector<float>& mono, bool endOfInput);

  OwnedPCMFormat source_;
  double ratio_;
  SRC_STATE_tag* state_;  // null when the rate is already 16 kHz
};

}  // namespace zandurex
