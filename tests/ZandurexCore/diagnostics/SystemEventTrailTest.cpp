#include <gtest/gtest.h>

#include "diagnostics/SystemEventTrail.h"

namespace zandurex {
namespace {

// Stands in for the operating system: the test sends the notices.
struct FakeSource final : SystemEventSource {
  Deliver deliver;
  int registrations = 0;
  std::vector<SystemEvent> unavailable;

  std::vector<SystemEvent> start(Deliver handler) override {
    deliver = std::move(handler);
    ++registrations;
    return unavailable;
  }
  void stop() override {
    if (deliver) --registrations;
    deliver = nullptr;
  }
  void send(SystemEvent event, std::vector<ScreenFrame> screens = {}) {
    if (deliver) deliver({event, std::move(screens)});
  }
};

struct SystemEventTrailTest : testing::Test {
  FakeSource source;
  std::vector<std::string> lines;
  double now = 500.0;
  SystemEventTrail trail{source, [this](std::string line) { lines.push_back(std::move(line)); },
                         [this] { return now; }};
};

TEST_F(SystemEventTrailTest, SleepAndWakeAreWrittenAndRemembered) {
  trail.start();
  source.send(SystemEvent::willSleep);
  now = 900.0;
  source.send(SystemEvent::didWake);
  EXPECT_EQ(lines, (std::vector<std::string>{"система: машина засыпает", "система: машина проснулась"}));
  ASSERT_TRUE(trail.lastEvent());
  EXPECT_EQ(trail.lastEvent()->name, "машина проснулась");
  EXPECT_EQ(trail.lastEvent()->at, 900.0);
}

TEST_F(SystemEventTrailTest, DesktopSwitchesAreOnlyCounted) {
  trail.start();
  for (int i = 0; i < 3; ++i) source.send(SystemEvent::spaceChanged);
  EXPECT_TRUE(lines.empty());
  EXPECT_EQ(trail.spaceChanges(), 3);
  EXPECT_EQ(SystemEventTrail::summary(trail.lastEvent(), trail.spaceChanges(), now),
            "событий системы не было, рабочий стол переключали 3 раз.");
}

TEST_F(SystemEventTrailTest, ScreenArrangementListsEveryScreen) {
  trail.start();
  source.send(SystemEvent::screensRearranged, {{0, 0, 1512.9, 982}, {1512, -458.5, 2560, 1440}});
  source.send(SystemEvent::screensRearranged, {{0, 0, 1280, 800}});
  EXPECT_EQ(lines, (std::vector<std::string>{"система: экраны переставлены: 0,0 1512×982; 1512,-458 2560×1440",
                                             "система: экраны переставлены: 0,0 1280×800"}));
}

TEST_F(SystemEventTrailTest, StartingAgainKeepsOneRegistrationAndTheCounts) {
  trail.start();
  source.send(SystemEvent::spaceChanged);
  trail.start();
  EXPECT_EQ(source.registrations, 1);
  source.send(SystemEvent::screenLocked);
  EXPECT_EQ(lines, std::vector<std::string>{"система: экран заблокирован"});
  EXPECT_EQ(trail.spaceChanges(), 1);
}

TEST_F(SystemEventTrailTest, EventsWithoutNoticeHereAreNamedOnce) {
  source.unavailable = {SystemEvent::screensDidSleep, SystemEvent::screensDidWake};
  trail.start();
  EXPECT_EQ(lines, std::vector<std::string>{"система: не отслеживается здесь: экраны погасли, экраны зажглись"});
}

struct SummaryRow {
  std::string name;
  std::optional<SystemEventTrail::LastEvent> lastEvent;
  std::int64_t spaceChanges;
  double now;
  std::string expected;
};

class TrailSummary : public testing::TestWithParam<SummaryRow> {};

TEST_P(TrailSummary, OneLine) {
  const auto& row = GetParam();
  EXPECT_EQ(SystemEventTrail::summary(row.lastEvent, row.spaceChanges, row.now), row.expected);
}

const SummaryRow kSummaryRows[] = {
    {"NothingYet", std::nullopt, 0, 10, "событий системы не было, рабочий стол переключали 0 раз."},
    {"SecondsCutTowardZero", SystemEventTrail::LastEvent{"экран заблокирован", 100.0}, 2, 112.9,
     "последнее событие системы «экран заблокирован» 12 с назад, рабочий стол переключали 2 раз."},
};

INSTANTIATE_TEST_SUITE_P(Diagnostics, TrailSummary, testing::ValuesIn(kSummaryRows),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace zandurex
