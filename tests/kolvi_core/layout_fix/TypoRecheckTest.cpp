// Second looks at an automatic typo fix, and the typo judges' prompts and
// reply reading, through the exported functions.
#include <gtest/gtest.h>

#include "kolvi_core.h"
#include "kolvi_core/layout_fix/StandardLayouts.h"
#include "kolvi_core/support/CoreCall.h"

namespace kolvi {
namespace {

std::optional<Json> call(test::RequestFunction function, const Json& request) {
  const auto answer = test::call(function, request.dump().c_str());
  if (!answer) return std::nullopt;
  return Json::parse(*answer);
}

struct Row {
  std::string name;
  Json request;
  std::optional<Json> answer;
};

void PrintTo(const Row& row, std::ostream* os) { *os << row.name << ": " << row.request.dump(); }

std::string row_name(const testing::TestParamInfo<Row>& info) { return info.param.name; }

Json segment(const std::string& word, const std::string& boundary = "49", bool space_after = false) {
  return Json{{"keys", test::us_keys(word)}, {"boundary", boundary}, {"spaceAfter", space_after}};
}

// "weka" was fixed to "wake"; "weak" is the other correction; "up" followed.
Json recheck(Json extra = Json::object()) {
  Json request{{"active", "us"},       {"layouts", Json::array({test::us_layout()})},
               {"word", "wake"},       {"typed", "weka"},
               {"alternatives", {"weak"}}, {"boundary", "49"},
               {"after", Json::array({segment("up")})}};
  for (auto& [key, value] : extra.items()) request[key] = value;
  return request;
}

Json ask_judge(const std::string& before, const std::string& after, const std::string& word = "wake") {
  return Json{{"action", "askJudge"}, {"after", after}, {"before", before}, {"options", {word, "weak"}}, {"word", word}};
}

Json replace(int deletes, const std::string& text, int used, int undo_deletes, const std::string& undo_text) {
  return Json{{"action", "replace"},
              {"deleteCount", deletes},
              {"historyUsed", used},
              {"text", text},
              {"undo", Json{{"deleteCount", undo_deletes}, {"text", undo_text}}}};
}

const Json kKeep{{"action", "keep"}};

Json words(int count) {
  Json list = Json::array();
  for (int i = 0; i < count; ++i) list.push_back(segment("up"));
  return list;
}

class Recheck : public testing::TestWithParam<Row> {};

TEST_P(Recheck, Answers) { EXPECT_EQ(call(kolvi_layout_fix_typo_recheck, GetParam().request), GetParam().answer); }

const Row kRecheckRows[] = {
    {"AsksTheJudge", recheck(), ask_judge("", " up ")},
    {"JudgeChoiceReplaces", recheck({{"judge", "weak"}}), replace(8, "weak up ", 1, 8, "weka up ")},
    {"PunctuationKept", recheck({{"word", "\"wake\","}, {"judge", "weak"}}),
     replace(11, "\"weak\", up ", 1, 11, "weka up ")},
    {"JudgeKeepsTheFix", recheck({{"judge", "wake"}}), kKeep},
    {"JudgeOutsideTheOptions", recheck({{"judge", "woke"}}), kKeep},
    {"NullJudgeAsks", recheck({{"judge", nullptr}}), ask_judge("", " up ")},
    {"NoAlternatives", recheck({{"alternatives", Json::array()}}), kKeep},
    {"LookBackOneTwoWords", recheck({{"lookBack", 1}, {"after", words(2)}}), kKeep},
    {"LookBackOneOneWord", recheck({{"lookBack", 1}}), ask_judge("", " up ")},
    {"DefaultDepthFourWords", recheck({{"after", words(4)}}), kKeep},
    {"DefaultDepthThreeWords", recheck({{"after", words(3)}}), ask_judge("", " up up up ")},
    {"SentenceEndAfterFix", recheck({{"boundary", "47"}, {"spaceAfter", true}}), kKeep},
    {"SentenceEndWithNumericDepth", recheck({{"boundary", "47"}, {"spaceAfter", true}, {"lookBack", 2}}),
     ask_judge("", ". up ")},
    {"FullStopWithoutSpace", recheck({{"boundary", "47"}}), ask_judge("", ".up ")},
    {"EnterBetweenWords", recheck({{"after", Json::array({segment("up", "enter"), segment("up")})}}), kKeep},
    {"EnterEndsTheLastWord", recheck({{"after", Json::array({segment("up", "enter")})}}), ask_judge("", " up\n")},
    {"HistoryBefore", recheck({{"history", Json::array({segment("so"), segment("ok")})}}), ask_judge("ok so ", " up ")},
    {"HistoryStopsAtExclamation", recheck({{"word", "(wake"}, {"history", Json::array({segment("so", "18s", true)})}}),
     ask_judge("(", " up ")},
    {"WideCharacterCountsTwo",
     recheck({{"after", Json::array({Json{{"keys", Json::array()}, {"boundary", "49"}, {"text", "😀"}}})},
              {"judge", "weak"}}),
     replace(8, "weak 😀 ", 1, 8, "weka 😀 ")},
    {"NoKeysNoTextReadsEmpty", recheck({{"after", Json::array({Json{{"keys", Json::array()}, {"boundary", "49"}}})}}),
     ask_judge("", "  ")},
    {"UnprintableAfterKeeps", recheck({{"after", Json::array({Json{{"keys", {"99"}}, {"boundary", "49"}}})}}), kKeep},
    {"DigitsRefused", recheck({{"word", "123"}}), std::nullopt},
    {"CapitalsAlternativeRefused", recheck({{"alternatives", {"WEAK"}}}), std::nullopt},
    {"EmptyAlternativeRefused", recheck({{"alternatives", {""}}}), std::nullopt},
    {"NoWordsAfterRefused", recheck({{"after", Json::array()}}), std::nullopt},
    {"UnknownLayoutRefused", recheck({{"active", "ru"}}), std::nullopt},
    {"UnprintableBoundaryRefused", recheck({{"boundary", "99"}}), std::nullopt},
    {"NullHistoryRefused", recheck({{"history", nullptr}}), std::nullopt},
    {"BadAfterKeyRefused", recheck({{"after", Json::array({Json{{"keys", {"x"}}, {"boundary", "49"}, {"text", "up"}}})}}),
     std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Typo, Recheck, testing::ValuesIn(kRecheckRows), row_name);

struct JudgeRow {
  std::string name;
  test::RequestFunction function;
  Json request;
  std::optional<Json> answer;
};

void PrintTo(const JudgeRow& row, std::ostream* os) { *os << row.name << ": " << row.request.dump(); }

class TypoJudge : public testing::TestWithParam<JudgeRow> {};

TEST_P(TypoJudge, Answers) {
  const auto answer = call(GetParam().function, GetParam().request);
  if (!GetParam().answer) {
    EXPECT_EQ(answer, std::nullopt);
    return;
  }
  ASSERT_TRUE(answer);
  // The instructions are checked once below; the rows compare the rest.
  for (auto& [key, value] : GetParam().answer->items()) EXPECT_EQ(answer->at(key), value) << key;
}

Json letters(int count) {
  Json list = Json::array();
  for (int i = 0; i < count; ++i) list.push_back("w" + std::to_string(i));
  return list;
}

std::string lettered(int count, char first) {
  std::string out;
  for (int i = 0; i < count; ++i) out += std::string("\n") + static_cast<char>(first + i) + ": w" + std::to_string(i);
  return out;
}

const JudgeRow kJudgeRows[] = {
    {"TypoQuestion", kolvi_typo_judge_question,
     Json{{"typed", "првиет"}, {"previous", {"как", "у"}}, {"options", {"привет", "приват"}}},
     Json{{"text", "Text: как у првиет\nA: првиет\nB: привет\nC: приват"}}},
    {"TypoQuestionAlone", kolvi_typo_judge_question, Json{{"typed", "teh"}, {"options", {"the"}}},
     Json{{"text", "Text: teh\nA: teh\nB: the"}}},
    {"TypoQuestionUpToZ", kolvi_typo_judge_question, Json{{"typed", "x"}, {"options", letters(25)}},
     Json{{"text", "Text: x\nA: x" + lettered(25, 'B')}}},
    {"TypoQuestionTooMany", kolvi_typo_judge_question, Json{{"typed", "x"}, {"options", letters(26)}},
     Json{{"text", nullptr}}},
    {"TypoQuestionNoOptions", kolvi_typo_judge_question, Json{{"typed", "x"}, {"options", Json::array()}},
     Json{{"text", nullptr}}},
    {"TypoQuestionAsArray", kolvi_typo_judge_question, Json::array({"teh", Json::array(), {"the"}}),
     Json{{"text", "Text: teh\nA: teh\nB: the"}}},
    {"TypoQuestionMissingOptions", kolvi_typo_judge_question, Json{{"typed", "x"}}, std::nullopt},
    {"RecheckQuestion", kolvi_typo_judge_recheck_question,
     Json{{"phrase", " у меня придел терпения\n"}, {"word", "придел"}, {"options", {"придел", "предел"}}},
     Json{{"text", "Text: у меня придел терпения\nWord: придел\nA: придел\nB: предел"}}},
    {"RecheckQuestionOneOption", kolvi_typo_judge_recheck_question,
     Json{{"phrase", "p"}, {"word", "w"}, {"options", {"w"}}}, Json{{"text", nullptr}}},
    {"RecheckQuestionUpToZ", kolvi_typo_judge_recheck_question,
     Json{{"phrase", "p"}, {"word", "w"}, {"options", letters(26)}},
     Json{{"text", "Text: p\nWord: w" + lettered(26, 'A')}}},
    {"RecheckQuestionMistyped", kolvi_typo_judge_recheck_question, Json{{"phrase", 1}, {"word", "w"}, {"options", {"w"}}},
     std::nullopt},
    {"ParseFirstOption", kolvi_typo_judge_parse, Json{{"answer", " B because"}, {"options", {"the"}}},
     Json{{"action", "option"}, {"text", "the"}}},
    {"ParseBeyondOptions", kolvi_typo_judge_parse, Json{{"answer", "C"}, {"options", {"the"}}},
     Json{{"action", nullptr}, {"text", nullptr}}},
    {"ParseKeepWithoutOptions", kolvi_typo_judge_parse, Json{{"answer", "A\n"}, {"options", Json::array()}},
     Json{{"action", "keep"}, {"text", nullptr}}},
    {"ParseLowerCase", kolvi_typo_judge_parse, Json{{"answer", "b"}, {"options", {"the"}}},
     Json{{"action", nullptr}, {"text", nullptr}}},
    {"ParseLetterWithStop", kolvi_typo_judge_parse, Json{{"answer", "B."}, {"options", {"the"}}},
     Json{{"action", nullptr}, {"text", nullptr}}},
    {"ParseEmpty", kolvi_typo_judge_parse, Json{{"answer", "  "}, {"options", {"the"}}},
     Json{{"action", nullptr}, {"text", nullptr}}},
    {"ParseMissingAnswer", kolvi_typo_judge_parse, Json{{"options", {"the"}}}, std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Typo, TypoJudge, testing::ValuesIn(kJudgeRows),
                         [](const auto& info) { return info.param.name; });

TEST(TypoJudgePrompts, FixedInstructions) {
  const auto typo = call(kolvi_typo_judge_question, Json{{"typed", "x"}, {"options", {"y"}}});
  const auto recheck_prompt = call(kolvi_typo_judge_recheck_question, Json{{"phrase", "p"}, {"word", "w"}, {"options", {"w", "v"}}});
  ASSERT_TRUE(typo && recheck_prompt);
  const auto typo_text = typo->at("instruction").get<std::string>();
  const auto recheck_text = recheck_prompt->at("instruction").get<std::string>();
  EXPECT_EQ(typo_text.size(), 527U);
  EXPECT_EQ(recheck_text.size(), 542U);
  EXPECT_EQ(std::count(typo_text.begin(), typo_text.end(), '\n'), 12);
  EXPECT_TRUE(typo_text.ends_with("\nC: праце"));
  EXPECT_TRUE(recheck_text.ends_with("\nA: придел\nB: предел"));
}

}  // namespace
}  // namespace kolvi
