#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ZandurexCore/hotkeys/FakeHotkeyService.h"
#include "dictation/DictationActions.h"
#include "hotkeys/HotkeyRecordingState.h"
#include "system/SystemFailure.h"
#include "triggers/CarbonTriggerAdapter.h"

namespace zandurex {
namespace {

const auto commandK = TriggerKeyID::combo(40, HoverModifiers{HoverModifiers::command});
const auto commandJ = TriggerKeyID::combo(38, HoverModifiers{HoverModifiers::command});
const auto commandL = TriggerKeyID::combo(37, HoverModifiers{HoverModifiers::command});
const auto rightOption = TriggerKeyID::modifier(ModifierKey::rightOption);

TriggerBinding bind(GestureActionID action, TriggerKeyID key) {
  const auto kind = DictationActions::kind(action).value_or(GestureActionKind::once);
  return {action, kind, key, TriggerGesture::hold, 400, std::nullopt, {}, false, false};
}

class CarbonTriggerAdapterTest : public testing::Test {
 protected:
  CarbonTriggerAdapter adapter(const std::vector<TriggerBinding>& bindings, std::optional<TriggerKeyID> send = {}) {
    return CarbonTriggerAdapter(bindings, send, center_, [] { return 7.0; },
                                [this](const TriggerKeyID&) { inputs_.push_back("onPress"); });
  }
  TriggerAdapter::Sink sink() {
    return [this](const TriggerInput& input) {
      const auto& event = std::get<KeyEvent>(input);
      inputs_.push_back(event.phase == KeyPhase::down ? "down" : "up");
      return TriggerStep{};
    };
  }
  std::uint32_t signature() {
    return service_.live.empty() ? 0 : service_.live.begin()->second.signature;
  }
  std::vector<std::string> refusedKeys() {
    std::vector<std::string> keys;
    for (const auto& refusal : refusals_.refusals()) keys.push_back(refusal.actionKey);
    return keys;
  }

  FakeHotkeyService service_;
  HotkeyRefusalLog refusals_;
  HotkeyCenter center_{service_.hal(), refusals_, nullptr};
  std::vector<std::string> inputs_;
};

TEST_F(CarbonTriggerAdapterTest, ServesOnlyWhatTheHotKeyServiceCanTake) {
  auto carbon = adapter({bind(DictationActions::pushToTalk, commandK), bind(DictationActions::handsFree, rightOption),
                         bind(GestureActionID("pasteLast"), TriggerKeyID::key(96))});
  const auto rows = carbon.registrationRows();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].actionKey, "settings.hotkey.holdPlain");
  EXPECT_EQ(rows[1].actionKey, "menu.pasteLast");
  carbon.start(sink());
  EXPECT_EQ(service_.live.size(), 2u);
}

TEST_F(CarbonTriggerAdapterTest, HandsFreeTakesACombinationItSharesWithPushToTalk) {
  for (const bool handsFreeFirst : {false, true}) {
    refusals_.clearAll();
    refusals_.record({"settings.hotkey.holdPlain", "Super+K", SystemFailure::refused("раньше")});
    std::vector<TriggerBinding> bindings{bind(DictationActions::pushToTalk, commandK),
                                         bind(DictationActions::handsFree, commandK)};
    if (handsFreeFirst) std::swap(bindings[0], bindings[1]);
    auto carbon = adapter(bindings, commandK);
    EXPECT_EQ(carbon.registrationRows().size(), 3u) << "both bindings and the send key keep their rows";
    carbon.start(sink());
    ASSERT_EQ(service_.live.size(), 1u);
    EXPECT_TRUE(refusals_.isEmpty()) << "the shared push-to-talk key lost its old refusal";
    inputs_.clear();
    service_.press(service_.live.begin()->second.id, signature());
    service_.release(service_.live.begin()->second.id, signature());
    EXPECT_EQ(inputs_, (std::vector<std::string>{"onPress", "down", "up"}));
    carbon.stop();
    EXPECT_TRUE(service_.live.empty());
  }
}

TEST_F(CarbonTriggerAdapterTest, NoInputWhileAShortcutIsRecorded) {
  auto carbon = adapter({bind(DictationActions::pushToTalk, commandK)});
  carbon.start(sink());
  const auto id = service_.live.begin()->second.id;
  const auto sig = signature();
  HotkeyRecordingState::begin();
  service_.press(id, sig);
  service_.release(id, sig);
  HotkeyRecordingState::end();
  EXPECT_TRUE(inputs_.empty());
}

TEST_F(CarbonTriggerAdapterTest, ARegistrationMadeWhileRecordingStaysOffUntilRecordingEnds) {
  auto carbon = adapter({bind(DictationActions::pushToTalk, commandK)});
  HotkeyRecordingState::begin();
  carbon.start(sink());
  EXPECT_TRUE(service_.live.empty());
  HotkeyRecordingState::end();
  EXPECT_EQ(service_.live.size(), 1u);
}

TEST_F(CarbonTriggerAdapterTest, OneRefusedCombinationAmongThree) {
  service_.refusedKeys = {38};
  auto carbon = adapter({bind(DictationActions::pushToTalk, commandK), bind(GestureActionID("meeting"), commandJ),
                         bind(DictationActions::handsFree, commandL)});
  EXPECT_NO_THROW(carbon.start(sink()));
  EXPECT_EQ(service_.live.size(), 2u);
  EXPECT_EQ(refusedKeys(), std::vector<std::string>{"menu.recordMeeting"});
  EXPECT_EQ(refusals_.refusals()[0].reason.kind(), SystemFailure::Kind::refused);
}

TEST_F(CarbonTriggerAdapterTest, WithoutAHandlerTheStartFailsAndLeavesNothing) {
  FakeHotkeyService broken;
  broken.handlerInstalls = false;
  HotkeyCenter center(broken.hal(), refusals_, nullptr);
  CarbonTriggerAdapter carbon({bind(DictationActions::pushToTalk, commandK), bind(DictationActions::handsFree, commandL)},
                              std::nullopt, center, [] { return 0.0; }, nullptr);
  try {
    carbon.start(sink());
    ADD_FAILURE() << "started without a handler";
  } catch (const SystemFailure& failure) {
    EXPECT_EQ(failure.kind(), SystemFailure::Kind::notAvailable);
  }
  EXPECT_EQ(refusedKeys(), std::vector<std::string>{"settings.hotkey.holdPlain"});
  EXPECT_THROW(carbon.start(sink()), SystemFailure) << "still not started";
}

TEST_F(CarbonTriggerAdapterTest, WithoutASendKeyItsOldRefusalIsCleared) {
  refusals_.record({"settings.dictation.triggers.send", "Super+K", SystemFailure::refused("раньше")});
  auto carbon = adapter({bind(DictationActions::pushToTalk, commandK)});
  carbon.start(sink());
  EXPECT_TRUE(refusals_.isEmpty());
  EXPECT_THROW(carbon.start(sink()), SystemFailure) << "a second start is refused";
}

}  // namespace
}  // namespace zandurex
