#include "live/ScheduledSlidingWindowRecognizer.h"

#include <exception>
#include <utility>

#include "concurrency/CancellationError.h"

namespace zandurex {

// Waits until every earlier step has ended; on leaving, lets the next one go,
// whether this step waited, succeeded or failed.
class ScheduledSlidingWindowRecognizer::Turn {
 public:
  Turn(ScheduledSlidingWindowRecognizer& owner, std::uint64_t number) : owner_(owner), number_(number) {}
  ~Turn() {
    wait();
    {
      std::lock_guard lock(owner_.mutex_);
      ++owner_.finishedTurns_;
    }
    owner_.turnDone_.notify_all();
  }
  Turn(const Turn&) = delete;
  Turn& operator=(const Turn&) = delete;

  void wait() {
    std::unique_lock lock(owner_.mutex_);
    owner_.turnDone_.wait(lock, [this] { return owner_.finishedTurns_ == number_; });
  }

 private:
  ScheduledSlidingWindowRecognizer& owner_;
  const std::uint64_t number_;
};

namespace {

// Runs the engine call, then waits for its inference whatever the call did,
// and only then passes the call's error on.
template <class Call>
auto thenAwaitInference(SlidingWindowWorkCompleting& engine, Call call) {
  std::exception_ptr error;
  using Result = decltype(call());
  if constexpr (std::is_void_v<Result>) {
    try {
      call();
    } catch (...) {
      error = std::current_exception();
    }
    engine.awaitInferenceCompletion();
    if (error) std::rethrow_exception(error);
  } else {
    Result result{};
    try {
      result = call();
    } catch (...) {
      error = std::current_exception();
    }
    engine.awaitInferenceCompletion();
    if (error) std::rethrow_exception(error);
    return result;
  }
}

}  // namespace

ScheduledSlidingWindowRecognizer::ScheduledSlidingWindowRecognizer(std::shared_ptr<SlidingWindowRecognizing> engine,
                                                                   RecognitionWorkScheduler& scheduler,
                                                                   RecognitionConsumer consumer,
                                                                   RecognitionChannelID channel)
    : engine_(std::move(engine)),
      completing_(dynamic_cast<SlidingWindowWorkCompleting*>(engine_.get())),
      scheduler_(scheduler),
      consumer_(consumer),
      channel_(std::move(channel)) {}

void ScheduledSlidingWindowRecognizer::startStreaming(UpdateSink onUpdate) {
  Turn turn = [this] {
    std::lock_guard lock(mutex_);
    return Turn(*this, issuedTurns_++);
  }();
  turn.wait();
  scheduler_.runWindow(consumer_, channel_, [this, &onUpdate] {
    if (completing_ == nullptr) throw UnobservableInferenceCompletion();
    thenAwaitInference(*completing_, [&] { engine_->startStreaming(std::move(onUpdate)); });
  });
}

void ScheduledSlidingWindowRecognizer::streamAudio(std::span<const float> samples) {
  std::optional<Turn> turn;
  {
    std::lock_guard lock(mutex_);
    if (finalOutcome_ || cleanupDone_) return;
    turn.emplace(*this, issuedTurns_++);
  }
  turn->wait();
  if (completing_ == nullptr) return;
  try {
    scheduler_.runWindow(consumer_, channel_, [this, samples] {
      engine_->streamAudio(samples);
      completing_->awaitInferenceCompletion();
    });
  } catch (const CancellationError&) {
    // The block's window work was withdrawn; the stream goes on without it.
  }
}

std::string ScheduledSlidingWindowRecognizer::confirmedTranscript() const { return engine_->confirmedTranscript(); }

std::string ScheduledSlidingWindowRecognizer::volatileTranscript() const { return engine_->volatileTranscript(); }

std::string ScheduledSlidingWindowRecognizer::finish() {
  std::promise<std::string> outcome;
  std::optional<Turn> turn;
  {
    std::lock_guard lock(mutex_);
    if (!finalOutcome_) {
      finalOutcome_ = outcome.get_future().share();
      turn.emplace(*this, issuedTurns_++);
    }
  }
  if (!turn) return finalOutcome_->get();  // set once, never cleared

  try {
    // The final's place is claimed before the earlier steps are waited for.
    const RecognitionFinalTicket ticket = scheduler_.claimFinal(consumer_, channel_);
    turn->wait();
    outcome.set_value(scheduler_.runFinal(ticket, [this] {
      if (completing_ == nullptr) throw UnobservableInferenceCompletion();
      return thenAwaitInference(*completing_, [this] { return engine_->finish(); });
    }));
  } catch (...) {
    outcome.set_exception(std::current_exception());
  }
  turn.reset();
  return finalOutcome_->get();
}

void ScheduledSlidingWindowRecognizer::cleanup() {
  std::promise<void> done;
  std::optional<Turn> turn;
  {
    std::lock_guard lock(mutex_);
    if (!cleanupDone_) {
      cleanupDone_ = done.get_future().share();
      turn.emplace(*this, issuedTurns_++);
    }
  }
  if (!turn) {
    cleanupDone_->wait();
    return;
  }
  turn->wait();
  try {
    scheduler_.runWindow(consumer_, channel_, [this] {
      engine_->cleanup();
      if (completing_ != nullptr) completing_->awaitInferenceCompletion();
    });
  } catch (const CancellationError&) {
    // Withdrawn cleanup work: nothing is left to wait for.
  }
  done.set_value();
}

}  // namespace zandurex
