#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Zandurex/Triggers/RecordingTriggerHub.h"
#include "Triggers/TriggerActionTable.h"
#include "ZandurexCore/hotkeys/FakeHotkeyService.h"
#include "concurrency/ManualMainQueue.h"
#include "hotkeys/HotkeyBindings.h"
#include "hotkeys/HotkeyRecordingState.h"

namespace zandurex {
namespace {

using Kind = TriggerAction::Kind;
using test::RecordingHub;

const GestureActionID dictate("dictation.pushToTalk");
const GestureActionID paste("pasteLast");

TriggerBinding bind(const GestureActionID& action, std::uint32_t keyCode) {
  return {action, GestureActionKind::whileHeld, TriggerKeyID::key(keyCode), TriggerGesture::hold, 400, {}, {}, false,
          false};
}

class TriggerActionTableTest : public testing::Test {
 protected:
  void SetUp() override {
    table_ = test::tableOver(hub_, center_, queue_, [this] { return secureInput_; });
    table_->onHotkeyFired = [this](const TriggerAction& action) { calls_.push_back("fired " + action.action.rawValue()); };
  }
  TriggerActionTable::Handlers handlers(const std::string& name, bool blocked = false) {
    TriggerActionTable::Handlers result;
    result.beginPending = [this, name](const TriggerPress&) { calls_.push_back(name + " beginPending"); };
    result.start = [this, name](const std::optional<TriggerPress>&) { calls_.push_back(name + " start"); };
    result.stop = [this, name](const std::optional<TriggerPress>&) { calls_.push_back(name + " stop"); };
    result.fire = [this, name] { calls_.push_back(name + " fire"); };
    result.blockedBySecureInput = blocked;
    return result;
  }
  void registerAction(const GestureActionID& id, std::uint32_t keyCode, const std::string& name, bool blocked = false) {
    table_->updateRegistrations({{id, {bind(id, keyCode)}, handlers(name, blocked)}}, {});
  }
  TriggerActionTable::Delivery prepare(Kind kind, const GestureActionID& id) {
    return hub_->prepare({kind, id}, TriggerPress{TriggerKeyID::key(1), 0.5});
  }

