// Routing of chosen menu rows: commands prefer the string handler, source rows
// keep the subtitle-source selection in step and always reach the source handler.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "status/MenuActions.h"

namespace zandurex {
namespace {

const AudioSource browser = AudioSource::application("/usr/bin/browser", "Browser");
const AudioSource headset = AudioSource::inputDevice("alsa_input.usb", "Headset");

// Every handler writes what reached it into one log.
struct Routes {
  std::vector<std::string> log;
  MenuActions actions{[this](MenuAction action) { log.push_back("action:" + std::string(identifier(action))); },
                      [this](const SourceMenuAction&) { log.push_back("source"); }};
  void installStrings() {
    actions.install([this](const std::string& text) { log.push_back("identifier:" + text); });
  }
};

struct CommandRow {
  std::string name;
  bool stringHandler;
  MenuAction action;
  std::vector<std::string> expected;
};

class CommandRouting : public testing::TestWithParam<CommandRow> {};

TEST_P(CommandRouting, ReachesExactlyOneHandler) {
  Routes routes;
  if (GetParam().stringHandler) routes.installStrings();
  routes.actions.perform(GetParam().action);
  EXPECT_EQ(routes.log, GetParam().expected);
}

const CommandRow kCommandRows[] = {
    {"WithoutStringHandlerTheActionHandler", false, MenuAction::openSettings, {"action:openSettings"}},
    {"StringHandlerTakesSettingsAlone", true, MenuAction::openSettings, {"identifier:openSettings"}},
    {"StringHandlerTakesQuit", true, MenuAction::quit, {"identifier:quit"}},
};

INSTANTIATE_TEST_SUITE_P(MenuActions, CommandRouting, testing::ValuesIn(kCommandRows),
                         [](const auto& info) { return info.param.name; });

struct SourceRow {
  std::string name;
  std::optional<AudioSource> selectedBefore;
  SourceMenuAction action;
  std::optional<AudioSource> selectedAfter;
};

class SourceRouting : public testing::TestWithParam<SourceRow> {};

TEST_P(SourceRouting, SelectionFollowsAndTheSourceHandlerHearsIt) {
  Routes routes;
  routes.installStrings();  // source rows have no identifier: never this route
  routes.actions.setSelectedSource(GetParam().selectedBefore);
  routes.actions.perform(GetParam().action);
  EXPECT_EQ(routes.actions.selectedSource(), GetParam().selectedAfter);
  EXPECT_EQ(routes.log, std::vector<std::string>{"source"});
}

using SourceKind = SourceMenuAction::Kind;

const SourceRow kSourceRows[] = {
    {"SelectingSetsTheSelection", std::nullopt, {SourceKind::selectSource, browser, std::nullopt}, browser},
    {"SelectingReplacesAnEarlierOne", headset, {SourceKind::selectSource, browser, std::nullopt}, browser},
    {"ClearingForgetsIt", browser, {SourceKind::clearSubtitleSource, std::nullopt, std::nullopt}, std::nullopt},
    {"MeetingApplicationLeavesSubtitlesAlone", headset,
     {SourceKind::setMeetingApplication, browser, std::nullopt}, headset},
    {"MeetingMicrophoneLeavesSubtitlesAlone", browser,
     {SourceKind::setMeetingMicrophone, std::nullopt, std::string("alsa_input.usb")}, browser},
};

INSTANTIATE_TEST_SUITE_P(MenuActions, SourceRouting, testing::ValuesIn(kSourceRows),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace zandurex
