#include <gtest/gtest.h>

#include "SecretaryFakeField.h"
#include "dictation/SecretaryTargetTracker.h"

namespace zandurex {
namespace {

using test::FakeDesktop;
using test::FakeSecretaryField;
using Check = SecretaryTargetTracker::CheckResult;
using Preceding = SecretaryTargetTracker::PrecedingCharacter;

TEST(SecretaryTargetTracker, AProcessWithoutIdentityGivesNoTracker) {
  FakeDesktop desktop;
  desktop.identity.reset();
  const auto field = std::make_shared<FakeSecretaryField>();
  EXPECT_FALSE(SecretaryTargetTracker::startingFrom(FocusedTarget{FakeDesktop::kPid, true, {}, field, false},
                                                    desktop.probes()));
}

struct CheckRow {
  std::string name;
  std::optional<std::string> identity;  // of the target's process now
  std::optional<std::int32_t> focusPid;
  bool focusOnOtherField;
  Check expected;
};

void PrintTo(const CheckRow& row, std::ostream* out) { *out << row.name; }

const CheckRow kCheckRows[] = {
    {"FocusOnTheField", "editor", FakeDesktop::kPid, false, Check::present},
    {"ApplicationQuit", std::nullopt, FakeDesktop::kPid, false, Check::gone},
    {"ProcessNowAnotherApplication", "browser", FakeDesktop::kPid, false, Check::gone},
    {"FocusInAnotherApplication", "editor", 7, true, Check::present},
    {"FocusUnreadable", "editor", std::nullopt, true, Check::present},
    {"OtherFieldOfTheApplication", "editor", FakeDesktop::kPid, true, Check::otherFieldFocused},
};

class TrackerCheck : public testing::TestWithParam<CheckRow> {};

TEST_P(TrackerCheck, TellsWhetherTheTargetIsThere) {
  const auto& row = GetParam();
  FakeDesktop desktop;
  const auto field = std::make_shared<FakeSecretaryField>();
  auto tracker = desktop.track(field);
  desktop.identity = row.identity;
  desktop.focusPid = row.focusPid;
  if (row.focusOnOtherField) desktop.focusInside = std::make_shared<FakeSecretaryField>();
  EXPECT_EQ(tracker.check(), row.expected);
}

INSTANTIATE_TEST_SUITE_P(SecretaryTargetTracker, TrackerCheck, testing::ValuesIn(kCheckRows),
                         [](const auto& info) { return info.param.name; });

TEST(SecretaryTargetTracker, PrecedingCharacterAtTheEndOrAtTheCaret) {
  FakeDesktop desktop;
  const auto field = std::make_shared<FakeSecretaryField>("ab cd");
  const auto tracker = desktop.track(field);
  field->caret = 3;
  EXPECT_EQ(tracker.precedingCharacter(false), (Preceding{Preceding::Kind::character, "d"}));
  EXPECT_EQ(tracker.precedingCharacter(true), (Preceding{Preceding::Kind::character, " "}));
  field->caret = 0;
  EXPECT_EQ(tracker.precedingCharacter(true).kind, Preceding::Kind::startOfText);
  field->text.clear();
  EXPECT_EQ(tracker.precedingCharacter(false).kind, Preceding::Kind::startOfText);
  field->answers = false;
  EXPECT_EQ(tracker.precedingCharacter(false).kind, Preceding::Kind::unknown);
}

TEST(SecretaryTargetTracker, FocusReportNamesWhereTheFocusIs) {
  FakeDesktop desktop;
  const auto field = std::make_shared<FakeSecretaryField>();
  const auto tracker = desktop.track(field);
  EXPECT_EQ(tracker.focusReport(), "цель впереди: да, в фокусе цели: ? (запомненное), запомненное поле живо");
  desktop.frontmost = false;
  desktop.focusInside = nullptr;
  field->answers = false;
  EXPECT_EQ(tracker.focusReport(), "цель впереди: нет, в фокусе цели: ничего, запомненное поле не отвечает");
}

}  // namespace
}  // namespace zandurex
