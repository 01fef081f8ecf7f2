#include <gtest/gtest.h>

#include "kolvi_core.h"
#include "kolvi_core/support/CoreCall.h"

namespace kolvi {
namespace {

struct Row {
  std::string name;
  std::string request;
  std::optional<std::string> terms;  // nothing: null answer; else the migrated preset's terms
};

class TermPresetMigrateReplacements : public testing::TestWithParam<Row> {};

TEST_P(TermPresetMigrateReplacements, Migrates) {
  const auto answer = test::call(kolvi_term_preset_migrate_replacements, GetParam().request.c_str());
  if (!GetParam().terms) {
    EXPECT_EQ(answer, std::nullopt);
    return;
  }
  EXPECT_EQ(answer, R"({"preset":{"id":"general","languages":[],"name":"","terms":)" + *GetParam().terms + "}}");
}

std::string term(const char* text, const char* heard, const char* unconditional) {
  return std::string(R"({"ambiguous":[],"heard":)") + heard + R"(,"text":")" + text + R"(","unconditional":)" +
         unconditional + "}";
}

#define BUNDLED R"("bundled":{"id":"general","name":"Общий","languages":["ru"],"terms":[{"text":"в Украине","heard":["в украине"]},{"text":"Kolvi","heard":["колви"],"unconditional":true}]})"

const std::string kBundledTerms =
    term("в Украине", R"(["в украине"])", "[]") + "," + term("Kolvi", R"(["колви"])", R"(["колви"])");

const Row kRows[] = {
    {"RussianDefaultsWithoutOldList", "{" BUNDLED "}",
     "[" + term("в Украине", R"(["в украине","на Украине"])", R"(["на Украине"])") + "," +
         term("Kolvi", R"(["колви"])", R"(["колви"])") + "," +
         term("в Украину", R"(["на Украину"])", R"(["на Украину"])") + "," +
         term("из Украины", R"(["с Украины"])", R"(["с Украины"])") + "]"},
    {"NullLanguageMeansRussian", "{" BUNDLED R"(,"language":null,"replacements":null})",
     "[" + term("в Украине", R"(["в украине","на Украине"])", R"(["на Украине"])") + "," +
         term("Kolvi", R"(["колви"])", R"(["колви"])") + "," +
         term("в Украину", R"(["на Украину"])", R"(["на Украину"])") + "," +
         term("из Украины", R"(["с Украины"])", R"(["с Украины"])") + "]"},
    {"OtherLanguageNoDefaults", "{" BUNDLED R"(,"language":"en"})", "[" + kBundledTerms + "]"},
    {"WhiteSpaceOldListMigratesNothing", "{" BUNDLED R"(,"replacements":" \n\t"})", "[" + kBundledTerms + "]"},
    {"EntriesTrimmedAndBlankDropped",
     R"({"bundled":{},"replacements":"{\"entries\":[{\"heard\":\"  a \",\"write\":\" b \"},{\"heard\":\"c\",\"write\":\"  \"},5,{\"heard\":\"x\"},{\"heard\":\"d\",\"write\":7}]}"})",
     "[" + term("b", R"(["a"])", R"(["a"])") + "]"},
    {"SameWriteMergesHeardForms",
     R"({"bundled":{"terms":null},"replacements":"{\"entries\":[{\"heard\":\"a\",\"write\":\"X\"},{\"heard\":\"b\",\"write\":\"X\"},{\"heard\":\"a\",\"write\":\"X\"}]}"})",
     "[" + term("X", R"(["a","b"])", R"(["a","b"])") + "]"},
    {"PresetIdentityNotCopied", R"({"bundled":{"id":"mine","name":"N","languages":["en"]},"replacements":""})", "[]"},
    {"MissingBundledRefused", R"({"replacements":""})", std::nullopt},
    {"ArrayBundledRefused", R"({"bundled":[]})", std::nullopt},
    {"NumberLanguageRefused", R"({"bundled":{},"language":5})", std::nullopt},
    {"NumberReplacementsRefused", R"({"bundled":{},"replacements":5})", std::nullopt},
    {"MalformedBundledTermsRefused", R"({"bundled":{"terms":"x"}})", std::nullopt},
    {"BundledTermWithoutTextRefused", R"({"bundled":{"terms":[{"heard":["a"]}]}})", std::nullopt},
};

#undef BUNDLED

INSTANTIATE_TEST_SUITE_P(Core, TermPresetMigrateReplacements, testing::ValuesIn(kRows),
                         [](const auto& info) { return info.param.name; });

struct UnreadableRow {
  std::string name;
  std::string replacements;  // JSON string literal of the old file
};

class TermPresetUnreadableOldList : public testing::TestWithParam<UnreadableRow> {};

// An unreadable old list is answered, not refused, and the bundled terms are
// then not read at all.
TEST_P(TermPresetUnreadableOldList, AnswersUnparseable) {
  const auto request = R"({"bundled":{"terms":"malformed"},"replacements":)" + GetParam().replacements + "}";
  EXPECT_EQ(test::call(kolvi_term_preset_migrate_replacements, request.c_str()),
            R"({"preset":null,"reason":"unparseable"})");
}

const UnreadableRow kUnreadableRows[] = {
    {"JsonArray", R"("[{\"heard\":\"a\",\"write\":\"b\"}]")"},
    {"ObjectWithoutEntries", R"("{}")"},
    {"EntriesNotArray", R"("{\"entries\":{}}")"},
    {"BrokenJson", R"("{\"entries\":[")"},
    {"TrailingNulByte", R"("{\"entries\":[]}\u0000x")"},
};

INSTANTIATE_TEST_SUITE_P(Core, TermPresetUnreadableOldList, testing::ValuesIn(kUnreadableRows),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace kolvi
