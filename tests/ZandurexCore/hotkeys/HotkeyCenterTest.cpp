#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "ZandurexCore/hotkeys/FakeHotkeyService.h"
#include "hotkeys/HotkeyCenter.h"
#include "hotkeys/HotkeyRecordingState.h"
#include "system/SystemFailure.h"

namespace zandurex {
namespace {

const KeyCombo commandK{40, HoverModifiers{HoverModifiers::command}};
const KeyCombo controlOption{std::nullopt, HoverModifiers{HoverModifiers::control | HoverModifiers::option}};
const KeyCombo functionK{40, HoverModifiers{HoverModifiers::function}};

// Records whether it is switched off, and keeps its press action.
class FakePassive final : public HotkeyCenter::PassiveRegistration {
 public:
  explicit FakePassive(std::function<void()> press) : press(std::move(press)) {}
  void setSuspended(bool suspended) override { this->suspended = suspended; }
  std::function<void()> press;
  bool suspended = false;
};

class HotkeyCenterTest : public testing::Test {
 protected:
  HotkeyCenter::PassiveFactory passiveFactory() {
    return [this](const KeyCombo&, std::function<void()> action, std::function<void()>) {
      auto passive = std::make_shared<FakePassive>(std::move(action));
      passives_.push_back(passive);
      return passive;
    };
  }
  std::uint32_t signatureOf(const std::shared_ptr<HotkeyRegistration>& registration) {
    return dynamic_cast<HotkeyToken&>(*registration).id.signature;
  }
  SystemFailure::Kind failureOf(const std::function<void()>& body) {
    try {
      body();
    } catch (const SystemFailure& failure) {
      return failure.kind();
    }
    ADD_FAILURE() << "nothing was thrown";
    return SystemFailure::Kind::notPermitted;
  }

  FakeHotkeyService service_;
  HotkeyRefusalLog refusals_;
  std::vector<std::shared_ptr<FakePassive>> passives_;
};

TEST_F(HotkeyCenterTest, TheShapeOfACombinationChoosesItsPath) {
  HotkeyCenter center(service_.hal(), refusals_, passiveFactory());
  EXPECT_EQ(failureOf([&] { center.registerHotkey(KeyCombo{}, [] {}); }), SystemFailure::Kind::notAvailable);
  const auto passiveModifiers = center.registerHotkey(controlOption, [] {});
  const auto passiveFunction = center.registerHotkey(functionK, [] {});
  EXPECT_EQ(passives_.size(), 2u);
  const auto system = center.registerHotkey(commandK, [] {});
  EXPECT_EQ(service_.live.size(), 1u);
  EXPECT_NE(dynamic_cast<HotkeyToken*>(system.get()), nullptr);
}

TEST_F(HotkeyCenterTest, PressesAndReleasesReachTheirActions) {
  HotkeyCenter center(service_.hal(), refusals_, passiveFactory());
  std::vector<std::string> calls;
  center.onHotkeyFired = [&] { calls.push_back("fired"); };
  const auto quiet = center.registerHotkey(commandK, false, [&] { calls.push_back("press"); },
                                           [&] { calls.push_back("release"); });
  const auto signature = signatureOf(quiet);

  EXPECT_TRUE(service_.press(1, signature));
  EXPECT_TRUE(service_.release(1, signature));
  EXPECT_FALSE(service_.press(1, signature + 1)) << "another center's hot key";
  EXPECT_FALSE(service_.press(1, 0)) << "a failed read leaves signature 0";
  EXPECT_EQ(calls, (std::vector<std::string>{"press", "release"}));

  const auto announced = center.registerHotkey(KeyCombo{41, HoverModifiers{HoverModifiers::command}}, [&] {
    calls.push_back("second");
  });
  EXPECT_TRUE(service_.press(2, signature));
  EXPECT_TRUE(service_.release(2, signature)) << "handled without a release action";
  EXPECT_EQ(calls, (std::vector<std::string>{"press", "release", "fired", "second"}));
}

TEST_F(HotkeyCenterTest, EveryPassivePressIsAnnouncedFirst) {
  HotkeyCenter center(service_.hal(), refusals_, passiveFactory());
  std::vector<std::string> calls;
  center.onHotkeyFired = [&] { calls.push_back("fired"); };
  const auto passive = center.registerHotkey(controlOption, false, [&] { calls.push_back("press"); });
  passives_[0]->press();
  EXPECT_EQ(calls, (std::vector<std::string>{"fired", "press"}));
  EXPECT_EQ(failureOf([&] { center.registerHotkey(controlOption, [] {}); }), SystemFailure::Kind::busy);
}

TEST_F(HotkeyCenterTest, ACombinationIsHeldOnceAndIdsAreNeverReused) {
  HotkeyCenter center(service_.hal(), refusals_, passiveFactory());
  auto first = center.registerHotkey(commandK, [] {});
  EXPECT_EQ(failureOf([&] { center.registerHotkey(commandK, [] {}); }), SystemFailure::Kind::busy);
  service_.refusedKeys = {41};
  EXPECT_EQ(failureOf([&] { center.registerHotkey(KeyCombo{41, {HoverModifiers::command}}, [] {}); }),
            SystemFailure::Kind::refused);
  const auto signature = signatureOf(first);
  first.reset();
  EXPECT_TRUE(service_.live.empty()) << "releasing the token unregisters it";
  EXPECT_FALSE(service_.press(1, signature)) << "a dead slot is not handled";

  const auto again = center.registerHotkey(commandK, [] {});
  EXPECT_EQ(dynamic_cast<HotkeyToken&>(*again).id.id, 3u) << "the refused registration used up id 2";
}

TEST_F(HotkeyCenterTest, WithoutAHandlerOnlyPassiveRegistrationsWork) {
  service_.handlerInstalls = false;
  HotkeyCenter center(service_.hal(), refusals_, passiveFactory());
  EXPECT_EQ(failureOf([&] { center.registerHotkey(commandK, [] {}); }), SystemFailure::Kind::notAvailable);
  EXPECT_NO_THROW(center.registerHotkey(controlOption, [] {}));
  center.registerEscapeWhileRecording([] {});
  EXPECT_TRUE(service_.live.empty());
}

TEST_F(HotkeyCenterTest, EscapeKeepsItsFirstActionUntilGivenBack) {
  HotkeyCenter center(service_.hal(), refusals_, passiveFactory());
  std::vector<std::string> calls;
  center.registerEscapeWhileRecording([&] { calls.push_back("first"); });
  center.registerEscapeWhileRecording([&] { calls.push_back("second"); });
  const auto signature = signatureOf(center.registerHotkey(commandK, [] {}));
  EXPECT_TRUE(service_.press(1, signature));
  EXPECT_TRUE(service_.release(1, signature));
  EXPECT_EQ(calls, std::vector<std::string>{"first"});

  center.unregisterEscape();
  center.registerEscapeWhileRecording([&] { calls.push_back("third"); });
  EXPECT_TRUE(service_.press(3, signature)) << "a new id after giving it back";
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "third"}));
}

