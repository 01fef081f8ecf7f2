#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "kolvi_core.h"
#include "kolvi_core/support/CoreCall.h"

namespace kolvi {
namespace {

using nlohmann::json;

std::optional<json> lay_out(const std::string& markdown) {
  const auto answer = test::call(kolvi_credit_layout, json{{"markdown", markdown}}.dump().c_str());
  if (!answer) return std::nullopt;
  return json::parse(*answer);
}

json plain(const std::string& text) { return {{"kind", "plain"}, {"text", text}}; }
json labeled(const std::string& label, const std::string& value) {
  return {{"kind", "labeled"}, {"label", label}, {"value", value}};
}

struct Row {
  std::string name;
  std::string markdown;
  std::string title;
  json lines;
  json footnote;
};

class CreditLayout : public testing::TestWithParam<Row> {};

TEST_P(CreditLayout, LaysOut) {
  const auto laidOut = lay_out(GetParam().markdown);
  ASSERT_TRUE(laidOut.has_value());
  EXPECT_EQ((*laidOut)["title"], GetParam().title);
  EXPECT_EQ((*laidOut)["lines"], GetParam().lines);
  EXPECT_EQ((*laidOut)["footnote"], GetParam().footnote);
}

const std::string k48 = "Сорок вісім знаків у мітці, яка ще є міткою ....";  // 48 code points, 82 bytes

const Row kRows[] = {
    {"Empty", "", "", json::array(), nullptr},
    {"NoTitle", "Plain text. Next one", "", {plain("Plain text"), plain("Next one")}, nullptr},
    {"OpeningMarkersWithoutClosing", "**Title. Body", "", {plain("**Title"), plain("Body")}, nullptr},
    {"EmptyBoldTitle", "**.** Body text.", "", {plain("Body text")}, nullptr},
    {"WhiteSpaceTrimmedAroundTitleAndBody", "\u00a0 **Title.**\u2003 Body. \n", "Title", {plain("Body")}, nullptr},
    {"OneAffiliationSentenceIsFootnoteOnly", "This project is not affiliated with X.", "", json::array(),
     "This project is not affiliated with X."},
    {"FootnoteOnlyFromLastLine",
     "**T.** Not affiliated here. Last line",
     "T",
     {plain("Not affiliated here"), plain("Last line")},
     nullptr},
    {"CaseFoldedFootnoteWord", "**T.** Body. AFFILIATED WITH NOBODY.", "T", {plain("Body")}, "AFFILIATED WITH NOBODY."},
    {"NoSplitBeforeDigitOrLowerCase",
     "Version 1. 2 parts. and more",
     "",
     {plain("Version 1. 2 parts. and more")},
     nullptr},
    {"SplitAfterAbbreviationBeforeCapital", "Text e.g. Text", "", {plain("Text e.g"), plain("Text")}, nullptr},
    {"SplitBeforeLink", "One. [Two](x)", "", {plain("One"), plain("[Two](x)")}, nullptr},
    {"SplitBeforeCyrillicCapital", "Це. Ще", "", {plain("Це"), plain("Ще")}, nullptr},
    {"NoSplitBeforeLatin1Symbol", "Price. \u00d7 two", "", {plain("Price. \u00d7 two")}, nullptr},
    {"TwoSpacesDoNotSplit", "One.  Two", "", {plain("One.  Two")}, nullptr},
    {"ShortestLabel", "Ab: c", "", {labeled("Ab", "c")}, nullptr},
    {"OneCharacterLabelIsPlain", "A: b", "", {plain("A: b")}, nullptr},
    {"LabelOf48CodePoints", k48 + ": v", "", {labeled(k48, "v")}, nullptr},
    {"LabelOf49CodePointsIsPlain", k48 + "x: v", "", {plain(k48 + "x: v")}, nullptr},
    {"ColonWithoutSpaceIsPlain", "Ab:c", "", {plain("Ab:c")}, nullptr},
    {"ColonAndSpaceWithoutValueIsPlain", "Ab: . Next", "", {plain("Ab:"), plain("Next")}, nullptr},
    {"SecondSpaceKeptInValue", "Ab:  c", "", {labeled("Ab", " c")}, nullptr},
    {"LinkBeforeColonIsPlain",
     "Licensed under [CC BY 4.0](https://x.test/)",
     "",
     {plain("Licensed under [CC BY 4.0](https://x.test/)")},
     nullptr},
};

INSTANTIATE_TEST_SUITE_P(Core, CreditLayout, testing::ValuesIn(kRows),
                         [](const auto& info) { return info.param.name; });

const std::string kLinks =
    R"("links":{"parakeetConverted":"https://hub.test/pc","sileroConverted":"s","ctcConverted":"c"})";

std::string first_credit(const std::string& language) {
  const std::string request = R"({"language":")" + language + R"(",)" + kLinks + "}";
  return json::parse(*test::call(kolvi_attribution_all_credits, request.c_str()))[0];
}

TEST(CreditLayout, EnglishSpeechCredit) {
  const auto laidOut = *lay_out(first_credit("en"));
  EXPECT_EQ(laidOut["title"], "Speech recognition");
  const auto& lines = laidOut["lines"];
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0], plain("Parakeet TDT 0.6B v3, created by NVIDIA Corporation"));
  EXPECT_EQ(lines[1]["kind"], "plain");
  EXPECT_EQ(lines[2], labeled("Modified by FluidInference", "converted to Core ML"));
  EXPECT_EQ(lines[3]["label"], "Original");
  EXPECT_EQ(lines[4],
            labeled("Converted snapshot", "[FluidInference/parakeet-tdt-0.6b-v3-coreml](https://hub.test/pc)"));
  EXPECT_EQ(laidOut["footnote"],
            "This project is not affiliated with or endorsed by NVIDIA Corporation or FluidInference.");
}

