#include <gtest/gtest.h>

#include <cstdlib>

#include "usage/LocaleRegion.h"

namespace zandurex {
namespace {

struct RegionRow {
  std::string name;
  std::string all;
  std::string lang;
  std::optional<std::string> region;
};

class LocaleRegionOf : public testing::TestWithParam<RegionRow> {};

TEST_P(LocaleRegionOf, Variables) {
  setenv("LC_ALL", GetParam().all.c_str(), 1);
  unsetenv("LC_MESSAGES");
  setenv("LANG", GetParam().lang.c_str(), 1);
  EXPECT_EQ(localeRegion(), GetParam().region);
}

const RegionRow kRows[] = {
    {"FromLang", "", "de_DE.UTF-8", "DE"}, {"AllWins", "ru_UA.UTF-8@euro", "de_DE.UTF-8", "UA"},
    {"NumericArea", "", "es_419", "419"},  {"NoRegion", "", "C.UTF-8", std::nullopt},
    {"Nothing", "", "", std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Usage, LocaleRegionOf, testing::ValuesIn(kRows),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace zandurex
