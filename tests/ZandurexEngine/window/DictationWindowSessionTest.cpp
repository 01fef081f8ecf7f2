#include "window/DictationWindowSession.h"

#include <gtest/gtest.h>

#include <ostream>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "ZandurexEngine/support/ScriptedWindowRecognizer.h"
#include "concurrency/CancellationError.h"

namespace zandurex::test {
namespace {

constexpr std::int64_t rate = 16'000;

struct Harness {
  explicit Harness(std::optional<SlidingWindowSettings> config = SlidingWindowSettings::dictation())
      : engine(std::make_shared<ScriptedWindowRecognizer>()),
        session(engine, config, true, 3.0, [this] { return clock.load(); },
                [this](const DictationWindowProgress& progress) { published.push_back(progress); }) {}

  void feedSeconds(double seconds) {
    const std::vector<float> samples(static_cast<std::size_t>(seconds * rate));
    session.feed(samples);
  }

  std::atomic<double> clock{0};
  std::vector<DictationWindowProgress> published;
  std::shared_ptr<ScriptedWindowRecognizer> engine;
  DictationWindowSession session;
};

struct GeometryRow {
  std::string name;
  std::int64_t samples;
  std::int64_t due;
  std::int64_t total;
};
void PrintTo(const GeometryRow& row, std::ostream* out) { *out << row.name; }

class WindowGeometry : public testing::TestWithParam<GeometryRow> {};

const std::vector<GeometryRow> geometryRows = {
    {"Nothing", 0, 0, 0},
    {"OneSample", 1, 0, 1},
    {"FiveSeconds", 5 * rate, 0, 1},
    {"ExactlyOneChunk", 176'000, 0, 1},
    {"OneSamplePastAChunk", 176'001, 0, 2},
    {"JustBeforeTheFirstDueWindow", 207'999, 0, 2},
    {"FirstDueWindow", 208'000, 1, 2},
    {"JustBeforeTheSecondDueWindow", 383'999, 1, 3},
    {"SecondDueWindow", 384'000, 2, 3},
    {"ThirdDueWindow", 35 * rate, 3, 4},
};

TEST_P(WindowGeometry, CountsDueAndTotalWindows) {
  const auto config = SlidingWindowSettings::dictation();
  EXPECT_EQ(DictationWindowSession::windowsDue(GetParam().samples, config), GetParam().due);
  EXPECT_EQ(DictationWindowSession::windowsTotal(GetParam().samples, config), GetParam().total);
}

INSTANTIATE_TEST_SUITE_P(Table, WindowGeometry, testing::ValuesIn(geometryRows),
                         [](const auto& info) { return info.param.name; });

TEST(DictationWindowSession, ChunkBelowOneSampleCountsNoWindows) {
  SlidingWindowSettings config;
  config.chunkSeconds = 0.00001;
  EXPECT_EQ(DictationWindowSession::windowsDue(1'000'000, config), 0);
  EXPECT_EQ(DictationWindowSession::windowsTotal(1'000'000, config), 0);
}

TEST(DictationWindowSession, FeedsInPiecesOfATenthOfASecond) {
  Harness harness;
  harness.session.feed(std::vector<float>(5));  // not started: ignored
  harness.session.start();
  harness.session.feed(std::vector<float>(3'500));
  harness.session.feed({});
  EXPECT_EQ(harness.engine->pieces, (std::vector<std::size_t>{1600, 1600, 300}));
  EXPECT_EQ(harness.session.fedSamples(), 3'500);
}

TEST(DictationWindowSession, GathersOneSegmentAndOneProgressPerWindow) {
  Harness harness;
  harness.session.start();
  harness.feedSeconds(13);
  harness.engine->confirmed = "hello";
  harness.engine->emit(" hello ");  // no timings: starts where the last segment ended, lasts 0
  harness.engine->volatileText = "wor";
  harness.engine->emit("world", {{"\u2581wor", 13.5, 13.8, 1}, {"ld", 13.8, 14.0, 1}}, 0.75f);
  harness.engine->confirmed = "hello world";
  harness.engine->volatileText = "";
  harness.engine->emit("again");  // window 2 is not due: its edge is what was fed
  harness.engine->emit("   ");    // accepted by nobody, still a window

  ASSERT_EQ(harness.published.size(), 4u);
  EXPECT_EQ(harness.published[0], (DictationWindowProgress{"hello", 1, 13.0}));
  EXPECT_EQ(harness.published[1], (DictationWindowProgress{"hello wor", 2, 14.0}));
  EXPECT_EQ(harness.published[2], (DictationWindowProgress{"hello world", 3, 13.0}));
  EXPECT_EQ(harness.published[3].windows, 4);

  harness.engine->finalText = "hello world again";
  const DictationWindowOutcome outcome = harness.session.finish();
  EXPECT_EQ(outcome.text, "hello world again");
  EXPECT_EQ(outcome.windows, 4);
  EXPECT_EQ(outcome.expectedWindows, 2);
  EXPECT_TRUE(outcome.isComplete());
  EXPECT_EQ(outcome.collected.text, "hello world again");
  ASSERT_EQ(outcome.collected.segments.size(), 3u);
  const auto& timed = outcome.collected.segments[1];
  EXPECT_EQ(timed.start, 13.5);
  EXPECT_DOUBLE_EQ(timed.duration, 0.5);
  EXPECT_EQ(timed.confidence, 0.75f);
  EXPECT_TRUE(timed.hasTimings);
  EXPECT_EQ(timed.words, (std::vector<RecognizedWord>{{"world", 13.5, 14.0}}));
  EXPECT_EQ(outcome.collected.segments[0].start, 0);
  EXPECT_EQ(outcome.collected.segments[0].duration, 0);
  EXPECT_FALSE(outcome.collected.segments[0].hasTimings);
  EXPECT_EQ(outcome.collected.segments[2].start, 14.0);
  EXPECT_EQ(outcome.collected.segments[2].duration, 0);
  EXPECT_EQ(harness.engine->cleanups, 1);
}

struct ProgressTextRow {
  std::string name;
  std::string confirmed;
  std::string volatileText;
  std::string expected;
};
void PrintTo(const ProgressTextRow& row, std::ostream* out) { *out << row.name; }

class ProgressText : public testing::TestWithParam<ProgressTextRow> {};

const std::vector<ProgressTextRow> progressTextRows = {
    {"ConfirmedOnly", "good", "", "good"},
    {"VolatileOnly", "", "morning", "morning"},
    {"Both", "good", "morning", "good morning"},
    {"Neither", "", "", ""},
};

TEST_P(ProgressText, JoinsTheNonEmptyTexts) {
  Harness harness;
  harness.session.start();
  harness.engine->confirmed = GetParam().confirmed;
  harness.engine->volatileText = GetParam().volatileText;
  harness.engine->emit("x");
  ASSERT_EQ(harness.published.size(), 1u);
  EXPECT_EQ(harness.published[0].text, GetParam().expected);
  EXPECT_EQ(harness.published[0].windows, 1);
}

INSTANTIATE_TEST_SUITE_P(Table, ProgressText, testing::ValuesIn(progressTextRows),
                         [](const auto& info) { return info.param.name; });

TEST(DictationWindowSession, WithoutSettingsNothingIsDueAndTheOutcomeIsComplete) {
  Harness harness(std::nullopt);
  harness.session.start();
  harness.feedSeconds(30);
  EXPECT_FALSE(harness.session.isWindowPending());
  const auto outcome = harness.session.finish();
  EXPECT_EQ(outcome.expectedWindows, 0);
  EXPECT_TRUE(outcome.isComplete());
}

TEST(DictationWindowSession, FinishWithoutUpdatesIsIncomplete) {
  Harness harness;
  harness.session.start();
  harness.feedSeconds(13);
  const auto outcome = harness.session.finish();
  EXPECT_EQ(outcome.windows, 0);
  EXPECT_EQ(outcome.expectedWindows, 2);
  EXPECT_FALSE(outcome.isComplete());
  EXPECT_EQ(outcome.text, "final, text");
}

TEST(DictationWindowSession, PendingWaitRunsOutAndRestartsOnlyOnAnUpdateOrANewDueWindow) {
  Harness harness;
  harness.session.start();
  harness.feedSeconds(13);  // window 1 due at 0 s
  harness.clock = 2.9;
  EXPECT_TRUE(harness.session.isWindowPending());
  harness.clock = 3.0;
  EXPECT_FALSE(harness.session.isWindowPending());
  harness.clock = 4.0;
  harness.feedSeconds(11);  // window 2 due while the expired wait is recorded: not restarted
  EXPECT_FALSE(harness.session.isWindowPending());
  harness.clock = 5.0;
  harness.engine->emit("one");  // more windows due: the next wait starts now
  harness.clock = 7.9;
  EXPECT_TRUE(harness.session.isWindowPending());
  harness.engine->emit("two");  // all due windows in
  EXPECT_FALSE(harness.session.isWindowPending());
  harness.clock = 10.0;
  harness.feedSeconds(11);  // window 3 due: a new wait
  harness.clock = 12.9;
  EXPECT_TRUE(harness.session.isWindowPending());
  harness.session.cancel();
  EXPECT_FALSE(harness.session.isWindowPending());
}

struct CancelDuringFinishRow {
  std::string name;
  bool recognizerFailsWhenCancelled;
  std::string expectedFailure;
};
void PrintTo(const CancelDuringFinishRow& row, std::ostream* out) { *out << row.name; }

class CancelDuringFinish : public testing::TestWithParam<CancelDuringFinishRow> {};

const std::vector<CancelDuringFinishRow> cancelDuringFinishRows = {
    {"RecognizerReturnsItsText", false, "cancelled"},
    {"RecognizerFails", true, "stopped"},
};

TEST_P(CancelDuringFinish, FinishFails) {
  Harness harness;
  harness.engine->finishReleased = false;
  harness.engine->failWhenCancelled = GetParam().recognizerFailsWhenCancelled;
  harness.session.start();
  std::string failure;
  std::jthread finisher([&] {
    try {
      harness.session.finish();
      failure = "none";
    } catch (const CancellationError&) {
      failure = "cancelled";
    } catch (const std::runtime_error& error) {
      failure = error.what();
    }
  });
  harness.engine->awaitFinishing();
  harness.session.cancel();
  finisher.join();
  EXPECT_EQ(failure, GetParam().expectedFailure);
  EXPECT_EQ(harness.engine->cleanups, 1);
  EXPECT_THROW(harness.session.finish(), CancellationError);
}

INSTANTIATE_TEST_SUITE_P(Table, CancelDuringFinish, testing::ValuesIn(cancelDuringFinishRows),
                         [](const auto& info) { return info.param.name; });

TEST(DictationWindowSession, StartsOnceAndCancelsOnce) {
  Harness harness;
  EXPECT_THROW(harness.session.finish(), CancellationError);  // not started
  harness.session.start();
  harness.session.start();
  EXPECT_EQ(harness.engine->starts, 1);
  harness.session.cancel();
  harness.session.cancel();
  EXPECT_EQ(harness.engine->cancels, 1);
  EXPECT_EQ(harness.engine->cleanups, 1);
  harness.session.start();
  EXPECT_EQ(harness.engine->starts, 1);
}

TEST(DictationWindowSession, FailedStartClosesTheSession) {
  Harness harness;
  harness.engine->failStart = true;
  EXPECT_THROW(harness.session.start(), std::runtime_error);
  EXPECT_EQ(harness.engine->cancels, 1);
  EXPECT_EQ(harness.engine->cleanups, 1);
  EXPECT_THROW(harness.session.finish(), CancellationError);
}

TEST(DictationWindowSession, FailedFinishPassesTheErrorOnAndCloses) {
  Harness harness;
  harness.engine->failFinish = true;
  harness.session.start();
  EXPECT_THROW(harness.session.finish(), std::runtime_error);
  EXPECT_EQ(harness.engine->cancels, 1);
  EXPECT_EQ(harness.engine->cleanups, 1);
  harness.engine->emit("late");
  EXPECT_TRUE(harness.published.empty());
}

}  // namespace
}  // namespace zandurex::test
