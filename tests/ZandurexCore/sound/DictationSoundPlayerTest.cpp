#include <gtest/gtest.h>

#include <map>

#include "concurrency/ManualMainQueue.h"
#include "logging/SystemLog.h"
#include "sound/DictationSoundPlayer.h"

namespace zandurex {
namespace {

using namespace std::chrono_literals;

// The system player as seen from the outside: which sounds exist, whether
// it accepts, and the finish notices it holds back until the test sends them.
class RecordingOutput final : public SoundOutput {
 public:
  std::map<std::string, double> durations{{"Tink", 0.4}, {"Basso", 0.7}};
  bool refuses = false;
  std::vector<std::string> played;
  std::vector<std::function<void()>> finishes;

  std::optional<double> load(const std::string& name) override {
    const auto found = durations.find(name);
    return found == durations.end() ? std::nullopt : std::optional(found->second);
  }
  bool play(const std::string& name, float, std::function<void()> finished) override {
    if (refuses) return false;
    played.push_back(name);
    finishes.push_back(std::move(finished));
    return true;
  }
};

class DictationSoundPlayerTest : public testing::Test {
 protected:
  void SetUp() override {
    SystemLog::install([this](std::string_view, LogLevel, std::string_view line) { log.emplace_back(line); });
  }
  void TearDown() override { SystemLog::install(nullptr); }

  ManualMainQueue queue;
  std::shared_ptr<RecordingOutput> output = std::make_shared<RecordingOutput>();
  DictationSoundPlayer player{queue, output};
  std::vector<std::string> log;
};

struct WaitRow {
  std::string name;
  DictationSound sound;
  bool refuses;
  bool cancelled;
  // When the finish notice arrives; none: it never does.
  std::optional<std::chrono::milliseconds> finishAt;
  std::chrono::milliseconds releasedAt;
};

const WaitRow kWaitRows[] = {
    {"FinishNoticeReleases", DictationSound::tink, false, false, 400ms, 400ms},
    {"MissingNoticeReleasesAtDurationPlusOneSecond", DictationSound::tink, false, false, std::nullopt, 1400ms},
    {"LongerSoundWaitsLonger", DictationSound::basso, false, false, std::nullopt, 1700ms},
    {"LateNoticeAfterTheDeadlineChangesNothing", DictationSound::tink, false, false, 3000ms, 1400ms},
    {"SilenceReleasesAtOnce", DictationSound::none, false, false, std::nullopt, 0ms},
    {"MissingSoundReleasesAtOnce", DictationSound::morse, false, false, std::nullopt, 0ms},
    {"RefusalReleasesAtOnce", DictationSound::tink, true, false, std::nullopt, 0ms},
    {"CancelledCallerReleasesAtOnce", DictationSound::tink, false, true, std::nullopt, 0ms},
};

class WaitedPlay : public DictationSoundPlayerTest, public testing::WithParamInterface<WaitRow> {};

TEST_P(WaitedPlay, ReleasesTheWaiterOnce) {
  const WaitRow& row = GetParam();
  output->refuses = row.refuses;
  std::stop_source caller;
  if (row.cancelled) caller.request_stop();
  std::vector<std::chrono::milliseconds> releases;
  player.playAndWait(row.sound, 1, caller.get_token(), [&] { releases.push_back(queue.now()); });
  queue.drain();
  for (auto t = 0ms; t < 4000ms; t += 100ms) {
    if (row.finishAt && queue.now() == *row.finishAt) {
      for (auto& finish : output->finishes) finish();
      queue.drain();
    }
    queue.advance(100ms);
  }
  EXPECT_EQ(releases, std::vector{row.releasedAt});
  EXPECT_EQ(output->played.empty(), row.cancelled || row.refuses || row.releasedAt == 0ms);
}

INSTANTIATE_TEST_SUITE_P(DictationSoundPlayer, WaitedPlay, testing::ValuesIn(kWaitRows),
                         [](const auto& info) { return info.param.name; });

TEST_F(DictationSoundPlayerTest, SoundOverlapsItself) {
  EXPECT_TRUE(player.start(DictationSound::tink, 1));
  EXPECT_TRUE(player.start(DictationSound::tink, 1));
  EXPECT_EQ(output->played, (std::vector<std::string>{"Tink", "Tink"}));
}

TEST_F(DictationSoundPlayerTest, RefusalIsJournalledAndSilenceIsNot) {
  EXPECT_FALSE(player.start(DictationSound::none, 1));
  EXPECT_TRUE(log.empty());
  output->refuses = true;
  EXPECT_FALSE(player.start(DictationSound::tink, 1));
  EXPECT_EQ(log, std::vector<std::string>{"звук tink: система отказалась его играть"});
}

struct NameRow {
  DictationSound sound;
  std::string raw;
  std::optional<std::string> file;
  std::string display;
};

const NameRow kNameRows[] = {
    {DictationSound::tink, "tink", "Tink", "Boop"},
    {DictationSound::submarine, "submarine", "Submarine", "Sonar"},
    {DictationSound::morse, "morse", "Morse", "Submerge"},
};

class SoundNames : public testing::TestWithParam<NameRow> {};

TEST_P(SoundNames, NameEachSound) {
  const NameRow& row = GetParam();
  EXPECT_EQ(rawValue(row.sound), row.raw);
  EXPECT_EQ(dictationSoundNamed(row.raw), row.sound);
  EXPECT_EQ(soundFileName(row.sound), row.file);
  EXPECT_EQ(displayName(row.sound), row.display);
}

INSTANTIATE_TEST_SUITE_P(DictationSound, SoundNames, testing::ValuesIn(kNameRows),
                         [](const auto& info) { return info.param.raw; });

}  // namespace
}  // namespace zandurex
