#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "concurrency/Clocks.h"
#include "dictation/DictationActions.h"
#include "input/ActiveTapAdapter.h"
#include "triggers/MainQueueTriggerTimers.h"
#include "triggers/TriggerHub.h"

#include "MainQueueTriggerHub.h"

// Qt's "emit" macro would rename the gesture machine's member: Qt goes after it.
#include "QtEventLoop.h"
#include "concurrency/QtMainQueue.h"

namespace zandurex {
namespace {

using namespace std::chrono_literals;

// The keyboard a lost grab leaves behind cannot be made on a test display:
// a tap that says what it was asked, with the grab lost on request.
struct FakeTap final : ActiveKeyboardTap {
  struct Record {
    Handler handler;
    HealthCheck health;
    std::vector<Replay> replays;
    int restored = 0;
    bool intact = true;
  };
  explicit FakeTap(std::shared_ptr<Record> record) : record(std::move(record)) {}
  void replaySpace(Replay replay) override { record->replays.push_back(replay); }
  bool grabIntact() override { return record->intact; }
  void restoreGrab() override { ++record->restored; }
  std::uint64_t focusedWindow() override { return 7; }
  std::shared_ptr<Record> record;
};

ActiveKeyboardTap::Event spaceEvent(KeyboardTapEvent::Type type) {
  KeyboardTapEvent key;
  key.type = type;
  key.keyCode = TriggerKeyID::characterKeyCode;
  return {key, true};
}

// Space is the hold-to-talk key with a hold of 400 ms, through the real hub.
class ActiveTapAdapterRepairTest : public testing::Test {
 protected:
  void SetUp() override {
    test::coreApplication();
    queue_ = std::make_unique<QtMainQueue>();
    hub_ = test::mainQueueTriggerHub(*queue_, [this](const TriggerAction& action) { delivered_.push_back(action.kind); });
    const GestureConfig config = test::holdToTalkConfig(TriggerKeyID::key(TriggerKeyID::characterKeyCode));
    const auto rows = test::registrationRows(config);
    adapter_ = std::make_shared<ActiveTapAdapter>(ActiveTapAdapter::Setup{
        rows, &Clocks::monotonicSeconds, std::make_shared<SpaceVoiceSignals>(), [this] { ++tapDisabled_; },
        [record = tap_](ActiveKeyboardTap::Handler handler, ActiveKeyboardTap::HealthCheck health) {
          record->handler = std::move(handler);
          record->health = std::move(health);
          return std::make_unique<FakeTap>(record);
        },
        false});
    hub_->configure(config, {adapter_});
  }
  void TearDown() override {
    hub_.reset();
    adapter_.reset();
    queue_.reset();
  }
  bool delivered(TriggerAction::Kind kind) const {
    return std::find(delivered_.begin(), delivered_.end(), kind) != delivered_.end();
  }
  void loseTheGrab() {
    tap_->intact = false;
    tap_->health();
  }

  std::shared_ptr<FakeTap::Record> tap_ = std::make_shared<FakeTap::Record>();
  std::atomic<int> tapDisabled_{0};
  std::unique_ptr<QtMainQueue> queue_;
  std::shared_ptr<TriggerHub> hub_;
  std::shared_ptr<ActiveTapAdapter> adapter_;
  std::vector<TriggerAction::Kind> delivered_;
};

TEST_F(ActiveTapAdapterRepairTest, ASpaceHeldBackWhenTheGrabIsLostIsTypedNotLost) {
  ASSERT_EQ(tap_->handler(spaceEvent(KeyboardTapEvent::Type::keyDown)), Verdict::swallow);
  loseTheGrab();
  EXPECT_EQ(tap_->replays, (std::vector<Replay>{Replay::downAndUp}));
  EXPECT_EQ(tap_->restored, 1);
  EXPECT_EQ(tapDisabled_, 1);
  // The Space's own release later changes nothing.
  tap_->handler(spaceEvent(KeyboardTapEvent::Type::keyUp));
  EXPECT_EQ(tap_->replays.size(), 1u);
}

TEST_F(ActiveTapAdapterRepairTest, ASpaceThatAlreadyStartedDictationIsNotTypedWhenTheGrabIsLost) {
  ASSERT_EQ(tap_->handler(spaceEvent(KeyboardTapEvent::Type::keyDown)), Verdict::swallow);
  ASSERT_TRUE(test::runEventsUntil([&] { return delivered(TriggerAction::Kind::start); }, 5s));
  loseTheGrab();
  EXPECT_TRUE(tap_->replays.empty());
  EXPECT_TRUE(test::runEventsUntil([&] { return delivered(TriggerAction::Kind::stop); }, 5s));
  EXPECT_EQ(tapDisabled_, 1);
}

TEST_F(ActiveTapAdapterRepairTest, AnIntactGrabOrNoHeldSpaceIsLeftAlone) {
  tap_->health();
  tap_->handler(spaceEvent(KeyboardTapEvent::Type::keyDown));
  tap_->health();
  EXPECT_EQ(tapDisabled_, 0);
  EXPECT_EQ(tap_->restored, 0);
}

}  // namespace
}  // namespace zandurex
