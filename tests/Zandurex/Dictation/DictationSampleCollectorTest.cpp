#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "Dictation/DictationSampleCollector.h"
#include "recognition/AudioFileReader.h"
#include "settings/InMemoryUserDefaults.h"
#include "support/TemporaryFolder.h"

namespace zandurex {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// 2026-03-01T12:34:56Z
const std::chrono::system_clock::time_point noon = std::chrono::sys_days{std::chrono::year{2026} / 3 / 1} + 12h + 34min + 56s;

std::vector<std::string> lines(const fs::path& file) {
  std::ifstream in(file);
  std::vector<std::string> result;
  for (std::string line; std::getline(in, line);) result.push_back(line);
  return result;
}

std::vector<std::string> wavFiles(const fs::path& folder) {
  std::vector<std::string> names;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(folder, error)) {
    if (entry.path().extension() == ".wav") names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

class DictationSampleCollectorTest : public testing::Test {
 protected:
  void turnOn(bool on = true) { defaults.setValue(DictationSampleCollector::settingKey, on); }

  test::TemporaryFolder support;
  InMemoryUserDefaults defaults;
  std::chrono::system_clock::time_point now = noon;
  DictationSampleCollector collector{defaults, support.path(), [this] { return now; }};
  const fs::path folder = support.path() / "dictation-samples";
};

// The mended rule: only the stored setting turns collecting on; a folder that
// happens to exist (or a file of that name) turns nothing on.
struct SwitchCase {
  const char* name;
  std::optional<JSONValue> setting;
  bool folderExists;
  bool keeps;
};

class DictationSampleCollectorSwitch : public DictationSampleCollectorTest,
                                       public testing::WithParamInterface<SwitchCase> {};

TEST_P(DictationSampleCollectorSwitch, KeepsOnlyWhenTheSettingIsOn) {
  if (GetParam().setting) defaults.setValue(DictationSampleCollector::settingKey, *GetParam().setting);
  if (GetParam().folderExists) fs::create_directories(folder);
  EXPECT_EQ(collector.isOn(), GetParam().keeps);
  collector.keep(std::vector<float>(160, 0.25f), 16000, "привет", 0.01, 1, false);
  EXPECT_EQ(fs::exists(folder / "samples.jsonl"), GetParam().keeps);
  EXPECT_EQ(wavFiles(folder).size(), GetParam().keeps ? 1u : 0u);
  if (!GetParam().keeps) {
    EXPECT_EQ(fs::exists(folder), GetParam().folderExists);  // nothing created
  }
}

INSTANTIATE_TEST_SUITE_P(Switches, DictationSampleCollectorSwitch,
                         testing::Values(SwitchCase{"noSettingNoFolder", std::nullopt, false, false},
                                         SwitchCase{"folderAloneTurnsNothingOn", std::nullopt, true, false},
                                         SwitchCase{"settingOff", JSONValue(false), true, false},
                                         SwitchCase{"settingNotABoolean", JSONValue("yes"), true, false},
                                         SwitchCase{"settingOnCreatesTheFolder", JSONValue(true), false, true},
                                         SwitchCase{"settingOnWithFolder", JSONValue(true), true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DictationSampleCollectorTest, FileNamedDictationSamplesKeepsNothing) {
  turnOn();
  std::ofstream(folder) << "not a folder";
  collector.keep(std::vector<float>(160, 0.25f), 16000, "текст", 0.01, 1, false);
  EXPECT_TRUE(fs::is_regular_file(folder));
}

TEST_F(DictationSampleCollectorTest, WritesTheAudioAndOneSortedIndexLinePerPiece) {
  turnOn();
  const std::vector<float> first{0.5f, -0.25f, 0.125f};
  collector.keep(first, 16000, "путь a/b \"в кавычках\"", 1.236, 3, true);
  now += 2s;
  collector.keep({}, 16000, "второй", 0.5, 4, false);

  EXPECT_EQ(wavFiles(folder), (std::vector<std::string>{"2026-03-01T12-34-56Z-3.wav", "2026-03-01T12-34-58Z-4.wav"}));
  EXPECT_EQ(AudioFileReader::readSamples(folder / "2026-03-01T12-34-56Z-3.wav"), first);
  EXPECT_TRUE(AudioFileReader::readSamples(folder / "2026-03-01T12-34-58Z-4.wav").empty());
  EXPECT_EQ(lines(folder / "samples.jsonl"),
            (std::vector<std::string>{
                R"({"chunk":3,"seconds":1.24,"stillRecording":true,"text":"путь a/b \"в кавычках\"","wav":"2026-03-01T12-34-56Z-3.wav"})",
                R"({"chunk":4,"seconds":0.5,"stillRecording":false,"text":"второй","wav":"2026-03-01T12-34-58Z-4.wav"})"}));
}

TEST_F(DictationSampleCollectorTest, PiecesOfTheSameSecondAndChunkNeverOverwriteEachOther) {
  turnOn();
  collector.keep(std::vector<float>{0.1f}, 16000, "первый", 0.1, 2, true);
  collector.keep(std::vector<float>{0.2f, 0.2f}, 16000, "второй", 0.1, 2, true);
  collector.keep(std::vector<float>{0.3f, 0.3f, 0.3f}, 16000, "третий", 0.1, 2, true);
  const auto names = wavFiles(folder);
  ASSERT_EQ(names.size(), 3u);
  const auto index = lines(folder / "samples.jsonl");
  ASSERT_EQ(index.size(), 3u);
  // Each index line names its own file, which holds that piece's samples.
  for (std::size_t piece = 0; piece < 3; ++piece) {
    const auto record = JSONValue::decode(index[piece]);
    const auto name = record.member("wav")->string().value();
    EXPECT_EQ(AudioFileReader::readSamples(folder / name).size(), piece + 1) << name;
  }
}

TEST_F(DictationSampleCollectorTest, StopsAtTwoThousandFiles) {
  turnOn();
  fs::create_directories(folder);
  for (int i = 0; i < 1999; ++i) std::ofstream(folder / ("old-" + std::to_string(i) + ".wav"));
  collector.keep(std::vector<float>{0.1f}, 16000, "влез", 0.1, 1, false);
  EXPECT_EQ(wavFiles(folder).size(), 2000u);
  collector.keep(std::vector<float>{0.1f}, 16000, "не влез", 0.1, 2, false);
  EXPECT_EQ(wavFiles(folder).size(), 2000u);
  EXPECT_EQ(lines(folder / "samples.jsonl").size(), 1u);
}

}  // namespace
}  // namespace zandurex
