#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Triggers/TriggerAdapterSetup.h"
#include "ZandurexCore/hotkeys/FakeHotkeyService.h"
#include "dictation/DictationActions.h"
#include "system/SystemFailure.h"

namespace zandurex {
namespace {

using KeyClass = TriggerAdapterSetup::KeyClass;

const HoverModifiers shift{HoverModifiers::shift};
const HoverModifiers controlOption{HoverModifiers::control | HoverModifiers::option};
const HoverModifiers function{HoverModifiers::function};
constexpr std::uint32_t f5 = 96;
constexpr std::uint32_t capsLock = 57;

TriggerBinding bind(const GestureActionID& action, const TriggerKeyID& key) {
  return {action, GestureActionKind::whileHeld, key, TriggerGesture::hold, 400, {}, {}, false, false};
}

TEST(TriggerAdapterSetupKeyClassTest, SendsEachKeyToTheAdapterThatCanCaptureIt) {
  const std::vector<std::pair<TriggerKeyID, std::optional<KeyClass>>> cases{
      {TriggerKeyID::combo(2, controlOption), KeyClass::carbon},
      {TriggerKeyID::key(f5), KeyClass::carbon},
      {TriggerKeyID::combo(f5, function), KeyClass::listening},
      {TriggerKeyID::combo(capsLock, shift), KeyClass::listening},
      {TriggerKeyID::combo(capsLock, {}), KeyClass::listening},
      {TriggerKeyID::modifier(ModifierKey::leftOption), KeyClass::listening},
      {TriggerKeyID::modifierSet(controlOption), KeyClass::listening},
      {TriggerKeyID::key(TriggerKeyID::characterKeyCode), KeyClass::character},
      {TriggerKeyID::key(0), std::nullopt},
  };
  for (const auto& [key, expected] : cases)
    EXPECT_EQ(TriggerAdapterSetup::keyClass(key), expected) << key.encoded().serialized();
}

class TriggerAdapterSetupTest : public testing::Test {
 protected:
  std::vector<std::string> names(const GestureConfig& config, const std::set<GestureActionID>& blocked = {}) {
    std::vector<std::string> result;
    for (const auto& adapter : setup_.makeAdapters(config, blocked, center_, [] { return 0.0; }, [] {}))
      result.push_back(adapter->name());
    return result;
  }

  FakeHotkeyService service_;
  HotkeyRefusalLog refusals_;
  HotkeyCenter center_{service_.hal(), refusals_, nullptr};
  TriggerAdapterSetup setup_;
};

TEST_F(TriggerAdapterSetupTest, AModifierAndTheSpaceGetTheListeningAndTheActiveTapAndTheSendRefusalGoes) {
  refusals_.record({DictationActions::sendRefusalKey, "Enter", SystemFailure::refused("раньше")});
  const GestureConfig config({bind(DictationActions::pushToTalk, TriggerKeyID::modifier(ModifierKey::leftOption)),
                              bind(DictationActions::handsFree, TriggerKeyID::key(TriggerKeyID::characterKeyCode))},
                             300);
  EXPECT_EQ(names(config), (std::vector<std::string>{"listening", "active"}));
  EXPECT_TRUE(refusals_.isEmpty());
}

TEST_F(TriggerAdapterSetupTest, GrabbableKeysGetOneHotKeyAdapterAndASendKeyAloneStillNeedsItsAdapter) {
  EXPECT_EQ(names(GestureConfig({bind(DictationActions::pushToTalk, TriggerKeyID::combo(2, controlOption)),
                                 bind(DictationActions::handsFree, TriggerKeyID::key(f5))},
                                300)),
            std::vector<std::string>{"Carbon"});
  refusals_.record({DictationActions::sendRefusalKey, "Enter", SystemFailure::refused("раньше")});
  const TriggerSend controlReturn{TriggerKeyID::combo(36, HoverModifiers{HoverModifiers::control}), 5000, 300};
  EXPECT_EQ(names(GestureConfig({}, 300, controlReturn)), std::vector<std::string>{"Carbon"});
  EXPECT_FALSE(refusals_.isEmpty()) << "a send key with an adapter keeps its refusal until it starts";
  const TriggerSend space{TriggerKeyID::key(TriggerKeyID::characterKeyCode), 5000, 300};
  EXPECT_EQ(names(GestureConfig({}, 300, space)), std::vector<std::string>{"active"});
}

TEST_F(TriggerAdapterSetupTest, AHotKeyPressOfTheSendKeyOrOfABlockedActionIsAnnounced) {
  int announced = 0;
  setup_.onCarbonPress = [&] { ++announced; };
  const auto blockedKey = TriggerKeyID::combo(2, controlOption);
  const auto freeKey = TriggerKeyID::key(f5);
  const auto sendKey = TriggerKeyID::combo(36, HoverModifiers{HoverModifiers::control});
  const GestureConfig config({bind(DictationActions::pushToTalk, blockedKey), bind(DictationActions::handsFree, freeKey)},
                             300, TriggerSend{sendKey, 5000, 300});
  const auto adapters = setup_.makeAdapters(config, {DictationActions::pushToTalk}, center_, [] { return 0.0; }, [] {});
  ASSERT_EQ(adapters.size(), 1u);
  adapters[0]->start([](const TriggerInput&) { return TriggerStep{}; });
  for (const auto& [ref, hotkey] : service_.live) service_.press(hotkey.id, hotkey.signature);
  EXPECT_EQ(announced, 2) << "the blocked action's key and the send key, not the free one";
  adapters[0]->stop();
}

}  // namespace
}  // namespace zandurex
