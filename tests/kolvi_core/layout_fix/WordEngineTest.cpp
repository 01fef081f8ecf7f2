#include <gtest/gtest.h>

#include "kolvi_core.h"
#include "kolvi_core/layout_fix/StandardLayouts.h"
#include "kolvi_core/support/CoreCall.h"

namespace kolvi {
namespace {

// The keys that type `text` on the Russian layout, through the US key table.
Json ru_keys(const std::string& latin) { return test::us_keys(latin); }

Json word(const std::string& active, Json keys, Json extra = Json::object()) {
  extra["keys"] = std::move(keys);
  extra["active"] = active;
  if (!extra.contains("layouts")) extra["layouts"] = Json::array({test::us_layout(), test::ru_layout()});
  if (!extra.contains("pairs")) extra["pairs"] = {"en-ru"};
  return extra;
}

Json known(std::initializer_list<std::tuple<const char*, const char*, bool>> answers) {
  Json list = Json::array();
  for (const auto& [language, text, is_word] : answers) list.push_back({{"language", language}, {"word", text}, {"known", is_word}});
  return list;
}

std::optional<Json> call(test::RequestFunction function, const Json& request) {
  const auto answer = test::call(function, request.dump().c_str());
  if (!answer) return std::nullopt;
  return Json::parse(*answer);
}

struct Row {
  std::string name;
  Json request;
  std::optional<Json> answer;  // nothing: null answer
};

class Candidates : public testing::TestWithParam<Row> {};

TEST_P(Candidates, Answers) { EXPECT_EQ(call(kolvi_layout_fix_candidates, GetParam().request), GetParam().answer); }

Json check(std::initializer_list<std::tuple<const char*, const char*, bool>> items) {
  Json list = Json::array();
  for (const auto& [language, text, close] : items) {
    Json item{{"language", language}, {"word", text}};
    if (close) item["close"] = true;
    list.push_back(item);
  }
  return list;
}

const Row kCandidateRows[] = {
    {"LatinTypedRussianMeant", word("us", test::us_keys("ghbdtn"), {{"boundary", "49"}}),
     Json{{"skip", nullptr}, {"check", check({{"en", "ghbdtn", false}, {"ru", "привет", false}})}}},
    {"ShortTypedWordIsClose", word("us", test::us_keys("vbh"), {{"boundary", "49"}}),
     Json{{"skip", nullptr}, {"check", check({{"en", "vbh", true}, {"ru", "мир", false}})}}},
    {"UnknownActiveLayout", word("xx", test::us_keys("ghbdtn")),
     Json{{"skip", "skipLayout"}, {"check", Json::array()}}},
    {"SingleLayoutNothingToCompare", word("us", test::us_keys("ghbdtn"), {{"layouts", Json::array({test::us_layout()})}}),
     Json{{"skip", "skipLayout"}, {"check", Json::array()}}},
    {"DigitsSkipped", word("us", test::us_keys("abc1")), Json{{"skip", "digits"}, {"check", Json::array()}}},
    {"AtBoundaryIsAddress", word("us", test::us_keys("ghbdtn"), {{"boundary", "19s"}}),
     Json{{"skip", "url"}, {"check", Json::array()}}},
    {"NeverWord", word("us", test::us_keys("ghbdtn"), {{"neverWords", {"GHBDTN"}}}),
     Json{{"skip", "never"}, {"check", Json::array()}}},
    {"TerminalOption", word("us", Json::array({"27", "12"}), {{"terminal", true}}),
     Json{{"skip", "command"}, {"check", Json::array()}}},
    {"SymbolTokenAsksCore", word("ru", Json::array({"30", "30", "30"})),
     Json{{"skip", nullptr}, {"check", check({{"ru", "ъъъ", false}})}}},
    {"FileNameAsksCyrillicReading", word("ru", test::us_keys("report.pdf")),
     Json{{"skip", nullptr}, {"check", check({{"ru", "кузщкеюзва", false}})}}},
    {"MissingPairsRefused", Json{{"keys", Json::array()}, {"active", "us"}, {"layouts", Json::array()}}, std::nullopt},
    {"NullHistoryRefused", word("us", test::us_keys("ghbdtn"), {{"history", nullptr}}), std::nullopt},
    {"BadKeyRefused", word("us", Json::array({"x1"})), std::nullopt},
    {"BadBoundaryRefused", word("us", test::us_keys("ab"), {{"boundary", "space"}}), std::nullopt},
    {"KnownWithoutVerdictRefused",
     word("us", test::us_keys("ab"), {{"known", Json::array({{{"language", "en"}, {"word", "ab"}}})}}), std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(LayoutFix, Candidates, testing::ValuesIn(kCandidateRows),
                         [](const auto& info) { return info.param.name; });

class Decide : public testing::TestWithParam<Row> {};

TEST_P(Decide, Answers) { EXPECT_EQ(call(kolvi_layout_fix_decide, GetParam().request), GetParam().answer); }

// A replace answer; an empty layout id stands for null (no switch).
Json replace(int delete_count, const std::string& text, const std::string& to, const std::string& old,
             const std::string& from, int undo_count) {
  const auto id = [](const std::string& layout) { return layout.empty() ? Json(nullptr) : Json(layout); };
  return Json{{"action", "replace"},
              {"deleteCount", delete_count},
              {"text", text},
              {"switchTo", id(to)},
              {"undo", {{"deleteCount", undo_count}, {"text", old}, {"switchTo", id(from)}}}};
}

const Json kKeep{{"action", "keep"}};

const Row kDecideRows[] = {
    {"GhbdtnBecomesPrivet",
     word("us", test::us_keys("ghbdtn"), {{"boundary", "49"}, {"known", known({{"en", "ghbdtn", false}, {"ru", "привет", true}})}}),
     replace(7, "привет ", "ru", "ghbdtn ", "us", 7)},
    {"PrivetTypedOnUsBecomesBack",
     word("ru", ru_keys("hello"), {{"boundary", "49"}, {"known", known({{"ru", "руддщ", false}, {"en", "hello", true}})}}),
     replace(6, "hello ", "us", "руддщ ", "ru", 6)},
    {"KnownTypedWordKept",
     word("us", test::us_keys("ghbdtn"), {{"known", known({{"en", "ghbdtn", true}, {"ru", "привет", true}})}}), kKeep},
    {"ImplausibleTypedFarBehindReplacedUnconfirmed",
     word("us", test::us_keys("ghbdtn"), {{"known", known({{"en", "ghbdtn", false}, {"ru", "привет", false}})}}),
     replace(6, "привет", "ru", "ghbdtn", "us", 6)},
    {"JudgeAskedForUnconfirmedReading",
     word("us", test::us_keys("gkfyinf"), {{"known", known({{"en", "gkfyinf", false}, {"ru", "планшта", false}})}}),
     Json{{"action", "askJudge"}, {"a", "gkfyinf"}, {"b", "планшта"}}},
    {"JudgeChoseReading",
     word("us", test::us_keys("gkfyinf"),
          {{"judge", "B"}, {"known", known({{"en", "gkfyinf", false}, {"ru", "планшта", false}})}}),
     replace(7, "планшта", "ru", "gkfyinf", "us", 7)},
    {"JudgeChoseTyped",
     word("us", test::us_keys("gkfyinf"),
          {{"judge", "A"}, {"known", known({{"en", "gkfyinf", false}, {"ru", "планшта", false}})}}),
     kKeep},
    {"MisspeltEnglishOnRussianTakesTypoReading",
     word("ru", ru_keys("wrold"), {{"boundary", "49"}, {"known", known({{"ru", "цкщдв", false}, {"en", "wrold", false}})}}),
     replace(6, "world ", "us", "цкщдв ", "ru", 6)},
    {"ProtectedShortWordKept", word("us", test::us_keys("the"), {{"boundary", "49"}}), kKeep},
    {"SymbolTokenTypesSymbols", word("ru", Json::array({"30", "30", "30"}), {{"boundary", "49"}}),
     replace(4, "]]] ", "", "ъъъ ", "", 4)},
    {"SymbolTokenKnownKept",
     word("ru", Json::array({"30", "30", "30"}), {{"known", known({{"ru", "ъъъ", true}})}}), kKeep},
    {"FileNameRetypedInEnglish", word("ru", test::us_keys("report.pdf"), {{"known", known({{"ru", "кузщкеюзва", false}})}}),
     replace(10, "report.pdf", "", "кузщкеюзва", "", 10)},
    // The full stop after the name stays a full stop, typed after the English text.
    {"FileNameFullStopKeptAsTail",
     word("ru", test::us_keys("report.pdf."), {{"known", known({{"ru", "кузщкеюзва", false}})}}),
     replace(11, "report.pdf.", "", "кузщкеюзваю", "", 11)},
    {"FileNameWithoutAnswerKept", word("ru", test::us_keys("report.pdf")), kKeep},
    {"SkippedLayoutKept", word("us", test::us_keys("ghbdtn"), {{"skipLayouts", {"us"}}}), kKeep},
    {"RefusedLikeCandidates", word("us", Json::array({"x"})), std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(LayoutFix, Decide, testing::ValuesIn(kDecideRows),
                         [](const auto& info) { return info.param.name; });

TEST(DecideHistory, EarlierWordsOfTheSameRunJoin) {
  // "ghbdtn vbh" typed on the US layout: both words were meant in Russian.
  const Json history = Json::array({{{"keys", test::us_keys("ghbdtn")}, {"boundary", "49"}}});
  const Json request = word("us", test::us_keys("vbh"),
                            {{"boundary", "49"},
                             {"history", history},
                             {"known", known({{"en", "vbh", false}, {"ru", "мир", true}, {"en", "ghbdtn", false},
                                              {"ru", "привет", true}})}});
  const auto answer = call(kolvi_layout_fix_decide, request);
  ASSERT_TRUE(answer.has_value());
  EXPECT_EQ((*answer)["text"], "привет мир ");
  EXPECT_EQ((*answer)["historyUsed"], 1);
  EXPECT_EQ((*answer)["deleteCount"], 11);
  EXPECT_EQ((*answer)["undo"]["text"], "ghbdtn vbh ");
}

TEST(DecideUndo, AstralCharacterCountsTwo) {
  // An emoji boundary key in a custom layout is typed as part of the word.
  Json us = test::us_layout();
  us["table"]["60"] = "\U0001F600";
  Json ru = test::ru_layout();
  ru["table"]["60"] = "\U0001F600";
  const Json request = word("us", test::us_keys("ghbdtn"),
                            {{"boundary", "60"},
                             {"layouts", Json::array({us, ru})},
                             {"known", known({{"en", "ghbdtn", false}, {"ru", "привет", true}})}});
  const auto answer = call(kolvi_layout_fix_decide, request);
  ASSERT_TRUE(answer.has_value());
  EXPECT_EQ((*answer)["deleteCount"], 8);
  EXPECT_EQ((*answer)["undo"]["deleteCount"], 8);
}

}  // namespace
}  // namespace kolvi