TEST(CreditLayout, RussianAndUkrainianFootnotes) {
  EXPECT_EQ((*lay_out(first_credit("ru")))["footnote"],
            "Проект не аффилирован с NVIDIA Corporation или FluidInference и не одобрен ими.");
  EXPECT_EQ((*lay_out(first_credit("uk")))["footnote"],
            "Проєкт не афілійований з NVIDIA Corporation або FluidInference і не схвалений ними.");
}

TEST(CreditLayout, TranslationModelsLabelOnlyInEnglish) {
  const auto credit = [](const std::string& language) {
    const std::string request = R"({"language":")" + language +
                                R"(","manifests":[{"id":"a","license":"CC-BY-4.0","sourceURL":"https://h/a",)"
                                R"("sourceRevision":"r"}]})";
    return json::parse(*test::call(kolvi_attribution_translation, request.c_str())).get<std::string>();
  };
  EXPECT_EQ((*lay_out(credit("en")))["lines"][1], labeled("Models used", "[a](https://h/a/tree/r)"));
  EXPECT_EQ((*lay_out(credit("ru")))["lines"][1]["kind"], "plain");
  EXPECT_EQ((*lay_out(credit("uk")))["lines"][1]["kind"], "plain");
}

TEST(CreditLayout, KeysInSortedOrder) {
  EXPECT_EQ(test::call(kolvi_credit_layout, R"({"markdown":"**T.** Ab: c"})"),
            R"({"footnote":null,"lines":[{"kind":"labeled","label":"Ab","value":"c"}],"title":"T"})");
}

TEST(CreditLayout, Refusals) {
  EXPECT_EQ(test::call(kolvi_credit_layout, R"({})"), std::nullopt);
  EXPECT_EQ(test::call(kolvi_credit_layout, R"({"markdown":1})"), std::nullopt);
  EXPECT_EQ(test::call(kolvi_credit_layout, R"(["x"])"), std::nullopt);
}

}  // namespace
}  // namespace kolvi
