#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "ZandurexCore/audio/JournalCapture.h"
#include "audio/MicrophoneWait.h"

namespace zandurex {
namespace {

TEST(MicrophoneWaitTest, FirstNonZeroBlockCountsOnce) {
  MicrophoneWait wait;
  EXPECT_FALSE(wait.feed(std::vector<float>{}));
  EXPECT_FALSE(wait.feed(std::vector<float>(64, 0.0f)));
  EXPECT_FALSE(wait.feed(std::vector<float>(64, -0.0f)));
  EXPECT_TRUE(wait.feed(std::vector<float>{0.0f, 1e-9f}));
  EXPECT_FALSE(wait.feed(std::vector<float>{1.0f}));
}

TEST(MicrophoneWaitTest, NotANumberCountsAsSound) {
  MicrophoneWait wait;
  EXPECT_TRUE(wait.feed(std::vector<float>{std::numeric_limits<float>::quiet_NaN()}));
}

struct NameRow {
  std::string name;
  std::string input;
  std::string cleaned;
};

class CleanedDeviceNameTest : public testing::TestWithParam<NameRow> {};

TEST_P(CleanedDeviceNameTest, CollapsesUnicodeWhitespace) {
  EXPECT_EQ(MicrophoneWait::cleanedDeviceName(GetParam().input), GetParam().cleaned);
}

INSTANTIATE_TEST_SUITE_P(
    Names, CleanedDeviceNameTest,
    testing::Values(NameRow{"Runs", "  USB   Mic\t", "USB Mic"},
                    NameRow{"Empty", "", ""},
                    NameRow{"OnlyBlanks", " \t\n ", ""},
                    NameRow{"NoBreakSpaceAndLineSeparator", "Встроенный\u00A0микрофон\u2028(2)",
                            "Встроенный микрофон (2)"},
                    NameRow{"CyrillicKept", "Гарнитура", "Гарнитура"}),
    [](const auto& info) { return info.param.name; });

struct CountingIndicator : ListeningIndicator {
  int marks = 0;
  void markListening() override { ++marks; }
};

TEST(MicrophoneWaitSessionTest, FirstSoundTellsIndicatorAndJournalOnce) {
  test::JournalCapture journal;
  CountingIndicator indicator;
  MicrophoneWaitSession session{InputDeviceInfo{"Гарнитура", 0.5f, true}, 10.0, true};
  session.heardFirstSound(indicator, "надиктовка", 11.23);
  session.heardFirstSound(indicator, "надиктовка", 12.0);
  EXPECT_EQ(indicator.marks, 1);
  EXPECT_FALSE(session.isActive);
  EXPECT_EQ(journal.lines(),
            std::vector<std::string>{
                "надиктовка: первый звук с микрофона через 1.2 с после нажатия — Гарнитура, "
                "Bluetooth"});
}

TEST(MicrophoneWaitSessionTest, WithoutDeviceStaysActive) {
  test::JournalCapture journal;
  CountingIndicator indicator;
  MicrophoneWaitSession session{std::nullopt, 0, true};
  session.heardFirstSound(indicator, "надиктовка", 1);
  EXPECT_TRUE(session.isActive);
  EXPECT_EQ(indicator.marks, 0);
  EXPECT_TRUE(journal.lines().empty());
}

}  // namespace
}  // namespace zandurex
