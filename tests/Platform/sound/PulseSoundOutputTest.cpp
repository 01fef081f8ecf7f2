#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>

#include "audio/PulseAudioSystem.h"
#include "sound/PulseSoundOutput.h"
#include "support/DesktopEnvironment.h"

namespace zandurex {
namespace {

using namespace std::chrono_literals;

const std::filesystem::path kSounds = std::filesystem::path(ZANDUREX_SOURCE_DIR) / "resources" / "sounds";

// Playback streams the sound server holds right now.
int serverPlaybacks() {
  FILE* pipe = popen("pactl list short sink-inputs", "r");
  if (pipe == nullptr) return -1;
  int lines = 0;
  for (int c = fgetc(pipe); c != EOF; c = fgetc(pipe)) lines += c == '\n';
  pclose(pipe);
  return lines;
}

bool waitFor(const std::function<bool()>& holds, std::chrono::milliseconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (!holds()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(10ms);
  }
  return true;
}

struct DurationRow {
  std::string label;
  std::string name;
  std::optional<double> seconds;
};

const DurationRow kDurationRows[] = {
    {"ShortSound", "Tink", 0.12},
    {"LongSound", "Submarine", 1.02},
    {"MissingSound", "Missing", std::nullopt},
    {"PathOutOfTheFolder", "../strings/en", std::nullopt},
};

class SoundFiles : public testing::TestWithParam<DurationRow> {};

TEST_P(SoundFiles, LoadWithTheirDuration) {
  PulseSoundOutput output(kSounds, std::make_shared<PulseAudioSystem>());
  const auto seconds = output.load(GetParam().name);
  ASSERT_EQ(seconds.has_value(), GetParam().seconds.has_value());
  if (seconds) {
    EXPECT_NEAR(*seconds, *GetParam().seconds, 0.005);
  }
}

INSTANTIATE_TEST_SUITE_P(PulseSoundOutput, SoundFiles, testing::ValuesIn(kDurationRows),
                         [](const auto& info) { return info.param.label; });

TEST(PulseSoundOutput, SoundOverlapsItselfOnTheServer) {
  ZANDUREX_REQUIRE_AUDIO();
  PulseSoundOutput output(kSounds, std::make_shared<PulseAudioSystem>());
  const int before = serverPlaybacks();
  std::atomic<int> finished{0};
  ASSERT_TRUE(output.play("Submarine", 0.2f, [&] { ++finished; }));
  ASSERT_TRUE(output.play("Submarine", 0.2f, [&] { ++finished; }));
  EXPECT_TRUE(waitFor([&] { return serverPlaybacks() >= before + 2; }, 3000ms))
      << "two streams of the same sound were never open at once";
  EXPECT_TRUE(waitFor([&] { return finished.load() == 2; }, 10000ms));
  EXPECT_EQ(output.activePlaybacks(), 0);
}

TEST(PulseSoundOutput, StoppedOutputDoesNotReportAFinish) {
  ZANDUREX_REQUIRE_AUDIO();
  std::atomic<int> finished{0};
  {
    PulseSoundOutput output(kSounds, std::make_shared<PulseAudioSystem>());
    ASSERT_TRUE(output.play("Submarine", 0.2f, [&] { ++finished; }));
  }
  EXPECT_EQ(finished.load(), 0);
}

}  // namespace
}  // namespace zandurex
