#pragma once
// A window recogniser whose updates, texts and finish the test scripts.
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

#include "live/SlidingWindowRecognizing.h"

namespace zandurex::test {

class ScriptedWindowRecognizer final : public SlidingWindowRecognizing {
 public:
  void startStreaming(UpdateSink onUpdate) override {
    ++starts;
    if (failStart) throw std::runtime_error("no stream");
    sink = std::move(onUpdate);
  }
  void streamAudio(std::span<const float> samples) override { pieces.push_back(samples.size()); }
  std::string confirmedTranscript() const override { return confirmed; }
  std::string volatileTranscript() const override { return volatileText; }
  std::string finish() override {
    std::unique_lock lock(mutex);
    finishing = true;
    changed.notify_all();
    changed.wait(lock, [&] { return finishReleased || cancels > 0; });
    if (cancels > 0 && failWhenCancelled) throw std::runtime_error("stopped");
    if (failFinish) throw std::runtime_error("finish failed");
    return finalText;
  }
  void cleanup() override { ++cleanups; }
  void cancel() override {
    std::lock_guard lock(mutex);
    ++cancels;
    changed.notify_all();
  }

  void emit(std::string text, std::vector<TokenTiming> tokens = {}, float confidence = 0.5f) {
    StreamingTextUpdate update;
    update.text = std::move(text);
    update.confidence = confidence;
    update.tokenTimings = std::move(tokens);
    sink(update);
  }
  void awaitFinishing() {
    std::unique_lock lock(mutex);
    changed.wait(lock, [&] { return finishing; });
  }

  UpdateSink sink;
  std::vector<std::size_t> pieces;
  std::string confirmed;
  std::string volatileText;
  std::string finalText = "final <unk> , text";
  bool failStart = false;
  bool failFinish = false;
  bool failWhenCancelled = false;
  bool finishReleased = true;
  int starts = 0;
  int cleanups = 0;
  int cancels = 0;
  bool finishing = false;
  std::mutex mutex;
  std::condition_variable changed;
};

}  // namespace zandurex::test
