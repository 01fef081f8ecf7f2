#include "vad/StreamingVoiceActivityDetector.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <deque>
#include <stdexcept>
#include <vector>

#include "models/ONNXFileCheck.h"
#include "sherpa/SherpaHandles.h"

namespace zandurex {
namespace {

constexpr int32_t kSampleRate = 16000;
constexpr int32_t kWindow = 512;      // what the Silero model takes per run
constexpr float kBufferSeconds = 30;  // sherpa-onnx grows it when speech runs longer

std::int64_t samplesOf(double seconds) { return static_cast<std::int64_t>(std::llround(seconds * kSampleRate)); }

sherpa::VadHandle openDetector(const std::filesystem::path& model, const VadSettings& settings) {
  const std::string path = model.string();
  SherpaOnnxVadModelConfig config;
  std::memset(&config, 0, sizeof config);
  config.silero_vad.model = path.c_str();
  config.silero_vad.threshold = settings.threshold;
  config.silero_vad.min_silence_duration = static_cast<float>(settings.minimumSilenceSeconds);
  config.silero_vad.min_speech_duration = static_cast<float>(settings.minimumSpeechSeconds);
  config.silero_vad.window_size = kWindow;
  // Past this length sherpa-onnx itself favours a cut at the next short dip;
  // the cut at exactly the maximum is ours.
  config.silero_vad.max_speech_duration = static_cast<float>(settings.maximumSpeechSeconds);
  config.sample_rate = kSampleRate;
  config.num_threads = 1;
  config.provider = "cpu";
  return sherpa::VadHandle(SherpaOnnxCreateVoiceActivityDetector(&config, kBufferSeconds));
}

}  // namespace

struct VadStreamState::Stream {
  sherpa::VadHandle detector;
  VadSettings settings;
  std::vector<float> pending;  // received samples not yet a whole window
  std::int64_t fed = 0;        // samples handed to the detector, whole windows
  bool inSpeech = false;
  std::int64_t reportedStart = 0;  // of the open stretch, padding included
  std::int64_t reportedEnd = 0;    // of the last closed stretch, padding included
  std::deque<VadStreamEvent> due;

  void emit(VadStreamEvent::Kind kind, std::int64_t index, bool forced = false) {
    due.push_back({kind, index, std::nullopt, forced});
  }

  // Where sherpa-onnx places the start of the speech it has just detected: two
  // windows and the minimum speech before the current position, never before
  // the end of the previous stretch.
  std::int64_t detectedStart() const {
    return std::max(fed - 2 * kWindow - samplesOf(settings.minimumSpeechSeconds), reportedEnd);
  }

  void afterWindow() {
    if (!inSpeech && SherpaOnnxVoiceActivityDetectorDetected(detector.get()) == 1) {
      inSpeech = true;
      const std::int64_t padded = detectedStart() - samplesOf(settings.speechPaddingSeconds);
      reportedStart = std::max({padded, reportedEnd, std::int64_t{0}});
      emit(VadStreamEvent::Kind::speechStart, reportedStart);
    }
    while (SherpaOnnxVoiceActivityDetectorEmpty(detector.get()) == 0) {
      const sherpa::SpeechSegmentHandle segment(SherpaOnnxVoiceActivityDetectorFront(detector.get()));
      SherpaOnnxVoiceActivityDetectorPop(detector.get());
      if (!segment || !inSpeech) continue;
      const std::int64_t end = segment->start + segment->n + samplesOf(settings.speechPaddingSeconds);
      reportedEnd = std::min(end, fed);
      inSpeech = false;
      emit(VadStreamEvent::Kind::speechEnd, reportedEnd);
    }
    const std::int64_t maximum = samplesOf(settings.maximumSpeechSeconds);
    if (inSpeech && maximum > 0 && fed - reportedStart >= maximum) {
      reportedEnd = reportedStart + maximum;
      emit(VadStreamEvent::Kind::speechEnd, reportedEnd, true);
      reportedStart = reportedEnd;
      emit(VadStreamEvent::Kind::speechStart, reportedStart);
    }
  }
};

std::shared_ptr<const StreamingVoiceActivityDetector> StreamingVoiceActivityDetector::open(
    const std::filesystem::path& sileroModel) {
  if (!ONNXFileCheck::looksLikeONNX(sileroModel) || !openDetector(sileroModel, VadSettings{})) return nullptr;
  return std::shared_ptr<const StreamingVoiceActivityDetector>(new StreamingVoiceActivityDetector(sileroModel));
}

VadStreamResult StreamingVoiceActivityDetector::processStreamingChunk(std::span<const float> chunk,
                                                                      VadStreamState state,
                                                                      const VadSettings& settings,
                                                                      bool returnSeconds, int timeResolution) const {
  std::shared_ptr<VadStreamState::Stream> stream = state.stream();
  if (!stream) {
    stream = std::make_shared<VadStreamState::Stream>();
    stream->settings = settings;
    stream->detector = openDetector(model_, settings);
    if (!stream->detector) throw std::runtime_error("sherpa-onnx opened no voice-activity detector");
  }
  stream->pending.insert(stream->pending.end(), chunk.begin(), chunk.end());
  std::size_t offset = 0;
  for (; offset + kWindow <= stream->pending.size(); offset += kWindow) {
    SherpaOnnxVoiceActivityDetectorAcceptWaveform(stream->detector.get(), stream->pending.data() + offset, kWindow);
    stream->fed += kWindow;
    stream->afterWindow();
  }
  stream->pending.erase(stream->pending.begin(), stream->pending.begin() + static_cast<std::ptrdiff_t>(offset));

  VadStreamResult result{VadStreamState(stream), std::nullopt, stream->inSpeech};
  if (!stream->due.empty()) {
    result.event = stream->due.front();
    stream->due.pop_front();
    if (returnSeconds) {
      const double scale = std::pow(10.0, std::max(timeResolution, 0));
      result.event->seconds =
          std::round(static_cast<double>(result.event->sampleIndex) / kSampleRate * scale) / scale;
    }
  }
  return result;
}

}  // namespace zandurex
