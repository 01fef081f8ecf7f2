#include "journal/Diagnostics.h"

#include <gtest/gtest.h>

#include "ZandurexCore/support/TemporaryFolder.h"
#include "settings/InMemoryUserDefaults.h"

namespace zandurex {
namespace {

// The shared journal is made once per process: this is its only test here.
TEST(Diagnostics, SharedJournalWaitsForTheLaunchToSwitchIt) {
  test::TemporaryFolder home;
  setenv("XDG_DATA_HOME", home.path().c_str(), 1);
  const auto file = home.path() / "com.zandurex.app" / "zandurex.log";
  ASSERT_EQ(Diagnostics::fileURL(), file);
  std::filesystem::create_directories(file.parent_path());
  test::writeFile(file, "=== earlier run ===\n");

  Diagnostics::journal().log("сторож: до решения");
  Diagnostics::journal().flush();
  EXPECT_EQ(test::readFile(file), "=== earlier run ===\n");  // neither written nor deleted

  Diagnostics::journal().setRecordingEnabled(true);
  Diagnostics::journal().log("сторож: проверка");
  Diagnostics::journal().flush();
  EXPECT_NE(test::readFile(file).find("  сторож: проверка\n"), std::string::npos);
  EXPECT_EQ(&Diagnostics::journal(), &Diagnostics::journal());
}

struct ConsentRow {
  std::string name;
  std::optional<JSONValue> stored;
  bool consent;
};

class ReportConsent : public testing::TestWithParam<ConsentRow> {};

TEST_P(ReportConsent, OnlyATrueBooleanConsents) {
  InMemoryUserDefaults defaults;
  if (GetParam().stored) defaults.setValue("privacy.dictationReportEnabled", *GetParam().stored);
  EXPECT_EQ(Diagnostics::reportConsent(defaults), GetParam().consent);
}

const ConsentRow kConsentRows[] = {
    {"Given", JSONValue(true), true},
    {"Refused", JSONValue(false), false},
    {"Absent", std::nullopt, false},
    {"NotABoolean", JSONValue(1), false},
};

INSTANTIATE_TEST_SUITE_P(Journal, ReportConsent, testing::ValuesIn(kConsentRows),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace zandurex
