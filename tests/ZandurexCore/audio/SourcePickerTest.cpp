#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/SourceMenuItems.h"
#include "audio/SourcePickerModel.h"

namespace zandurex {
namespace {

using Mode = SourcePickerModel::Mode;
using Subtitles = SourcePickerModel::Subtitles;
using Meeting = SourcePickerModel::Meeting;

const AudioSource player = AudioSource::application("/usr/bin/player", "Player");
const AudioSource browser = AudioSource::application("/usr/bin/browser", "Browser");
const AudioSource usb = AudioSource::inputDevice("usb", "USB");
const AudioSource builtIn = AudioSource::inputDevice("builtin", "Built-in");

struct PickerRow {
  std::string name;
  Mode mode;
  std::vector<bool> applicationsChecked;
  std::vector<bool> microphonesChecked;
  SourcePickerModel::Mark noMicrophone;
};

class SourcePickerModelTest : public testing::TestWithParam<PickerRow> {};

TEST_P(SourcePickerModelTest, TicksAndMarks) {
  const SourcePickerModel model({player, browser}, {usb, builtIn}, GetParam().mode);
  std::vector<bool> applications, microphones;
  for (const auto& row : model.applications) {
    applications.push_back(row.isChecked);
    EXPECT_TRUE(row.isEnabled);
  }
  for (const auto& row : model.microphones) microphones.push_back(row.isChecked);
  EXPECT_EQ(applications, GetParam().applicationsChecked);
  EXPECT_EQ(microphones, GetParam().microphonesChecked);
  EXPECT_EQ(model.noMicrophone, GetParam().noMicrophone);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, SourcePickerModelTest,
    testing::Values(
        PickerRow{"SubtitlesNothingSelected", Subtitles{}, {false, false}, {false, false},
                  {true, false}},
        PickerRow{"SubtitlesMicrophone", Subtitles{usb}, {false, false}, {true, false},
                  {false, true}},
        PickerRow{"SubtitlesApplication", Subtitles{browser}, {false, true}, {false, false},
                  {true, false}},
        PickerRow{"SubtitlesApplicationRenamed",
                  Subtitles{AudioSource::application("/usr/bin/browser", "Old name")},
                  {false, true}, {false, false}, {true, false}},
        PickerRow{"SubtitlesSystemOutput", Subtitles{AudioSource::systemOutput("Всё")},
                  {false, false}, {false, false}, {true, false}},
        PickerRow{"MeetingBoth", Meeting{"/usr/bin/player", "builtin"}, {true, false},
                  {false, true}, {false, true}},
        PickerRow{"MeetingWithoutMicrophone", Meeting{"/usr/bin/player", std::nullopt},
                  {true, false}, {false, false}, {true, true}}),
    [](const auto& info) { return info.param.name; });

std::string localized(std::string_view key) { return "<" + std::string(key) + ">"; }

TEST(SourceMenuItemsTest, EmptyListsShowTheirEmptyStates) {
  const auto items = sourceMenuItems({}, {}, Subtitles{}, localized);
  std::vector<std::string> titles;
  for (const auto& item : items) titles.push_back(item.title);
  EXPECT_EQ(titles, (std::vector<std::string>{"<menu.applications>", "  <menu.noAudioApplications>",
                                              "", "<menu.microphones>", "  <menu.noMicrophones>",
                                              "<menu.noMicrophone>"}));
  EXPECT_EQ(items[2].kind, SourceMenuItem::Kind::separator);
  EXPECT_FALSE(items[1].isEnabled);
  EXPECT_FALSE(items.back().isEnabled);
  EXPECT_TRUE(items.back().isChecked);
  EXPECT_FALSE(items.back().action);
}

TEST(SourceMenuItemsTest, PlayingApplicationsAreMarkedAndRowsCarryTheirActions) {
  const auto items =
      sourceMenuItems({{player, true}, {browser, false}}, {usb}, Subtitles{usb}, localized);
  EXPECT_EQ(items[1].title, "Player \u266A");
  EXPECT_EQ(items[2].title, "Browser");
  EXPECT_EQ(items[1].action,
            (SourceMenuAction{SourceMenuAction::Kind::selectSource, player, std::nullopt}));
  EXPECT_TRUE(items[5].isChecked);  // USB
  const auto& none = items.back();
  EXPECT_TRUE(none.isEnabled);
  EXPECT_FALSE(none.isChecked);
  EXPECT_EQ(none.action->kind, SourceMenuAction::Kind::clearSubtitleSource);
}

TEST(SourceMenuItemsTest, MeetingRowsSwitchTheMeeting) {
  const auto items =
      sourceMenuItems({{player, false}}, {usb}, Meeting{"/usr/bin/player", std::nullopt}, localized);
  EXPECT_EQ(items[1].action->kind, SourceMenuAction::Kind::setMeetingApplication);
  EXPECT_EQ(items[4].action,
            (SourceMenuAction{SourceMenuAction::Kind::setMeetingMicrophone, std::nullopt, "usb"}));
  EXPECT_EQ(items.back().action, (SourceMenuAction{SourceMenuAction::Kind::setMeetingMicrophone,
                                                   std::nullopt, std::nullopt}));
  EXPECT_TRUE(items.back().isChecked);
}

}  // namespace
}  // namespace zandurex
