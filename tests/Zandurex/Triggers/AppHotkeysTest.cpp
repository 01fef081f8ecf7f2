#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "Triggers/AppHotkeys.h"
#include "Zandurex/Triggers/RecordingTriggerHub.h"
#include "ZandurexCore/hotkeys/FakeHotkeyService.h"
#include "ZandurexCore/hotkeys/HotkeyStoreFakes.h"
#include "concurrency/ManualMainQueue.h"
#include "system/SystemFailure.h"
#include "triggers/PhysicalModifierFlags.h"

namespace zandurex {
namespace {

using namespace std::chrono_literals;

const GestureActionID pasteLast("pasteLast");
const GestureActionID subtitles("subtitles");
constexpr std::uint32_t vKey = 9;
const TriggerKeyID commandShiftV = TriggerKeyID::combo(vKey, HoverModifiers{HoverModifiers::command | HoverModifiers::shift});

class AppHotkeysTest : public testing::Test {
 protected:
  void SetUp() override {
    store_ = std::make_unique<HotkeyBindingsStore>(std::make_unique<test::MemoryDocumentFile>(document_), homes_);
    hotkeys_ = std::make_unique<AppHotkeys>(AppHotkeys::Parameters{
        *store_, table_, queue_, [this] { return flags_; }, [this](std::string line) { lines_.push_back(line); },
        [this] { return std::chrono::nanoseconds(queue_.now()); }});
  }
  void bind(const GestureActionID& id, std::optional<TriggerKeyID> key) {
    ASSERT_EQ(store_->set({key, TriggerGesture::tap, 0}, id).outcome, HotkeyBindingsStore::Outcome::saved);
  }
  AppHotkeys::Registration counting(const GestureActionID& id, int& performed) {
    AppHotkeys::Registration registration;
    registration.id = id;
    registration.perform = [&performed](const TriggerBinding&) { ++performed; };
    return registration;
  }
  void fire(const GestureActionID& id) {
    hub_->prepare({TriggerAction::Kind::fire, id}, std::nullopt)();
    queue_.drain();
  }

  std::shared_ptr<test::MemoryDocument> document_ = std::make_shared<test::MemoryDocument>();
  test::RecordingHomes homes_;
  std::unique_ptr<HotkeyBindingsStore> store_;
  FakeHotkeyService service_;
  HotkeyRefusalLog refusals_;
  HotkeyCenter center_{service_.hal(), refusals_, nullptr};
  ManualMainQueue queue_;
  std::shared_ptr<test::RecordingHub> hub_ = std::make_shared<test::RecordingHub>();
  std::shared_ptr<TriggerActionTable> table_ = test::tableOver(hub_, center_, queue_, [] { return false; });
  std::uint64_t flags_ = 0;
  std::vector<std::string> lines_;
  std::unique_ptr<AppHotkeys> hotkeys_;
};

TEST_F(AppHotkeysTest, InstallsABoundActionAndRemovesItWithItsRefusalWhenTheBindingIsCleared) {
  int performed = 0;
  bind(subtitles, commandShiftV);
  hotkeys_->registerActions({counting(subtitles, performed)});
  ASSERT_TRUE(hub_->installed);
  ASSERT_EQ(hub_->installed->bindings.size(), 1u);
  EXPECT_EQ(hub_->installed->bindings[0].kind, GestureActionKind::toggle);
  EXPECT_TRUE(hub_->installed->bindings[0].isIndependent);
  fire(subtitles);
  EXPECT_EQ(performed, 1);

  refusals_.record({"menu.subtitles", "Super+Shift+V", SystemFailure::refused("занято")});
  bind(subtitles, std::nullopt);
  EXPECT_TRUE(hub_->installed->bindings.empty());
  EXPECT_TRUE(refusals_.isEmpty());
}

TEST_F(AppHotkeysTest, PasteLastWaitsUntilTheKeysAreLetGo) {
  int performed = 0;
  bind(pasteLast, commandShiftV);
  hotkeys_->registerActions({counting(pasteLast, performed)});
  hub_->keysDown = {vKey};
  flags_ = PhysicalModifierFlags::command | PhysicalModifierFlags::shift;
  fire(pasteLast);
  queue_.advance(500ms);
  EXPECT_EQ(performed, 0);
  hub_->keysDown.clear();
  queue_.advance(100ms);
  EXPECT_EQ(performed, 0) << "Command and Shift are still down";
  flags_ = PhysicalModifierFlags::alphaShift;  // Caps Lock on delays nothing
  queue_.advance(10ms);
  EXPECT_EQ(performed, 1);
  EXPECT_TRUE(lines_.empty());
}

TEST_F(AppHotkeysTest, PasteLastHeldForThreeSecondsIsSkippedWithAJournalLine) {
  int performed = 0;
  bind(pasteLast, commandShiftV);
  hotkeys_->registerActions({counting(pasteLast, performed)});
  flags_ = PhysicalModifierFlags::command;
  fire(pasteLast);
  queue_.advance(4s);
  EXPECT_EQ(performed, 0);
  EXPECT_EQ(lines_, std::vector<std::string>{"действие pasteLast пропущено: клавиши не отпущены за 3 с"});
}

TEST_F(AppHotkeysTest, AFiringOfAnOutdatedInstallationDoesNothing) {
  int performed = 0;
  bind(subtitles, commandShiftV);
  hotkeys_->registerActions({counting(subtitles, performed)});
  const auto outdated = hub_->prepare({TriggerAction::Kind::fire, subtitles}, std::nullopt);
  hub_->installed->bindings.clear();
  outdated();
  queue_.drain();
  EXPECT_EQ(performed, 0);
}

}  // namespace
}  // namespace zandurex
