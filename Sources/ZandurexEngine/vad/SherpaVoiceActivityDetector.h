#pragma once
// Finds the speech spans of a whole finished recording at once with a Silero
// VAD ONNX model through sherpa-onnx. Not safe for concurrent calls: one
// caller at a time; each call starts and ends a fresh stream.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <vector>

#include "sherpa/SherpaHandles.h"

namespace zandurex {

struct SpeechSpan {
  std::int64_t startSample = 0;  // in the analysed buffer
  std::int64_t sampleCount = 0;
  bool operator==(const SpeechSpan&) const = default;

  double startSeconds() const { return static_cast<double>(startSample) / 16000; }
  double durationSeconds() const { return static_cast<double>(sampleCount) / 16000; }
};

class SherpaVoiceActivityDetector {
 public:
  // Every field is the caller's; nothing is defaulted.
  struct Configuration {
    float threshold;
    float minimumSilenceSeconds;
    float minimumSpeechSeconds;
    float maximumSpeechSeconds;
    int32_t windowSize;  // samples per model run
  };

  // None when the file does not look like an ONNX model or sherpa-onnx
  // creates no detector.
  static std::unique_ptr<SherpaVoiceActivityDetector> open(const std::filesystem::path& modelPath,
                                                           const Configuration& configuration);

  // Feeds whole windows only (a shorter tail is not analysed), then flushes
  // and resets, so sample positions count from the start of these samples.
  std::vector<SpeechSpan> spans(std::span<const float> samples);

 private:
  SherpaVoiceActivityDetector(sherpa::VadHandle handle, Configuration configuration);

  void drainInto(std::vector<SpeechSpan>& spans);

  sherpa::VadHandle handle_;
  Configuration configuration_;
};

}  // namespace zandurex
