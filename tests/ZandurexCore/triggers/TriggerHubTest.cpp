#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "concurrency/ManualMainQueue.h"
#include "logging/SystemLog.h"
#include "triggers/MainQueueTriggerTimers.h"
#include "triggers/TriggerHub.h"

namespace zandurex {
namespace {

using namespace std::chrono_literals;

const GestureActionID dictate("dictate");
const GestureActionID handsFree("handsFree");
const GestureActionID paste("paste");
const auto leftOption = TriggerKeyID::modifier(ModifierKey::leftOption);
const auto space = TriggerKeyID::key(49);
const auto letterA = TriggerKeyID::key(0);
const auto f5 = TriggerKeyID::key(96);

TriggerBinding bind(GestureActionID action, GestureActionKind kind, TriggerKeyID key, TriggerGesture gesture,
                    std::int64_t ms) {
  return {action, kind, key, gesture, ms, std::nullopt, {}, false, false};
}

const GestureConfig optionHold({bind(dictate, GestureActionKind::whileHeld, leftOption, TriggerGesture::hold, 400)},
                               300);
const GestureConfig spaceTapAndHold({bind(handsFree, GestureActionKind::toggle, space, TriggerGesture::tap, 250),
                                     bind(dictate, GestureActionKind::whileHeld, space, TriggerGesture::hold, 400)},
                                    300);

std::string describe(const TriggerAction& action) {
  static const char* kinds[] = {"beginPending", "start", "stop", "toggle", "fire", "cancelPending", "requestSubmit"};
  return std::string(kinds[static_cast<int>(action.kind)]) + "(" + action.action.rawValue() + ")";
}

// Records what the hub asks of it; a failing adapter throws from start.
class FakeAdapter final : public TriggerAdapter {
 public:
  FakeAdapter(std::string name, std::vector<TriggerRegistrationRow> rows = {}, bool fails = false)
      : name_(std::move(name)), rows_(std::move(rows)), fails_(fails) {}

  std::string name() const override { return name_; }
  std::vector<TriggerRegistrationRow> registrationRows() const override { return rows_; }
  void start(Sink sink) override {
    calls.push_back("start");
    if (fails_) throw SystemFailure::refused("занято другим клиентом");
    sink_ = std::move(sink);
  }
  void stop() override { calls.push_back("stop"); }
  void discardPending() override { calls.push_back("discard"); }
  void deliver(Replay replay) override { replays.push_back(replay); }

  TriggerStep key(const TriggerKeyID& key, KeyPhase phase, double at) { return sink_(KeyEvent{key, phase, at, false, {}}); }
  TriggerStep typed(double at) { return sink_(OtherKeyInput{at}); }
  const Sink& sink() const { return sink_; }

  std::vector<std::string> calls;
  std::vector<Replay> replays;

 private:
  std::string name_;
  std::vector<TriggerRegistrationRow> rows_;
  bool fails_;
  Sink sink_;
};

class TriggerHubTest : public testing::Test {
 protected:
  void SetUp() override {
    SystemLog::install([this](std::string_view, LogLevel, std::string_view line) {
      std::lock_guard guard(mutex_);
      journal_.emplace_back(line);
    });
    refusals_.clearAll();
    hub_ = TriggerHub::make({
        [this](const TriggerAction& action, const std::optional<TriggerPress>&) -> TriggerHub::Delivery {
          return [this, text = describe(action)] { queue_.post([this, text] { delivered_.push_back(text); }); };
        },
        [this] { return now(); },
        std::make_unique<MainQueueTriggerTimers>(queue_, [this] { return now(); }),
        [](const TriggerKeyID&) { return true; },
        [this] { return acceptsInput_.load(); },
        &refusals_,
        [] { return false; },
    });
  }
  void TearDown() override {
    hub_.reset();
    SystemLog::install(nullptr);
  }

  double now() const { return 100.0 + static_cast<double>(queue_.now().count()) / 1000.0; }
  std::vector<std::string> delivered() {
    queue_.drain();
    return delivered_;
  }
  std::vector<std::string> journal() {
    std::lock_guard guard(mutex_);
    return journal_;
  }

