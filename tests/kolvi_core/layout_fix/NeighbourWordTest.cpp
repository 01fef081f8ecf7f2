// Russian and Ukrainian print the same letters on most keys: the word decision
// settles such words by the spell-checker answers for the earlier words.
#include <gtest/gtest.h>

#include "kolvi_core.h"
#include "kolvi_core/layout_fix/StandardLayouts.h"
#include "kolvi_core/support/CoreCall.h"

namespace kolvi {
namespace {

// Latin letters of the US keys that type the Cyrillic word on the Russian layout.
struct Typed {
  const char* keys;
  const char* russian;
  const char* ukrainian;  // what the same keys read on the Ukrainian layout
};

const Typed kMova{"vjdf", "мова", "мова"};
const Typed kGarna{"ufhyf", "гарна", "гарна"};
const Typed kVona{"djyf", "вона", "вона"};
const Typed kSlovo{"ckjdj", "слово", "слово"};
const Typed kSyra{"cshf", "сыра", "сіра"};

Json answers_for(const Typed& word, bool russian, bool ukrainian) {
  return Json::array({{{"language", "ru"}, {"word", word.russian}, {"known", russian}},
                      {{"language", "uk"}, {"word", word.ukrainian}, {"known", ukrainian}}});
}

struct Earlier {
  Typed word;
  bool russian, ukrainian;
};

struct Row {
  std::string name;
  Typed current;
  bool currentRussian, currentUkrainian;
  bool capital;
  std::vector<Earlier> earlier;  // most recent first
  std::optional<Json> answer;
};

void PrintTo(const Row& row, std::ostream* os) { *os << row.name; }

Json request(const Row& row) {
  Json known = answers_for(row.current, row.currentRussian, row.currentUkrainian);
  Json history = Json::array();
  for (const auto& e : row.earlier) {
    history.push_back({{"keys", test::us_keys(e.word.keys)}, {"boundary", "49"}});
    for (auto& answer : answers_for(e.word, e.russian, e.ukrainian)) known.push_back(answer);
  }
  std::string letters = row.current.keys;
  if (row.capital) letters[0] = static_cast<char>(letters[0] - 'a' + 'A');
  return Json{{"keys", test::us_keys(letters)},
              {"active", "ru"},
              {"boundary", "49"},
              {"layouts", Json::array({test::us_layout(), test::ru_layout(), test::uk_layout()})},
              {"pairs", {"en-ru", "en-uk", "ru-uk"}},
              {"history", history},
              {"known", known}};
}

class NeighbourWord : public testing::TestWithParam<Row> {};

TEST_P(NeighbourWord, Decides) {
  const auto answer = test::call(kolvi_layout_fix_decide, request(GetParam()).dump().c_str());
  ASSERT_TRUE(answer.has_value());
  EXPECT_EQ(Json::parse(*answer), GetParam().answer) << *answer;
}

const Json kKeep{{"action", "keep"}};
const Json kSwitchToUkrainian{{"action", "switchLayout"}, {"switchTo", "uk"}};

const Row kRows[] = {
    {"UkrainianWordAfterTwoUkrainianWordsSwitches", kVona, false, true, false,
     {{kGarna, false, true}, {kMova, false, true}}, kSwitchToUkrainian},
    {"CapitalUkrainianWordKept", kVona, false, true, true, {{kGarna, false, true}, {kMova, false, true}}, kKeep},
    {"UkrainianWordWithoutHistoryKept", kVona, false, true, false, {}, kKeep},
    {"RussianWordAmongUkrainianWordsKept", kSlovo, true, false, false,
     {{kGarna, false, true}, {kMova, false, true}}, kKeep},
    // Both readings are words: only the earlier words can tell.
    {"WordOfBothLanguagesAfterUkrainianWordsConverted", kSyra, true, true, false,
     {{kGarna, false, true}, {kMova, false, true}},
     Json{{"action", "replace"}, {"deleteCount", 5}, {"switchTo", "uk"}, {"text", "сіра "},
          {"undo", {{"deleteCount", 5}, {"switchTo", "ru"}, {"text", "сыра "}}}}},
    {"WordOfBothLanguagesAfterRussianWordKept", kSyra, true, true, false,
     {{kSlovo, true, false}, {kGarna, false, true}, {kMova, false, true}}, kKeep},
};

INSTANTIATE_TEST_SUITE_P(LayoutFix, NeighbourWord, testing::ValuesIn(kRows),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace kolvi
