#include <gtest/gtest.h>

#include "AutoKeyboard/LayoutFixTemplateSearch.h"
#include "ZandurexCore/AutoKeyboard/StandardLayouts.h"

namespace zandurex {
namespace {

using Matches = std::vector<LayoutFixTemplateMatch>;

const std::vector<KeyboardTransformation> templates{
    {"addr", "Ship to the sig office"}, {"sig", "Regards"}, {"list", "one\ntwo"}, {"привет", "Hello there"}};

TEST(LayoutFixTemplateSearch, AnEmptyQueryFindsEveryTemplateInOrderWithItsPasteFlag) {
  EXPECT_EQ(LayoutFixTemplateSearch::search("", templates, {}, std::nullopt),
            (Matches{{0, false}, {1, false}, {2, true}, {3, false}}));
}

TEST(LayoutFixTemplateSearch, TriggerStartsComeBeforeTextMatches) {
  EXPECT_EQ(LayoutFixTemplateSearch::search("SIG", templates, {}, std::nullopt), (Matches{{1, false}, {0, false}}));
}

TEST(LayoutFixTemplateSearch, AQueryTypedOnTheOtherLayoutFindsTheTriggerOnlyWithTheCurrentLayout) {
  // "ghb" typed on the US layout is "при" on the Russian one.
  EXPECT_EQ(LayoutFixTemplateSearch::search("ghb", templates, test::usAndRu(), "us"), (Matches{{3, false}}));
  EXPECT_EQ(LayoutFixTemplateSearch::search("ghb", templates, test::usAndRu(), std::nullopt), Matches{});
}

TEST(LayoutFixTemplateSearch, ARequestThatCannotBeSentFindsNothing) {
  EXPECT_EQ(LayoutFixTemplateSearch::search("\xff", templates, {}, std::nullopt), Matches{});
}

struct PasteRow {
  std::string name;
  std::string text;
  bool paste;
};

class NeedsPasteTest : public testing::TestWithParam<PasteRow> {};

TEST_P(NeedsPasteTest, Decides) { EXPECT_EQ(LayoutFixTemplateSearch::needsPaste(GetParam().text), GetParam().paste); }

INSTANTIATE_TEST_SUITE_P(Rows, NeedsPasteTest,
                         testing::Values(PasteRow{"Empty", "", false},
                                         PasteRow{"HundredCharacters", std::string(100, 'a'), false},
                                         PasteRow{"HundredAndOneCharacters", std::string(101, 'a'), true},
                                         PasteRow{"HundredCyrillicLetters",
                                                  [] {
                                                    std::string text;
                                                    for (int i = 0; i < 100; ++i) text += "ж";
                                                    return text;
                                                  }(),
                                                  false},
                                         PasteRow{"Tab", "a\tb", true}, PasteRow{"LineFeed", "a\nb", true},
                                         PasteRow{"NotUtf8SoTheCoreCannotTell", "\xff", true}),
                         [](const auto& info) { return info.param.name; });

TEST(LayoutFixTemplateMatch, PasteMayBeAbsent) {
  EXPECT_EQ(nlohmann::json::parse(R"({"index": 2})").get<LayoutFixTemplateMatch>(), (LayoutFixTemplateMatch{2, false}));
  EXPECT_ANY_THROW(nlohmann::json::parse(R"({"paste": true})").get<LayoutFixTemplateMatch>());
}

}  // namespace
}  // namespace zandurex
