#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "audio/AudioBufferConverter.h"

namespace zandurex {

// Turns the owned blocks of a capture into recognition samples (the
// dictation capture's block conversion).
class BlockConverting {
 public:
  virtual ~BlockConverting() = default;
  // The block's 16 kHz mono samples; empty when it gives none.
  virtual std::vector<float> convert(const OwnedPCMBlock& block) = 0;
};

// A converter made from the first format it is asked for: that format decides
// for the rest of its life, and a failure is final. One thread at a time.
class LazyAudioBufferConverter final : public BlockConverting {
 public:
  // The converter, made on first use from the given format; nothing once the
  // first attempt failed or when no format is given before one exists.
  AudioBufferConverter* resolved(const std::optional<OwnedPCMFormat>& format);

  // Drops blocks it cannot convert; the first failure to resolve is written
  // to the journal once.
  std::vector<float> convert(const OwnedPCMBlock& block) override;

  // What the converter still holds at the end of the input.
  std::vector<float> flush();

  bool failedPermanently() const { return failedPermanently_; }

 private:
  std::unique_ptr<AudioBufferConverter> converter_;
  bool failedPermanently_ = false;
  bool failureReported_ = false;
};

}  // namespace zandurex
