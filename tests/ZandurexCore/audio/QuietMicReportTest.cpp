#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ZandurexCore/audio/FakeAudioSystem.h"
#include "ZandurexCore/audio/JournalCapture.h"
#include "audio/QuietMicReport.h"
#include "concurrency/ManualMainQueue.h"

namespace zandurex {
namespace {

struct RecordingPanel : TemporaryMessageShowing {
  std::vector<std::pair<std::string, double>> shown;
  void showTemporaryRawMessage(const std::string& text, double seconds) override {
    shown.emplace_back(text, seconds);
  }
};

const QuietMicTexts texts{
    [](const std::string& name, int percent) {
      return name + " тихий, вход " + std::to_string(percent);
    },
    [](const std::string& name) { return name + " тихий"; }, "Неизвестный микрофон"};

class QuietMicReportTest : public testing::Test {
 protected:
  QuietMicReportTest() {
    system.deviceList = {{"usb", "USB Mic", 2, 1, false}, {"plain", "Plain", 3, 1, false}};
    system.defaultUID = "usb";
    system.descriptions[2] = {"USB Mic", 0.304f, false};
    system.descriptions[3] = {"Plain", std::nullopt, false};
  }

  test::JournalCapture journal;
  test::FakeAudioSystem system;
  ManualMainQueue queue;
  DictationMicrophoneCache cache{system, queue, DictationMicrophoneCache::liveFind(system)};
  RecordingPanel panel;
};

TEST_F(QuietMicReportTest, QuietMicrophoneIsNamedWithItsVolume) {
  QuietMicReport::present({true, -55.4}, panel, "надиктовка", std::nullopt, cache, texts);
  EXPECT_EQ(journal.lines(), std::vector<std::string>{
                                 "надиктовка: микрофон тихий — USB Mic, речь -55 дБ, вход 30%"});
  ASSERT_EQ(panel.shown.size(), 1u);
  EXPECT_EQ(panel.shown[0], (std::pair<std::string, double>{"USB Mic тихий, вход 30", 6.0}));
}

TEST_F(QuietMicReportTest, DeviceWithoutVolumeUsesTheOtherText) {
  QuietMicReport::present({true, -50.0}, panel, "надиктовка", std::string("plain"), cache, texts);
  EXPECT_EQ(journal.lines(), std::vector<std::string>{
                                 "надиктовка: микрофон тихий — Plain, речь -50 дБ, вход нет"});
  EXPECT_EQ(panel.shown.at(0).first, "Plain тихий");
}

TEST_F(QuietMicReportTest, LoudEnoughIsOnlyJournalled) {
  QuietMicReport::present({false, std::nullopt}, panel, "надиктовка", std::nullopt, cache, texts);
  EXPECT_EQ(journal.lines(), std::vector<std::string>{"надиктовка: громкость речи нет"});
  EXPECT_TRUE(panel.shown.empty());
}

}  // namespace
}  // namespace zandurex
