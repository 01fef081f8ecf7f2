#include <gtest/gtest.h>

#include "AutoKeyboard/LayoutFixCore.h"
#include "AutoKeyboard/LayoutFixDecision.h"
#include "AutoKeyboard/LayoutFixWordRequest.h"
#include "AutoKeyboard/LayoutJudging.h"
#include "ZandurexCore/AutoKeyboard/RequestKeys.h"
#include "ZandurexCore/AutoKeyboard/StandardLayouts.h"
#include "bridge/CoreBridge.h"
#include "bridge/RefusalLedger.h"

namespace zandurex {
namespace {

using Decision = LayoutFixDecision;

LayoutFixWordRequest typedOnUs(const std::string& word) {
  LayoutFixWordRequest request;
  request.keys = test::usKeys(word);
  request.boundary = "49";
  request.active = "us";
  request.layouts = test::usAndRu();
  request.pairs = {"en-ru"};
  return request;
}

// The spell checker's answers: the listed words are known, every other one
// is not.
std::vector<LayoutFixAnswer> answered(const std::vector<LayoutFixCheck>& checks,
                                      const std::vector<std::string>& knownWords) {
  std::vector<LayoutFixAnswer> answers;
  for (const auto& check : checks) {
    const bool known = std::find(knownWords.begin(), knownWords.end(), check.word) != knownWords.end();
    answers.push_back({check, known, std::nullopt});
  }
  return answers;
}

struct WordRow {
  const char* name;
  const char* typed;
  std::vector<std::string> known;
  Decision expected;
};

const WordRow kWords[] = {
    {"WrongLayoutIsRetypedAndSwitched",
     "ghbdtn",
     {"привет"},
     Decision{LayoutFixReplacement{{7, "привет ", "ru"}, {7, "ghbdtn ", "us"}, 0, {}}}},
    {"KnownEnglishWordIsKept", "hello", {"hello"}, Decision{Decision::Keep{}}},
};

class WordDecision : public testing::TestWithParam<WordRow> {};

TEST_P(WordDecision, TwoPhasesAgainstTheCore) {
  const auto& row = GetParam();
  const LayoutFixCore core;
  const auto request = typedOnUs(row.typed);
  const auto candidates = core.candidates(request);
  ASSERT_TRUE(candidates);
  EXPECT_EQ(candidates->skip, std::nullopt);
  ASSERT_FALSE(candidates->check.empty());
  EXPECT_EQ(core.decide(request, answered(candidates->check, row.known), std::nullopt), row.expected);
}

INSTANTIATE_TEST_SUITE_P(LayoutFix, WordDecision, testing::ValuesIn(kWords),
                         [](const auto& info) { return info.param.name; });

TEST(WordDecisionRefusal, UnreadableRequestGivesNothingAndIsCounted) {
  const LayoutFixCore core;
  auto request = typedOnUs("ghbdtn");
  request.active = "missing";
  request.keys = {"not a key"};
  const auto before = RefusalLedger::shared().count("kolvi_layout_fix_candidates");
  EXPECT_EQ(core.candidates(request), std::nullopt);
  EXPECT_EQ(RefusalLedger::shared().count("kolvi_layout_fix_candidates"), before + 1);
}

TEST(WordRequestShape, AbsentOptionalFieldsAreLeftOut) {
  LayoutFixWordRequest request;
  request.active = "us";
  EXPECT_EQ(test::encodedKeys(request), (std::vector<std::string>{"keys", "active", "layouts", "pairs", "skipLayouts",
                                                                  "neverWords", "abbreviations"}));
  const nlohmann::json json = request;
  EXPECT_EQ(json["pairs"], nlohmann::json::array());

  request.boundary = "49";
  request.terminal = true;
  request.judge = coreLetter(Choice::b);
  EXPECT_EQ(test::encodedKeys(request),
            (std::vector<std::string>{"keys", "boundary", "active", "layouts", "pairs", "skipLayouts", "neverWords",
                                      "abbreviations", "terminal", "judge"}));
}

TEST(CheckAnswerShape, CorrectionOnlyForACloseCheck) {
  const nlohmann::json close = LayoutFixAnswer{{"en", "teh", true}, false, std::nullopt};
  EXPECT_EQ(close, (nlohmann::json{{"language", "en"}, {"word", "teh"}, {"known", false}, {"correction", nullptr}}));
  const nlohmann::json plain = LayoutFixAnswer{{"en", "teh", false}, false, "the"};
  EXPECT_EQ(plain, (nlohmann::json{{"language", "en"}, {"word", "teh"}, {"known", false}}));
  EXPECT_EQ(CoreBridge::decode<LayoutFixCheck>(R"({"language":"ru","word":"мир"})"), (LayoutFixCheck{"ru", "мир"}));
}

struct AnswerRow {
  const char* name;
  const char* answer;
  std::optional<Decision> expected;
};

const AnswerRow kAnswers[] = {
    {"KeepIgnoresOtherKeys", R"({"action":"keep","text":"x"})", Decision{Decision::Keep{}}},
    {"AskJudge", R"({"action":"askJudge","a":"ыщ","b":"so"})", Decision{Decision::AskJudge{"ыщ", "so"}}},
    {"AskJudgeWithoutB", R"({"action":"askJudge","a":"ыщ"})", std::nullopt},
    {"SwitchLayout", R"({"action":"switchLayout","switchTo":"ru"})", Decision{Decision::SwitchLayout{"ru"}}},
    {"SwitchLayoutWithoutTarget", R"({"action":"switchLayout"})", std::nullopt},
    {"ReplaceKeepsBothSwitches",
     R"({"action":"replace","deleteCount":3,"text":"ab","switchTo":"ru","historyUsed":2,
        "undo":{"deleteCount":2,"text":"xyz","switchTo":"us"}})",
     Decision{LayoutFixReplacement{{3, "ab", "ru"}, {2, "xyz", "us"}, 2, {}}}},
    {"ReplaceWithoutHistoryUsed",
     R"({"action":"replace","deleteCount":1,"text":"a","undo":{"deleteCount":1,"text":"b"}})",
     Decision{LayoutFixReplacement{{1, "a", std::nullopt}, {1, "b", std::nullopt}, 0, {}}}},
    {"ReplaceWithoutUndo", R"({"action":"replace","deleteCount":1,"text":"a"})", std::nullopt},
    {"ActionInAnotherCase", R"({"action":"Keep"})", std::nullopt},
};

class WordAnswer : public testing::TestWithParam<AnswerRow> {};

TEST_P(WordAnswer, MapsToADecision) {
  const auto& row = GetParam();
  EXPECT_EQ(Decision::from(CoreBridge::decode<Decision::CoreAnswer>(row.answer)), row.expected);
}

INSTANTIATE_TEST_SUITE_P(LayoutFix, WordAnswer, testing::ValuesIn(kAnswers),
                         [](const auto& info) { return info.param.name; });

TEST(WordAnswerReading, UndoWithoutTextDoesNotRead) {
  EXPECT_THROW(CoreBridge::decode<Decision::CoreAnswer>(
                   R"({"action":"replace","deleteCount":1,"text":"a","undo":{"deleteCount":1}})"),
               CoreBridge::DecodeError);
}

}  // namespace
}  // namespace zandurex
