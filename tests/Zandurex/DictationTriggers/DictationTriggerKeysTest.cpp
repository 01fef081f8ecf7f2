// Real key presses on the test display reach the dictation controller through
// the trigger table, the hub and the listening tap: holding, tapping and
// releasing the trigger keys start, stop and cancel dictation.
#include <chrono>
#include <memory>
#include <string>

// Qt's "signals" macro would rename the adapter setup's member: Qt goes after it.
#include "Triggers/TriggerActionTable.h"
#include "Dictation/DictationControllerHarness.h"
#include "ZandurexCore/hotkeys/FakeHotkeyService.h"
#include "diagnostics/SystemEventSource.h"
#include "input/X11ModifierState.h"
#include "support/DesktopEnvironment.h"

#include "../../Platform/input/XTestTypist.h"

#include <X11/keysym.h>

namespace zandurex::test {
namespace {

using Kind = DictationController::State::Kind;
using namespace std::chrono_literals;

const auto rightAlt = TriggerKeyID::modifier(ModifierKey::rightOption);
const auto rightControl = TriggerKeyID::modifier(ModifierKey::rightControl);

// Hold right Alt for push-to-talk (hold time 200 ms), tap right Control for
// hands-free.
DictationSettings triggerSettings() {
  TriggerSettings triggers;
  triggers.tapGapMs = 150;
  triggers.rows[TriggerMethod::pushToTalk(false)] = {rightAlt, TriggerGesture::hold, 200};
  triggers.rows[TriggerMethod::handsFree(false)] = {rightControl, TriggerGesture::tap, 300};
  auto record = DictationSettings::defaults().encoded()->json();
  record["triggers"] = triggers.encoded().json();
  return *DictationSettings::decoded(JSONValue(record));
}

// The listening side the test holds in its hand: what it passes on is what
// the hub sees, while the X server keeps the real key state.
class HandListeningAdapter final : public TriggerAdapter {
 public:
  std::string name() const override { return "hand"; }
  std::vector<TriggerRegistrationRow> registrationRows() const override { return {}; }
  void start(Sink sink) override { sink_ = std::move(sink); }
  void stop() override { sink_ = nullptr; }
  void discardPending() override {}
  void deliver(Replay) override {}
  // Nothing reaches a stopped adapter's hub.
  void send(const KeyEvent& event) {
    if (sink_) sink_(event);
  }

 private:
  Sink sink_;
};

class DictationTriggerKeysTest : public DictationControllerTest {
 protected:
  void SetUp() override {
    if (const std::string missing = desktopComponentMissing("X11"); !missing.empty())
      GTEST_SKIP() << "skipped: " << missing;
    DictationControllerTest::SetUp();
    microphone = std::make_shared<ScriptedMicrophone>();
  }

  void adjust(DictationController::Dependencies& dependencies) override {
    table = TriggerActionTable::make({
        center, queue, [this] { return clock; }, [] { return false; },
        // The hub never finds a release by itself here: only the controller's poll does.
        [](const TriggerKeyID&) { return true; },
        {}, {},
    });
    dependencies.settings = [] { return triggerSettings(); };
    dependencies.triggerActions = table;
    dependencies.triggerClock = [this] { return clock; };
    dependencies.modifiersHeld = [this](HoverModifiers modifiers) { return modifierState.held(modifiers); };
  }

  void TearDown() override {
    if (controller) controller->stopDictationTriggers();
    DictationControllerTest::TearDown();
    table.reset();
  }

  void listen() { controller->configureDictationTriggerInput(triggerSettings()); }

  // Trigger time, the controller's clock and the queue's timers move together.
  void wait(std::chrono::milliseconds span) {
    clock += span.count() / 1000.0;
    queue.advance(span);
  }

  // The warm-up reaches recording once the model is ready.
  void recordingStarts() {
    ASSERT_TRUE(drainUntil([&] { return bool(recognitionReady); }));
    std::exchange(recognitionReady, nullptr)(true);
    ASSERT_TRUE(drainUntil([&] { return controller->state().kind() == Kind::recording; }));
  }

  // Moves time on in small steps until the condition holds, giving the
  // listening tap's thread room to pass the X server's events on. Events
  // carry the time they arrive at. The bound only ends a hung test.
  bool advanceUntil(const std::function<bool()>& holds) {
    for (int round = 0; round < 2'000; ++round) {
      if (drainUntilBriefly(holds)) return true;
      wait(10ms);
    }
    return false;
  }

  bool drainUntilBriefly(const std::function<bool()>& holds) {
    for (int round = 0; round < 5; ++round) {
      queue.drain();
      if (holds()) return true;
      std::this_thread::sleep_for(1ms);
    }
    return false;
  }

  // Down and up at the same trigger time: a tap.
  void tap(KeySym key) {
    typist.key(key, true);
    typist.key(key, false);
  }

