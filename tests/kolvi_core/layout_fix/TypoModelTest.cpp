// The slip model under the typo answers: edit kinds, slip classes, costs,
// case shapes and the own-word test, on the US and Russian key tables.
#include <gtest/gtest.h>

#include <set>

#include "kolvi_core/layout_fix/StandardLayouts.h"
#include "layout_fix/geometry/Geometry.h"
#include "layout_fix/keys/Keys.h"
#include "layout_fix/text/Unicode.h"
#include "layout_fix/typo/OwnWord.h"
#include "layout_fix/typo/TypoCandidates.h"
#include "layout_fix/typo/TypoChannel.h"

namespace kolvi::layout_fix {
namespace {

using typo_candidates::EditKind;
using typo_channel::EditClass;

const Layout& us() {
  static const Layouts layouts = load_layouts(Json::array({test::us_layout()}), {}, true);
  return layouts.front();
}

const Layout& ru() {
  static const Layouts layouts = load_layouts(Json::array({test::ru_layout()}), {}, true);
  return layouts.front();
}

// Key positions of a word typed on the US layout.
std::vector<std::uint16_t> positions_of(const std::string& word) {
  std::vector<std::uint16_t> out;
  for (const auto& key : test::us_keys(word)) out.push_back(us().position_of(Key::parse(key.get<std::string>())->code));
  return out;
}

struct SlipRow {
  std::string name;
  std::string typed;
  std::string candidate;
  std::optional<EditKind> kind;  // standard, non-strict omission
  EditClass edit;
};

void PrintTo(const SlipRow& row, std::ostream* os) { *os << row.name; }

class Slip : public testing::TestWithParam<SlipRow> {};

TEST_P(Slip, KindAndClass) {
  const auto& row = GetParam();
  const auto typed = text::utf32(row.typed), candidate = text::utf32(row.candidate);
  const auto positions = positions_of(row.typed);
  EXPECT_EQ(typo_candidates::one_edit(typed, positions, candidate, us(), false), row.kind);
  EXPECT_EQ(typo_channel::name(typo_channel::classify_edit(typed, positions, candidate, us()).edit),
            typo_channel::name(row.edit));
}

const SlipRow kSlipRows[] = {
    {"SwapTeh", "teh", "the", EditKind::Transposition, EditClass::SwapCrossHand},
    {"SwapHte", "hte", "the", EditKind::Transposition, EditClass::SwapCrossHand},
    {"SwapThroughOne", "trehe", "there", EditKind::Transposition, EditClass::SwapThroughOne},
    {"RowNeighbourThw", "thw", "the", EditKind::Substitution, EditClass::RowNeighbour},
    {"RowNeighbourThr", "thr", "the", EditKind::Substitution, EditClass::RowNeighbour},
    {"VerticalThd", "thd", "the", EditKind::Substitution, EditClass::Vertical},
    {"MirrorThi", "thi", "the", std::nullopt, EditClass::Mirror},
    {"FarThm", "thm", "the", std::nullopt, EditClass::Far},
    {"FarThx", "thx", "the", std::nullopt, EditClass::Far},
    {"RepeatTthe", "tthe", "the", EditKind::Extra, EditClass::InsertRepeat},
    {"RepeatThee", "thee", "the", EditKind::Extra, EditClass::InsertRepeat},
    {"NeighbourThre", "thre", "the", EditKind::Extra, EditClass::InsertNeighbour},
    {"OtherKeyTqhe", "tqhe", "the", std::nullopt, EditClass::InsertOther},
    {"OmissionTh", "th", "the", EditKind::Omission, EditClass::Omission},
    {"DoubledLeter", "leter", "letter", EditKind::Omission, EditClass::OmissionDoubled},
    {"TwoApart", "thexx", "the", std::nullopt, EditClass::Far},
};

INSTANTIATE_TEST_SUITE_P(Typo, Slip, testing::ValuesIn(kSlipRows),
                         [](const auto& info) { return info.param.name; });

TEST(TypoSlip, InsertOtherNamesTheNeighbourKeys) {
  const auto positions = positions_of("thqe");
  const auto c = typo_channel::classify_edit(U"thqe", positions, U"the", us());
  EXPECT_EQ(c.edit, EditClass::InsertOther);
  EXPECT_EQ(c.first, positions[1]);
  EXPECT_EQ(c.second, positions[3]);
  EXPECT_GE(typo_channel::other_key_divisor(us(), c), 1.0F);
  EXPECT_EQ(typo_channel::other_key_divisor(us(), {}), 26.0F);
}

TEST(TypoSlip, StrictOmissionNeedsANeighbourKey) {
  // The left-out H neither repeats a neighbour nor sits next to T or E.
  EXPECT_EQ(typo_candidates::one_edit(U"te", positions_of("te"), U"the", us(), true), std::nullopt);
  EXPECT_EQ(typo_candidates::one_edit(U"lete", positions_of("lete"), U"lette", us(), true), EditKind::Omission);
}

struct CostRow {
  std::string name;
  std::u32string typed, candidate;
  float cost;
};

void PrintTo(const CostRow& row, std::ostream* os) { *os << row.name; }

class Cost : public testing::TestWithParam<CostRow> {};

TEST_P(Cost, OnUsKeys) {
  EXPECT_FLOAT_EQ(typo_cost::cost(GetParam().typed, GetParam().candidate, us()), GetParam().cost);
}

const CostRow kCostRows[] = {
    {"Same", U"word", U"word", 0.0F},
    {"AdjacentSwap", U"teh", U"the", 0.5F},
    {"SwapAtStart", U"hte", U"the", 0.5F},
    {"NeighbourKey", U"thw", U"the", 0.5F},
    {"FarKey", U"thm", U"the", 1.0F},
    {"LeftOut", U"th", U"the", 0.75F},
    {"ExtraRepeat", U"tthe", U"the", 0.5F},
    {"ExtraFar", U"thpe", U"the", 1.0F},
    {"MovedAcrossTwo", U"hetx", U"thex", 0.5F},
    {"EmptyTyped", U"", U"ab", 1.5F},
};

INSTANTIATE_TEST_SUITE_P(Typo, Cost, testing::ValuesIn(kCostRows), [](const auto& info) { return info.param.name; });

TEST(TypoCase, ShapesAndCasing) {
  using typo_candidates::CaseShape;
  EXPECT_EQ(typo_candidates::case_of(U"iPhone"), CaseShape::Other);
  EXPECT_EQ(typo_candidates::case_of(U"Paris"), CaseShape::Capitalised);
  EXPECT_EQ(typo_candidates::case_of(U"o'clock"), CaseShape::Lower);
  EXPECT_EQ(typo_candidates::case_of(U"123"), CaseShape::Other);
  EXPECT_EQ(typo_candidates::with_case(U"straße", true), U"Straße");
  EXPECT_EQ(typo_candidates::with_case(U"ßa", true), U"SSa");
  EXPECT_EQ(typo_candidates::lower(U"STRASSE"), U"strasse");
}

TEST(TypoCase, LanguageLetters) {
  for (const Language language : kLanguages) {
    EXPECT_TRUE(typo_candidates::fits_language(U'\u2019', language));
    EXPECT_TRUE(typo_candidates::fits_language(U'-', language));
  }
  EXPECT_FALSE(typo_candidates::fits_language(U'ё', Language::En));
  EXPECT_TRUE(typo_candidates::fits_language(U'ё', Language::Uk));
  EXPECT_FALSE(typo_candidates::fits_language(U'ß', Language::Es));
  EXPECT_TRUE(typo_candidates::fits_language(U'Ä', Language::De));
}

TEST(TypoVariants, NeverTheTypedWordAndNoRepeats) {
  const auto letters = std::u32string(U"thw");
  const auto variants = typo_candidates::variants(letters, positions_of("thw"), us(), typo::tuning(Language::En), false);
  ASSERT_FALSE(variants.empty());
  std::set<std::u32string> distinct(variants.begin(), variants.end());
  EXPECT_EQ(distinct.size(), variants.size());
  EXPECT_FALSE(distinct.contains(letters));
  EXPECT_TRUE(distinct.contains(U"the"));
  typo::Tuning few = typo::tuning(Language::En);
  few.max_variants = 3;
  const auto capped = typo_candidates::variants(letters, positions_of("thw"), us(), few, true);
  ASSERT_EQ(capped.size(), 3U);
  EXPECT_EQ(capped.front(), typo_candidates::with_case(variants.front(), true));
}

TEST(TypoVariants, LongerLowerCasingReadsNoMissingPosition) {
  // İ lower-cases to two characters; the second has no key position.
  const auto letters = typo_candidates::lower(U"İst");
  ASSERT_EQ(letters.size(), 4U);
  const auto variants = typo_candidates::variants(letters, {0xFFFF, 0xFFFF, 0xFFFF}, us(), typo::tuning(Language::En), false);
  EXPECT_FALSE(variants.empty());
}

struct OwnRow {
  std::string name;
  std::string typed;
  bool own;
};

void PrintTo(const OwnRow& row, std::ostream* os) { *os << row.name; }

class OwnWord : public testing::TestWithParam<OwnRow> {};

TEST_P(OwnWord, OnUsKeys) {
  const auto chars = text::utf32(GetParam().typed);
  EXPECT_EQ(layout_typo::is_own_word_or_slip(chars, positions_of(text::lower(GetParam().typed)), us()), GetParam().own);
}

const OwnRow kOwnRows[] = {
    {"ListedWord", "there", true},
    {"CapitalsListed", "THE", true},
    {"Transposed", "teh", true},
    {"NeighbourKey", "thw", true},
    {"NoWordNear", "ghbdtn", false},
};

INSTANTIATE_TEST_SUITE_P(Typo, OwnWord, testing::ValuesIn(kOwnRows), [](const auto& info) { return info.param.name; });

TEST(TypoOwnWord, RussianTypedOnItsLayout) {
  EXPECT_FALSE(layout_typo::is_own_word_or_slip(U"ghbdtn", {}, us()));
  EXPECT_TRUE(layout_typo::is_own_word_or_slip(U"привет", {}, ru()));
}

}  // namespace
}  // namespace kolvi::layout_fix
