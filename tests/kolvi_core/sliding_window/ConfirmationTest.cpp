#include <gtest/gtest.h>

#include "kolvi_core.h"
#include "kolvi_core/support/AnswerRow.h"
#include "kolvi_core/support/CoreCall.h"

namespace kolvi {
namespace {

using test::AnswerRow;

class SlidingWindowConfirm : public testing::TestWithParam<AnswerRow> {};

TEST_P(SlidingWindowConfirm, Answers) {
  EXPECT_EQ(test::call(kolvi_sliding_window_confirm, GetParam().request.c_str()), GetParam().answer);
}

const AnswerRow kRows[] = {
    {"ThreeNewestAgreeByDefault", R"({"parses":["hello world","hello world how","hello world how are"]})",
     R"({"confirmed":"hello world","confirmedWords":2,"parses":["hello world","hello world how","hello world how are"],"prependedWords":0,"removedWords":0,"volatile":"how are"})"},
    {"TwoDecodesConfirmNothing", R"({"parses":["a b","a b c"]})",
     R"({"confirmed":"","confirmedWords":0,"parses":["a b","a b c"],"prependedWords":0,"removedWords":0,"volatile":"a b c"})"},
    {"ZeroRoundsConfirmNewestWhole", R"({"parses":["one  two"],"stableRounds":0})",
     R"({"confirmed":"one two","confirmedWords":2,"parses":["one  two"],"prependedWords":0,"removedWords":0,"volatile":""})"},
    {"NewestSpellingWinsOverCaseAndPunctuation", R"({"parses":["Hello, world","hello world."],"stableRounds":1})",
     R"({"confirmed":"hello world.","confirmedWords":2,"parses":["Hello, world","hello world."],"prependedWords":0,"removedWords":0,"volatile":""})"},
    {"ConfirmedLongerThanNewestStays", R"({"confirmed":"a b c","parses":["a b"],"stableRounds":0})",
     R"({"confirmed":"a b c","confirmedWords":3,"parses":["a b"],"prependedWords":0,"removedWords":0,"volatile":""})"},
    {"PositionsTakenAtFaceValue", R"({"confirmed":"x y z","parses":["a b c d e"],"stableRounds":0})",
     R"({"confirmed":"x y z d e","confirmedWords":5,"parses":["a b c d e"],"prependedWords":0,"removedWords":0,"volatile":""})"},
    {"NewWordsJoinConfirmedWithOneSpace", R"({"confirmed":"hello","parses":["hello there you","hello there","hello there"]})",
     R"({"confirmed":"hello there","confirmedWords":2,"parses":["hello there you","hello there","hello there"],"prependedWords":0,"removedWords":0,"volatile":""})"},
    {"TabDoesNotSeparateWords", R"({"parses":["a\tb c"],"stableRounds":0})",
     R"({"confirmed":"a\tb c","confirmedWords":2,"parses":["a\tb c"],"prependedWords":0,"removedWords":0,"volatile":""})"},
    {"NullStableRoundsMeansTwo", R"({"parses":["a","a b"],"stableRounds":null})",
     R"({"confirmed":"","confirmedWords":0,"parses":["a","a b"],"prependedWords":0,"removedWords":0,"volatile":"a b"})"},
    {"EmptyParsesKeepConfirmed", R"({"confirmed":"a b","parses":[]})",
     R"({"confirmed":"a b","confirmedWords":2,"parses":[],"prependedWords":0,"removedWords":0,"volatile":""})"},
    {"HeadAlignmentPrependsConfirmedWord",
     R"({"alignConfirmedHead":true,"confirmed":"we went to","parses":["we went to the park today","went to the park today"]})",
     R"({"confirmed":"we went to","confirmedWords":3,"parses":["we went to the park today","we went to the park today"],"prependedWords":1,"removedWords":0,"volatile":"the park today"})"},
    {"HeadAlignmentDropsFrozenWord",
     R"({"alignConfirmedHead":true,"confirmed":"how are","frozen":"hello there","parses":["how are you doing","there how are you doing"]})",
     R"({"confirmed":"how are","confirmedWords":2,"parses":["how are you doing","how are you doing"],"prependedWords":0,"removedWords":1,"volatile":"you doing"})"},
    {"HeadAlignmentNeedsSupportingDecode",
     R"({"alignConfirmedHead":true,"confirmed":"we went to","parses":["went  to the park today"]})",
     R"({"confirmed":"we went to","confirmedWords":3,"parses":["went to the park today"],"prependedWords":0,"removedWords":0,"volatile":"park today"})"},
    {"HeadAlignmentRefusesDisagreeingCandidates",
     R"({"alignConfirmedHead":true,"confirmed":"a b","frozen":"x","parses":["a b c d","a b x a b","x a b c d"]})",
     R"({"confirmed":"a b","confirmedWords":2,"parses":["a b c d","a b x a b","x a b c d"],"prependedWords":0,"removedWords":0,"volatile":"b c d"})"},
    {"NegativeStableRoundsRefused", R"({"parses":[],"stableRounds":-1})", std::nullopt},
    {"FractionalStableRoundsRefused", R"({"parses":[],"stableRounds":2.5})", std::nullopt},
    {"StableRoundsWithExponentRefused", R"({"parses":[],"stableRounds":2e0})", std::nullopt},
    {"MissingParsesRefused", R"({"confirmed":"a"})", std::nullopt},
    {"NullParsesRefused", R"({"parses":null})", std::nullopt},
    {"NonStringParseRefused", R"({"parses":["a",1]})", std::nullopt},
    {"NumberConfirmedRefused", R"({"parses":[],"confirmed":1})", std::nullopt},
    {"ArrayFrozenRefused", R"({"parses":[],"frozen":[]})", std::nullopt},
    {"StringAlignFlagRefused", R"({"parses":[],"alignConfirmedHead":"yes"})", std::nullopt},
    {"ArrayRequestRefused", R"([])", std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Core, SlidingWindowConfirm, testing::ValuesIn(kRows), test::row_name);

TEST(SlidingWindowStableRounds, ConstantTwo) {
  EXPECT_EQ(test::call_constant(kolvi_sliding_window_stable_rounds), R"({"stableRounds":2})");
}

}  // namespace
}  // namespace kolvi
