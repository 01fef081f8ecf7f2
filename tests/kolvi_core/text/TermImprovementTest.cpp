#include "kolvi_core.h"
#include "kolvi_core/text/TextRows.h"

namespace kolvi {
namespace {

using test::AnswerRow;

const std::string kKube = R"([{"text":"Kubernetes","heard":["Кубер"]}])";
const std::string kGit = R"([{"text":"Git","heard":["гит"]},{"text":"GitHub","heard":["гит хаб"]}])";

std::string plan(const std::string& terms, const std::string& text) {
  return R"({"terms":)" + terms + R"(,"text":")" + text + R"("})";
}

std::string answer(const std::string& certain, const std::string& questions) {
  return R"({"certain":[)" + certain + R"(],"questions":[)" + questions + "]}";
}

std::string replacement(const std::string& heard, const std::string& write) {
  return R"({"heard":")" + heard + R"(","write":")" + write + R"("})";
}

using ImprovementPlan = test::AnswerTable<kolvi_term_improvement_plan>;
TEST_P(ImprovementPlan, Answers) { check(); }

const AnswerRow kRows[] = {
    {"CaseIgnoredHeardAsWritten", plan(kKube, "мы подняли кубер вчера"), answer("", replacement("Кубер", "Kubernetes"))},
    {"BeforePunctuation", plan(kKube, "кубер."), answer("", replacement("Кубер", "Kubernetes"))},
    {"PrefixOfLongerWordNotFound", plan(kKube, "куберы"), answer("", "")},
    {"FollowedByDigitNotFound", plan(kKube, "кубер2"), answer("", "")},
    {"InsideWordNotFound", plan(kKube, "мегакубер"), answer("", "")},
    {"ReportedOnce", plan(kKube, "кубер и Кубер"), answer("", replacement("Кубер", "Kubernetes"))},
    {"LongestFormWins", plan(kGit, "в гит хаб"), answer("", replacement("гит хаб", "GitHub"))},
    {"ShortFormAlone", plan(kGit, "в гит"), answer("", replacement("гит", "Git"))},
    {"SpacingMustMatch", plan(kGit, "гит  хаб"), answer("", replacement("гит", "Git"))},
    {"FoundInTextOrder", plan(kGit + "", "гит, потом гит хаб"),
     answer("", replacement("гит", "Git") + "," + replacement("гит хаб", "GitHub"))},
    {"UnconditionalIsCertain", plan(R"([{"text":"Docker","heard":["докер"],"unconditional":["докер"]}])", "докер"),
     answer(replacement("докер", "Docker"), "")},
    {"FirstTermDecides",
     plan(R"([{"text":"A","heard":["x"]},{"text":"B","heard":["x"],"unconditional":["x"]}])", "x"),
     answer("", replacement("x", "A"))},
    {"NoAccentFolding", plan(R"([{"text":"Café","heard":["cafe"]}])", "caf\u0065\u0301"), answer("", "")},
    {"EmptyHeardIgnored", plan(R"([{"text":"A","heard":[""]}])", "a"), answer("", "")},
    {"AmbiguousNotRead", plan(R"([{"text":"A","heard":["a"],"ambiguous":5}])", "a"), answer("", replacement("a", "A"))},
    {"EmptyText", plan(kKube, ""), answer("", "")},
    {"NoTerms", plan("[]", "кубер"), answer("", "")},
    {"UnconditionalTrueRefused", plan(R"([{"text":"A","heard":["a"],"unconditional":true}])", "b"), std::nullopt},
    {"UnconditionalWithNumberRefused", plan(R"([{"text":"A","unconditional":[1]}])", "b"), std::nullopt},
    {"HeardTextRefused", plan(R"([{"text":"A","heard":"a"}])", "b"), std::nullopt},
    {"TermTextMissingRefused", plan(R"([{"heard":["a"]}])", "b"), std::nullopt},
    {"TermNotObjectRefused", plan(R"(["a"])", "b"), std::nullopt},
    {"TermsMissingRefused", R"({"text":"a"})", std::nullopt},
    {"TextMissingRefused", R"({"terms":[]})", std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Text, ImprovementPlan, testing::ValuesIn(kRows), test::row_name);

}  // namespace
}  // namespace kolvi
