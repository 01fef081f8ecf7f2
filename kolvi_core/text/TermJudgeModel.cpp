#include "text/TermJudgeModel.h"

#include <cstdint>
#include <string>
#include <string_view>

#include "deployment/DeploymentHosts.h"

namespace kolvi::text {

namespace {

constexpr std::string_view kFolder = "/intelligence/term-judge/term-judge-qwen3-1.7b-v1/";
constexpr std::string_view kFileName = "term-judge-qwen3-1.7b-v1-q8_0.gguf";
constexpr std::string_view kSha256 = "4a2578f7cc169f5cadd7b92effa5347b125b8bdf74b1de1c155105be6f998b6f";
constexpr std::int64_t kBytes = 1834426496;

std::string source_url() { return deployment::https_address(deployment::kContentHost, kFolder); }

}  // namespace

Json term_judge_model_manifest() {
  const auto source = source_url();
  Json file = {{"name", kFileName}, {"url", source + std::string(kFileName)}, {"sha256", kSha256}, {"bytes", kBytes}};
  return Json{{"id", "term-judge-qwen3-1.7b-v1"},
              {"displayName", "Qwen3-1.7B"},
              {"files", Json::array({std::move(file)})},
              {"license", "Apache-2.0"},
              {"sourceURL", source},
              {"sourceRevision", "70d244cc86ccca08cf5af4e1e306ecf908b1ad5e"},
              {"intelligenceClass", "term-judge"},
              {"approximateSpeedHint", nullptr},
              {"languages", Json::array({"ru", "uk", "en"})},
              {"creator", "Alibaba Cloud (Qwen Team)"},
              {"originalURL", "https://huggingface.co/Qwen/Qwen3-1.7B"},
              {"adapter", "qwen"}};
}

}  // namespace kolvi::text
