#include "speech/SlidingWindowConfirmation.h"

#include <memory>

#include "bridge/RequiredCall.h"

namespace zandurex {

namespace {


struct ConfirmRequest {
  std::vector<std::string> parses;
  std::string confirmed;
  std::optional<std::int64_t> stableRounds;  // left out when absent
};

template <class BasicJson>
void to_json(BasicJson& json, const ConfirmRequest& request) {
  json["parses"] = request.parses;
  json["confirmed"] = request.confirmed;
  if (request.stableRounds) json["stableRounds"] = *request.stableRounds;
}

struct RollRequest {
  std::int64_t windowSamples;
  std::int64_t limitSamples;
  std::int64_t confirmedWords;
  std::int64_t volatileWords;
  std::vector<std::string> parses;
  std::vector<std::int64_t> silences;
  std::vector<std::int64_t> wordStarts;
};
ZANDUREX_JSON_RECORD(RollRequest, windowSamples, limitSamples, confirmedWords, volatileWords, parses, silences,
                     wordStarts)

struct StableRoundsAnswer {
  std::int64_t stableRounds = 0;
};
ZANDUREX_JSON_RECORD(StableRoundsAnswer, stableRounds)

}  // namespace

// Read strictly: every key present with its type; other keys are ignored.
template <class BasicJson>
void from_json(const BasicJson& json, SlidingWindowConfirmation::Answer& answer) {
  answer.confirmedWords = json.at("confirmedWords").template get<std::int64_t>();
  answer.confirmed = json.at("confirmed").template get<std::string>();
  answer.volatileText = json.at("volatile").template get<std::string>();
}
ZANDUREX_JSON_RECORD(SlidingWindowConfirmation::Roll, cutSamples, freezeWords, rolls, reason, parses)

std::int64_t SlidingWindowConfirmation::stableRounds() {
  const std::unique_ptr<char, decltype(&kolvi_string_free)> answer(kolvi_sliding_window_stable_rounds(),
                                                                   &kolvi_string_free);
  if (!answer) coreContractBroken("kolvi_sliding_window_stable_rounds");
  return requiredDecode<StableRoundsAnswer>(answer.get(), "kolvi_sliding_window_stable_rounds").stableRounds;
}

std::optional<SlidingWindowConfirmation::Answer> SlidingWindowConfirmation::confirm(
    const std::vector<std::string>& parses, const std::string& confirmed, std::optional<std::int64_t> stableRounds,
    CoreFunction function) {
  return CoreBridge::tolerated<Answer>(function, ConfirmRequest{parses, confirmed, stableRounds},
                                       "kolvi_sliding_window_confirm");
}

std::optional<SlidingWindowConfirmation::Roll> SlidingWindowConfirmation::roll(
    std::int64_t windowSamples, std::int64_t limitSamples, std::int64_t confirmedWords, std::int64_t volatileWords,
    const std::vector<std::string>& parses, const std::vector<std::int64_t>& silences,
    const std::vector<std::int64_t>& wordStarts, CoreFunction function) {
  return CoreBridge::tolerated<Roll>(
      function, RollRequest{windowSamples, limitSamples, confirmedWords, volatileWords, parses, silences, wordStarts},
      "kolvi_sliding_window_roll");
}

}  // namespace zandurex