  ManualMainQueue queue_;
  HotkeyRefusalLog refusals_;
  std::atomic<bool> acceptsInput_{true};
  std::shared_ptr<TriggerHub> hub_;
  std::vector<std::string> delivered_;
  std::mutex mutex_;
  std::vector<std::string> journal_;
};

TEST_F(TriggerHubTest, AHoldStartsOnTheTimerAndStopsOnRelease) {
  auto adapter = std::make_shared<FakeAdapter>("listening");
  hub_->configure(optionHold, {adapter});

  adapter->key(leftOption, KeyPhase::down, now());
  queue_.advance(399ms);
  EXPECT_TRUE(delivered().empty());
  queue_.advance(1ms);
  EXPECT_EQ(delivered(), std::vector<std::string>{"start(dictate)"});
  adapter->key(leftOption, KeyPhase::up, now());
  EXPECT_EQ(delivered(), (std::vector<std::string>{"start(dictate)", "stop(dictate)"}));
}

TEST_F(TriggerHubTest, AStaleInstallationAnswersIgnored) {
  auto first = std::make_shared<FakeAdapter>("first");
  auto second = std::make_shared<FakeAdapter>("second");
  hub_->configure(optionHold, {first});
  const auto staleSink = first->sink();
  hub_->configure(optionHold, {second});

  const TriggerStep step = staleSink(KeyEvent{f5, KeyPhase::down, now(), false, {}});
  EXPECT_EQ(step, TriggerHub::ignored());
  EXPECT_FALSE(hub_->isKeyDown(96));
  staleSink(KeyEvent{leftOption, KeyPhase::down, now(), false, {}});
  queue_.advance(500ms);
  EXPECT_TRUE(delivered().empty());
}

TEST_F(TriggerHubTest, NoInputReachesTheMachineWhileInputIsRefused) {
  auto adapter = std::make_shared<FakeAdapter>("listening");
  hub_->configure(optionHold, {adapter});
  acceptsInput_ = false;
  EXPECT_EQ(adapter->key(f5, KeyPhase::down, now()), TriggerHub::ignored());
  EXPECT_FALSE(hub_->isKeyDown(96));
  acceptsInput_ = true;
  adapter->key(f5, KeyPhase::down, now());
  EXPECT_TRUE(hub_->isKeyDown(96));
  adapter->key(f5, KeyPhase::up, now());
  EXPECT_FALSE(hub_->isKeyDown(96));
}

TEST_F(TriggerHubTest, WhenEveryAdapterFailsThePreviousConfigurationComesBack) {
  auto working = std::make_shared<FakeAdapter>("listening");
  hub_->configure(optionHold, {working});
  auto failing = std::make_shared<FakeAdapter>(
      "Carbon", std::vector<TriggerRegistrationRow>{{f5, paste, "settings.paste", KeyCombo{96, {}}}}, true);
  const GestureConfig other({bind(paste, GestureActionKind::once, f5, TriggerGesture::tap, 250)}, 300);

  EXPECT_THROW(hub_->configure(other, {failing}), SystemFailure);

  EXPECT_EQ(hub_->configuration(), optionHold);
  EXPECT_EQ(working->calls, (std::vector<std::string>{"discard", "start", "discard", "stop", "start"}));
  EXPECT_EQ(failing->calls, (std::vector<std::string>{"discard", "start", "stop"}));
  ASSERT_EQ(refusals_.refusals().size(), 1u);
  EXPECT_EQ(refusals_.refusals()[0].actionKey, "settings.paste");
  EXPECT_EQ(refusals_.refusals()[0].reason, SystemFailure::refused("занято другим клиентом"));
  // The restored installation serves the working adapter.
  working->key(leftOption, KeyPhase::down, now());
  queue_.advance(400ms);
  EXPECT_EQ(delivered(), std::vector<std::string>{"start(dictate)"});
}

TEST_F(TriggerHubTest, AFailingAdapterLosesOnlyItsOwnBindings) {
  auto working = std::make_shared<FakeAdapter>("listening");
  auto failing = std::make_shared<FakeAdapter>(
      "Carbon", std::vector<TriggerRegistrationRow>{{f5, paste, "settings.paste", KeyCombo{96, {}}}}, true);
  const GestureConfig both({optionHold.bindings[0], bind(paste, GestureActionKind::once, f5, TriggerGesture::tap, 250)},
                           300);

  hub_->configure(both, {working, failing});

  EXPECT_EQ(hub_->configuration(), optionHold);
  ASSERT_EQ(refusals_.refusals().size(), 1u);
  const auto lines = journal();
  EXPECT_NE(std::find_if(lines.begin(), lines.end(),
                         [](const std::string& line) { return line.starts_with("надиктовка: адаптер Carbon не встал — "); }),
            lines.end());
}

TEST_F(TriggerHubTest, ARefusalOfAnAdapterThatNowStartsIsCleared) {
  refusals_.record({"settings.paste", "F5", SystemFailure::busy("раньше")});
  auto adapter = std::make_shared<FakeAdapter>(
      "Carbon", std::vector<TriggerRegistrationRow>{{f5, paste, "settings.paste", KeyCombo{96, {}}}});
  hub_->configure(GestureConfig({bind(paste, GestureActionKind::once, f5, TriggerGesture::tap, 250)}, 300), {adapter});
  EXPECT_TRUE(refusals_.isEmpty());
}

TEST_F(TriggerHubTest, TheAdapterThatSwallowedTheSpaceReplaysIt) {
  auto active = std::make_shared<FakeAdapter>("active");
  auto listening = std::make_shared<FakeAdapter>("listening");
  hub_->configure(spaceTapAndHold, {active, listening});

  EXPECT_EQ(active->key(space, KeyPhase::down, now()).verdict, Verdict::swallow);
  queue_.advance(100ms);
  const TriggerStep typed = listening->typed(now());
  EXPECT_FALSE(typed.replay) << "another adapter's step comes back without the replay";
  EXPECT_EQ(active->replays, std::vector<Replay>{Replay::downOnly});
}

TEST_F(TriggerHubTest, TheSwallowingAdapterGetsTheReplayInItsOwnStep) {
  auto active = std::make_shared<FakeAdapter>("active");
  hub_->configure(spaceTapAndHold, {active});

  active->key(space, KeyPhase::down, now());
  queue_.advance(100ms);
  EXPECT_EQ(active->typed(now()).replay, Replay::downOnly);
  EXPECT_TRUE(active->replays.empty());
}

TEST_F(TriggerHubTest, ALostSpaceReleaseReplaysTheWholeKeystroke) {
  auto active = std::make_shared<FakeAdapter>("active");
  hub_->configure(spaceTapAndHold, {active});

  active->key(space, KeyPhase::down, now());
  queue_.advance(300ms);
  hub_->noteReleased(space, std::nullopt);
  EXPECT_EQ(active->replays, std::vector<Replay>{Replay::downAndUp});
  EXPECT_TRUE(delivered().empty());
}

TEST_F(TriggerHubTest, AResetIsJournaledEvenWithoutAnInstallation) {
  hub_->reset(TriggerResetReason::tapDisabled);
  EXPECT_EQ(journal(), std::vector<std::string>{"надиктовка: сброс жестов — tapDisabled"});
}

TEST_F(TriggerHubTest, AResetStopsAHeldActionAndDiscardsPendingEvents) {
  auto adapter = std::make_shared<FakeAdapter>("listening");
  hub_->configure(optionHold, {adapter});
  adapter->key(leftOption, KeyPhase::down, now());
  queue_.advance(400ms);
  adapter->calls.clear();

  hub_->reset(TriggerResetReason::shortcutRecording);

  EXPECT_EQ(delivered(), (std::vector<std::string>{"start(dictate)", "stop(dictate)"}));
  EXPECT_EQ(adapter->calls, std::vector<std::string>{"discard"});
  queue_.advance(1s);
  EXPECT_EQ(delivered().size(), 2u) << "no timer stays armed after a reset";
}

TEST_F(TriggerHubTest, AHubReleasedOnAnotherThreadStopsItsAdaptersOnTheMainQueue) {
  auto adapter = std::make_shared<FakeAdapter>("listening");
  hub_->configure(optionHold, {adapter});
  adapter->calls.clear();
  std::thread([hub = std::move(hub_)]() mutable { hub.reset(); }).join();
  EXPECT_TRUE(adapter->calls.empty()) << "a tap thread must not stop, and wait for, itself";
  queue_.advance(0ms);
  EXPECT_EQ(adapter->calls, std::vector<std::string>{"stop"});
}

// While one thread delivers a batch, a batch queued by another thread waits
// for it and is delivered after it by the same thread.
TEST_F(TriggerHubTest, BatchesQueuedWhileAnotherThreadDeliversKeepTheirOrder) {
  std::mutex mutex;
  std::condition_variable changed;
  bool delivering = false;
  bool secondQueued = false;
  std::vector<std::string> order;
  std::vector<std::thread::id> threads;
  hub_ = TriggerHub::make({
      [&](const TriggerAction& action, const std::optional<TriggerPress>&) -> TriggerHub::Delivery {
        return [&, text = describe(action)] {
          std::unique_lock lock(mutex);
          if (!delivering) {
            delivering = true;
            changed.notify_all();
            changed.wait(lock, [&] { return secondQueued; });
          }
          order.push_back(text);
          threads.push_back(std::this_thread::get_id());
        };
      },
      [this] { return now(); },
      std::make_unique<MainQueueTriggerTimers>(queue_, [this] { return now(); }),
      [](const TriggerKeyID&) { return true; },
      [] { return true; },
      nullptr,
      [] { return false; },
  });
  auto first = std::make_shared<FakeAdapter>("first");
  auto second = std::make_shared<FakeAdapter>("second");
  const GestureConfig fires({bind(paste, GestureActionKind::once, space, TriggerGesture::tap, 250),
                             bind(dictate, GestureActionKind::once, f5, TriggerGesture::tap, 250)},
                            300);
  hub_->configure(fires, {first, second});

  std::thread drainer([&] { first->key(space, KeyPhase::down, now()); });
  {
    std::unique_lock lock(mutex);
    changed.wait(lock, [&] { return delivering; });
  }
  second->key(f5, KeyPhase::down, now());
  second->key(f5, KeyPhase::up, now());  // returns at once: the drainer delivers its batch
  {
    std::lock_guard lock(mutex);
    secondQueued = true;
  }
  changed.notify_all();
  drainer.join();

  ASSERT_EQ(order, (std::vector<std::string>{"fire(paste)", "fire(dictate)"}));
  EXPECT_NE(threads[1], std::this_thread::get_id());
}

}  // namespace
}  // namespace zandurex
