#pragma once
// A window recogniser over a whole-buffer decoder (the ONNX transducer):
// each window of the chunk length is decoded with its left and right context
// and keeps only the words that start inside it; the decode of the open tail
// after the last window is the volatile text. One update per window.
//
// Threading: see SlidingWindowRecognizing. Decodes run on the recogniser's
// own worker, one at a time; cancel and cleanup wait for a decode under way.
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "concurrency/SerialExecutor.h"
#include "live/SlidingWindowRecognizing.h"
#include "live/SlidingWindowSettings.h"
#include "recognition/RecognizedAudio.h"

namespace zandurex {

class TransducerWindowRecognizer final : public SlidingWindowRecognizing {
 public:
  // 16 kHz mono samples in, words timed from the first sample passed out.
  using Decode = std::function<RecognizedAudio(std::span<const float>)>;

  TransducerWindowRecognizer(SlidingWindowSettings settings, Decode decode);
  ~TransducerWindowRecognizer() override;

  void startStreaming(UpdateSink onUpdate) override;
  void streamAudio(std::span<const float> samples) override;
  std::string confirmedTranscript() const override;
  std::string volatileTranscript() const override;
  // The remaining windows are decoded (with what right context there is)
  // and each gives its update; the final text is the windows' texts joined.
  std::string finish() override;
  void cleanup() override;

 private:
  struct Window {
    std::string text;
    std::vector<TokenTiming> tokens;
    float confidence = 1;
  };

  void decodeDueWindows(bool finishing);
  Window decodeRange(std::size_t from, std::size_t to, std::size_t keepFrom, std::size_t keepTo) const;
  void deliver(const StreamingTextUpdate& update);

  const std::size_t chunk_;
  const std::size_t left_;
  const std::size_t right_;
  const Decode decode_;

  mutable std::mutex mutex_;  // the fields below
  UpdateSink sink_;
  std::vector<float> samples_;
  std::size_t edge_ = 0;  // where the next window starts
  std::string confirmed_;
  std::string volatile_;
  bool stopped_ = false;

  std::mutex delivering_;  // held while a decode or an update is under way
  SerialExecutor worker_;  // last: joins before the state goes
};

}  // namespace zandurex
