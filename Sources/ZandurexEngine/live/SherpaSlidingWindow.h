#pragma once
// A live recogniser over a recogniser that only decodes finished blocks:
// the whole window is decoded again after every hop of new audio, the words
// on which the latest decodes agree are confirmed by the core rules, and a
// window past its length limit rolls forward, its leading confirmed words
// frozen for good. Each hop publishes the full text.
//
// Threading: see SlidingWindowRecognizing. streamAudio decodes on the
// caller's thread and publishes before it returns; hops run one at a time.
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "live/SlidingWindowRecognizing.h"
#include "onnx/OfflineRecognizing.h"

namespace zandurex {

class SherpaSlidingWindow final : public SlidingWindowRecognizing {
 public:
  struct Configuration {
    double chunkSeconds = 2.0;           // new audio between decodes
    double maximumWindowSeconds = 30.0;  // past this a roll is considered
    std::int64_t stableRounds = 2;

    // Built once, on first use, with the core's stable-round count.
    static const Configuration& liveSubtitles();
  };

  SherpaSlidingWindow(std::shared_ptr<const OfflineRecognizing> recognizer, Configuration configuration);

  void startStreaming(UpdateSink onUpdate) override;
  void streamAudio(std::span<const float> samples) override;
  std::string confirmedTranscript() const override;
  std::string volatileTranscript() const override;
  // Never throws: a failed last decode gives the last published text.
  std::string finish() override;
  void cleanup() override;

 private:
  std::string fullText() const;
  // Confirms the history's words and rolls the window when the rules say so;
  // a refused rule keeps the previous texts.
  void confirmAndRoll();

  const std::shared_ptr<const OfflineRecognizing> recognizer_;
  const Configuration configuration_;

  std::mutex hop_;  // one hop (decode and publication) at a time, in call order
  mutable std::mutex mutex_;  // the fields below
  UpdateSink sink_;
  std::vector<float> window_;
  std::int64_t sinceLastDecode_ = 0;
  std::string frozen_;
  std::string confirmedText_;
  std::int64_t confirmedWordCount_ = 0;
  std::vector<std::string> history_;
  std::string volatileText_;
  bool isFinished_ = false;
};

}  // namespace zandurex
