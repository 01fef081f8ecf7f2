#include <gtest/gtest.h>

#include "kolvi_core.h"
#include "kolvi_core/layout_fix/StandardLayouts.h"
#include "kolvi_core/support/CoreCall.h"

namespace kolvi {
namespace {

Json sentence(const std::string& text, const std::string& active, Json extra = Json::object()) {
  extra["text"] = text;
  if (!extra.contains("atStart")) extra["atStart"] = true;
  extra["active"] = active;
  if (!extra.contains("layouts")) extra["layouts"] = Json::array({test::us_layout(), test::ru_layout(), test::uk_layout()});
  if (!extra.contains("pairs")) extra["pairs"] = {"en-ru", "ru-uk", "en-uk"};
  return extra;
}

Json known(std::initializer_list<std::tuple<const char*, const char*, bool>> answers) {
  Json list = Json::array();
  for (const auto& [language, text, is_word] : answers) list.push_back({{"language", language}, {"word", text}, {"known", is_word}});
  return list;
}

Json replace(int start, int length, const std::string& original, const std::string& text, Json to, int words) {
  return Json{{"action", "replace"}, {"start", start},  {"length", length},       {"original", original},
              {"text", text},        {"switchTo", to}, {"wordsChanged", words}};
}

struct Row {
  std::string name;
  Json request;
  std::optional<Json> answer;  // nothing: null answer
};

// The layouts are long and the same in most rows: name the row and its text.
void PrintTo(const Row& row, std::ostream* os) {
  const Json text = row.request.is_object() ? row.request.value("text", Json()) : Json();
  *os << row.name << ": " << text.dump();
}

class Sentence : public testing::TestWithParam<Row> {};

TEST_P(Sentence, Answers) {
  const auto answer = test::call(kolvi_layout_fix_sentence, GetParam().request.dump().c_str());
  EXPECT_EQ(answer ? std::optional(Json::parse(*answer)) : std::nullopt, GetParam().answer);
}

const Json kKeep{{"action", "keep"}};
const Json kReadMore{{"action", "readMore"}};

const Json kPrivetMir = known({{"en", "ghbdtn", false}, {"ru", "привет", true}, {"en", "vbh", false}, {"ru", "мир", true}});
const Json kRunTogether = known({{"ru", "приветмир", false}, {"uk", "приветмир", false}});
const Json kSpaceOff =
    known({{"ru", "приве", false}, {"uk", "приве", false}, {"ru", "тмир", false}, {"uk", "тмир", false}});
const Json kTablet = known({{"en", "gkfyinf", false}, {"ru", "планшта", false}});
const Json kUkrainianOnly = known({{"ru", "дякую", false}, {"uk", "дякую", true}, {"ru", "дуже", false}, {"uk", "дуже", true}});

// "ыгвщ" typed on the Russian layout reads as a Ukrainian word and, on the US
// layout, as the English term "sudo": a disputed word.
Json disputed(std::initializer_list<std::tuple<const char*, const char*, bool>> more = {}) {
  Json list = known({{"ru", "ыгвщ", false}, {"uk", "ігвщ", true}, {"en", "sudo", false}});
  for (const Json& element : known(more)) list.push_back(element);
  return list;
}

const Json kUkrainianDuzhe = disputed({{"ru", "дуже", false}, {"uk", "дуже", true}});
const Json kJudgedNeighbour =
    disputed({{"ru", "дуже", false}, {"uk", "дуже", true}, {"en", "gkfyinf", false}, {"ru", "планшта", false}});

const Row kRows[] = {
    // Refusals of the request itself.
    {"MissingTextRefused", Json{{"atStart", true}, {"active", "us"}, {"layouts", Json::array()}, {"pairs", Json::array()}},
     std::nullopt},
    {"AtStartNotBooleanRefused", sentence("ghbdtn ", "us", {{"atStart", "yes"}}), std::nullopt},
    {"PairOutsideLayoutLanguagesRefused", sentence("ghbdtn ", "us", {{"pairs", {"en-de"}}}), std::nullopt},
    {"NullSkipLayoutsRefused", sentence("ghbdtn ", "us", {{"skipLayouts", nullptr}}), std::nullopt},
    {"JudgmentNotTextRefused", sentence("ghbdtn ", "us", {{"judgments", {{"0", 1}}}}), std::nullopt},
    {"KnownNotAListRefused", sentence("ghbdtn ", "us", {{"known", "yes"}}), std::nullopt},
    {"ArrayTooLongRefused", Json::array({"x", true, "us", Json::array(), Json::array(), nullptr, Json::array(),
                                         Json::array(), nullptr, nullptr, Json::object(), nullptr, true, false,
                                         nullptr, false, Json::object(), "extra"}),
     std::nullopt},
    // Nothing to correct on this layout.
    {"UnknownActiveLayoutKeeps", sentence("ghbdtn vbh ", "zz", {{"known", kPrivetMir}}), kKeep},
    {"SkippedActiveLayoutKeeps", sentence("ghbdtn vbh ", "us", {{"known", kPrivetMir}, {"skipLayouts", {"us"}}}), kKeep},
    {"ActiveWithoutPartnerKeeps", sentence("ghbdtn vbh ", "us", {{"known", kPrivetMir}, {"pairs", {"ru-uk"}}}), kKeep},
    {"TemplatesOnlyWithoutTemplatesKeeps",
     sentence("ghbdtn ", "us", {{"pairs", {"bad"}}, {"transformationsOnly", true}, {"transformations", Json::array()}}),
     kKeep},
    // More text needed.
    {"NoSentenceStartReadsMore", sentence("ghbdtn vbh ", "us", {{"atStart", false}}), kReadMore},
    {"EmptyTextReadsMore", sentence("", "us", {{"atStart", false}}), kReadMore},
    {"LookBackReachingTextStartReadsMore", sentence("vbh", "us", {{"atStart", false}, {"lookBack", 1}}), kReadMore},
    {"LookBackTextIsIgnored", sentence("ghbdtn vbh ", "us", {{"atStart", false}, {"lookBack", "2"}}), kReadMore},
    // The spell-check questions.
    {"FirstCallAsksEveryReading", sentence("ghbdtn vbh ", "us"),
     Json{{"action", "check"},
          {"check", Json::parse(R"([{"language":"en","word":"ghbdtn"},{"language":"ru","word":"привет"},
                                    {"language":"uk","word":"привет"},{"close":true,"language":"en","word":"vbh"},
                                    {"language":"ru","word":"мир"},{"language":"uk","word":"мир"}])")}}},
    {"NothingToAskAsksEmptyList", sentence("123 ", "us"), Json{{"action", "check"}, {"check", Json::array()}}},
    {"NullKnownAsksAgain", sentence("123 ", "us", {{"known", nullptr}}), Json{{"action", "check"}, {"check", Json::array()}}},
    {"RunTogetherWordAsksBothGuards", sentence("приветмир ", "ru", {{"pairs", {"en-ru"}}}),
     Json{{"action", "check"},
          {"check", Json::parse(R"([{"language":"ru","word":"приветмир"},{"language":"en","word":"ghbdtnvbh"},
                                    {"language":"uk","word":"приветмир"}])")}}},
    // Decisions.
    {"WrongLayoutWordsReplacedTogether", sentence("ghbdtn vbh ", "us", {{"known", kPrivetMir}}),
     replace(0, 11, "ghbdtn vbh ", "привет мир ", "ru", 2)},
    {"MalformedAnswerSkipped",
     sentence("ghbdtn vbh ", "us", {{"known", [] { Json k = kPrivetMir; k.push_back({{"language", "xx"}}); return k; }()}}),
     replace(0, 11, "ghbdtn vbh ", "привет мир ", "ru", 2)},
    {"OnlyTheChangedTailIsReplaced", sentence("Ok ghbdtn ", "us", {{"known", known({{"en", "ghbdtn", false}, {"ru", "привет", true}})}}),
     replace(3, 7, "ghbdtn ", "привет ", "ru", 1)},
    {"AstralCharacterCountsTwo", sentence("\xF0\x9F\x98\x80 ghbdtn ", "us", {{"known", known({{"en", "ghbdtn", false}, {"ru", "привет", true}})}}),
     replace(3, 7, "ghbdtn ", "привет ", "ru", 1)},
    {"RunTogetherWordsSplit", sentence("приветмир ", "ru", {{"known", kRunTogether}}),
     replace(0, 10, "приветмир ", "привет мир ", nullptr, 1)},
    {"SplitKeepsTrailingComma", sentence("приветмир, ", "ru", {{"known", kRunTogether}}),
     replace(0, 11, "приветмир, ", "привет мир, ", nullptr, 1)},
    {"NoSplitBeforeTheSpace", sentence("приветмир", "ru", {{"known", kRunTogether}}), kKeep},
    {"NoSplitOfAKnownWord",
     sentence("приветмир ", "ru", {{"known", known({{"ru", "приветмир", true}, {"uk", "приветмир", false}})}}), kKeep},
    {"NoSplitWhenUnanswered", sentence("приветмир ", "ru", {{"known", Json::array()}}), kKeep},
    {"NoSplitWithTyposOff", sentence("приветмир ", "ru", {{"known", kRunTogether}, {"fixTypos", false}}), kKeep},
    {"MisplacedSpaceMoved", sentence("приве тмир ", "ru", {{"known", kSpaceOff}}),
     replace(0, 11, "приве тмир ", "привет мир ", nullptr, 1)},
    {"MisplacedSpaceKeepsTail", sentence("приве тмир! ", "ru", {{"known", kSpaceOff}}),
     replace(0, 12, "приве тмир! ", "привет мир! ", nullptr, 1)},
    {"TwoSpacesNotMoved", sentence("приве  тмир ", "ru", {{"known", kSpaceOff}}), kKeep},
    {"UkrainianNeighboursSwitchLayout", sentence("дякую дуже ", "ru", {{"known", kUkrainianOnly}}),
     Json{{"action", "switchLayout"}, {"switchTo", "uk"}}},
    {"UkrainianNeighboursConvertRussianLayoutWord",
     sentence("дякую дуже привыт ", "ru",
              {{"known", [] { Json k = kUkrainianOnly; k.push_back({{"language", "ru"}, {"word", "привыт"}, {"known", false}});
                              k.push_back({{"language", "uk"}, {"word", "привіт"}, {"known", true}}); return k; }()}}),
     replace(11, 7, "привыт ", "привіт ", "uk", 1)},
    {"LoneCapitalFollowsConvertedWord",
     sentence("F ghbdtn ", "us", {{"pairs", {"en-ru"}}, {"known", known({{"en", "ghbdtn", false}, {"ru", "привет", true}})}}),
     replace(0, 9, "F ghbdtn ", "А привет ", "ru", 2)},
    {"LoneCapitalOnlyAtSentenceStart",
     sentence("Ok. x F ghbdtn ", "us", {{"pairs", {"en-ru"}}, {"known", known({{"en", "ghbdtn", false}, {"ru", "привет", true}})}}),
     replace(8, 7, "ghbdtn ", "привет ", "ru", 1)},
    // Disputed words: settled by their neighbours.
    {"DisputedLastWordKept", sentence("ыгвщ ", "ru", {{"known", disputed()}}), kKeep},
    {"DisputedWordBeforeFullStopSwitches", sentence("ыгвщ.", "ru", {{"known", disputed()}}),
     replace(0, 5, "ыгвщ.", "ігвщ.", "uk", 1)},
    {"NoEnglishReadingNoDispute", sentence("ыгвщ ", "ru", {{"known", disputed()}, {"skipLayouts", {"us"}}}),
     replace(0, 5, "ыгвщ ", "ігвщ ", "uk", 1)},
    {"PartnerNeighbourConfirms", sentence("ыгвщ дуже ", "ru", {{"known", kUkrainianDuzhe}}),
     replace(0, 10, "ыгвщ дуже ", "ігвщ дуже ", nullptr, 1)},
    {"OtherLanguageNeighbourKeeps",
     sentence("ыгвщ дуже ", "ru", {{"known", disputed({{"ru", "дуже", true}, {"uk", "дуже", false}})}}), kKeep},
    {"EnglishNeighbourTakesEnglishReading",
     sentence("ыгвщ руддщ ", "ru", {{"known", disputed({{"en", "hello", true}})}}),
     replace(0, 11, "ыгвщ руддщ ", "sudo hello ", "us", 2)},
    {"SilentNeighbourAloneKeeps", sentence("ыгвщ 123 ", "ru", {{"known", disputed()}}), kKeep},
    {"SilentNeighbourLooksLeft", sentence("дуже ыгвщ 123 ", "ru", {{"known", kUkrainianDuzhe}}),
     replace(5, 9, "ыгвщ 123 ", "ігвщ 123 ", nullptr, 1)},
    {"NeighbourAwaitingJudgeAsksFirst", sentence("дуже ыгвщ gkfyinf ", "ru", {{"known", kJudgedNeighbour}}),
     Json{{"action", "askJudge"}, {"offset", 10}, {"a", "gkfyinf"}, {"b", "планшта"}}},
    {"JudgedNeighbourKeptLooksLeft",
     sentence("дуже ыгвщ gkfyinf ", "ru", {{"known", kJudgedNeighbour}, {"judgments", {{"10", "A"}}}}),
     replace(5, 13, "ыгвщ gkfyinf ", "ігвщ gkfyinf ", nullptr, 1)},
    {"JudgedNeighbourConvertedLooksLeft",
     sentence("дуже ыгвщ gkfyinf ", "ru", {{"known", kJudgedNeighbour}, {"judgments", {{"10", "B"}}}}),
     replace(5, 13, "ыгвщ gkfyinf ", "ігвщ планшта ", "ru", 2)},
    {"NeighbourConvertedToRussianKeeps",
     sentence("ыгвщ gkfyinf ", "ru", {{"known", kJudgedNeighbour}, {"judgments", {{"5", "B"}}}}),
     replace(5, 8, "gkfyinf ", "планшта ", "ru", 1)},
    // The judge.
    {"JudgeAskedForUnconfirmedReading", sentence("gkfyinf ", "us", {{"known", kTablet}}),
     Json{{"action", "askJudge"}, {"offset", 0}, {"a", "gkfyinf"}, {"b", "планшта"}}},
    {"JudgmentBTakesReading", sentence("gkfyinf ", "us", {{"known", kTablet}, {"judgments", {{"0", "B"}}}}),
     replace(0, 8, "gkfyinf ", "планшта ", "ru", 1)},
    {"JudgmentAKeepsTyped", sentence("Ok. gkfyinf ", "us", {{"known", kTablet}, {"judgments", {{"4", "A"}}}}), kKeep},
    {"JudgmentKeyWithLeadingZeroMatchesNothing",
     sentence("Ok. gkfyinf ", "us", {{"known", kTablet}, {"judgments", {{"04", "B"}}}}),
     Json{{"action", "askJudge"}, {"offset", 4}, {"a", "gkfyinf"}, {"b", "планшта"}}},
};

INSTANTIATE_TEST_SUITE_P(LayoutFix, Sentence, testing::ValuesIn(kRows), [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace kolvi