  bool reaches(Kind kind) {
    return advanceUntil([&] { return controller->state().kind() == kind; });
  }

  FakeHotkeyService service;
  HotkeyRefusalLog refusals;
  HotkeyCenter center{service.hal(), refusals, nullptr};
  std::shared_ptr<TriggerActionTable> table;
  X11ModifierState modifierState;
  XTestTypist typist;
};

// Whether the session was dropped rather than finished.
bool cancelledIn(const std::vector<std::string>& lines) {
  return std::any_of(lines.begin(), lines.end(),
                     [](const std::string& line) { return line.starts_with("надиктовка: отменено"); });
}

struct HoldRow {
  std::string name;
  std::chrono::milliseconds held;
  bool cancelled;
  std::string line;  // the journal line of the release
};

class DictationTriggerHoldTest : public DictationTriggerKeysTest, public testing::WithParamInterface<HoldRow> {};

// Held past the hold time the press is hold-to-talk and the release stops
// it: finished when the press lasted 0.4 s or more, cancelled when shorter.
TEST_P(DictationTriggerHoldTest, TheReleaseStopsOrCancelsByThePressLength) {
  const HoldRow& row = GetParam();
  listen();
  typist.key(XK_Alt_R, true);
  ASSERT_TRUE(advanceUntil([&] { return controller->session().pressMode == DictationPressMode::holdToTalk; }));
  EXPECT_TRUE(controller->session().stopsOnRelease);
  EXPECT_EQ(controller->dictationTriggers().activeAction, DictationActions::pushToTalk);
  recordingStarts();
  // The press began when the key went down, not when the hold was recognised.
  wait(std::chrono::milliseconds(std::lround((controller->holdPress()->at - clock) * 1000)) + row.held);
  typist.key(XK_Alt_R, false);
  EXPECT_TRUE(drainUntil([&] { return journalHas(row.line); })) << row.line;
  EXPECT_TRUE(reaches(Kind::idle));
  EXPECT_EQ(cancelledIn(journalLines), row.cancelled);
  EXPECT_FALSE(controller->dictationTriggers().activeAction);
  EXPECT_FALSE(controller->holdPress());
}

INSTANTIATE_TEST_SUITE_P(
    Lengths, DictationTriggerHoldTest,
    testing::Values(HoldRow{"HeldOneSecond", 1000ms, false, "надиктовка: клавишу держали 1.0 с — стоп отпусканием"},
                    HoldRow{"HeldUnderTheCancelTime", 300ms, true, "надиктовка: клавишу держали 0.3 с — стоп отпусканием"}),
    [](const auto& info) { return info.param.name; });

// A tap on the hands-free key starts secretary mode, which goes on after the
// key is up; the next tap stops it.
TEST_F(DictationTriggerKeysTest, ATapStartsHandsFreeAndTheNextTapStopsIt) {
  listen();
  tap(XK_Control_R);
  ASSERT_TRUE(advanceUntil([&] { return controller->session().pressMode == DictationPressMode::secretary; }));
  EXPECT_EQ(controller->dictationTriggers().activeAction, DictationActions::handsFree);
  EXPECT_FALSE(controller->session().stopsOnRelease);
  recordingStarts();
  wait(2000ms);
  EXPECT_EQ(controller->state().kind(), Kind::recording) << "the session outlives the tap";

  tap(XK_Control_R);
  EXPECT_TRUE(advanceUntil([&] { return controller->state().kind() != Kind::recording; }));
  EXPECT_TRUE(reaches(Kind::idle));
  EXPECT_FALSE(cancelledIn(journalLines));
  EXPECT_FALSE(controller->dictationTriggers().activeAction);
}

// The release of a held key that never reached the trigger runtime is found
// by polling the modifiers the X server reports down.
TEST_F(DictationTriggerKeysTest, ALostReleaseIsFoundByTheModifierPoll) {
  auto hand = std::make_shared<HandListeningAdapter>();
  table->adapterSetup.makeListeningAdapter = [hand](auto&&...) { return hand; };
  listen();
  typist.key(XK_Alt_R, true);
  hand->send({rightAlt, KeyPhase::down, clock, false, std::nullopt});
  wait(250ms);
  ASSERT_EQ(controller->session().pressMode, DictationPressMode::holdToTalk);
  recordingStarts();
  wait(500ms);
  EXPECT_EQ(controller->state().kind(), Kind::recording) << "held keys keep recording";

  typist.key(XK_Alt_R, false);  // the release the tap lost
  for (int sample = 0; sample < 4; ++sample) wait(50ms);
  EXPECT_TRUE(journalHas("надиктовка: отпускание потерялось — стоп по опросу")) << testing::PrintToString(journalLines);
  EXPECT_TRUE(reaches(Kind::idle));
  EXPECT_FALSE(cancelledIn(journalLines));
}

// The trigger runtime fed by hand, for the bookkeeping of presses.
class DictationTriggerPressTest : public DictationTriggerKeysTest {
 protected:
  void SetUp() override {
    DictationTriggerKeysTest::SetUp();
    if (IsSkipped()) return;
    table->adapterSetup.makeListeningAdapter = [this](auto&&...) { return hand; };
    listen();
  }
  void key(const TriggerKeyID& key, KeyPhase phase) {
    hand->send({key, phase, clock, false, std::nullopt});
    queue.drain();
  }
  std::shared_ptr<HandListeningAdapter> hand = std::make_shared<HandListeningAdapter>();
};

// Another trigger pressed while a held session runs changes nothing; the
// session ends at its own key's release.
TEST_F(DictationTriggerPressTest, AnotherTriggerDuringAHeldSessionLeavesItRunning) {
  key(rightAlt, KeyPhase::down);
  wait(250ms);
  recordingStarts();
  const auto held = controller->dictationTriggers().press;
  ASSERT_TRUE(held);

  key(rightControl, KeyPhase::down);
  key(rightControl, KeyPhase::up);
  wait(200ms);
  EXPECT_EQ(controller->state().kind(), Kind::recording);
  EXPECT_EQ(controller->dictationTriggers().press, held);
  EXPECT_EQ(controller->session().pressMode, DictationPressMode::holdToTalk);

  wait(500ms);
  key(rightAlt, KeyPhase::up);
  EXPECT_TRUE(reaches(Kind::idle));
  EXPECT_FALSE(cancelledIn(journalLines));
}

// Stopping the triggers takes dictation's keys out of the hub, and a second
// stop finds nothing left to remove.
TEST_F(DictationTriggerPressTest, StoppedTriggersLeaveNoDictationKeyAndStopTwiceIsHarmless) {
  controller->stopDictationTriggers();
  controller->stopDictationTriggers();
  const auto installed = table->hub().configuration();
  const auto dictation = installed ? std::count_if(installed->bindings.begin(), installed->bindings.end(),
                                                   [](const TriggerBinding& binding) {
                                                     return DictationActions::kind(binding.action).has_value();
                                                   })
                                   : 0;
  EXPECT_EQ(dictation, 0);
  EXPECT_FALSE(controller->dictationTriggers().installedConfig);
  key(rightAlt, KeyPhase::down);
  wait(500ms);
  EXPECT_EQ(controller->state().kind(), Kind::idle);
}

// The system's sleep, lock and wake notices, sent by the test.
class HandSystemEvents final : public SystemEventSource {
 public:
  std::vector<SystemEvent> start(Deliver deliver) override {
    deliver_ = std::move(deliver);
    return {};
  }
  void stop() override { deliver_ = nullptr; }
  void send(SystemEvent event) {
    if (deliver_) deliver_({event, {}});
  }

