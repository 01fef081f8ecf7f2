#include <gtest/gtest.h>

#include <cmath>

#include "ZandurexCore/usage/FakeTransport.h"
#include "ZandurexCore/usage/MemoryUsageStorage.h"
#include "concurrency/ManualMainQueue.h"
#include "settings/InMemoryUserDefaults.h"
#include "usage/UsageReporter.h"

namespace zandurex {
namespace {

using namespace std::chrono_literals;

constexpr double kLaunch = 1'800'000'000.0;

DictationCounters dictation(double seconds = 10) {
  DictationCounters counters;
  counters.seconds = seconds;
  counters.characters = 40;
  counters.mode = "plain";
  counters.language = "ru";
  counters.preset = "none";
  counters.latency = 1;
  counters.model = "parakeet";
  return counters;
}

struct UsageReporterTest : testing::Test {
  test::MemoryUsageStorage storage;
  ManualMainQueue mainQueue;
  test::FakeTransport anonymous;
  std::shared_ptr<InMemoryUserDefaults> defaults = std::make_shared<InMemoryUserDefaults>();
  std::vector<std::string> journal;
  std::shared_ptr<UsageReporter> reporter;

  double now() const { return kLaunch + std::chrono::duration<double>(mainQueue.now()).count(); }

  std::shared_ptr<UsageReporter> make() {
    auto sender = UsageSender::create({
        .accountTransport = {},
        .anonymousTransport = anonymous.transport(),
        .hasSession = [] { return false; },
        .proofProvider =
            [](const std::string& nonce) {
              return InstallProof{"key", "device", "proof", nonce};
            },
        .region = [] { return std::optional<std::string>(); },
        .now = [this] { return now(); },
        .journal = [this](std::string line) { journal.push_back(std::move(line)); },
    });
    return UsageReporter::create(UsageConsentStore(defaults), storage, mainQueue,
                                 std::move(sender), [this] { return now(); },
                                 {.windowSeconds = 300, .quietPeriod = 60, .maxHold = 300, .build = "0.1.0"});
  }

  void SetUp() override {
    consent(true);
    reporter = make();
  }

  // Nothing: undecided.
  void consent(std::optional<bool> given) {
    if (given) {
      defaults->setValue(UsageConsentStore::key, JSONValue(*given));
    } else {
      defaults->removeValue(UsageConsentStore::key);
    }
  }

  // An event enqueued directly: onboarding events go straight to the queue
  // while consent is given.
  void enqueue(int number) { reporter->recordOnboarding(OnboardingEventName::screen, {{"n", JSONValue(number)}}); }

  static std::int64_t numberOf(const UsageEvent& event) { return *event.properties.at("n").integer(); }

