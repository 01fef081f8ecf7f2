#include <gtest/gtest.h>

#include <algorithm>

#include "AutoKeyboard/LayoutFixAbbreviations.h"
#include "ZandurexCore/AutoKeyboard/StandardLayouts.h"

namespace zandurex {
namespace {

using Reason = AbbreviationCheck::Reason;

AbbreviationCheck check(const std::string& language, const std::string& word,
                        const AbbreviationEdits& edits = AbbreviationEdits::empty(),
                        const std::optional<std::string>& replacing = std::nullopt) {
  return LayoutFixAbbreviations::check(language, word, test::usAndRu(), edits, replacing);
}

TEST(LayoutFixAbbreviations, BuiltInListsOfEveryLanguageAreSorted) {
  const auto lists = LayoutFixAbbreviations::builtInLists();
  for (const auto& language : AbbreviationEdits::languages()) {
    ASSERT_TRUE(lists.contains(language)) << language;
    EXPECT_FALSE(lists.at(language).empty()) << language;
    EXPECT_TRUE(std::is_sorted(lists.at(language).begin(), lists.at(language).end())) << language;
  }
}

TEST(LayoutFixAbbreviations, AcceptsANewWordTrimmedInCapitals) {
  EXPECT_EQ(check("en", " zqx "), AbbreviationCheck::ok("ZQX"));
}

TEST(LayoutFixAbbreviations, ChangingAnAbbreviationIntoItselfIsNoDuplicate) {
  AbbreviationEdits edits = AbbreviationEdits::empty();
  edits.added["en"] = {"ZQX"};
  EXPECT_EQ(check("en", "zqx ", edits, "ZQX"), AbbreviationCheck::ok("ZQX"));
  EXPECT_EQ(check("en", "zqx ", edits), AbbreviationCheck::refused(Reason::duplicate));
}

TEST(LayoutFixAbbreviations, ABuiltInWordIsADuplicateUnlessHidden) {
  const auto builtIn = LayoutFixAbbreviations::builtInLists().at("en").front();
  EXPECT_EQ(check("en", builtIn), AbbreviationCheck::refused(Reason::duplicate));
  AbbreviationEdits edits = AbbreviationEdits::empty();
  edits.removed["en"] = {builtIn};
  const auto hidden = check("en", builtIn, edits);
  EXPECT_FALSE(!hidden.isOk() && hidden.reason == Reason::duplicate);
}

TEST(LayoutFixAbbreviations, KeysThatSpellACommonWordOnTheOtherLayoutAreRefusedWithTheReading) {
  // R, F, R on the Russian layout spell "как".
  EXPECT_EQ(check("en", "RFR"), AbbreviationCheck::refused(Reason::word, "ru", "КАК"));
}

TEST(LayoutFixAbbreviations, KeysThatSpellABuiltInAbbreviationOnTheOtherLayoutClash) {
  // Ф, З, Ш sit on the keys of A, P, I.
  EXPECT_EQ(check("ru", "фзш"), AbbreviationCheck::refused(Reason::clash, "en", "API"));
}

struct FormRow {
  std::string name;
  std::string language;
  std::string word;
  std::vector<LayoutFixLayout> layouts;
};

class AbbreviationFormTest : public testing::TestWithParam<FormRow> {};

TEST_P(AbbreviationFormTest, RefusedAsForm) {
  const auto& row = GetParam();
  EXPECT_EQ(
      LayoutFixAbbreviations::check(row.language, row.word, row.layouts, AbbreviationEdits::empty(), std::nullopt),
      AbbreviationCheck::refused(Reason::form));
}

INSTANTIATE_TEST_SUITE_P(Rows, AbbreviationFormTest,
                         testing::Values(FormRow{"TwoLetters", "en", "ab", test::usAndRu()},
                                         FormRow{"FiveLetters", "en", "abcde", test::usAndRu()},
                                         FormRow{"Digit", "en", "A1B", test::usAndRu()},
                                         FormRow{"LatinForRussian", "ru", "ABC", test::usAndRu()},
                                         // The core refuses these requests outright.
                                         FormRow{"UnknownLanguage", "xx", "ABC", test::usAndRu()},
                                         FormRow{"NoLayoutOfTheLanguage", "ru", "ЩЪЫ", {test::usLayout()}}),
                         [](const auto& info) { return info.param.name; });

TEST(AbbreviationCheck, ReasonsHaveTheirRawTexts) {
  for (const auto reason : {Reason::form, Reason::duplicate, Reason::clash, Reason::word}) {
    EXPECT_EQ(abbreviationReasonNamed(rawValue(reason)), reason);
  }
  EXPECT_EQ(abbreviationReasonNamed("other"), std::nullopt);
}

}  // namespace
}  // namespace zandurex
