#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

#include "Dictation/RecognitionReadinessFailure.h"
#include "Dictation/RecordingWarmUp.h"
#include "Zandurex/Dictation/DictationTestSupport.h"
#include "live/SpeechChunkBuffer.h"
#include "system/SystemFailure.h"
#include "vad/VoiceActivityDetecting.h"

namespace zandurex {
namespace {

struct SilentDetector final : VoiceActivityDetecting {
  VadStreamResult processStreamingChunk(std::span<const float>, VadStreamState state, const VadSettings&, bool,
                                        int) const override {
    return {std::move(state), std::nullopt, false};
  }
};

struct Owner final : GenerationOwner {
  std::int64_t generation() const override { return value; }
  std::int64_t value = 7;
};

// The application around the warm-up: every wait goes through `await`, which
// either goes on at once or, at the step named in `holdAt`, keeps the
// continuation for the test to resume.
class ScriptedContext final : public RecordingWarmUpContext {
 public:
  explicit ScriptedContext(ManualMainQueue& queue) : capture(queue, fader) {}

  void await(const std::string& step, std::function<void()> next) {
    steps.push_back(step);
    if (step == holdAt) {
      resume = std::move(next);
    } else {
      next();
    }
  }

  void requestMicrophoneAccess(std::function<void(bool)> done) override {
    await("microphoneAccess", [this, done] { done(accessGranted); });
  }
  void showMicrophoneDenied() override { steps.push_back("showDenied"); }
  bool secureInputEnabled() override { return secureInput; }
  bool isVadReady() override { return vadReady; }
  void showVadDownload() override { steps.push_back("showDownload"); }
  void endVadDownload() override { steps.push_back("endDownload"); }
  void prepareVad(std::stop_token, std::function<void(bool)> done) override {
    await("prepareVad", [this, done] { done(vadPrepared); });
  }
  void loadVad(std::function<void(VadLoad)> done) override {
    await("loadVad", [this, done] {
      done(vadLoadFailure ? VadLoad{nullptr, vadLoadFailure} : VadLoad{std::make_shared<SilentDetector>(), nullptr});
    });
  }
  std::unique_ptr<BlockConverting> makeConverter(const AudioCapture&) override {
    if (!convertible) return nullptr;
    return std::make_unique<LazyAudioBufferConverter>();
  }
  void startVocabulary(const std::optional<std::string>& language, std::function<void()> done) override {
    vocabularyLanguage = language;
    await("startVocabulary", done);
  }
  void playSound(DictationSound sound, std::stop_token, std::function<void()> done) override {
    played.push_back(sound);
    done();
  }
  RecordingCapture& recordingCapture() override { return capture; }

  std::string holdAt;
  std::function<void()> resume;
  std::vector<std::string> steps;
  bool accessGranted = true;
  bool secureInput = false;
  bool vadReady = true;
  bool vadPrepared = true;
  bool convertible = true;
  std::exception_ptr vadLoadFailure;
  std::optional<std::optional<std::string>> vocabularyLanguage;
  std::vector<DictationSound> played;
  test::RecordingFader fader;
  RecordingCapture capture;
};

class RecordingWarmUpTest : public testing::Test {
 public:
  RecordingWarmUp::Plan plan() {
    RecordingWarmUp::Plan plan;
    plan.makeCapture = [this]() -> std::shared_ptr<AudioCapture> {
      context.steps.push_back("makeCapture");
      if (openFailure) std::rethrow_exception(openFailure);
      auto input = std::make_shared<test::FakeInputCapture>();
      opened = input;
      return input;
    };
    plan.minSilenceDuration = [] { return 0.6; };
    plan.playbackAttenuationPercent = [] { return std::int64_t{40}; };
    plan.sound = [] { return DictationSound::tink; };
    plan.rememberedLanguage = "ru";
    plan.beforeMicrophone = [this](std::stop_token, std::function<void(bool)> done) {
      context.await("beforeMicrophone", [this, done] { done(prepared); });
    };
    plan.afterSecureInputCheck = [this](std::stop_token, std::function<void(bool)> done) {
      context.await("afterSecureInputCheck", [done] { done(true); });
    };
    plan.onChunkBufferReady = [this](const std::shared_ptr<SpeechChunkBuffer>& buffer) { chunkBuffer = buffer; };
    plan.beforeCaptureStart = [this] { context.steps.push_back("beforeCaptureStart"); };
    plan.onVadNotReady = [this] { context.steps.push_back("onVadNotReady"); };
    return plan;
  }

