// The dictation fold of UsageBucket: the core derives the speech time and the
// milliseconds, and counts a tail that timed out.
#include "bridge/CoreBridge.h"
#include "kolvi_core.h"
#include "usage/UsageBucket.h"

namespace zandurex {

namespace {

struct DictationRequest {
  UsageBucket state;
  double seconds;
  std::int64_t characters;
  double latency;
  double recognizeElapsed;
  double translateElapsed;
  double styleElapsed;
  bool tailTimedOut;
};
ZANDUREX_JSON_RECORD(DictationRequest, state, seconds, characters, latency, recognizeElapsed, translateElapsed,
                     styleElapsed, tailTimedOut)

}  // namespace

void UsageBucket::addDictation(double seconds, std::int64_t characters, double latency, double recognizeElapsed,
                               double translateElapsed, double styleElapsed, bool tailTimedOut) {
  const DictationRequest request{*this,        seconds,     characters, latency, recognizeElapsed, translateElapsed,
                                 styleElapsed, tailTimedOut};
  if (const auto answer =
          CoreBridge::tolerated<UsageBucket>(kolvi_usage_dictation_add, request, "kolvi_usage_dictation_add")) {
    *this = *answer;
  }
}

}  // namespace zandurex
