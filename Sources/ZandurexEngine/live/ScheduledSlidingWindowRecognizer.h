#pragma once
// A window recogniser whose inference goes through the recognition work
// scheduler: starting, each audio block and cleanup run as window work,
// finishing as final work, all under one consumer and channel. Each call
// holds the scheduler's slot until the engine reports its inference done,
// so only engines that can report it (SlidingWindowWorkCompleting) are
// served; any other is refused with UnobservableInferenceCompletion.
//
// Threading: any thread; calls block. Their steps run strictly in the order
// of the calls, one after another, and a failed step never stops later ones.
// After the first finish or cleanup, audio is dropped; later finish calls
// answer the first one's outcome and later cleanup calls wait for the first
// cleanup. The scheduler must outlive the wrapper.
#include <condition_variable>
#include <cstdint>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>

#include "live/SlidingWindowWorkCompleting.h"
#include "scheduling/RecognitionWorkScheduler.h"

namespace zandurex {

struct UnobservableInferenceCompletion : std::runtime_error {
  UnobservableInferenceCompletion()
      : std::runtime_error("распознаватель не сообщает, когда закончил вычисления") {}
};

class ScheduledSlidingWindowRecognizer final : public SlidingWindowRecognizing {
 public:
  ScheduledSlidingWindowRecognizer(std::shared_ptr<SlidingWindowRecognizing> engine,
                                   RecognitionWorkScheduler& scheduler, RecognitionConsumer consumer,
                                   RecognitionChannelID channel);

  ScheduledSlidingWindowRecognizer(const ScheduledSlidingWindowRecognizer&) = delete;
  ScheduledSlidingWindowRecognizer& operator=(const ScheduledSlidingWindowRecognizer&) = delete;

  // Throws the engine's error, UnobservableInferenceCompletion or CancellationError.
  void startStreaming(UpdateSink onUpdate) override;
  // Never throws; the block is dropped after finish or cleanup, and always
  // for an engine that cannot report completion.
  void streamAudio(std::span<const float> samples) override;
  std::string confirmedTranscript() const override;
  std::string volatileTranscript() const override;
  std::string finish() override;
  void cleanup() override;

 private:
  // The place of one call's step in the order of the calls.
  class Turn;

  const std::shared_ptr<SlidingWindowRecognizing> engine_;
  SlidingWindowWorkCompleting* const completing_;  // the engine, when it can report completion
  RecognitionWorkScheduler& scheduler_;
  const RecognitionConsumer consumer_;
  const RecognitionChannelID channel_;

  std::mutex mutex_;
  std::condition_variable turnDone_;
  std::uint64_t issuedTurns_ = 0;
  std::uint64_t finishedTurns_ = 0;
  std::optional<std::shared_future<std::string>> finalOutcome_;
  std::optional<std::shared_future<void>> cleanupDone_;
};

}  // namespace zandurex
