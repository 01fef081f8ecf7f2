#include "vad/SherpaVoiceActivityDetector.h"

#include <cstring>
#include <string>

#include "models/ONNXFileCheck.h"

namespace zandurex {

SherpaVoiceActivityDetector::SherpaVoiceActivityDetector(sherpa::VadHandle handle, Configuration configuration)
    : handle_(std::move(handle)), configuration_(configuration) {}

std::unique_ptr<SherpaVoiceActivityDetector> SherpaVoiceActivityDetector::open(const std::filesystem::path& modelPath,
                                                                               const Configuration& configuration) {
  if (!ONNXFileCheck::looksLikeONNX(modelPath)) return nullptr;
  const std::string path = modelPath.string();
  SherpaOnnxVadModelConfig config;
  std::memset(&config, 0, sizeof config);
  config.silero_vad.model = path.c_str();
  config.silero_vad.threshold = configuration.threshold;
  config.silero_vad.min_silence_duration = configuration.minimumSilenceSeconds;
  config.silero_vad.min_speech_duration = configuration.minimumSpeechSeconds;
  config.silero_vad.window_size = configuration.windowSize;
  config.silero_vad.max_speech_duration = configuration.maximumSpeechSeconds;
  config.sample_rate = 16000;
  config.num_threads = 1;
  config.provider = "cpu";
  sherpa::VadHandle handle(SherpaOnnxCreateVoiceActivityDetector(&config, 30.0f));
  if (!handle) return nullptr;
  return std::unique_ptr<SherpaVoiceActivityDetector>(new SherpaVoiceActivityDetector(std::move(handle), configuration));
}

void SherpaVoiceActivityDetector::drainInto(std::vector<SpeechSpan>& spans) {
  while (SherpaOnnxVoiceActivityDetectorEmpty(handle_.get()) == 0) {
    const sherpa::SpeechSegmentHandle segment(SherpaOnnxVoiceActivityDetectorFront(handle_.get()));
    if (!segment) return;
    spans.push_back({segment->start, segment->n});
    SherpaOnnxVoiceActivityDetectorPop(handle_.get());
  }
}

std::vector<SpeechSpan> SherpaVoiceActivityDetector::spans(std::span<const float> samples) {
  std::vector<SpeechSpan> found;
  const auto window = static_cast<std::size_t>(configuration_.windowSize);
  for (std::size_t offset = 0; window > 0 && offset + window <= samples.size(); offset += window) {
    SherpaOnnxVoiceActivityDetectorAcceptWaveform(handle_.get(), samples.data() + offset, configuration_.windowSize);
    drainInto(found);
  }
  SherpaOnnxVoiceActivityDetectorFlush(handle_.get());
  drainInto(found);
  SherpaOnnxVoiceActivityDetectorReset(handle_.get());
  return found;
}

}  // namespace zandurex
