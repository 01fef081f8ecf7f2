#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "accessibility/AccessibilityWake.h"

namespace zandurex {
namespace {

using Application = AccessibilityWake::Application;

// A desktop with one frontmost application whose answers the test scripts;
// every request advances the clock by a quarter second.
struct ScriptedDesktop {
  std::optional<Application> frontmost;
  std::map<std::string, int> answers;
  std::vector<std::string> requests;
  std::vector<std::string> lines;
  double clock = 100;

  AccessibilityWake::Desktop desktop() {
    return {[this] { return frontmost; },
            [this](const Application& application, std::string_view attribute) {
              requests.push_back(std::to_string(application.processIdentifier) + " " + std::string(attribute));
              clock += 0.25;
              return answers.at(std::string(attribute));
            },
            [this] { return clock; }, [this](std::string line) { lines.push_back(std::move(line)); }};
  }
};

struct WakeRow {
  std::string name;
  std::optional<std::string> bundleIdentifier;
  int manualStatus;
  std::vector<std::string> expectedRequests;
  std::string expectedLine;
};

class FirstWake : public testing::TestWithParam<WakeRow> {};

TEST_P(FirstWake, AsksByTheAnswerAndWritesOneLine) {
  ScriptedDesktop desktop;
  desktop.frontmost = Application{42, GetParam().bundleIdentifier, "Reader"};
  desktop.answers = {{"AXManualAccessibility", GetParam().manualStatus}, {"AXEnhancedUserInterface", 0}};
  AccessibilityWake wake(desktop.desktop());
  wake.wake();
  EXPECT_EQ(desktop.requests, GetParam().expectedRequests);
  EXPECT_EQ(desktop.lines, std::vector<std::string>{GetParam().expectedLine});
}

const WakeRow kWakeRows[] = {
    {"ManualAttributeTaken", "org.example.reader", 0, {"42 AXManualAccessibility"},
     "побудка Accessibility «Reader»: ответ 0 за 0.25 с"},
    {"ListedBrowserWithoutManualSupport", "org.chromium.Chromium.beta", -25205,
     {"42 AXManualAccessibility", "42 AXEnhancedUserInterface"},
     "побудка Accessibility «Reader»: ответ -25205, AXEnhancedUserInterface 0 за 0.50 с"},
    {"UnlistedWithoutManualSupport", "org.example.reader", -25205, {"42 AXManualAccessibility"},
     "побудка Accessibility «Reader»: ответ -25205 за 0.25 с"},
    {"NoIdentifier", std::nullopt, -25205, {"42 AXManualAccessibility"},
     "побудка Accessibility «Reader»: ответ -25205 за 0.25 с"},
};

INSTANTIATE_TEST_SUITE_P(AccessibilityWake, FirstWake, testing::ValuesIn(kWakeRows),
                         [](const auto& info) { return info.param.name; });

TEST(AccessibilityWakeTest, OncePerProcessUnlessItCouldNotComplete) {
  ScriptedDesktop desktop;
  desktop.answers = {{"AXManualAccessibility", 0}};
  AccessibilityWake wake(desktop.desktop());

  wake.wake();  // nothing in front
  EXPECT_TRUE(desktop.requests.empty());

  desktop.frontmost = Application{7, "org.example.reader", std::nullopt};
  wake.wake();
  wake.wake();
  EXPECT_EQ(desktop.requests, std::vector<std::string>{"7 AXManualAccessibility"});
  EXPECT_EQ(desktop.lines, std::vector<std::string>{"побудка Accessibility «?»: ответ 0 за 0.25 с"});

  desktop.frontmost->processIdentifier = 8;  // relaunched
  desktop.answers["AXManualAccessibility"] = -25204;
  wake.wake();
  wake.wake();
  EXPECT_EQ(desktop.requests.size(), 3u) << "a request that could not complete is made again";
}

}  // namespace
}  // namespace zandurex
