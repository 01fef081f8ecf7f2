#include "dictation/SecretaryStop.h"

#include <string>

#include "bridge/CoreBridge.h"
#include "kolvi_core.h"

namespace zandurex {

namespace {

struct StopRequest {
  std::string stop;
  std::int64_t recognizedCount = 0;
  std::int64_t insertedCount = 0;
};
ZANDUREX_JSON_RECORD(StopRequest, stop, recognizedCount, insertedCount)

struct StopAnswer {
  std::optional<std::string> outcome;
};
ZANDUREX_JSON_RECORD_WITH_DEFAULT(StopAnswer, outcome)

std::string rawName(SecretaryStop stop) {
  switch (stop) {
    case SecretaryStop::secondPress:
      return "secondPress";
    case SecretaryStop::cross:
      return "cross";
    case SecretaryStop::targetGone:
      return "targetGone";
  }
  return "targetGone";
}

}  // namespace

std::optional<DictationOutcome> historyOutcome(SecretaryStop stop, std::int64_t recognizedCount,
                                               std::int64_t insertedCount) {
  const auto answer =
      CoreBridge::tolerated<StopAnswer>(kolvi_secretary_history_outcome,
                                        StopRequest{rawName(stop), recognizedCount, insertedCount},
                                        "kolvi_secretary_history_outcome");
  if (!answer || !answer->outcome) return std::nullopt;
  return dictationOutcomeNamed(*answer->outcome);
}

}  // namespace zandurex
