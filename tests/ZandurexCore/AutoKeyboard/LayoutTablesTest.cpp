#include "AutoKeyboard/LayoutTables.h"

#include <gtest/gtest.h>

namespace zandurex {
namespace {

LayoutFixLayout layout(std::string id, std::string language, std::map<std::string, std::string> table = {}) {
  return {std::move(id), std::move(language), false, std::nullopt, std::move(table)};
}

const LayoutTables kTables{{layout("xkb:us", "en", {{"5", "g"}, {"5s", "G"}, {"5c", "G"}, {"5sc", "g"},
                                                    {"18", ""}, {"18s", "!"}, {"18c", ""}, {"18sc", "!"}}),
                            layout("xkb:ru", "ru-RU"), layout("xkb:ua", "uk"), layout("xkb:by", "be"),
                            layout("xkb:rs", "sr"), layout("xkb:us", "de")},
                           {}};

TEST(LayoutTables, FindsTheFirstLayoutOfAnId) {
  ASSERT_NE(kTables.layout("xkb:us"), nullptr);
  EXPECT_EQ(kTables.layout("xkb:us")->language, "en");
  EXPECT_EQ(kTables.layout(std::nullopt), nullptr);
  EXPECT_EQ(kTables.layout("xkb:de"), nullptr);
}

TEST(LayoutTables, CharactersAndPrintedKeys) {
  EXPECT_EQ(kTables.character("5s", "xkb:us"), "G");
  EXPECT_EQ(kTables.character("5", "xkb:ru"), std::nullopt);
  EXPECT_EQ(kTables.character("5", std::nullopt), std::nullopt);
  EXPECT_TRUE(kTables.prints(5, "xkb:us"));
  EXPECT_TRUE(kTables.prints(18, "xkb:us")) << "a key that types only with Shift still has its plain entry";
  EXPECT_FALSE(kTables.prints(6, "xkb:us"));
}

TEST(LayoutTables, CyrillicIsRussianOrUkrainianOnly) {
  EXPECT_TRUE(kTables.isCyrillic("xkb:ru"));
  EXPECT_TRUE(kTables.isCyrillic("xkb:ua"));
  EXPECT_FALSE(kTables.isCyrillic("xkb:by"));
  EXPECT_FALSE(kTables.isCyrillic("xkb:rs"));
  EXPECT_FALSE(kTables.isCyrillic("xkb:us"));
  EXPECT_FALSE(kTables.isCyrillic(std::nullopt));
}

}  // namespace
}  // namespace zandurex
