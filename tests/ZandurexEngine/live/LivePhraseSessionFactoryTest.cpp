#include "live/LivePhraseSessionFactory.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "ZandurexEngine/support/ScriptedWindowRecognizer.h"
#include "live/LiveParakeetSession.h"
#include "live/RecurrentPhraseSession.h"
#include "scheduling/RecognitionAdmission.h"
#include "shared/SharedRecognizerError.h"

namespace zandurex::test {
namespace {

using namespace std::chrono_literals;

// Answers every draft the same way and counts them.
class ScriptedDraftRecognizer final : public LivePhraseDraftRecognizing {
 public:
  explicit ScriptedDraftRecognizer(std::function<RecurrentDraftResult()> answer) : answer_(std::move(answer)) {}
  RecurrentDraftResult recognizeDraft(std::span<const float>) override {
    ++calls;
    return answer_();
  }
  std::atomic<int> calls = 0;

 private:
  std::function<RecurrentDraftResult()> answer_;
};

// Real scheduler, fuse and window session over a scripted engine; the timer
// runs on a clock that its own waits move on.
struct Phrases {
  explicit Phrases(std::function<RecurrentDraftResult()> answer, bool enabled = true, bool allows = true)
      : drafts(std::make_shared<ScriptedDraftRecognizer>(std::move(answer))),
        factory(
            enabled, allows, state, scheduler, RecognitionConsumer::subtitles, RecognitionChannelID::random(),
            [this] { return engine; }, drafts, [this] { return clock.load(); },
            [this](double seconds, std::stop_token stop) {
              clock = clock + seconds + overshoot;
              std::this_thread::sleep_for(1ms);
              return !stop.stop_requested();
            }) {}

  std::unique_ptr<LivePhraseSession> make() {
    return factory.makeSession([this](const LiveParakeetUpdate& update) {
      std::lock_guard lock(mutex);
      updates.push_back(update);
    });
  }
  std::vector<LiveParakeetUpdate> seen() {
    std::lock_guard lock(mutex);
    return updates;
  }
  bool eventually(const std::function<bool()>& condition) {
    for (int i = 0; i < 5000 && !condition(); ++i) std::this_thread::sleep_for(1ms);
    return condition();
  }
  bool sawText(const std::string& text) {
    for (const auto& update : seen()) {
      if (update.text == text) return true;
    }
    return false;
  }

