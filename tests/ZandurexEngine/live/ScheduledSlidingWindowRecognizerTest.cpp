#include "live/ScheduledSlidingWindowRecognizer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "scheduling/RecognitionAdmission.h"

namespace zandurex::test {
namespace {

using namespace std::chrono_literals;

// Logs every call; a "fail" entry makes that call throw, a held block stops
// streamAudio until released.
template <class Base>
class LoggingEngine : public Base {
 public:
  explicit LoggingEngine(std::vector<std::string> failing = {}) : failing_(std::move(failing)) {}

  void startStreaming(SlidingWindowRecognizing::UpdateSink) override { record("start"); }
  void streamAudio(std::span<const float> samples) override {
    std::unique_lock lock(mutex_);
    log_.push_back("audio" + std::to_string(samples.size()));
    changed_.notify_all();
    changed_.wait(lock, [this] { return !holdAudio_; });
  }
  std::string confirmedTranscript() const override { return "confirmed"; }
  std::string volatileTranscript() const override { return "volatile"; }
  std::string finish() override {
    record("finish");
    return "final text";
  }
  void cleanup() override { record("cleanup"); }

  std::vector<std::string> log() const {
    std::lock_guard lock(mutex_);
    return log_;
  }
  void holdAudio(bool hold) {
    {
      std::lock_guard lock(mutex_);
      holdAudio_ = hold;
    }
    changed_.notify_all();
  }
  void waitForEntries(std::size_t count) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return log_.size() >= count; });
  }

 protected:
  void record(const std::string& call) {
    {
      std::lock_guard lock(mutex_);
      log_.push_back(call);
    }
    changed_.notify_all();
    for (const auto& failing : failing_) {
      if (failing == call) throw std::runtime_error(call + " failed");
    }
  }

 private:
  const std::vector<std::string> failing_;
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<std::string> log_;
  bool holdAudio_ = false;
};

class CompletingEngine final : public LoggingEngine<SlidingWindowWorkCompleting> {
 public:
  using LoggingEngine::LoggingEngine;
  void awaitInferenceCompletion() override { record("await"); }
};

using PlainEngine = LoggingEngine<SlidingWindowRecognizing>;

struct Scheduled : testing::Test {
  RecognitionAdmission admission;
  RecognitionWorkScheduler scheduler{admission};

  template <class Engine>
  ScheduledSlidingWindowRecognizer wrap(const std::shared_ptr<Engine>& engine) {
    return ScheduledSlidingWindowRecognizer(engine, scheduler, RecognitionConsumer::subtitles,
                                            RecognitionChannelID::random());
  }
};

const std::vector<float> block(160, 0.1f);

TEST_F(Scheduled, EachCallRunsItsEngineCallThenWaitsForItsInference) {
  auto engine = std::make_shared<CompletingEngine>();
  auto recognizer = wrap(engine);
  recognizer.startStreaming({});
  recognizer.streamAudio(block);
  EXPECT_EQ(recognizer.confirmedTranscript(), "confirmed");
  EXPECT_EQ(recognizer.volatileTranscript(), "volatile");
  EXPECT_EQ(recognizer.finish(), "final text");
  recognizer.streamAudio(block);  // dropped: the stream is finishing
  EXPECT_EQ(recognizer.finish(), "final text");
  recognizer.cleanup();
  recognizer.cancel();  // the one cleanup again

  EXPECT_EQ(engine->log(), (std::vector<std::string>{"start", "await", "audio160", "await", "finish", "await",
                                                    "cleanup", "await"}));
  EXPECT_EQ(admission.finalClaims(), 0);
}

TEST_F(Scheduled, EngineErrorsPassOnAfterTheInferenceAndFinishKeepsItsError) {
  auto engine = std::make_shared<CompletingEngine>(std::vector<std::string>{"start", "finish"});
  auto recognizer = wrap(engine);
  EXPECT_THROW(recognizer.startStreaming({}), std::runtime_error);
  EXPECT_THROW(recognizer.finish(), std::runtime_error);
  EXPECT_THROW(recognizer.finish(), std::runtime_error);

  EXPECT_EQ(engine->log(), (std::vector<std::string>{"start", "await", "finish", "await"}));
  EXPECT_EQ(admission.finalClaims(), 0);
}

TEST_F(Scheduled, AnEngineThatCannotReportCompletionIsOnlyCleanedUp) {
  auto engine = std::make_shared<PlainEngine>();
  auto recognizer = wrap(engine);
  EXPECT_THROW(recognizer.startStreaming({}), UnobservableInferenceCompletion);
  recognizer.streamAudio(block);
  EXPECT_THROW(recognizer.finish(), UnobservableInferenceCompletion);
  EXPECT_THROW(recognizer.finish(), UnobservableInferenceCompletion);
  recognizer.cleanup();

  EXPECT_EQ(engine->log(), std::vector<std::string>{"cleanup"});
  EXPECT_EQ(admission.finalClaims(), 0);  // the claim was used by the refused final
}

TEST_F(Scheduled, FinishClaimsItsPlaceAtOnceButRunsAfterTheEarlierBlock) {
  auto engine = std::make_shared<CompletingEngine>();
  auto recognizer = wrap(engine);
  engine->holdAudio(true);
  std::thread streaming([&] { recognizer.streamAudio(block); });
  engine->waitForEntries(1);

  std::string text;
  std::thread finishing([&] { text = recognizer.finish(); });
  while (admission.finalClaims() == 0) std::this_thread::sleep_for(1ms);
  // The claim keeps drafts out while the earlier block still runs.
  EXPECT_FALSE(scheduler.runDraft(RecognitionConsumer::meeting, RecognitionChannelID::random(), 1e12, [] { return 1; }));
  EXPECT_EQ(engine->log(), std::vector<std::string>{"audio160"});

  engine->holdAudio(false);
  streaming.join();
  finishing.join();
  EXPECT_EQ(text, "final text");
  EXPECT_EQ(engine->log(), (std::vector<std::string>{"audio160", "await", "finish", "await"}));
}

}  // namespace
}  // namespace zandurex::test