 private:
  Deliver deliver_;
};

struct SleepRow {
  std::string name;
  TriggerKeyID key;  // held for push-to-talk, tapped for hands-free
  SystemEvent event;
  bool stops;
};

class DictationTriggerSleepTest : public DictationTriggerPressTest, public testing::WithParamInterface<SleepRow> {
 protected:
  void adjust(DictationController::Dependencies& dependencies) override {
    DictationTriggerPressTest::adjust(dependencies);
    dependencies.systemEvents = &systemEvents;
  }
  HandSystemEvents systemEvents;
};

// Sleep or the screen lock ends a held session, which nobody can release
// any more; a hands-free session records on.
TEST_P(DictationTriggerSleepTest, SleepAndLockStopOnlyAHeldSession) {
  const SleepRow& row = GetParam();
  controller->observeSleepAndLock();
  key(row.key, KeyPhase::down);
  if (row.key == rightControl) key(row.key, KeyPhase::up);
  wait(250ms);
  recordingStarts();
  wait(1000ms);

  systemEvents.send(row.event);
  EXPECT_EQ(journalHas("надиктовка: сон/блокировка — стоп push to talk"), row.stops);
  if (row.stops) {
    EXPECT_TRUE(reaches(Kind::idle));
    EXPECT_FALSE(cancelledIn(journalLines));
  } else {
    wait(1000ms);
    EXPECT_EQ(controller->state().kind(), Kind::recording);
  }
}

INSTANTIATE_TEST_SUITE_P(Events, DictationTriggerSleepTest,
                         testing::Values(SleepRow{"HeldThroughTheLock", rightAlt, SystemEvent::screenLocked, true},
                                         SleepRow{"HeldIntoSleep", rightAlt, SystemEvent::willSleep, true},
                                         SleepRow{"HandsFreeIntoSleep", rightControl, SystemEvent::willSleep, false}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace zandurex::test
