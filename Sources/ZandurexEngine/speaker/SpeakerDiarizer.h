#pragma once
// One speaker-labelling run over sherpa-onnx's offline speaker diarisation.
// sherpa-onnx has no streaming diariser: the lines' audio is gathered as it
// arrives, and the whole recording is diarised once, at finish. Each turn
// the library finds becomes 10 ms frames of activity 1 for its speaker's slot
// (speakers past the eighth have no slot), mapped back to the lines.
//
// Threading: any thread; calls are serialised. finish blocks for the
// diarisation (seconds for a meeting).
#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "speaker/SpeakerActivityAccumulator.h"
#include "speaker/SpeakerTurnsStreaming.h"

struct SherpaOnnxOfflineSpeakerDiarization;

namespace zandurex {

class SpeakerDiarizer : public SpeakerTurnsStreaming {
 public:
  using Diarization = std::shared_ptr<const SherpaOnnxOfflineSpeakerDiarization>;

  explicit SpeakerDiarizer(Diarization diarization);

  // Ignored after finish and for no samples.
  void append(const std::string& lineId, std::span<const float> samples) override;
  // A failing diarisation leaves the lines without frames; nothing is thrown.
  std::map<std::string, SpeakerLineActivity> finish() override;

 private:
  std::vector<float> framesOfRecording() const;

  const Diarization diarization_;
  std::mutex mutex_;
  SpeakerActivityAccumulator accumulator_;
  std::vector<float> recording_;
  bool finished_ = false;
};

}  // namespace zandurex
