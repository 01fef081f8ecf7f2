#include <gtest/gtest.h>

#include "kolvi_core.h"
#include "kolvi_core/layout_fix/StandardLayouts.h"
#include "kolvi_core/support/CoreCall.h"

namespace kolvi {
namespace {

struct Row {
  std::string name;
  Json request;
  std::optional<Json> answer;  // nothing: null answer
};

Json layouts3() { return Json::array({test::us_layout(), test::ru_layout(), test::uk_layout()}); }

class Convert : public testing::TestWithParam<Row> {};

TEST_P(Convert, Answers) {
  const auto answer = test::call(kolvi_layout_fix_convert, GetParam().request.dump().c_str());
  if (!GetParam().answer) {
    EXPECT_EQ(answer, std::nullopt);
    return;
  }
  ASSERT_TRUE(answer.has_value());
  EXPECT_EQ(Json::parse(*answer), *GetParam().answer);
}

Json request(Json members) {
  members["layouts"] = layouts3();
  return members;
}

Json no_ru_shift() {
  Json ru = test::ru_layout();
  ru["table"].erase("5s");
  return Json::array({test::us_layout(), ru});
}

const Row kRows[] = {
    {"ExplicitLatinToCyrillic", request({{"text", "ghbdtn"}, {"from", "us"}, {"to", "ru"}}), Json{{"text", "привет"}}},
    {"ExplicitBack", request({{"text", "привет"}, {"from", "ru"}, {"to", "us"}}), Json{{"text", "ghbdtn"}}},
    {"CapitalFollowsShiftedKey", request({{"text", "Ghbdtn"}, {"from", "us"}, {"to", "ru"}}), Json{{"text", "Привет"}}},
    {"CapitalStaysWithoutShiftedEntry",
     Json{{"text", "G"}, {"from", "us"}, {"to", "ru"}, {"layouts", no_ru_shift()}}, Json{{"text", "G"}}},
    {"SameLayoutUnchanged", request({{"text", "abc 1"}, {"from", "us"}, {"to", "us"}}), Json{{"text", "abc 1"}}},
    {"DigitsAndSpacesPass", request({{"text", "g1 h"}, {"from", "us"}, {"to", "ru"}}), Json{{"text", "п1 р"}}},
    {"OnlyOneSideRefused", request({{"text", "x"}, {"from", "us"}}), std::nullopt},
    {"UnknownLayoutRefused", request({{"text", "x"}, {"from", "us"}, {"to", "de"}}), std::nullopt},
    {"MissingTextRefused", request({{"from", "us"}, {"to", "ru"}}), std::nullopt},
    {"ByLettersLatin",
     request({{"text", "ghbdtn"}, {"current", "us"}, {"pairs", {"en-ru"}}}),
     Json{{"text", "привет"}, {"from", "us"}, {"to", "ru"}}},
    {"ByLettersCyrillicBack",
     request({{"text", "привет"}, {"current", "us"}, {"pairs", {"en-ru"}}}),
     Json{{"text", "ghbdtn"}, {"from", "ru"}, {"to", "us"}}},
    {"UkrainianLettersPickUkrainianLayout",
     request({{"text", "їжак і"}, {"current", "ru"}, {"pairs", {"en-ru", "en-uk"}}}),
     Json{{"text", "];fr s"}, {"from", "uk"}, {"to", "us"}}},
    {"NoPairsNothingConverts",
     request({{"text", "ghbdtn"}, {"current", "us"}, {"pairs", Json::array()}}),
     Json{{"text", "ghbdtn"}, {"from", nullptr}, {"to", nullptr}}},
    {"NoScriptUsesCurrent",
     request({{"text", ",."}, {"current", "us"}, {"pairs", {"en-ru"}}}),
     Json{{"text", "бю"}, {"from", "us"}, {"to", "ru"}}},
    {"LastWordWithTrailingSpaces",
     request({{"text", "abc ghbdtn  "}, {"current", "us"}, {"pairs", {"en-ru"}}, {"lastWord", true}}),
     Json{{"text", "привет  "}, {"from", "us"}, {"to", "ru"}, {"startUTF16", 4}, {"original", "ghbdtn  "}}},
    {"LastWordAfterAstralCharacter",
     request({{"text", "\U0001F600 ghbdtn "}, {"current", "us"}, {"pairs", {"en-ru"}}, {"lastWord", true}}),
     Json{{"text", "привет "}, {"from", "us"}, {"to", "ru"}, {"startUTF16", 3}, {"original", "ghbdtn "}}},
    {"SingleWordNotAtStart",
     request({{"text", "ghbdtn "}, {"current", "us"}, {"pairs", {"en-ru"}}, {"lastWord", true}}),
     Json{{"text", "ghbdtn "}, {"from", nullptr}, {"to", nullptr}}},
    {"CaretInsideWord",
     request({{"text", "a ghbd"}, {"current", "us"}, {"pairs", {"en-ru"}}, {"lastWord", true}, {"rightText", "tn"}}),
     Json{{"text", "a ghbd"}, {"from", nullptr}, {"to", nullptr}}},
    {"CaretAtWordEnd",
     request({{"text", "a ghbdtn"}, {"current", "us"}, {"pairs", {"en-ru"}}, {"lastWord", true}, {"rightText", " x"}}),
     Json{{"text", "привет"}, {"from", "us"}, {"to", "ru"}, {"startUTF16", 2}, {"original", "ghbdtn"}}},
};

INSTANTIATE_TEST_SUITE_P(LayoutFix, Convert, testing::ValuesIn(kRows), [](const auto& info) { return info.param.name; });

class PartnerLayout : public testing::TestWithParam<Row> {};

TEST_P(PartnerLayout, Answers) {
  const auto answer = test::call(kolvi_layout_fix_partner_layout, GetParam().request.dump().c_str());
  if (!GetParam().answer) {
    EXPECT_EQ(answer, std::nullopt);
    return;
  }
  ASSERT_TRUE(answer.has_value());
  EXPECT_EQ(Json::parse(*answer), *GetParam().answer);
}

Json partner(const std::string& active, Json layouts, Json pairs, Json extra = Json::object()) {
  extra["active"] = active;
  extra["layouts"] = std::move(layouts);
  extra["pairs"] = std::move(pairs);
  return extra;
}

const Json kRuEnEn = Json::array({test::ru_layout(), test::us_layout("en-A"), test::us_layout("en-B")});
const Json kEnUkRu = Json::array({test::us_layout(), test::uk_layout(), test::ru_layout()});

const Row kPartnerRows[] = {
    {"LatinCapableNamed", partner("ru", kRuEnEn, {"en-ru"}, {{"asciiCapableLayoutId", "en-B"}}),
     Json{{"partner", "en-B"}}},
    {"LatinCapableNotLatin", partner("ru", kRuEnEn, {"en-ru"}, {{"asciiCapableLayoutId", "ru"}}),
     Json{{"partner", "en-A"}}},
    {"UkrainianWithoutItsPair", partner("uk", kEnUkRu, {"en-ru"}), Json{{"partner", nullptr}}},
    {"PairOrderDecides", partner("us", kEnUkRu, {"en-ru", "en-uk"}), Json{{"partner", "ru"}}},
    {"PreferredCyrillic", partner("us", kEnUkRu, {"en-ru", "en-uk"}, {{"preferredCyrillic", "uk"}}),
     Json{{"partner", "uk"}}},
    {"PreferredNotEnabled", partner("us", kEnUkRu, {"en-ru"}, {{"preferredCyrillic", "uk"}}), Json{{"partner", "ru"}}},
    {"ReversedPairEnablesNothing", partner("us", kEnUkRu, {"ru-en"}), Json{{"partner", nullptr}}},
    {"GermanNotLoaded", partner("de", Json::array({test::de_layout(), test::us_layout()}), {"en-ru"}),
     Json{{"partner", nullptr}}},
    {"MissingPairsRefused", Json{{"active", "us"}, {"layouts", kEnUkRu}}, std::nullopt},
    {"ArrayForm", Json::array({"us", kEnUkRu, {"en-uk"}}), Json{{"partner", "uk"}}},
};

INSTANTIATE_TEST_SUITE_P(LayoutFix, PartnerLayout, testing::ValuesIn(kPartnerRows),
                         [](const auto& info) { return info.param.name; });

class KeyClasses : public testing::TestWithParam<Row> {};

TEST_P(KeyClasses, Answers) {
  const auto answer = test::call(kolvi_layout_fix_key_classes, GetParam().request.dump().c_str());
  if (!GetParam().answer) {
    EXPECT_EQ(answer, std::nullopt);
    return;
  }
  ASSERT_TRUE(answer.has_value());
  const Json parsed = Json::parse(*answer);
  for (const auto& [member, value] : GetParam().answer->items()) EXPECT_EQ(parsed[member], value) << member;
}

Json classes(Json pairs, Json look_back = nullptr, Json layouts = Json::array({test::us_layout(), test::ru_layout()})) {
  Json request{{"layouts", std::move(layouts)}, {"pairs", std::move(pairs)}};
  if (!look_back.is_null()) request["lookBack"] = std::move(look_back);
  return request;
}

const Row kClassRows[] = {
    {"EnglishRussian", classes({"en-ru"}),
     Json{{"ambiguous", {"30", "30c", "30s", "33", "33c", "33s", "39", "39c", "39s", "41", "41c", "41s", "43", "43c",
                         "43s", "47", "47c", "47s", "50", "50c", "50s"}},
          {"historyLimit", 15}}},
    {"NoPairsNothingRelevant", classes(Json::array()), Json{{"ambiguous", Json::array()}, {"boundary", Json::array()}}},
    {"LookBackRounded", classes(Json::array(), 2.5), Json{{"historyLimit", 3}}},
    {"LookBackRaised", classes(Json::array(), 0.4), Json{{"historyLimit", 1}}},
    {"LookBackLowered", classes(Json::array(), 9), Json{{"historyLimit", 5}}},
    {"LookBackText", classes(Json::array(), "3"), Json{{"historyLimit", 15}}},
    {"GermanTypoBoundary", classes(Json::array(), nullptr, Json::array({test::de_layout(), test::us_layout()})),
     Json{{"typoLanguages", {"en", "ru", "uk", "de", "es", "fr", "it"}},
          {"typoLayouts",
           {{"de", {{"boundary", {"18", "19", "20", "21", "22", "23", "25", "26", "28", "29", "30", "42", "43", "44",
                                  "47", "49"}}}}}}}},
    {"TypoOnlyPairRefused", classes({"en-de"}), std::nullopt},
    {"MissingLayoutsRefused", Json{{"pairs", Json::array()}}, std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(LayoutFix, KeyClasses, testing::ValuesIn(kClassRows),
                         [](const auto& info) { return info.param.name; });

TEST(KeyClassesBoundary, ShiftedDigitEndsWordEverywhere) {
  const auto answer = test::call(kolvi_layout_fix_key_classes, classes({"en-ru"}).dump().c_str());
  const Json boundary = Json::parse(*answer)["boundary"];
  const auto has = [&](const char* key) { return std::find(boundary.begin(), boundary.end(), key) != boundary.end(); };
  EXPECT_TRUE(has("18s"));  // "!" on both layouts
  EXPECT_FALSE(has("18"));  // a digit
  EXPECT_FALSE(has("43"));  // "," and "б"
}

}  // namespace
}  // namespace kolvi
