#include <gtest/gtest.h>

#include "kolvi_core/layout_fix/StandardLayouts.h"
#include "layout_fix/sentence/SentenceAnswer.h"
#include "layout_fix/sentence/SentenceText.h"
#include "layout_fix/sentence/Split.h"
#include "layout_fix/sentence/Unit.h"
#include "layout_fix/text/Unicode.h"
#include "layout_fix/word/Decide.h"

namespace kolvi::layout_fix::sentence {
namespace {

struct StartRow {
  std::string name;
  std::string text;
  InnerPeriods inner;
  bool ignore_periods;
  std::size_t start;
};

class SentenceStart : public testing::TestWithParam<StartRow> {};

TEST_P(SentenceStart, FindsLastSentence) {
  EXPECT_EQ(sentence_start(GetParam().text, GetParam().inner, GetParam().ignore_periods), GetParam().start);
}

const StartRow kStartRows[] = {
    {"FullStopAndSpace", "Hi. there", {}, false, 3},
    {"FullStopsIgnored", "Hi. there", {}, true, 0},
    {"InnerFullStop", "Hi. there", {2}, false, 0},
    {"TerminatorAtEnd", "Done!", {}, false, 0},
    {"OnlyBlankAfterTerminator", "Done! ", {}, false, 0},
    {"LineBreak", "Done!\nnext", {}, false, 6},
    {"FullStopInsideWord", "a.b c", {}, false, 0},
    {"FormFeedIsNoLineBreak", "a\fb", {}, false, 0},
};

INSTANTIATE_TEST_SUITE_P(LayoutFix, SentenceStart, testing::ValuesIn(kStartRows),
                         [](const auto& info) { return info.param.name; });

TEST(SentenceWords, PunctuationBelongsToItsWord) {
  EXPECT_EQ(words("  ab  cd, e", 0), (Window{{2, 4}, {6, 9}, {10, 11}}));
}

struct WindowRow {
  std::string name;
  std::string text;
  bool at_start;
  std::optional<Json> look_back;
  std::optional<std::size_t> words;  // nothing: read more
};

class SentenceWindow : public testing::TestWithParam<WindowRow> {};

TEST_P(SentenceWindow, KeepsTheLookBack) {
  const auto found = window(GetParam().text, GetParam().at_start, GetParam().look_back, {});
  EXPECT_EQ(found ? std::optional(found->size()) : std::nullopt, GetParam().words);
}

const WindowRow kWindowRows[] = {
    {"ZeroKeepsTwo", "a b c d e f g h", true, Json(0), 2},
    {"HalfRoundsAway", "a b c d e f g h", true, Json(2.5), 4},
    {"AboveFiveKeepsSix", "a b c d e f g h", true, Json(7), 6},
    {"NegativeKeepsTwo", "a b c d e f g h", true, Json(-4), 2},
    {"TextIgnored", "a b c d e f g h", true, Json("2"), 8},
    {"NullIgnored", "a b c d e f g h", true, Json(nullptr), 8},
    {"AbsentKeepsSentence", "x. a b c", false, std::nullopt, 3},
    {"WordAtTextStartNeedsMore", "мир", false, Json(1), std::nullopt},
    {"LeadingSpaceIsEnough", " мир", false, Json(1), 1},
    {"NoBoundaryNeedsMore", "a b c d", false, std::nullopt, std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(LayoutFix, SentenceWindow, testing::ValuesIn(kWindowRows),
                         [](const auto& info) { return info.param.name; });

TEST(SentenceShape, LatinLookAlikes) {
  EXPECT_EQ(shape(U'm'), U"rn");
  EXPECT_EQ(shape(U'I'), U"l");
  EXPECT_EQ(shape(U'M'), U"M");
  EXPECT_EQ(shape(U'а'), U"a");
  EXPECT_EQ(shape(U'ё'), std::nullopt);
}

TEST(SentenceChecks, RepeatMarksCloseInEitherOrder) {
  const Json plain{{"language", "ru"}, {"word", "мир"}};
  const Json close{{"language", "ru"}, {"word", "мир"}, {"close", true}};
  for (const auto& [first, second] : {std::pair{plain, close}, std::pair{close, plain}}) {
    Json list = Json::array();
    add_check(list, first);
    add_check(list, second);
    EXPECT_EQ(list, Json::array({close}));
  }
}

struct SplitRow {
  std::string name;
  Language language;
  std::u32string letters;
  std::optional<std::size_t> position;
};

class SentenceSplit : public testing::TestWithParam<SplitRow> {};

TEST_P(SentenceSplit, BestPosition) {
  EXPECT_EQ(split::best_split(GetParam().language, GetParam().letters), GetParam().position);
}

const SplitRow kSplitRows[] = {
    {"TwoFrequentWords", Language::Ru, U"приветмир", 6},
    {"FixedPairNeverSplit", Language::Ru, U"вовторых", std::nullopt},
    {"TypoOnlyLanguageNeverSplit", Language::De, U"hausboot", std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(LayoutFix, SentenceSplit, testing::ValuesIn(kSplitRows),
                         [](const auto& info) { return info.param.name; });

TEST(SentenceSplit, NotAPairLists) {
  EXPECT_TRUE(split::is_not_a_pair(Language::Ru, U"пол", U"дома"));
  EXPECT_TRUE(split::is_not_a_pair(Language::Ru, U"что", U"то"));
  EXPECT_TRUE(split::is_not_a_pair(Language::Ru, U"во", U"вторых"));
  EXPECT_TRUE(split::is_not_a_pair(Language::Uk, U"що", U"небудь"));
  EXPECT_FALSE(split::is_not_a_pair(Language::En, U"pol", U"to"));
  EXPECT_EQ(split::pair_score(split::kSplit, Language::Ru, U"приветми", U"р"), std::nullopt);
}

struct AnswerRow {
  std::string name;
  Replacements list;
  std::optional<std::string> text;  // nothing: no answer
};

class SentenceAnswer : public testing::TestWithParam<AnswerRow> {};

TEST_P(SentenceAnswer, AppliesDisjointReplacements) {
  const std::string text = "ab cd ef ";
  const auto answer = replace_answer(text, GetParam().list, words(text, 0), std::nullopt);
  EXPECT_EQ(answer ? std::optional((*answer)["text"].get<std::string>()) : std::nullopt, GetParam().text);
}

const AnswerRow kAnswerRows[] = {
    {"UnsortedDisjoint", {{{6, 8}, "EF", std::nullopt}, {{0, 2}, "AB", std::nullopt}}, "AB cd EF "},
    {"Overlapping", {{{0, 5}, "x", std::nullopt}, {{3, 5}, "y", std::nullopt}}, std::nullopt},
    {"SameRangeTwice", {{{3, 5}, "x", std::nullopt}, {{3, 5}, "y", std::nullopt}}, std::nullopt},
    {"Touching", {{{0, 2}, "x", std::nullopt}, {{2, 3}, "_", std::nullopt}}, "x_cd ef "},
    {"Empty", {}, std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(LayoutFix, SentenceAnswer, testing::ValuesIn(kAnswerRows),
                         [](const auto& info) { return info.param.name; });

TEST(SentenceAnswer, SwitchOfTheLastWordWins) {
  const std::string text = "ab cd";
  const auto answer = replace_answer(text, {{{3, 5}, "вс", std::string("ru")}}, words(text, 0), std::string("uk"));
  ASSERT_TRUE(answer);
  EXPECT_EQ((*answer)["switchTo"], "ru");
  EXPECT_EQ((*answer)["length"], 2);
}

// Keys typed on the Ukrainian layout that read "міслью" there and "мыслью" on
// the Russian one; without the final key they read "місль", which the spell
// checker here knows in Ukrainian: a dictionary reading that is not the word.
Json partner_reading_request(bool typed_known) {
  return Json{{"keys", test::us_keys("vsckm.")},
              {"boundary", "49"},
              {"active", "uk"},
              {"layouts", Json::array({test::us_layout(), test::ru_layout(), test::uk_layout()})},
              {"pairs", {"en-ru", "ru-uk", "en-uk"}},
              {"known", Json::array({{{"language", "uk"}, {"word", "міслью"}, {"known", typed_known}},
                                     {{"language", "uk"}, {"word", "місль"}, {"known", true}},
                                     {{"language", "ru"}, {"word", "мыслью"}, {"known", true}}})}};
}

TEST(NeighbourDecision, PartnerReadingGoesOnOnlyWithNeighbours) {
  const Json request = partner_reading_request(false);
  int asked = 0;
  const Json against = word::decide_with_neighbours(request, [&] {
    ++asked;
    return false;
  });
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(against, word::decide(request));
  EXPECT_EQ(against["action"], "keep");
  const Json supported = word::decide_with_neighbours(request, [] { return true; });
  EXPECT_EQ(supported, (Json{{"action", "askJudge"}, {"a", "міслью"}, {"b", "мыслью"}}));
}

TEST(NeighbourDecision, KnownTypedWordNeverAsksNeighbours) {
  int asked = 0;
  const Json answer = word::decide_with_neighbours(partner_reading_request(true), [&] {
    ++asked;
    return true;
  });
  EXPECT_EQ(asked, 0);
  EXPECT_EQ(answer["action"], "keep");
}

}  // namespace
}  // namespace kolvi::layout_fix::sentence
