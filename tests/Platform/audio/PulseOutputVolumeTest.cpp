#include <gtest/gtest.h>

#include <chrono>

#include "Platform/audio/PulseTestSupport.h"
#include "support/TemporaryFolder.h"
#include "audio/PulseAudioSystem.h"
#include "audio/PulseOutputVolume.h"
#include "audio/SavedOutputVolumeFile.h"
#include "audio/SystemAudioFader.h"
#include "concurrency/ManualMainQueue.h"
#include "support/DesktopEnvironment.h"

namespace zandurex {
namespace {

using namespace std::chrono_literals;

class PulseOutputVolumeTest : public testing::Test {
 protected:
  void SetUp() override {
    ZANDUREX_REQUIRE_AUDIO();
    ASSERT_EQ(test::runCommand({"pactl", "set-default-sink", "testsink"}), 0);
    target = output.defaultOutputTarget();
    ASSERT_TRUE(target);
    ASSERT_TRUE(output.setVolume(0.8f, *target));
  }
  void TearDown() override {
    if (target) output.setVolume(1.0f, *target);
  }

  float serverVolume() { return *output.volume(*target); }

  PulseAudioSystem system;
  PulseOutputVolume output{system};
  std::optional<OutputVolumeTarget> target;
  test::TemporaryFolder folder;
  SavedOutputVolumeFile saved{folder.path() / "saved.json"};
  ManualMainQueue queue;
};

TEST_F(PulseOutputVolumeTest, DefaultSinkVolumeReadsBackWhatWasSet) {
  EXPECT_EQ(target->deviceName, "testsink");
  EXPECT_NEAR(serverVolume(), 0.8f, 1e-3);
  EXPECT_FALSE(output.volume({"no-such-sink"}));
  EXPECT_FALSE(output.setVolume(0.5f, {"no-such-sink"}));
}

TEST_F(PulseOutputVolumeTest, FadeReachesItsTargetAndComesBack) {
  SystemAudioFader fader(output, saved, queue);
  fader.fade(50);
  queue.advance(125ms);
  EXPECT_NEAR(serverVolume(), 0.6f, 2e-3);
  queue.advance(125ms);
  EXPECT_NEAR(serverVolume(), 0.4f, 2e-3);
  EXPECT_TRUE(saved.load());
  fader.restore();
  queue.advance(300ms);
  EXPECT_NEAR(serverVolume(), 0.8f, 2e-3);
  EXPECT_FALSE(saved.load());
}

TEST_F(PulseOutputVolumeTest, RestartAfterACrashRestoresTheSavedVolume) {
  {
    SystemAudioFader crashing(output, saved, queue);
    crashing.fade(100);
    queue.advance(250ms);
    EXPECT_NEAR(serverVolume(), 0.0f, 1e-3);
  }  // no restore: the run ends here
  SavedOutputVolumeFile reopened(folder.path() / "saved.json");
  SystemAudioFader relaunched(output, reopened, queue);
  EXPECT_TRUE(relaunched.restoreAfterPreviousRun());
  EXPECT_NEAR(serverVolume(), 0.8f, 2e-3);
  EXPECT_FALSE(reopened.load());
}

}  // namespace
}  // namespace zandurex
