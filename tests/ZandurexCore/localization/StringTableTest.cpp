#include <gtest/gtest.h>

#include "localization/StringTable.h"
#include "ZandurexCore/localization/ShippedStringTable.h"

namespace zandurex {
namespace {

struct ParseRow {
  std::string name;
  std::string table;
  std::optional<StringTable::Texts> texts;  // none: the table is damaged
};

class Parse : public testing::TestWithParam<ParseRow> {};

TEST_P(Parse, ReadsTheWholeTableOrNothing) { EXPECT_EQ(StringTable::parse(GetParam().table), GetParam().texts); }

const ParseRow kParseRows[] = {
    {"EntriesCommentsAndBlankLines", "# texts\n\nmenu.quit = Quit\n  settings.title=Настройки  \n",
     StringTable::Texts{{"menu.quit", "Quit"}, {"settings.title", "Настройки"}}},
    {"WindowsLineEndsAndNoFinalLineEnd", "a = 1\r\nb = 2", StringTable::Texts{{"a", "1"}, {"b", "2"}}},
    {"Escapes", R"(hint = one\ntwo\tthree\sfour\\ = five)", StringTable::Texts{{"hint", "one\ntwo\tthree four\\ = five"}}},
    {"EmptyText", "empty =", StringTable::Texts{{"empty", ""}}},
    {"EmptyTable", "", StringTable::Texts{}},
    {"LineWithoutEquals", "a = 1\nbroken line\n", std::nullopt},
    {"EmptyKey", " = text", std::nullopt},
    {"KeyWithASpace", "menu quit = Quit", std::nullopt},
    {"RepeatedKey", "a = 1\na = 2", std::nullopt},
    {"UnknownEscape", R"(a = \q)", std::nullopt},
    {"EscapeAtTheEnd", "a = text\\", std::nullopt},
    {"NotUtf8", "a = \xC3", std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(StringTable, Parse, testing::ValuesIn(kParseRows),
                         [](const auto& info) { return info.param.name; });

TEST(StringTableTest, ShippedTablesParseAndHoldTheSameKeys) {
  const auto english = test::shippedTable("en");
  ASSERT_TRUE(english);
  EXPECT_FALSE(english->empty());
  for (const auto* code : {"ru", "uk"}) {
    const auto table = test::shippedTable(code);
    ASSERT_TRUE(table) << code;
    for (const auto& [key, text] : *english) EXPECT_TRUE(table->contains(key)) << code << " lacks " << key;
    for (const auto& [key, text] : *table) EXPECT_TRUE(english->contains(key)) << "en lacks " << key;
  }
}

}  // namespace
}  // namespace zandurex