  FakeHotkeyService service_;
  HotkeyRefusalLog refusals_;
  HotkeyCenter center_{service_.hal(), refusals_, nullptr};
  ManualMainQueue queue_;
  std::shared_ptr<RecordingHub> hub_ = std::make_shared<RecordingHub>();
  bool secureInput_ = false;
  std::shared_ptr<TriggerActionTable> table_;
  std::vector<std::string> calls_;
};

TEST_F(TriggerActionTableTest, RoutesEachActionToItsHandlersOnTheMainQueueAnnouncingStartsAndFires) {
  registerAction(dictate, 49, "dictation");
  registerAction(paste, 9, "paste");
  for (const auto& [kind, id] : std::vector<std::pair<Kind, GestureActionID>>{
           {Kind::beginPending, dictate}, {Kind::start, dictate}, {Kind::fire, paste}, {Kind::stop, dictate}})
    prepare(kind, id)();
  EXPECT_TRUE(calls_.empty()) << "nothing runs before the main queue does";
  queue_.drain();
  EXPECT_EQ(calls_, (std::vector<std::string>{"dictation beginPending", "fired dictation.pushToTalk", "dictation start",
                                              "fired pasteLast", "paste fire", "dictation stop"}));
}

TEST_F(TriggerActionTableTest, HoverHoldStartsWithoutAnnouncingAHotkey) {
  const GestureActionID hover = HotkeyBindings::hoverHoldAction();
  registerAction(hover, 3, "hover");
  prepare(Kind::start, hover)();
  queue_.drain();
  EXPECT_EQ(calls_, (std::vector<std::string>{"hover start"}));
}

TEST_F(TriggerActionTableTest, MergesBindingsInFirstRegistrationOrderWithTheDefaultTapGap) {
  registerAction(paste, 9, "paste");
  registerAction(dictate, 49, "dictation");
  registerAction(paste, 9, "paste again");
  ASSERT_TRUE(hub_->installed);
  EXPECT_EQ(hub_->installed->tapGapMs, 300);
  ASSERT_EQ(hub_->installed->bindings.size(), 2u);
  EXPECT_EQ(hub_->installed->bindings[0].action, paste);
  EXPECT_EQ(hub_->installed->bindings[1].action, dictate);
  const int configurations = hub_->configurations;
  table_->updateRegistrations({}, {GestureActionID("unknown")});
  EXPECT_EQ(hub_->configurations, configurations) << "nothing to change, the hub is left alone";
}

TEST_F(TriggerActionTableTest, ARegistrationWithEqualBindingsKeepsWhatWasPreparedForItAChangedOneOnlyItsStops) {
  registerAction(dictate, 49, "old");
  const auto startBefore = prepare(Kind::start, dictate);
  registerAction(dictate, 49, "new");
  startBefore();
  queue_.drain();
  EXPECT_EQ(calls_, (std::vector<std::string>{"fired dictation.pushToTalk", "new start"}));

  calls_.clear();
  const auto start = prepare(Kind::start, dictate);
  const auto stop = prepare(Kind::stop, dictate);
  registerAction(dictate, 50, "rebound");
  start();
  stop();
  queue_.drain();
  EXPECT_EQ(calls_, (std::vector<std::string>{"new stop"}));
}

TEST_F(TriggerActionTableTest, SecureInputAndShortcutRecordingLetOnlyStopsThrough) {
  registerAction(dictate, 49, "blocked", true);
  registerAction(paste, 9, "free");
  EXPECT_EQ(hub_->blocked, std::set<GestureActionID>{dictate});
  secureInput_ = true;
  for (const auto kind : {Kind::beginPending, Kind::start, Kind::stop}) prepare(kind, dictate)();
  prepare(Kind::fire, paste)();
  queue_.drain();
  EXPECT_EQ(calls_, (std::vector<std::string>{"blocked stop", "fired pasteLast", "free fire"}));

  secureInput_ = false;
  calls_.clear();
  HotkeyRecordingState::begin();
  EXPECT_EQ(hub_->resets, std::vector<TriggerResetReason>{TriggerResetReason::shortcutRecording});
  prepare(Kind::fire, paste)();
  prepare(Kind::stop, dictate)();
  queue_.drain();
  HotkeyRecordingState::end();
  EXPECT_EQ(calls_, (std::vector<std::string>{"blocked stop"}));
}

TEST_F(TriggerActionTableTest, ASubmitPreparedBeforeTheSendWindowMovedIsDropped) {
  int submits = 0;
  TriggerSend send{TriggerKeyID::key(36), 5000, 300};
  GestureConfig config({bind(dictate, 49)}, 250, send);
  table_->replace({dictate}, config, [&] { ++submits; },
                  [this](const GestureActionID&) { return handlers("dictation"); });
  EXPECT_EQ(hub_->installed->tapGapMs, 250);
  const auto stale = hub_->prepare({Kind::requestSubmit, {}}, std::nullopt);
  table_->setSendWindow(12.0);
  EXPECT_EQ(hub_->sendWindowUntil, 12.0);
  const auto current = hub_->prepare({Kind::requestSubmit, {}}, std::nullopt);
  table_->setSendWindow(12.0);
  stale();
  current();
  queue_.drain();
  EXPECT_EQ(submits, 1);

  const auto afterRemoval = hub_->prepare({Kind::requestSubmit, {}}, std::nullopt);
  table_->remove({}, true);
  EXPECT_EQ(hub_->sendWindowUntil, std::nullopt);
  afterRemoval();
  queue_.drain();
  EXPECT_EQ(submits, 1);
}

}  // namespace
}  // namespace zandurex
