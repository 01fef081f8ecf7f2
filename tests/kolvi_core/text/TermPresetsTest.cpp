#include "kolvi_core.h"
#include "kolvi_core/text/TextRows.h"

namespace kolvi {
namespace {

using test::AnswerRow;

std::string repeated(const std::string& unit, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += unit;
  return text;
}

AnswerRow identifier(std::string name, const std::string& id, bool safe) {
  return {std::move(name), R"({"id":")" + id + R"("})", std::string(R"({"isSafe":)") + (safe ? "true" : "false") + "}"};
}

using SafeIdentifier = test::AnswerTable<kolvi_term_preset_safe_identifier>;
TEST_P(SafeIdentifier, Answers) { check(); }

const AnswerRow kIdentifierRows[] = {
    identifier("Empty", "", false),
    identifier("SixtyFourLetters", repeated("a", 64), true),
    identifier("SixtyFiveLetters", repeated("a", 65), false),
    identifier("SixtyFourCyrillicLetters", repeated("ж", 64), true),
    identifier("MixedScriptsDigitsDashUnderscore", "Проект-x_2", true),
    identifier("SuperscriptDigit", "v\xC2\xB2", true),
    identifier("RomanNumeral", "\xE2\x85\xAB", true),
    identifier("Space", "my preset", false),
    identifier("Dot", "a.b", false),
    identifier("Slash", "a/b", false),
    identifier("ParentFolder", "..", false),
    {"IdMissingRefused", R"({})", std::nullopt},
    {"IdNumberRefused", R"({"id":5})", std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Text, SafeIdentifier, testing::ValuesIn(kIdentifierRows), test::row_name);

using VocabularyLanguage = test::AnswerTable<kolvi_term_vocabulary_language>;
TEST_P(VocabularyLanguage, Answers) { check(); }

const AnswerRow kLanguageRows[] = {
    {"Remembered", R"({"remembered":"en-US"})", R"({"language":"en-US"})"},
    {"EmptyDefaults", R"({"remembered":""})", R"({"language":"ru"})"},
    {"NullDefaults", R"({"remembered":null})", R"({"language":"ru"})"},
    {"AbsentDefaults", R"({})", R"({"language":"ru"})"},
    {"NumberRefused", R"({"remembered":1})", std::nullopt},
    {"ArrayRequestRefused", R"([])", std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Text, VocabularyLanguage, testing::ValuesIn(kLanguageRows), test::row_name);

TEST(TermPresetConstants, Table) {
  EXPECT_EQ(test::call_constant(kolvi_term_preset_constants),
            R"({"generalPresetID":"general","interfaceNamePrefix":"settings.terms.preset.",)"
            R"("maximumIdentifierLength":64,"minimumWorkingTerms":11})");
}

const std::string kGeneral = R"({"id":"general","terms":[{"text":"Zandurex","heard":["зандурекс"]}]})";
const std::string kGeneralTerm = R"({"ambiguous":[],"heard":["зандурекс"],"text":"Zandurex","unconditional":[]})";
const std::string kKube = R"({"text":"Kubernetes","heard":["кубер"],"unconditional":true})";
const std::string kKubeTerm = R"({"ambiguous":[],"heard":["кубер"],"text":"Kubernetes","unconditional":["кубер"]})";

std::string active(const std::string& presets, const std::string& rest) {
  return R"({"presets":)" + presets + R"(,"language":"ru")" + rest + "}";
}

std::string terms(const std::string& list) { return R"({"terms":[)" + list + "]}"; }

using ActiveTerms = test::AnswerTable<kolvi_term_preset_active_terms>;
TEST_P(ActiveTerms, Answers) { check(); }

const AnswerRow kActiveRows[] = {
    {"GeneralFirstByDefault", active(R"([{"id":"it","terms":[)" + kKube + "]}," + kGeneral + "]", R"(,"presetID":"it")"),
     terms(kGeneralTerm + "," + kKubeTerm)},
    {"GeneralLeftOut",
     active(R"([{"id":"it","terms":[)" + kKube + "]}," + kGeneral + "]", R"(,"presetID":"it","includesGeneral":false)"),
     terms(kKubeTerm)},
    {"ChosenGeneralWithoutGeneral", active("[" + kGeneral + "]", R"(,"presetID":"general","includesGeneral":false)"),
     terms("")},
    {"ChosenGeneralOnce", active("[" + kGeneral + "]", R"(,"presetID":"general")"), terms(kGeneralTerm)},
    {"NoPresetChosen", active("[" + kGeneral + "]", R"(,"presetID":null,"includesGeneral":null)"), terms(kGeneralTerm)},
    {"OtherLanguageContributesNothing",
     active(R"([{"id":"it","languages":["en"],"terms":[)" + kKube + "]}]", R"(,"presetID":"it")"), terms("")},
    {"LanguageMatchIsExact",
     active(R"([{"id":"it","languages":["RU","ru-RU"],"terms":[)" + kKube + "]}]", R"(,"presetID":"it")"), terms("")},
    {"ListedLanguageContributes",
     active(R"([{"id":"it","languages":["en","ru"],"terms":[)" + kKube + "]}]", R"(,"presetID":"it")"),
     terms(kKubeTerm)},
    {"EmptyLanguagesContributes", active(R"([{"id":"it","languages":[],"terms":[)" + kKube + "]}]", R"(,"presetID":"it")"),
     terms(kKubeTerm)},
    {"NonStringLanguagesDropped",
     active(R"([{"id":"it","languages":[1],"terms":[)" + kKube + "]}]", R"(,"presetID":"it")"), terms(kKubeTerm)},
    {"UnknownPresetNothing", active("[]", R"(,"presetID":"it","includesGeneral":false)"), terms("")},
    {"FirstMatchingPresetWins",
     active(R"([5,{"id":1},{"id":"it","terms":[)" + kKube + R"(]},{"id":"it","terms":[{"text":"x"}]}])",
            R"(,"presetID":"it")"),
     terms(kKubeTerm)},
    {"SameTextMerged",
     active(R"([{"id":"p","terms":[{"text":"T","heard":["A"]},{"text":"T","heard":["B","A"],"unconditional":true}]}])",
            R"(,"presetID":"p")"),
     terms(R"({"ambiguous":[],"heard":["A","B"],"text":"T","unconditional":["B","A"]})")},
    {"RepeatsInOneListKeptOnce",
     active(R"([{"id":"p","terms":[{"text":"T","heard":["a","b","a"],"ambiguous":["b","b"],"unconditional":false}]}])",
            R"(,"presetID":"p")"),
     terms(R"({"ambiguous":["b"],"heard":["a","b"],"text":"T","unconditional":[]})")},
    {"TextsCompareExactly",
     active(R"([{"id":"p","terms":[{"text":"T"},{"text":"t"},{"text":"T "}]}])", R"(,"presetID":"p")"),
     terms(R"({"ambiguous":[],"heard":[],"text":"T","unconditional":[]},)"
           R"({"ambiguous":[],"heard":[],"text":"t","unconditional":[]},)"
           R"({"ambiguous":[],"heard":[],"text":"T ","unconditional":[]})")},
    {"MalformedUnchosenPresetIgnored", active(R"([{"id":"other","terms":"x"},)" + kGeneral + "]", ""),
     terms(kGeneralTerm)},
    {"MalformedExcludedGeneralIgnored", active(R"([{"id":"general","terms":"x"}])", R"(,"includesGeneral":false)"),
     terms("")},
    {"MalformedOtherLanguagePresetIgnored",
     active(R"([{"id":"p","languages":["en"],"terms":"x"}])", R"(,"presetID":"p")"), terms("")},
    {"ChosenTermsStringRefused", active(R"([{"id":"p","terms":"x"}])", R"(,"presetID":"p")"), std::nullopt},
    {"IncludedGeneralMalformedRefused", active(R"([{"id":"general","terms":[{"heard":[]}]}])", ""), std::nullopt},
    {"HeardWithNumberRefused", active(R"([{"id":"p","terms":[{"text":"a","heard":["b",1]}]}])", R"(,"presetID":"p")"),
     std::nullopt},
    {"AmbiguousTextRefused", active(R"([{"id":"p","terms":[{"text":"a","ambiguous":"b"}]}])", R"(,"presetID":"p")"),
     std::nullopt},
    {"UnconditionalNumberRefused",
     active(R"([{"id":"p","terms":[{"text":"a","unconditional":1}]}])", R"(,"presetID":"p")"), std::nullopt},
    {"TermNotObjectRefused", active(R"([{"id":"p","terms":["a"]}])", R"(,"presetID":"p")"), std::nullopt},
    {"PresetsMissingRefused", R"({"language":"ru"})", std::nullopt},
    {"PresetsObjectRefused", R"({"presets":{},"language":"ru"})", std::nullopt},
    {"LanguageMissingRefused", R"({"presets":[]})", std::nullopt},
    {"PresetIDNumberRefused", active("[]", R"(,"presetID":1)"), std::nullopt},
    {"IncludesGeneralTextRefused", active("[]", R"(,"includesGeneral":"yes")"), std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Text, ActiveTerms, testing::ValuesIn(kActiveRows), test::row_name);

}  // namespace
}  // namespace kolvi
