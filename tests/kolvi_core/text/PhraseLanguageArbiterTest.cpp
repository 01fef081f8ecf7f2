#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "kolvi_core.h"
#include "kolvi_core/support/CoreCall.h"

namespace kolvi {
namespace {

using nlohmann::json;

struct Row {
  std::string name;
  std::string state;
  std::string action;
  // The answer's members to check; within "state" only the members given.
  // Nothing: refused.
  std::optional<std::string> expected;
};

void PrintTo(const Row& row, std::ostream* os) { *os << row.state << " " << row.action; }

class Arbiter : public testing::TestWithParam<Row> {};

TEST_P(Arbiter, Answers) {
  const auto& row = GetParam();
  const std::string request = R"({"state":)" + row.state + R"(,"action":)" + row.action + "}";
  const auto answer = test::call(kolvi_phrase_language_arbitrate, request.c_str());
  ASSERT_EQ(answer.has_value(), row.expected.has_value()) << answer.value_or("null answer");
  if (!answer) return;
  const auto actual = json::parse(*answer);
  const auto expected = json::parse(*row.expected);
  for (const auto& [key, value] : expected.items()) {
    if (key != "state") {
      EXPECT_EQ(actual.at(key), value) << key;
      continue;
    }
    for (const auto& [member, memberValue] : value.items()) EXPECT_EQ(actual.at("state").at(member), memberValue) << member;
  }
}

const std::string kHandle = R"({"kind":"handle",)";
const std::string kForce = R"({"kind":"forceFinalize"})";
const std::string kEnLeads = R"("streams":["en","ru"],"leader":"en","streaks":{"en":1},)";

std::string final_of(const std::string& language, const std::string& text, const std::string& confidence) {
  return kHandle + R"("language":")" + language + R"(","text":")" + text + R"(","isFinal":true,"confidence":)" +
         confidence + "}";
}

std::string partial_of(const std::string& language, const std::string& text) {
  return kHandle + R"("language":")" + language + R"(","text":")" + text + R"(","isFinal":false})";
}

std::string decided(const std::string& text, const std::string& language) {
  return R"({"text":")" + text + R"(","language":")" + language + R"(","isFinal":true})";
}

const Row kRows[] = {
    {"FirstPartialCountsStreak", "{}", partial_of("en", "hello"),
     R"({"decision":null,"shouldStartFinalizeWindow":false,"state":{"streams":[],"stragglers":[],"finals":{},)"
     R"("leader":null,"lastDecidedLanguage":null,"streaks":{"en":1}}})"},
    {"SecondPartialLeads", R"({"streaks":{"en":1}})", partial_of("en", " hello there "),
     R"({"decision":{"text":"hello there","language":"en","isFinal":false},"state":{"leader":"en","streaks":{"en":2}}})"},
    {"FirstFinalLeadsAndOpensWindow", R"({"streams":["en","ru"]})", final_of("en", " Hello ", "0.9"),
     R"({"decision":{"text":"Hello","language":"en","isFinal":false},"shouldStartFinalizeWindow":true,)"
     R"("state":{"leader":"en","finals":{"en":{"text":"Hello","confidence":0.9}}}})"},
    {"SecondFinalReplacesWithoutWindow", R"({)" + kEnLeads + R"("finals":{"en":{"text":"Hello","confidence":0.9}}})",
     final_of("en", "Hello again", "0.5"),
     R"({"shouldStartFinalizeWindow":false,"state":{"finals":{"en":{"text":"Hello again","confidence":0.5}}}})"},
    {"ConfidenceOfWrongTypeIsAbsent", R"({"streams":["en","ru"]})", final_of("en", "Hi", R"("0.9")"),
     R"({"state":{"finals":{"en":{"text":"Hi","confidence":null}}}})"},
    {"BlankTextChangesNothing", R"({"stragglers":["en"]})", partial_of("en", "  "),
     R"({"decision":null,"state":{"stragglers":["en"],"streaks":{}}})"},
    {"PunctuationOnlyRemovesStraggler", R"({"stragglers":["en","de","en"]})", partial_of("en", "…"),
     R"({"decision":null,"state":{"stragglers":["de","en"],"streaks":{}}})"},
    {"NonLeaderPartialShowsNothing", R"({)" + kEnLeads + R"("finals":{}})", partial_of("ru", "привет"),
     R"({"decision":null,"state":{"leader":"en","streaks":{"en":1,"ru":1}}})"},
    {"EveryStreamFinalDecides", R"({)" + kEnLeads + R"("finals":{"en":{"text":"Hi","confidence":null}}})",
     final_of("ru", "Привет", "null"),
     R"({"decision":)" + decided("Hi", "en") +
         R"(,"state":{"finals":{},"streaks":{},"leader":null,"lastDecidedLanguage":"en","stragglers":[]}})"},
    {"LeaderWithinTolerance", R"({)" + kEnLeads + R"("finals":{"en":{"text":"Hi","confidence":0.80}}})",
     final_of("ru", "Привет", "0.83"), R"({"decision":)" + decided("Hi", "en") + "}"},
    {"LeaderJustInsideTolerance", R"({)" + kEnLeads + R"("finals":{"en":{"text":"Hi","confidence":0.80}}})",
     final_of("ru", "Привет", "0.849"), R"({"decision":)" + decided("Hi", "en") + "}"},
    {"LeaderExactlyToleranceBelowLoses", R"({)" + kEnLeads + R"("finals":{"en":{"text":"Hi","confidence":0.80}}})",
     final_of("ru", "Привет", "0.85"), R"({"decision":)" + decided("Привет", "ru") + "}"},
    {"LeaderExactlyToleranceBelowLosesLow", R"({)" + kEnLeads + R"("finals":{"en":{"text":"Hi","confidence":0.25}}})",
     final_of("ru", "Привет", "0.30"), R"({"decision":)" + decided("Привет", "ru") + "}"},
    {"LeaderBeyondToleranceLoses", R"({)" + kEnLeads + R"("finals":{"en":{"text":"Hi","confidence":0.80}}})",
     final_of("ru", "Привет", "0.86"), R"({"decision":)" + decided("Привет", "ru") + "}"},
    {"TiedLeaderWins", R"({)" + kEnLeads + R"("finals":{"en":{"text":"Hi","confidence":0.7}}})",
     final_of("ru", "Привет", "0.7"), R"({"decision":)" + decided("Hi", "en") + "}"},
    {"OnlyConfidentFinalsCompete", R"({)" + kEnLeads + R"("finals":{"en":{"text":"Hi"}}})",
     final_of("ru", "Привет", "0.1"), R"({"decision":)" + decided("Привет", "ru") + "}"},
    {"EqualConfidencePreferenceOrder",
     R"({"streams":["de","ru"],"finals":{"de":{"text":"Ja","confidence":0.7},"ru":{"text":"Да","confidence":0.7}}})",
     kForce, R"({"decision":)" + decided("Да", "ru") + "}"},
    {"NoConfidenceLastDecidedWins",
     R"({"lastDecidedLanguage":"fr","finals":{"de":{"text":"Ja"},"fr":{"text":"Oui"}}})", kForce,
     R"({"decision":)" + decided("Oui", "fr") + "}"},
    {"NoConfidencePreferenceOrder", R"({"finals":{"fr":{"text":"Oui"},"de":{"text":"Ja"}}})", kForce,
     R"({"decision":)" + decided("Ja", "de") + "}"},
    {"UnlistedLanguageDropped",
     R"({"lastDecidedLanguage":"en","stragglers":["ru"],"leader":null,"streaks":{"xx":1},)"
     R"("finals":{"xx":{"text":"t","confidence":0.9}}})",
     kForce,
     R"({"decision":null,"state":{"finals":{},"streaks":{},"leader":null,"lastDecidedLanguage":"en","stragglers":["ru"]}})"},
    {"UnlistedLanguageLeadsThenWins", R"({"streams":["xx"]})", final_of("xx", "t", "0.9"),
     R"({"decision":)" + decided("t", "xx") + R"(,"shouldStartFinalizeWindow":true})"},
    {"StreamsWithoutFinalBecomeStragglers",
     R"({"streams":["en","ru","de"],"finals":{"en":{"text":"Hi","confidence":0.9},"ru":{"text":"Да","confidence":0.5}}})",
     kForce, R"({"decision":)" + decided("Hi", "en") + R"(,"state":{"stragglers":["de"]}})"},
    {"StragglerFinalDropped", R"({"streams":["en","ru","de"],"stragglers":["de"]})", final_of("de", "Hallo", "0.9"),
     R"({"decision":null,"shouldStartFinalizeWindow":false,"state":{"stragglers":[],"finals":{},"streaks":{}}})"},
    {"StragglerPartialHandled", R"({"streams":["en","de"],"stragglers":["de"],"streaks":{"de":1}})",
     partial_of("de", "Hallo"),
     R"({"decision":{"text":"Hallo","language":"de","isFinal":false},"state":{"stragglers":[],"leader":"de"}})"},
    {"ForceFinalizeWithoutFinalsKeepsState", R"({"leader":"en","streaks":{"en":3}})", kForce,
     R"({"decision":null,"shouldStartFinalizeWindow":false,"state":{"leader":"en","streaks":{"en":3}}})"},
    {"RemoveLeaderKeepsItsFinal",
     R"({"streams":["en","ru","en"],"leader":"en","streaks":{"en":2,"ru":1},"finals":{"en":{"text":"Hi"}}})",
     R"({"kind":"remove","language":"en"})",
     R"({"decision":null,"state":{"streams":["ru"],"leader":null,"streaks":{},"finals":{"en":{"text":"Hi","confidence":null}}}})"},
    {"RemovedLeadersFinalCanWin", R"({"streams":["ru"],"finals":{"en":{"text":"Hi"}}})", kForce,
     R"({"decision":)" + decided("Hi", "en") + "}"},
    {"RemoveOtherKeepsLeader", R"({)" + kEnLeads + R"("finals":{}})", R"({"kind":"remove","language":"ru"})",
     R"({"state":{"streams":["en"],"leader":"en","streaks":{"en":1}}})"},
    {"MalformedStreakRestarts", R"({"streaks":{"en":"x"}})", partial_of("en", "hello"),
     R"({"decision":null,"state":{"streaks":{"en":1}}})"},
    {"StreakSaturates", R"({"leader":"en","streaks":{"en":9223372036854775807}})", partial_of("en", "hello"),
     R"({"state":{"streaks":{"en":9223372036854775807}}})"},
    {"OtherStreaksPassThrough", R"({"streaks":{"ru":"anything","en":1}})", partial_of("en", "hello"),
     R"({"state":{"streaks":{"ru":"anything","en":2}}})"},
    {"FinalsNotObjectMeansNone", R"({"finals":[1],"streaks":[]})", kForce, R"({"decision":null})"},
    {"UnknownKindRefused", "{}", R"({"kind":"reset"})", std::nullopt},
    {"KindMissingRefused", "{}", R"({"language":"en"})", std::nullopt},
    {"IsFinalMissingRefused", "{}", R"({"kind":"handle","language":"en","text":"a"})", std::nullopt},
    {"IsFinalTextRefused", "{}", R"({"kind":"handle","language":"en","text":"a","isFinal":"no"})", std::nullopt},
    {"HandleTextMissingRefused", "{}", R"({"kind":"handle","language":"en","isFinal":false})", std::nullopt},
    {"RemoveLanguageMissingRefused", "{}", R"({"kind":"remove"})", std::nullopt},
    {"ActionNotObjectRefused", "{}", R"("forceFinalize")", std::nullopt},
    {"StateNotObjectRefused", "[]", kForce, std::nullopt},
    {"StreamsWithNumberRefused", R"({"streams":["en",1]})", kForce, std::nullopt},
    {"StragglersTextRefused", R"({"stragglers":"en"})", kForce, std::nullopt},
    {"FinalWithoutTextRefused", R"({"finals":{"en":{"confidence":0.5}}})", kForce, std::nullopt},
    {"FinalConfidenceTextRefused", R"({"finals":{"en":{"text":"a","confidence":"high"}}})", kForce, std::nullopt},
    {"FinalNotObjectRefused", R"({"finals":{"en":"a"}})", kForce, std::nullopt},
    {"LeaderNumberRefused", R"({"leader":1})", kForce, std::nullopt},
    {"LastDecidedBooleanRefused", R"({"lastDecidedLanguage":true})", kForce, std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Text, Arbiter, testing::ValuesIn(kRows), [](const auto& info) { return info.param.name; });

TEST(Arbiter, StateMissingRefused) {
  EXPECT_EQ(test::call(kolvi_phrase_language_arbitrate, R"({"action":{"kind":"forceFinalize"}})"), std::nullopt);
}

TEST(Arbiter, WritesEveryStateMember) {
  EXPECT_EQ(test::call(kolvi_phrase_language_arbitrate,
                       R"({"state":{"streams":["en","ru"]},"action":{"kind":"handle","language":"en",)"
                       R"("text":"Hi","isFinal":true}})"),
            R"({"decision":{"isFinal":false,"language":"en","text":"Hi"},"shouldStartFinalizeWindow":true,)"
            R"("state":{"finals":{"en":{"confidence":null,"text":"Hi"}},"lastDecidedLanguage":null,"leader":"en",)"
            R"("stragglers":[],"streaks":{"en":1},"streams":["en","ru"]}})");
}

}  // namespace
}  // namespace kolvi
