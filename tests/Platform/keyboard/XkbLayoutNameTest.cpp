#include "keyboard/XkbLayoutName.h"

#include <gtest/gtest.h>

namespace zandurex {
namespace {

TEST(XkbLayoutName, RulesListsGiveOneNamePerGroup) {
  EXPECT_EQ(XkbLayoutName::fromRules("us,ru,ua", ",phonetic"),
            (std::vector<XkbLayoutName>{{"us", ""}, {"ru", "phonetic"}, {"ua", ""}}));
  EXPECT_TRUE(XkbLayoutName::fromRules("", "").empty());
}

struct NameRow {
  const char* name;
  XkbLayoutName layout;
  const char* id;
  const char* language;
};

const NameRow kNames[] = {
    {"Us", {"us", ""}, "xkb:us", "en"},
    {"RuPhonetic", {"ru", "phonetic"}, "xkb:ru(phonetic)", "ru"},
    {"Ukrainian", {"ua", ""}, "xkb:ua", "uk"},
    {"Belarusian", {"by", ""}, "xkb:by", "be"},
    {"UnknownKeepsItsName", {"xx", ""}, "xkb:xx", "xx"},
};

class LayoutNames : public testing::TestWithParam<NameRow> {};

TEST_P(LayoutNames, GiveIdAndLanguage) {
  EXPECT_EQ(GetParam().layout.id(), GetParam().id);
  EXPECT_EQ(GetParam().layout.language(), GetParam().language);
}

INSTANTIATE_TEST_SUITE_P(XkbLayoutName, LayoutNames, testing::ValuesIn(kNames),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace zandurex