  std::atomic<double> clock = 1000;
  std::atomic<double> overshoot = 0;  // seconds each timer wait oversleeps
  RecognitionAdmission admission;
  RecognitionWorkScheduler scheduler{admission, [this] { return clock.load(); }};
  std::shared_ptr<LivePhraseSessionState> state = std::make_shared<LivePhraseSessionState>();
  std::shared_ptr<ScriptedWindowRecognizer> engine = std::make_shared<ScriptedWindowRecognizer>();
  std::shared_ptr<ScriptedDraftRecognizer> drafts;
  LivePhraseSessionFactory factory;
  std::mutex mutex;
  std::vector<LiveParakeetUpdate> updates;
};

const std::vector<float> twoSeconds(32000, 0.0f);

TEST(RecurrentPhraseSession, DraftsReplaceTheWindowTextUntilTheWindowsFinalUpdate) {
  Phrases phrases([] { return RecurrentDraftResult{"draft words", 0.7f}; });
  auto session = phrases.make();
  ASSERT_NE(dynamic_cast<RecurrentPhraseSession*>(session.get()), nullptr);

  phrases.engine->volatileText = "window words";
  phrases.engine->emit("window");  // shown: no draft yet
  session->append(twoSeconds);
  ASSERT_TRUE(phrases.eventually([&] { return phrases.sawText("draft words"); }));
  phrases.engine->volatileText = "window later";
  phrases.engine->emit("window");  // not shown: drafts have taken over

  phrases.engine->finalText = "final words";
  const LiveParakeetUpdate final = session->finish();
  EXPECT_EQ(final, (LiveParakeetUpdate{"final words", true, 0.5f}));
  EXPECT_EQ(session->finish(), final);
  session->append(twoSeconds);
  EXPECT_EQ(phrases.engine->pieces.size(), 1u);

  const auto seen = phrases.seen();
  EXPECT_EQ(seen.front(), (LiveParakeetUpdate{"window words", false, 0.5f}));
  EXPECT_EQ(seen[1], (LiveParakeetUpdate{"draft words", false, 0.7f}));
  EXPECT_FALSE(phrases.sawText("window later"));
  EXPECT_EQ(seen.back(), final);
  EXPECT_FALSE(phrases.state->isTripped());
}

TEST(RecurrentPhraseSession, ABlankFinalFirstClearsTheDraftOnShow) {
  Phrases phrases([] { return RecurrentDraftResult{"draft words", 0.7f}; });
  auto session = phrases.make();
  session->append(twoSeconds);
  ASSERT_TRUE(phrases.eventually([&] { return phrases.sawText("draft words"); }));
  phrases.engine->finalText = " ";
  session->finish();

  const auto seen = phrases.seen();
  ASSERT_GE(seen.size(), 3u);
  EXPECT_EQ(seen[seen.size() - 2], (LiveParakeetUpdate{"", false, std::nullopt}));
  EXPECT_TRUE(seen.back().isFinal);
}

TEST(RecurrentPhraseSession, FailedDraftsTripTheFuseAndTheWindowTextTakesOver) {
  Phrases phrases([]() -> RecurrentDraftResult { throw std::runtime_error("draft failed"); });
  auto session = phrases.make();
  phrases.engine->volatileText = "window words";
  phrases.engine->emit("window");
  phrases.engine->volatileText = "window now";
  session->append(twoSeconds);

  ASSERT_TRUE(phrases.eventually([&] { return phrases.sawText("window now"); }));
  EXPECT_TRUE(phrases.state->isTripped());
  EXPECT_EQ(phrases.drafts->calls, 3);
  EXPECT_EQ(session->currentText(), "window now");
  session->finish();

  // Every later phrase is a plain window session and takes no chunk id.
  auto next = phrases.make();
  EXPECT_NE(dynamic_cast<LiveParakeetSession*>(next.get()), nullptr);
  EXPECT_EQ(phrases.state->nextChunkID(), 2);
}

TEST(RecurrentPhraseSession, DraftsBeforeTheRecognizerIsPreparedNeverTripTheFuse) {
  Phrases phrases([]() -> RecurrentDraftResult { throw SharedRecognizerError::notPrepared(); });
  auto session = phrases.make();
  session->append(twoSeconds);
  ASSERT_TRUE(phrases.eventually([&] { return phrases.drafts->calls >= 5; }));
  EXPECT_FALSE(phrases.state->isTripped());
  phrases.engine->finalText = "";
  EXPECT_EQ(session->finish().text, "");
  EXPECT_EQ(phrases.seen().size(), 1u);  // only the final update
}

TEST(RecurrentPhraseSession, LateTicksStartNoDraft) {
  Phrases phrases([] { return RecurrentDraftResult{"draft words", 0.7f}; });
  phrases.overshoot = 1.0;
  auto session = phrases.make();
  session->append(twoSeconds);
  ASSERT_TRUE(phrases.eventually([&] { return phrases.clock > 1020; }));
  EXPECT_EQ(phrases.drafts->calls, 1);  // the first tick, at once; every later one came late
  session->finish();
}

struct KindRow {
  std::string name;
  bool enabled;
  bool allows;
  bool tripped;
  bool recurrent;
};

class SessionKind : public testing::TestWithParam<KindRow> {};

TEST_P(SessionKind, RecurrentOnlyWhenEnabledAllowedAndIntact) {
  const auto& row = GetParam();
  Phrases phrases([] { return RecurrentDraftResult{"draft", std::nullopt}; }, row.enabled, row.allows);
  if (row.tripped) phrases.state->trip();
  const auto session = phrases.make();
  EXPECT_EQ(dynamic_cast<RecurrentPhraseSession*>(session.get()) != nullptr, row.recurrent);
  EXPECT_EQ(phrases.state->nextChunkID(), row.recurrent ? 2 : 1);
}

const KindRow kindRows[] = {
    {"EnabledAndAllowed", true, true, false, true},
    {"Disabled", false, true, false, false},
    {"RecurrentVolatileNotAllowed", true, false, false, false},
    {"FuseTripped", true, true, true, false},
};
INSTANTIATE_TEST_SUITE_P(Table, SessionKind, testing::ValuesIn(kindRows),
                         [](const auto& info) { return info.param.name; });

TEST(LivePhraseSessionFactory, AnEngineThatCannotBeMadeFailsTheSession) {
  Phrases phrases([] { return RecurrentDraftResult{}; });
  LivePhraseSessionFactory factory(
      true, true, phrases.state, phrases.scheduler, RecognitionConsumer::meeting, RecognitionChannelID::random(),
      []() -> std::shared_ptr<SlidingWindowRecognizing> { throw std::runtime_error("no engine"); }, phrases.drafts);
  EXPECT_THROW(factory.makeSession({}), std::runtime_error);
  EXPECT_EQ(phrases.state->nextChunkID(), 1);
}

}  // namespace
}  // namespace zandurex::test
