#include "stack/IntelligenceStack.h"

#include <stdexcept>
#include <utility>

#include "audio/CoreConstants.h"
#include "concurrency/Sleep.h"
#include "kolvi_core.h"

namespace zandurex {

namespace {

struct ModelManifest {
  std::string id;
};
ZANDUREX_JSON_RECORD(ModelManifest, id)

struct ModelUnavailable : std::runtime_error {
  ModelUnavailable() : std::runtime_error("no term-judge model is installed") {}
};

// Without an installed model nothing is ever warm, so nothing is asked.
bool termJudgeIsWarm() { return false; }

}  // namespace

IntelligenceStack::IntelligenceStack(Journal journal) : journal_(std::move(journal)) {}

LocalLayoutJudge IntelligenceStack::makeLayoutJudge() const {
  return LocalLayoutJudge(
      termJudgeIsWarm, [](const std::string&, const std::string&) -> std::string { throw ModelUnavailable(); },
      continuousSleep,
      [journal = journal_](JudgeOutcome outcome) { journal("autokeyboard judge: " + std::string(name(outcome))); });
}

std::shared_ptr<LocalTypoScorer> IntelligenceStack::makeTypoScorer() const {
  return std::make_shared<LocalTypoScorer>(
      readCoreConstants<ModelManifest>(kolvi_term_judge_model_manifest).id, termJudgeIsWarm,
      [](const std::string&, const std::vector<std::string>&) -> std::vector<double> { throw ModelUnavailable(); },
      continuousSleep,
      [journal = journal_](const LocalTypoScorer::Outcome& outcome) {
        journal("autokeyboard typo scorer: " + outcome.description());
      });
}

}  // namespace zandurex
