#include <gtest/gtest.h>

#include "AutoKeyboard/AbbreviationEdits.h"
#include "AutoKeyboard/KeyboardTransformation.h"

namespace zandurex {
namespace {

using Words = std::vector<std::string>;

const Words builtIn{"API", "KPI"};

TEST(AbbreviationEdits, EffectiveHidesRemovedAddsAddedAndSorts) {
  AbbreviationEdits edits;
  edits.removed["en"] = {"API"};
  edits.added["en"] = {"SDK", "KPI"};
  EXPECT_EQ(edits.effective("en", builtIn), (Words{"KPI", "SDK"}));
  EXPECT_EQ(edits.effective("ru", builtIn), builtIn);
}

TEST(AbbreviationEdits, EffectiveCountsCanonicallyEquivalentWordsOnce) {
  AbbreviationEdits edits;
  edits.added["uk"] = {"ЇЖАК", "\u0406\u0308ЖАК"};  // precomposed Ї, then І with a combining diaeresis
  EXPECT_EQ(edits.effective("uk", {}), (Words{"ЇЖАК"}));
}

TEST(AbbreviationEdits, AddingAHiddenBuiltInWordShowsItAgainWithoutAddingIt) {
  AbbreviationEdits edits;
  edits.removed["en"] = {"API", "API"};
  edits.add("API", "en", builtIn);
  EXPECT_EQ(edits.removed["en"], Words{});
  EXPECT_FALSE(edits.added.contains("en"));
}

TEST(AbbreviationEdits, AddingANewWordAppendsItOnce) {
  AbbreviationEdits edits;
  edits.add("SDK", "en", builtIn);
  edits.add("SDK", "en", builtIn);
  edits.add("CRM", "en", builtIn);
  EXPECT_EQ(edits.added["en"], (Words{"SDK", "CRM"}));
}

TEST(AbbreviationEdits, RemovingAnAddedWordOnlyDropsTheAddition) {
  AbbreviationEdits edits;
  edits.added["en"] = {"SDK"};
  edits.remove("SDK", "en", builtIn);
  EXPECT_EQ(edits.added["en"], Words{});
  EXPECT_FALSE(edits.removed.contains("en"));
}

TEST(AbbreviationEdits, RemovingABuiltInWordTwiceHidesItOnce) {
  AbbreviationEdits edits;
  edits.remove("KPI", "en", builtIn);
  edits.remove("KPI", "en", builtIn);
  EXPECT_EQ(edits.removed["en"], Words{"KPI"});
}

TEST(AbbreviationEdits, ResetEmptiesOneLanguageOnly) {
  AbbreviationEdits edits;
  edits.added = {{"en", {"SDK"}}, {"ru", {"ЦРУ"}}};
  edits.removed = {{"en", {"API"}}};
  edits.reset("en");
  EXPECT_EQ(edits.added, (AbbreviationEdits::Lists{{"en", {}}, {"ru", {"ЦРУ"}}}));
  EXPECT_EQ(edits.removed, (AbbreviationEdits::Lists{{"en", {}}}));
}

TEST(AbbreviationEdits, MissingMapsReadAsNoLanguagesNotAsEmpty) {
  EXPECT_EQ(nlohmann::json::parse("{}").get<AbbreviationEdits>(), AbbreviationEdits{});
  EXPECT_NE(AbbreviationEdits{}, AbbreviationEdits::empty());
  const auto onlyAdded = nlohmann::json::parse(R"({"added": {"en": ["SDK"]}})").get<AbbreviationEdits>();
  EXPECT_EQ(onlyAdded.added, (AbbreviationEdits::Lists{{"en", {"SDK"}}}));
  EXPECT_TRUE(onlyAdded.removed.empty());
  EXPECT_ANY_THROW(nlohmann::json::parse("[]").get<AbbreviationEdits>());
}

TEST(AbbreviationEdits, WritesBothMapsAlways) {
  const nlohmann::json json = AbbreviationEdits{};
  EXPECT_EQ(json, nlohmann::json::parse(R"({"added": {}, "removed": {}})"));
}

TEST(KeyboardTransformation, ATemplateWithoutItsTextDoesNotRead) {
  EXPECT_ANY_THROW(nlohmann::json::parse(R"([{"from": "sig"}])").get<std::vector<KeyboardTransformation>>());
  EXPECT_EQ(nlohmann::json::parse(R"({"from": "sig", "to": "x"})").get<KeyboardTransformation>(),
            (KeyboardTransformation{"sig", "x"}));
}

}  // namespace
}  // namespace zandurex
