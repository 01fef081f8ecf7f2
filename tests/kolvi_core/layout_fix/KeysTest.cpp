#include <gtest/gtest.h>

#include "kolvi_core/layout_fix/StandardLayouts.h"
#include "layout_fix/keys/Keys.h"
#include "layout_fix/text/Unicode.h"

namespace kolvi::layout_fix {
namespace {

struct KeyTextRow {
  std::string name;
  std::string text;
  std::optional<Key> key;
};

class KeyParse : public testing::TestWithParam<KeyTextRow> {};

TEST_P(KeyParse, ReadsKeyTexts) { EXPECT_EQ(Key::parse(GetParam().text), GetParam().key); }

const KeyTextRow kKeyTexts[] = {
    {"Plain", "12", Key{12, false, false}},
    {"BothModifiers", "12sc", Key{12, true, true}},
    {"CapsOnly", "0c", Key{0, false, true}},
    {"LeadingZeros", "0012", Key{12, false, false}},
    {"LargestCode", "65535", Key{65535, false, false}},
    {"ModifiersSwapped", "12cs", std::nullopt},
    {"ModifierFirst", "s12", std::nullopt},
    {"TrailingSpace", "12 ", std::nullopt},
    {"CodeTooLarge", "65536", std::nullopt},
    {"Empty", "", std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Keys, KeyParse, testing::ValuesIn(kKeyTexts),
                         [](const auto& info) { return info.param.name; });

TEST(Language, ParsesCodeBeforeHyphen) {
  EXPECT_EQ(parse_language("ru-RU"), Language::Ru);
  EXPECT_EQ(parse_language("EN"), std::nullopt);
  EXPECT_EQ(parse_language("en_US"), std::nullopt);
  EXPECT_EQ(parse_language("eng"), std::nullopt);
}

Layout load_one(const Json& value) {
  auto layouts = load_layouts(Json::array({value}), {}, true);
  return layouts.at(0);
}

TEST(LayoutLookup, ShiftWithCapsFallsBack) {
  const Layout us = load_one(test::us_layout());
  EXPECT_EQ(us.lookup(Key{0, true, true}), U'a');   // letter key: the unshifted letter
  EXPECT_EQ(us.lookup(Key{18, true, true}), U'!');  // digit key: the Shift character
  EXPECT_EQ(us.lookup(Key{99, true, true}), std::nullopt);
  EXPECT_EQ(us.lookup(Key{99, false, false}), std::nullopt);
}

TEST(LayoutLoading, TableValuesAndLanguages) {
  Json de = test::de_layout();
  de["table"]["60"] = "ab";
  const Json values = Json::array({de, test::us_layout(), Json{{"id", 5}}, Json::array({"x", "xx", Json::object()})});
  const auto typo = load_layouts(values, {}, true);
  ASSERT_EQ(typo.size(), 2u);
  EXPECT_FALSE(typo[0].chars.contains(Key{60, false, false}));
  EXPECT_TRUE(typo[0].dead_keys.contains(Key{24, false, false}));
  EXPECT_FALSE(keys::all_keys({&typo[0]}).contains(Key{24, false, false}));
  const auto word = load_layouts(values, {}, false);
  ASSERT_EQ(word.size(), 1u);
  EXPECT_EQ(word[0].id, "us");
}

TEST(LayoutPositions, OverridesAndBuiltins) {
  const Layout us = load_one(test::us_layout());
  EXPECT_EQ(us.position_of(0), 2 * 16 + 1);
  EXPECT_EQ(us.position_of(50), geometry::kNoPosition);
  EXPECT_EQ(us.position_of(18), geometry::kNoPosition);
  const Json positions{{"50", "4,1"}};
  const auto table = geometry::positions_from(&positions);
  const auto with = load_layouts(Json::array({test::us_layout()}), table, false);
  EXPECT_EQ(with.at(0).position_of(50), 4 * 16 + 1);
}

struct PairsRow {
  std::string name;
  std::vector<std::string> texts;
  bool accepted;
};

class PairParse : public testing::TestWithParam<PairsRow> {};

TEST_P(PairParse, AcceptsOrRefusesWholeList) {
  EXPECT_EQ(keys::parse_pairs(GetParam().texts).has_value(), GetParam().accepted);
}

const PairsRow kPairs[] = {
    {"TwoPairs", {"en-ru", "ru-uk"}, true},
    {"Empty", {}, true},
    {"SameLanguage", {"en-ru", "en-en"}, false},
    {"TypoOnlyLanguage", {"en-de"}, false},
    {"NoHyphen", {"enru"}, false},
};

INSTANTIATE_TEST_SUITE_P(Keys, PairParse, testing::ValuesIn(kPairs), [](const auto& info) { return info.param.name; });

TEST(KeyRole, AcrossLayouts) {
  const auto layouts = load_layouts(Json::array({test::us_layout(), test::ru_layout()}), {}, false);
  const std::vector<const Layout*> both = {&layouts[0], &layouts[1]};
  EXPECT_EQ(keys::role_of({}, Key{0}), keys::KeyRole::Neither);
  EXPECT_EQ(keys::role_of(both, Key{43}), keys::KeyRole::Ambiguous);          // "," and "б"
  EXPECT_EQ(keys::role_of(both, Key{39}), keys::KeyRole::Ambiguous);          // "'" and "э"
  EXPECT_EQ(keys::role_of(both, Key{18}), keys::KeyRole::Neither);            // "1"
  EXPECT_EQ(keys::role_of(both, Key{18, true}), keys::KeyRole::AlwaysBoundary);  // "!"
  EXPECT_EQ(keys::role_of(both, Key{99}), std::nullopt);
}

TEST(EdgeChar, PunctuationPreferred) {
  const auto layouts = load_layouts(Json::array({test::us_layout(), test::ru_layout()}), {}, false);
  EXPECT_EQ(keys::edge_char(layouts[1], layouts[0], Key{43}), U',');  // б in ru: the US comma
  EXPECT_EQ(keys::edge_char(layouts[0], layouts[1], Key{44}), U'/');
  EXPECT_EQ(keys::edge_char(layouts[0], layouts[1], Key{99}), U' ');
}

TEST(EnglishApostrophe, PlausiblePlaces) {
  for (const auto* word : {U"don't", U"we're", U"it's", U"o'clock", U"l'amour", U"Don\u2019t", U"'em", U"word"}) {
    EXPECT_TRUE(keys::english_apostrophe_plausible(word)) << text::utf8(word);
  }
  for (const auto* word : {U"n't", U"can'", U"x'y", U"rock'n'roll", U"'abc"}) {
    EXPECT_FALSE(keys::english_apostrophe_plausible(word)) << text::utf8(word);
  }
}

TEST(Geometry, AdjacencyOnStaggeredRows) {
  const auto at = [](int row, int column) { return static_cast<std::uint16_t>(row * 16 + column); };
  const auto a = at(2, 1);
  EXPECT_TRUE(geometry::adjacent(a, at(1, 1)));   // Q
  EXPECT_TRUE(geometry::adjacent(a, at(1, 2)));   // W
  EXPECT_TRUE(geometry::adjacent(a, at(2, 2)));   // S
  EXPECT_TRUE(geometry::adjacent(a, at(3, 1)));   // Z
  EXPECT_FALSE(geometry::adjacent(a, at(1, 3)));  // E
  EXPECT_FALSE(geometry::adjacent(a, at(3, 2)));  // X
  EXPECT_FALSE(geometry::adjacent(at(3, 1), at(2, 3)));
  EXPECT_FALSE(geometry::adjacent(at(1, 1), at(3, 1)));
  EXPECT_FALSE(geometry::adjacent(a, a));
  EXPECT_FALSE(geometry::adjacent(a, geometry::kNoPosition));
}

TEST(Geometry, PositionsFromSkipsBadMembers) {
  const Json positions{{"12", "1,1"}, {"13", "+1,2"}, {"x", "1,3"}, {"14", "1"}, {"15", "1,300"}, {"16", "1,-2"}};
  const auto table = geometry::positions_from(&positions);
  EXPECT_EQ(table.size(), 2u);
  EXPECT_TRUE(table.contains(12));
  EXPECT_TRUE(table.contains(13));
}

}  // namespace
}  // namespace kolvi::layout_fix