  std::vector<std::string> names(const std::vector<UsageEvent>& events) {
    std::vector<std::string> result;
    for (const auto& event : events) result.push_back(event.name);
    return result;
  }
};

TEST_F(UsageReporterTest, WindowClosesOnItsOwnStartNotOnTheFirstRecord) {
  anonymous.holdAnswers = true;
  mainQueue.advance(100s);
  reporter->recordDictation(dictation());
  mainQueue.advance(199s);
  EXPECT_TRUE(reporter->queue().empty());
  mainQueue.advance(1s);  // 300 s after the launch, not after the record
  ASSERT_EQ(reporter->queue().size(), 1u);
  const auto& event = reporter->queue()[0];
  EXPECT_EQ(event.name, "usage.window");
  EXPECT_EQ(event.at, kLaunch);
  EXPECT_EQ(event.properties.at("model"), JSONValue("parakeet"));
  EXPECT_EQ(event.properties.at("build"), JSONValue("0.1.0"));
  EXPECT_EQ(event.properties.at("windowSeconds"), JSONValue(300));
  EXPECT_EQ(event.properties.at("dictation").member("plain")->member("count"), JSONValue(1));
  EXPECT_EQ(reporter->windowStartedAt(), kLaunch + 300);
  EXPECT_TRUE(reporter->window().isEmpty());
}

TEST_F(UsageReporterTest, RecordLongAfterTheStartClosesTheWindowAtOnce) {
  anonymous.holdAnswers = true;
  mainQueue.advance(1200s);
  reporter->recordFailure({DictationFailureReason::modelLoad, "en", "none"});
  mainQueue.advance(0ms);
  ASSERT_EQ(reporter->queue().size(), 1u);
  EXPECT_EQ(reporter->queue()[0].at, kLaunch);
  EXPECT_EQ(reporter->queue()[0].properties.at("dictation").member("failed"), JSONValue::decode(R"({"model_load":1})"));
}

TEST_F(UsageReporterTest, EmptyWindowHasNoCloseTaskAndNoEvent) {
  mainQueue.advance(10'000s);
  reporter->closeWindow();
  EXPECT_TRUE(reporter->queue().empty());
}

TEST_F(UsageReporterTest, WithoutConsentRecordsChangeNothing) {
  for (const auto refused : {std::optional<bool>(), std::optional<bool>(false)}) {
    consent(refused);
    reporter->recordDictation(dictation());
    reporter->recordKeyboard(KeyboardUsageKind::typo);
    EXPECT_TRUE(reporter->window().isEmpty());
    EXPECT_EQ(storage.window, std::nullopt);
  }
}

TEST_F(UsageReporterTest, WindowClosedAfterConsentWasWithdrawnGivesNoEvent) {
  reporter->recordDictation(dictation());
  consent(false);
  reporter->closeWindow();
  EXPECT_TRUE(reporter->queue().empty());
  EXPECT_TRUE(reporter->window().isEmpty());
}

TEST_F(UsageReporterTest, TheTwoHundredAndFirstEventPushesOutTheOldest) {
  for (int i = 1; i <= 201; ++i) enqueue(i);
  ASSERT_EQ(reporter->queue().size(), 200u);
  EXPECT_EQ(numberOf(reporter->queue().front()), 2);
  EXPECT_EQ(numberOf(reporter->queue().back()), 201);
  EXPECT_EQ(UsageEvent::decodeList(storage.queue).size(), 200u);
}

TEST_F(UsageReporterTest, FlushWaitsForQuietButNotBeyondTheOldestEventsHold) {
  enqueue(1);
  mainQueue.advance(59s);
  EXPECT_TRUE(anonymous.requests.empty());
  for (int i = 2; i <= 5; ++i) {  // at 59, 109, 159 and 209 s: never quiet for 60 s
    enqueue(i);
    mainQueue.advance(50s);
  }
  enqueue(6);
  mainQueue.advance(40s);
  EXPECT_TRUE(anonymous.requests.empty());
  EXPECT_TRUE(anonymous.requests.empty());
  mainQueue.advance(1s);  // 300 s after the oldest event
  ASSERT_EQ(anonymous.requests.size(), 1u);
  EXPECT_TRUE(reporter->queue().empty());
}

TEST_F(UsageReporterTest, FailedSendsBackOffAndASuccessEndsIt) {
  anonymous.statuses = {500, 500, 500, 500, 500, 500, 500, 500};
  enqueue(1);
  reporter->flush();
  mainQueue.drain();
  std::vector<double> delays;
  for (int attempt = 1; attempt <= 8; ++attempt) {
    ASSERT_EQ(anonymous.requests.size(), static_cast<std::size_t>(attempt));
    ASSERT_TRUE(reporter->retryAfter());
    delays.push_back(*reporter->retryAfter() - now());
    if (attempt == 3) {
      enqueue(2);  // a new event does not bring the flush forward
      mainQueue.advance(std::chrono::milliseconds(static_cast<std::int64_t>(delays.back() * 1000) - 1));
      EXPECT_EQ(anonymous.requests.size(), 3u);
      mainQueue.advance(1ms);
    } else {
      mainQueue.advance(std::chrono::milliseconds(static_cast<std::int64_t>(delays.back() * 1000)));
    }
  }
  EXPECT_EQ(delays, (std::vector<double>{60, 120, 240, 480, 960, 1920, 3600, 3600}));
  ASSERT_EQ(anonymous.requests.size(), 9u);  // the ninth succeeded
  EXPECT_EQ(reporter->retryAfter(), std::nullopt);
  EXPECT_EQ(reporter->failedAttempts(), 0);
  EXPECT_TRUE(reporter->queue().empty());
}

TEST_F(UsageReporterTest, BacklogDrainsBatchAfterBatch) {
  anonymous.holdAnswers = true;
  for (int i = 1; i <= 150; ++i) enqueue(i);
  mainQueue.advance(300s);
  ASSERT_EQ(anonymous.requests.size(), 1u);
  anonymous.releaseAnswers();
  mainQueue.advance(0ms);
  ASSERT_EQ(anonymous.requests.size(), 2u);  // the rest is older than the hold: at once
  EXPECT_EQ(nlohmann::json::parse(anonymous.requests[1].body).at("events").size(), 50u);
}

TEST_F(UsageReporterTest, SuccessRemovesExactlyTheSentEvents) {
  anonymous.holdAnswers = true;
  for (int i = 1; i <= 200; ++i) enqueue(i);
  reporter->flush();
  mainQueue.drain();
  ASSERT_EQ(anonymous.heldAnswers(), 1u);       // events 1 to 100 in flight
  for (int i = 201; i <= 250; ++i) enqueue(i);  // pushes out 1 to 50
  anonymous.releaseAnswers();
  ASSERT_EQ(reporter->queue().size(), 150u);
  EXPECT_EQ(numberOf(reporter->queue().front()), 101);
  EXPECT_EQ(numberOf(reporter->queue().back()), 250);
}

TEST_F(UsageReporterTest, OnboardingEventsWaitForTheConsentAndKeepTheirOrder) {
  consent(std::nullopt);
  reporter->recordOnboarding(OnboardingEventName::screen, {{"screen", JSONValue("welcome")}});
  reporter->recordOnboarding(OnboardingEventName::permission, {});
  reporter->recordOnboarding(OnboardingEventName::consent, {{"choice", JSONValue("yes")}});
  EXPECT_TRUE(reporter->queue().empty());
  EXPECT_EQ(UsageEvent::decodeList(storage.onboarding), reporter->onboardingQueue());

  consent(true);
  enqueue(1);
  reporter->releaseOnboardingQueue();
  EXPECT_EQ(names(reporter->queue()), (std::vector<std::string>{"onboarding.screen", "onboarding.screen",
                                                                "onboarding.permission", "onboarding.consent"}));
  EXPECT_TRUE(reporter->onboardingQueue().empty());
  EXPECT_EQ(storage.onboarding, "[]");
}

TEST_F(UsageReporterTest, RefusedConsentDropsTheHeldOnboardingEvents) {
  consent(std::nullopt);
  reporter->recordOnboarding(OnboardingEventName::consent, {{"choice", JSONValue("no")}});
  consent(false);
  reporter->releaseOnboardingQueue();  // not given: nothing moves
  reporter->discardOnboardingQueue();
  reporter->recordOnboarding(OnboardingEventName::screen, {});
  EXPECT_TRUE(reporter->onboardingQueue().empty());
  EXPECT_TRUE(reporter->queue().empty());
  EXPECT_EQ(storage.onboarding, "[]");
}

TEST_F(UsageReporterTest, ActivitiesFoldIntoTheirBucketsAndMaps) {
  auto translated = dictation();
  translated.targetLanguage = "en";
  translated.compute = "cpu";
  translated.model = "";
  reporter->recordDictation(translated);
  reporter->recordSecretary({60, 45, 900, "ru", 2.5, "cpu"});
  reporter->recordSubtitles({120, 500, "de", "ru", 0.75});
  reporter->recordHover({12, "en", "uk", 0.2});
  reporter->recordKeyboard(KeyboardUsageKind::typoModel);
  const auto& window = reporter->window();
  EXPECT_EQ(window.translatedDictation.count, 1);
  EXPECT_TRUE(window.plainDictation.isEmpty());
  EXPECT_EQ(window.dictationByPair, (UsageWindow::Counts{{"ru-en", 1}}));
  EXPECT_EQ(window.dictationByCompute, (UsageWindow::Counts{{"cpu", 1}}));
  EXPECT_EQ(window.secretary.recognizeMs.sum, 2500);
  EXPECT_EQ(window.secretary.charsPerMinute.sum, 1200);
  EXPECT_EQ(window.secretaryByCompute, (UsageWindow::Counts{{"cpu", 1}}));
  EXPECT_EQ(window.subtitles.translateMs.sum, 750);
  EXPECT_EQ(window.subtitlesByPair, (UsageWindow::Counts{{"de-ru", 1}}));
  EXPECT_EQ(window.hover.chars.sum, 12);
  EXPECT_TRUE(window.hover.seconds.count == 1 && window.hover.seconds.sum == 0);
  EXPECT_EQ(window.hoverByPair, (UsageWindow::Counts{{"en-uk", 1}}));
  EXPECT_EQ(window.keyboardByKind, (UsageWindow::Counts{{"typoModel", 1}}));
  reporter->closeWindow();
  EXPECT_FALSE(reporter->queue().back().properties.contains("model"));  // no dictation named one
}

}  // namespace
}  // namespace zandurex
