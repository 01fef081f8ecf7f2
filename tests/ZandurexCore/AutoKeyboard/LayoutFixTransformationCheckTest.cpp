#include <gtest/gtest.h>

#include "AutoKeyboard/LayoutFixTransformationCheck.h"

namespace zandurex {
namespace {

using Result = LayoutFixTransformationCheckResult;
using Kind = Result::Kind;
using List = std::vector<KeyboardTransformation>;

const List stored{{"addr", "12 Main St"}, {"sig", "Regards"}, {"tel", "+1 555"}};

TEST(LayoutFixTransformationCheck, EditingKeepsTheTemplateInItsPlace) {
  EXPECT_EQ(LayoutFixTransformationCheck::check("sig", "Best regards", "sig", stored),
            Result::saved({{"addr", "12 Main St"}, {"sig", "Best regards"}, {"tel", "+1 555"}}));
}

TEST(LayoutFixTransformationCheck, ReplacingAnUnknownTriggerAppends) {
  EXPECT_EQ(LayoutFixTransformationCheck::check("mail", "a@b.c", "gone", stored),
            Result::saved({{"addr", "12 Main St"}, {"sig", "Regards"}, {"tel", "+1 555"}, {"mail", "a@b.c"}}));
}

TEST(LayoutFixTransformationCheck, TriggerIsTrimmedAndLineBreaksBecomeLineFeeds) {
  EXPECT_EQ(LayoutFixTransformationCheck::check("  hi  ", "a\r\nb\rc", std::nullopt, {}),
            Result::saved({{"hi", "a\nb\nc"}}));
}

struct RefusalRow {
  std::string name;
  std::string from;
  std::string to;
  std::optional<std::string> replacing;
  Result expected;
};

class TransformationRefusalTest : public testing::TestWithParam<RefusalRow> {};

TEST_P(TransformationRefusalTest, Refuses) {
  const auto& row = GetParam();
  EXPECT_EQ(LayoutFixTransformationCheck::check(row.from, row.to, row.replacing, stored), row.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, TransformationRefusalTest,
    testing::Values(RefusalRow{"EmptyTrigger", " ", "text", std::nullopt, Result::of(Kind::invalid)},
                    RefusalRow{"TriggerEqualsText", "same", "same", std::nullopt, Result::of(Kind::invalid)},
                    RefusalRow{"ControlCharacter", "a\x01", "text", std::nullopt, Result::of(Kind::invalid)},
                    RefusalRow{"Duplicate", " sig ", "other", std::nullopt, Result::of(Kind::duplicate)},
                    RefusalRow{"DuplicateOfAnotherWhileEditing", "tel", "x", "sig", Result::of(Kind::duplicate)},
                    RefusalRow{"TextOneUnitTooLong", "long", std::string(16001, 'x'), std::nullopt,
                               Result::tooLong(16000)},
                    // 8000 characters outside the BMP are 16000 UTF-16 units; one letter more is too long.
                    RefusalRow{"AstralCharactersCountTwice", "emoji",
                               [] {
                                 std::string text;
                                 for (int i = 0; i < 8000; ++i) text += "\U0001F600";
                                 return text + "x";
                               }(),
                               std::nullopt, Result::tooLong(16000)}),
    [](const auto& info) { return info.param.name; });

TEST(LayoutFixTransformationCheck, TextOfExactlyTheLimitIsAccepted) {
  EXPECT_EQ(LayoutFixTransformationCheck::check("long", std::string(16000, 'x'), std::nullopt, {}).kind, Kind::saved);
}

TEST(LayoutFixTransformationCheck, AThousandTemplatesMayBeEditedButNotJoined) {
  List full;
  for (int i = 0; i < 1000; ++i) full.push_back({"t" + std::to_string(i), "text"});
  EXPECT_EQ(LayoutFixTransformationCheck::check("t5", "new text", "t5", full).kind, Kind::saved);
  EXPECT_EQ(LayoutFixTransformationCheck::check("t1000", "text", std::nullopt, full), Result::of(Kind::limit));
}

TEST(LayoutFixTransformationCheck, TextsTogetherOverTheTotalLimit) {
  List big;
  for (int i = 0; i < 13; ++i) big.push_back({"b" + std::to_string(i), std::string(15000, 'x')});
  EXPECT_EQ(LayoutFixTransformationCheck::check("last", std::string(6000, 'y'), std::nullopt, big),
            Result::totalTooLong(200000));
}

}  // namespace
}  // namespace zandurex
