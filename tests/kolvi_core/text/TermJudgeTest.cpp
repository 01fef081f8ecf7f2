#include <nlohmann/json.hpp>

#include "kolvi_core.h"
#include "kolvi_core/text/TextRows.h"

namespace kolvi {
namespace {

using test::AnswerRow;

const std::string kInstruction = "Ты определяешь, о чём идёт речь. Отвечай ровно одним словом: да или нет.";

std::string prompt(const std::string& phrase, const std::string& word, const std::string& term) {
  return R"({"instruction":")" + kInstruction + R"(","question":"Фраза: «)" + phrase + R"(»\nВ этой фразе слово «)" +
         word + "» означает " + term + R"( — название из мира программирования и техники? Ответь «да» или «нет»."})";
}

using JudgePrompt = test::AnswerTable<kolvi_term_judge_prompt>;
TEST_P(JudgePrompt, Answers) { check(); }

const AnswerRow kPromptRows[] = {
    {"ValuesInserted", R"({"word":"кубер","term":"Kubernetes","phrase":"мы подняли кубер"})",
     prompt("мы подняли кубер", "кубер", "Kubernetes")},
    {"EmptyPhraseKeepsBothLines", R"({"word":"a","term":"A","phrase":""})", prompt("", "a", "A")},
    {"ValuesNotTrimmedOrEscaped", R"({"word":" «x» ","term":"T","phrase":"p"})", prompt("p", " «x» ", "T")},
    {"PhraseMissingRefused", R"({"word":"a","term":"A"})", std::nullopt},
    {"TermNumberRefused", R"({"word":"a","term":1,"phrase":"p"})", std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Text, JudgePrompt, testing::ValuesIn(kPromptRows), test::row_name);

AnswerRow verdict(std::string name, const std::string& answer, bool agrees) {
  return {std::move(name), R"({"answer":")" + answer + R"("})",
          std::string(R"({"agrees":)") + (agrees ? "true" : "false") + "}"};
}

using JudgeVerdict = test::AnswerTable<kolvi_term_judge_verdict>;
TEST_P(JudgeVerdict, Answers) { check(); }

const AnswerRow kVerdictRows[] = {
    verdict("Yes", "да", true),
    verdict("CapitalAfterLineBreak", "\\nДа", true),
    verdict("UpperCase", " ДА ", true),
    verdict("WithStop", "да.", true),
    verdict("WithMoreWords", "Да, это термин", true),
    verdict("FurtherLetters", "дальше", true),
    verdict("No", "нет", false),
    verdict("LatinLookalike", "da", false),
    verdict("SpacesOnly", "   ", false),
    verdict("Empty", "", false),
    verdict("YesLater", "нет, да", false),
    {"AnswerMissingRefused", R"({})", std::nullopt},
    {"AnswerNullRefused", R"({"answer":null})", std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Text, JudgeVerdict, testing::ValuesIn(kVerdictRows), test::row_name);

TEST(TermJudgeLimits, Table) {
  EXPECT_EQ(test::call_constant(kolvi_term_judge_limits), R"({"maximumAnswerTokens":2,"timeoutSeconds":10})");
}

TEST(TermJudgeModelManifest, PinsTheModelFile) {
  auto manifest = nlohmann::json::parse(test::call_constant(kolvi_term_judge_model_manifest));
  const std::string source = manifest.at("sourceURL");
  EXPECT_TRUE(source.starts_with("https://")) << source;
  EXPECT_TRUE(source.ends_with("/intelligence/term-judge/term-judge-qwen3-1.7b-v1/")) << source;
  EXPECT_EQ(manifest.at("files"),
            nlohmann::json::parse(R"([{"name":"term-judge-qwen3-1.7b-v1-q8_0.gguf","url":")" + source +
                                  R"(term-judge-qwen3-1.7b-v1-q8_0.gguf","sha256":)"
                                  R"("4a2578f7cc169f5cadd7b92effa5347b125b8bdf74b1de1c155105be6f998b6f",)"
                                  R"("bytes":1834426496}])"));
  manifest.erase("files");
  manifest.erase("sourceURL");
  EXPECT_EQ(manifest, nlohmann::json::parse(R"({"id":"term-judge-qwen3-1.7b-v1","displayName":"Qwen3-1.7B",)"
                                            R"("license":"Apache-2.0",)"
                                            R"("sourceRevision":"70d244cc86ccca08cf5af4e1e306ecf908b1ad5e",)"
                                            R"("intelligenceClass":"term-judge","approximateSpeedHint":null,)"
                                            R"j("languages":["ru","uk","en"],"creator":"Alibaba Cloud (Qwen Team)",)j"
                                            R"("originalURL":"https://huggingface.co/Qwen/Qwen3-1.7B",)"
                                            R"("adapter":"qwen"})"));
}

}  // namespace
}  // namespace kolvi
