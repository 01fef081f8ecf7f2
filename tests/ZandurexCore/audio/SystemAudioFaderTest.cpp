#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>
#include <vector>

#include "audio/AudioFadeRules.h"
#include "audio/SystemAudioFader.h"
#include "concurrency/ManualMainQueue.h"

namespace zandurex {
namespace {

using namespace std::chrono_literals;

struct ScriptedOutput : OutputVolumeControlling {
  std::optional<std::string> defaultName = "speakers";
  std::string deviceName = "speakers";
  std::optional<float> current = 0.8f;
  bool settable = true;
  std::vector<float> writes;

  std::optional<OutputVolumeTarget> defaultOutputTarget() override {
    if (!defaultName) return std::nullopt;
    return OutputVolumeTarget{*defaultName};
  }
  std::optional<float> volume(const OutputVolumeTarget& target) override {
    if (target.deviceName != deviceName || !settable) return std::nullopt;
    return current;
  }
  bool setVolume(float value, const OutputVolumeTarget& target) override {
    if (target.deviceName != deviceName || !settable) return false;
    current = std::clamp(value, 0.0f, 1.0f);
    writes.push_back(*current);
    return true;
  }
};

struct MemorySavedVolume : SavedOutputVolume {
  std::optional<Record> record;
  bool writable = true;
  bool save(const Record& value) override {
    if (writable) record = value;
    return writable;
  }
  std::optional<Record> load() override { return record; }
  void clear() override { record.reset(); }
};

std::vector<float> approx(std::vector<float> values) {
  for (float& value : values) value = std::round(value * 1000) / 1000;
  return values;
}

class SystemAudioFaderTest : public testing::Test {
 protected:
  ScriptedOutput output;
  MemorySavedVolume saved;
  ManualMainQueue queue;
  SystemAudioFader fader{output, saved, queue};
};

TEST(AudioFadeRulesTest, CoreRulesAndTheirFallbacks) {
  EXPECT_FLOAT_EQ(AudioFadeRules::attenuatedVolume(0.8f, 50), 0.4f);
  EXPECT_FLOAT_EQ(AudioFadeRules::attenuatedVolume(0.8f, 250), 0.0f);
  EXPECT_EQ(AudioFadeRules::fadeSteps(1, 0, 4), (std::vector<float>{0.75f, 0.5f, 0.25f, 0.0f}));
  EXPECT_EQ(AudioFadeRules::fadeSteps(1, 0, -5), std::vector<float>{0.0f});
  EXPECT_EQ(AudioFadeRules::fadeSteps(1, 0.5f, 100000), std::vector<float>{0.5f});  // refused
}

TEST_F(SystemAudioFaderTest, RampsDownAndBackInTenStepsOf25ms) {
  bool done = false;
  fader.fade(50, [&] { done = true; });
  EXPECT_EQ(saved.record, (SavedOutputVolume::Record{{"speakers"}, 0.8f}));
  queue.advance(249ms);
  EXPECT_EQ(output.writes.size(), 9u);
  EXPECT_FALSE(done);
  queue.advance(1ms);
  EXPECT_TRUE(done);
  EXPECT_EQ(approx(output.writes),
            (std::vector<float>{0.76f, 0.72f, 0.68f, 0.64f, 0.6f, 0.56f, 0.52f, 0.48f, 0.44f,
                                0.4f}));
  output.writes.clear();
  fader.restore();
  queue.advance(300ms);
  EXPECT_EQ(approx(output.writes),
            (std::vector<float>{0.44f, 0.48f, 0.52f, 0.56f, 0.6f, 0.64f, 0.68f, 0.72f, 0.76f,
                                0.8f}));
  EXPECT_FALSE(fader.inSession());
  EXPECT_EQ(saved.record, std::nullopt);
}

TEST_F(SystemAudioFaderTest, FadeDuringTheWayBackKeepsTheSavedVolume) {
  fader.fade(50);
  queue.advance(250ms);
  fader.restore();
  queue.advance(100ms);  // way back started: 0.44 .. 0.56
  fader.fade(50);
  output.writes.clear();
  queue.advance(300ms);
  EXPECT_EQ(fader.savedVolume(), 0.8f);
  EXPECT_FLOAT_EQ(output.writes.back(), 0.4f);
  EXPECT_EQ(output.writes.size(), 10u);  // the way back wrote nothing more
}

TEST_F(SystemAudioFaderTest, RestoreTwiceLeavesOneWayBack) {
  fader.fade(50);
  queue.advance(250ms);
  output.writes.clear();
  fader.restore();
  fader.restore();
  queue.advance(500ms);
  EXPECT_EQ(output.writes.size(), 10u);
  EXPECT_FLOAT_EQ(output.writes.back(), 0.8f);
}

TEST_F(SystemAudioFaderTest, RestoreWithoutSessionDoesNothing) {
  fader.restore();
  queue.advance(500ms);
  EXPECT_TRUE(output.writes.empty());
}

TEST_F(SystemAudioFaderTest, RestoreImmediatelyStopsTheRampAtOnce) {
  fader.fade(50);
  queue.advance(100ms);
  fader.restoreImmediately();
  EXPECT_FLOAT_EQ(output.writes.back(), 0.8f);
  const auto count = output.writes.size();
  queue.advance(500ms);
  EXPECT_EQ(output.writes.size(), count);
  EXPECT_FALSE(fader.inSession());
  EXPECT_EQ(saved.record, std::nullopt);
}

TEST_F(SystemAudioFaderTest, NoAttenuationStillWritesTheSavedVolume) {
  fader.fade(0);
  queue.advance(250ms);
  EXPECT_EQ(output.writes, std::vector<float>(10, 0.8f));
}

TEST_F(SystemAudioFaderTest, UnsettableOrMissingDeviceNeverOpensASession) {
  output.settable = false;
  bool done = false;
  fader.fade(50, [&] { done = true; });
  EXPECT_TRUE(done);
  EXPECT_FALSE(fader.inSession());
  output.settable = true;
  output.defaultName.reset();
  fader.fade(50);
  EXPECT_FALSE(fader.inSession());
  EXPECT_EQ(saved.record, std::nullopt);
}

TEST_F(SystemAudioFaderTest, UnsavableVolumeIsNeverLowered) {
  saved.writable = false;
  fader.fade(50);
  queue.advance(300ms);
  EXPECT_TRUE(output.writes.empty());
  EXPECT_FALSE(fader.inSession());
}

TEST_F(SystemAudioFaderTest, VanishedDeviceEndsTheWayBackWithoutWriting) {
  fader.fade(50);
  queue.advance(250ms);
  output.writes.clear();
  output.deviceName = "headphones";
  fader.restore();
  queue.advance(300ms);
  EXPECT_TRUE(output.writes.empty());
  EXPECT_FALSE(fader.inSession());
}

TEST_F(SystemAudioFaderTest, NextLaunchRestoresWhatACrashLeftLowered) {
  {
    SystemAudioFader crashing(output, saved, queue);
    crashing.fade(100);
    queue.advance(250ms);
    EXPECT_FLOAT_EQ(*output.current, 0.0f);
  }  // the process dies here: no restore
  SystemAudioFader relaunched(output, saved, queue);
  EXPECT_TRUE(relaunched.restoreAfterPreviousRun());
  EXPECT_FLOAT_EQ(*output.current, 0.8f);
  EXPECT_FALSE(relaunched.restoreAfterPreviousRun());
}

}  // namespace
}  // namespace zandurex
