#pragma once
// A live phrase streamed into one sliding-window recogniser: every window
// update with text publishes the recogniser's confirmed and volatile text,
// and finish publishes the recogniser's own final text and cleans it up.
//
// Threading: any thread. Updates are published from the recogniser's thread
// and from finish; none is published after the final update.
#include <memory>
#include <mutex>
#include <optional>

#include "live/LivePhraseSession.h"
#include "live/SlidingWindowRecognizing.h"

namespace zandurex {

class LiveParakeetSession final : public LivePhraseSession {
 public:
  // Starts the recogniser; its start errors pass on and nothing is published.
  LiveParakeetSession(std::shared_ptr<SlidingWindowRecognizing> engine, UpdateSink onUpdate);
  ~LiveParakeetSession() override;

  LiveParakeetSession(const LiveParakeetSession&) = delete;
  LiveParakeetSession& operator=(const LiveParakeetSession&) = delete;

  // Not refused after finish: the samples go to the recogniser as they are.
  void append(std::span<const float> samples) override;
  std::string currentText() const override;
  // Also cleans the recogniser up when it fails; no final update then.
  LiveParakeetUpdate finish() override;

 private:
  void relay(const StreamingTextUpdate& update);

  const std::shared_ptr<SlidingWindowRecognizing> engine_;
  const UpdateSink onUpdate_;

  // Held while an update is formed and published, so that the final update
  // is always the last.
  mutable std::mutex mutex_;
  bool isFinished_ = false;
  bool cleanedUp_ = false;
  std::optional<float> lastVolatileConfidence_;
};

}  // namespace zandurex
