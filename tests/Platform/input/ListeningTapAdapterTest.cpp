#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "concurrency/Clocks.h"
#include "dictation/DictationActions.h"
#include "input/ListeningTapAdapter.h"
#include "support/DesktopEnvironment.h"
#include "triggers/MainQueueTriggerTimers.h"
#include "triggers/TriggerHub.h"

#include "MainQueueTriggerHub.h"

// Qt's "emit" macro would rename the gesture machine's member: Qt goes after it.
#include "QtEventLoop.h"
#include "XTestTypist.h"
#include "concurrency/QtMainQueue.h"

#include <X11/keysym.h>

namespace zandurex {
namespace {

using namespace std::chrono_literals;

const auto rightAlt = TriggerKeyID::modifier(ModifierKey::rightOption);

// The whole road of a real key press: the X server, the listening tap's
// thread, the hub and its timer, and the action on the main thread.
class ListeningTapAdapterTest : public testing::Test {
 protected:
  void SetUp() override {
    if (const std::string missing = test::desktopComponentMissing("X11"); !missing.empty())
      GTEST_SKIP() << "skipped: " << missing;
    test::coreApplication();
    queue_ = std::make_unique<QtMainQueue>();
    hub_ = test::mainQueueTriggerHub(*queue_, [this](const TriggerAction& action) { delivered_.push_back(test::describeAction(action)); });
    const GestureConfig config = test::holdToTalkConfig(rightAlt);
    adapter_ = std::make_shared<ListeningTapAdapter>(config.bindings, std::nullopt, &Clocks::monotonicSeconds,
                                                     [this](const std::string& warning) { warnings_.push_back(warning); });
    hub_->configure(config, {adapter_});
  }
  void TearDown() override {
    hub_.reset();
    adapter_.reset();
    queue_.reset();
  }
  long count(const std::string& action) const { return std::count(delivered_.begin(), delivered_.end(), action); }
  // A full hold, which also shows the tap is listening.
  void holdAndRelease() {
    typist_.key(XK_Alt_R, true);
    ASSERT_TRUE(deliveredEventually("start(dictation.pushToTalk)"));
    typist_.key(XK_Alt_R, false);
    ASSERT_TRUE(deliveredEventually("stop(dictation.pushToTalk)"));
  }
  bool deliveredEventually(const std::string& action) {
    return test::runEventsUntil(
        [&] { return std::find(delivered_.begin(), delivered_.end(), action) != delivered_.end(); }, 5s);
  }

  test::XTestTypist typist_;
  std::unique_ptr<QtMainQueue> queue_;
  std::shared_ptr<TriggerHub> hub_;
  std::shared_ptr<ListeningTapAdapter> adapter_;
  std::vector<std::string> delivered_;
  std::vector<std::string> warnings_;
};

TEST_F(ListeningTapAdapterTest, HoldingTheKeyPastTheHoldTimeStartsAndTheReleaseStops) {
  holdAndRelease();
  EXPECT_EQ(delivered_, (std::vector<std::string>{"start(dictation.pushToTalk)", "stop(dictation.pushToTalk)"}));
}

TEST_F(ListeningTapAdapterTest, AShortPressStartsNothing) {
  typist_.key(XK_Alt_R, true);
  typist_.key(XK_Alt_R, false);
  test::runEventsFor(600ms);
  EXPECT_TRUE(delivered_.empty());
  holdAndRelease();
}

TEST_F(ListeningTapAdapterTest, OurOwnKeysNeverReachTheGestureMachineButReplayedOnesDo) {
  typist_.key(XK_Alt_R, true, PostedKeyLedger::Mark::own);
  test::runEventsFor(600ms);
  typist_.key(XK_Alt_R, false, PostedKeyLedger::Mark::own);
  EXPECT_TRUE(delivered_.empty());
  typist_.key(XK_Alt_R, true, PostedKeyLedger::Mark::replay);
  ASSERT_TRUE(deliveredEventually("start(dictation.pushToTalk)"));
  typist_.key(XK_Alt_R, false);
  EXPECT_TRUE(deliveredEventually("stop(dictation.pushToTalk)"));
}

TEST_F(ListeningTapAdapterTest, AnotherKeyTypedDuringTheHoldTimeInterruptsIt) {
  typist_.key(XK_Alt_R, true);
  typist_.key(XK_a, true);
  typist_.key(XK_a, false);
  test::runEventsFor(600ms);
  typist_.key(XK_Alt_R, false);
  EXPECT_EQ(count("start(dictation.pushToTalk)"), 0);
  holdAndRelease();
}

}  // namespace
}  // namespace zandurex
