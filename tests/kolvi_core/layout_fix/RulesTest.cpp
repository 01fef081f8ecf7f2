#include <gtest/gtest.h>

#include "kolvi_core/layout_fix/StandardLayouts.h"
#include "layout_fix/filters/Filters.h"
#include "layout_fix/history/History.h"
#include "layout_fix/short_rule/ShortRule.h"
#include "layout_fix/text/Unicode.h"

namespace kolvi::layout_fix {
namespace {

struct ReasonRow {
  std::string name;
  std::u32string word;
  std::vector<std::string_view> reasons;
};

class Reasons : public testing::TestWithParam<ReasonRow> {};

TEST_P(Reasons, InOrder) { EXPECT_EQ(filters::reasons(GetParam().word), GetParam().reasons); }

const ReasonRow kReasons[] = {
    {"Digits", U"h2o", {"digits"}},        {"Snake", U"snake_case", {"code"}}, {"Camel", U"camelCase", {"code"}},
    {"Capitals", U"USA", {"caps"}},        {"LongCapitals", U"USAF1", {"digits"}},
    {"CyrillicCapitals", U"ТАСС", {"caps"}}, {"Empty", U"", {"short"}},      {"Domain", U"example.com", {"url"}},
    {"LeadingDot", U".com", {}},           {"FileName", U"file.txt", {}},
};

INSTANTIATE_TEST_SUITE_P(LayoutFix, Reasons, testing::ValuesIn(kReasons), [](const auto& info) { return info.param.name; });

TEST(Filters, BareRangeAndSpellForm) {
  using Range = std::pair<std::size_t, std::size_t>;
  EXPECT_EQ(filters::bare_range(U"‘слово’"), Range(1, 6));
  EXPECT_EQ(filters::bare_range(U"don't"), Range(0, 5));
  EXPECT_EQ(filters::bare_range(U"..."), Range(3, 3));
  EXPECT_EQ(filters::check_text(U"Москва"), U"Москва");
  EXPECT_EQ(filters::check_text(U"NASA"), U"nasa");
  EXPECT_EQ(filters::check_text(U"McDonald"), U"mcdonald");
  EXPECT_EQ(filters::check_text(U"iPhone"), U"iphone");
  EXPECT_EQ(filters::check_text(U"A"), U"A");
  EXPECT_EQ(filters::skip_reason_in(U"USA", Language::En, true), std::nullopt);
  EXPECT_EQ(filters::skip_reason_in(U"camelCase", Language::Ru, false), std::nullopt);
  EXPECT_FALSE(filters::impossible_cyrillic_letters(U"щзщ", Language::En));
}

struct VerdictRow {
  std::string name;
  short_rule::ShortWordFacts facts;
  short_rule::Verdict verdict;
};

class ShortVerdict : public testing::TestWithParam<VerdictRow> {};

TEST_P(ShortVerdict, Decides) { EXPECT_EQ(short_rule::verdict(GetParam().facts), GetParam().verdict); }

using short_rule::Verdict;
const VerdictRow kVerdicts[] = {
    {"OneLetterRussianToEnglish", {U"ш", Language::Ru, Language::En, Answer::Unasked, true}, Verdict::Convert},
    {"OneLetterProtected", {U"в", Language::Ru, Language::En, Answer::Unasked, true}, Verdict::Keep},
    {"OneLetterEToUkrainian", {U"э", Language::Ru, Language::Uk, Answer::Unasked, true}, Verdict::Keep},
    {"OneLetterTypedInEnglish", {U"f", Language::En, Language::Ru, Answer::Unasked, true}, Verdict::Keep},
    {"TwoLettersProtected", {U"to", Language::En, Language::Ru, Answer::Unasked, true}, Verdict::Keep},
    {"ThreeLettersNothingKnown", {U"qzx", Language::En, Language::Ru, Answer::Unasked, false}, Verdict::NoVerdict},
    {"ThreeLettersSpellChecked", {U"qzx", Language::En, Language::Ru, Answer::Yes, true}, Verdict::Keep},
    {"ThreeLettersReadingKnown", {U"qzx", Language::En, Language::Ru, Answer::No, true}, Verdict::Convert},
    {"OnlyApostrophes", {U"''", Language::En, Language::Ru, Answer::Unasked, true}, Verdict::NoVerdict},
    {"FiveLetters", {U"abcde", Language::En, Language::Ru, Answer::Unasked, true}, Verdict::NoVerdict},
};

INSTANTIATE_TEST_SUITE_P(LayoutFix, ShortVerdict, testing::ValuesIn(kVerdicts),
                         [](const auto& info) { return info.param.name; });

TEST(ShortRule, SlipOfTwoLetterWord) {
  const Layouts layouts = load_layouts(Json::array({test::us_layout()}), {}, false);
  const Layout& us = layouts[0];
  const auto letters = [&]() {
    short_rule::PositionMap map;
    for (std::uint16_t code = 0; code <= 50; ++code) {
      if (const auto c = us.lookup(Key{code})) map[*c] = us.position_of(code);
    }
    return map;
  }();
  const std::vector<std::u32string> words = {U"oh", U"no"};
  const auto pos = [&](char32_t c) { return letters.at(c); };
  EXPECT_TRUE(short_rule::is_slip_of(words, U"ho", {pos(U'h'), pos(U'o')}, letters));   // swapped
  EXPECT_FALSE(short_rule::is_slip_of(words, U"oh", {pos(U'o'), pos(U'h')}, letters));  // the word itself
  EXPECT_TRUE(short_rule::is_slip_of(words, U"ob", {pos(U'o'), pos(U'b')}, letters));   // b touches h
  EXPECT_FALSE(short_rule::is_slip_of(words, U"oo", {pos(U'o'), pos(U'o')}, letters));
  EXPECT_FALSE(short_rule::is_slip_of(words, U"ohh", {pos(U'o'), pos(U'h'), pos(U'h')}, letters));
  EXPECT_TRUE(cyrillic_pair::edges_are_signs(us, {}));
  EXPECT_FALSE(cyrillic_pair::edges_are_signs(us, {Key{0}}));
  EXPECT_FALSE(cyrillic_pair::english_reading_mean({}, {Key{0}}));
  EXPECT_TRUE(cyrillic_pair::protects_by_other_language(Language::Ru, U"anything", 5));
}

TEST(History, ReadingsOfEarlierWord) {
  const Layouts layouts = load_layouts(Json::array({test::us_layout(), test::ru_layout()}), {}, false);
  auto keys = test::us_keys("ghbdtn").get<std::vector<std::string>>();
  keys.push_back("43");  // "," on US, "б" on Russian
  const std::vector<HistoryItem> items = {{keys, "49", false}};
  const auto words = history::prepare(items, layouts[0], {&layouts[1]}, {}, history::Depth{});
  ASSERT_EQ(words.size(), 1u);
  EXPECT_EQ(words[0].bare, U"ghbdtn");
  EXPECT_TRUE(words[0].first_of_run);
  const auto& readings = words[0].conversions.at("ru").readings;
  ASSERT_EQ(readings.size(), 2u);
  EXPECT_EQ(readings[0].text, U"приветб ");
  EXPECT_EQ(readings[1].text, U"привет, ");
}

TEST(History, DepthAndStops) {
  const Layouts layouts = load_layouts(Json::array({test::us_layout(), test::ru_layout()}), {}, false);
  const auto item = [](const char* word, const char* boundary, bool space) {
    return HistoryItem{test::us_keys(word).get<std::vector<std::string>>(), std::string(boundary), space};
  };
  const std::vector<HistoryItem> enter = {item("abc", "enter", false), item("def", "49", false)};
  EXPECT_TRUE(history::prepare(enter, layouts[0], {&layouts[1]}, {}, history::Depth{}).empty());
  const std::vector<HistoryItem> many(10, item("abc", "49", false));
  const auto three = history::prepare(many, layouts[0], {&layouts[1]}, {}, history::Depth{3, false});
  ASSERT_EQ(three.size(), 3u);
  EXPECT_FALSE(three.back().first_of_run);
  // A full stop with a space after it ends the sentence under the default depth.
  const std::vector<HistoryItem> sentence = {item("abc", "49", false), item("def", "47", true), item("ghi", "49", false)};
  EXPECT_EQ(history::prepare(sentence, layouts[0], {&layouts[1]}, {}, history::Depth{}).size(), 1u);
  EXPECT_EQ(history::Depth::from_request(Json(2.5)).words, 3);
  EXPECT_EQ(history::Depth::from_request(Json(0)).words, 1);
  EXPECT_EQ(history::Depth::from_request(Json("3")).words, 15);
  EXPECT_TRUE(history::Depth::from_request(std::nullopt).sentence_only);
}

}  // namespace
}  // namespace kolvi::layout_fix
