#include "speaker/SpeakerDiarizer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "sherpa/SherpaOnnxDiarizationApi.h"

namespace zandurex {
namespace {

using ResultHandle = std::unique_ptr<const SherpaOnnxOfflineSpeakerDiarizationResult,
                                     decltype(&SherpaOnnxOfflineSpeakerDiarizationDestroyResult)>;
using SegmentsHandle = std::unique_ptr<const SherpaOnnxOfflineSpeakerDiarizationSegment,
                                       decltype(&SherpaOnnxOfflineSpeakerDiarizationDestroySegment)>;

constexpr double kFrameSeconds =
    static_cast<double>(SpeakerActivityAccumulator::samplesPerFrame) / 16000;

}  // namespace

SpeakerDiarizer::SpeakerDiarizer(Diarization diarization) : diarization_(std::move(diarization)) {}

void SpeakerDiarizer::append(const std::string& lineId, std::span<const float> samples) {
  std::lock_guard lock(mutex_);
  if (finished_ || samples.empty()) return;
  accumulator_.appendLine(lineId, static_cast<std::int64_t>(samples.size()));
  recording_.insert(recording_.end(), samples.begin(), samples.end());
}

// Frame f covers [f, f + 1) × 10 ms; a turn that holds the frame's middle
// makes its speaker active in it.
std::vector<float> SpeakerDiarizer::framesOfRecording() const {
  const std::int64_t frames = accumulator_.streamSamples() / SpeakerActivityAccumulator::samplesPerFrame;
  std::vector<float> probabilities(static_cast<std::size_t>(frames) * SpeakerActivityAccumulator::slotCount, 0.0f);
  if (recording_.empty() || recording_.size() > static_cast<std::size_t>(std::numeric_limits<int32_t>::max())) {
    return probabilities;
  }
  const ResultHandle result(SherpaOnnxOfflineSpeakerDiarizationProcess(diarization_.get(), recording_.data(),
                                                                        static_cast<int32_t>(recording_.size())),
                            &SherpaOnnxOfflineSpeakerDiarizationDestroyResult);
  if (!result) return probabilities;
  const int32_t count = SherpaOnnxOfflineSpeakerDiarizationResultGetNumSegments(result.get());
  const SegmentsHandle segments(SherpaOnnxOfflineSpeakerDiarizationResultSortByStartTime(result.get()),
                                &SherpaOnnxOfflineSpeakerDiarizationDestroySegment);
  if (!segments) return probabilities;
  for (int32_t i = 0; i < count; ++i) {
    const SherpaOnnxOfflineSpeakerDiarizationSegment& turn = segments.get()[i];
    if (turn.speaker < 0 || turn.speaker >= SpeakerActivityAccumulator::slotCount) continue;
    const auto first = std::max<std::int64_t>(0, static_cast<std::int64_t>(std::ceil(turn.start / kFrameSeconds - 0.5)));
    const auto last = std::min<std::int64_t>(frames, static_cast<std::int64_t>(std::ceil(turn.end / kFrameSeconds - 0.5)));
    for (std::int64_t frame = first; frame < last; ++frame) {
      probabilities[static_cast<std::size_t>(frame * SpeakerActivityAccumulator::slotCount + turn.speaker)] = 1.0f;
    }
  }
  return probabilities;
}

std::map<std::string, SpeakerLineActivity> SpeakerDiarizer::finish() {
  std::lock_guard lock(mutex_);
  if (!finished_) {
    finished_ = true;
    try {
      const std::vector<float> frames = framesOfRecording();
      accumulator_.consume(frames, static_cast<std::int64_t>(frames.size() / SpeakerActivityAccumulator::slotCount));
    } catch (...) {
      // The final step's failure is dropped: the lines keep what they have.
    }
    recording_ = {};
  }
  return accumulator_.lines();
}

}  // namespace zandurex