  void run(RecordingWarmUp::Plan plan) {
    RecordingWarmUp::run(std::move(plan), owner.value, owner, context, [this](std::vector<float> samples) {
      fed.insert(fed.end(), samples.begin(), samples.end());
    }, cancel.get_token(), [this](RecordingWarmUp::Outcome value) {
      ++outcomes;
      outcome = std::move(value);
    });
  }

  void run() { run(plan()); }

  ManualMainQueue queue;
  ScriptedContext context{queue};
  Owner owner;
  std::stop_source cancel;
  bool prepared = true;
  std::exception_ptr openFailure;
  std::weak_ptr<test::FakeInputCapture> opened;
  std::shared_ptr<SpeechChunkBuffer> chunkBuffer;
  std::vector<float> fed;
  int outcomes = 0;
  std::optional<RecordingWarmUp::Outcome> outcome;
};

TEST_F(RecordingWarmUpTest, AllStepsInOrderEndWithCaptureRunning) {
  run();
  ASSERT_EQ(outcomes, 1);
  ASSERT_EQ(outcome->kind, RecordingWarmUp::Outcome::Kind::started);
  EXPECT_EQ(context.steps, (std::vector<std::string>{"beforeMicrophone", "microphoneAccess", "afterSecureInputCheck",
                                                     "makeCapture", "prepareVad", "loadVad", "startVocabulary",
                                                     "beforeCaptureStart"}));
  EXPECT_EQ(outcome->chunkBuffer, chunkBuffer);
  EXPECT_EQ(chunkBuffer->maxChunkSamples(), 192000);
  EXPECT_DOUBLE_EQ(chunkBuffer->minSilenceDuration(), 0.6);
  EXPECT_EQ(context.vocabularyLanguage, std::optional<std::optional<std::string>>(std::string("ru")));
  EXPECT_TRUE(context.capture.isCapturing());
  context.capture.stopNow();
}

TEST_F(RecordingWarmUpTest, PlanLimitsTheChunkLength) {
  auto limited = plan();
  limited.maxChunkSamples = 64000;
  run(std::move(limited));
  ASSERT_TRUE(chunkBuffer);
  EXPECT_EQ(chunkBuffer->maxChunkSamples(), 64000);
  context.capture.stopNow();
}

// A newer press arrives while the run waits at the step: the run ends as
// superseded, starts no capture and keeps no opened input.
class RecordingWarmUpSuperseded : public RecordingWarmUpTest, public testing::WithParamInterface<std::string> {};

TEST_P(RecordingWarmUpSuperseded, NeverOpensOrKeepsTheMicrophone) {
  context.holdAt = GetParam();
  run();
  ASSERT_TRUE(context.resume) << "the run never waited at " << GetParam();
  EXPECT_EQ(outcomes, 0);
  ++owner.value;
  context.resume();
  ASSERT_EQ(outcomes, 1);
  EXPECT_EQ(outcome->kind, RecordingWarmUp::Outcome::Kind::superseded);
  EXPECT_FALSE(context.capture.isCapturing());
  EXPECT_TRUE(opened.expired());
  EXPECT_EQ(context.steps.back(), GetParam());  // nothing after the stale await
}

INSTANTIATE_TEST_SUITE_P(EveryAwait, RecordingWarmUpSuperseded,
                         testing::Values("beforeMicrophone", "microphoneAccess", "afterSecureInputCheck", "prepareVad",
                                         "loadVad", "startVocabulary"));

struct FailureCase {
  const char* name;
  std::function<void(RecordingWarmUpTest&)> arrange;
  std::string reason;
  std::vector<std::string> lastSteps;  // the steps the run ended with
};

class RecordingWarmUpFailure : public RecordingWarmUpTest, public testing::WithParamInterface<FailureCase> {};

TEST_P(RecordingWarmUpFailure, EndsWithItsReasonAndNoCapture) {
  GetParam().arrange(*this);
  run();
  ASSERT_EQ(outcomes, 1);
  EXPECT_EQ(outcome->kind, RecordingWarmUp::Outcome::Kind::failed);
  EXPECT_EQ(outcome->reason, GetParam().reason);
  const auto& expected = GetParam().lastSteps;
  ASSERT_GE(context.steps.size(), expected.size());
  EXPECT_EQ(std::vector<std::string>(context.steps.end() - static_cast<std::ptrdiff_t>(expected.size()),
                                     context.steps.end()),
            expected);
  EXPECT_FALSE(context.capture.isCapturing());
  EXPECT_TRUE(opened.expired());
}

INSTANTIATE_TEST_SUITE_P(
    Reasons, RecordingWarmUpFailure,
    testing::Values(
        FailureCase{"preparationRefused", [](auto& t) { t.prepared = false; }, "beforeMicrophone", {"beforeMicrophone"}},
        FailureCase{"accessDenied", [](auto& t) { t.context.accessGranted = false; }, "microphoneDenied",
                    {"microphoneAccess", "showDenied"}},
        FailureCase{"secureInput", [](auto& t) { t.context.secureInput = true; }, "secureInput", {"microphoneAccess"}},
        FailureCase{"openFailed",
                    [](auto& t) { t.openFailure = std::make_exception_ptr(SystemFailure::busy("занят")); },
                    "startFailure:занято: занят", {"makeCapture"}},
        FailureCase{"vadNotReady", [](auto& t) { t.context.vadPrepared = false; }, "vadNotReady",
                    {"prepareVad", "onVadNotReady"}},
        FailureCase{"vadDownloadShownAndEnded",
                    [](auto& t) {
                      t.context.vadReady = false;
                      t.context.vadPrepared = false;
                    },
                    "vadNotReady", {"showDownload", "prepareVad", "endDownload", "onVadNotReady"}},
        FailureCase{"vadLoadFailed",
                    [](auto& t) { t.context.vadLoadFailure = std::make_exception_ptr(std::runtime_error("битая модель")); },
                    "startFailure:битая модель", {"loadVad"}},
        FailureCase{"incompatibleFormat", [](auto& t) { t.context.convertible = false; }, "incompatibleFormat",
                    {"loadVad"}},
        FailureCase{"cancelled", [](auto& t) { t.cancel.request_stop(); }, "beforeMicrophone", {"beforeMicrophone"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RecordingWarmUpTest, CancelWhileWaitingForTheVocabularyFailsAsCancelled) {
  context.holdAt = "startVocabulary";
  run();
  cancel.request_stop();
  context.resume();
  ASSERT_EQ(outcomes, 1);
  EXPECT_EQ(outcome->reason, "cancelled");
  EXPECT_TRUE(opened.expired());
}

TEST_F(RecordingWarmUpTest, StartSoundPlaysOnlyAfterTheFirstRealSound) {
  std::vector<std::string> order;
  auto announced = plan();
  announced.onFirstSound = [&] { order.push_back("firstSound"); };
  announced.afterStartSound = [&](DictationSound sound, std::stop_token, std::function<void()> done) {
    order.push_back(sound == DictationSound::tink ? "afterTink" : "afterOther");
    done();
  };
  run(std::move(announced));
  ASSERT_EQ(outcome->kind, RecordingWarmUp::Outcome::Kind::started);
  auto input = opened.lock();
  ASSERT_TRUE(input);
  input->deliver(std::vector<float>(320, 0.0f));
  ASSERT_TRUE(test::drainUntil(queue, [&] { return fed.size() >= 320; }));
  EXPECT_TRUE(context.played.empty());
  input->deliver(std::vector<float>(320, 0.2f));
  ASSERT_TRUE(test::drainUntil(queue, [&] { return fed.size() >= 640; }));
  EXPECT_EQ(context.played, std::vector<DictationSound>{DictationSound::tink});
  EXPECT_EQ(order, (std::vector<std::string>{"firstSound", "afterTink"}));
  EXPECT_EQ(context.fader.fades, std::vector<std::int64_t>{40});  // other playback lowered last
  context.capture.stopNow();
}

TEST_F(RecordingWarmUpTest, CancelBeforeTheFirstSoundPlaysNothing) {
  run();
  auto input = opened.lock();
  ASSERT_TRUE(input);
  context.capture.stopNow();
  input->deliver(std::vector<float>(320, 0.2f));
  queue.drain();
  EXPECT_TRUE(context.played.empty());
  EXPECT_TRUE(context.fader.fades.empty());
}

TEST(RecognitionReadinessFailureTest, EqualityFollowsCaseAndText) {
  using Failure = RecognitionReadinessFailure;
  EXPECT_EQ(Failure::cancelled(), Failure::cancelled());
  EXPECT_EQ(Failure::downloadFailed("сеть"), Failure::downloadFailed("сеть"));
  EXPECT_NE(Failure::downloadFailed("сеть"), Failure::downloadFailed("диск"));
  EXPECT_NE(Failure::loadFailed(), Failure::cancelled());
  EXPECT_EQ(Failure::downloadFailed("сеть").description(), "downloadFailed(text: сеть)");
}

}  // namespace
}  // namespace zandurex
