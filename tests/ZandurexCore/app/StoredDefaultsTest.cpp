#include <gtest/gtest.h>

#include "ZandurexCore/support/TemporaryFolder.h"
#include "app/StoredDefaults.h"

namespace zandurex {
namespace {

struct StoredDefaultsRow {
  std::string name;
  std::optional<std::string> contents;  // nothing: no file
  std::optional<JSONValue> value;
};

class StoredDefaultsRead : public testing::TestWithParam<StoredDefaultsRow> {};

TEST_P(StoredDefaultsRead, ValueOfTheKey) {
  test::TemporaryFolder folder;
  const auto file = folder.path() / "defaults.json";
  if (GetParam().contents) test::writeFile(file, *GetParam().contents);
  EXPECT_EQ(StoredDefaults::value(file, "privacy.dictationReportEnabled"), GetParam().value);
}

const StoredDefaultsRow kRows[] = {
    {"StoredBoolean", R"({"privacy.dictationReportEnabled":true,"other":1})", JSONValue(true)},
    {"MissingKey", R"({"other":1})", std::nullopt},
    {"NoFile", std::nullopt, std::nullopt},
    {"NotJson", "{true", std::nullopt},
    {"NotAnObject", "[true]", std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(App, StoredDefaultsRead, testing::ValuesIn(kRows),
                         [](const auto& info) { return info.param.name; });

TEST(StoredDefaultsFile, UnderTheConfigurationHome) {
  setenv("XDG_CONFIG_HOME", "/config/home", 1);
  EXPECT_EQ(StoredDefaults::file("com.zandurex.app"), "/config/home/com.zandurex.app/defaults.json");
  setenv("XDG_CONFIG_HOME", "relative", 1);
  setenv("HOME", "/home/user", 1);
  EXPECT_EQ(StoredDefaults::file("com.zandurex.app"), "/home/user/.config/com.zandurex.app/defaults.json");
}

}  // namespace
}  // namespace zandurex
