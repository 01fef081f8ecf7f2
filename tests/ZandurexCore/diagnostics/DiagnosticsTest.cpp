#include <gtest/gtest.h>

#include "ZandurexCore/support/TemporaryFolder.h"
#include "diagnostics/Diagnostics.h"

namespace zandurex {
namespace {

// The shared journal is made once per process: this is its only test here.
TEST(Diagnostics, SharedJournalRecordsWhenTheStoredReportConsentIsOn) {
  test::TemporaryFolder home;
  setenv("XDG_DATA_HOME", (home.path() / "data").c_str(), 1);
  setenv("XDG_CONFIG_HOME", (home.path() / "config").c_str(), 1);
  std::filesystem::create_directories(home.path() / "config" / "com.zandurex.app");
  test::writeFile(home.path() / "config" / "com.zandurex.app" / "defaults.json",
                  R"({"privacy.dictationReportEnabled":true})");

  EXPECT_EQ(Diagnostics::fileURL(), home.path() / "data" / "com.zandurex.app" / "zandurex.log");
  Diagnostics::journal().log("сторож: проверка");
  Diagnostics::journal().flush();
  EXPECT_NE(test::readFile(Diagnostics::fileURL()).find("  сторож: проверка\n"), std::string::npos);
  EXPECT_EQ(&Diagnostics::journal(), &Diagnostics::journal());
}

}  // namespace
}  // namespace zandurex