TEST_F(HotkeyCenterTest, RecordingAShortcutSwitchesEverythingOffOnceAndBackUnderTheSameIds) {
  HotkeyCenter center(service_.hal(), refusals_, passiveFactory());
  int recordingChanges = 0;
  center.onRecordingChange = [&] { ++recordingChanges; };
  const auto token = center.registerHotkey(commandK, [] {});
  const auto passive = center.registerHotkey(controlOption, [] {});
  center.registerEscapeWhileRecording([] {});

  HotkeyRecordingState::begin();
  EXPECT_TRUE(HotkeyRecordingState::isRecording());
  EXPECT_TRUE(service_.live.empty());
  EXPECT_TRUE(passives_[0]->suspended);
  HotkeyRecordingState::begin();
  HotkeyRecordingState::end();
  EXPECT_TRUE(service_.live.empty()) << "still recording";
  HotkeyRecordingState::end();

  EXPECT_FALSE(HotkeyRecordingState::isRecording());
  EXPECT_EQ(recordingChanges, 2);
  EXPECT_EQ(service_.liveIDs(), (std::vector<std::uint32_t>{1, 2}));
  EXPECT_FALSE(passives_[0]->suspended);
}

TEST_F(HotkeyCenterTest, EscapeGivenBackWhileSuspendedStaysAway) {
  HotkeyCenter center(service_.hal(), refusals_, passiveFactory());
  center.registerEscapeWhileRecording([] {});
  center.suspend();
  center.unregisterEscape();
  center.resume();
  EXPECT_TRUE(service_.live.empty());
}

TEST_F(HotkeyCenterTest, EscapeClaimedWhileSuspendedIsRegisteredOnce) {
  HotkeyCenter center(service_.hal(), refusals_, passiveFactory());
  center.registerEscapeWhileRecording([] {});
  center.suspend();
  center.unregisterEscape();
  center.registerEscapeWhileRecording([] {});
  center.resume();
  EXPECT_EQ(service_.liveIDs(), std::vector<std::uint32_t>{2});
}

TEST(CarbonModifiers, MapEveryModifierButFn) {
  const auto all = HoverModifiers::control | HoverModifiers::option | HoverModifiers::shift | HoverModifiers::command;
  EXPECT_EQ(carbonModifiers(KeyCombo{1, HoverModifiers{all}}), 0x1B00u);
  EXPECT_EQ(carbonModifiers(KeyCombo{1, HoverModifiers{all | HoverModifiers::function}}), 0x1B00u);
}

}  // namespace
}  // namespace zandurex
