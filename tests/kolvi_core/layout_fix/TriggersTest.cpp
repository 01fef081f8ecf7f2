#include <gtest/gtest.h>

#include "kolvi_core/layout_fix/StandardLayouts.h"
#include "layout_fix/transformations/Triggers.h"

namespace kolvi::layout_fix {
namespace {

const Json kList = Json::array({Json{{"from", "brb"}, {"to", "be right back"}}, Json{{"from", "addr"}, {"to", "Main st\n1"}},
                                Json{{"from", "xbrb"}, {"to", "long"}}});

struct Row {
  std::string name;
  std::string text;
  bool at_start;
  std::optional<Json> answer;
};

class Triggers : public testing::TestWithParam<Row> {};

TEST_P(Triggers, Decide) { EXPECT_EQ(transformations::decide(GetParam().text, GetParam().at_start, &kList), GetParam().answer); }

Json replace(int start, int length, const char* original, const char* text, bool paste = false) {
  Json answer{{"action", "replace"}, {"start", start}, {"length", length}, {"original", original},
              {"text", text},        {"switchTo", nullptr}, {"wordsChanged", 1}};
  if (paste) answer["paste"] = true;
  return answer;
}

const Json kReadMore{{"action", "readMore"}};

const Row kRows[] = {
    {"WholeTextAtStart", "brb ", true, replace(0, 4, "brb ", "be right back ")},
    {"WholeTextMayGoOn", "brb ", false, kReadMore},
    {"AfterAnotherWord", "ok brb ", false, replace(3, 4, "brb ", "be right back ")},
    {"GluedToLetter", "okbrb ", true, std::nullopt},
    {"AfterNoBreakSpace", "ok\u00a0brb ", true, replace(3, 4, "brb ", "be right back ")},
    {"CarriageReturnLineFeed", "ok brb\r\n", true, replace(3, 5, "brb\r\n", "be right back\r\n")},
    {"LongerTriggerWins", "ok xbrb ", true, replace(3, 5, "xbrb ", "long ")},
    {"LineFeedPasted", "ok addr ", true, replace(3, 5, "addr ", "Main st\n1 ", true)},
    {"AstralBeforeTrigger", "\U0001F600 brb ", true, replace(3, 4, "brb ", "be right back ")},
    {"NoBreak", "ok brb", true, std::nullopt},
    {"OnlyBreak", " ", true, std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(LayoutFix, Triggers, testing::ValuesIn(kRows), [](const auto& info) { return info.param.name; });

TEST(TriggersOtherLayout, TypedWithWrongLayoutActive) {
  const auto layouts = load_layouts(Json::array({test::us_layout(), test::ru_layout()}), {}, false);
  const Json list = Json::array({Json{{"from", "sig"}, {"to", "Best regards"}}, Json{{"from", "ok"}, {"to", "okay"}}});
  // "sig" typed while the Russian layout was active reads "ышп"; "ими" (brb) is a Russian word.
  const auto answer = transformations::decide_other_layout("да ышп ", true, &list, layouts[1], {&layouts[0]}, {}, {});
  ASSERT_TRUE(answer.has_value());
  EXPECT_EQ((*answer)["text"], "Best regards ");
  EXPECT_EQ((*answer)["start"], 3);
  // The typed text is a never-word: left alone.
  EXPECT_FALSE(transformations::decide_other_layout("да ышп ", true, &list, layouts[1], {&layouts[0]}, {U"ышп"}, {}));
  // Two-letter triggers are not consulted.
  EXPECT_FALSE(transformations::decide_other_layout("да щл ", true, &list, layouts[1], {&layouts[0]}, {}, {}));
}

}  // namespace
}  // namespace kolvi::layout_fix
