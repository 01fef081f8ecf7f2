#pragma once
// The streaming detector over sherpa-onnx's Silero detector. sherpa-onnx
// decides speech and pauses window by window; the settings it lacks are kept
// here, around its output: the padding of every stretch, and the maximum
// length, at which a stretch is cut even without a pause (speech that goes
// on starts a new stretch at the cut).
//
// Threading: the detector is immutable and may be shared by several chunk
// buffers; each stream (its state) is driven by one caller at a time.
#include <filesystem>
#include <memory>

#include "vad/VoiceActivityDetecting.h"

namespace zandurex {

class StreamingVoiceActivityDetector : public VoiceActivityDetecting {
 public:
  // None when the file does not look like an ONNX model or sherpa-onnx cannot
  // open a detector on it.
  static std::shared_ptr<const StreamingVoiceActivityDetector> open(const std::filesystem::path& sileroModel);

  // A new stream's detector is opened with the settings of its first chunk.
  VadStreamResult processStreamingChunk(std::span<const float> chunk, VadStreamState state,
                                        const VadSettings& settings, bool returnSeconds,
                                        int timeResolution) const override;

 private:
  explicit StreamingVoiceActivityDetector(std::filesystem::path model) : model_(std::move(model)) {}

  std::filesystem::path model_;
};

}  // namespace zandurex
